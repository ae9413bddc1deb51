// A file written completely or not at all (through QSaveFile): until Commit
// succeeds the old file keeps its content. Every failure gives the reason the
// system gives ("No space left on device", "Permission denied", "Read-only
// file system"), where QSaveFile alone would report a full disk as success
// (its buffer is flushed only when it commits, and that failure is not
// counted), a short write as "Unknown error" and a file it may not replace as
// "not writable".
#pragma once

#include <QByteArray>
#include <QSaveFile>
#include <QString>
#include <optional>

class WholeFileWriter
{
public:
    explicit WholeFileWriter(const QString &fileName);
    WholeFileWriter(const WholeFileWriter &) = delete;
    WholeFileWriter &operator=(const WholeFileWriter &) = delete;
    // A writer that was not committed leaves the old file as it was.
    ~WholeFileWriter();

    // Starts the new content beside the file. The reason when it cannot.
    std::optional<QString> Open();
    // Appends bytes; after a failure nothing more is written and the first
    // reason is returned again.
    std::optional<QString> Write(const QByteArray &bytes);
    // Puts the new content in the file's place; on a failure (an earlier
    // write's included) the old file stays and the reason is returned.
    std::optional<QString> Commit();
    // Forgets the new content; the old file stays.
    void Cancel();

private:
    std::optional<QString> Fail(const QString &systemReason);

    QSaveFile file_;
    std::optional<QString> failure_;
    bool open_ = false;
};

// "the file cannot be written (" + the system's reason + ")".
QString CannotWriteText(const QString &systemReason);
