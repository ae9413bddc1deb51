// The frame edits that pass through a project file: the round trip that
// rebuilds the frame, deleting a member, the member clipboard, exporting a
// member and appending the members of a file. The model is replaced only by
// a file that was written and read back completely.
#include "ProjectFile.h"

#include "Model.h"
#include "ProjectFileText.h"
#include "TextFileLines.h"
#include "ViewRecords.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

namespace {

// Same as ReadFailed in the other file: only Error is set, so Read stays false.
ProjectLoadResult Failed(ProjectFileError error)
{
    ProjectLoadResult result;
    result.Error = std::move(error);
    return result;
}

// The fields of member A and member B of a joint line: "*1;name;A;L=..;F=..;B;...".
constexpr qsizetype JointMemberFields[] = {2, 5};

} // namespace

ProjectLoadResult ProjectFile::ReadBackThroughFile(
    const QString &baseName,
    const std::function<std::optional<ProjectFileError>(const QString &)> &prepare)
{
    const QString path = UniqueServiceFile(baseName);
    if (path.isEmpty())
        return Failed({model_.State.ServiceDir + u'/' + baseName, 0,
                       QStringLiteral("no temporary file can be made in this folder")});
    // Removes the file on every return path below, including after a failed write, a failed
    // prepare or a failed read.
    const auto removeFile = qScopeGuard([&path] { QFile::remove(path); });

    // Written as a whole project, not as clipboard, so the frame header and the joint lines are
    // included.
    if (auto error = WriteProjectFileLines(path, ProjectLines(-1, false)))
        return Failed(std::move(*error));
    // An error from prepare stops before any read, so the model is not replaced.
    if (auto error = prepare(path)) return Failed(std::move(*error));

    ModelState &state = model_.State;
    // CommitRead clears NewProject, so its value is saved here and restored only on success.
    const bool newProject = state.NewProject;
    // FileFrequency::Keep leaves the frequency edit eW as it is.
    ProjectLoadResult result = LoadProject(path, LoadScope::WholeProject, FileFrequency::Keep);
    if (!result.Read) return result;
    state.NewProject = newProject;
    // Marked modified even when the reader corrected nothing.
    model_.MarkModified();
    return result;
}

ProjectLoadResult ProjectFile::RoundTripFrameFile(const QString &baseName)
{
    return ReadBackThroughFile(baseName,
                               [](const QString &) { return std::optional<ProjectFileError>(); });
}

ProjectLoadResult ProjectFile::DeleteMemberViaTempFile(int member)
{
    ModelStore &store = model_.Store;
    if (member < 0 || member >= store.MemberCount())
        return Failed({QString(), 0, QStringLiteral("there is no member %1").arg(member)});

    // The marks are undone when the file cannot be written or read back.
    ModelStore before = store;
    QString &viewRecord = store.MemberViewRecords(member);
    // An empty record becomes "="; otherwise only the first character is replaced. Either way
    // ProjectLines skips the member because its record starts with '='.
    if (viewRecord.isEmpty())
        viewRecord = QStringLiteral("=");
    else
        viewRecord[0] = u'=';
    // Invalidated joints format as empty lines, so they are left out of the file.
    store.InvalidateMemberJoints(member);
    const int language = model_.State.LanguageIndex;
    ProjectLoadResult result =
        ReadBackThroughFile(QStringLiteral("kztr.tmp"), [member, language](const QString &path) {
            return RenumberJointLines(member, path, language);
        });
    // The copy taken before the marks restores the store after any failure.
    if (!result.Read) store = std::move(before);
    return result;
}

QString ProjectFile::RenumberedJointLine(const QString &line, int deleted)
{
    // Only joint lines, starting with '*', are changed.
    if (!line.startsWith(u'*')) return line;
    QStringList fields = line.split(u';');
    // A missing field or a non-number is skipped, and a number equal to deleted stays. With
    // deleted 3, "*1;n;4;L=1;F=2;3" becomes "*1;n;3;L=1;F=2;3".
    for (const qsizetype field : JointMemberFields) {
        if (field >= fields.size()) continue;
        bool isNumber = false;
        const int value = fields[field].toInt(&isNumber);
        if (isNumber && value > deleted) fields[field] = QString::number(value - 1);
    }
    // Joining with ';' rebuilds the line, so only the renumbered fields differ from the input.
    return fields.join(u';');
}

std::optional<ProjectFileError>
ProjectFile::RenumberJointLines(int deleted, const QString &fileName, int language)
{
    QStringList lines;
    if (const auto reason = ReadTextFileLines(fileName, lines, language))
        return ProjectFileError{fileName, 0, *reason};
    // The line break after the last line is written again.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    for (QString &line : lines)
        line = RenumberedJointLine(line, deleted);
    // Write errors already arrive as a ProjectFileError naming the file.
    return WriteProjectFileLines(fileName, lines);
}

ProjectSaveResult ProjectFile::ExportMember(int member, const QString &fileName)
{
    if (member < 0 || member >= model_.Store.MemberCount())
        return {false,
                ProjectFileError{fileName, 0, QStringLiteral("there is no member %1").arg(member)}};
    // clipboard true writes only this member, without frame header and joints.
    if (auto error = WriteProjectFileLines(fileName, ProjectLines(member, true)))
        return {false, std::move(error)};
    const QString clipboard = ClipboardFileName();
    // QFileInfo comparison treats two spellings of the same file as equal, so exporting to the
    // clipboard file itself does not delete it.
    if (QFileInfo(fileName) != QFileInfo(clipboard)) QFile::remove(clipboard);
    return {true, std::nullopt};
}

bool ProjectFile::ClipboardHoldsMember() const
{
    // false when the file is missing or the path is a folder.
    return QFileInfo(ClipboardFileName()).isFile();
}

ProjectLoadResult ProjectFile::AppendMembersFromFile(const QString &fileName)
{
    ModelState &state = model_.State;
    const bool newProject = state.NewProject;
    // Reverted before the read, so the revert stands even when the read fails.
    model_.Store.RevertModel();
    ProjectLoadResult result = LoadProject(fileName, LoadScope::AppendMembers, FileFrequency::Keep);
    if (!result.Read) return result;
    state.NewProject = newProject;
    model_.MarkModified();
    return result;
}

ProjectLoadResult ProjectFile::PasteMember()
{
    const QString clipboard = ClipboardFileName();
    if (!ClipboardHoldsMember())
        return Failed({clipboard, 0, QStringLiteral("no member has been copied")});
    QString &frameView = model_.Store.FrameViewRecord;
    // Remembered so that a failed paste removes the default record it inserted.
    const bool defaultView = frameView.isEmpty();
    if (defaultView) frameView = DefaultFrameViewRecord;
    ProjectLoadResult result = AppendMembersFromFile(clipboard);
    if (!result.Read && defaultView) model_.Store.FrameViewRecord.clear();
    return result;
}
