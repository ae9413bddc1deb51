// The table editor's grids: loading the member, the rows of the section,
// support and load grids, the row highlight, leaving a cell, and the keys of
// the section grid.
#include "TBearbeiten.h"

#include "CellGrid.h"
#include "Model.h"
#include "TBearbeitenStyle.h"
#include "TDEingabe.h"
#include "TextRecords.h"
#include "WidgetColours.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

using namespace bearbeiten_style;

namespace {

// Down stops at the ninth section: a member is edited with at most eight.
constexpr int LastRowDownReaches = 8;

// A null cell is ignored, which covers a remembered row that no longer exists. The selected cell
// gets the colour as its background with white text; an unselected one gets the window background
// with the colour as its text.
void MarkFirstCell(QWidget *cell, bool selected, uint32_t colour)
{
    if (!cell) return;
    SetEditColour(*cell, selected ? colour : PaletteWindowColour());
    SetFontColour(*cell, selected ? White : colour);
}

// Each row is its own panel, so a cell's rectangle starts at y 0. It uses the column's left edge
// and width and the common row height.
template <size_t N> QRect CellRect(const std::array<GridColumn, N> &columns, int column)
{
    return QRect(ColumnLeft(columns, column), 0, columns[static_cast<size_t>(column)].Width,
                 RowHeight);
}

// Empties a grid and sizes its panel for the rows to come; the rows' width.
int ResetGrid(CellGrid &grid, QFrame &panel, int width, int rows)
{
    // The grid is cleared before the panel is resized, so no old row is laid out at the new size.
    // The returned row width is the panel width less 3.
    grid.Clear();
    const int panelWidth = PanelWidth(width, rows);
    panel.resize(panelWidth, panel.height());
    grid.setGeometry(panel.rect());
    return panelWidth - 3;
}

// A row of a section's supports or loads: it knows its section and its row.
void AddRecordRow(CellGrid &grid, const QString &name, int width, int section, int row)
{
    // The section goes in HelpContext and the row index in Tag. bbExit reads the section back from
    // the row, and bbEnter reads the selected row from Tag.
    QFrame *panel = grid.AddRow(name, width, RowHeight);
    panel->setProperty("HelpContext", section);
    panel->setProperty("Tag", row);
}

} // namespace

std::optional<EditedSections> TBearbeiten::EditCurrentMember()
{
    // The exchange's profile text is reset first, so text left by an earlier edit is not taken
    // over. Anything other than a modal result of 1 (the result b1Click closes with) returns
    // nothing.
    exchange_.ProfileText.reset();
    PrepareBearbeitenForm();
    if (links_.Context().Modal(*this) != 1) return std::nullopt;
    return EditedSections{work_.EditedSectionRecords, work_.EditedSectionProfiles};
}

void TBearbeiten::PrepareBearbeitenForm()
{
    LoadModelRows();
    // A member without sections stops here, after loading, with nothing selected. Otherwise the
    // focus cell is the first row's second column, set before bbClick(0) selects that section.
    if (sb_V->RowCount() == 0) return;
    EditorFocusCell = SectionCell(0, 1);
    bbClick(0);
}

void TBearbeiten::LoadModelRows()
{
    // Right after loading there are no dimensions waiting to be applied, so the apply button is
    // hidden.
    sb_OK->hide();
    const Model &model = links_.TheModel();
    work_.LoadModelRows(model.Store);
    // Files for looking into the profile references; one that cannot be
    // written is no reason to stop editing.
    if (!model.State.ServiceDir.isEmpty()) work_.WriteProfileReferenceFiles(model.State.ServiceDir);
    BuildSectionRows();
}

TDEingabe *TBearbeiten::NewCell(const QString &name, T_Ein kind, uint32_t fontColour,
                                int helpContext, int tag, const QString &text)
{
    // The cell is not parented here; AddCell places it in its row. Tag holds the field or column
    // and HelpContext the section or record, which are what bbExit commits by.
    auto *cell = new TDEingabe(kind, links_.Context().Separators);
    cell->setObjectName(name);
    cell->setProperty("HelpContext", helpContext);
    cell->setProperty("Tag", tag);
    cell->setText(text);
    cell->setAlignment(Qt::AlignCenter);
    QFont font = cell->font();
    font.setPointSize(10);
    font.setBold(true);
    cell->setFont(font);
    SetFontColour(*cell, fontColour);
    return cell;
}

