#include "CellGrid.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <algorithm>

namespace {

const char *const RowProperty = "gridRow";
const char *const ColumnProperty = "gridColumn";

// Focus that goes to a popup menu or to another window (a message box) and
// comes back from it does not enter or leave a cell.
bool MovesBetweenCells(const QFocusEvent &event)
{
    return event.reason() != Qt::PopupFocusReason && event.reason() != Qt::ActiveWindowFocusReason;
}

} // namespace

CellGrid::CellGrid(QWidget *parent) : QScrollArea(parent), content_(new QWidget)
{
    setWidget(content_);
    setWidgetResizable(false);
    // Every column is shown: the rows scroll only up and down, and no bar
    // across takes the height of a row.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    content_->resize(0, 0);
}

QFrame *CellGrid::AddRow(const QString &name, int width, int height)
{
    auto *row = new QFrame(content_);
    row->setObjectName(name);
    row->setFrameShape(QFrame::NoFrame);
    row->setGeometry(0, rowPitch_ * RowCount(), width, height);
    row->show();
    rows_.push_back(row);
    cells_.emplace_back();
    content_->resize(content_->width(), row->geometry().bottom() + 1);
    FitContentWidth();
    return row;
}

void CellGrid::FitContentWidth()
{
    int widest = 0;
    for (const QFrame *row : rows_)
        widest = std::max(widest, row->width());
    // A row wider than the box (its panel takes in room for the bar) is cut
    // at the box's edge, so that nothing scrolls sideways, not even to show
    // a focused cell.
    content_->resize(std::min(widest, viewport()->width()), content_->height());
}

void CellGrid::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    FitContentWidth();
}

QFrame *CellGrid::Row(int row) const
{
    if (row < 0 || row >= RowCount()) return nullptr;
    return rows_[static_cast<size_t>(row)];
}

void CellGrid::AddCell(int row, int column, QWidget *cell, const QRect &geometry)
{
    QFrame *panel = Row(row);
    if (!panel || !cell) return;
    cell->setParent(panel);
    cell->setGeometry(geometry);
    cell->setProperty(RowProperty, row);
    cell->setProperty(ColumnProperty, column);
    cell->installEventFilter(this);
    cell->show();
    cells_[static_cast<size_t>(row)].emplace_back(column, cell);
}

QWidget *CellGrid::Cell(int row, int column) const
{
    if (row < 0 || row >= RowCount()) return nullptr;
    for (const auto &[c, cell] : cells_[static_cast<size_t>(row)])
        if (c == column) return cell;
    return nullptr;
}

void CellGrid::Clear()
{
    for (const auto &row : cells_) {
        for (const auto &[column, cell] : row) {
            cell->removeEventFilter(this);
            cell->setObjectName(QString());
        }
    }
    // The focus must not wander into a row that is going.
    if (QWidget *focus = QApplication::focusWidget(); focus && content_->isAncestorOf(focus))
        setFocus(Qt::OtherFocusReason);
    for (QFrame *row : rows_) {
        row->setObjectName(QString());
        row->hide();
        row->deleteLater();
    }
    rows_.clear();
    cells_.clear();
    content_->resize(0, 0);
}

void CellGrid::ScrollToRow(int row)
{
    verticalScrollBar()->setValue(rowPitch_ * row);
}

int CellGrid::RowOf(const QObject *cell)
{
    const QVariant row = cell ? cell->property(RowProperty) : QVariant();
    return row.isValid() ? row.toInt() : -1;
}

int CellGrid::ColumnOf(const QObject *cell)
{
    const QVariant column = cell ? cell->property(ColumnProperty) : QVariant();
    return column.isValid() ? column.toInt() : -1;
}

bool CellGrid::eventFilter(QObject *watched, QEvent *event)
{
    const int row = RowOf(watched);
    const int column = ColumnOf(watched);
    switch (event->type()) {
    case QEvent::FocusIn:
        if (MovesBetweenCells(*static_cast<QFocusEvent *>(event))) emit CellEntered(row, column);
        break;
    case QEvent::FocusOut:
        if (MovesBetweenCells(*static_cast<QFocusEvent *>(event))) emit CellLeft(row, column);
        break;
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        key->ignore();
        emit CellKeyPressed(row, column, key);
        if (key->isAccepted()) return true;
        key->accept();
        break;
    }
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            emit CellClicked(row, column);
        break;
    case QEvent::ContextMenu:
        emit CellContextMenu(row, column, static_cast<QContextMenuEvent *>(event)->globalPos());
        return true;
    default:
        break;
    }
    return QScrollArea::eventFilter(watched, event);
}
