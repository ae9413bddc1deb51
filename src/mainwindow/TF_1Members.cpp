// The members of a frame and the sections of the member being edited: the
// member list's double-click (member edit mode), new members, the section
// buttons and Back, a new project, and the start point of a member with the
// warning about its joints.
#include "TF_1.h"

#include "DialogGlyphs.h"
#include "EventGuard.h"
#include "LanguageTexts.h"
#include "Model.h"
#include "NumberHelpers.h"
#include "NumberParse.h"
#include "ScopedValue.h"
#include "TBestandteil_G.h"
#include "TDEingabe.h"
#include "TN_Proekt.h"
#include "TRadioGroup.h"
#include "ViewRecords.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>

void TF_1::ConnectMemberControls()
{
    // Each button click goes through this helper, which wraps the handler in RunHandler. The
    // list's row change instead calls EnableMemberButtons directly.
    const auto on = [this](QPushButton *button, auto work) {
        connect(button, &QPushButton::clicked, this, [this, work] { RunHandler(work); });
    };
    connect(BT_List, &QListWidget::itemClicked, this,
            [this] { RunHandler([this] { BT_ListClick(); }); });
    connect(BT_List, &QListWidget::itemDoubleClicked, this,
            [this] { RunHandler([this] { BT_ListDblClick(); }); });
    connect(BT_List, &QListWidget::currentRowChanged, this, [this] { EnableMemberButtons(); });
    on(BT_Neu, [this] { BT_NeuClick(); });
    on(BT_Laden, [this] { BT_LadenClick(); });
    on(BT_Del, [this] { BT_DelClick(); });
    on(BT_Copy, [this] { BT_CopyClick(); });
    on(BT_Paste, [this] { BT_PasteClick(); });
    on(BT_Exp, [this] { BT_ExpClick(); });
    sB_1->setIcon(SectionGlyph(StraightSection));
    sB_2->setIcon(SectionGlyph(ArcSection));
    // Both section glyphs are drawn 6 px smaller than GlyphSize.
    for (QPushButton *button : {sB_1, sB_2})
        button->setIconSize(QSize(GlyphSize - 6, GlyphSize - 6));
    // The profile editor's button carries the free-hand profile glyph of the cross-section
    // dialog, so it does not stand blank in the bar.
    sb_P->setIcon(ShapeGlyph(0));
    on(sB_1, [this] { sB_1Click(StraightSection); });
    on(sB_2, [this] { sB_1Click(ArcSection); });
    on(sb_Z, [this] { sb_ZClick(); });
    on(sb_B, [this] { CalculateClick(); });
    on(sb_N, [this] { sb_NClick(); });
    on(sb_O, [this] { sb_OClick(); });
    // sb_SClick reports whether the file was written, and a click discards that.
    on(sb_S, [this] { (void)sb_SClick(); });

    // This filter holds until BT_LadenClick replaces it with its own.
    Open_KZT.Filter = QStringLiteral("Strevik|*.kzt;*.kztr;*.kztp");
}

void TF_1::SetFileDialogs(ProjectFileDialogs *dialogs)
{
    // A null pointer sets the built-in qtFileDialogs_ back.
    fileDialogs_ = dialogs ? dialogs : &qtFileDialogs_;
}

int TF_1::SelectedMember() const
{
    // Row 0 is no member, so row k means member k − 1. With three members, rows 1 to 3 give 0 to
    // 2, while row 0, row 4 or no current row (−1) give −1.
    const int member = BT_List->currentRow() - 1;
    return member >= 0 && member < model_.Store.MemberCount() ? member : -1;
}

void TF_1::EnableMemberButtons()
{
    // Delete, copy and export need a selected member; New and Paste do not depend on the
    // selection.
    const bool member = SelectedMember() >= 0;
    for (QPushButton *button : {BT_Del, BT_Copy, BT_Exp})
        button->setEnabled(member);
}

// ViewFromRecord decides what Index means; the callers here pass −1 for the frame and 0 for a
// beam. Without a view nothing is applied. After applying, currentOx_, currentOy_ and currentM_
// are read as integers from e_01 to e_03.
void TF_1::ApplyViewRecord(int Index, bool ApplyFrequency)
{
    FillViewState();
    const std::optional<ViewState> view = model_.Files.ViewFromRecord(Index, ApplyFrequency);
    if (!view) return;
    ApplyViewState(*view);
    FillViewState();
    currentOx_ = TextToInteger(e_01->text());
    currentOy_ = TextToInteger(e_02->text());
    currentM_ = TextToInteger(e_03->text());
    repaint();
}

