// What a grid of run-time rows must show once its form is on the screen: no
// bar across and nothing to scroll sideways, every cell within the box, and
// the last row whole when the bar up and down is at its end.
#pragma once

#include "CellGrid.h"

#include <QCoreApplication>
#include <QFrame>
#include <QScrollBar>
#include <QStringList>

inline QStringList GridFaults(CellGrid &grid)
{
    // The bars show and hide themselves once the events are through.
    QCoreApplication::processEvents();
    QStringList faults;
    const QString name = grid.objectName();
    if (grid.horizontalScrollBar()->isVisible()) faults << name + ": a bar across";
    if (grid.horizontalScrollBar()->maximum() > 0) faults << name + ": scrolls sideways";
    const int width = grid.viewport()->width();
    const int height = grid.viewport()->height();
    for (int row = 0; row < grid.RowCount(); ++row) {
        const QFrame *panel = grid.Row(row);
        for (const QWidget *cell : panel->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (panel->x() + cell->geometry().right() >= width)
                faults << cell->objectName() + " lies beyond the box";
        }
    }
    if (grid.RowCount() == 0) return faults;
    QScrollBar &bar = *grid.verticalScrollBar();
    const int last = grid.Row(grid.RowCount() - 1)->geometry().bottom();
    if (last >= height && !bar.isVisible()) faults << name + ": rows below the box, no bar";
    const int before = bar.value();
    bar.setValue(bar.maximum());
    if (last - bar.value() >= height) faults << name + ": the last row is out of reach";
    bar.setValue(before);
    return faults;
}
