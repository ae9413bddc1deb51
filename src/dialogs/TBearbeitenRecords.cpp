// The table editor's supports and loads: adding them through the support
// and load dialogs, deleting them, the option cell of a load, and the text
// being typed that goes into the work table before a button acts.
#include "TBearbeiten.h"

#include "CellGrid.h"
#include "DesktopServices.h"
#include "EditorDialogCalls.h"
#include "LanguageTexts.h"
#include "Model.h"
#include "TBearbeitenStyle.h"
#include "TBelastung.h"
#include "TDEingabe.h"
#include "TStutze.h"
#include "TextRecords.h"
#include "WidgetColours.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>

using namespace bearbeiten_style;

// Adds supports and loads to the selected section through modal dialogs and deletes them by their
// grid row. It also toggles and explains a load's option cell and starts the mass, offset,
// kinematic and damping dialogs. Each button handler calls CommitEditedCell first, so text still
// in the focused edit reaches the work table before records change or grids are rebuilt. Dialog
// pointers come from SetSupportDialogs and SetRecordDialogs, and each handler does nothing while
// its dialog is null. After a change, the matching grid is rebuilt from the work table.
// OptionDocument names the file that F1 opens from the program folder.
const QString TBearbeiten::OptionDocument = QStringLiteral("U_53.pdf");

namespace {

// A position on an arc is an angle from the section's start.
const QString ArcPositionCaption = QStringLiteral("Vinkel von Bestandteilsanfang");

// The frame calculation ignores static-only loads; the notice says so in
// Russian whatever the language.
const QString FrameOptionNotice =
    QStringLiteral("Нагрузки с опцией \"S\" при расчёте РАМ игнорируются.");
const QString FrameOptionCaption = QStringLiteral("Балка в составе Рамы");

// The option cell holds one of these two texts; F2 switches between them.
const QString HarmonicOption = QStringLiteral("A");
const QString StaticOption = QStringLiteral("S");

// The geometry fields the section grid shows in its columns 1 and 3.
constexpr int LengthOrRadiusField = 2;
constexpr int ArcAngleField = 6;

} // namespace

// Stored as given; a null pointer makes the matching buttons do nothing.
void TBearbeiten::SetSupportDialogs(TStutze *stutze, TBelastung *belastung)
{
    stutze_ = stutze;
    belastung_ = belastung;
}

void TBearbeiten::SetRecordDialogs(TBesonderheiten *masses, TA_Stutze *offsets,
                                   TK_Einfluss *kinematic, TWiderstand *damping)
{
    masses_ = masses;
    offsets_ = offsets;
    kinematic_ = kinematic;
    damping_ = damping;
}

// Only a TDEingabe inside this dialog is committed. Grid cells have a row of 0 or more, and the
// grid is known from which grid contains the edit; an edit with row -1 belongs to the panel.
void TBearbeiten::CommitEditedCell()
{
    auto *edit = qobject_cast<TDEingabe *>(focusWidget());
    if (!edit || !isAncestorOf(edit)) return;
    const int row = CellGrid::RowOf(edit);
    const int column = CellGrid::ColumnOf(edit);
    if (row >= 0) {
        // Column 0 is the number column, so nothing is committed and the edit is not marked as
        // entered.
        if (column <= 0) return;
        if (sb_V->isAncestorOf(edit))
            bbExit(EditorGrid::Sections, row, column);
        else if (sb_S->isAncestorOf(edit))
            bbExit(EditorGrid::Supports, row, column);
        else if (sb_B->isAncestorOf(edit))
            bbExit(EditorGrid::Loads, row, column);
    } else {
        PanelEditExit(edit);
    }
    // Leaving the edit later finds nothing more to do.
    Panel.MarkEntered(edit);
}

