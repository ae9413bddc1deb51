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
    row->installEventFilter(this);
    row->show();
    rows_.push_back(row);
    cells_.emplace_back();
    widestRow_ = std::max(widestRow_, width);
    content_->resize(content_->width(), row->geometry().bottom() + 1);
    FitContentWidth();
    return row;
}

CellGrid::Filling::Filling(CellGrid &grid) : grid_(grid)
{
    // Hiding the cell that has the focus would hand the focus on.
    const QWidget *focus = QApplication::focusWidget();
    if (grid_.content_->isHidden() || (focus && grid_.content_->isAncestorOf(focus))) return;
    grid_.content_->hide();
    hidden_ = true;
}

CellGrid::Filling::~Filling()
{
    if (hidden_) grid_.content_->show();
}

void CellGrid::FitContentWidth()
{
    // A row wider than the box (its panel takes in room for the bar) is cut
    // at the box's edge, so that nothing scrolls sideways, not even to show
    // a focused cell.
    content_->resize(std::min(widestRow_, viewport()->width()), content_->height());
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
    // Qt goes through a whole change of parent even to the same one.
    if (cell->parentWidget() != panel) cell->setParent(panel);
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
    widestRow_ = 0;
    content_->resize(0, 0);
}

bool CellGrid::InView(const QWidget &widget) const
{
    const QWidget *box = viewport();
    if (!box->isAncestorOf(&widget)) return true;
    return QRect(widget.mapTo(box, QPoint()), widget.size()).intersects(box->rect());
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
    // Every event of every cell comes here: its place is looked up only for
    // the few that are reported.
    const auto row = [watched] { return RowOf(watched); };
    const auto column = [watched] { return ColumnOf(watched); };
    switch (event->type()) {
    case QEvent::FocusIn:
        if (MovesBetweenCells(*static_cast<QFocusEvent *>(event)))
            emit CellEntered(row(), column());
        break;
    case QEvent::FocusOut:
        if (MovesBetweenCells(*static_cast<QFocusEvent *>(event))) emit CellLeft(row(), column());
        break;
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        key->ignore();
        emit CellKeyPressed(row(), column(), key);
        if (key->isAccepted()) return true;
        key->accept();
        break;
    }
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            emit CellClicked(row(), column());
        break;
    case QEvent::ContextMenu:
        emit CellContextMenu(row(), column(), static_cast<QContextMenuEvent *>(event)->globalPos());
        return true;
    case QEvent::UpdateLater:
        // Every row and cell shown asks to be painted, and Qt clips each one
        // it marks against every row after it, in view or not, so that a
        // table shown at once would take time with the square of its rows.
        // Out of view there is nothing to paint: scrolling paints what comes
        // into view.
        if (!InView(*static_cast<QWidget *>(watched))) return true;
        break;
    default:
        break;
    }
    return QScrollArea::eventFilter(watched, event);
}
