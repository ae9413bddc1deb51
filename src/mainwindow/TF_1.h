// The main window: the black drawing area with the scheme, the member list
// of a frame and the results box, the comment strip and the bottom bar with
// the model and view controls. It is the screen the model's runs talk to,
// through its MainWindowHost.
#pragma once

#include "CalculationSession.h"
#include "Canvas.h"
#include "CommandLine.h"
#include "EditedSections.h"
#include "EntryFilter.h"
#include "FormRegistry.h"
#include "MainWindowHost.h"
#include "ModalCall.h"
#include "ProfileExchange.h"
#include "ProgramSettings.h"
#include "ProjectFileDialogs.h"
#include "SchemeView.h"
#include "SettingsValues.h"
#include "StartupOptions.h"
#include "StreamPrompt.h"
#include "TextId.h"
#include "ViewState.h"

#include <QImage>
#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class ImageView;
class Model;
class QAction;
class QCheckBox;
class QCloseEvent;
class QFrame;
class QGroupBox;
class QLabel;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QResizeEvent;
class TDEingabe;
class TGauge;
class TRadioGroup;
class QEvent;
class QKeyEvent;
struct ProjectLoadResult;

class TF_1 : public QWidget, private SessionSteps
{
    Q_OBJECT

public:
    // The form as designed; it is shown 20 pixels smaller each way.
    static constexpr int DesignWidth = 1366;
    static constexpr int DesignHeight = 676;
    static constexpr int BottomBarHeight = 75;
    // The view panel at the bar's right.
    static constexpr int ViewPanelWidth = 790;
    static constexpr int HiddenCommentHeight = 1;
    static constexpr int MemberListWidth = 136;
    static constexpr int ResultsBoxInset = 4;
    static constexpr int NarrowResultsWidth = 186;
    static constexpr int WideResultsWidth = 368;
    static constexpr int NarrowQuantityWidth = 172;
    static constexpr int WideQuantityWidth = 354;
    static constexpr int PhasePanelLeft = 65;
    static constexpr int PhasePanelWidth = 255;

    // Builds the components and runs the creation handler: locale, folders
    // beside the program, settings, layout and state.
    // The profile exchange is the program's one, shared with the profile
    // editor and the section dialogs.
    TF_1(Model &model, const StartupOptions &options, ProfileExchange &profileExchange,
         QWidget *parent = nullptr);
    ~TF_1() override;

    // The program's other forms, made after the window; all of them, else
    // std::invalid_argument.
    void SetForms(const FormRegistry &forms);

    // Size and place, first-start language question, texts, empty scheme and
    // the first resize, which takes the command line.
    void FormShow();
    // FormShow as the program's first event: an error is reported, and a
    // batch run that fails this early still ends.
    void ShowAtStart();
    void FormResize();
    // Image, results box and gauge panel after a resize.
    void LayoutResultPanels();
    // Narrow or wide results box: wide for a single beam with static-only loads.
    void LayoutResultsBox();
    // Profile editor alone: the main window stays hidden and inert.
    void FormActivate();
    // The profile button: an empty profile editor.
    void sb_PClick();
    // The profile editor over the main window, opening a profile file when
    // one is named; afterwards the window is back where it was and
    // calculates again.
    void RunProfileEditor(const QString &fileToOpen);
    // The calculate button: the frame's list item or the single beam again.
    void sb_BClick();
    // A click on it: a frame whose results are not those of the frequency eW
    // reads is calculated as Enter in eW does; otherwise sb_BClick.
    void CalculateClick();
    // A frame calculation is past its checks and solves at the frequency the
    // model reads: its results will belong to that frequency.
    void NoteFrameFrequency();
    // The frame's results exist and were calculated at the frequency eW reads.
    bool FrameResultsAtShownFrequency() const;
    // Results of the current member (every member's in a frame overview) are
    // held.
    bool HoldsResults() const;
    // The model stands behind its results: a single beam is calculated, a
    // frame's results are valid.
    bool ResultsBelongToModel() const;
    // The save prompt before New, Open and closing. True when the project may
    // be dropped: nothing to save, the answer No, or the file written; false
    // when the save was cancelled or failed, and the project stays modified,
    // or when the question was closed without an answer (Esc, its close
    // button), which leaves the project and its flags as they were.
    bool AskSaveChanges();
    // The captions, hints and items of the main window and of the forms that
    // follow it, in the language (any index other than 1..3 gives English
    // where a form has no rule of its own).
    void ApplyLanguage(int lang);

