// The command keyboard of the main window: every key pressed in one of the
// window's own controls (not in a dialog) is seen here before the control,
// runs the window's command and is then kept from the control.
#include "TF_1.h"

#include "DesktopServices.h"
#include "EventGuard.h"
#include "HelpPage.h"
#include "LanguageTexts.h"
#include "Model.h"
#include "NumberFormatError.h"
#include "NumberHelpers.h"
#include "SettingsDialogCall.h"
#include "TA_Pause.h"
#include "TDEingabe.h"
#include "TSSS.h"
#include "WindowKeys.h"

#include <QChildEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <exception>

void TF_1::WatchKeysAndFocus(QWidget &widget)
{
    // A dialog is a window of its own with its own keys.
    if (widget.window() != this) return;
    widget.installEventFilter(this);
    for (QWidget *child : widget.findChildren<QWidget *>())
        if (child->window() == this) child->installEventFilter(this);
}

bool TF_1::eventFilter(QObject *watched, QEvent *event)
{
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget) return false;
    switch (event->type()) {
    case QEvent::ChildAdded: {
        // Controls made later take part too.
        auto *child = qobject_cast<QWidget *>(static_cast<QChildEvent *>(event)->child());
        if (child && !child->isWindow()) WatchKeysAndFocus(*child);
        return false;
    }
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        if (widget->window() != this) return false;
        return FilterKey(*widget, static_cast<const QKeyEvent &>(*event));
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        if (widget->window() == this) FilterFocus(*widget, *event);
        return false;
    default:
        return false;
    }
}

// A key goes to the focused control first and then, while no one takes it,
// to each parent; the window's command runs once, where the key arrives.
bool TF_1::IsFirstKeyReceiver(const QWidget &widget) const
{
    const QWidget *focus = focusWidget();
    return &widget == (focus ? focus : this);
}

bool TF_1::FilterKey(QWidget &widget, const QKeyEvent &event)
{
    if (!IsFirstKeyReceiver(widget)) return false;
    const int key = WindowKeyCode(event.key(), event.modifiers());
    if (key == 0) return false;
    if (event.type() == QEvent::KeyRelease) {
        // Held keys repeat as pairs of presses and releases on some systems.
        if (!event.isAutoRepeat()) RunHandler([&] { FormKeyUp(key, event.modifiers()); });
        return false;
    }
    bool acted = true;
    const bool ran = RunHandler(
        [&] { acted = FormKeyDown(key, event.modifiers()) || EditKeyDown(widget, key); });
    return acted || !ran;
}

bool TF_1::FormKeyDown(int Key, Qt::KeyboardModifiers Shift)
{
    switch (Key) {
    case WindowKey::F11:
        CalculateWithResultFile();
        return true;
    case WindowKey::F9:
        return ShowOscillationPlayer();
    case WindowKey::F5:
        SettingsRoundTrip();
        return true;
    case WindowKey::F1:
        OpenHelp();
        return true;
    case WindowKey::F4:
        ShowResultsList();
        return true;
    case WindowKey::Esc:
        return LeaveMemberEditMode();
    case WindowKey::K:
    case WindowKey::NumpadPlus:
        if (!IsExactlyCtrl(Shift)) return false;
        EditSelectedMember();
        return true;
    case WindowKey::Plus:
    case WindowKey::Minus:
        if (!IsExactlyCtrl(Shift)) return false;
        if (model_.State.FrequencyStepping) StepFrequency(eW, Key == WindowKey::Plus ? +1 : -1);
        return true;
    default:
        return false;
    }
}

void TF_1::FormKeyUp(int Key, Qt::KeyboardModifiers)
{
    if (Key != WindowKey::Plus && Key != WindowKey::Minus) return;
    schemeView_.DrawnMembers = 0;
    model_.State.AllowFrequencySteps();
}

// F11: the project calculated again, writing its result text file beside
// it. Whatever the run does, the window comes back to interactive mode with
// nothing pending, so that it draws again; an error is shown afterwards.
void TF_1::CalculateWithResultFile()
{
    ModelState &state = model_.State;
    ModelStore &store = model_.Store;
    if (state.CurrentFileName.isEmpty() || !state.Calculated) {
        Ask(LanguageText(state.LanguageIndex, TextId::NoTaskOrCalculation),
            QStringLiteral("File - ") + state.CurrentFileName, PromptButtons::Ok);
        return;
    }
    std::exception_ptr error;
    try {
        if (!store.FrameMode || !state.MemberEditMode) {
            ShowRunOutcome(session_.CalculateOpenToResultFile(ReadViewState()));
            if (store.FrameMode) ShowCalculatedFrame(0);
        }
    } catch (...) {
        error = std::current_exception();
    }
    SetFormEnabled(true);
    state.EndResultFileRun();
    if (store.FrameMode) {
        try {
            RedrawAllMembers();
        } catch (...) {
            if (!error) error = std::current_exception();
        }
    }
    if (error) std::rethrow_exception(error);
}

