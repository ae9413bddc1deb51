// libFuzzer target: every input is a profile file, read as the profile
// editor opens it and, when it reads, computed and drawn. Built with clang,
// AddressSanitizer and UBSan by ./test.sh.
#include "ProfileFuzzing.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // Drawing needs an application; the offscreen platform needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "profile_reader_fuzz";
    static char *argv[] = {name, nullptr};
    static QGuiApplication application(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir folder;
    static const QString profile = folder.filePath(QStringLiteral("profile.kztp"));
    QFile file(profile);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
    file.write(reinterpret_cast<const char *>(data), static_cast<qint64>(size));
    file.close();
    ReadAndDrawProfile(profile);
    return 0;
}