    // The controls' values as the model reads them, and back.
    ViewState ReadViewState() const;
    void FillViewState();
    void ApplyViewState(const ViewState &view);

    // The scheme image the drawing code draws on, and the phase image of
    // the wide results box.
    QImage &SchemeImage() { return schemeImage_; }
    QImage &PhaseImage() { return phaseImage_; }
    // Recreates the scheme image at Im's size, black.
    void ResetSchemeImage();

    // The scheme: cleared with its legend (DropPicture recreates the image
    // at Im's size first), the member colours of the next member drawn, and
    // the phase image of the wide results box emptied.
    void ClearScheme(bool DropPicture);
    void SetMemberColours(bool Highlight);
    // The current member's scheme, unless nothing may be drawn; a single
    // member on a fresh picture, the members of a frame overview over each
    // other. Factor scales the load symbols.
    void DrawBeamScheme(double Factor);
    // The result diagrams and maxima over the scheme, and the maxima in the
    // captions of the result boxes.
    void DrawResults(bool Animate, double Phase);
    // The colours of the twelve result quantities, as the settings hold
    // them: the result boxes' captions and the diagrams are drawn in them.
    const ResultColourSet &ResultColours() const { return resultColours_; }
    void SetResultColours(const ResultColourSet &colours);
    void ClearPhaseImage();
    SchemeView &Scheme() { return schemeView_; }

    // The frame view: with Rebuild the working copy is restored from the
    // master copy, the frame calculated and the list item shown. True when
    // the frame's results exist afterwards.
    bool RefreshFrameView(bool Rebuild, int ItemIndex);
    // Shows the selected member-list item: the whole frame (item 0) or one
    // member, drawn over the other members with their results.
    void BT_ListClick();
    // Builds and draws every member of the frame, with the results of the
    // ticked list items.
    void RedrawAllMembers();
    // "Alle" and one item per listed member, named by the hints.
    void FillMemberList();

    // --- Members and sections of a frame, and the project buttons.

    // Opens the selected member for editing (member edit mode), only once
    // after each click on the list.
    void BT_ListDblClick();
    // A new member of the frame, opened for editing.
    void BT_NeuClick();
    // The section buttons sB_1 (straight, kind 0) and sB_2 (arc, kind 1):
    // the new-section dialog, and on OK AppendSection.
    void sB_1Click(int kind);
    // The records of the new-section dialog as the new last section of the
    // current member; a single beam is calculated again.
    void AppendSection();
    void ResetResultCaptions();
    // Back: removes the last section of the current member; a frame member
    // without sections is deleted.
    void sb_ZClick();
    // New: a single beam or a frame, as the new-project dialog answers.
    void sb_NClick();
    // A start-point edit e_0x, e_0y or e_0z left with a new number: the
    // member's start point or start angle, and the frame rebuilt.
    void e_0xExit(TDEingabe *Sender);
    // Tells about the member's joints after its geometry changed (asking
    // first with Ask), then invalidates them and rebuilds the frame.
    void WarnGeometryChanged(int Member, bool Ask);
    // Rebuilds the frame through a temporary project file and shows list
    // item ItemIndex; on a failure the frame stays as it was and the error
    // is shown. True when the frame was rebuilt.
    bool RoundTripFrameFile(const QString &Name, int ItemIndex);
    // Member buttons; delete, copy and export act on the selected member item
    // only.
    void BT_DelClick();
    void DeleteMember(bool Ask);
    void BT_CopyClick();
    void BT_PasteClick();
    void BT_ExpClick();
    void BT_LadenClick();
    // Removes a member that has no section from the model and the list.
    bool RemoveEmptyMember(int member);
    // Open and save.
    void sb_OClick();
    // True when the project was written.
    bool sb_SClick();
    // The frame's (Index < 0) or a member's view record into the controls.
    void ApplyViewRecord(int Index, bool ApplyFrequency);
    bool MemberListClicked() const { return listClicked_; }

    // --- Joints on the scheme of a frame.

