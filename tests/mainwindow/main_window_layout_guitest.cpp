/*
 * Checks the main window's geometry and start state offscreen. The fixture sets the model's
 * language, builds TF_1 over the model with a temporary settings store and program folder,
 * attaches WindowDialogs to it, and shows it; each test then inspects the form's named child
 * widgets. ExpectRelations holds the size-independent layout rules for the bottom bar, the
 * one-pixel separator, the drawing area, the results box and the gauge panel, and ExpectNarrowBox
 * holds those of the 186-pixel results box; several tests call both after a resize or a relayout.
 * Further tests cover the progress gauge, the ViewState round trip, the language texts and lookup
 * of every child by object name.
 */
#include "../dialogs/support/DialogTestKit.h"
#include "ImageView.h"
#include "Model.h"
#include "TDEingabe.h"
#include "TF_1.h"
#include "TGauge.h"
#include "TRadioGroup.h"
#include "WidgetColours.h"
#include "support/StartupFixture.h"
#include "support/WindowDialogs.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A main window shown as at start, in a settings store and program folder
// of its own, without command-line arguments, its language chosen before.
class MainWindowLayout : public testing::Test
{
protected:
    // The window is built only after the model's language is set, and before WindowDialogs, which
    // takes the form by reference; FormShow comes last so each test starts from a shown window.
    void SetUp() override
    {
        model.State.LanguageIndex = LanguageEnglish;
        form = std::make_unique<TF_1>(model, folder.Options(), profiles);
        dialogs =
            std::make_unique<WindowDialogs>(*form, model, profiles, desktop, folder.Options());
        form->FormShow();
    }

    // The gauge panel is centred horizontally at a third of the drawing
    // area's height; halves go to the even neighbour.
    static int HalfEven(double x) { return static_cast<int>(std::nearbyint(x)); }

    // SCOPED_TRACE tags each failure with where, since several tests call this after different
    // resizes. Worked example at 1346x656 with one bar row: p_1 is (0, 581, 1346, 75), p_K is the
    // one-pixel line at y 580, and p_2 is the remaining 1346x580 above it, which the image view Im
    // fills exactly.
    void ExpectRelations(const char *where)
    {
        SCOPED_TRACE(where);
        const int w = form->width();
        const int h = form->height();
        // The bar is 75 high, twice that when its two panels lie one above
        // the other in a narrow window.
        const int bar = 75 * form->BottomBarRows();
        EXPECT_EQ(form->p_1->geometry(), QRect(0, h - bar, w, bar));
        EXPECT_EQ(form->p_K->geometry(), QRect(0, h - bar - 1, w, 1));
        EXPECT_EQ(form->p_2->geometry(), QRect(0, 0, w, h - bar - 1));
        EXPECT_EQ(form->Im->geometry(), form->p_2->rect());

        // QRect::right() and bottom() are inclusive, hence the +1: the box's outer edge sits 4
        // pixels in from the drawing area's right and bottom.
        const QRect box = form->gb_E->geometry();
        EXPECT_EQ(box.right() + 1, w - 4);
        EXPECT_EQ(box.bottom() + 1, form->p_2->height() - 4);

        const QRect gauge = form->pG->geometry();
        // The gauge panel is G plus a one-pixel border on each side; with G at 48x99, as the
        // component test checks, the panel is 50x101.
        EXPECT_EQ(gauge.size(), form->G->size() + QSize(2, 2));
        // Worked example at width 999: (999 - 50) / 2 = 474.5, which HalfEven rounds to the even
        // 474; a width of 1001 would give 475.5 and so 476.
        EXPECT_EQ(gauge.left(), HalfEven((w - gauge.width()) / 2.0));
        // With p_2 580 high, (580 - 101) / 3 = 159.67, which rounds to a top of 160.
        EXPECT_EQ(gauge.top(), HalfEven((form->p_2->height() - gauge.height()) / 3.0));
    }

    // The narrow box is 186 wide and stands 4 pixels from the drawing area's edge, hence x = width
    // - 190. Each quantity check box from index 1 is 14 narrower, cb_KN sits 10 pixels inside the
    // box's right edge, and the load picture and its controls are hidden relative to the form
    // whether or not the form is shown.
    void ExpectNarrowBox()
    {
        EXPECT_EQ(form->gb_E->width(), 186);
        EXPECT_EQ(form->gb_E->x(), form->p_2->width() - 190);
        for (size_t i = 1; i < form->ResultCheckBoxes.size(); ++i)
            EXPECT_EQ(form->ResultCheckBoxes[i]->width(), 172) << i;
        EXPECT_EQ(form->cb_KN->x(), 186 - form->cb_KN->width() - 10);
        EXPECT_FALSE(form->L_Bild->isVisibleTo(form.get()));
        EXPECT_FALSE(form->rG_R->isVisibleTo(form.get()));
        EXPECT_FALSE(form->pm_R->isVisibleTo(form.get()));
    }

