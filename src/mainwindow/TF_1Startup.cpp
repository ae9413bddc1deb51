// Creation, first show and close of the main window: locale, folders beside
// the program, settings, first-start language question and save prompt.
#include "TF_1.h"

#include "EventGuard.h"
#include "LanguageTexts.h"
#include "LocaleSeparators.h"
#include "Model.h"
#include "NumberFormatError.h"
#include "NumberParse.h"
#include "ProgramFolders.h"
#include "ProgramSettings.h"
#include "SettingsStore.h"
#include "TDEingabe.h"
#include "TLanguage.h"
#include "TRadioGroup.h"
#include "WidgetColours.h"
#include "WindowPlacement.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDate>
#include <QDir>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QListWidget>
#include <QLocale>
#include <QScreen>
#include <QTime>

namespace {

// Parses with TextToInteger and returns the fallback when it throws NumberFormatError, so a stored
// default such as "abc" with fallback 0 gives 0 and cannot stop creation.
int IntegerOr(const QString &text, int fallback)
{
    try {
        return TextToInteger(text);
    } catch (const NumberFormatError &) {
        return fallback;
    }
}

} // namespace

// The order matters: separators come first so later texts parse with them, PrepareFolders sets the
// folders ReadSettings starts from, and the view fields are filled only after ReadSettings may
// have replaced ViewDefaults.
void TF_1::FormCreate()
{
    TakeLocaleSeparators();

    resizeLock_ = true;
    p_XYZ->hide();
    gB_2->setEnabled(true);
    p_Edit->setEnabled(true);
    firstResize_ = true;
    model_.State.EndResultFileRun();

    // The built-in defaults go in before ReadSettings, which receives them and may hand back
    // others.
    model_.State.ViewDefaults = DefaultViewTexts();

    SetBackgroundColour(*p_2, 0x000000);

    // As in ApplyViewState, eventLock_ is false while code sets controls, so unchecking the result
    // boxes is not taken as a user's click; it is set to true afterwards.
    eventLock_ = false;
    for (QCheckBox *box : ResultCheckBoxes)
        box->setChecked(false);
    eventLock_ = true;

    PrepareFolders();
    ReadSettings();
    // Only after the settings are read is the work folder final, so only then is it created and
    // made the open and save dialogs' starting folder.
    CreateFolderPath(model_.State.WorkDir);
    Open_KZT.InitialDir = model_.State.WorkDir;
    Save_KZT.InitialDir = model_.State.WorkDir;

    // The layout at creation: a single beam, no comment shown.
    model_.Store.FrameMode = false;
    gB_1->setEnabled(false);
    gB_1->hide();
    p_1->resize(p_1->width(), BottomBarHeight);
    p_K->resize(p_K->width(), HiddenCommentHeight);
    Realign();
    eW->setEnabled(false);
    cbR->setEnabled(true);
    rg_P->setEnabled(false);
    p_Edit->setEnabled(true);

    const auto &defaults = model_.State.ViewDefaults;
    // The array follows the order of ViewDefaults: indices 3, 4 and 5 are e_01, e_02 and e_03, the
    // same fields ShowReadProject reads currentOx_, currentOy_ and currentM_ from.
    TDEingabe *const viewEdits[ViewDefaultCount] = {e_0x, e_0y, e_0z, e_01, e_02, e_03, e_04};
    for (int i = 0; i < ViewDefaultCount; ++i)
        viewEdits[i]->setText(defaults[i]);
    currentOx_ = IntegerOr(defaults[3], 0);
    currentOy_ = IntegerOr(defaults[4], 0);
    currentM_ = IntegerOr(defaults[5], 0);

    LayoutNarrowResultsBoxAtCreation();
    ResetModelState();
    PlaceGaugePanel();

    // The size after UpdateMinimumSize is remembered as the designed size that FormShow shrinks
    // and places.
    UpdateMinimumSize();
    mainFormWidth_ = width();
    mainFormHeight_ = height();

    // A profile opened alone also becomes the current file name, and FormShow then queues
    // FormActivate for it.
    profileExchange_.ProfileCallerMode = ProfileCaller::SectionDialog;
    if (commandLine_.ProfileAlone) {
        profileExchange_.ProfileCallerMode = ProfileCaller::Alone;
        profileExchange_.ProfileFileToOpen = commandLine_.ProfileFile;
        model_.State.CurrentFileName = commandLine_.ProfileFile;
        resizeLock_ = true;
    }
}

