// Raised when the result text file cannot be read for appending or written
// (with the system's reason), or would be written through a symbolic link;
// the file on disk is then left as it was.
#pragma once

#include <QString>
#include <stdexcept>

class ResultFileError : public std::runtime_error
{
public:
    ResultFileError(const QString &fileName, const QString &reason)
        : std::runtime_error((fileName + QStringLiteral(": ") + reason).toStdString()),
          fileName_(fileName), reason_(reason)
    {
    }

    const QString &fileName() const { return fileName_; }
    // The file and the reason: "file: reason".
    QString message() const { return fileName_ + QStringLiteral(": ") + reason_; }
    const QString &reason() const { return reason_; }

private:
    QString fileName_;
    QString reason_;
};
