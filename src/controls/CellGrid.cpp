#include "CellGrid.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScopeGuard>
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

CellGrid::Change::Change(CellGrid &grid, int row)
{
    QFrame *panel = grid.Row(row);
    // Out of sight already, as while the grid fills, nothing is marked.
    if (!panel || !panel->isVisible() || grid.InView(*panel)) return;
    // Hiding the cell that has the focus would hand the focus on.
    const QWidget *focus = QApplication::focusWidget();
    if (focus && panel->isAncestorOf(focus)) return;
    panel->hide();
    hidden_ = panel;
}

CellGrid::Change::~Change()
{
    if (hidden_) hidden_->show();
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

bool CellGrid::RowInUse(const QFrame &row) const
{
    // The focus widget of the window is the cell typed in also while a
    // message box that its handler shows has the focus.
    const QWidget *const focus[] = {QApplication::focusWidget(), window()->focusWidget()};
    for (const QWidget *widget : focus)
        if (widget && (widget == &row || row.isAncestorOf(widget))) return true;
    for (const QObject *cell : reporting_) {
        if (cell == &row ||
            (cell->isWidgetType() && row.isAncestorOf(static_cast<const QWidget *>(cell))))
            return true;
    }
    return false;
}

void CellGrid::Clear()
{
    for (const auto &row : cells_) {
        for (const auto &[column, cell] : row) {
            cell->removeEventFilter(this);
            cell->setObjectName(QString());
        }
    }
    // Rows in use are known before the focus leaves them; the focus must not
    // wander into a row that is going.
    std::vector<bool> inUse(rows_.size());
    for (size_t i = 0; i < rows_.size(); ++i)
        inUse[i] = RowInUse(*rows_[i]);
    if (QWidget *focus = QApplication::focusWidget(); focus && content_->isAncestorOf(focus))
        setFocus(Qt::OtherFocusReason);
    // Out of sight the rows go without being repainted one by one; the
    // first ones go first, which their parent's list of children takes
    // fastest.
    const bool shown = !content_->isHidden();
    content_->hide();
    for (size_t i = 0; i < rows_.size(); ++i) {
        QFrame *row = rows_[i];
        row->setObjectName(QString());
        if (inUse[i]) {
            row->hide();
            row->deleteLater();
        } else {
            delete row;
        }
    }
    if (shown) content_->show();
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
    // A handler told of this event may clear the grid: the cell's row stays
    // until the event is done.
    reporting_.push_back(watched);
    const auto reported = qScopeGuard([this] { reporting_.pop_back(); });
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
    case QEvent::EnabledChange:
        // Disabling or enabling the grid or a form part around it tells every
        // row and cell, and each would mark itself to be repainted and be
        // clipped against every row after it at the next paint: a table of
        // many rows would take time with their square. Out of view nothing
        // changes on the screen.
        if (!InView(*static_cast<QWidget *>(watched))) return true;
        break;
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
