/*
 * Writes the open model out as project-file lines and reads a project file back into it. Saving
 * builds every line in ProjectLines from the store and the controls, then writes them in one call;
 * PrepareSave and SaveProjectAs wrap this for the save button. Loading reads the non-blank lines
 * and runs a ProjectReader on a staging store and view. Only when Read returns without throwing
 * does CommitRead move the staged store into the model and set the state flags; ShowReadMessages
 * then reports what the reader corrected. View records are built from the controls on demand and
 * stored for one member or for the frame.
 */
#include "ProjectFile.h"

#include "ControlCharacters.h"
#include "LanguageTexts.h"
#include "Model.h"
#include "NumberFormatError.h"
#include "ProjectFileText.h"
#include "ProjectJointLine.h"
#include "ProjectReader.h"
#include "RecordFormatError.h"
#include "ViewRecords.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>
#include <exception>

namespace {

// Only Error is set, so Read stays false and callers treat the result as a failed load.
ProjectLoadResult ReadFailed(std::optional<ProjectFileError> error)
{
    ProjectLoadResult result;
    result.Error = std::move(error);
    return result;
}

bool IsSectionValuesRecord(const QString &record)
{
    // QString::section with start and end 1 returns the second ';'-separated field, so "a;J;5"
    // gives true, while "a;JK;5" and a record without ';' give false.
    return record.section(u';', 1, 1) == QStringLiteral("J");
}

} // namespace

ProjectFile::ProjectFile(Model &model) : model_(model) {}

ProjectSaveResult ProjectFile::SaveProject(int member, const QString &fileName)
{
    // Returns Written false without an Error, so a name such as ".kzt" (4 characters) or an empty
    // name counts as nothing to write, not as a failure.
    if (fileName.size() <= 4) return {};
    // Plain string equality: only the exact path ClipboardFileName returns selects clipboard mode.
    const bool clipboard = fileName == ClipboardFileName();
    const QStringList lines = ProjectLines(member, clipboard);
    if (auto error = WriteProjectFileLines(fileName, lines)) return {false, std::move(error)};
    if (!clipboard) model_.State.Modified = false;
    return {true, std::nullopt};
}

