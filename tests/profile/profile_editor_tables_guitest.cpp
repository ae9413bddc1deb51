// The editor's run-time rows as the user meets them: named cells, typing a
// point type, the keys, the popup items, and the fragment list with kinds
// and symmetry.
#include "CellGrid.h"
#include "DesktopServices.h"
#include "TDEingabe.h"
#include "WidgetColours.h"
#include "support/EditorBench.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The edit colour expected of a disabled cell.
constexpr uint32_t LightGrey = 0xD7D7D7;

// Shows the rectangle in section-dialog mode; this is the start point of every test that uses it.
struct MassiveBench : EditorBench
{
    MassiveBench()
    {
        exchange.ProfileText = RectangleText();
        Show(ProfileCaller::SectionDialog);
    }
    TDEingabe *Cell(int row, int column) { return Find<TDEingabe>(CellName(row, column)); }
    // Joins row and column with no separator: row 2, column 1 gives "eS_21"; row 299, column 1
    // gives "eS_2991".
    static QString CellName(int row, int column)
    {
        return QStringLiteral("eS_%1%2").arg(row).arg(column);
    }
};

// The rectangle's five points give five rows. Each row has a frame p_s, a number label pe_s and
// five cells; there is no sixth row.
TEST(ProfileEditorPoints, EveryCellOfTheTableIsFoundByItsName)
{
    MassiveBench bench;
    for (int row = 0; row < 5; ++row) {
        EXPECT_TRUE(bench.Find<QFrame>(QStringLiteral("p_s%1").arg(row))) << row;
        EXPECT_TRUE(bench.Find<QLabel>(QStringLiteral("pe_s%1").arg(row))) << row;
        for (int column = 0; column < 5; ++column)
            ASSERT_TRUE(bench.Cell(row, column)) << row << "," << column;
    }
    EXPECT_FALSE(bench.Find<QWidget>("eS_50"));
    // The start point's type cell is disabled, so row 0 can never be given another type.
    EXPECT_FALSE(bench.Cell(0, 0)->isEnabled()) << "the start point stays the start point";
    EXPECT_EQ(bench.Cell(1, 0)->text(), "G");
    EXPECT_EQ(bench.Cell(1, 1)->text(), "60");
    // A straight edge of a massive fragment uses neither angle nor thickness.
    EXPECT_FALSE(bench.Cell(1, 3)->isEnabled());
    EXPECT_EQ(EditColour(*bench.Cell(1, 3)), LightGrey);
    // The X cell of an ordinary point is drawn in blue.
    EXPECT_EQ(FontColour(*bench.Cell(1, 1)), 0x0000FFu);
    // Row 2's frame sits at y 40.
    EXPECT_EQ(bench.Find<QFrame>("p_s2")->y(), 40);
    EXPECT_EQ(bench.Find<QLabel>("pe_s0")->text(), "0");
    EXPECT_EQ(bench.Find<QLabel>("peV_0")->text(), "1");
    EXPECT_EQ(bench.Find<TDEingabe>("eV_0")->text(), "M0");
}

// A typed type is stored at once: "d" becomes "D", and an arc enables the angle cell with a white
// background.
TEST(ProfileEditorPoints, ATypeTakesEffectWhileItIsTyped)
{
    MassiveBench bench;
    TDEingabe *type = bench.Cell(2, 0);
    type->setFocus();
    type->selectAll();
    QTest::keyClicks(type, "d");
    EXPECT_EQ(type->text(), "D");
    EXPECT_EQ(bench.PointField(0, 2, PointTypeField), "D") << "stored at once";
    EXPECT_TRUE(bench.Cell(2, 3)->isEnabled()) << "an arc has an angle";
    EXPECT_EQ(EditColour(*bench.Cell(2, 3)), 0xFFFFFFu);

    // Closure and return points belong to thin-walled profiles.
    TDEingabe *other = bench.Cell(3, 0);
    other->setFocus();
    other->selectAll();
    QTest::keyClicks(other, "s");
    EXPECT_EQ(other->text(), "?");
    EXPECT_TRUE(other->hasFocus());
    EXPECT_EQ(bench.PointField(0, 3, PointTypeField), "G");
    EXPECT_TRUE(bench.host.Messages.empty());
}

