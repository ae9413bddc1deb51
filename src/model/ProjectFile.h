// Project files of the open model: single beams (*.kzt) and frames (*.kztr),
// their view records, and the temporary files in ServiceDir through which
// frame edits pass.
//
// Errors: reading and writing do not throw; they return a ProjectFileError
// (file, line, problem) that ShowError puts in front of the user. A read that
// fails leaves the model, the controls, the current file name and the flags
// as they were; a write that fails leaves the file on disk as it was and the
// project modified.
#pragma once

#include "ProjectFileError.h"
#include "ViewState.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class Model;
class ProjectReader;

struct [[nodiscard]] ProjectLoadResult
{
    // The file was read completely and the model holds it now.
    bool Read = false;
    // The model is a frame (the file or, when appending, the model had a frame header).
    bool Frame = false;
    // Why the file was not read.
    std::optional<ProjectFileError> Error;
    // The controls as the read leaves them (the view record applied, cb_CK,
    // cb_K, rG_R = 0; for a single beam BT_ListIndex = 1): the window shows
    // them and hands them back for what follows.
    ViewState View;
};

struct [[nodiscard]] ProjectSaveResult
{
    // The file now holds the project.
    bool Written = false;
    // Why it could not be written; none when there was nothing to write (a
    // file name of 4 characters or fewer).
    std::optional<ProjectFileError> Error;
};

// What a read replaces: the open project, or nothing (the file's members are
// appended).
enum class LoadScope : int { AppendMembers = 0, WholeProject = 1 };
// Whether the file's view record sets the frequency edit eW.
enum class FileFrequency : int { Keep = 0, Apply = 1 };

// What the save dialog starts with.
struct SaveDialogSetup
{
    QString FileName;
    QString DefaultExtension;
    QString Filter;
};

class ProjectFile
{
public:
    explicit ProjectFile(Model &model);
    ProjectFile(const ProjectFile &) = delete;
    ProjectFile &operator=(const ProjectFile &) = delete;

    // --- Writing

    // Member -1 writes the whole project. With the clipboard file name
    // (ClipboardFileName) only member `member` is written, without frame
    // header and joints. A name of 4 characters or fewer writes nothing.
    // Clears the modified flag only when the project itself was written: the
    // clipboard holds a member, not the project.
    ProjectSaveResult SaveProject(int member, const QString &fileName);
    // The lines SaveProject writes (each is followed by LF in the file); in a
    // frame the header is built from the controls. The project stays as it
    // was, the modified flag too.
    QStringList ProjectLines(int member, bool clipboard);

    // The view record of `member` from the stored one and the controls (see
    // MemberViewRecordFromControls); an empty stored record is first set to
    // the default. Sets ViewRecordStored and the modified flag.
    QString BuildMemberViewRecord(int member);
    // The frame view record from the controls; sets the modified flag.
    QString BuildFrameViewRecord();
    // Stores the view record of the selected member-list item (View.BT_ListIndex;
    // 0 is the whole frame) or, in a single beam, of member 0. Always true.
    bool StoreCurrentViewRecord(bool frame);
    // The member line of a single-beam file, from the controls.
    QString FormatBeamHeader() const;
    // The joint line of joint `joint` of member `member`; empty when inactive.
    QString FormatJointLine(int member, int joint) const;

    // The save button before its dialog: nullopt when the model has no
    // member. An empty current file name becomes "Neu_New"; a modified
    // project stores the view record of the current item first.
    std::optional<SaveDialogSetup> PrepareSave();
    // The save button after its dialog: a frame is reverted to its master
    // copy (what the frame calculation added is not saved), then written.
    // On success the name becomes the current file name and the modified and
    // new-project flags are cleared.
    ProjectSaveResult SaveProjectAs(const QString &fileName);

    // --- Reading

