// The frame overview: the calculation of the whole frame, the member list's
// selection and ticks, and every member drawn over the others with its
// result diagrams.
#include "TF_1.h"

#include "Model.h"
#include "ScopedValue.h"
#include "TDEingabe.h"
#include "TRadioGroup.h"

#include <QCheckBox>
#include <QFrame>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <algorithm>

bool TF_1::RefreshFrameView(bool Rebuild, int ItemIndex)
{
    if (!Rebuild) {
        model_.State.MarkFrameResultsStale();
        model_.Joints.CandidateSearchRan = false;
        SetMemberColours(true);
        return false;
    }
    const RunOutcome outcome = session_.RecalculateFrame(ReadViewState());
    ShowRunOutcome(outcome);
    ShowCalculatedFrame(ItemIndex);
    return outcome.Done;
}

void TF_1::ShowCalculatedFrame(int ItemIndex)
{
    RefreshJointCandidates();
    RestoreListChecks();
    BT_List->setCurrentRow(ItemIndex);
    BT_ListClick();
}

void TF_1::RestoreListChecks()
{
    if (listCheckStates_.empty()) {
        // A new list: the results of all members are shown.
        if (BT_List->count() > 0) BT_List->item(0)->setCheckState(Qt::Checked);
        RecordListChecks();
        return;
    }
    const int count = std::min(BT_List->count(), static_cast<int>(listCheckStates_.size()));
    for (int i = 0; i < count; ++i)
        BT_List->item(i)->setCheckState(listCheckStates_[static_cast<size_t>(i)] ? Qt::Checked
                                                                                 : Qt::Unchecked);
}

void TF_1::RecordListChecks()
{
    listCheckStates_.clear();
    for (int i = 0; i < BT_List->count(); ++i)
        listCheckStates_.push_back(ItemTicked(i));
}

bool TF_1::ItemTicked(int item) const
{
    const QListWidgetItem *entry = BT_List->item(item);
    return entry && entry->checkState() == Qt::Checked;
}

void TF_1::BT_ListClick()
{
    ModelState &state = model_.State;
    ModelStore &store = model_.Store;
    if (state.MemberEditMode) {
        ExitMemberEditMode();
        return;
    }
    // A double-click acts once the click has been handled.
    listClicked_ = false;
    const auto clicked = qScopeGuard([this] { listClicked_ = true; });
    int i = BT_List->currentRow() - 1;
    p_BT->setEnabled(true);
    EnableMemberButtons();
    if (i >= 0) {
        if (i >= store.MemberCount() || store.MemberViewRecords(i).isEmpty()) return;
        // A member without sections has nothing to show on its own.
        if (store.SectionRecords(i).empty()) i = -1;
    }
    if (BT_List->count() < 2) {
        SetMemberColours(true);
        return;
    }

    state.LeaveMemberEditMode();
    // Every member is drawn over the others until the click has been handled.
    const ScopedValue redrawing(state.RedrawingAllMembers, true);
    const ScopedValue drawingFrameMember(schemeView_.DrawingFrameMember, true);
    store.CurrentMember = std::max(i, 0);
    LayoutResultsBox();
    if (i < 0) {
        cbR->hide();
        p_XYZ->hide();
        rg_P->SetItemIndex(0);
        for (TDEingabe *edit : {e_0x, e_0y, e_0z})
            edit->setText(QStringLiteral("0"));
        ShowComments(store.ProjectComments);
    } else {
        cbR->show();
        p_XYZ->show();
        ShowMemberStart(i);
        cbR->setChecked(store.RingFlags(i) == 1);
        ShowComments(store.MemberComments(i));
    }
    // A frame of one member is drawn highlighted.
    SetMemberColours(BT_List->count() < 3);
    if (store.FrameMode && model_.State.GeometryChangeCode > 0)
        WarnGeometryChanged(model_.State.GeometryChangeMember,
                            model_.State.GeometryChangeCode != 1);

    FillViewState();
    const auto finish = [&] {
        sb_B->show();
        p_Edit->setEnabled(false);
        eW->setEnabled(true);
    };
    try {
        if (state.Calculated)
            ShowRunOutcome(model_.Beam.Recalculate());
        else
            RedrawAllMembers();
    } catch (...) {
        finish();
        throw;
    }
    finish();
}

void TF_1::ExitMemberEditMode()
{
    ModelState &state = model_.State;
    ModelStore &store = model_.Store;
    FillViewState();
    const int member = store.CurrentMember;
    // The edited member's own view, from the controls, goes with the frame.
    if (!store.ViewRecordStored && member >= 0 && member < store.MemberCount())
        store.MemberViewRecords(member) = model_.Files.BuildMemberViewRecord(member);
    gB_0->setEnabled(true);
    state.LeaveMemberEditMode();
    eventLock_ = false;
    ApplyViewRecord(-1, false);
    eventLock_ = true;
    RoundTripFrameFile(QStringLiteral("f_N.kztr"), BT_List->currentRow());
    state.MarkBuildChanged();
    state.LeaveMemberEditMode();
    BT_ListClick();
}

void TF_1::ShowMemberStart(int member)
{
    const ModelStore &store = model_.Store;
    // "E" + plane; X0; Y0; W0; ...
    const QStringList fields = store.MemberViewRecords(member).mid(1).split(u';');
    rg_P->SetItemIndex(std::clamp(fields.value(0).toInt() - 1, 0, 2));
    e_0x->setText(fields.value(1));
    e_0y->setText(fields.value(2));
    // The start angle is the turn of the member's first section.
    e_0z->setText(store.GetMemberStartAngle(member));
}

void TF_1::RedrawAllMembers()
{
    ModelState &state = model_.State;
    ModelStore &store = model_.Store;
    // The flags and the current member are back as they were when the
    // members are drawn, or a drawing failed.
    const ScopedValue currentMember(store.CurrentMember, store.CurrentMember);
    const ScopedValue redrawing(state.RedrawingAllMembers, true);
    const ScopedValue calculated(state.Calculated, true);
    const ScopedValue viewRecordStored(store.ViewRecordStored, true);
    const ScopedValue drawingFrameMember(schemeView_.DrawingFrameMember,
                                         schemeView_.DrawingFrameMember);
    ClearScheme(true);

    const int selected = BT_List->currentRow();
    model_.View.BT_ListIndex = std::max(0, selected);
    for (int k = 0; k < store.MemberCount(); ++k) {
        if (!FrameRun::IsListedMember(store.MemberViewRecords(k))) continue;
        store.CurrentMember = k;
        SetMemberColours(selected == 0 || selected == k + 1);
        // The build draws the member over the ones before it.
        schemeView_.DrawingFrameMember = true;
        model_.Beam.BuildMember(model_.View, LoadPass::Harmonic, AfterBuild::DrawScheme);
        if (ItemTicked(0) || ItemTicked(k + 1)) DrawResults(false, 0.0);
    }
    RecordListChecks();
}
