// What the window does through project files: open and save, the frame
// round trip, and the member buttons that delete, copy, paste, export and
// load members. The model does the work; the window asks, shows the files'
// errors and shows the model again.
#include "TF_1.h"

#include "FileNameMarks.h"
#include "LanguageTexts.h"
#include "Model.h"
#include "TDEingabe.h"

#include <QFrame>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>

// The caption joins "BT - ", the zero-based member number and the action's text, so list row 3
// (member 2) reads as in the example. Only the Ok answer confirms.
bool TF_1::ConfirmMemberAction(int member, TextId action)
{
    // "BT - 2   delete"
    const int lang = model_.State.LanguageIndex;
    const QString caption =
        QStringLiteral("BT - ") + QString::number(member) + LanguageText(lang, action);
    return Ask(LanguageText(lang, TextId::JointDataMayBeLost), caption, PromptButtons::OkCancel) ==
           PromptResult::Ok;
}

void TF_1::ShowFileError(const ProjectLoadResult &read)
{
    // A result that failed without an Error shows nothing.
    if (read.Error) model_.Files.ShowError(*read.Error);
}

// The frequency in eW is read before the project is shown again and written back afterwards, so
// the round trip keeps the value the user had. On a failed read, nothing in the window changes and
// false is returned.
bool TF_1::RoundTripFrameFile(const QString &Name, int ItemIndex)
{
    const QString frequency = eW->text();
    FillViewState();
    const ProjectLoadResult read = model_.Files.RoundTripFrameFile(Name);
    if (!read.Read) {
        ShowFileError(read);
        return false;
    }
    ShowReadProject(read.View);
    eW->setText(frequency);
    RefreshFrameView(true, ItemIndex);
    model_.MarkModified();
    Open_KZT.FileName = model_.State.CurrentFileName;
    return true;
}

void TF_1::BT_DelClick()
{
    DeleteMember(true);
}

// With Ask false the question is skipped, as sb_ZClick does for a member left without sections. A
// declined question still copies the current file name into Open_KZT, but a failed read returns
// before that.
void TF_1::DeleteMember(bool Ask)
{
    ModelStore &store = model_.Store;
    const int member = SelectedMember();
    if (member < 0) return;
    const auto rememberFile = [this] { Open_KZT.FileName = model_.State.CurrentFileName; };
    if (Ask && !ConfirmMemberAction(member, TextId::DeleteMemberCaption)) {
        rememberFile();
        return;
    }
    FillViewState();
    const ProjectLoadResult read = model_.Files.DeleteMemberViaTempFile(member);
    if (!read.Read) {
        ShowFileError(read);
        return;
    }
    // The saved check states belong to the old list rows, so they are dropped before the list is
    // shown again.
    listCheckStates_.clear();
    ShowReadProject(read.View);
    // With no member left the scheme is cleared; otherwise the frame view is refreshed from list
    // item 0.
    if (store.MemberCount() == 0)
        ClearScheme(true);
    else
        RefreshFrameView(true, 0);
    rememberFile();
}

void TF_1::BT_CopyClick()
{
    const int member = SelectedMember();
    if (member < 0) return;
    if (!ConfirmMemberAction(member, TextId::CopyMemberCaption)) return;
    FillViewState();
    const ProjectSaveResult saved =
        model_.Files.SaveProject(member, model_.Files.ClipboardFileName());
    if (saved.Error) model_.Files.ShowError(*saved.Error);
}

void TF_1::BT_PasteClick()
{
    const int lang = model_.State.LanguageIndex;
    // Without a copied member, the user only sees a prompt, and its answer is not used.
    if (!model_.Files.ClipboardHoldsMember()) {
        Ask(LanguageText(lang, TextId::JointDataMayBeLost),
            QStringLiteral("BT - ?  ") + LanguageText(lang, TextId::NoCopiedData),
            PromptButtons::OkCancel);
        return;
    }
    FillViewState();
    const ProjectLoadResult read = model_.Files.PasteMember();
    if (!read.Read) {
        ShowFileError(read);
        return;
    }
    ShowAppendedMembers(read);
    Open_KZT.FileName = model_.State.CurrentFileName;
}

void TF_1::BT_ExpClick()
{
    const int member = SelectedMember();
    if (member < 0) return;
    if (!ConfirmMemberAction(member, TextId::ExportMemberCaption)) return;
    const QString fileName = fileDialogs_->ChooseFileToSave(*this, Save_KZT);
    if (!fileName.isEmpty()) {
        RememberChosenFile(Save_KZT, fileName);
        FillViewState();
        const ProjectSaveResult saved = model_.Files.ExportMember(member, fileName);
        if (saved.Error) model_.Files.ShowError(*saved.Error);
    }
    // Open_KZT's file name is reset from the current file whether or not a file was chosen, but
    // not when the question is declined.
    Open_KZT.FileName = model_.State.CurrentFileName;
}

