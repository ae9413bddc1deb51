// The small handlers of the main window: the start-point, view and frequency
// edits with their Enter, arrow and Esc keys, the result, ring, final-flag
// and comment boxes, the comment memo, the settings dialog's OK and the
// model table editor's round trip.
#include "TF_1.h"

#include "EventGuard.h"
#include "ImageView.h"
#include "Model.h"
#include "NumberFormatError.h"
#include "NumberHelpers.h"
#include "NumberParse.h"
#include "ScopedValue.h"
#include "StoredPixels.h"
#include "TDEingabe.h"
#include "TRadioGroup.h"
#include "WindowKeys.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QFrame>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>
#include <utility>

namespace {

// Comment panel heights: shown, and hidden to a line.
constexpr int CommentShownHeight = 48;
// The memo gets its scroll bar beyond this many lines.
constexpr int CommentVisibleLines = 2;

template <size_t N> int IndexOf(const std::array<TDEingabe *, N> &edits, const QWidget &widget)
{
    const auto found = std::find(edits.begin(), edits.end(), &widget);
    return found == edits.end() ? -1 : static_cast<int>(found - edits.begin());
}

// The focus comes back with the window or goes to a popup: the edit is
// neither entered nor left.
bool IsWindowFocusChange(const QEvent &event)
{
    const Qt::FocusReason reason = static_cast<const QFocusEvent &>(event).reason();
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}

// Enter or Down to the next edit of the group, Up to the one before, Esc
// back to what the edit held when entered; true for these keys.
template <size_t N>
bool MoveInGroup(const std::array<TDEingabe *, N> &edits, int index, int Key,
                 const QString &entered)
{
    const int count = static_cast<int>(N);
    switch (Key) {
    case WindowKey::Enter:
    case WindowKey::Down:
        edits[static_cast<size_t>((index + 1) % count)]->setFocus(Qt::TabFocusReason);
        return true;
    case WindowKey::Up:
        edits[static_cast<size_t>((index + count - 1) % count)]->setFocus(Qt::BacktabFocusReason);
        return true;
    case WindowKey::Esc:
        edits[static_cast<size_t>(index)]->setText(entered);
        return true;
    default:
        return false;
    }
}

} // namespace

void TF_1::ConnectHandlers()
{
    WatchKeysAndFocus(*this);
    const auto guarded = [this](void (TF_1::*handler)()) {
        return [this, handler] { RunHandler([this, handler] { (this->*handler)(); }); };
    };
    for (QCheckBox *box : ResultCheckBoxes)
        connect(box, &QCheckBox::clicked, this, guarded(&TF_1::cb_WnClick));
    connect(cbR, &QCheckBox::clicked, this, guarded(&TF_1::cbRClick));
    connect(rG_R, &TRadioGroup::Click, this, guarded(&TF_1::rG_RClick));
    connect(cb_CK, &QCheckBox::clicked, this, guarded(&TF_1::cb_CKClick));
    connect(cb_K, &QCheckBox::clicked, this, guarded(&TF_1::cb_KClick));
    connect(sB_3, &QPushButton::clicked, this, guarded(&TF_1::sB_3Click));
    // The table editor comes with its own work.
    sB_3->setEnabled(false);
}

void TF_1::SetFormEnabled(bool enabled)
{
    if (!enabled && isEnabled()) focusBeforeDisabled_ = focusWidget();
    setEnabled(enabled);
    if (!enabled || focusWidget() || !focusBeforeDisabled_) return;
    QWidget *focus = std::exchange(focusBeforeDisabled_, nullptr);
    if (focus->isEnabled() && focus->isVisible()) focus->setFocus(Qt::OtherFocusReason);
}

void TF_1::SetTableEditor(TableEditorCall call)
{
    tableEditor_ = std::move(call);
    sB_3->setEnabled(static_cast<bool>(tableEditor_));
}