// Gives the section's position limits, or reports the field that does not read and gives nullopt.
// If the length or radius does not read, column 1 is named with that text; otherwise the arc angle
// in column 3 is blamed.
std::optional<PositionLimits> TBearbeiten::DialogSection(int section)
{
    const std::optional<PositionLimits> limits = work_.SectionLimits(section, links_.Locale());
    if (limits) return limits;
    const bool length =
        !IsNumberText(work_.Field(section, GeometryRecord, LengthOrRadiusField), links_.Locale());
    const int field = length ? LengthOrRadiusField : ArcAngleField;
    Panel.SayNotANumber(ColumnName(EditorGrid::Sections, length ? 1 : 3),
                        work_.Field(section, GeometryRecord, field));
    return std::nullopt;
}

void TBearbeiten::Q_b1Click(QToolButton *sender)
{
    const int tag = Tag(sender);
    // Tags 1 to 3 stand for the three load buttons, cast to LoadButton below.
    if (!belastung_ || tag < 1 || tag > 3) return;
    CommitEditedCell();
    const int section = SelectedSection;
    if (section < 0 || section >= work_.SectionCount()) return;
    const std::optional<PositionLimits> limits = DialogSection(section);
    if (!limits) return;
    const auto button = static_cast<LoadButton>(tag);
    TBelastung &dialog = *belastung_;
    dialog.Preset(button, *limits, sender->icon());
    if (limits->Kind != StraightSection) dialog.SetPositionCaption(ArcPositionCaption);
    // Only a result of 1 adds the load; any other result leaves the section as it was.
    if (links_.Context().Modal(dialog) != 1) return;
    SixValueTexts start, end;
    for (size_t i = 0; i < start.size(); ++i) {
        start[i] = dialog.StartValues[i]->text();
        end[i] = dialog.EndValues[i]->text();
    }
    // The load goes in with its position from eL_0 and six values at each end.
    work_.AddLoad(section, button, dialog.eL_0->text(), start, end);
    BuildLoadRows(section);
}

void TBearbeiten::s_8Click(QToolButton *sender)
{
    const int tag = Tag(sender);
    // Only tags from Prop to Foundation name a support button.
    if (!stutze_ || tag < static_cast<int>(SupportButton::Prop) ||
        tag > static_cast<int>(SupportButton::Foundation))
        return;
    CommitEditedCell();
    const int section = SelectedSection;
    if (section < 0 || section >= work_.SectionCount()) return;
    const std::optional<PositionLimits> limits = DialogSection(section);
    if (!limits) return;
    const auto button = static_cast<SupportButton>(tag);
    TStutze &dialog = *stutze_;
    dialog.Preset(button, *limits, sender->icon());
    if (limits->Kind != StraightSection) dialog.SetPositionCaption(ArcPositionCaption);
    if (links_.Context().Modal(dialog) != 1) return;
    SixValueTexts values;
    for (size_t i = 0; i < values.size(); ++i)
        values[i] = dialog.Stiffnesses[i]->text();
    work_.AddSupport(section, button, dialog.eS_0->text(), values);
    BuildSupportRows(section);
}

void TBearbeiten::Del_BClick()
{
    if (!Del_B->isVisibleTo(this)) return;
    CommitEditedCell();
    const int section = SelectedSection;
    // A section with one record or fewer has nothing to delete.
    if (work_.RecordCount(section) <= 1) return;
    // Maps the selected grid row to its record; -1 when that row shows none.
    const int record = work_.ShownLoadRecord(section, SelectedLoadRow);
    if (record < 0) return;
    work_.DeleteRecord(section, record);
    BuildLoadRows(section);
}

void TBearbeiten::Del_SClick()
{
    if (!Del_S->isVisibleTo(this)) return;
    CommitEditedCell();
    const int section = SelectedSection;
    if (work_.RecordCount(section) <= 1) return;
    const int record = work_.ShownSupportRecord(section, SelectedSupportRow);
    if (record < 0) return;
    // A positive result from DeleteSupport rebuilds the load grid as well as the support grid.
    if (work_.DeleteSupport(section, record) > 0) BuildLoadRows(section);
    BuildSupportRows(section);
}

