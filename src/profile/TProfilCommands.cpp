// The file commands, the size box and unit, the moves and turns, and the
// wiring of the form's controls to their handlers.
#include "TProfil.h"

#include "CellGrid.h"
#include "ImageView.h"
#include "NumberHelpers.h"
#include "TDEingabe.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

// Puts the document's B max and H max into the two edits and clears their modified flags, so
// e1Exit ignores them until the user types again. The texts are also kept as the last valid ones
// that a refused entry falls back to.
void TProfil::ShowBoxSize()
{
    e1->setText(document_.Profile.BMax);
    e2->setText(document_.Profile.HMax);
    e1->setModified(false);
    e2->setModified(false);
    shownBMax_ = document_.Profile.BMax;
    shownHMax_ = document_.Profile.HMax;
}

// Selects the document's unit and then refreshes the unit captions with fromUnitBox false, so the
// document's unit is not set again and nothing is redrawn.
void TProfil::ShowUnits()
{
    cb_1->setCurrentIndex(document_.Profile.UnitIndex);
    cb_1Change(false);
}

void TProfil::ShowSteps()
{
    e_Dr->setText(document_.RotationStep);
    e_Bw->setText(document_.MoveStep);
}

// fromUnitBox is true only when the user picks a unit in the box (the activated connection in
// Connect). Only then is the unit stored in the document and the drawing redone. In every case the
// three unit labels and the point table's header take the box's current text.
void TProfil::cb_1Change(bool fromUnitBox)
{
    if (fromUnitBox) document_.SetUnit(cb_1->currentIndex());
    const QString u = cb_1->currentText();
    L11->setText(u);
    L21->setText(u);
    L_Bw->setText(u);
    L00->setText(QStringLiteral(" Nr. Тип   X ") + u + QStringLiteral("     Y ") + u +
                 QStringLiteral("     f°    t ") + u);
    if (fromUnitBox) sb_ZClick();
}

void TProfil::e1Exit()
{
    // Leaving either edit does nothing unless one of the two was typed in since the texts were
    // last shown.
    if (!e1->isModified() && !e2->isModified()) return;
    if (!document_.SetBoxSize(e1->text(), e2->text())) {
        // The drawing keeps a scale it can divide by.
        e1->setText(shownBMax_);
        e2->setText(shownHMax_);
        e1->setModified(false);
        e2->setModified(false);
        Message(BoxSizeMessage, MessageText(TextId::CorrectTableMessage));
        return;
    }
    // Accepted: the document's texts are shown again, and the scale follows the new box size.
    ShowBoxSize();
    UpdateScale();
    // A redraw happens only when the draw command is enabled, which the new and open commands do;
    // before that there is nothing to draw.
    if (sb_Z->isEnabled()) {
        ClearImage();
        sb_ZClick();
    }
}

// The box size and unit are shown before the scale is updated, and the fragment list is built
// before the buttons that work on it are enabled.
void TProfil::ShowOpenedProfile()
{
    setWindowTitle(document_.Caption);
    ShowBoxSize();
    ShowUnits();
    UpdateScale();
    BuildFragmentList();
    const bool thinWalled = document_.ThinWalledMode;
    AUL_3->setChecked(thinWalled);
    AUL_1->setChecked(!thinWalled);
    p_AUL->show();
    for (QWidget *w : std::initializer_list<QWidget *>{sb_Save, sb_N, sb_Z, gb_Fr, B_1, g_R})
        w->setEnabled(true);
    RedrawAllowed = true;
    SkipNextRedraw = false;
    ClearImage();
    // In the massive mode, all fragments are drawn when the profile has two or more. listsBuilt_
    // is lowered while the box is set, so code that checks it treats the lists as not yet built.
    if (!thinWalled) {
        listsBuilt_ = false;
        cb_Z->setChecked(document_.Profile.FragmentCount() >= 2);
        listsBuilt_ = true;
    }
}

