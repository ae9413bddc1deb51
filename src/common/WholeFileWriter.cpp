#include "WholeFileWriter.h"

#include "RegularFile.h"

#include <QFile>
#include <cerrno>
#include <unistd.h>

namespace {

// Why an existing file may not be replaced, as the system says it; none when
// it may, or when there is none yet (its folder then answers when the new
// content is started).
std::optional<QString> ExistingFileProblem(const QString &fileName)
{
    const QByteArray path = QFile::encodeName(fileName);
    if (::access(path.constData(), F_OK) != 0) return std::nullopt;
    if (::access(path.constData(), W_OK) == 0) return std::nullopt;
    return SystemErrorText(errno);
}

} // namespace

QString CannotWriteText(const QString &systemReason)
{
    return QStringLiteral("the file cannot be written (%1)").arg(systemReason);
}

WholeFileWriter::WholeFileWriter(const QString &fileName) : file_(fileName) {}

WholeFileWriter::~WholeFileWriter()
{
    Cancel();
}

std::optional<QString> WholeFileWriter::Open()
{
    if (const auto problem = ExistingFileProblem(file_.fileName())) return Fail(*problem);
    // Unbuffered: every write reaches the system at once, so that its
    // failure is seen (and counted by QSaveFile) where it happens.
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return Fail(file_.errorString());
    open_ = true;
    return std::nullopt;
}

std::optional<QString> WholeFileWriter::Write(const QByteArray &bytes)
{
    if (failure_) return failure_;
    if (!open_) return Fail(QStringLiteral("the file was not opened"));
    qsizetype written = 0;
    while (written < bytes.size()) {
        // A short write (the disk filled up in its middle) carries no error;
        // the next one fails with the system's reason.
        const qint64 n = file_.write(bytes.constData() + written, bytes.size() - written);
        if (n <= 0) return Fail(file_.errorString());
        written += static_cast<qsizetype>(n);
    }
    return std::nullopt;
}

std::optional<QString> WholeFileWriter::Commit()
{
    if (failure_) return failure_;
    if (!open_) return Fail(QStringLiteral("the file was not opened"));
    open_ = false;
    if (!file_.commit()) return Fail(file_.errorString());
    return std::nullopt;
}

void WholeFileWriter::Cancel()
{
    if (!open_) return;
    open_ = false;
    // The new content goes when the writer does.
    file_.cancelWriting();
}

std::optional<QString> WholeFileWriter::Fail(const QString &systemReason)
{
    Cancel();
    if (!failure_) failure_ = CannotWriteText(systemReason);
    return failure_;
}