void TF_1::BT_ListDblClick()
{
    ModelState &state = model_.State;
    ModelStore &store = model_.Store;
    // Once per click: Ctrl+K in member edit mode does nothing.
    if (!listClicked_) return;
    listClicked_ = false;
    const int selected = BT_List->currentRow();
    // Only a frame reacts, and row 0 does nothing. No current row (−1) passes and leads to member
    // −2, which is the path back to the whole frame.
    if (!store.FrameMode || selected == 0) return;

    RecordListChecks();
    // The comment box is unchecked during the switch and set back only at the end of a member
    // switch; the path back to the frame leaves it unchecked.
    const bool commentShown = cb_K->isChecked();
    cb_K->setChecked(false);
    p_BT->setEnabled(false);
    p_XYZ->hide();
    // The frame's view record is kept on the first switch into a member and is not overwritten by
    // later switches.
    if (store.SavedFrameViewRecord.isEmpty()) store.SavedFrameViewRecord = store.FrameViewRecord;
    eventLock_ = false;
    // The guard sets eventLock_ back on every return below, including the early ones.
    const auto relock = qScopeGuard([this] { eventLock_ = true; });
    store.CurrentMember = selected - 1;

    if (store.CurrentMember < 0) {
        p_Edit->setEnabled(false);
        state.LeaveMemberEditMode();
        ApplyViewRecord(-1, false);
        ClearScheme(true);
        // To redraw every member, CurrentMember walks from 0 to MemberCount − 1 and each member is
        // built and drawn in turn, so CurrentMember ends on the last member.
        if (state.RedrawingAllMembers) {
            FillViewState();
            for (int k = 0; k < store.MemberCount(); ++k) {
                store.CurrentMember = k;
                model_.Beam.BuildMember(model_.View, LoadPass::Harmonic, AfterBuild::DrawScheme);
            }
        }
        state.RedrawingAllMembers = false;
        return;
    }
    if (store.CurrentMember >= store.MemberCount()) return;

    state.EnterMemberEditMode();
    ApplyViewRecord(store.CurrentMember, false);
    eW->setEnabled(false);
    state.ForgetBuiltLoads();
    {
        // The member is drawn with the results it has.
        const ScopedValue calculated(state.Calculated, true);
        FillViewState();
        model_.Beam.BuildMember(model_.View, LoadPass::Harmonic, AfterBuild::DrawScheme);
        p_Edit->setEnabled(true);
        sb_B->hide();
        SetMemberColours(true);
        DrawBeamScheme(1.0);
        DrawResults(false, 0.0);
    }
    cb_K->setChecked(commentShown);
    model_.State.ClearGeometryChange();
    // rememberedListItem_ keeps the list row of the member now being edited.
    rememberedListItem_ = selected;
}

void TF_1::BT_NeuClick()
{
    ModelStore &store = model_.Store;
    // RevertModel runs before the member is appended. p_Ew is enabled only when the frame had no
    // members.
    store.RevertModel();
    gB_1->setEnabled(false);
    if (store.MemberCount() == 0) p_Ew->setEnabled(true);

    // AppendMember returns the new index. That index plus one becomes its list row, and the member
    // gets the default view record.
    store.CurrentMember = store.AppendMember();
    const int member = store.CurrentMember;
    store.MemberViewRecords(member) = DefaultMemberViewRecord;
    FillMemberList();
    RestoreListChecks();
    BT_List->setCurrentRow(member + 1);
    {
        const ScopedValue unlocked(eventLock_, false);
        ApplyViewRecord(member, false);
    }
    // eventLock_ is set true explicitly, even if it was false before the block.
    eventLock_ = true;

    for (QWidget *part : {static_cast<QWidget *>(gB_1), static_cast<QWidget *>(gB_2),
                          static_cast<QWidget *>(BT_List), static_cast<QWidget *>(p_Edit)})
        part->setEnabled(true);
    model_.MarkModified();
    // The new member is opened for editing at once.
    listClicked_ = true;
    // listClicked_ is set so that BT_ListDblClick passes its once-per-click check and opens the
    // new member.
    BT_ListDblClick();
}