    // The frame's joint candidates anew, with their marks on the scheme.
    void RefreshJointCandidates();
    // A click on the scheme image at this position.
    void ImClick(QPoint position);
    // In a frame, the joint menu m_G for the hit-test pixel within four
    // pixels of the position, with the commands its colour allows; nothing
    // away from every such pixel.
    void ShowJointMenu(QPoint position);
    // Fills and places the joint dialog for the candidates at the clicked
    // pixel without a joint (create) or with one (edit); their count less
    // one, -1 when there is none.
    int PrepareJointDialog(int Mode);
    // Shows the joint dialog; after OK the working copy is reverted and the
    // joint made or edited at the chosen candidate.
    void ApplyJointDialog(int Mode);
    // The joint menu: create, edit, delete the joint at the clicked circle,
    // correct it onto a candidate near its node.
    void mq1Click();
    void mq2Click();
    void mq3Click();
    void mq4Click();
    // Removes every joint of the frame, or those of the selected member.
    void GL_LClick();
    // The hit-test pixel the last click found.
    QPoint ClickedPoint() const { return clickedPoint_; }

    // Replace the message boxes, the file dialogs and the modal call of the
    // window's own dialogs (tests); nullptr restores the program's own.
    void SetPrompt(Prompt *prompt) { prompt_ = prompt; }
    void SetFileDialogs(ProjectFileDialogs *dialogs);
    void SetModalCall(ModalCall call) { modal_ = call ? std::move(call) : ModalCall(ExecModal); }

    // The open and save dialogs of project files.
    FileDialogState Open_KZT;
    FileDialogState Save_KZT;

    // The toolkit's part of a resize: bars at the bottom, the drawing area
    // above them, the member list at its left and the image beside it. The
    // bar holds the model controls and the view panel side by side while the
    // window is wide enough for both, else one above the other.
    void Realign();
    int BottomBarRows() const { return bottomBarRows_; }
    // The smallest window that shows every control of the bar and the
    // panels without overlap, for the panels shown now.
    QSize SmallestLayout() const;

    const CommandLine &StartCommandLine() const { return commandLine_; }
    const EntrySeparators &Separators() const { return separators_; }
    int DiagramPenWidth() const { return diagramPenWidth_; }
    void SetDiagramPenWidth(int width) { diagramPenWidth_ = width; }
    const QString &IconDir() const { return iconDir_; }
    int MainFormWidth() const { return mainFormWidth_; }
    int MainFormHeight() const { return mainFormHeight_; }
    // Integer copies of the view edits Ox, Oy and m.
    int CurrentOx() const { return currentOx_; }
    int CurrentOy() const { return currentOy_; }
    int CurrentM() const { return currentM_; }
    // The new-project and modified flags as they were when the save prompt
    // last asked; the open button restores them when its dialog is cancelled.
    bool RememberedNewProject() const { return rememberedNewProject_; }
    bool RememberedModified() const { return rememberedModified_; }
    bool EventLock() const { return eventLock_; }

    // The exit code the program ends with; in batch mode 0 only when the
    // result text file was written.
    int ExitCode() const { return exitCode_; }
    // Replaces how the program is ended (tests keep their event loop).
    void SetExitHandler(std::function<void(int)> handler);
    // Ends the program with the exit code once control returns to the event
    // loop.
    void RequestExit();

    // A question in a message box, or on standard error with its default
    // answer when nobody is there (batch mode).
    PromptResult Ask(const QString &text, const QString &caption, PromptButtons buttons);
    // The gauge of a frame calculation in place of the scheme, stepped, and
    // gone again.
    void StartProgress(int maximum, uint32_t barColour);
    void StepProgress();
    void EndProgress();
    // The member list and eW once a frame calculation has ended.
    void EnableFrameControls();
    // The window disabled while a calculation runs, and enabled again with
    // the focus where the user left it.
    void SetFormEnabled(bool enabled);
    // What the model asks of the screen goes through here.
    ModelHost &Host() { return host_; }

    // Who opened the profile editor, and what it hands the section dialogs.
    ProfileExchange &SharedProfile() { return profileExchange_; }

    // --- Command keys and the small handlers of the bar and the results box

