// Editing the point table of a large profile: a deleted, restored or added
// point changes the rows it changes and leaves the table where it is
// scrolled with the cell that has the focus; the rows shown are always those
// a table built anew would show. No edit and no second open lets a second
// table stand beside the first.
#include "CellGrid.h"
#include "TDEingabe.h"
#include "WidgetColours.h"
#include "support/EditorBench.h"

#include <QAction>
#include <QChildEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A thin-walled fragment with returns and closures, which name points by
// their row (one a point after it), and an arc.
QStringList ThinWalledProfile()
{
    return {"&-HxB 300x300;3", "Fr-1-L0;0;0;0;5;5;1", "0;S;0;0;-;-",     "1;G;0;100;-;6",
            "2;S;5;-;-;6",     "3;O;1;-;-;0",         "4;G;-50;100;-;6", "5;D;0;50;90;4",
            "6;O;0;-;-;0",     "7;G;80;0;-;10",       "8;S;4;-;-;10",    "9;G;80;-40;-;10",
            "Fr-end",          "** Pr-end **"};
}

// What a row shows: its label and every cell's text, state and colours.
QStringList RowsShown(TProfil &editor)
{
    QStringList rows;
    for (int row = 0; row < editor.sb_S->RowCount(); ++row) {
        const auto *label = qobject_cast<QLabel *>(editor.sb_S->Cell(row, -1));
        QString shown = label->text() + QStringLiteral(" %1/%2")
                                            .arg(BackgroundColour(*label), 0, 16)
                                            .arg(FontColour(*label), 0, 16);
        for (int column = 0; column < 5; ++column) {
            const QWidget *cell = editor.sb_S->Cell(row, column);
            shown += QStringLiteral(" | %1 %2 %3/%4")
                         .arg(qobject_cast<const TDEingabe *>(cell)->text())
                         .arg(cell->isEnabled() ? "on" : "off")
                         .arg(EditColour(*cell), 0, 16)
                         .arg(FontColour(*cell), 0, 16);
        }
        rows << shown;
    }
    return rows;
}

void CtrlDown(QWidget *cell)
{
    cell->setFocus();
    QTest::keyClick(cell, Qt::Key_Down, Qt::ControlModifier);
}

// Every edit at every row of a thin-walled fragment: the rows the edit shows
// again are those the whole table built anew shows, references that name
// points behind an added point included.
TEST(ProfileEditorEdits, TheRowsShownAfterEachEditAreThoseOfATableBuiltAnew)
{
    EditorBench bench;
    bench.exchange.ProfileText = ThinWalledProfile();
    bench.Show(ProfileCaller::SectionDialog);
    TProfil &editor = bench.editor;
    const auto compare = [&](const char *edit, int row) {
        SCOPED_TRACE(std::string(edit) + " at row " + std::to_string(row));
        const QStringList shown = RowsShown(editor);
        editor.ShowFragmentPoints(editor.Document().CurrentFragment);
        ASSERT_EQ(shown, RowsShown(editor));
    };
    // Each point gets two rows after it: point i stands in row 3 i.
    const int points = editor.sb_S->RowCount();
    for (int point = 0; point < points; ++point) {
        const int row = 3 * point;
        editor.pSContextPopup(row, QPoint());
        if (editor.ms2->isEnabled()) {
            editor.ms2->trigger();
            compare("delete", row);
            editor.pSContextPopup(row, QPoint());
            editor.ms3->trigger();
            compare("restore", row);
        }
        editor.pSContextPopup(row, QPoint());
        editor.ms1->trigger();
        compare("add", row);
        CtrlDown(bench.Find<TDEingabe>(QStringLiteral("eS_%1%2").arg(row).arg(1)));
        compare("Ctrl+Down", row);
    }
    // The returns and the closures still name the points they named: points
    // 5, 1, 0 and 4, now in rows 15, 3, 0 and 12.
    ASSERT_EQ(bench.Profile().PointTables[0].size(), 30u);
    EXPECT_EQ(bench.PointField(0, 6, PointXField), "15");
    EXPECT_EQ(bench.PointField(0, 9, PointXField), "3");
    EXPECT_EQ(bench.PointField(0, 18, PointXField), "0");
    EXPECT_EQ(bench.PointField(0, 24, PointXField), "12");
    // Points that a return or the closure names are not deleted.
    for (const auto &[text, caption] : bench.host.Messages)
        EXPECT_EQ(text, "The return point cannot be removed.");
}