void TF_1::sB_1Click(int kind)
{
    TBestandteil_G *dialog = forms_.Bestandteil_G;
    ModelStore &store = model_.Store;
    profileExchange_.ProfileCallerMode = ProfileCaller::SectionDialog;
    profileExchange_.ProfileFileToOpen.clear();
    // Only the edits of this kind are free; every value of the section is
    // reset and the cross-section is entered directly again.
    dialog->PresetNewSection(kind);
    // A cancelled dialog appends nothing: eW reads and calculates at the
    // frequency it had.
    const QString frequency = eW->text();
    // While the dialog is open, eW is disabled and reads 0. Only a cancelled dialog puts back its
    // text and enabled state here.
    const bool frequencyEnabled = eW->isEnabled();
    eW->setEnabled(false);
    eW->setText(QStringLiteral("0"));
    store.NewSectionRecords.clear();

    // A result of 1 from modal_ means the dialog was accepted.
    if (modal_(*dialog) == 1) {
        AppendSection();
    } else {
        eW->setText(frequency);
        eW->setEnabled(frequencyEnabled);
    }

    const int member = store.CurrentMember;
    // This check runs after both an accepted and a cancelled dialog. A frame member still without
    // sections is removed; otherwise the new records are cleared and gB_1 enabled.
    const bool withoutSection = store.FrameMode && member >= 0 && member < store.MemberCount() &&
                                store.SectionRecords(member).empty();
    if (!withoutSection) {
        gB_1->setEnabled(true);
        store.NewSectionRecords.clear();
        return;
    }
    // A new member whose first section was cancelled does not exist.
    RemoveEmptyMember(member);
    // With fewer than two rows no member remains, so the changes are dropped and sb_NClick asks
    // for a new project. Otherwise the frame view is shown again from record −1.
    if (BT_List->count() < 2) {
        model_.State.DropChanges();
        BT_List->clear();
        // Should New be cancelled, the empty frame waits for its first member.
        model_.State.LeaveMemberEditMode();
        p_Edit->setEnabled(false);
        gB_1->setEnabled(true);
        p_BT->setEnabled(true);
        sb_NClick();
        return;
    }
    model_.State.LeaveMemberEditMode();
    gB_1->setEnabled(true);
    p_BT->setEnabled(true);
    ApplyViewRecord(-1, false);
    RefreshFrameView(true, 0);
}

void TF_1::AppendSection()
{
    ModelState &state = model_.State;
    ModelStore &store = model_.Store;
    const int member = store.CurrentMember;
    // The current member is new when its index equals the member count, for example 0 in an empty
    // frame. Only then is the list refilled and the new row selected.
    const bool newMember = member == store.MemberCount();

    SectionProfile profile;
    const SectionChoice &choice = forms_.Bestandteil_G->AcceptedChoice();
    // The profile text is used only for direct entry with text; otherwise profile stays
    // default-constructed.
    if (choice.SectionMode == DirectEntryMode && !choice.ProfileText.isEmpty())
        profile = choice.ProfileText;
    store.AppendSection(member, store.NewSectionRecords, profile);
    model_.MarkModified();
    if (newMember && store.FrameMode) {
        FillMemberList();
        RestoreListChecks();
        BT_List->setCurrentRow(member + 1);
        BT_List->setEnabled(true);
    }
    // However the build and the calculation end, the window is usable.
    const auto enable = qScopeGuard([this] {
        if (!isEnabled()) setEnabled(true);
        gB_2->setEnabled(true);
    });

    state.ForgetBuiltLoads();
    FillViewState();
    model_.Beam.BuildMember(model_.View, LoadPass::Harmonic, AfterBuild::DrawScheme);
    state.MarkBuildChanged();
    // A frame is only built and committed here. A beam is also calculated with the view read back
    // by ReadViewState, then redrawn.
    if (store.FrameMode) {
        ResetResultCaptions();
        return;
    }
    state.MarkNewIfUnnamed();
    ShowRunOutcome(session_.CalculateBuiltBeam(ReadViewState()));
    DrawBeamScheme(1.0);
    DrawResults(false, 0.0);
}

void TF_1::ResetResultCaptions()
{
    ModelState &state = model_.State;
    // Captions from index 1 are reset to their tool tips, the results are marked as no longer
    // holding, the whole model is committed, and the frame view is refreshed at the current row
    // with false as the first argument.
    for (size_t i = 1; i < ResultCheckBoxes.size(); ++i)
        ResultCheckBoxes[i]->setText(ResultCheckBoxes[i]->toolTip());
    model_.MarkModified();
    state.ResultsNoLongerHold();
    model_.Store.CommitModel(ModelPart::All);
    RefreshFrameView(false, BT_List->currentRow());
}