void TBearbeiten::BuildSectionRows()
{
    const int sections = work_.SectionCount();
    const int width = ResetGrid(*sb_V, *p_V, SectionPanelWidth, sections);
    // Row i takes its cells' text from section i's geometry record. Each cell's Tag is the field
    // SectionColumnFields gives for its column, so the column order need not match the field
    // order.
    for (int i = 0; i < sections; ++i) {
        sb_V->AddRow(QStringLiteral("p_0%1").arg(i), width, RowHeight);
        for (int c = 0; c < static_cast<int>(SectionColumns.size()); ++c) {
            const int field = SectionColumnFields[static_cast<size_t>(c)];
            TDEingabe *cell = NewCell(QStringLiteral("eV_%1%2").arg(i).arg(c),
                                      SectionColumns[static_cast<size_t>(c)].Kind, Olive, i, field,
                                      work_.Field(i, GeometryRecord, field));
            if (c == 0) {
                // The number selects its section when clicked; it is never typed.
                cell->setReadOnly(true);
                cell->setFocusPolicy(Qt::ClickFocus);
            }
            sb_V->AddCell(i, c, cell, CellRect(SectionColumns, c));
        }
    }
}

void TBearbeiten::BuildSupportRows(int section)
{
    // The selection restarts at row 0, and the delete and offsets buttons stay hidden until a row
    // is entered. s_9 is shown only while the section has no foundation.
    SelectedSupportRow = 0;
    Del_S->hide();
    s_08->hide();
    s_9->setVisible(!work_.HasFoundation(section));
    const std::vector<int> records = work_.SupportRecords(section);
    const int rows = static_cast<int>(records.size());
    const int width = ResetGrid(*sb_S, *p_S, SupportPanelWidth, rows);
    for (int r = 0; r < rows; ++r) {
        const int record = records[static_cast<size_t>(r)];
        AddRecordRow(*sb_S, QStringLiteral("s_0%1").arg(r), width, section, r);
        sb_S->Row(r)->setToolTip(work_.SupportHint(section, record));
        for (int c = 0; c < static_cast<int>(SupportColumns.size()); ++c) {
            // Fields are numbered from 1 and columns from 0, so column c edits field c+1 of the
            // row's record. The record, not the section, is the cell's HelpContext.
            TDEingabe *cell = NewCell(QStringLiteral("eS_%1%2").arg(r).arg(c),
                                      SupportColumns[static_cast<size_t>(c)].Kind, Navy, record,
                                      c + 1, work_.Field(section, record, c + 1));
            cell->setReadOnly(c == 0);
            sb_S->AddCell(r, c, cell, CellRect(SupportColumns, c));
        }
    }
}