    // The command keys, by their codes (WindowKeys.h) and modifiers; true
    // when the window acted on the key, which the focused control then does
    // not see. Every key of the window's own controls passes here first.
    bool FormKeyDown(int Key, Qt::KeyboardModifiers Shift);
    void FormKeyUp(int Key, Qt::KeyboardModifiers Shift);
    // Ctrl+plus and Ctrl+minus: eW one step of |D_eW| up or down (not below
    // 0), then calculated; only eW sends them, and only while it is enabled.
    void IncreaseFrequency(QWidget *Sender);
    void DecreaseFrequency(QWidget *Sender);
    // The table editor over the current member, and its records taken over
    // on OK (sB_3, Ctrl+K in a single beam).
    void sB_3Click();
    // Stores the comment memo's lines after it was edited.
    void KomExit();
    // The settings dialog's OK: folder, colours, view defaults and edits, pen
    // width, stored settings, language; then calculated again. Values that
    // are not integers where the view needs them change nothing.
    void ApplySettings(const SettingsDialogValues &values);

    // The dialogs that come with their own work are reached through these
    // calls; while one is not set, its key or button does nothing.
    // The settings dialog: shows the values and returns true on OK, with
    // the values as the user left them.
    using SettingsDialogCall = std::function<bool(SettingsDialogValues &)>;
    // The model table editor over the current member: its sections on OK.
    using TableEditorCall = std::function<std::optional<EditedSections>()>;
    // The oscillation player, shown modally.
    using OscillationPlayerCall = std::function<void()>;
    void SetSettingsDialog(SettingsDialogCall call) { settingsDialog_ = std::move(call); }
    // Enables sB_3 when a call is set.
    void SetTableEditor(TableEditorCall call);
    void SetOscillationPlayer(OscillationPlayerCall call) { oscillationPlayer_ = std::move(call); }
    // The oscillation player starts at phase 0 again.
    void ResetOscillationPhase();
    // A run has ended: an open results list follows it once the handler
    // that ran it has ended.
    void NoteRunEnded() { resultsListDue_ = true; }

    // Components, named as in the form.
    QFrame *p_2;
    ImageView *Im;
    QGroupBox *gB_1;
    QListWidget *BT_List;
    QLabel *BT_L;
    QFrame *p_BT;
    QPushButton *BT_Neu, *BT_Laden, *BT_Del, *BT_Copy, *BT_Paste, *BT_Exp, *GL_L;
    QGroupBox *gb_E;
    QCheckBox *cb_KN;
    QCheckBox *cb_Wn, *cb_Vb, *cb_Mb, *cb_Nn, *cb_Wb, *cb_Vn;
    QCheckBox *cb_Mn, *cb_Nb, *cb_Vk, *cb_Mk, *cb_Wk, *cb_Nk;
    QLabel *L_Bild;
    TRadioGroup *rG_R;
    QFrame *pm_R;
    ImageView *im_R;
    QFrame *p_K;
    QPlainTextEdit *Kom;
    QFrame *pG;
    TGauge *G;
    QFrame *p_1;
    QFrame *gB_2;
    TRadioGroup *rg_P;
    QCheckBox *cb_K, *cb_CK;
    QFrame *p_XYZ;
    TDEingabe *e_0x, *e_0y, *e_0z;
    QFrame *p_Edit;
    QPushButton *sB_1, *sB_2;
    QCheckBox *cbR;
    QPushButton *sB_3, *sb_Z;
    QFrame *gB_0;
    QFrame *p_Ew;
    TDEingabe *e_01, *e_02, *e_03, *e_04;
    TDEingabe *eW;
    QLabel *L2;
    TDEingabe *D_eW;
    QLabel *L5;
    QPushButton *sb_B, *sb_N, *sb_O, *sb_S, *sb_P;
    QMenu *m_G;
    QAction *mq1, *mq2, *mq3, *mq4;

    // [0] cb_KN, then the twelve quantities in check-box order.
    std::array<QCheckBox *, 13> ResultCheckBoxes{};

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The eleven other forms that follow the main window's language.
    void ApplyLanguageToForms(int lang);
    void BuildDrawingArea();
    void BuildMemberList();
    void BuildResultsBox();
    void BuildCommentStrip();
    void BuildGaugePanel();
    void BuildBottomBar();
    void BuildModelControls();
    void BuildViewControls();
    void BuildJointMenu();
    // Create or edit through the joint dialog, then the frame round trip.
    void RunJointDialog(int Mode);