// In the channel, row 3 is a return point: its type is green, its Y cell is disabled and its t is
// 0.
TEST(ProfileEditorPoints, AReturnPointInAThinWalledProfileIsGreenWithItsThicknessZero)
{
    EditorBench bench;
    bench.exchange.ProfileText = ChannelText();
    bench.Show(ProfileCaller::SectionDialog);
    auto *type = bench.Find<TDEingabe>("eS_30");
    ASSERT_TRUE(type);
    EXPECT_EQ(type->text(), "O");
    EXPECT_EQ(FontColour(*type), 0x008000u);
    EXPECT_FALSE(bench.Find<TDEingabe>("eS_32")->isEnabled());
    EXPECT_EQ(bench.Find<TDEingabe>("eS_34")->text(), "0");

    // A closure typed in: the closed-areas message, X 0, Y "-", the previous t.
    auto *closure = bench.Find<TDEingabe>("eS_40");
    closure->setFocus();
    closure->selectAll();
    QTest::keyClicks(closure, "s");
    ASSERT_EQ(bench.host.Messages.size(), 1u);
    EXPECT_EQ(bench.host.Messages[0].second, "This type is not recommended.");
    EXPECT_EQ(bench.PointField(0, 4, PointTypeField), "S");
    EXPECT_EQ(bench.PointField(0, 4, PointXField), "0");
    EXPECT_EQ(bench.PointField(0, 4, PointYField), "-");
    EXPECT_EQ(bench.Find<TDEingabe>("eS_44")->text(), "0");
}

// The arrow keys wrap around the grid, and Ctrl+Down adds a point.
TEST(ProfileEditorPoints, KeysMoveTheFocusAndAddPoints)
{
    EditorBench bench;
    bench.exchange.ProfileText = ChannelText();
    bench.Show(ProfileCaller::SectionDialog);
    // Right from the t column goes round to X of the same row.
    auto *t = bench.Find<TDEingabe>("eS_24");
    t->setFocus();
    QTest::keyClick(t, Qt::Key_Right);
    EXPECT_TRUE(bench.Find<TDEingabe>("eS_21")->hasFocus());
    // Down from the last row wraps to the first.
    auto *x4 = bench.Find<TDEingabe>("eS_41");
    x4->setFocus();
    QTest::keyClick(x4, Qt::Key_Down);
    EXPECT_TRUE(bench.Find<TDEingabe>("eS_01")->hasFocus());
    // Up from the first row wraps to the last.
    QTest::keyClick(bench.Find<TDEingabe>("eS_01"), Qt::Key_Up);
    EXPECT_TRUE(bench.Find<TDEingabe>("eS_41")->hasFocus());

    // Ctrl+Down on the last row appends a copy, on another row inserts a
    // straight edge after it.
    QTest::keyClick(bench.Find<TDEingabe>("eS_41"), Qt::Key_Down, Qt::ControlModifier);
    ASSERT_EQ(bench.Profile().PointTables[0].size(), 6u);
    ASSERT_TRUE(bench.Find<TDEingabe>("eS_50"));
    EXPECT_TRUE(bench.Find<TDEingabe>("eS_50")->hasFocus());
    EXPECT_EQ(bench.PointField(0, 5, PointXField), "80");
    // On row 1, Ctrl+Down inserts a straight edge G at row 2 with Y 200. The return point moves to
    // row 4, its X still 0 naming the start point, and the focus goes to row 2.
    QTest::keyClick(bench.Find<TDEingabe>("eS_11"), Qt::Key_Down, Qt::ControlModifier);
    ASSERT_EQ(bench.Profile().PointTables[0].size(), 7u);
    EXPECT_EQ(bench.PointField(0, 2, PointTypeField), "G");
    EXPECT_EQ(bench.PointField(0, 2, PointYField), "200");
    EXPECT_EQ(bench.PointField(0, 4, PointTypeField), "O");
    EXPECT_EQ(bench.PointField(0, 4, PointXField), "0") << "it names the start point still";
    EXPECT_TRUE(bench.Find<TDEingabe>("eS_21")->hasFocus());
}

