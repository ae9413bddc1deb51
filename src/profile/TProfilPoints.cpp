// The point table of the selected fragment: its rows of cells, the cell
// states by point type, leaving a cell, the keys, and adding, inserting,
// deleting and restoring points.
#include "TProfil.h"

#include "CellGrid.h"
#include "PointCellRules.h"
#include "TDEingabe.h"
#include "TProfilStyle.h"
#include "WidgetColours.h"

#include <QAction>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>

#include <algorithm>

namespace {

using namespace profile_style;

constexpr int RowWidth = 346;

// Left and width of the type, X, Y, f and t cells.
constexpr int CellLeft[PointCellCount] = {40, 66, 147, 228, 287};
constexpr int CellWidth[PointCellCount] = {25, 80, 80, 58, 58};

uint32_t TextColour(PointTextColour colour)
{
    switch (colour) {
    case PointTextColour::Navy:
        return Navy;
    case PointTextColour::Green:
        return Green;
    case PointTextColour::Red:
        break;
    }
    return Red;
}

bool ExactlyCtrl(const QKeyEvent &event)
{
    return (event.modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
}

// A row shown again changes only what differs: a text or a palette set
// anew costs a widget its layout and repaint, and an insert shows again
// every row behind it.
template <class W> void SetText(W &widget, const QString &text)
{
    if (widget.text() != text) widget.setText(text);
}

void ShowLabelColours(QLabel &label, uint32_t background, uint32_t text)
{
    if (!label.autoFillBackground() || BackgroundColour(label) != background)
        SetBackgroundColour(label, background);
    if (FontColour(label) != text) SetFontColour(label, text);
}

void ShowEditColours(QWidget &cell, uint32_t background, uint32_t text)
{
    if (EditColour(cell) != background || FontColour(cell) != text)
        SetEditColours(cell, background, text);
}

} // namespace

TDEingabe *TProfil::PointCell(int row, int column) const
{
    return qobject_cast<TDEingabe *>(sb_S->Cell(row, column));
}

QLabel *TProfil::PointLabel(int row) const
{
    return qobject_cast<QLabel *>(sb_S->Cell(row, -1));
}

void TProfil::FocusCell(QWidget *cell)
{
    if (!cell) return;
    const int row = CellGrid::RowOf(cell);
    const int column = CellGrid::ColumnOf(cell);
    const bool had = cell->hasFocus();
    cell->setFocus(Qt::OtherFocusReason);
    // When the window is not active no focus event comes: act as if it had.
    if (!had && cell->hasFocus()) return;
    if (sb_V->isAncestorOf(cell)) {
        pvEnter(row);
        bvEnter(row);
    } else if (sb_S->isAncestorOf(cell)) {
        psEnter(row);
        bsEnter(row, column);
    }
}

void TProfil::ShowFragmentPoints(int fragment)
{
    sb_S->Clear();
    shownFragment_ = -1;
    const f_VS *points = FragmentPoints(fragment);
    if (!points) return;
    shownFragment_ = fragment;
    const CellGrid::Filling filling(*sb_S);
    for (int j = 0; j < static_cast<int>(points->size()); ++j)
        AddPointRow(j);
}

const f_VS *TProfil::FragmentPoints(int fragment) const
{
    const auto &tables = document_.Profile.PointTables;
    if (fragment < 0 || fragment >= static_cast<int>(tables.size())) return nullptr;
    return &tables[static_cast<size_t>(fragment)];
}

void TProfil::AddPointRow(int row)
{
    const f_VS *points = FragmentPoints(shownFragment_);
    if (!points || row >= static_cast<int>(points->size())) return;

    QFrame *panel = sb_S->AddRow(QStringLiteral("p_s%1").arg(row), RowWidth, RowHeight);
    SetBackgroundColour(*panel, 0x000000);
    panel->setToolTip(PointRowCaption);
    // The label and the cells take the row's type from their row.
    panel->setFont(RowFont());

    // Made in their row, the cells never start out as windows of their own.
    auto *label = new QLabel(panel);
    label->setObjectName(QStringLiteral("pe_s%1").arg(row));
    label->setAlignment(Qt::AlignCenter);
    sb_S->AddCell(row, -1, label, QRect(0, 1, 40, 20));

    for (int k = 0; k < PointCellCount; ++k) {
        auto *cell = new TDEingabe(k == 0 ? e_String : e_Real, separators_, panel);
        cell->setObjectName(QStringLiteral("eS_%1%2").arg(row).arg(k));
        cell->setAlignment(Qt::AlignCenter);
        cell->setFrame(false);
        if (k == 0) cell->setMaxLength(1);
        cell->setProperty("HelpContext", k + 1);
        sb_S->AddCell(row, k, cell, QRect(CellLeft[k], 1, CellWidth[k], 19));
        if (k == 0)
            connect(cell, &QLineEdit::textEdited, this,
                    [this, row] { Guarded([this, row] { bsChange(row, 0); }); });
    }
    ShowPointRow(row);
    sb_S->setEnabled(true);
}

void TProfil::ShowPointRow(int row)
{
    const f_VS *points = FragmentPoints(shownFragment_);
    QLabel *label = PointLabel(row);
    if (!points || !label || row >= static_cast<int>(points->size())) return;
    const std::vector<QString> &point = (*points)[static_cast<size_t>(row)];
    const bool deleted = IsDeletedEntry(point);
    const CellGrid::Change change(*sb_S, row);

    SetText(*label, deleted ? QStringLiteral("x") : QString::number(row));
    ShowLabelColours(*label, deleted ? Red : ButtonFace,
                     deleted    ? White
                     : row == 0 ? Navy
                                : Maroon);
    // A cell with the focus that is disabled would hand it to the next row,
    // which scrolls there; the box keeps it instead.
    if (deleted && label->parentWidget()->isAncestorOf(focusWidget()))
        sb_S->setFocus(Qt::OtherFocusReason);
    fillingCells_ = true;
    for (int k = 0; k < PointCellCount; ++k)
        SetText(*PointCell(row, k), EntryField(point, k + 1));
    fillingCells_ = false;
    ApplyPointTypeToCells(row, EntryField(point, PointTypeField));
    for (int k = 0; k < PointCellCount; ++k) {
        TDEingabe *cell = PointCell(row, k);
        if (deleted) cell->setEnabled(false);
        cell->setModified(false);
    }
}

void TProfil::ShowPointRows(int from, int to)
{
    for (int row = std::max(from, 0); row < std::min(to, sb_S->RowCount()); ++row)
        ShowPointRow(row);
}

void TProfil::ApplyPointTypeToCells(int row, const QString &type)
{
    const PointRowCells states = ::ApplyPointTypeToCells(row, type, AUL_3->isChecked());
    fillingCells_ = true;
    for (int k = 0; k < PointCellCount; ++k) {
        TDEingabe *cell = PointCell(row, k);
        if (!cell) continue;
        const PointCellState &state = states.Cells[static_cast<size_t>(k)];
        cell->setEnabled(state.Enabled);
        ShowEditColours(*cell, state.Grey ? LightGrey : WindowColour,
                        TextColour(states.TextColour));
        if (state.Text) {
            // Shown only; the table takes it when the cell is left modified.
            const bool modified = cell->isModified();
            SetText(*cell, *state.Text);
            cell->setModified(modified);
        }
    }
    fillingCells_ = false;
}

void TProfil::psEnter(int row)
{
    document_.CurrentPoint = row;
}

void TProfil::bsEnter(int row, int column)
{
    CurrentColumn = column + 1;
    sb_S->ScrollToRow(row);
}

void TProfil::bsChange(int row, int column)
{
    TDEingabe *cell = PointCell(row, column);
    if (fillingCells_ || !cell || !cell->isModified() || cell->text().isEmpty()) return;
    if (column == 0) {
        const int position = cell->cursorPosition();
        cell->setText(cell->text().toUpper());
        cell->setCursorPosition(position);
        cell->setModified(true);
    }
    // A type takes effect while it is typed.
    ApplyPointTypeToCells(row, cell->text());
    bsExit(row, column);
}

bool TProfil::bsExit(int row, int column)
{
    TDEingabe *cell = PointCell(row, column);
    if (!cell || fillingCells_) return true;
    if (!cell->isModified() && cell->text() != u"?") return true;
    document_.CurrentPoint = row;
    const PointCellCommit commit = document_.CommitPointCell(row, column + 1, cell->text());

    fillingCells_ = true;
    for (int k = 0; k < PointCellCount; ++k) {
        const auto &text = commit.Cells[static_cast<size_t>(k)];
        TDEingabe *target = PointCell(row, k);
        if (!text || !target) continue;
        target->setText(*text);
        target->setModified(false);
    }
    fillingCells_ = false;

    if (!commit.Accepted) {
        // A refused type shows "?"; a refused number says why. Either way the
        // cell keeps the focus until it holds something the table takes; a
        // refused return shows its old text again, which the table holds.
        cell->setModified(!commit.OldTextKept);
        if (!commit.Problem.isEmpty())
            Message(commit.Problem, MessageText(TextId::CorrectTableMessage));
        cell->setFocus(Qt::OtherFocusReason);
        return false;
    }
    cell->setModified(false);
    if (column == 0) {
        const QString type = cell->text();
        ApplyPointTypeToCells(row, type);
        SetFontColour(*cell, type == u"O"                         ? Green
                             : type == u"S" && AUL_3->isChecked() ? Navy
                                                                  : Red);
    }
    if (commit.TableChanged) sb_ZClick();
    return true;
}

bool TProfil::TakeFocusedPointCell()
{
    QWidget *focus = focusWidget();
    const int row = CellGrid::RowOf(focus);
    const int column = CellGrid::ColumnOf(focus);
    // A cell of rows that are going belongs to no point any more.
    if (column < 0 || PointCell(row, column) != focus) return true;
    return bsExit(row, column);
}

void TProfil::bsKeyDown(int row, int column, QKeyEvent *event)
{
    const int last = sb_S->RowCount() - 1;
    const int key = event->key();
    if (key == Qt::Key_Down && ExactlyCtrl(*event)) {
        bsExit(row, column);
        if (row == last) {
            const int added = document_.AppendPointCopy();
            AddPointRow(added);
            FocusCell(PointCell(added, 0));
        } else {
            FocusCell(PointCell(ShowInsertedPoint(document_.InsertPointRow(row)), 1));
        }
        return;
    }
    if (key == Qt::Key_F5) {
        bsExit(row, column);
        const int added = document_.AppendPointCopy();
        AddPointRow(added);
        return;
    }
    if (key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down)
        NavigatePointCells(key, row, column, last);
}

void TProfil::NavigatePointCells(int key, int row, int column, int lastRow)
{
    if (lastRow < 0) return;
    const auto canTake = [](QWidget *cell) { return cell && cell->isEnabled(); };
    if (key == Qt::Key_Right) {
        // From the t column the search starts again at X.
        const int start = column >= PointCellCount - 1 ? 1 : column + 1;
        for (int step = 0; step < PointCellCount; ++step) {
            const int k = (start + step) % PointCellCount;
            if (canTake(PointCell(row, k))) return FocusCell(PointCell(row, k));
        }
        return;
    }
    const int direction = key == Qt::Key_Up ? -1 : 1;
    const int rows = lastRow + 1;
    for (int step = 1; step <= rows; ++step) {
        const int r = ((row + direction * step) % rows + rows) % rows;
        if (canTake(PointCell(r, column))) return FocusCell(PointCell(r, column));
    }
}

void TProfil::pSContextPopup(int row, QPoint globalPosition)
{
    QLabel *label = PointLabel(row);
    if (!label) return;
    document_.CurrentPoint = row;
    ms1->setEnabled(true);
    ms3->setEnabled(false);
    ms2->setEnabled(row != 0);
    if (label->text() == u"x") {
        ms2->setEnabled(false);
        ms3->setEnabled(true);
    }
    if (!globalPosition.isNull()) m_S->popup(globalPosition);
}

int TProfil::ShowInsertedPoint(int inserted)
{
    const f_VS *points = FragmentPoints(shownFragment_);
    if (inserted < 0 || !points) return inserted;
    // The last point moved into a row of its own and every point behind the
    // new one a row on; a reference before it may name one of them.
    AddPointRow(sb_S->RowCount());
    ShowPointRows(inserted, sb_S->RowCount() - 1);
    for (int row = 0; row < inserted; ++row) {
        const TDEingabe *x = PointCell(row, PointXField - 1);
        if (x && x->text() != EntryField((*points)[static_cast<size_t>(row)], PointXField))
            ShowPointRow(row);
    }
    return inserted;
}

int TProfil::PopupPoint()
{
    // The menu took no text out of the cell being typed in: the table takes
    // it first, or the cell keeps the focus and nothing is done.
    const int row = document_.CurrentPoint;
    if (!TakeFocusedPointCell()) return -1;
    document_.CurrentPoint = row;
    return row;
}

void TProfil::ms1Click()
{
    const int current = PopupPoint();
    if (current < 0) return;
    const int last = sb_S->RowCount() - 1;
    const int added = document_.AddPointAfter(current);
    if (added < 0) return;
    if (current == last) {
        AddPointRow(added);
        FocusCell(PointCell(added, 0));
        return;
    }
    FocusCell(PointCell(ShowInsertedPoint(added), 1));
}

void TProfil::ms2Click()
{
    const int row = PopupPoint();
    if (!document_.DeletePoint(row)) return;
    ShowPointRow(row);
    sb_ZClick();
}

void TProfil::ms3Click()
{
    const int row = PopupPoint();
    if (!document_.RestorePoint(row)) return;
    ShowPointRow(row);
    sb_ZClick();
}
