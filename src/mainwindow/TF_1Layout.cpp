// Where the main window's parts go when it is resized, and the two forms of
// the results box.
#include "TF_1.h"

#include "EventGuard.h"
#include "ImageView.h"
#include "Model.h"
#include "Rounding.h"
#include "TGauge.h"
#include "TRadioGroup.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <algorithm>

// The base handler runs first, so width() and height() already hold the new size when Realign
// places the parts. FormResize then runs through RunGuarded with host_.
void TF_1::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    Realign();
    RunGuarded(host_, [this] { FormResize(); });
}

void TF_1::Realign()
{
    const int formWidth = width();
    const int viewWidth = ViewControlsWidth();
    // The bar takes one row only when the form is at least as wide as both control groups
    // together. With model controls 520 and view controls 300, a form 820 wide gets one row, while
    // one 819 wide gets two and doubles barHeight.
    bottomBarRows_ = formWidth >= ModelControlsWidth() + viewWidth ? 1 : 2;
    const int barHeight = bottomBarRows_ * BottomBarHeight;
    // Parts are stacked upward from the bottom edge: the bar p_1 first, then p_K above it, and p_2
    // takes what is left. A hidden part takes no room, and std::max keeps p_2's height at zero
    // when the bars are taller than the form.
    int bottom = height();
    if (p_1->isVisibleTo(this)) {
        bottom -= barHeight;
        p_1->setGeometry(0, bottom, formWidth, barHeight);
    }
    if (p_K->isVisibleTo(this)) {
        bottom -= p_K->height();
        p_K->setGeometry(0, bottom, formWidth, p_K->height());
    }
    p_2->setGeometry(0, 0, formWidth, std::max(0, bottom));

    if (bottomBarRows_ == 1) {
        gB_0->setGeometry(formWidth - viewWidth, 0, viewWidth, BottomBarHeight);
        gB_2->setGeometry(0, 0, formWidth - viewWidth, BottomBarHeight);
    } else {
        gB_2->setGeometry(0, 0, formWidth, BottomBarHeight);
        // In two rows, gB_2 has the first row to itself and gB_0 sits right-aligned in the second.
        // gB_0 is cut to the form's width, so its left edge never goes below zero.
        const int narrowed = std::min(viewWidth, formWidth);
        gB_0->setGeometry(formWidth - narrowed, BottomBarHeight, narrowed, BottomBarHeight);
    }

    int imageLeft = 0;
    // When gB_1 is shown, it takes a left column of its own width at full area height, and Im
    // fills the rest of p_2.
    if (gB_1->isVisibleTo(this)) {
        gB_1->setGeometry(0, 0, gB_1->width(), p_2->height());
        imageLeft = gB_1->width();
    }
    Im->setGeometry(imageLeft, 0, std::max(0, p_2->width() - imageLeft), p_2->height());
    Kom->setGeometry(p_K->rect());
    im_R->setGeometry(pm_R->rect());

    if (gaugeFillsForm_) {
        pG->setGeometry(rect());
        G->setGeometry(pG->contentsRect());
    }
}

int TF_1::ModelControlsWidth() const
{
    // This width depends on which of gB_2's children are visible, so a change of visibility needs
    // the layout invalidated before it is read again.
    return gB_2->layout()->minimumSize().width();
}

int TF_1::ViewControlsWidth() const
{
    return std::max(ViewPanelWidth, gB_0->layout()->minimumSize().width());
}

QSize TF_1::SmallestLayout() const
{
    // The bar in two rows; the model controls counted with the start point
    // and the ring box, which a frame member shows.
    const bool startShown = !p_XYZ->isHidden();
    const bool ringShown = !cbR->isHidden();
    // Both parts are shown only for the measurement and then put back as they were. The minimum
    // width therefore covers them even while they are hidden, and the window need not grow when
    // they appear.
    p_XYZ->setVisible(true);
    cbR->setVisible(true);
    gB_2->layout()->invalidate();
    const int modelWidth = ModelControlsWidth();
    p_XYZ->setVisible(startShown);
    cbR->setVisible(ringShown);
    gB_2->layout()->invalidate();

    // The drawing area holds the member list and the results box side by
    // side, the wide results box alone, and each at its full height.
    const int listAndBox = gB_1->width() + NarrowResultsWidth + 3 * ResultsBoxInset;
    const int wideBox = WideResultsWidth + 2 * ResultsBoxInset;
    const int areaHeight =
        std::max(gb_E->height() + 2 * ResultsBoxInset, gB_1->layout()->minimumSize().height());
    const int width = std::max({modelWidth, ViewControlsWidth(), listAndBox, wideBox});
    const int comment = p_K->isHidden() ? 0 : p_K->height();
    // Two bar rows are always counted, since the narrowest window puts the bar in two rows.
    return {width, 2 * BottomBarHeight + comment + areaHeight};
}