    // Members are destroyed in reverse order, so dialogs and then form go before the model,
    // profiles and desktop they were given, and the temporary settings and folder outlive all of
    // them.
    TempSettings settings;
    TempProgramFolder folder;
    Model model;
    ProfileExchange profiles;
    RecordingDesktop desktop;
    std::unique_ptr<TF_1> form;
    std::unique_ptr<WindowDialogs> dialogs;
};

// MainFormWidth and MainFormHeight report 1366x676, while the window itself is shown 20 pixels
// smaller each way, at 1346x656, unmaximised at (5, 5).
TEST_F(MainWindowLayout, FirstShowIsTwentyPixelsSmallerAtFiveFive)
{
    EXPECT_EQ(form->MainFormWidth(), 1366);
    EXPECT_EQ(form->MainFormHeight(), 676);
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(form->isMaximized());
    EXPECT_EQ(form->size(), QSize(1346, 656));
    EXPECT_EQ(form->pos(), QPoint(5, 5));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Strevik"));
}

TEST_F(MainWindowLayout, StartsWithTheNarrowResultsBoxAndNoMemberList)
{
    ExpectRelations("first show");
    ExpectNarrowBox();
    EXPECT_FALSE(form->gB_1->isVisibleTo(form.get()));
    EXPECT_FALSE(form->gB_1->isEnabled());
    EXPECT_FALSE(form->pG->isVisibleTo(form.get()));
    EXPECT_FALSE(form->p_XYZ->isVisibleTo(form.get()));
    EXPECT_FALSE(form->eW->isEnabled());
    EXPECT_FALSE(form->rg_P->isEnabled());
    EXPECT_EQ(BackgroundColour(*form->p_2), 0x000000u);
    EXPECT_EQ(BackgroundColour(*form->gb_E), 0x000000u);
    // Every quantity box shows its hint until there are results.
    for (size_t i = 1; i < form->ResultCheckBoxes.size(); ++i) {
        EXPECT_EQ(form->ResultCheckBoxes[i]->text(), form->ResultCheckBoxes[i]->toolTip());
        EXPECT_FALSE(form->ResultCheckBoxes[i]->isChecked());
    }
    EXPECT_EQ(form->cb_Wn->text(), QStringLiteral("Wn'="));
    // The scheme image covers the drawing area, black.
    EXPECT_EQ(form->SchemeImage().size(), form->Im->size());
    EXPECT_EQ(form->SchemeImage().pixel(10, 10), qRgb(0, 0, 0));
}

// The last size is the start size again, so the loop also checks that the relations recover after
// shrinking; 999x603 gives the odd width that puts the gauge centre on a half pixel.
TEST_F(MainWindowLayout, ResizingKeepsTheRelations)
{
    // Odd widths put the gauge panel's centre on a half pixel.
    const QSize sizes[] = {{1000, 700}, {999, 603}, {803, 477}, {1346, 656}};
    for (const QSize &size : sizes) {
        form->resize(size);
        // processEvents delivers the pending resize, so the window's layout has run before the
        // relations are checked.
        QCoreApplication::processEvents();
        ExpectRelations(qPrintable(QStringLiteral("%1x%2").arg(size.width()).arg(size.height())));
    }
}