// When the document refuses or abandons the new profile, the editor stays exactly as it was.
void TProfil::sb_ProfilClick()
{
    profileLoading_ = false;
    if (!document_.NewProfile()) return;
    ClearImage();
    // The first RedrawAndCompute after this returns without drawing and lowers the flag again.
    SkipNextRedraw = true;
    p_KL->hide();
    p_KA->hide();
    setWindowTitle(document_.Caption);
    ShowBoxSize();
    ShowUnits();
    UpdateScale();
    BuildFragmentList();
    for (QWidget *w :
         std::initializer_list<QWidget *>{g_R, sb_S, sb_Save, B_1, sb_N, sb_D, sb_Z, gb_Fr})
        w->setEnabled(true);
    UncheckKindButtons(true);
    document_.ThinWalledMode = false;
    for (QWidget *w : std::initializer_list<QWidget *>{p_AUL, sb_N, sb_D, cb_Z, LuM})
        w->show();
    P9->setEnabled(true);
    sb_V->setFixedHeight(81);
    document_.CurrentFragment = 0;
    // P9 was just enabled, so the kind buttons' panel is enabled too.
    p_AUL->setEnabled(P9->isEnabled());
    // The start point of the new fragment is there to be seen.
    ShowFragmentPoints(0);
}

void TProfil::sb_OpenClick()
{
    // Redrawing is held off while the file is read. On failure the old setting returns, and the
    // kind panel comes back only if the profile still has fragments.
    const bool redrawAllowed = RedrawAllowed;
    RedrawAllowed = false;
    p_AUL->hide();
    if (!document_.OpenProfile()) {
        RedrawAllowed = redrawAllowed;
        if (document_.Profile.FragmentCount() > 0) p_AUL->show();
        return;
    }
    ShowOpenedProfile();
    EnterFirstFragment();
    // Cleared after EnterFirstFragment, so a freshly opened profile counts as unmodified whatever
    // showing it did.
    document_.ProfileModified = false;
}

void TProfil::sb_SaveClick()
{
    // An empty fragment list means there is no profile to save.
    if (sb_V->RowCount() == 0) return;
    document_.SaveProfile();
}

void TProfil::MoveClick(int xSign, int ySign)
{
    // Whatever is typed in the two step edits goes to the document first, so the move uses it. For
    // example, u5 gives (-1, 0): one move step to the left.
    document_.MoveStep = e_Bw->text();
    document_.RotationStep = e_Dr->text();
    ShowTransformedFragment(document_.MoveByStep(xSign, ySign));
}

void TProfil::TurnClick(int sign)
{
    document_.MoveStep = e_Bw->text();
    document_.RotationStep = e_Dr->text();
    ShowTransformedFragment(document_.RotateByStep(sign));
}

void TProfil::ShowTransformedFragment(bool changed)
{
    // The steps are shown again even when nothing changed, so the edits show what the document
    // holds.
    ShowSteps();
    if (!changed) return;
    // Every point moved; the rows stay where they are scrolled to.
    if (shownFragment_ == document_.CurrentFragment)
        ShowPointRows(0, sb_S->RowCount());
    else
        ShowFragmentPoints(document_.CurrentFragment);
    // The code edit's hint is the parameter string with the steps used.
    if (TDEingabe *edit = FragmentEdit(document_.CurrentFragment))
        edit->setToolTip(EntryField(
            document_.Profile.FragmentTable[static_cast<size_t>(document_.CurrentFragment)],
            FragmentParameterField));
    // No redraw while a profile is being opened.
    if (RedrawAllowed) sb_ZClick();
}

