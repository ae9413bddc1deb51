// The grid of run-time rows: cells found by name, their place, what they
// report, and rows that go at once from every lookup.
#include "CellGrid.h"
#include "TDEingabe.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct Grid
{
    QWidget window;
    CellGrid *grid = new CellGrid(&window);

    Grid()
    {
        grid->setObjectName("sb_S");
        grid->setGeometry(0, 0, 300, 100);
        for (int row = 0; row < 3; ++row) {
            grid->AddRow(QStringLiteral("p_s%1").arg(row), 200, 21);
            auto *label = new QLabel(QString::number(row));
            label->setObjectName(QStringLiteral("pe_s%1").arg(row));
            grid->AddCell(row, -1, label, QRect(0, 1, 40, 20));
            for (int column = 0; column < 2; ++column) {
                auto *cell = new TDEingabe;
                cell->setObjectName(QStringLiteral("eS_%1%2").arg(row).arg(column));
                grid->AddCell(row, column, cell, QRect(40 + 60 * column, 1, 58, 19));
            }
        }
        window.resize(300, 100);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    TDEingabe *Cell(const char *name) { return window.findChild<TDEingabe *>(name); }
};

TEST(CellGrid, CellsAreFoundByNameAndKnowTheirPlace)
{
    Grid g;
    EXPECT_EQ(g.grid->RowCount(), 3);
    TDEingabe *cell = g.Cell("eS_21");
    ASSERT_TRUE(cell);
    EXPECT_EQ(CellGrid::RowOf(cell), 2);
    EXPECT_EQ(CellGrid::ColumnOf(cell), 1);
    EXPECT_EQ(g.grid->Cell(2, 1), cell);
    EXPECT_EQ(CellGrid::RowOf(g.window.findChild<QLabel *>("pe_s1")), 1);
    EXPECT_EQ(CellGrid::ColumnOf(g.window.findChild<QLabel *>("pe_s1")), -1);
    EXPECT_EQ(CellGrid::RowOf(&g.window), -1);
    EXPECT_EQ(g.grid->Row(1)->y(), 20) << "rows 20 apart";
    EXPECT_EQ(g.grid->Row(1)->objectName(), "p_s1");
}

TEST(CellGrid, ReportsEnteringLeavingKeysAndTheContextMenu)
{
    Grid g;
    QSignalSpy entered(g.grid, &CellGrid::CellEntered);
    QSignalSpy left(g.grid, &CellGrid::CellLeft);
    QSignalSpy context(g.grid, &CellGrid::CellContextMenu);
    g.Cell("eS_00")->setFocus();
    g.Cell("eS_11")->setFocus();
    ASSERT_EQ(entered.size(), 2);
    EXPECT_EQ(entered[1], (QList<QVariant>{1, 1}));
    ASSERT_EQ(left.size(), 1);
    EXPECT_EQ(left[0], (QList<QVariant>{0, 0}));

    // A handler that accepts a key keeps it from the cell.
    QObject::connect(g.grid, &CellGrid::CellKeyPressed, [](int, int, QKeyEvent *key) {
        if (key->key() == Qt::Key_A) key->accept();
    });
    QTest::keyClicks(g.Cell("eS_11"), "ab");
    EXPECT_EQ(g.Cell("eS_11")->text(), "b");

    QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(2, 2), QPoint(20, 30));
    QCoreApplication::sendEvent(g.window.findChild<QLabel *>("pe_s2"), &menu);
    ASSERT_EQ(context.size(), 1);
    EXPECT_EQ(context[0][0].toInt(), 2);
    EXPECT_EQ(context[0][1].toInt(), -1);
}

