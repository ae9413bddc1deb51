// Qt's notices that say nothing about a batch run. The offscreen platform,
// which the program picks itself where there is no display, says on every
// window it shows that it cannot pass size hints on; a script that reads
// standard error would take that for a fault. Qt's other messages stay.
#pragma once

#include <QString>

// Whether a message of Qt is such a notice.
bool IsPlatformNotice(const QString &message);

// Installs a message handler that drops those notices and hands every other
// message to the handler before it.
void QuietenPlatformNotices();