    void FormCreate();
    void TakeLocaleSeparators();
    void PrepareFolders();
    void ReadSettings();
    void LayoutNarrowResultsBoxAtCreation();
    void ResetModelState();
    void PlaceGaugePanel();
    void PlaceResultQuantities(int width);
    void ShowEditorAlone();
    void AskLanguage();
    // False when closing must wait: the changes the user wanted saved are not.
    bool FormClose();

    void TakeCommandLine();
    void EnterBatchLayout();
    // Opens the project and calculates it (in batch mode writing its result
    // text file) through the session, showing what was read and calculated.
    RunOutcome OpenAndCalculateProject(const QString &fileName);
    // The session's steps: the read project shown, the calculated one.
    ViewState ShowRead(const ViewState &read) override;
    bool ShowRun(const RunOutcome &run) override;
    void ShowCalculated() override;
    // A frame just read that is too large for a calculation: the window
    // says why (not in batch mode, which says it as it ends) and takes
    // nothing of it over; true when it was refused (by the open button) or
    // shown (ShowRefusedRead).
    bool RefuseOversizedProject();
    bool ShowRefusedRead(const RunOutcome &run) override;
    // What the window does after a project was read (wholeProject) or
    // members were appended; buildBeam draws a single beam's scheme.
    void ShowReadProject(const ViewState &view, bool wholeProject = true, bool buildBeam = true);
    // A run's refusal in a message box under its caption; true when shown.
    // A refusal without caption is for the caller to show.
    bool ShowRunOutcome(const RunOutcome &run);
    // The frame's joint candidates, list ticks and list item after it was
    // calculated.
    void ShowCalculatedFrame(int ItemIndex);
    void ShowComments(const QStringList &lines);
    void ShowMemberStart(int member);
    // Ticks of the member list: recorded once, put back after every refresh.
    void RestoreListChecks();
    void RecordListChecks();
    bool ItemTicked(int item) const;
    // told: the reason is the notice the run gave last.
    void FinishBatch(bool resultWritten, const QString &subject, const QString &message,
                     bool told = false);

    // The project holds members, or a built one.
    bool HasModel() const;

    void ConnectMemberControls();
    // The question before a member is deleted, copied or exported: OK.
    bool ConfirmMemberAction(int member, TextId action);
    void ShowFileError(const ProjectLoadResult &read);
    // After members were appended from a file: the list, the view and the
    // frame calculated again.
    void ShowAppendedMembers(const ProjectLoadResult &read);
    // A click on the list in member edit mode: the frame rebuilt with the
    // edited member, then the item clicked shown.
    void ExitMemberEditMode();
    // Delete, copy and export are enabled while a member item is selected.
    void EnableMemberButtons();
    int SelectedMember() const;
    void ShowOpenedProject(const QString &fileName, const ProjectLoadResult &read);
    bool Unattended() const;

    // Every handler of the window's controls runs here: an error is shown,
    // and results the model no longer stands behind leave the screen
    // afterwards. True when the work ran through.
    bool RunHandler(const std::function<void()> &work);
    // The results dropped from the model and the screen unless they belong
    // to it.
    void DropStaleResults();
    // No results on the screen: the captions show their hints, the phase
    // image, the results list and the scheme's diagrams are empty, and the
    // player starts at phase 0.
    void ShowNoResults();
    void ShowHintCaptions();
    // The open results list anew from the results held now, where the user
    // left it: empty in a frame overview, where F4 lists nothing.
    void RefillOpenResultsList();