// Setting the flag directly and calling LayoutResultsBox relays out the box without a run. The
// wide box is 368 pixels, again 4 from the edge (372), with check boxes 354 wide, and pm_R is
// shown at x 65, from one pixel above cb_Wn to 18 below the top of cb_Nk, with im_R filling it.
TEST_F(MainWindowLayout, StaticOnlyLoadsWidenTheBoxOfASingleBeam)
{
    model.State.StaticLoadsPresent = true;
    form->LayoutResultsBox();
    EXPECT_EQ(form->gb_E->width(), 368);
    EXPECT_EQ(form->gb_E->x(), form->p_2->width() - 372);
    for (size_t i = 1; i < form->ResultCheckBoxes.size(); ++i)
        EXPECT_EQ(form->ResultCheckBoxes[i]->width(), 354) << i;
    EXPECT_EQ(form->cb_KN->x(), 368 - form->cb_KN->width() - 10);
    EXPECT_TRUE(form->L_Bild->isVisibleTo(form.get()));
    EXPECT_EQ(form->rG_R->width(), 368 - form->rG_R->x() - 2);
    EXPECT_TRUE(form->pm_R->isVisibleTo(form.get()));
    const int firstTop = form->cb_Wn->y();
    EXPECT_EQ(form->pm_R->geometry(),
              QRect(65, firstTop - 1, 255, form->cb_Nk->y() - firstTop + 18));
    EXPECT_EQ(form->im_R->geometry(), form->pm_R->rect());

    // A resize afterwards keeps both the wide width and the general relations.
    form->resize(1200, 640);
    QCoreApplication::processEvents();
    ExpectRelations("wide box after a resize");
    EXPECT_EQ(form->gb_E->width(), 368);

    // The same loads in a frame member give the narrow box, and are dropped.
    model.Store.FrameMode = true;
    // In frame mode the same call both narrows the box and clears StaticLoadsPresent on the model.
    form->LayoutResultsBox();
    ExpectNarrowBox();
    EXPECT_FALSE(model.State.StaticLoadsPresent);
}

TEST_F(MainWindowLayout, GaugeShowsWhileARunProgresses)
{
    // StartProgress swaps the image for the gauge panel, sets the gauge's maximum to 6 with
    // progress 0 and disables the bottom bar; each StepProgress adds one, and EndProgress undoes
    // the swap and re-enables the bar.
    form->StartProgress(6, 0xFF0000);
    EXPECT_TRUE(form->pG->isVisible());
    EXPECT_FALSE(form->Im->isVisible());
    EXPECT_FALSE(form->p_1->isEnabled());
    EXPECT_EQ(form->G->MaxValue(), 6);
    EXPECT_EQ(form->G->Progress(), 0);
    form->StepProgress();
    form->StepProgress();
    EXPECT_EQ(form->G->Progress(), 2);
    form->EndProgress();
    EXPECT_FALSE(form->pG->isVisible());
    EXPECT_TRUE(form->Im->isVisible());
    EXPECT_TRUE(form->p_1->isEnabled());
}

TEST_F(MainWindowLayout, ViewStateGoesBothWays)
{
    ViewState view;
    view.eW = QStringLiteral("12,5");
    view.D_eW = QStringLiteral("0.5");
    view.e_01 = QStringLiteral("120");
    view.e_02 = QStringLiteral("330");
    view.e_03 = QStringLiteral("80");
    view.e_04 = QStringLiteral("70");
    view.e_0x = QStringLiteral("1.5");
    view.e_0y = QStringLiteral("-2");
    view.e_0z = QStringLiteral("45");
    view.rg_P = 2;
    view.rG_R = 1;
    view.cbR = true;
    view.cb_CK = true;
    view.cb_K = true;
    view.ResultCheckBoxes[0] = true;
    view.ResultCheckBoxes[3] = true;
    view.ResultCheckBoxes[12] = true;
    // ApplyViewState leaves EventLock on afterwards.
    form->ApplyViewState(view);
    EXPECT_TRUE(form->EventLock());

    // FillViewState copies the widgets back into model.View; with no member list in use,
    // BT_ListIndex reads 0.
    form->FillViewState();
    const ViewState &read = model.View;
    EXPECT_EQ(read.eW, view.eW);
    EXPECT_EQ(read.D_eW, view.D_eW);
    EXPECT_EQ(read.e_01, view.e_01);
    EXPECT_EQ(read.e_02, view.e_02);
    EXPECT_EQ(read.e_03, view.e_03);
    EXPECT_EQ(read.e_04, view.e_04);
    EXPECT_EQ(read.e_0x, view.e_0x);
    EXPECT_EQ(read.e_0y, view.e_0y);
    EXPECT_EQ(read.e_0z, view.e_0z);
    EXPECT_EQ(read.rg_P, 2);
    EXPECT_EQ(read.rG_R, 1);
    EXPECT_TRUE(read.cbR && read.cb_CK && read.cb_K);
    EXPECT_EQ(read.ResultCheckBoxes, view.ResultCheckBoxes);
    EXPECT_EQ(read.BT_ListIndex, 0);
    // Values set through ApplyViewState do not count as user edits; the single key typed into e_03
    // below does, as ReadViewState then reports.
    EXPECT_FALSE(read.viewEditsChangedByUser);

    form->e_03->setFocus();
    QTest::keyClicks(form->e_03, QStringLiteral("5"));
    EXPECT_TRUE(form->ReadViewState().viewEditsChangedByUser);
}