void TProfil::Connect()
{
    // Each handler is wrapped in Guarded, so an error in it does not reach the event loop.
    const auto on = [this](auto *sender, auto signal, auto handler) {
        connect(sender, signal, this, [this, handler] { Guarded([this, handler] { handler(); }); });
    };
    on(sb_Profil, &QPushButton::clicked, [this] { sb_ProfilClick(); });
    on(sb_Open, &QPushButton::clicked, [this] { sb_OpenClick(); });
    on(sb_Save, &QPushButton::clicked, [this] { sb_SaveClick(); });
    on(sb_OK, &QPushButton::clicked, [this] { sb_OKClick(); });
    on(B_1, &QPushButton::clicked, [this] { sb_BClick(); });
    on(sb_Z, &QPushButton::clicked, [this] { sb_ZClick(); });
    on(sb_N, &QPushButton::clicked, [this] { sb_NClick(); });
    on(sb_D, &QPushButton::clicked, [this] { sb_DClick(); });
    on(cb_Z, &QCheckBox::clicked, [this] { cb_ZClick(); });
    on(N1, &QAction::triggered, [this] { N1Click(); });
    on(N2, &QAction::triggered, [this] { sb_DClick(); });
    on(ms1, &QAction::triggered, [this] { ms1Click(); });
    on(ms2, &QAction::triggered, [this] { ms2Click(); });
    on(ms3, &QAction::triggered, [this] { ms3Click(); });
    for (QRadioButton *button : {AUL_1, AUL_2, AUL_3})
        on(button, &QRadioButton::clicked, [this] { AUL_1Click(); });
    QCheckBox *boxes[] = {w11, w21, w31, w41, w51};
    for (int i = 0; i < 5; ++i) {
        // The symmetry boxes pass tags 1 to 5, in the order w11 to w51.
        on(boxes[i], &QCheckBox::clicked, [this, i] { w_Click(i + 1); });
        boxes[i]->installEventFilter(this);
    }
    on(u5, &QPushButton::clicked, [this] { MoveClick(-1, 0); });
    on(u4, &QPushButton::clicked, [this] { MoveClick(0, -1); });
    on(u3, &QPushButton::clicked, [this] { MoveClick(0, 1); });
    on(u6, &QPushButton::clicked, [this] { MoveClick(1, 0); });
    on(u1, &QPushButton::clicked, [this] { TurnClick(1); });
    on(u2, &QPushButton::clicked, [this] { TurnClick(-1); });
    // activated fires only on the user's choice, not on setCurrentIndex in ShowUnits; this is what
    // makes fromUnitBox true only here.
    connect(cb_1, &QComboBox::activated, this, [this] { Guarded([this] { cb_1Change(true); }); });
    e1->installEventFilter(this);
    e2->installEventFilter(this);

    connect(sb_V, &CellGrid::CellEntered, this, [this](int row, int column) {
        // Only column 0, the fragment code edits, is handled; column -1 stands for the row outside
        // the cells.
        if (column == 0)
            Guarded([this, row] {
                pvEnter(row);
                bvEnter(row);
            });
    });
    connect(sb_V, &CellGrid::CellLeft, this, [this](int row, int column) {
        if (column == 0) Guarded([this, row] { bvExit(row); });
    });
    connect(sb_V, &CellGrid::CellClicked, this, [this](int row, int column) {
        if (column == -1) Guarded([this, row] { pVClick(row); });
    });
    connect(sb_V, &CellGrid::CellContextMenu, this, [this](int row, int column, QPoint at) {
        if (column == -1) Guarded([this, row, at] { pVContextPopup(row, at); });
    });
    connect(sb_S, &CellGrid::CellEntered, this, [this](int row, int column) {
        // Negative columns are not point cells and are ignored.
        if (column < 0) return;
        Guarded([this, row, column] {
            psEnter(row);
            bsEnter(row, column);
        });
    });
    connect(sb_S, &CellGrid::CellLeft, this, [this](int row, int column) {
        if (column >= 0) Guarded([this, row, column] { bsExit(row, column); });
    });
    connect(sb_S, &CellGrid::CellKeyPressed, this, [this](int row, int column, QKeyEvent *key) {
        if (column >= 0) Guarded([this, row, column, key] { bsKeyDown(row, column, key); });
    });
    connect(sb_S, &CellGrid::CellContextMenu, this, [this](int row, int column, QPoint at) {
        if (column == -1) Guarded([this, row, at] { pSContextPopup(row, at); });
    });
}