void TBearbeiten::beEKeyDown(int row, int column, QKeyEvent *key)
{
    // Only the option column reacts; OptionTag - 1 is its zero-based column.
    if (column != OptionTag - 1) return;
    TDEingabe *cell = LoadCell(row, column);
    if (!cell) return;
    if (key->key() == Qt::Key_F1) {
        key->accept();
        links_.OpenHelp();
        OpenOptionDocument();
        return;
    }
    if (key->key() != Qt::Key_F2) return;
    key->accept();
    // "S" becomes "A" in red, and any other text, empty included, becomes "S".
    const bool harmonic = cell->text() == StaticOption;
    const QString text = harmonic ? HarmonicOption : StaticOption;
    cell->setText(text);
    SetFontColour(*cell, harmonic ? Red : StaticOptionColour);
    // The record takes it at once, as leaving the cell would.
    work_.CommitCell(EditorGrid::Loads, HelpContext(sb_B->Row(row)), HelpContext(cell), OptionTag,
                     text, links_.Locale());
    // The notice appears only when switching to "S" while the model is in frame mode.
    if (!harmonic && links_.TheModel().Store.FrameMode)
        links_.Messages().ask(FrameOptionNotice, FrameOptionCaption, PromptButtons::Ok);
}

void TBearbeiten::OpenOptionDocument()
{
    const QString &programFolder = links_.Context().ProgramFolder;
    const QString path = QDir(programFolder).filePath(OptionDocument);
    // An empty program folder or a file that is not there gives a message naming the path instead.
    if (programFolder.isEmpty() || !QFileInfo(path).isFile()) {
        links_.Messages().ask(LanguageText(links_.Language(), TextId::DocumentMissing).arg(path),
                              windowTitle(), PromptButtons::Ok);
        return;
    }
    links_.Context().Desktop.openFile(path);
}

void TBearbeiten::Bes_1Click()
{
    if (!masses_) return;
    CommitEditedCell();
    const int section = SelectedSection;
    if (work_.RecordCount(section) <= 1) return;
    // The dialog keeps a position within the section as the support and
    // load dialogs do.
    EditMasses(work_.EditFieldTable[static_cast<size_t>(section)], section,
               work_.SectionLimits(section, links_.Locale()), *masses_, links_.Context().Modal);
    // The editor counts as modified whatever the dialog did.
    work_.EditorModified = true;
}

void TBearbeiten::s_08Click()
{
    // Needs both the offset and the damping dialog, and a visible button.
    if (!offsets_ || !damping_ || !s_08->isVisibleTo(this)) return;
    CommitEditedCell();
    const int section = SelectedSection;
    const int record = work_.ShownSupportRecord(section, SelectedSupportRow);
    if (record < 0) return;
    const RecordEdit edit = EditOffsetSupport(work_.EditFieldTable[static_cast<size_t>(section)],
                                              record, *offsets_, *damping_, links_.Context().Modal);
    // Only a lengthened or changed record marks the editor as modified and rebuilds the support
    // grid.
    if (!edit.Lengthened && !edit.Changed) return;
    work_.EditorModified = true;
    BuildSupportRows(section);
}

void TBearbeiten::K_b4Click()
{
    if (!kinematic_) return;
    CommitEditedCell();
    const int section = SelectedSection;
    if (section < 0 || section >= work_.SectionCount()) return;
    // An empty result means nothing was added.
    if (AddKinematicLoad(work_.EditFieldTable[static_cast<size_t>(section)], section, *kinematic_,
                         links_.Context().Modal)
            .empty())
        return;
    work_.EditorModified = true;
    BuildLoadRows(section);
}

void TBearbeiten::Bes_2Click()
{
    if (!damping_) return;
    CommitEditedCell();
    const int section = SelectedSection;
    if (section < 0 || section >= work_.SectionCount()) return;
    const RecordEdit edit = EditSectionDamping(work_.EditFieldTable[static_cast<size_t>(section)],
                                               *damping_, links_.Context().Modal);
    // Damping shows in no grid, so no rows are rebuilt.
    if (edit.Lengthened || edit.Changed) work_.EditorModified = true;
}