TEST_F(MainWindowLayout, TextsFollowTheLanguage)
{
    struct Case
    {
        int language;
        const char *comment, *results, *first, *jointDelete;
    };
    // Languages 1 to 3 each have their own texts, while the out-of-range 7 and -1 both read the
    // same texts as index 2.
    const Case cases[] = {
        {1, "Kommentar", "    Ergebnisse  (max)   ", "A und S", "GL- Löschen"},
        {2, "Comment", "    Results  (max)   ", "A and S", "GL- Delete"},
        {3, "Комментарий", "    Результаты  (max)   ", " А и S", "GL- Удалить"},
        // An index that names no language reads English.
        {7, "Comment", "    Results  (max)   ", "A and S", "GL- Delete"},
        {-1, "Comment", "    Results  (max)   ", "A and S", "GL- Delete"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.language);
        form->ApplyLanguage(c.language);
        EXPECT_EQ(form->cb_K->text(), QString::fromUtf8(c.comment));
        EXPECT_EQ(form->gb_E->title(), QString::fromUtf8(c.results));
        EXPECT_EQ(form->rG_R->Items().value(0), QString::fromUtf8(c.first));
        EXPECT_EQ(form->GL_L->text(), QString::fromUtf8(c.jointDelete));
    }
    // With index 2 applied again, the radio group's three items, the load label and an entry under
    // m_G are checked in full.
    form->ApplyLanguage(2);
    EXPECT_EQ(form->rG_R->Items(), QStringList({"A and S", "only S", "only A"}));
    EXPECT_EQ(form->L_Bild->text(), QStringLiteral("Load:"));
    EXPECT_EQ(form->mq4->text(), QStringLiteral(" Correct ."));
}

// The form is built here without being shown and without WindowDialogs. Each listed child must
// carry exactly this object name, and mq1 to mq4 are looked up under m_G rather than under the
// form.
TEST(MainWindowComponents, EveryComponentIsFoundByItsName)
{
    TempSettings settings;
    TempProgramFolder folder;
    Model model;
    ProfileExchange profiles;
    TF_1 form(model, folder.Options(), profiles);
    const char *names[] = {"p_2",      "Im",     "gB_1",    "BT_List",  "BT_L",   "p_BT",  "BT_Neu",
                           "BT_Laden", "BT_Del", "BT_Copy", "BT_Paste", "BT_Exp", "GL_L",  "gb_E",
                           "cb_KN",    "cb_Wn",  "cb_Vb",   "cb_Mb",    "cb_Nn",  "cb_Wb", "cb_Vn",
                           "cb_Mn",    "cb_Nb",  "cb_Vk",   "cb_Mk",    "cb_Wk",  "cb_Nk", "L_Bild",
                           "rG_R",     "pm_R",   "im_R",    "p_K",      "Kom",    "pG",    "G",
                           "p_1",      "gB_2",   "rg_P",    "cb_K",     "cb_CK",  "p_XYZ", "e_0x",
                           "e_0y",     "e_0z",   "p_Edit",  "sB_1",     "sB_2",   "cbR",   "sB_3",
                           "sb_Z",     "gB_0",   "p_Ew",    "e_01",     "e_02",   "e_03",  "e_04",
                           "eW",       "L2",     "D_eW",    "L5",       "sb_B",   "sb_N",  "sb_O",
                           "sb_S",     "sb_P",   "m_G"};
    for (const char *name : names)
        EXPECT_NE(form.findChild<QObject *>(QLatin1String(name)), nullptr) << name;
    for (const char *name : {"mq1", "mq2", "mq3", "mq4"})
        EXPECT_NE(form.m_G->findChild<QObject *>(QLatin1String(name)), nullptr) << name;
    EXPECT_EQ(form.objectName(), QStringLiteral("TF_1"));
    // A 48x99 vertical bar, which gives the 50x101 gauge panel that the layout tests expect.
    EXPECT_EQ(form.G->size(), QSize(48, 99));
    EXPECT_EQ(form.G->Kind(), gkVerticalBar);
    // Buttons without a caption show a glyph instead of standing blank.
    for (QPushButton *button : {form.sB_1, form.sB_2, form.sb_P})
        EXPECT_FALSE(button->icon().isNull()) << button->objectName().toStdString();
}

} // namespace