void TBearbeiten::BuildLoadRows(int section)
{
    SelectedLoadRow = 0;
    Del_B->hide();
    // O_b3 is shown first and hidden as soon as any row is a distributed load. The panel p_O
    // likewise shows only for such a row.
    O_b3->show();
    p_O->hide();
    // Load options are completed before the records are read, so every option cell has a value to
    // show.
    work_.CompleteLoadOptions(section);
    const std::vector<int> records = work_.LoadRecords(section);
    const int rows = static_cast<int>(records.size());
    const int width = ResetGrid(*sb_B, *p_B, LoadPanelWidth, rows);
    for (int r = 0; r < rows; ++r) {
        const int record = records[static_cast<size_t>(r)];
        const QString kind = work_.Kind(section, record);
        const bool distributed = kind == QChar(KindDistributedLoad);
        const bool kinematic =
            kind == QChar(KindSupportDisplacement) || kind == QChar(KindSupportRotation);
        if (distributed) O_b3->hide();
        AddRecordRow(*sb_B, QStringLiteral("b_0%1").arg(r), width, section, r);
        for (int c = 0; c < static_cast<int>(LoadColumns.size()); ++c) {
            const bool option = c == OptionTag - 1;
            // The option column reads the field the record names as its option, not field c+1. For
            // example, an option of "A" is drawn in Red and any other option in
            // StaticOptionColour.
            const QString text =
                option ? work_.Field(section, record, work_.OptionField(section, record))
                       : work_.Field(section, record, c + 1);
            const uint32_t colour = !option ? Maroon : text == u'A' ? Red : StaticOptionColour;
            TDEingabe *cell =
                NewCell(QStringLiteral("eB_%1%2").arg(r).arg(c),
                        LoadColumns[static_cast<size_t>(c)].Kind, colour, record, c + 1, text);
            // A kinematic load stays at its support's position.
            cell->setReadOnly(c == 0 || option || (c == 1 && kinematic));
            // A distributed load's columns 1 to 4 are cleared and disabled. bbExit skips disabled
            // cells, so the cleared text is never written back.
            if (distributed && c >= 1 && c <= 4) {
                cell->clear();
                cell->setEnabled(false);
            }
            sb_B->AddCell(r, c, cell, CellRect(LoadColumns, c));
        }
        if (!distributed) continue;
        // The panel keeps the section and each of its 12 edits keeps the record, which is what
        // eOExit commits by. If a section had several distributed loads, the last one's values
        // would fill the panel.
        p_O->setProperty("HelpContext", section);
        for (int i = 0; i < 12; ++i) {
            TDEingabe *edit = DistributedLoadEdits[static_cast<size_t>(i)];
            edit->setProperty("HelpContext", record);
            edit->setText(work_.Field(section, record, Tag(edit)));
        }
        p_O->show();
    }
}

TDEingabe *TBearbeiten::SectionCell(int row, int column) const
{
    // The result is null when there is no cell there or the widget is not a TDEingabe.
    return qobject_cast<TDEingabe *>(sb_V->Cell(row, column));
}

TDEingabe *TBearbeiten::SupportCell(int row, int column) const
{
    return qobject_cast<TDEingabe *>(sb_S->Cell(row, column));
}

TDEingabe *TBearbeiten::LoadCell(int row, int column) const
{
    return qobject_cast<TDEingabe *>(sb_B->Cell(row, column));
}

void TBearbeiten::HighlightSection(int row)
{
    // Every row's number cell is unmarked except the one of the given row.
    for (int i = 0; i < sb_V->RowCount(); ++i)
        MarkFirstCell(SectionCell(i, 0), i == row, Red);
}

void TBearbeiten::bbEnter(EditorGrid grid, int row, int /*column*/)
{
    switch (grid) {
    case EditorGrid::Sections:
        // Any way into another section's row selects it, as a click does.
        refusedRow_ = row != SelectedSection && !bbClick(row) ? row : -1;
        return;
    case EditorGrid::Supports:
        // The old row's mark is cleared before the row's Tag, which is its index, becomes the
        // selection.
        MarkFirstCell(SupportCell(SelectedSupportRow, 0), false, Navy);
        SelectedSupportRow = Tag(sb_S->Row(row));
        MarkFirstCell(SupportCell(SelectedSupportRow, 0), true, Navy);
        Del_S->show();
        s_08->show();
        return;
    case EditorGrid::Loads:
        MarkFirstCell(LoadCell(SelectedLoadRow, 0), false, Maroon);
        SelectedLoadRow = Tag(sb_B->Row(row));
        MarkFirstCell(LoadCell(SelectedLoadRow, 0), true, Maroon);
        Del_B->show();
        return;
    case EditorGrid::DistributedLoad:
        break;
    }
}

QString TBearbeiten::ColumnName(EditorGrid grid, int column) const
{
    // A column outside the header list gives an empty name rather than reading past the array.
    const auto header = [column](const auto &columns) {
        if (column < 0 || column >= static_cast<int>(columns.size())) return QString();
        return QString::fromUtf8(columns[static_cast<size_t>(column)].Header);
    };
    switch (grid) {
    case EditorGrid::Sections:
        return header(SectionColumns);
    case EditorGrid::Supports:
        return header(SupportColumns);
    case EditorGrid::Loads:
        return header(LoadColumns);
    case EditorGrid::DistributedLoad:
        break;
    }
    // The twelve panel edits share six captions: index 8, for example, gives the third caption
    // with "(L)" for the end, and index 2 gives it with "(0)".
    if (column < 0 || column >= 12) return {};
    return QStringLiteral("%1 (%2)").arg(
        QString::fromUtf8(DistributedCaptions[static_cast<size_t>(column % 6)]),
        column < 6 ? QStringLiteral("0") : QStringLiteral("L"));
}

