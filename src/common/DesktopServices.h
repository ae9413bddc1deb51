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
};