QStringList ProjectFile::ProjectLines(int member, bool clipboard)
{
    const ModelStore &store = model_.Store;
    const ViewState &view = model_.View;
    QStringList lines;

    // The frame header is the frame view record, then the non-empty project comments as "T "
    // lines, then a "#" separating it from the first member.
    if (store.FrameMode && !clipboard) {
        // Building the text changes nothing in the project.
        lines.append(FrameViewRecordFromControls(view));
        for (qsizetype i = 0; i < store.ProjectComments.size(); ++i) {
            const QString &comment = store.ProjectComments[i];
            if (comment.isEmpty()) continue;
            // The ">" marker can only go to index 0, so when the first comment is empty no line
            // carries it.
            lines.append((i == 0 && view.cb_K ? QStringLiteral("T>") : QStringLiteral("T ")) +
                         comment);
        }
        lines.append(QStringLiteral("#"));
    }

    // With no members last is -1, the loop does not run, and only the header and the flag line are
    // produced.
    const int last = store.MemberCount() - 1;
    for (int j = 0; j <= last; ++j) {
        const QString &viewRecord = store.MemberViewRecords(j);
        if (viewRecord.startsWith(u'=')) continue; // being deleted, or a ring's closing member
        // With clipboard set and member -1, no member passes, and the lines end up as the flag
        // alone.
        if (clipboard && j != member) continue;

        // In a single beam each member gets the header built from the controls, not its stored
        // view record.
        if (!store.FrameMode)
            lines.append(FormatBeamHeader());
        else // a blank member line would make the file unreadable
            lines.append(viewRecord.isEmpty() ? DefaultMemberViewRecord : viewRecord);

        const std::vector<QStringList> &sections = store.SectionRecords(j);
        const std::vector<SectionProfile> &profiles = store.SectionProfiles(j);
        // Sections and profiles are paired by index k; a profile list shorter than the section
        // list just means no "~" lines for the extra sections.
        for (size_t k = 0; k < sections.size(); ++k) {
            for (const QString &record : sections[k]) {
                if (record.isEmpty()) continue;
                lines.append(record);
                // Profile lines follow every "J" record of section k, each prefixed with '~'; an
                // empty profile or one of 3 lines or fewer writes none.
                if (!IsSectionValuesRecord(record) || k >= profiles.size()) continue;
                const SectionProfile &profile = profiles[k];
                if (!profile || profile->size() <= 3) continue;
                for (const QString &profileLine : *profile)
                    lines.append(u'~' + profileLine);
            }
        }

        const QStringList &comments = store.MemberComments(j);
        for (qsizetype i = 0; i < comments.size(); ++i) {
            if (comments[i].isEmpty()) continue;
            lines.append((i == 0 && view.cb_K ? QStringLiteral("K>") : QStringLiteral("K ")) +
                         comments[i]);
        }

        // Joint lines go only into a whole-project frame save; generated joints are skipped, and
        // an inactive joint formats as empty and is dropped.
        if (store.FrameMode && !clipboard && member < 0) {
            const std::vector<TGL> &joints = store.MemberJoints(j);
            for (size_t i = 0; i < joints.size(); ++i) {
                if (IsGeneratedJoint(joints[i])) continue;
                const QString line = FormatJointLine(j, static_cast<int>(i));
                if (!line.isEmpty()) lines.append(line);
            }
        }
        // "#" separates members. When the last member is skipped, e.g. member 2 of 3 marked "=",
        // member 1 ends with a "#" that the code below turns into the flag.
        if (j != last) lines.append(QStringLiteral("#"));
    }

    // The flag is always the final line: a trailing "#" is overwritten by it, so no separator is
    // left standing before it.
    const QString flag = view.cb_CK ? QStringLiteral("#1") : QStringLiteral("#0");
    if (!lines.isEmpty() && lines.last().startsWith(u'#'))
        lines.last() = flag;
    else
        lines.append(flag);
    return lines;
}

QString ProjectFile::BuildMemberViewRecord(int member)
{
    ModelStore &store = model_.Store;
    // The project is marked modified before anything is built, even if the record comes out
    // unchanged.
    model_.MarkModified();
    store.ViewRecordStored = true;
    // A reference into the store, so the default assigned below stays in the store.
    QString &stored = store.MemberViewRecords(member);
    if (stored.isEmpty()) stored = DefaultMemberViewRecord;
    // The member's own view settings apply in a single beam, or in a frame while a member is being
    // edited.
    const bool ownView = !store.FrameMode || model_.State.MemberEditMode;
    return MemberViewRecordFromControls(stored, model_.View, store.RingFlags(member), ownView);
}

QString ProjectFile::BuildFrameViewRecord()
{
    model_.MarkModified();
    return FrameViewRecordFromControls(model_.View);
}

bool ProjectFile::StoreCurrentViewRecord(bool frame)
{
    ModelStore &store = model_.Store;
    // Single beam: only member 0 is stored, and with no members nothing is stored, though the
    // modified flag is still set below.
    if (!frame) {
        if (store.MemberCount() > 0) store.MemberViewRecords(0) = BuildMemberViewRecord(0);
    } else if (model_.View.BT_ListIndex == 0) {
        store.FrameViewRecord = BuildFrameViewRecord();
    } else {
        // List item n is member n-1; an index past the last member stores nothing.
        const int member = model_.View.BT_ListIndex - 1;
        if (member >= 0 && member < store.MemberCount())
            store.MemberViewRecords(member) = BuildMemberViewRecord(member);
    }
    model_.MarkModified();
    return true;
}

QString ProjectFile::FormatBeamHeader() const
{
    return BeamHeaderFromControls(model_.View);
}

QString ProjectFile::FormatJointLine(int member, int joint) const
{
    // at() throws std::out_of_range when the joint index is past the member's joints.
    return ::FormatJointLine(model_.Store.MemberJoints(member).at(static_cast<size_t>(joint)),
                             model_.Locale);
}