void TF_1::UpdateMinimumSize()
{
    setMinimumSize(SmallestLayout());
}

void TF_1::FormResize()
{
    // Work is done only in ProfileCaller::SectionDialog mode and outside resizeLock_. The first
    // such resize also reads the command line, and firstResize_ makes that happen once.
    if (resizeLock_ || profileExchange_.ProfileCallerMode != ProfileCaller::SectionDialog) return;
    LayoutResultPanels();
    if (!firstResize_) return;
    firstResize_ = false;
    TakeCommandLine();
}

void TF_1::LayoutResultPanels()
{
    Realign();
    // Realign runs first so that p_2's size is current. gb_E is then pinned to p_2's bottom-right
    // corner, ResultsBoxInset from both edges.
    gb_E->move(p_2->width() - gb_E->width() - ResultsBoxInset,
               p_2->height() - gb_E->height() - ResultsBoxInset);
    PlaceGaugePanel();
}

void TF_1::PlaceGaugePanel()
{
    // In batch mode the panel fills the window instead.
    if (gaugeFillsForm_) return;
    // The panel is G plus one pixel on each side, centred across the window and placed a third of
    // the way down p_2. A window 800 wide and a panel 202 wide give x 299; p_2 600 high and a
    // panel 152 high give y 149.33, rounded to 149.
    pG->resize(G->width() + 2, G->height() + 2);
    pG->move(RoundToInt((width() - pG->width()) / 2.0),
             RoundToInt((p_2->height() - pG->height()) / 3.0));
}

void TF_1::PlaceResultQuantities(int width)
{
    // Index 0 is left out of the resize. cb_KN is moved afterwards because its place, 10 px from
    // gb_E's right edge, depends on gb_E's width.
    for (size_t i = 1; i < ResultCheckBoxes.size(); ++i)
        ResultCheckBoxes[i]->resize(width, ResultCheckBoxes[i]->height());
    cb_KN->move(gb_E->width() - cb_KN->width() - 10, cb_KN->y());
}

void TF_1::LayoutResultsBox()
{
    ModelState &state = model_.State;
    // The wide form is used only for a beam with static loads. It shows L_Bild and the phase panel
    // pm_R, which spans from one pixel above cb_Wn to 17 px below the top of cb_Nk.
    if (state.StaticLoadsPresent && !model_.Store.FrameMode) {
        gb_E->setGeometry(p_2->width() - (WideResultsWidth + ResultsBoxInset), gb_E->y(),
                          WideResultsWidth, gb_E->height());
        L_Bild->show();
        rG_R->resize(gb_E->width() - rG_R->x() - 2, rG_R->height());
        PlaceResultQuantities(WideQuantityWidth);
        pm_R->setGeometry(PhasePanelLeft, cb_Wn->y() - 1, PhasePanelWidth,
                          cb_Nk->y() - cb_Wn->y() + 18);
        im_R->setGeometry(pm_R->rect());
        pm_R->show();
        return;
    }
    // Static-only loads are never shown for a frame.
    if (model_.Store.FrameMode) state.StaticLoadsPresent = false;
    gb_E->setGeometry(p_2->width() - (NarrowResultsWidth + ResultsBoxInset), gb_E->y(),
                      NarrowResultsWidth, gb_E->height());
    L_Bild->hide();
    rG_R->hide();
    PlaceResultQuantities(NarrowQuantityWidth);
    pm_R->hide();
}

// Unlike LayoutResultsBox, this also sets each caption from its tool tip. It keeps pm_R's x and
// gives pm_R its height before pm_R is first shown.
void TF_1::LayoutNarrowResultsBoxAtCreation()
{
    gb_E->setGeometry(p_2->width() - (NarrowResultsWidth + ResultsBoxInset), gb_E->y(),
                      NarrowResultsWidth, gb_E->height());
    L_Bild->hide();
    rG_R->hide();
    for (size_t i = 1; i < ResultCheckBoxes.size(); ++i)
        ResultCheckBoxes[i]->setText(ResultCheckBoxes[i]->toolTip());
    PlaceResultQuantities(NarrowQuantityWidth);
    pm_R->setGeometry(pm_R->x(), cb_Wn->y() - 1, PhasePanelWidth, cb_Nk->y() - cb_Wn->y() + 18);
    im_R->setGeometry(pm_R->rect());
    pm_R->hide();
}

void TF_1::EnterBatchLayout()
{
    p_K->hide();
    p_1->hide();
    p_2->hide();
    // The flag is set before Realign, so Realign stretches pG over the whole window and G over
    // pG's contents.
    gaugeFillsForm_ = true;
    // The window shrinks to the gauge.
    setMinimumSize(0, 0);
    resize(G->width() + 2, G->height() + 2);
    Realign();
    pG->show();
    pG->raise();
    repaint();
}