// An edit is entered and left as the user moves the focus: not when the
// focus only goes with the window or to a popup, nor while the window is
// disabled for a calculation, after which it comes back where it was.
void TF_1::FilterFocus(QWidget &widget, const QEvent &event)
{
    const bool entering = event.type() == QEvent::FocusIn;
    if (entering ? enteredEdit_ == &widget : IsWindowFocusChange(event) || !isEnabled()) return;
    const int start = IndexOf(StartEdits(), widget);
    const int view = IndexOf(ViewEdits(), widget);
    if (start < 0 && view < 0 && &widget != Kom) return;
    enteredEdit_ = entering ? &widget : nullptr;
    RunHandler([&] {
        if (&widget == Kom) {
            entering ? KomEnter() : KomExit();
        } else if (start >= 0) {
            entering ? e_0xEnter(start) : StartEditLeft(start);
        } else {
            entering ? e_01Enter() : ViewEditLeft(view);
        }
    });
}

bool TF_1::EditKeyDown(QWidget &widget, int Key)
{
    if (&widget == eW) {
        if (Key != WindowKey::Enter) return false;
        eWKeyDown(Key);
        return true;
    }
    if (const int start = IndexOf(StartEdits(), widget); start >= 0) return e_0xKeyDown(start, Key);
    if (const int view = IndexOf(ViewEdits(), widget); view >= 0) return e_01KeyDown(view, Key);
    return false;
}

// Enter in eW: calculated at the typed frequency; a frame from its master copy.
void TF_1::eWKeyDown(int)
{
    ModelState &state = model_.State;
    FillViewState();
    if (!model_.Store.FrameMode) {
        ShowRunOutcome(model_.Beam.Recalculate());
        return;
    }
    state.DropFrameResults();
    model_.Store.RevertModel();
    ShowRunOutcome(model_.Beam.Recalculate());
    BT_ListClick();
}

// --- Start point: X0, Y0 (m) and W0 (degrees)

void TF_1::e_0xEnter(int index)
{
    const auto edits = StartEdits();
    lastStartField_ = edits[static_cast<size_t>(index)];
    for (size_t i = 0; i < edits.size(); ++i)
        enteredStart_[i] = NormalizeDecimalSeparator(edits[i]->text(), model_.Locale);
}

bool TF_1::e_0xKeyDown(int index, int Key)
{
    return MoveInGroup(StartEdits(), index, Key, enteredStart_[static_cast<size_t>(index)]);
}

void TF_1::StartEditLeft(int index)
{
    TDEingabe &edit = *StartEdits()[static_cast<size_t>(index)];
    if (KeepEntry(edit, enteredStart_[static_cast<size_t>(index)], false)) e_0xExit(&edit);
}

// --- View: Ox, Oy (pixels), m (pixels per metre), q (pixels for the largest value)

void TF_1::e_01Enter()
{
    const auto edits = ViewEdits();
    for (size_t i = 0; i < edits.size(); ++i) {
        try {
            enteredView_[i] = TextToInteger(edits[i]->text());
        } catch (const NumberFormatError &) {
            // Only ever set by the program; what it held before stays.
        }
    }
}

bool TF_1::e_01KeyDown(int index, int Key)
{
    return MoveInGroup(ViewEdits(), index, Key,
                       QString::number(enteredView_[static_cast<size_t>(index)]));
}

void TF_1::ViewEditLeft(int index)
{
    TDEingabe &edit = *ViewEdits()[static_cast<size_t>(index)];
    if (!KeepEntry(edit, QString::number(enteredView_[static_cast<size_t>(index)]), true)) return;
    if (&edit == e_04) {
        e_04Exit();
        return;
    }
    if (edit.isModified()) e_01Exit();
}

bool TF_1::KeepEntry(TDEingabe &edit, const QString &entered, bool integer)
{
    try {
        if (integer)
            TextToInteger(edit.text());
        else
            ParseNumber(edit.text(), model_.Locale);
        return true;
    } catch (const NumberFormatError &error) {
        // Back first, so that the box taking the focus finds nothing to report.
        edit.setText(entered);
        Ask(QString::fromUtf8(error.what()), QLatin1String(ErrorCaption), PromptButtons::Ok);
        return false;
    }
}

