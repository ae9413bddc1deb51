/*
 * Opens web addresses and local files with the desktop's default handlers through
 * QDesktopServices.
 */
#include "QtDesktopServices.h"

#include <QDesktopServices>
#include <QUrl>

bool QtDesktopServices::openUrl(const QString &address)
{
    return QDesktopServices::openUrl(QUrl::fromUserInput(address));
}

bool QtDesktopServices::openFile(const QString &path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}