void TF_1::sb_ZClick()
{
    ModelState &state = model_.State;
    ModelStore &store = model_.Store;
    if (store.MemberCount() == 0) return;
    // Captions are reset and the model marked modified before the member check, so they change
    // even when no valid member is current.
    for (size_t i = 1; i < ResultCheckBoxes.size(); ++i)
        ResultCheckBoxes[i]->setText(ResultCheckBoxes[i]->toolTip());
    model_.MarkModified();
    state.MarkBuildChanged();
    eW->setEnabled(false);
    const int member = store.CurrentMember;
    if (member < 0 || member >= store.MemberCount()) return;

    // If sections remain, the beam loses its last one too. A frame then commits the records and
    // redraws without calculating, while a beam recalculates.
    store.RemoveLastSection(member);
    if (!store.SectionRecords(member).empty()) {
        model_.Beam.RemoveLastSection();
        FillViewState();
        if (store.FrameMode) {
            store.CommitModel(ModelPart::SectionRecords);
            DrawBeamScheme(1.0);
            return;
        }
        DrawBeamScheme(1.0);
        ShowRunOutcome(model_.Beam.CalculateBeam(true, true));
        DrawResults(false, 0.0);
        return;
    }

    // Once the last section is gone, a beam resets its model and a frame deletes the member.
    ClearScheme(true);
    if (!store.FrameMode) {
        store.ResetModel(true);
        return;
    }
    // A frame member without sections goes without a question.
    BT_List->setCurrentRow(member + 1);
    DeleteMember(false);
    // If members remain, nothing more happens. Otherwise the window returns to an empty frame.
    if (store.MemberCount() > 0) return;
    store.CurrentMember = 0;
    store.ResetModel(true);
    BT_List->clear();
    listCheckStates_.clear();
    p_XYZ->hide();
    const auto &defaults = state.ViewDefaults;
    TDEingabe *const view[] = {e_01, e_02, e_03, e_04};
    // The four view fields take ViewDefaults entries 3 to 6, so e_01 gets entry 3 and e_04 gets
    // entry 6.
    for (int i = 0; i < 4; ++i)
        view[i]->setText(defaults[static_cast<size_t>(i) + 3]);
    eW->setText(QStringLiteral("0"));
    cb_K->setFocus();
    gB_2->setEnabled(false);
    p_BT->setEnabled(true);
}

void TF_1::sb_NClick()
{
    ModelState &state = model_.State;
    ModelStore &store = model_.Store;
    KomExit();
    // MarkNewIfUnnamed runs before Modified is read. asked records whether the save question was
    // put, so a cancelled new-project dialog restores the flags only in that case.
    state.MarkNewIfUnnamed();
    // Changes the user wants saved and that are not stop here.
    const bool asked = state.Modified;
    if (asked && !AskSaveChanges()) return;

    TN_Proekt &dialog = *forms_.N_Proekt;
    // Closed without OK (Esc, its close button): no new project, and the
    // open one stays as it was, its flags as before the question.
    if (modal_(dialog) != 1) {
        if (asked) state.RestoreDocumentFlags(RememberedNewProject(), RememberedModified());
        return;
    }
    // Choosing FrameItem makes a frame; any other item makes a beam.
    const bool frame = dialog.gB->ItemIndex() == TN_Proekt::FrameItem;
    model_.NewProject(frame);
    state.LeaveMemberEditMode();
    // Nothing of the project before is calculated.
    state.DropFrameResults();

    // The comment panel is shrunk to HiddenCommentHeight and its box cleared before Realign, so
    // the new layout counts it that way.
    p_K->resize(p_K->width(), HiddenCommentHeight);
    cb_K->setChecked(false);
    gB_1->setEnabled(frame);
    gB_1->setVisible(frame);
    gB_2->setEnabled(true);
    p_XYZ->hide();
    p_Edit->setEnabled(!frame);
    Realign();
    ClearPhaseImage();
    Kom->clear();
    {
        const ScopedValue unlocked(eventLock_, false);
        // cbR is unchecked with eventLock_ false, and the lock is restored when the block ends.
        cbR->setChecked(false);
    }
    eW->setEnabled(false);
    eW->setText(QStringLiteral("0"));
    rG_R->SetItemIndex(0);
    BT_List->clear();
    listCheckStates_.clear();

    // A new frame starts with only BT_Neu, BT_Paste, gB_1 and p_BT usable, and frame record −1
    // applied; a beam applies record 0 instead.
    if (frame) {
        store.FrameViewRecord = DefaultFrameViewRecord;
        for (QWidget *part : {static_cast<QWidget *>(gB_2), static_cast<QWidget *>(BT_Del),
                              static_cast<QWidget *>(BT_Copy), static_cast<QWidget *>(BT_Exp),
                              static_cast<QWidget *>(BT_List), static_cast<QWidget *>(p_Ew)})
            part->setEnabled(false);
        for (QWidget *part : {static_cast<QWidget *>(BT_Neu), static_cast<QWidget *>(BT_Paste),
                              static_cast<QWidget *>(gB_1), static_cast<QWidget *>(p_BT)})
            part->setEnabled(true);
        ApplyViewRecord(-1, true);
    } else {
        ApplyViewRecord(0, true);
    }
    if (state.RedrawingAllMembers) ClearScheme(true);
    FillViewState();
    DrawBeamScheme(1.0);
}

