// The scheme and the result diagrams on the main window: the drawing code
// draws on the window's images, the window shows them and puts the maxima
// into the captions of its result boxes.
#include "TF_1.h"

#include "BeamScheme.h"
#include "ClearScheme.h"
#include "ImageView.h"
#include "Model.h"
#include "ResultDiagrams.h"
#include "TRadioGroup.h"
#include "WidgetColours.h"

#include <QCheckBox>
#include <QFrame>
#include <QListWidget>

void TF_1::ClearScheme(bool DropPicture)
{
    if (DropPicture) ResetSchemeImage();
    ::ClearScheme(schemeCanvas_);
    diagramsOnScheme_ = false;
    Im->update();
}

void TF_1::SetMemberColours(bool Highlight)
{
    schemeView_.SetMemberColours(Highlight);
}

// The controls' values come from the model's view state, which every
// handler fills before it calls into the model or draws.
void TF_1::DrawBeamScheme(double Factor)
{
    if (!SchemeIsDrawn(model_)) return;
    // A single member is drawn on a fresh picture; the members of a frame
    // overview are drawn over each other.
    if (!model_.State.RedrawingAllMembers) ResetSchemeImage();
    const SchemeJointUpdates updates =
        ::DrawBeamScheme(schemeCanvas_, model_, model_.Beam.Built(), model_.View, schemeView_,
                         Factor, model_.Store.JointCandidates);
    ApplyJointUpdates(updates, model_.Store.JointCandidates, schemeView_);
    Im->update();
}

void TF_1::ClearPhaseImage()
{
    if (!pm_R->isVisibleTo(this)) return;
    rG_R->hide();
    im_R->setGeometry(pm_R->rect());
    phaseImage_ = QImage(pm_R->size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    phaseImage_.fill(Qt::black);
    im_R->update();
}

void TF_1::TakeResultBoxes()
{
    for (int i = 0; i < ResultQuantityCount; ++i) {
        const QCheckBox *box = ResultCheckBoxes[static_cast<size_t>(i) + 1];
        schemeView_.QuantityHints[static_cast<size_t>(i)] = box->toolTip();
        schemeView_.PhaseRowTops[static_cast<size_t>(i)] = box->y() - pm_R->y();
    }
    schemeView_.QuantityColours = resultColours_;
    schemeView_.DiagramPenWidth = diagramPenWidth_;
}

void TF_1::SetResultColours(const ResultColourSet &colours)
{
    resultColours_ = colours;
    // The caption of each box shows its quantity's colour.
    for (int i = 0; i < ResultQuantityCount; ++i)
        SetFontColour(*ResultCheckBoxes[static_cast<size_t>(i) + 1],
                      resultColours_[static_cast<size_t>(i)]);
}

void TF_1::ApplyResultCaptions()
{
    for (int i = 0; i < ResultQuantityCount; ++i)
        ResultCheckBoxes[static_cast<size_t>(i) + 1]->setText(
            schemeView_.Captions[static_cast<size_t>(i)]);
}

void TF_1::DrawResults(bool Animate, double Phase)
{
    ModelState &state = model_.State;
    if (state.RunMode > 1) return;
    if (model_.Store.FrameMode && !model_.Store.ViewRecordStored)
        model_.Files.StoreCurrentViewRecord(true);

    TakeResultBoxes();
    Canvas *phaseCanvas = nullptr;
    if (state.StaticLoadsPresent) {
        ClearPhaseImage();
        phaseCanvas_.font().assignFace(cb_Wn->font());
        im_R->show();
        phaseCanvas = &phaseCanvas_;
    } else {
        im_R->hide();
    }

    ::DrawResults(schemeCanvas_, phaseCanvas, model_, model_.Beam.Built(), model_.View, schemeView_,
                  Animate, Phase);
    if (HoldsResults()) {
        diagramsOnScheme_ = true;
        ApplyResultCaptions();
        if (state.StaticLoadsPresent && pm_R->isVisibleTo(this)) rG_R->show();
    } else {
        // Without results there are no maxima, not maxima of 0.
        ShowHintCaptions();
        ClearPhaseImage();
    }

    if (model_.Store.FrameMode) {
        // Frequency keys act again once every member of the frame is drawn.
        ++schemeView_.DrawnMembers;
        if (schemeView_.DrawnMembers > BT_List->count() - 2) state.AllowFrequencySteps();
    }
    if (!isEnabled()) SetFormEnabled(true);
    Im->update();
    im_R->update();
}