void TBearbeiten::bbExit(EditorGrid grid, int row, int column)
{
    // Any grid other than sections and supports falls to the load grid; the distributed-load panel
    // is committed by eOExit instead.
    CellGrid *cells = grid == EditorGrid::Sections   ? sb_V
                      : grid == EditorGrid::Supports ? sb_S
                                                     : sb_B;
    auto *cell = qobject_cast<TDEingabe *>(cells->Cell(row, column));
    if (!cell || !cell->isEnabled()) return;
    // In the section grid the cell itself carries the section, and the record is always the
    // geometry record. In the other grids the row carries the section and the cell carries the
    // record.
    const int section =
        grid == EditorGrid::Sections ? HelpContext(cell) : HelpContext(cells->Row(row));
    const int record = grid == EditorGrid::Sections ? GeometryRecord : HelpContext(cell);
    const QString typed = cell->text();
    const CellCommit commit =
        work_.CommitCell(grid, section, record, Tag(cell), typed, links_.Locale());
    // The work table's text replaces what was typed only when the two differ, for example after it
    // was normalised.
    if (cell->text() != commit.Text) cell->setText(commit.Text);
    if (grid == EditorGrid::Supports) SetFontColour(*cell, Navy);
    // The message quotes what was typed, not the text the work table kept.
    if (commit.Check == CellCheck::NotANumber) Panel.SayNotANumber(ColumnName(grid, column), typed);
    // Renaming kinematic loads changes the load rows, so that grid is rebuilt, but only when it
    // shows this section.
    if (commit.RenamedKinematicLoads > 0 && section == SelectedSection) BuildLoadRows(section);
}

void TBearbeiten::eOExit(int index)
{
    // Indexes outside 0 to 11 are ignored, and so is a hidden panel, which means the selected
    // section has no distributed load.
    if (index < 0 || index >= 12 || !p_O->isVisibleTo(this)) return;
    TDEingabe *edit = DistributedLoadEdits[static_cast<size_t>(index)];
    const QString typed = edit->text();
    const CellCommit commit =
        work_.CommitCell(EditorGrid::DistributedLoad, HelpContext(p_O), HelpContext(edit),
                         Tag(edit), typed, links_.Locale());
    if (edit->text() != commit.Text) edit->setText(commit.Text);
    if (commit.Check == CellCheck::NotANumber)
        Panel.SayNotANumber(ColumnName(EditorGrid::DistributedLoad, index), typed);
}

void TBearbeiten::bbEKeyDown(int row, int column, QKeyEvent *key)
{
    const bool up = key->key() == Qt::Key_Up;
    // Only a plain Up or Down, with the keypad modifier allowed, is taken and accepted. Other keys
    // are left for the cell's own handling.
    if ((!up && key->key() != Qt::Key_Down) ||
        (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return;
    key->accept();
    const int last = sb_V->RowCount() - 1;
    int target = -1;
    if (up) {
        // Up from row 0 counts from row 1, so it lands on row 0 again, and a single row never
        // moves. Down from the last row counts from the one before it: with rows 0 to 2, Down on
        // row 2 targets row 2. Down does nothing once the grid has nine rows or more.
        const int from = row == 0 ? 1 : row;
        if (last > 0) target = from - 1;
    } else {
        const int from = row == last ? last - 1 : row;
        if (last < LastRowDownReaches) target = from + 1;
    }
    if (target < 0 || target > last) return;
    // The focus moves to the same column only when bbClick accepts the section. A refusal leaves
    // both the selection and the focus where they were.
    if (!bbClick(target)) return;
    if (TDEingabe *cell = SectionCell(target, column)) cell->setFocus(Qt::OtherFocusReason);
}