void TF_1::BT_LadenClick()
{
    // The filter stays for the next use of the dialog.
    Open_KZT.Filter = QStringLiteral("Balken-Dateien (*.kzt)|*.KZT");
    Open_KZT.FilterIndex = 1;
    const QString fileName = fileDialogs_->ChooseFileToOpen(*this, Open_KZT);
    if (fileName.isEmpty()) return;
    RememberChosenFile(Open_KZT, fileName);
    FillViewState();
    // Members read from the file are added to the open project and shown in the same way as a
    // paste.
    const ProjectLoadResult read = model_.Files.AppendMembersFromFile(fileName);
    if (!read.Read) {
        ShowFileError(read);
        return;
    }
    ShowAppendedMembers(read);
}

void TF_1::ShowAppendedMembers(const ProjectLoadResult &read)
{
    // Paste and load share this. The project is shown with false as the second argument; the
    // member list, the model controls and p_Ew are enabled; and the frame view is refreshed from
    // item 0.
    ShowReadProject(read.View, false);
    BT_List->setEnabled(true);
    RefreshFrameView(true, 0);
    gB_2->setEnabled(true);
    p_Ew->setEnabled(true);
    model_.MarkModified();
}

void TF_1::sb_OClick()
{
    ModelState &state = model_.State;
    KomExit();
    // KomExit runs before the save question, and declining that question ends here. Cancelling the
    // file dialog restores the document flags from RememberedNewProject and RememberedModified.
    if (!AskSaveChanges()) return;
    const QString fileName = fileDialogs_->ChooseFileToOpen(*this, Open_KZT);
    if (fileName.isEmpty()) {
        state.RestoreDocumentFlags(RememberedNewProject(), RememberedModified());
        return;
    }
    RememberChosenFile(Open_KZT, fileName);
    // The caller mode is set before the branch, so a profile file opened here goes to the profile
    // editor in section-dialog mode. Any other file is read as a project.
    profileExchange_.ProfileCallerMode = ProfileCaller::SectionDialog;
    if (FileNameNamesProfile(fileName, Qt::CaseInsensitive)) {
        RunProfileEditor(fileName);
        return;
    }
    FillViewState();
    // The open project stays when the file cannot be read.
    const ProjectLoadResult read = model_.Files.OpenProject(fileName);
    if (!read.Read) {
        ShowFileError(read);
        return;
    }
    // RefuseOversizedProject is asked only after a successful read.
    if (RefuseOversizedProject()) return;
    ShowOpenedProject(fileName, read);
}

void TF_1::ShowOpenedProject(const QString &fileName, const ProjectLoadResult &read)
{
    ModelState &state = model_.State;
    // The remembered item and check states are reset, and both dialogs start in the project's work
    // directory. A frame is shown through its frame view, while a beam is recalculated and its
    // outcome shown.
    ClearScheme(true);
    SetMemberColours(true);
    rememberedListItem_ = 0;
    listCheckStates_.clear();
    Open_KZT.InitialDir = state.WorkDir;
    Save_KZT.InitialDir = state.WorkDir;
    setWindowTitle(QStringLiteral("Strevik - ") + fileName);
    ShowReadProject(read.View);
    FillViewState();
    if (model_.Store.FrameMode)
        RefreshFrameView(true, 0);
    else
        ShowRunOutcome(model_.Beam.Recalculate());
    eW->setEnabled(true);
    if (eW->isVisible()) eW->setFocus();
}

bool TF_1::sb_SClick()
{
    KomExit();
    FillViewState();
    // Without a setup nothing is saved and the dialog never opens. The result tells the caller
    // whether the file was written, and a cancelled dialog also gives false.
    const std::optional<SaveDialogSetup> setup = model_.Files.PrepareSave();
    if (!setup) return false;
    Save_KZT.FileName = setup->FileName;
    Save_KZT.DefaultExtension = setup->DefaultExtension;
    Save_KZT.Filter = setup->Filter;
    Save_KZT.FilterIndex = 1;
    const QString fileName = fileDialogs_->ChooseFileToSave(*this, Save_KZT);
    if (fileName.isEmpty()) return false;
    RememberChosenFile(Save_KZT, fileName);
    FillViewState();
    const ProjectSaveResult saved = model_.Files.SaveProjectAs(fileName);
    if (saved.Error) model_.Files.ShowError(*saved.Error);
    return saved.Written;
}
