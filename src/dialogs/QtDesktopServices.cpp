#include "QtDesktopServices.h"

#include <QDesktopServices>
#include <QUrl>

bool QtDesktopServices::openUrl(const QString &address)
{
    return QDesktopServices::openUrl(QUrl::fromUserInput(address));
}