// Ox, Oy or m changed: the scheme in the new view.
void TF_1::e_01Exit()
{
    ModelState &state = model_.State;
    ModelStore &store = model_.Store;
    const PixelView entered{enteredView_[0], enteredView_[1], static_cast<double>(enteredView_[2])};
    currentM_ = TextToInteger(e_03->text());
    if (store.FrameMode && !state.MemberEditMode) {
        currentOx_ = TextToInteger(e_01->text());
        currentOy_ = TextToInteger(e_02->text());
    }
    FillViewState();
    if (!store.FrameMode) {
        DrawBeamScheme(1.0);
        ShowRunOutcome(model_.Beam.Recalculate());
        model_.MarkModified();
        return;
    }

    RescaleStoredPixels(store.JointCandidates, schemeView_.Markers, entered,
                        {currentOx_, currentOy_, static_cast<double>(currentM_)});
    const int item = BT_List->currentRow();
    if (item > 0 && item - 1 < store.MemberCount())
        store.MemberViewRecords(item - 1) = model_.Files.BuildMemberViewRecord(item - 1);
    if (state.FrameResultsValid) ShowRunOutcome(model_.Beam.Recalculate());
    if (state.MemberEditMode) {
        DrawBeamScheme(1.0);
        // Drawn as results, without telling later runs that the member is calculated.
        const ScopedValue calculated(state.Calculated, true);
        DrawResults(false, 0.0);
    } else {
        schemeView_.JointDisplayPoints.clear();
        store.FrameViewRecord = model_.Files.BuildFrameViewRecord();
        RedrawAllMembers();
    }
    model_.MarkModified();
}

// q changed: the diagrams in the new scale.
void TF_1::e_04Exit()
{
    FillViewState();
    if (model_.Store.FrameMode) {
        ShowRunOutcome(model_.Beam.Recalculate());
        model_.Store.ViewRecordStored = false;
        return;
    }
    DrawBeamScheme(1.0);
    DrawResults(false, 0.0);
    repaint();
    ResetOscillationPhase();
}

// --- Boxes

void TF_1::cb_WnClick()
{
    if (!eventLock_) return;
    ModelStore &store = model_.Store;
    const QString hint = cb_KN->isChecked() ? QStringLiteral("Wn =") : QStringLiteral("Wn'=");
    cb_Wn->setToolTip(hint);
    cb_Wn->setText(hint);
    if (model_.Beam.Built().LastElement <= 0) return;
    model_.MarkModified();
    FillViewState();
    const int member = store.CurrentMember;
    if ((!store.FrameMode || model_.State.MemberEditMode) && member >= 0 &&
        member < store.MemberCount()) {
        store.MemberViewRecords(member) = model_.Files.BuildMemberViewRecord(member);
        store.CommitModel(ModelPart::CommentsAndViewRecords);
        DrawBeamScheme(1.0);
        const ScopedValue calculated(model_.State.Calculated, true);
        DrawResults(false, 0.0);
        ResetOscillationPhase();
    } else if (store.FrameMode) {
        RedrawAllMembers();
    }
    repaint();
}

void TF_1::cbRClick()
{
    ModelState &state = model_.State;
    ModelStore &store = model_.Store;
    const int member = store.CurrentMember;
    if (member < 0 || member >= store.MemberCount() || !eventLock_ || !p_Edit->isEnabled()) return;
    if (store.FrameMode && !state.MemberEditMode) return;
    model_.MarkModified();
    store.RingFlags(member) = cbR->isChecked() ? 1 : 0;
    state.MarkBuildChanged();
    FillViewState();
    if (!store.FrameMode) {
        DrawBeamScheme(1.0);
        if (eW->isEnabled()) ShowRunOutcome(model_.Beam.Recalculate());
        return;
    }
    store.ViewRecordStored = false;
    store.MemberViewRecords(member) = model_.Files.BuildMemberViewRecord(member);
    store.CommitModel(ModelPart::CommentsAndViewRecords);
    store.CommitModel(ModelPart::RingFlags);
}

void TF_1::rG_RClick()
{
    resultsListDue_ = true;
    ShowRunOutcome(session_.Recalculate(ReadViewState()));
}

void TF_1::cb_CKClick()
{
    if (!projectReadOnce_) return;
    FillViewState();
    if (model_.Store.FrameMode) {
        RefreshFrameView(true, 0);
    } else {
        model_.Beam.BuildMember(model_.View, LoadPass::Harmonic, AfterBuild::DrawScheme);
        ShowRunOutcome(model_.Beam.Recalculate());
    }
    model_.MarkModified();
}

