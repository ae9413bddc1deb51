// libFuzzer target: every input is a project file, read and, when it reads,
// calculated. Built with clang, AddressSanitizer and UBSan by ./test.sh.
#include "ProjectFuzzing.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir folder;
    static const QString project = folder.filePath(QStringLiteral("project.kztr"));
    QFile file(project);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
    file.write(reinterpret_cast<const char *>(data), static_cast<qint64>(size));
    file.close();
    QFile::remove(folder.filePath(QStringLiteral("project.txt")));
    ReadAndCalculateProject(project);
    return 0;
}