    // Reads a project file. A whole project replaces the open one; appended
    // members are each moved to the current view (the member numbers of the
    // file's joint lines then count from its first member).
    //
    // The file is read into a staging copy, starting from the controls of
    // View; only when all of it was read is the copy committed: the text
    // model (for a frame with its joints, their mirrors and the master copy)
    // and State (NewProject, Modified and StaticLoadsPresent cleared,
    // Modified set again when negative lengths were corrected; a frame header
    // ends member edit mode; JointsCollected for a frame; KinematicLoads and
    // Calculated cleared for a single beam; RedrawingAllMembers cleared).
    // Then the messages of the read are shown: obsolete joint lines (once)
    // and each corrected negative length. The controls after the read come
    // back in the result; View stays as it was.
    //
    // The commit resets the store (ResetModel), which drops the derived data
    // attached to it: element records, LastElement, the builder's running
    // values, result snapshots. After a successful read the caller does what
    // belongs to the window and the runs: clear the phase preview; give the
    // result boxes their hints as captions (whole project); rebuild the member
    // list and the comment memo from the model; show gB_1 exactly in a frame;
    // take the integer origin and scale from e_01..e_03 and repaint; clear the
    // geometry-change code and member. Frame: show p_XYZ, disable p_Edit, lay
    // out the results box. Single beam: hide p_XYZ, enable p_Edit, build the
    // member (BuildBeamModel with the harmonic loads, drawn). A failed read
    // changes none of this.
    ProjectLoadResult LoadProject(const QString &fileName, LoadScope scope,
                                  FileFrequency frequency);
    // The open button after its dialog (for a project, not a profile): reads
    // the whole project with its frequency; on success the file becomes the
    // current file name and its folder the working folder. The caller then
    // refreshes the frame view or recalculates the beam.
    ProjectLoadResult OpenProject(const QString &fileName);

    // The controls of View as a view record sets them: index < 0 the frame
    // view record (the saved one while it is not empty), otherwise member
    // index's view record. Without a frame view record or such a member they
    // stay as they are; none for a record that cannot be applied. The window
    // shows them, takes the integer origin and scale from e_01..e_03 and
    // repaints.
    std::optional<ViewState> ViewFromRecord(int index, bool applyFrequency) const;

    // The error as a message box (button OK) with the file as caption.
    void ShowError(const ProjectFileError &error);

    // --- Frame edits through a temporary project file

    // The frame round trip: the working copy is written to a temporary file
    // named after baseName in ServiceDir, read back as the whole project
    // (which drops members marked "=", inactive joints and what the frame
    // calculation added) and the file removed. The frequency edit keeps its
    // text, the current file name and the new-project flag stay, the project
    // is modified. When the file cannot be written or read back, the model,
    // the flags and the controls stay as they were and the error names the
    // file; the file is removed all the same.
    ProjectLoadResult RoundTripFrameFile(const QString &baseName);
    // Deletes `member` through the round trip: it is marked "=", the joints
    // that touch it become inactive, and the member numbers of the joint
    // lines after it are renumbered in the file. A failure leaves the model
    // as it was.
    ProjectLoadResult DeleteMemberViaTempFile(int member);
    // The joint lines ("*") of a project file: member numbers above `deleted`
    // in the fields of member A and member B count one less. The file is
    // replaced completely or not at all. An error is said in the language
    // with that index.
    static std::optional<ProjectFileError> RenumberJointLines(int deleted, const QString &fileName,
                                                              int language);
    // One line as RenumberJointLines changes it; other lines stay as they are.
    static QString RenumberedJointLine(const QString &line, int deleted);

    // A file of member `member` alone, as the clipboard holds it; it reads as
    // a single beam. Only after the file was written completely is the
    // clipboard emptied. The modified flag stays.
    ProjectSaveResult ExportMember(int member, const QString &fileName);
    // Whether the clipboard holds a copied member.
    bool ClipboardHoldsMember() const;
    // The members of a project file appended to the frame, each moved to the
    // current view: the working copy is restored from the master copy first.
    // The project is modified; a failed read changes nothing more.
    ProjectLoadResult AppendMembersFromFile(const QString &fileName);
    // The clipboard's member appended like that, without joints; a frame
    // without a view record gets the default one first.
    ProjectLoadResult PasteMember();

    // --- Files in ServiceDir

    // The member clipboard: ServiceDir + "/-___-.tmp". It is shared on
    // purpose, so that a member copied in one window can be pasted in another.
    QString ClipboardFileName() const;
    // A new empty file in ServiceDir named after baseName with a unique part
    // inserted before its extension ("f_N.kztr" -> ".../f_N.a1B2c3.kztr"), so
    // that two running copies of the program never share a temporary file.
    // The caller writes it, reads it back and removes it. Empty when
    // ServiceDir cannot be created or written.
    QString UniqueServiceFile(const QString &baseName) const;

private:
    ViewState CommitRead(ProjectReader &reader, bool wholeProject);
    // Writes the working copy to a new temporary file named after baseName,
    // lets `prepare` change the file, reads it back as the whole project and
    // removes it.
    ProjectLoadResult ReadBackThroughFile(
        const QString &baseName,
        const std::function<std::optional<ProjectFileError>(const QString &)> &prepare);
    void ShowReadMessages(const ProjectReader &reader, const QString &fileName);

    Model &model_;
};
