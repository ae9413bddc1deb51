/*
 * Keeps one fixed warning text from reaching the log and passes every other message on to the
 * handler that was installed before, if there was one.
 */
#include "PlatformNotices.h"

#include <QtGlobal>

namespace {

QtMessageHandler &PreviousHandler()
{
    // Qt takes a plain function: the handler it replaced lives here.
    static QtMessageHandler previous = nullptr;
    return previous;
}

void DropPlatformNotices(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Only warnings are dropped; the same text at another level still passes.
    if (type == QtWarningMsg && IsPlatformNotice(message)) return;
    if (QtMessageHandler previous = PreviousHandler()) previous(type, context, message);
}

} // namespace

bool IsPlatformNotice(const QString &message)
{
    return message == QLatin1String("This plugin does not support propagateSizeHints()");
}

void QuietenPlatformNotices()
{
    QtMessageHandler &previous = PreviousHandler();
    // Once a previous handler is held, later calls change nothing.
    if (previous) return;
    previous = qInstallMessageHandler(DropPlatformNotices);
}
