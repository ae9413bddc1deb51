// Joints on the scheme of a frame: the candidates' marks, a click that
// finds a joint's hit-test pixel and offers the joint menu, the joint dialog
// for create and edit, delete and correct at a joint circle, and the button
// that removes joints. Every change is applied through the frame round trip.
#include "TF_1.h"

#include "ImageView.h"
#include "JointEditing.h"
#include "JointMarks.h"
#include "LanguageTexts.h"
#include "Model.h"
#include "SchemeColours.h"
#include "TGelenk.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>

namespace {

// The joint dialog is placed and the menu shown this far right of and
// below the clicked pixel.
const QPoint JointPopupOffset(20, 30);

} // namespace

// Asks the session for the candidate pixels in the current view and replaces the old marks with
// them, so that marks from an earlier view or scale do not stay on the canvas; Im only schedules
// its repaint.
void TF_1::RefreshJointCandidates()
{
    const std::vector<QPoint> markers = session_.RefreshJointCandidates(ReadViewState());
    schemeView_.Markers.clear();
    for (const QPoint &marker : markers)
        SetMarker(schemeView_, marker.x(), marker.y(), JointCandidateColour);
    DrawMarkers(schemeCanvas_, schemeView_);
    Im->update();
}

void TF_1::ImClick(QPoint position)
{
    ShowJointMenu(position);
}

// Only a frame has joints to offer. The click must land on a marker pixel. The menu items follow
// that pixel's colour, and clickedPoint_ keeps the pixel that was found rather than the raw click
// position.
void TF_1::ShowJointMenu(QPoint position)
{
    if (!model_.Store.FrameMode) return;
    const std::optional<MarkerHit> hit = FindMarkerPixel(schemeCanvas_, position.x(), position.y());
    if (!hit) return;
    // Later handlers place the dialog from this point and compare it exactly with
    // JointDisplayPoints.
    clickedPoint_ = hit->Pixel;
    const JointMenuChoice items = JointMenuItems(hit->Colour);
    mq1->setEnabled(items.Create);
    mq2->setEnabled(items.Edit);
    mq3->setEnabled(items.Delete);
    mq4->setEnabled(items.Correct);
    m_G->popup(Im->mapToGlobal(clickedPoint_ + JointPopupOffset));
}

// Returns the number of candidates at the clicked pixel less one, so -1 means none; for example,
// two candidates there give 1.
int TF_1::PrepareJointDialog(int Mode)
{
    TGelenk &dialog = *forms_.Gelenk;
    const std::vector<TQij> &candidates = model_.Store.JointCandidates;
    const std::vector<int> clicked =
        CandidatesAtPixel(candidates, Mode == EditJointMode, clickedPoint_.x(), clickedPoint_.y());
    dialog.Prepare(Mode, candidates, clicked);
    dialog.move(Im->mapToGlobal(clickedPoint_ + JointPopupOffset));
    return static_cast<int>(clicked.size()) - 1;
}

// Only a result of 1 from the modal dialog applies anything.
void TF_1::ApplyJointDialog(int Mode)
{
    TGelenk &dialog = *forms_.Gelenk;
    if (modal_(dialog) != 1) return;
    // The model goes back to its master copy first, and the chosen index is then checked against
    // the candidate list as it stands after that.
    model_.Store.RevertModel();
    const int chosen = dialog.ChosenCandidate();
    const std::vector<TQij> &candidates = model_.Store.JointCandidates;
    if (chosen < 0 || static_cast<size_t>(chosen) >= candidates.size()) return;
    const TQij candidate = candidates[static_cast<size_t>(chosen)];
    const mR E = dialog.CompliancesE();
    const mR U = dialog.CompliancesU();
    if (Mode == CreateJointMode)
        model_.Joints.CreateJoint(candidate, E, U);
    else
        model_.Joints.EditJoint(candidate, E, U);
}

// Without a candidate at the pixel, no dialog is shown and the frame is not round-tripped.
void TF_1::RunJointDialog(int Mode)
{
    if (PrepareJointDialog(Mode) < 0) return;
    const int lang = model_.State.LanguageIndex;
    const TextId caption =
        Mode == CreateJointMode ? TextId::CreateJointCaption : TextId::EditJointCaption;
    // The caption text takes the word for joint as its argument.
    forms_.Gelenk->setWindowTitle(
        LanguageText(lang, caption).arg(LanguageText(lang, TextId::Joint)));
    forms_.Gelenk->JointDialogMode = Mode;
    ApplyJointDialog(Mode);
    // Also after Cancel: the frame shows the model as it is.
    RoundTripFrameFile(QStringLiteral("f_N.kztr"), BT_List->currentRow());
}