// F9: only for a member that shows its own results, and only at a
// frequency above 0; any other text in eW shows nothing either.
bool TF_1::ShowOscillationPlayer()
{
    if (model_.Store.FrameMode && !model_.State.MemberEditMode) return false;
    double frequency = 0.0;
    try {
        frequency = ParseNumber(eW->text(), model_.Locale);
    } catch (const NumberFormatError &) {
        return true;
    }
    if (frequency <= 0.0) return true;
    if (oscillationPlayer_)
        oscillationPlayer_();
    else
        modal_(*forms_.A_Pause);
    return true;
}

void TF_1::ResetOscillationPhase()
{
    forms_.A_Pause->PhaseStep = 0;
}

void TF_1::SettingsRoundTrip()
{
    const ModelState &state = model_.State;
    SettingsDialogValues values;
    values.WorkDir = state.WorkDir;
    values.View = {e_01->text(), e_02->text(), e_03->text(), e_04->text()};
    values.Colours = resultColours_;
    values.WideLines = diagramPenWidth_ == 2;
    values.UiLanguage = state.LanguageIndex;
    const bool confirmed = settingsDialog_
                               ? settingsDialog_(values)
                               : RunSettingsDialog(*forms_.Einstellungen, modal_, values);
    if (confirmed) ApplySettings(values);
}

// F4: the result table of the member shown, beside the window; a frame
// overview has no one member to list.
void TF_1::ShowResultsList()
{
    const ModelState &state = model_.State;
    if (model_.Store.FrameMode && !state.MemberEditMode) {
        const QListWidgetItem *item = BT_List->currentItem();
        Ask(LanguageText(state.LanguageIndex, TextId::OnlyInEditMode),
            item ? item->text() : QString(), PromptButtons::Ok);
        return;
    }
    TSSS *list = forms_.SSS;
    if (list->isVisible()) list->hide();
    FillViewState();
    // Without results of the model the list is empty.
    list->FillResultList(HoldsResults() ? model_.Beam.Built().LastElement : -1, false);
    list->show();
}

void TF_1::OpenHelp()
{
    OpenHelpPage(model_.State.LanguageIndex, *forms_.Desktop);
}

// Esc in a frame: back from member edit mode to the overview; a new member
// that got no section is dropped.
bool TF_1::LeaveMemberEditMode()
{
    ModelStore &store = model_.Store;
    if (!store.FrameMode || !model_.State.MemberEditMode) return false;
    const int member = store.CurrentMember;
    BT_ListClick();
    BT_List->setFocus();
    if (member >= 0 && member < store.MemberCount() && store.SectionRecords(member).empty() &&
        RemoveEmptyMember(member))
        RefreshFrameView(true, 0);
    return true;
}

// Ctrl+K and Ctrl with the keypad's plus: the selected member opened for
// editing, or the single beam in the table editor.
void TF_1::EditSelectedMember()
{
    if (model_.Store.FrameMode) {
        if (gB_1->isEnabled()) BT_ListDblClick();
        return;
    }
    if (sB_3->isEnabled() && sB_3->isVisibleTo(this)) sB_3Click();
}

void TF_1::IncreaseFrequency(QWidget *Sender)
{
    StepFrequency(Sender, +1);
}

void TF_1::DecreaseFrequency(QWidget *Sender)
{
    StepFrequency(Sender, -1);
}

void TF_1::StepFrequency(QWidget *Sender, int sign)
{
    if (Sender != eW || !eW->isEnabled()) return;
    FillViewState();
    const BeamRun::FrequencyStep step =
        sign > 0 ? model_.Beam.IncreasedFrequency() : model_.Beam.DecreasedFrequency();
    if (!step.Text) {
        ShowRunOutcome(step.Refusal);
        return;
    }
    eW->setText(*step.Text);
    ShowRunOutcome(session_.CalculateAtNewFrequency(ReadViewState()));
    if (model_.Store.FrameMode) BT_ListClick();
}