// On row 0 the popup only offers ms1; both delete and restore are disabled.
TEST(ProfileEditorPoints, ThePopupDeletesAndRestoresPointsButNotTheStartPoint)
{
    MassiveBench bench;
    bench.editor.pSContextPopup(0, QPoint());
    EXPECT_FALSE(bench.editor.ms2->isEnabled());
    EXPECT_FALSE(bench.editor.ms3->isEnabled());
    EXPECT_TRUE(bench.editor.ms1->isEnabled());

    // Deleting row 2 keeps the row but sets its number to "x". The label shows "x" on blue, and
    // its X cell is disabled.
    bench.editor.pSContextPopup(2, QPoint());
    ASSERT_TRUE(bench.editor.ms2->isEnabled());
    bench.editor.ms2->trigger();
    EXPECT_EQ(bench.PointField(0, 2, PointNumberField), "x");
    EXPECT_EQ(bench.Find<QLabel>("pe_s2")->text(), "x");
    EXPECT_FALSE(bench.Cell(2, 1)->isEnabled());
    EXPECT_EQ(BackgroundColour(*bench.Find<QLabel>("pe_s2")), 0x0000FFu);

    // On a deleted row only restore is enabled, and it gives back the number "2" and the cells.
    bench.editor.pSContextPopup(2, QPoint());
    EXPECT_FALSE(bench.editor.ms2->isEnabled());
    ASSERT_TRUE(bench.editor.ms3->isEnabled());
    bench.editor.ms3->trigger();
    EXPECT_EQ(bench.Find<QLabel>("pe_s2")->text(), "2");
    EXPECT_TRUE(bench.Cell(2, 1)->isEnabled());
}

// The first fragment cannot be deleted. The second is marked "x"; entering its row then shows no
// points, and restoring it shows its four again.
TEST(ProfileEditorFragments, DeletingAndRestoringTheSecondOfThree)
{
    EditorBench bench;
    bench.exchange.ProfileText = ThreeFragmentsText();
    bench.Show(ProfileCaller::SectionDialog);
    bench.editor.pVContextPopup(0, QPoint());
    EXPECT_FALSE(bench.editor.N2->isEnabled()) << "the first fragment stays";
    bench.editor.pVContextPopup(1, QPoint());
    ASSERT_TRUE(bench.editor.N2->isEnabled());
    bench.editor.N2->trigger();
    EXPECT_EQ(bench.Find<QLabel>("peV_1")->text(), "x");
    EXPECT_EQ(bench.Profile().FragmentTable[1][FragmentNumberField], "x");
    // Its points are not shown when its row is entered.
    bench.editor.pvEnter(1);
    EXPECT_EQ(bench.editor.sb_S->RowCount(), 0);

    bench.editor.pVContextPopup(1, QPoint());
    ASSERT_TRUE(bench.editor.N1->isEnabled());
    bench.editor.N1->trigger();
    EXPECT_EQ(bench.Find<QLabel>("peV_1")->text(), "2");
    EXPECT_EQ(bench.editor.sb_S->RowCount(), 4);
}