    // Keys, edits and boxes (TF_1Keys.cpp, TF_1Edits.cpp).
    void ConnectHandlers();
    void WatchKeysAndFocus(QWidget &widget);
    bool IsFirstKeyReceiver(const QWidget &widget) const;
    bool FilterKey(QWidget &widget, const QKeyEvent &event);
    void FilterFocus(QWidget &widget, const QEvent &event);
    bool EditKeyDown(QWidget &widget, int Key);
    void CalculateWithResultFile();
    bool ShowOscillationPlayer();
    void SettingsRoundTrip();
    void ShowResultsList();
    void OpenHelp();
    bool LeaveMemberEditMode();
    void EditSelectedMember();
    void StepFrequency(QWidget *Sender, int sign);
    void eWKeyDown(int Key);
    void e_0xEnter(int index);
    bool e_0xKeyDown(int index, int Key);
    void StartEditLeft(int index);
    void e_01Enter();
    bool e_01KeyDown(int index, int Key);
    void ViewEditLeft(int index);
    void e_01Exit();
    void e_04Exit();
    // An entry left as no number gets back the text it had when entered;
    // the error is shown once. False when it had to.
    bool KeepEntry(TDEingabe &edit, const QString &entered, bool integer);
    void cb_WnClick();
    void cbRClick();
    void rG_RClick();
    void cb_CKClick();
    void cb_KClick();
    void KomEnter();
    std::array<TDEingabe *, 3> StartEdits() const { return {e_0x, e_0y, e_0z}; }
    std::array<TDEingabe *, 4> ViewEdits() const { return {e_01, e_02, e_03, e_04}; }

    SettingsDialogCall settingsDialog_;
    TableEditorCall tableEditor_;
    OscillationPlayerCall oscillationPlayer_;
    // The edit entered last and what the edits held then. The focus coming
    // back to that edit, as when the window gets the focus again, is no new
    // entry.
    QWidget *enteredEdit_ = nullptr;
    std::array<int, 4> enteredView_{};
    std::array<QString, 3> enteredStart_;
    bool commentEditing_ = false;
    QPointer<QWidget> focusBeforeDisabled_;
    // cb_CK acts once a project has been read.
    bool projectReadOnce_ = false;

    Model &model_;
    CalculationSession session_{model_};
    ProfileExchange &profileExchange_;
    MainWindowHost host_{*this};
    StartupOptions options_;
    CommandLine commandLine_;
    FormRegistry forms_;
    StreamPrompt unattendedPrompt_;

    QImage schemeImage_;
    QImage phaseImage_;
    EntrySeparators separators_;
    QString iconDir_;
    int diagramPenWidth_ = 1;
    ResultColourSet resultColours_ = DefaultResultColours;
    int mainFormWidth_ = DesignWidth;
    int mainFormHeight_ = DesignHeight;
    int currentOx_ = 0;
    int currentOy_ = 0;
    int currentM_ = 0;

    int ModelControlsWidth() const;
    int ViewControlsWidth() const;
    void UpdateMinimumSize();

    int bottomBarRows_ = 1;
    // Set while the program sizes the window itself: resizes then do not act.
    bool resizeLock_ = true;
    bool firstResize_ = true;
    // Handlers of the result boxes act only while it is set.
    bool eventLock_ = false;
    // Batch mode: the gauge panel fills the window.
    bool gaugeFillsForm_ = false;
    bool editorAloneStarted_ = false;
    bool rememberedNewProject_ = false;
    bool rememberedModified_ = false;
    QString captionSuffix_;
    std::vector<bool> listCheckStates_;

    // How many handlers run inside each other (a calculation lets events
    // through), and whether the scheme shows result diagrams.
    int handlerDepth_ = 0;
    bool diagramsOnScheme_ = false;
    // A run ended or the display choice changed since the results list was
    // last filled.
    bool resultsListDue_ = false;

    // Set when a click on the member list has been handled; a double-click
    // acts only then, once.
    bool listClicked_ = false;
    // The list item of member edit mode.
    int rememberedListItem_ = 0;
    // The start-point edit entered last.
    TDEingabe *lastStartField_ = nullptr;
    Prompt *prompt_ = nullptr;
    QPoint clickedPoint_;
    QtProjectFileDialogs qtFileDialogs_;
    ProjectFileDialogs *fileDialogs_ = &qtFileDialogs_;
    ModalCall modal_ = ExecModal;

    int exitCode_ = 0;
    bool exitRequested_ = false;
    std::function<void(int)> exitHandler_;

    // What the scheme drawing keeps between drawings, and the canvases over
    // the two images, whose pen, brush and font persist as well.
    void TakeResultBoxes();
    void ApplyResultCaptions();
    SchemeView schemeView_;
    SchemeViewAttachment schemeViewAttachment_{model_, schemeView_};
    Canvas schemeCanvas_{schemeImage_};
    Canvas phaseCanvas_{phaseImage_};
};