// Far down a table of 300 points: the edits keep the rows of other points
// (they are not built anew), the table where it is scrolled and the cell
// that has the focus; an added point takes the focus in its own row.
TEST(ProfileEditorEdits, AnEditKeepsTheScrollAndTheCellWithTheFocus)
{
    EditorBench bench;
    const QString file = bench.File("Points300.kztp");
    WriteLines(file, StraightProfile(299));
    bench.Show(ProfileCaller::Alone, file);
    TProfil &editor = bench.editor;
    ASSERT_EQ(editor.sb_S->RowCount(), 300);
    auto *cell = bench.Find<TDEingabe>("eS_2501");
    cell->setFocus();
    const int scroll = editor.sb_S->verticalScrollBar()->value();
    ASSERT_GT(scroll, 0);
    const QPointer<QWidget> first = editor.sb_S->Cell(0, 1);
    const QPointer<QWidget> last = editor.sb_S->Cell(299, 1);

    editor.pSContextPopup(252, QPoint());
    editor.ms2->trigger();
    EXPECT_EQ(bench.PointField(0, 252, PointNumberField), "x");
    EXPECT_EQ(bench.Find<QLabel>("pe_s252")->text(), "x");
    EXPECT_FALSE(bench.Find<TDEingabe>("eS_2521")->isEnabled());
    EXPECT_EQ(editor.sb_S->verticalScrollBar()->value(), scroll);
    EXPECT_TRUE(cell->hasFocus());

    editor.pSContextPopup(252, QPoint());
    editor.ms3->trigger();
    EXPECT_EQ(bench.Find<QLabel>("pe_s252")->text(), "252");
    EXPECT_TRUE(bench.Find<TDEingabe>("eS_2521")->isEnabled());
    EXPECT_EQ(editor.sb_S->verticalScrollBar()->value(), scroll);
    EXPECT_TRUE(cell->hasFocus());

    // The point of row 250 stays in its row; its copy follows it.
    editor.pSContextPopup(250, QPoint());
    editor.ms1->trigger();
    ASSERT_EQ(editor.sb_S->RowCount(), 301);
    EXPECT_EQ(bench.Find<TDEingabe>("eS_2511")->text(), cell->text());
    EXPECT_TRUE(bench.Find<TDEingabe>("eS_2511")->hasFocus());
    EXPECT_EQ(bench.Find<TDEingabe>("eS_3001")->text(), "49") << "the last point, a row on";
    EXPECT_EQ(first, editor.sb_S->Cell(0, 1)) << "rows are not built anew";
    EXPECT_EQ(last, editor.sb_S->Cell(299, 1));

    // A deleted point whose cell has the focus gives it to the table, which
    // stays where it is.
    auto *own = bench.Find<TDEingabe>("eS_2512");
    own->setFocus();
    const int scrolled = editor.sb_S->verticalScrollBar()->value();
    editor.pSContextPopup(251, QPoint());
    editor.ms2->trigger();
    EXPECT_FALSE(own->hasFocus());
    EXPECT_EQ(editor.sb_S->verticalScrollBar()->value(), scrolled);
    EXPECT_TRUE(bench.host.Messages.empty());
}

// Counts the rows a grid holds while the rows come and go: a row is counted
// from when its grid takes it in until it is destroyed.
class RowCounter : public QObject
{
public:
    int Rows = 0;
    int Most = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::ChildAdded) return false;
        QObject *row = static_cast<QChildEvent *>(event)->child();
        if (!row->isWidgetType()) return false;
        Most = std::max(Most, ++Rows);
        connect(row, &QObject::destroyed, this, [this] { --Rows; });
        return false;
    }
};

// The rows of a table go before the rows of another are built: no edit and
// no second open lets the editor hold two tables at once.
TEST(ProfileEditorEdits, NoEditOrSecondOpenHoldsTwoTablesAtOnce)
{
    EditorBench bench;
    const QString file = bench.File("Points300.kztp");
    WriteLines(file, StraightProfile(299));
    const QString second = bench.File("Points200.kztp");
    WriteLines(second, StraightProfile(199));
    RowCounter counter;
    bench.editor.sb_S->widget()->installEventFilter(&counter);
    bench.Show(ProfileCaller::Alone, file);
    TProfil &editor = bench.editor;
    ASSERT_EQ(counter.Rows, 300);

    editor.pSContextPopup(150, QPoint());
    editor.ms2->trigger();
    editor.pSContextPopup(150, QPoint());
    editor.ms3->trigger();
    editor.pSContextPopup(150, QPoint());
    editor.ms1->trigger();
    CtrlDown(bench.Find<TDEingabe>("eS_1001"));
    editor.MoveClick(1, 0);
    EXPECT_EQ(counter.Rows, 302);
    EXPECT_EQ(counter.Most, 302);

    bench.host.KeepAnswers.push_back(false);
    bench.host.OpenNames.push_back(second);
    editor.sb_OpenClick();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(editor.sb_S->RowCount(), 200);
    EXPECT_EQ(counter.Rows, 200);
    EXPECT_EQ(counter.Most, 302) << "the rows of the first profile went first";
}

} // namespace
