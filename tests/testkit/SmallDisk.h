// A small file system of its own (a tmpfs of 64 KiB mounted on a temporary
// folder) for the tests of a full disk and a read-only one. Mounting needs
// root and a system that lets it; where it cannot be had, Mounted() is false
// and the test skips.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cerrno>
#include <sys/mount.h>
#include <unistd.h>

class SmallDisk
{
public:
    SmallDisk()
    {
        if (!dir_.isValid() || ::geteuid() != 0) return;
        mounted_ = ::mount("tmpfs", Path().toLocal8Bit().constData(), "tmpfs", 0, Options) == 0;
    }
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;
    ~SmallDisk()
    {
        if (mounted_) ::umount2(Path().toLocal8Bit().constData(), MNT_DETACH);
    }

    bool Mounted() const { return mounted_; }
    QString Path() const { return dir_.path(); }
    QString FilePath(const QString &name) const { return dir_.filePath(name); }

    // Fills the disk to its last byte but `spare` (rounded to the pages
    // tmpfs counts in): a filler file is written until the system says there
    // is no space left, then `spare` bytes of a second one are removed.
    bool Fill(qint64 spare = 0)
    {
        const QByteArray page(4096, 'f');
        if (spare > 0 && !WriteUntilFull(FilePath(QStringLiteral("spare.fill")), page, spare))
            return false;
        if (!WriteUntilFull(FilePath(QStringLiteral("disk.fill")), page, -1)) return false;
        return spare <= 0 || QFile::remove(FilePath(QStringLiteral("spare.fill")));
    }

    // The disk becomes read-only (or writable again).
    bool SetReadOnly(bool readOnly)
    {
        const unsigned long flags = MS_REMOUNT | (readOnly ? MS_RDONLY : 0);
        return ::mount(nullptr, Path().toLocal8Bit().constData(), nullptr, flags, Options) == 0;
    }

private:
    static constexpr const char *Options = "size=64k";

    // Writes pages until `limit` bytes are written or, for a negative limit,
    // the disk is full.
    static bool WriteUntilFull(const QString &path, const QByteArray &page, qint64 limit)
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return limit < 0;
        qint64 written = 0;
        while (limit < 0 || written < limit) {
            const qint64 n = file.write(page);
            if (n <= 0) break;
            written += n;
        }
        return limit < 0 ? file.error() != QFileDevice::NoError : written >= limit;
    }

    QTemporaryDir dir_;
    bool mounted_ = false;
};
