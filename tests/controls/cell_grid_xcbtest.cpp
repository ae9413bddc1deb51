// The grid in a real X server: a table of many rows filled at once is
// painted where it is in view, and the rows scrolled into view are painted
// as they come.
#include "CellGrid.h"
#include "Colors.h"
#include "WidgetColours.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

constexpr uint32_t RowColour = 0x0000FF;   // red, as BGR
constexpr uint32_t LabelColour = 0xFF0000; // blue

// The colours of the grid as the X server shows it in a corner of a row's
// label, clear of its number, and on its panel right of the label.
std::pair<uint32_t, uint32_t> ShownColours(CellGrid &grid, int row)
{
    QCoreApplication::processEvents();
    QTest::qWait(50);
    QCoreApplication::processEvents();
    const QPoint top = grid.Row(row)->mapTo(grid.window(), QPoint(0, 0));
    const QPoint origin = grid.window()->mapToGlobal(QPoint(0, 0));
    const QImage screen =
        QGuiApplication::primaryScreen()
            ->grabWindow(0, origin.x(), origin.y(), grid.window()->width(), grid.window()->height())
            .toImage();
    return {BGRFromRgb(screen.pixel(top.x() + 38, top.y() + 2)),
            BGRFromRgb(screen.pixel(top.x() + 100, top.y() + 10))};
}

TEST(CellGridOnScreen, ATableFilledAtOnceIsPaintedInViewAndAsItScrolls)
{
    QWidget window;
    auto *grid = new CellGrid(&window);
    grid->setGeometry(0, 0, 300, 200);
    window.resize(300, 200);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    constexpr int Rows = 2000;
    {
        const CellGrid::Filling filling(*grid);
        for (int row = 0; row < Rows; ++row) {
            QFrame *panel = grid->AddRow(QStringLiteral("p_s%1").arg(row), 280, 20);
            SetBackgroundColour(*panel, RowColour);
            auto *label = new QLabel(QString::number(row));
            SetBackgroundColour(*label, LabelColour);
            grid->AddCell(row, -1, label, QRect(0, 0, 40, 20));
        }
    }
    EXPECT_EQ(ShownColours(*grid, 0), std::make_pair(LabelColour, RowColour));
    EXPECT_EQ(ShownColours(*grid, 5), std::make_pair(LabelColour, RowColour));
    grid->ScrollToRow(1000);
    EXPECT_EQ(ShownColours(*grid, 1002), std::make_pair(LabelColour, RowColour));
    grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->maximum());
    EXPECT_EQ(ShownColours(*grid, Rows - 1), std::make_pair(LabelColour, RowColour));
}

} // namespace