std::optional<SaveDialogSetup> ProjectFile::PrepareSave()
{
    if (model_.Store.MemberCount() == 0) return std::nullopt;
    ModelState &state = model_.State;
    // The default name is written back into the state, not just into the dialog setup.
    if (state.CurrentFileName.isEmpty()) state.CurrentFileName = QStringLiteral("Neu_New");
    SaveDialogSetup setup;
    setup.FileName = state.CurrentFileName;
    if (model_.Store.FrameMode) {
        setup.DefaultExtension = QStringLiteral("*.kztr");
        setup.Filter = QStringLiteral("RahmenFile(*.kztr)|*.kztr");
    } else {
        setup.DefaultExtension = QStringLiteral("*.kzt");
        setup.Filter = QStringLiteral("BalkenFile (*.kzt)|*.kzt");
    }
    // The result is ignored; storing first makes the member view record that ProjectLines reads
    // from the store match the controls.
    if (state.Modified) (void)StoreCurrentViewRecord(model_.Store.FrameMode);
    return setup;
}

ProjectSaveResult ProjectFile::SaveProjectAs(const QString &fileName)
{
    // The revert happens before the write, so it stands even when the write fails.
    if (model_.Store.FrameMode) model_.Store.RevertModel();
    ProjectSaveResult result = SaveProject(-1, fileName);
    if (result.Written) {
        model_.State.CurrentFileName = fileName;
        model_.State.Modified = false;
        model_.State.NewProject = false;
    }
    return result;
}

ProjectLoadResult ProjectFile::LoadProject(const QString &fileName, LoadScope scope,
                                           FileFrequency frequency)
{
    const bool wholeProject = scope == LoadScope::WholeProject;
    const bool applyFrequency = frequency == FileFrequency::Apply;
    std::vector<ProjectFileLine> lines;
    // A read error returns before the model, the state or the controls are touched.
    if (auto error = ReadProjectFileLines(fileName, lines, model_.State.LanguageIndex))
        return ReadFailed(std::move(error));

    ViewState view = model_.View;
    // For a whole project the reader starts these seven edits from ViewDefaults[0..6] instead of
    // the open project's values; ViewDefaults needs at least 7 entries.
    if (wholeProject) {
        const auto &defaults = model_.State.ViewDefaults;
        view.e_0x = defaults[0];
        view.e_0y = defaults[1];
        view.e_0z = defaults[2];
        view.e_01 = defaults[3];
        view.e_02 = defaults[4];
        view.e_03 = defaults[5];
        view.e_04 = defaults[6];
    }
    // Because one branch of the conditional is a temporary, the result is a prvalue, so the reader
    // always gets a fresh store, empty or copied from the model, and model_.Store stays untouched
    // until CommitRead.
    ProjectReader reader(wholeProject ? ModelStore() : model_.Store, std::move(view), model_.Locale,
                         wholeProject, applyFrequency, model_.State.LanguageIndex);
    try {
        reader.Read(lines);
    } catch (const ProjectReadFailure &failure) {
        return ReadFailed(
            ProjectFileError{fileName, failure.Line, EscapeControlCharacters(failure.Problem)});
    } catch (const NumberFormatError &error) {
        return ReadFailed(ProjectFileError{fileName, 0, error.Text(model_.State.LanguageIndex)});
    } catch (const RecordFormatError &error) {
        return ReadFailed(ProjectFileError{fileName, 0, error.Text(model_.State.LanguageIndex)});
    } catch (const std::exception &error) {
        return ReadFailed(ProjectFileError{
            fileName, 0, EscapeControlCharacters(QString::fromStdString(error.what()))});
    }

    // Reached only after a complete read, so a failure anywhere above leaves the model as it was.
    ViewState readView = CommitRead(reader, wholeProject);
    ShowReadMessages(reader, fileName);
    return {true, model_.Store.FrameMode, std::nullopt, std::move(readView)};
}