// Clicking AUL_3 turns the new profile's code from "-0" to "L0". It hides sb_N, sb_D and cb_Z, and
// disables P9 and B_1.
TEST(ProfileEditorFragments, TheThinWalledKindHidesWhatDoesNotApply)
{
    EditorBench bench;
    bench.Show(ProfileCaller::SectionDialog);
    ASSERT_TRUE(bench.editor.AUL_3->isEnabled());
    bench.editor.AUL_3->click();
    EXPECT_TRUE(bench.editor.Document().ThinWalledMode);
    EXPECT_EQ(bench.Profile().FragmentTable[0][FragmentCodeField], "L0");
    EXPECT_FALSE(bench.editor.sb_N->isVisible());
    EXPECT_FALSE(bench.editor.sb_D->isVisible());
    EXPECT_FALSE(bench.editor.cb_Z->isVisible());
    EXPECT_FALSE(bench.editor.P9->isEnabled());
    EXPECT_FALSE(bench.editor.B_1->isEnabled());
    // Selecting the fragment again keeps every kind button disabled.
    bench.editor.bvEnter(0);
    EXPECT_FALSE(bench.editor.AUL_1->isEnabled());
    EXPECT_FALSE(bench.editor.AUL_2->isEnabled());
    EXPECT_FALSE(bench.editor.AUL_3->isEnabled());
    EXPECT_TRUE(bench.editor.AUL_3->isChecked());
}

TEST(ProfileEditorFragments, ASymmetryBoxChangesTheCodeOnce)
{
    MassiveBench bench;
    // Cleared so that only the click can set the flag.
    bench.editor.Document().ProfileModified = false;
    const int fillBefore = CountColour(bench.editor.ImImage(), 0x797979);
    // w41 sets the code to "M3", leaves it the only box checked and draws more fill. Clicking it
    // again changes nothing and does not mark the document modified.
    bench.editor.w41->click();
    EXPECT_EQ(bench.Profile().FragmentTable[0][FragmentCodeField], "M3");
    EXPECT_EQ(bench.Find<TDEingabe>("eV_0")->text(), "M3");
    EXPECT_TRUE(bench.editor.w41->isChecked());
    for (QCheckBox *other :
         {bench.editor.w11, bench.editor.w21, bench.editor.w31, bench.editor.w51})
        EXPECT_FALSE(other->isChecked());
    EXPECT_TRUE(bench.editor.Document().ProfileModified);
    EXPECT_GT(CountColour(bench.editor.ImImage(), 0x797979), fillBefore) << "drawn twice now";

    bench.editor.Document().ProfileModified = false;
    bench.editor.w41->click();
    EXPECT_EQ(bench.Profile().FragmentTable[0][FragmentCodeField], "M3");
    EXPECT_TRUE(bench.editor.w41->isChecked());
    EXPECT_FALSE(bench.editor.Document().ProfileModified);
}

// With several fragments cb_Z starts checked, which disables P9 and the point grid; unchecking it
// enables both.
TEST(ProfileEditorFragments, AllFragmentsLockSymmetryAndPoints)
{
    EditorBench bench;
    bench.exchange.ProfileText = ThreeFragmentsText();
    bench.Show(ProfileCaller::SectionDialog);
    ASSERT_TRUE(bench.editor.cb_Z->isChecked()) << "a profile of several fragments";
    EXPECT_FALSE(bench.editor.P9->isEnabled());
    EXPECT_FALSE(bench.editor.sb_S->isEnabled());
    bench.editor.cb_Z->click();
    EXPECT_TRUE(bench.editor.P9->isEnabled());
    EXPECT_TRUE(bench.editor.sb_S->isEnabled());
}

// Records each address in place of opening it and reports success.
class RecordedDesktop : public DesktopServices
{
public:
    bool openUrl(const QString &address) override
    {
        Addresses.append(address);
        return true;
    }
    QStringList Addresses;
};

// F1 in a cell, in the box size and on a button each opens the help page once, so three addresses
// are recorded.
TEST(ProfileEditorForm, F1InAnyControlOpensTheHelpPage)
{
    MassiveBench bench;
    RecordedDesktop desktop;
    // The recorder is set as the editor's help service, so no real page is opened.
    bench.editor.SetHelp(&desktop);
    QTest::keyClick(bench.Cell(1, 1), Qt::Key_F1);
    QTest::keyClick(bench.editor.e1, Qt::Key_F1);
    QTest::keyClick(bench.editor.sb_Profil, Qt::Key_F1);
    ASSERT_EQ(desktop.Addresses.size(), 3);
    EXPECT_TRUE(desktop.Addresses[0].contains("/En/")) << desktop.Addresses[0].toStdString();
}

} // namespace