TEST(CellGrid, ClearedRowsLeaveEveryLookupAtOnce)
{
    Grid g;
    QSignalSpy left(g.grid, &CellGrid::CellLeft);
    g.Cell("eS_10")->setFocus();
    g.grid->Clear();
    EXPECT_EQ(g.grid->RowCount(), 0);
    EXPECT_FALSE(g.Cell("eS_10"));
    EXPECT_FALSE(g.window.findChild<QFrame *>("p_s0"));
    EXPECT_TRUE(left.isEmpty()) << "a row that goes is not left";
    // New rows start at the top again.
    g.grid->AddRow("p_s0", 200, 21);
    EXPECT_EQ(g.grid->Row(0)->y(), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Rows as wide as the box less 3 pixels, as the forms make them, in a box
// three rows high: with four rows and more the bar up and down takes its
// room from the rows' right end, which no cell uses, and never a bar across.
TEST(CellGrid, RowsScrollOnlyUpAndDownAndEveryColumnStaysInView)
{
    QWidget window;
    auto *grid = new CellGrid(&window);
    grid->setFrameShape(QFrame::NoFrame);
    grid->SetRowPitch(22);
    grid->setGeometry(0, 0, 300, 70);
    window.resize(320, 100);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    for (int row = 0; row < 5; ++row) {
        grid->AddRow(QStringLiteral("p_s%1").arg(row), 297, 22);
        for (int column = 0; column < 3; ++column) {
            auto *cell = new TDEingabe;
            cell->setObjectName(QStringLiteral("eS_%1%2").arg(row).arg(column));
            grid->AddCell(row, column, cell, QRect(10 + 80 * column, 0, 80, 22));
        }
        QCoreApplication::processEvents();
        EXPECT_FALSE(grid->horizontalScrollBar()->isVisible()) << row;
        EXPECT_EQ(grid->horizontalScrollBar()->maximum(), 0) << row;
        EXPECT_EQ(grid->verticalScrollBar()->isVisible(), row >= 3) << row;
        EXPECT_LE(grid->widget()->width(), grid->viewport()->width()) << row;
        EXPECT_GE(grid->viewport()->width(), 250) << "the last column in view";
    }
    // The bar reaches the last row whole; Tab to a cell out of view brings
    // it in without moving sideways.
    QScrollBar &bar = *grid->verticalScrollBar();
    bar.setValue(bar.maximum());
    EXPECT_LE(grid->Row(4)->geometry().bottom() - bar.value(), grid->viewport()->height() - 1);
    bar.setValue(0);
    auto *first = window.findChild<TDEingabe *>("eS_00");
    first->setFocus();
    for (int i = 0; i < 14; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "eS_42");
    EXPECT_GT(bar.value(), 0);
    EXPECT_EQ(grid->horizontalScrollBar()->value(), 0);

    // Emptied, the grid has nothing to scroll.
    grid->Clear();
    QCoreApplication::processEvents();
    EXPECT_FALSE(bar.isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A table filled at once is shown when the filling ends, with the box sized
// to its rows; with the focus in a cell its rows are shown one by one, so
// that the focus stays where it is.
TEST(CellGrid, RowsFilledTogetherAreShownWhenTheFillingEnds)
{
    Grid g;
    g.grid->Clear();
    const auto fill = [&](int first, int count) {
        const CellGrid::Filling filling(*g.grid);
        for (int row = first; row < first + count; ++row) {
            g.grid->AddRow(QStringLiteral("p_s%1").arg(row), 200 + row, 21);
            auto *cell = new TDEingabe;
            cell->setObjectName(QStringLiteral("eS_%1%2").arg(row).arg(0));
            g.grid->AddCell(row, 0, cell, QRect(40, 1, 58, 19));
        }
        return g.grid->Row(first)->isVisible();
    };
    EXPECT_FALSE(fill(0, 50)) << "out of sight while it fills";
    EXPECT_EQ(g.grid->RowCount(), 50);
    for (const int row : {0, 49}) {
        EXPECT_TRUE(g.grid->Row(row)->isVisible()) << row;
        EXPECT_TRUE(g.grid->Cell(row, 0)->isVisible()) << row;
    }
    EXPECT_EQ(g.grid->Row(49)->y(), 49 * 20);
    EXPECT_EQ(g.grid->widget()->height(), 49 * 20 + 21);
    EXPECT_EQ(g.grid->widget()->width(), std::min(249, g.grid->viewport()->width()));

    g.Cell("eS_10")->setFocus();
    EXPECT_TRUE(fill(50, 3)) << "shown as it is added";
    EXPECT_EQ(QApplication::focusWidget(), g.Cell("eS_10"));
    EXPECT_TRUE(g.grid->Row(52)->isVisible());
    g.grid->Clear();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Cleared rows are destroyed at once, so that the rows built next never
// stand beside them; only the row whose cell is being told of an event stays
// until that event is done, and the row whose cell had the focus until the
// event loop comes round.
TEST(CellGrid, ClearedRowsGoAtOnceButTheOneInUse)
{
    Grid g;
    g.Cell("eS_01")->setFocus();
    QPointer<QFrame> rows[3] = {g.grid->Row(0), g.grid->Row(1), g.grid->Row(2)};
    bool cleared = false;
    QObject::connect(g.grid, &CellGrid::CellKeyPressed, [&](int row, int, QKeyEvent *) {
        if (row != 2 || cleared) return;
        cleared = true;
        g.grid->Clear();
        EXPECT_TRUE(rows[0]) << "the focus was in its cell";
        EXPECT_FALSE(rows[1]);
        EXPECT_TRUE(rows[2]) << "its cell is being told";
    });
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QCoreApplication::sendEvent(g.Cell("eS_20"), &key);
    ASSERT_TRUE(cleared);
    EXPECT_EQ(g.grid->RowCount(), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(rows[0]);
    EXPECT_FALSE(rows[2]);
}

// A row out of view is out of sight while it changes and shown again after;
// a row in view, and one holding the focus, change as they are.
TEST(CellGrid, ARowOutOfViewIsOutOfSightWhileItChanges)
{
    Grid g;
    for (int row = 3; row < 20; ++row)
        g.grid->AddRow(QStringLiteral("p_s%1").arg(row), 200, 21);
    ASSERT_LT(g.grid->viewport()->height(), 15 * 20);
    for (const int row : {0, 15}) {
        SCOPED_TRACE(row);
        const CellGrid::Change change(*g.grid, row);
        EXPECT_EQ(g.grid->Row(row)->isVisible(), row == 0);
    }
    EXPECT_TRUE(g.grid->Row(15)->isVisible());
    g.grid->ScrollToRow(2);
    g.Cell("eS_21")->setFocus();
    g.grid->ScrollToRow(15);
    {
        const CellGrid::Change change(*g.grid, 2);
        EXPECT_TRUE(g.grid->Row(2)->isVisible()) << "its cell has the focus";
    }
    EXPECT_TRUE(g.Cell("eS_21")->hasFocus());
}

} // namespace