ViewState ProjectFile::CommitRead(ProjectReader &reader, bool wholeProject)
{
    // The old store is reset before it is overwritten, and NewSectionRecords is cleared in the
    // staged store so it is not carried into the model.
    model_.Store.ResetModel(wholeProject);
    reader.Store.NewSectionRecords.clear();
    // The reader's Store and View are moved out, so CommitRead can be used only once per reader;
    // ShowReadMessages afterwards reads only its counters.
    model_.Store = std::move(reader.Store);
    ViewState view = std::move(reader.View);

    ModelState &state = model_.State;
    state.NewProject = false;
    // Modified is true exactly when the reader corrected at least one record.
    state.Modified = reader.CorrectedRecords > 0;
    state.StaticLoadsPresent = false;
    state.RedrawingAllMembers = false;
    if (reader.FrameHeaderRead) state.MemberEditMode = false;
    if (model_.Store.FrameMode) {
        state.JointsCollected = true;
    } else {
        state.KinematicLoads = false;
        state.Calculated = false;
        // Item 1 of the member list is member 0, the only member of a single beam.
        view.BT_ListIndex = 1;
    }
    return view;
}

void ProjectFile::ShowReadMessages(const ProjectReader &reader, const QString &fileName)
{
    const int language = model_.State.LanguageIndex;
    // One message box for obsolete joint lines, however many there were.
    if (reader.ObsoleteJointLines)
        model_.Host().ask(LanguageText(language, TextId::OutdatedJointLines), fileName,
                          PromptButtons::Ok);
    // One box per corrected record, e.g. 3 corrections give 3 boxes, each captioned with the
    // current file name rather than fileName.
    for (int i = 0; i < reader.CorrectedRecords; ++i)
        model_.Host().ask(LanguageText(language, TextId::NegativeLengthsCorrected),
                          model_.State.CurrentFileName, PromptButtons::Ok);
}

ProjectLoadResult ProjectFile::OpenProject(const QString &fileName)
{
    ModelState &state = model_.State;
    // Kept so that a failed read restores the old name.
    const QString previous = state.CurrentFileName;
    state.CurrentFileName = fileName; // the caption of the read's messages
    ProjectLoadResult result = LoadProject(fileName, LoadScope::WholeProject, FileFrequency::Apply);
    if (!result.Read) {
        state.CurrentFileName = previous;
        return result;
    }
    // The working folder keeps a trailing '/', e.g. "/data/p/a.kzt" gives "/data/p/".
    state.WorkDir = QFileInfo(fileName).absolutePath() + u'/';
    return result;
}

std::optional<ViewState> ProjectFile::ViewFromRecord(int index, bool applyFrequency) const
{
    // Works on a copy of View; the model and its controls stay as they were.
    ViewState view = model_.View;
    if (!ApplyStoredViewRecord(view, model_.Store, index, applyFrequency, model_.Locale))
        return std::nullopt;
    return view;
}

void ProjectFile::ShowError(const ProjectFileError &error)
{
    // Detail, not Message, because the caption already names the file.
    model_.Host().ask(error.Detail(model_.State.LanguageIndex), error.FileName, PromptButtons::Ok);
}

QString ProjectFile::ClipboardFileName() const
{
    return model_.State.ServiceDir + QStringLiteral("/-___-.tmp");
}

QString ProjectFile::UniqueServiceFile(const QString &baseName) const
{
    const QString &folder = model_.State.ServiceDir;
    // mkpath also returns true when the folder exists already.
    if (folder.isEmpty() || !QDir().mkpath(folder)) return {};
    const QFileInfo name(baseName);
    // completeBaseName drops only the last suffix, so "kztr.tmp" gives the pattern
    // "kztr.XXXXXX.tmp", and QTemporaryFile replaces the X's with a unique part.
    QString pattern = folder + u'/' + name.completeBaseName() + QStringLiteral(".XXXXXX");
    if (!name.suffix().isEmpty()) pattern += u'.' + name.suffix();
    QTemporaryFile file(pattern);
    // Without this the QTemporaryFile destructor would delete the file before the caller can use
    // it; the file is only closed here.
    file.setAutoRemove(false);
    // Opening is what creates the file on disk; failure returns an empty name.
    if (!file.open()) return {};
    return file.fileName();
}
