// What the program asks of the desktop. The application implements it with
// the platform's services; tests replace it.
#pragma once

#include <QString>

class DesktopServices
{
public:
    virtual ~DesktopServices();

    // Opens a web address in the desktop's browser; true when it was handed over.
    virtual bool openUrl(const QString &address) = 0;
    // Opens a local file with the desktop's application for its kind; true
    // when it was handed over. By default as a file address.
    virtual bool openFile(const QString &path);
};