void TF_1::e_0xExit(TDEingabe *Sender)
{
    ModelState &state = model_.State;
    ModelStore &store = model_.Store;
    // Nothing happens unless the field was edited. If the normalised texts equal enteredStart_,
    // the method returns early and leaves the modified flag set.
    if (!Sender->isModified()) return;
    const NumberLocale &locale = model_.Locale;
    const std::array<QString, 3> start{NormalizeDecimalSeparator(e_0x->text(), locale),
                                       NormalizeDecimalSeparator(e_0y->text(), locale),
                                       NormalizeDecimalSeparator(e_0z->text(), locale)};
    if (start == enteredStart_) return;
    const int item = BT_List->currentRow();
    // Only a member row counts: rows 1 to MemberCount, which are members 0 to MemberCount − 1.
    if (item < 1 || item > store.MemberCount()) return;
    // A start point that is no number never reaches the model.
    for (const QString &text : start)
        (void)ParseNumber(text, locale);
    Sender->setModified(false);
    enteredStart_ = start;

    const int member = item - 1;
    store.CurrentMember = member;
    state.ResultsNoLongerHold();
    // Results are marked as no longer valid in every case, and in a frame recalculation is also
    // blocked.
    if (store.FrameMode) state.BlockRecalculation();
    FillViewState();
    store.MemberViewRecords(member) = model_.Files.BuildMemberViewRecord(member);
    // Only when z was edited and the member has sections is the first field of the first section
    // record replaced with StartRecordWithAngle.
    if (Sender == e_0z && !store.SectionRecords(member).empty())
        store.SectionRecords(member)[0][0] = store.StartRecordWithAngle(member, e_0z->text());
    store.CommitModel(ModelPart::SectionRecords);
    // With Ask false, any joints are deleted after a notice and the user has no choice.
    WarnGeometryChanged(member, false);
    BT_List->setCurrentRow(item);
    // The row is selected again and BT_ListClick run, so the window shows the changed member.
    BT_ListClick();
    RestoreListChecks();
}

void TF_1::WarnGeometryChanged(int Member, bool Ask)
{
    ModelStore &store = model_.Store;
    // The geometry-change flag is cleared even when Member is out of range and nothing else
    // happens.
    model_.State.ClearGeometryChange();
    if (Member < 0 || Member >= store.MemberCount()) return;
    // Only a member with joints gets a prompt. With Ask true, No keeps the joints and stops here;
    // Yes, the Ok notice, or a member without joints all go on to invalidation.
    if (!store.MemberJoints(Member).empty()) {
        const int lang = model_.State.LanguageIndex;
        const QListWidgetItem *item = BT_List->item(Member + 1);
        const QString name = item ? item->text() : QString::number(Member);
        const QString caption = LanguageText(lang, TextId::GeometryChanged);
        if (Ask) {
            if (this->Ask(LanguageText(lang, TextId::ReplaceMemberJoints).arg(name), caption,
                          PromptButtons::YesNo) == PromptResult::No)
                return;
        } else {
            this->Ask(LanguageText(lang, TextId::MemberJointsDeleted).arg(name), caption,
                      PromptButtons::Ok);
        }
    }
    // Comments and view records are committed before the joints. The project is then reloaded
    // through the f_N.kztr round trip at the current row.
    store.InvalidateMemberJoints(Member);
    store.CommitModel(ModelPart::CommentsAndViewRecords);
    store.CommitModel(ModelPart::Joints);
    RoundTripFrameFile(QStringLiteral("f_N.kztr"), BT_List->currentRow());
    // Focus goes back to the start-point field last used, when one is set.
    if (lastStartField_) lastStartField_->setFocus();
}

bool TF_1::RemoveEmptyMember(int member)
{
    // The store decides whether the member can be removed; false leaves the list and the check
    // states as they were.
    if (!model_.Store.RemoveEmptyMember(member)) return false;
    const size_t item = static_cast<size_t>(member) + 1;
    // Check states are indexed by list row, so member 2's entry sits at index 3. It is erased only
    // when present, and later entries move up by one.
    if (item < listCheckStates_.size())
        listCheckStates_.erase(listCheckStates_.begin() + static_cast<std::ptrdiff_t>(item));
    FillMemberList();
    RestoreListChecks();
    return true;
}