void TF_1::cb_KClick()
{
    if (model_.Store.MemberCount() == 0) return;
    Kom->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Kom->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (cb_K->isChecked()) {
        p_K->resize(p_K->width(), CommentShownHeight);
        if (Kom->document()->blockCount() > CommentVisibleLines)
            Kom->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    } else {
        p_K->resize(p_K->width(), HiddenCommentHeight);
    }
    UpdateMinimumSize();
    LayoutResultPanels();
    repaint();
    model_.MarkModified();
}

// --- Comment memo

void TF_1::KomEnter()
{
    commentEditing_ = true;
}

void TF_1::KomExit()
{
    if (!commentEditing_) return;
    ModelStore &store = model_.Store;
    QStringList lines = Kom->toPlainText().split(u'\n');
    // A last line break starts no line of its own.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    for (QString &line : lines)
        line.prepend(u' ');
    if (store.FrameMode) {
        const int item = BT_List->currentRow();
        if (item <= 0) {
            store.ProjectComments = lines;
        } else if (item - 1 < store.MemberCount()) {
            store.MemberComments(item - 1) = lines;
            // Saving and every frame calculation go back to the master
            // copy first; the comment must be there too.
            store.CommitModel(ModelPart::CommentsAndViewRecords);
        }
    } else if (store.MemberCount() > 0) {
        store.MemberComments(0) = lines;
    }
    commentEditing_ = false;
    model_.MarkModified();
}

// --- Settings dialog's OK

void TF_1::ApplySettings(const SettingsDialogValues &values)
{
    ModelState &state = model_.State;
    ModelStore &store = model_.Store;
    const AppliedSettings applied = SettingsFromDialog(values);

    // A new working folder is where both file dialogs start from now on.
    if (applied.Settings.WorkDir != state.WorkDir) {
        state.WorkDir = applied.Settings.WorkDir;
        Open_KZT.InitialDir = state.WorkDir;
        Save_KZT.InitialDir = state.WorkDir;
    }
    SetResultColours(applied.Settings.ResultColours);
    state.ViewDefaults = applied.Settings.ViewDefaults;
    // A member shown in the overview keeps its start point in the edits:
    // leaving a view edit stores them into its view record.
    const int item = BT_List->currentRow();
    if (store.FrameMode && item > 0 && item - 1 < store.MemberCount()) {
        ShowMemberStart(item - 1);
    } else {
        for (TDEingabe *edit : StartEdits())
            edit->setText(QStringLiteral("0"));
    }
    const auto edits = ViewEdits();
    for (size_t i = 0; i < edits.size(); ++i)
        edits[i]->setText(state.ViewDefaults[FirstIntegerViewDefault + i]);
    currentOx_ = applied.Ox;
    currentOy_ = applied.Oy;
    currentM_ = applied.M;
    diagramPenWidth_ = applied.Settings.DiagramPenWidth;
    state.LanguageIndex = applied.UiLanguage;
    {
        SettingsStore settings;
        StoreExistingSettings(settings, applied.Settings, state.LanguageIndex);
    }
    ApplyLanguage(state.LanguageIndex);
    ShowRunOutcome(session_.Recalculate(ReadViewState()));
}

// --- Model table editor

void TF_1::sB_3Click()
{
    ModelStore &store = model_.Store;
    const bool frequencyEnabled = eW->isEnabled();
    eW->setEnabled(false);
    const std::optional<FirstElementRecord> before =
        MemberFirstElementRecord(model_, store.CurrentMember);
    if (!before || !tableEditor_) return;
    const std::optional<EditedSections> edited = tableEditor_();
    if (!edited) {
        // Cancel changed nothing: eW takes frequencies again as before.
        eW->setEnabled(frequencyEnabled);
        return;
    }

    FillViewState();
    ApplyEditedSections(model_, *edited, *before);
    if (store.FrameMode) {
        for (size_t i = 1; i < ResultCheckBoxes.size(); ++i)
            ResultCheckBoxes[i]->setText(ResultCheckBoxes[i]->toolTip());
        gB_0->setEnabled(false);
    } else {
        ShowRunOutcome(session_.Recalculate(ReadViewState()));
    }
    repaint();
}
