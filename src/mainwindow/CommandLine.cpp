/*
 * Reads the program's arguments into a CommandLine. A profile file alone opens the profile editor,
 * two arguments with "&" second mean batch mode, and a first argument marked ".kzt" becomes the
 * absolute project path, with its folder split off for the work directory and caption.
 */
#include "CommandLine.h"

#include "FileNameMarks.h"
#include "ModelState.h"

#include <QDir>

namespace {

QString AbsolutePath(const QString &path, const QString &currentFolder)
{
    // A relative path is resolved against currentFolder, then cleanPath drops "." and ".." and
    // uses "/". Example: "a/../b.kzt" in "/w" gives "/w/b.kzt".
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
    // With no arguments, every field keeps its default and HasArguments stays false.
    if (arguments.isEmpty()) return line;
    const QString &first = arguments.front();
    const bool batch = arguments.size() == 2 && arguments[1] == QLatin1String("&");
    const bool profile = FileNameNamesProfile(first);
    // The batch mode never waits for a person: a profile there is refused as
    // no project, not opened in the editor.
    if (profile && !batch) {
        line.ProfileAlone = true;
        line.ProfileFile = AbsolutePath(first, currentFolder);
        return line;
    }
    line.HasArguments = true;
    if (batch) {
        line.RunMode = RunBatch;
        line.CaptionSuffix = QStringLiteral(" - Test A");
    }
    // A profile in batch mode, or a name without the mark, returns with HasArguments set and
    // FileName empty.
    if (profile || !FileNameHasMark(first, QLatin1String(".kzt"))) return line;
    line.FileName = AbsolutePath(first, currentFolder);
    // After cleanPath the last "/" separates folder and file. Example: "/w/b.kzt" gives WorkDir
    // "/w/" and CaptionFolder "/w".
    const qsizetype slash = line.FileName.lastIndexOf(u'/');
    line.WorkDir = line.FileName.left(slash + 1);
    line.CaptionFolder = line.FileName.left(slash);
    return line;
}