// The separators come from the system locale and the current date and time and go to the entry
// fields; the model keeps the locale's decimal character for parsing numbers such as the frequency
// in eW.
void TF_1::TakeLocaleSeparators()
{
    const QLocale locale;
    separators_ = SeparatorsFromLocale(locale, QDate::currentDate(), QTime::currentTime());
    ApplyEntrySeparators(*this, separators_);
    model_.Locale.DecimalSeparator = DecimalCharFromLocale(locale);
}

// The folders are fixed paths under the program folder. Only the service folder is created here;
// the work folder is created in FormCreate, once the settings may have replaced it. The pen width
// is reset here so ReadSettings receives it as its default.
void TF_1::PrepareFolders()
{
    const QString &folder = options_.ProgramFolder;
    DeleteLeftoverFile(folder);
    diagramPenWidth_ = DefaultDiagramPenWidth;
    model_.State.WorkDir = folder + QStringLiteral("/Examples");
    iconDir_ = folder + QStringLiteral("/Ico/");
    model_.State.ServiceDir = folder + QStringLiteral("/ServiceFiles");
    if (!QDir(model_.State.ServiceDir).exists()) CreateFolderPath(model_.State.ServiceDir);
}

// Every field is handed in and copied back, so a value that ReadOrWriteStartupSettings leaves
// untouched keeps the default it went in with.
void TF_1::ReadSettings()
{
    StartupSettings settings;
    settings.WorkDir = model_.State.WorkDir;
    settings.ViewDefaults = model_.State.ViewDefaults;
    settings.ResultColours = resultColours_;
    settings.DiagramPenWidth = diagramPenWidth_;

    SettingsStore store;
    ReadOrWriteStartupSettings(store, settings);

    model_.State.WorkDir = settings.WorkDir;
    model_.State.ViewDefaults = settings.ViewDefaults;
    SetResultColours(settings.ResultColours);
    diagramPenWidth_ = settings.DiagramPenWidth;
}

// The empty single-beam state: no members listed, member 0 current, and no remembered document
// flags for AskSaveChanges to restore.
void TF_1::ResetModelState()
{
    ModelState &state = model_.State;
    ModelStore &store = model_.Store;
    state.StartEmpty();
    BT_List->clear();
    store.CurrentMember = 0;
    p_Edit->setEnabled(true);
    store.FrameMode = false;
    store.ViewRecordStored = true;
    rememberedNewProject_ = false;
    rememberedModified_ = false;
}

void TF_1::FormShow()
{
    resizeLock_ = true;
    setWindowState(Qt::WindowNoState);
    // 20 pixels smaller than designed, near the top left, and within the
    // screen.
    const QRect wanted(QPoint(5, 5), QSize(mainFormWidth_ - 20, mainFormHeight_ - 20));
    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QRect placed =
        screen ? FitWindowToScreen(wanted, minimumSize(), screen->availableGeometry()) : wanted;
    resize(placed.size());
    move(placed.topLeft());
    show();
    update();
    // resizeLock_ is held while the window is sized, placed and shown, and is released only
    // afterwards.
    resizeLock_ = false;

    // Nobody is there to answer in batch mode.
    if (model_.State.LanguageIndex < 0 && !commandLine_.IsBatch()) AskLanguage();

    // This runs whether or not a language was chosen, so LanguageIndex can still be below zero
    // here in batch mode or after the dialog was left without a choice.
    ApplyLanguage(model_.State.LanguageIndex);
    Realign();
    // The empty scheme, with the legend of the axes.
    FillViewState();
    DrawBeamScheme(1.0);
    RunGuarded(host_, [this] { FormResize(); });

    // Queued, FormActivate runs after FormShow has returned and the event loop runs again, not
    // inside the show.
    if (profileExchange_.ProfileCallerMode == ProfileCaller::Alone)
        QMetaObject::invokeMethod(this, &TF_1::FormActivate, Qt::QueuedConnection);
}

void TF_1::ShowAtStart()
{
    // When RunGuarded reports false, an unattended run ends with exit code 1; an attended window
    // stays open.
    if (RunGuarded(host_, [this] { FormShow(); }) || !Unattended()) return;
    exitCode_ = 1;
    RequestExit();
}

void TF_1::AskLanguage()
{
    TLanguage *dialog = forms_.Language;
    int &language = model_.State.LanguageIndex;
    // The index changes only when the dialog is accepted with an item selected, yet it is stored
    // either way, so otherwise the stored value is the one it already had.
    if (dialog->exec() == QDialog::Accepted && dialog->R->ItemIndex() >= 0)
        language = LanguageOfItem(dialog->R->ItemIndex());
    SettingsStore store;
    StoreLanguageIndex(store, language);
}

