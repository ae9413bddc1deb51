/*
 * Holds the out-of-line destructor and the default openFile, which turns a local path into a file
 * address and passes it to openUrl.
 */
#include "DesktopServices.h"

#include <QUrl>

DesktopServices::~DesktopServices() = default;

bool DesktopServices::openFile(const QString &path)
{
    return openUrl(QUrl::fromLocalFile(path).toString());
}
