#include "RegularFile.h"

#include "LanguageTexts.h"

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

TextId NotRegular(mode_t mode)
{
    if (S_ISDIR(mode)) return TextId::FileIsFolder;
    if (S_ISFIFO(mode)) return TextId::FileIsNamedPipe;
    if (S_ISSOCK(mode)) return TextId::FileIsSocket;
    if (S_ISCHR(mode) || S_ISBLK(mode)) return TextId::FileIsDevice;
    return TextId::FileIsNotRegular;
}

} // namespace

QString SystemErrorText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

std::optional<QString> ReadRegularFile(const QString &fileName, QByteArray &bytes, int64_t limit,
                                       int language)
{
    bytes.clear();
    const auto reason = [language](TextId id) { return LanguageText(language, id); };
    // The system's reason is taken before the text is looked up.
    const auto failed = [&](TextId id) {
        const QString system = SystemErrorText(errno);
        return reason(id).arg(system);
    };
    const auto tooLarge = [&] { return reason(TextId::FileTooLarge).arg(limit); };
    // Without blocking, so that opening a named pipe nobody writes to
    // returns at once; the opened file is then judged by fstat, so that a
    // name swapped in between cannot slip past the check.
    const Descriptor file(::open(QFile::encodeName(fileName).constData(),
                                 O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0) return failed(TextId::FileCannotBeOpened);
    struct stat status = {};
    if (::fstat(file.get(), &status) != 0) return failed(TextId::FileCannotBeRead);
    if (!S_ISREG(status.st_mode)) return reason(NotRegular(status.st_mode));
    if (status.st_size > limit) return tooLarge();

    // One byte more than the file holds shows its end at once; a file that
    // grows while it is read is still cut off at the limit.
    QByteArray content(static_cast<qsizetype>(status.st_size) + 1, Qt::Uninitialized);
    int64_t filled = 0;
    for (;;) {
        if (filled == content.size()) {
            if (filled > limit) return tooLarge();
            const int64_t grown = std::min<int64_t>(limit + 1, std::max<int64_t>(filled * 2, 4096));
            content.resize(static_cast<qsizetype>(grown));
        }
        const ssize_t got = ::read(file.get(), content.data() + filled,
                                   static_cast<size_t>(content.size() - filled));
        if (got < 0) {
            if (errno == EINTR) continue;
            return failed(TextId::FileCannotBeRead);
        }
        if (got == 0) break;
        filled += got;
    }
    if (filled > limit) return tooLarge();
    content.truncate(static_cast<qsizetype>(filled));
    bytes = std::move(content);
    return std::nullopt;
}
