#include "RegularFile.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Closes the descriptor however the read ends.
class Descriptor
{
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    ~Descriptor()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }

private:
    int fd_;
};

QString KindOf(mode_t mode)
{
    if (S_ISDIR(mode)) return QStringLiteral("a folder");
    if (S_ISFIFO(mode)) return QStringLiteral("a named pipe");
    if (S_ISSOCK(mode)) return QStringLiteral("a socket");
    if (S_ISCHR(mode) || S_ISBLK(mode)) return QStringLiteral("a device");
    return QStringLiteral("no regular file");
}

QString TooLarge(int64_t limit)
{
    return QStringLiteral("the file cannot be read: it holds more than %1 bytes, the most the "
                          "program reads")
        .arg(limit);
}

} // namespace

QString SystemErrorText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

std::optional<QString> ReadRegularFile(const QString &fileName, QByteArray &bytes, int64_t limit)
{
    bytes.clear();
    // Without blocking, so that opening a named pipe nobody writes to
    // returns at once; the opened file is then judged by fstat, so that a
    // name swapped in between cannot slip past the check.
    const Descriptor file(::open(QFile::encodeName(fileName).constData(),
                                 O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0)
        return QStringLiteral("the file cannot be opened (%1)").arg(SystemErrorText(errno));
    struct stat status = {};
    if (::fstat(file.get(), &status) != 0)
        return QStringLiteral("the file cannot be read (%1)").arg(SystemErrorText(errno));
    if (!S_ISREG(status.st_mode))
        return QStringLiteral("the file cannot be read: it is %1, not a regular file")
            .arg(KindOf(status.st_mode));
    if (status.st_size > limit) return TooLarge(limit);

    // One byte more than the file holds shows its end at once; a file that
    // grows while it is read is still cut off at the limit.
    QByteArray content(static_cast<qsizetype>(status.st_size) + 1, Qt::Uninitialized);
    int64_t filled = 0;
    for (;;) {
        if (filled == content.size()) {
            if (filled > limit) return TooLarge(limit);
            const int64_t grown = std::min<int64_t>(limit + 1, std::max<int64_t>(filled * 2, 4096));
            content.resize(static_cast<qsizetype>(grown));
        }
        const ssize_t got = ::read(file.get(), content.data() + filled,
                                   static_cast<size_t>(content.size() - filled));
        if (got < 0) {
            if (errno == EINTR) continue;
            return QStringLiteral("the file cannot be read (%1)").arg(SystemErrorText(errno));
        }
        if (got == 0) break;
        filled += got;
    }
    if (filled > limit) return TooLarge(limit);
    content.truncate(static_cast<qsizetype>(filled));
    bytes = std::move(content);
    return std::nullopt;
}