void TF_1::mq1Click()
{
    RunJointDialog(CreateJointMode);
}

void TF_1::mq2Click()
{
    RunJointDialog(EditJointMode);
}

// Only a display point at exactly the clicked pixel counts, and only one that has joints.
void TF_1::mq3Click()
{
    ModelStore &store = model_.Store;
    const int lang = model_.State.LanguageIndex;
    for (const TPix_2 &point : schemeView_.JointDisplayPoints) {
        if (QPoint(point.X, point.Y) != clickedPoint_) continue;
        const std::vector<JointRef> joints = JointsAtPoint(store, point.PointA);
        if (joints.empty()) continue;
        // The first joint at the circle ends the command, whatever the answer.
        TGL &joint =
            store.MemberJoints(joints.front().Member).at(static_cast<size_t>(joints.front().Index));
        const QString question = LanguageText(lang, TextId::DeleteJointQuestion)
                                     .arg(LanguageText(lang, TextId::Joint), joint.Name);
        if (Ask(question, model_.State.CurrentFileName, PromptButtons::OkCancel) ==
            PromptResult::Ok) {
            joint.Active = false;
            // The round trip returns to row 0, the overview, not to the row that was selected.
            RoundTripFrameFile(QStringLiteral("f_N.kztr"), 0);
        }
        return;
    }
}

// Every joint at every display point on the clicked pixel is tried against the candidates. A match
// corrects the joint and marks the candidate's pixel on the canvas.
void TF_1::mq4Click()
{
    ModelStore &store = model_.Store;
    bool corrected = false;
    for (const TPix_2 &point : schemeView_.JointDisplayPoints) {
        if (QPoint(point.X, point.Y) != clickedPoint_) continue;
        for (const JointRef &ref : JointsAtPoint(store, point.PointA)) {
            TGL &joint = store.MemberJoints(ref.Member).at(static_cast<size_t>(ref.Index));
            const std::optional<size_t> match = MatchJointPointToCorrect(
                store.JointCandidates, joint, point.X, point.Y, schemeView_.Scale);
            if (!match) continue;
            const TQij &candidate = store.JointCandidates[*match];
            CorrectJoint(joint, candidate);
            schemeCanvas_.setPixel(candidate.PixelX, candidate.PixelY, JointMarkColour);
            corrected = true;
        }
    }
    // A single correction is enough for the frame to be round-tripped with the current row kept.
    if (corrected) {
        RoundTripFrameFile(QStringLiteral("f_N.kztr"), BT_List->currentRow());
        return;
    }
    // No joint matched, so the user is told to correct it by hand and the model stays as it was.
    Ask(LanguageText(model_.State.LanguageIndex, TextId::ManualJointCorrection), QString(),
        PromptButtons::Ok);
}

// Row 0 is the overview and gives member -1, which removes the joints of all members; row 3, for
// example, gives member 2, which removes only that member's joints.
void TF_1::GL_LClick()
{
    ModelStore &store = model_.Store;
    const int lang = model_.State.LanguageIndex;
    const int item = BT_List->currentRow();
    const int member = item - 1;
    const QString caption = QStringLiteral(" GL");
    // Cancel in either question returns before the round trip, so nothing is invalidated.
    if (member < 0) {
        if (Ask(LanguageText(lang, TextId::DeleteAllJoints), caption, PromptButtons::OkCancel) !=
            PromptResult::Ok)
            return;
        for (int m = 0; m < store.MemberCount(); ++m)
            store.InvalidateMemberJoints(m);
    } else {
        const QString entry = BT_List->item(item)->text();
        if (Ask(LanguageText(lang, TextId::DeleteMemberJoints).arg(entry), caption,
                PromptButtons::OkCancel) != PromptResult::Ok)
            return;
        store.InvalidateMemberJoints(member);
    }
    // The selected row is passed on, so the list comes back where it was.
    RoundTripFrameFile(QStringLiteral("-___-.kztr"), item);
}