void TF_1::closeEvent(QCloseEvent *event)
{
    bool mayClose = true;
    // mayClose starts true, so if FormClose does not return a value the close goes ahead.
    RunGuarded(host_, [&] { mayClose = FormClose(); });
    if (mayClose)
        event->accept();
    else
        event->ignore();
}

// KomExit runs before every other step. A batch run, or a beam without a model, closes at once. A
// cancelled save question keeps the window open and releases resizeLock_. The work folder is
// stored only when it is not empty.
bool TF_1::FormClose()
{
    resizeLock_ = true;
    KomExit();
    // A batch run neither saves the project nor changes the settings.
    if (Unattended()) return true;
    ModelState &state = model_.State;
    if (!model_.Store.FrameMode && !HasModel()) return true;
    // An unnamed project is marked new first, so AskSaveChanges takes its first branch and asks
    // under the name Neu_New.
    state.MarkNewIfUnnamed();
    if (state.Modified && !AskSaveChanges()) {
        resizeLock_ = false;
        return false;
    }
    if (state.WorkDir.isEmpty()) return true;
    SettingsStore store;
    StoreWorkDir(store, state.WorkDir);
    return true;
}

// This works in two stages: a new project is asked about under its name or Neu_New, and a named
// project that is still modified is asked again. Cancel restores both flags and returns false; a
// failed save returns false; otherwise both flags are dropped.
bool TF_1::AskSaveChanges()
{
    ModelState &state = model_.State;
    const int lang = state.LanguageIndex;
    // These are remembered before any step changes them, so cancelled() can restore them even
    // after DropChanges in the first stage.
    rememberedNewProject_ = state.NewProject;
    rememberedModified_ = state.Modified;
    const QString caption = LanguageText(lang, TextId::DataChanged);
    // Esc or the close button on the question: the command that asked does
    // not go on, and nothing is saved or dropped.
    const auto cancelled = [&] {
        state.RestoreDocumentFlags(rememberedNewProject_, rememberedModified_);
        return false;
    };

    if (state.NewProject) {
        // A frame is offered as .kztr and a single beam as .kzt.
        const QString extension =
            model_.Store.FrameMode ? QStringLiteral("*.kztr") : QStringLiteral("*.kzt");
        const QString name =
            state.CurrentFileName.isEmpty() ? QStringLiteral("Neu_New") : state.CurrentFileName;
        const QString text = LanguageText(lang, TextId::SaveChangesIn) + name + extension +
                             LanguageText(lang, TextId::SaveChangesEnd);
        const PromptResult answer = Ask(text, caption, PromptButtons::YesNoCloseCancels);
        if (answer == PromptResult::Cancel) return cancelled();
        state.CurrentFileName = name;
        // Unsaved changes are dropped only on the answer No.
        if (answer == PromptResult::Yes && !sb_SClick()) return false;
        state.DropChanges();
    }
    if (!HasModel()) return true;
    if (state.Modified && !state.CurrentFileName.isEmpty()) {
        FillViewState();
        // The current view goes into the view record before the question, whatever the answer.
        model_.Files.StoreCurrentViewRecord(model_.Store.FrameMode);
        const QString text = LanguageText(lang, TextId::SaveChangesIn) + state.CurrentFileName +
                             LanguageText(lang, TextId::SaveChangesEnd);
        const PromptResult answer = Ask(text, caption, PromptButtons::YesNoCloseCancels);
        if (answer == PromptResult::Cancel) return cancelled();
        if (answer == PromptResult::Yes) {
            FillViewState();
            // An index of -1 is passed with the current name; when nothing is written, any error
            // is shown and closing stops.
            const ProjectSaveResult saved = model_.Files.SaveProject(-1, state.CurrentFileName);
            if (!saved.Written) {
                if (saved.Error) model_.Files.ShowError(*saved.Error);
                return false;
            }
        }
    }
    state.DropChangesAndNew();
    return true;
}

bool TF_1::HasModel() const
{
    // A frame saved last holds no element records, and a member whose build
    // failed none either: its text is the model all the same.
    return model_.Beam.Built().LastElement > 0 || model_.Store.MemberCount() > 0;
}

bool TF_1::Unattended() const
{
    // Batch mode comes either from the command line or from the run mode the model state holds.
    return commandLine_.IsBatch() || model_.State.RunMode == RunBatch;
}
