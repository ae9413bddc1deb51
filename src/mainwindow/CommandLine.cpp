#include "CommandLine.h"

#include "FileNameMarks.h"
#include "ModelState.h"

#include <QDir>

namespace {

QString AbsolutePath(const QString &path, const QString &currentFolder)
{
    return QDir::cleanPath(QDir(currentFolder).absoluteFilePath(path));
}

} // namespace

bool CommandLine::IsBatch() const
{
    return RunMode == RunBatch;
}

QString CommandLine::Caption() const
{
    return CaptionFolder + QStringLiteral(" - ") + FileName + CaptionSuffix;
}

CommandLine ParseCommandLine(const QStringList &arguments, const QString &currentFolder)
{
    CommandLine line;
    if (arguments.isEmpty()) return line;
    const QString &first = arguments.front();
    if (FileNameHasMark(first, QLatin1String(".kztp"))) {
        line.ProfileAlone = true;
        line.ProfileFile = AbsolutePath(first, currentFolder);
        return line;
    }
    line.HasArguments = true;
    if (arguments.size() == 2 && arguments[1] == QLatin1String("&")) {
        line.RunMode = RunBatch;
        line.CaptionSuffix = QStringLiteral(" - Test A");
    }
    if (!FileNameHasMark(first, QLatin1String(".kzt"))) return line;
    line.FileName = AbsolutePath(first, currentFolder);
    const qsizetype slash = line.FileName.lastIndexOf(u'/');
    line.WorkDir = line.FileName.left(slash + 1);
    line.CaptionFolder = line.FileName.left(slash);
    return line;
}
