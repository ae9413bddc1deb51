/*
 * Builds the masses dialog. It has a header and a CellGrid with one row per shown mass, two
 * buttons that add a mass of kind "H" or "A", a delete button, and below them a group of ten
 * detail edits for the highlighted mass. Edit copies the caller's MassList into Masses, runs the
 * dialog modally and copies the list back only on result 1. Each grid cell carries its entry in
 * "HelpContext" and its field in "Tag"; the detail edits use currentEntry_ instead, and Commit
 * writes either kind of edit into Masses through CommitField. Adding or deleting a mass rebuilds
 * every row from Masses.
 */
#include "TBesonderheiten.h"
#include "NamedLabel.h"

#include "CellGrid.h"
#include "LanguageTexts.h"
#include "TDEingabe.h"
#include "WidgetColours.h"

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace {

constexpr int DialogWidth = 775;
constexpr int DialogHeight = 286;
constexpr int RowHeight = 22;
constexpr int HeaderHeight = 20;
// Width of the header and the grid when no scroll bar is needed.
constexpr int PanelWidth = 605;
// More than two rows need room for the scroll bar.
constexpr int WidePanelWidth = 624;
// BuildMassRows switches to WidePanelWidth when more than this many rows are shown.
constexpr int ShownRowsWithoutScrollBar = 2;
// Cell 0 is the kind, cell 1 the position and cells 2 to 7 the six values; cell k stores field k +
// 2.
constexpr int CellsPerRow = 8;
// Until the row is first entered.
constexpr int NotEnteredContext = 9;
// Header fill; it is also the text colour of an unhighlighted kind cell and the fill of a
// highlighted one.
constexpr uint32_t HeaderColour = 0x387272;
constexpr uint32_t White = 0xFFFFFF;
constexpr uint32_t Navy = 0x800000;

// Left edge and width of each of the eight cells, shared by the header labels and the grid cells;
// for example, cell 2 spans x 120 to 200.
constexpr std::array<int, CellsPerRow> CellLefts{10, 40, 120, 200, 280, 360, 440, 520};
constexpr std::array<int, CellsPerRow> CellWidths{30, 80, 80, 80, 80, 80, 80, 80};

// Where one detail edit goes: its object name, its caption, which of the three panels it sits in
// and which row of that panel.
struct DetailPlace
{
    const char *Name;
    const char *Caption; // empty: the label follows the kind
    int Panel;
    int Row;
};

// Tags 10 .. 19.
constexpr std::array<DetailPlace, MassDetailCount> DetailPlaces{{
    {"e_Mnk", "nk", 0, 0},
    {"e_Mbk", "bk", 0, 1},
    {"b_Mak", "", 0, 2},
    {"b_Uak", "", 0, 3},
    {"e_Mbn", "bn", 1, 0},
    {"b_Man", "", 1, 1},
    {"b_Uan", "", 1, 2},
    {"e_Mnb", "nb", 2, 0},
    {"b_Mab", "", 2, 1},
    {"b_Uab", "", 2, 2},
}};

// The detail labels Label11 .. Label32 name the dampings, in detail order.
constexpr std::array<int, 6> KindDetailIndex{2, 3, 5, 6, 8, 9};
// Object names given to the six kind-dependent detail labels, matched to KindDetailIndex position
// by position: detail 2 becomes Label11 and detail 9 becomes Label32.
constexpr std::array<const char *, 6> KindDetailLabelNames{"Label11", "Label12", "Label21",
                                                           "Label22", "Label31", "Label32"};

// Reads an int property. A null object gives -1; a property that is not set gives 0 through
// QVariant::toInt.
int Property(const QObject *object, const char *name)
{
    return object ? object->property(name).toInt() : -1;
}

} // namespace

// Builds the mass group (header, grid, add and delete buttons), then the detail group with its
// three panels, then the unit line and OK and Cancel, and connects the grid's signals last.
TBesonderheiten::TBesonderheiten(DialogContext &context, QWidget *parent)
    : LinkedDialog(context, parent)
{
    setObjectName(QStringLiteral("TBesonderheiten"));
    setWindowTitle(QStringLiteral("Besonderheiten"));
    setFixedSize(DialogWidth, DialogHeight);

    gb_M = new QGroupBox(QStringLiteral("  Zusätzliche Masse   "), this);
    gb_M->setObjectName(QStringLiteral("gb_M"));
    gb_M->setGeometry(6, 4, DialogWidth - 12, 116);
    p_M = new QFrame(gb_M);
    p_M->setObjectName(QStringLiteral("p_M"));
    p_M->setFrameShape(QFrame::NoFrame);
    // The panel has room for the header and three grid rows.
    p_M->setGeometry(8, 20, PanelWidth, HeaderHeight + 3 * RowHeight + 2);
    p_3 = new QFrame(p_M);
    p_3->setObjectName(QStringLiteral("p_3"));
    // The header is always made at the wide width. While p_M is narrower, the parent clips it.
    p_3->setGeometry(0, 0, WidePanelWidth, HeaderHeight);
    p_3->setAutoFillBackground(true);
    SetBackgroundColour(*p_3, HeaderColour);
    QFont bold = font();
    bold.setBold(true);
    // Makes one bold, centred, white header label over cell k, placed with the same CellLefts and
    // CellWidths as the grid cells.
    const auto header = [&](const QString &name, const QString &text, int k) {
        QLabel *label = NamedLabel(name, text, p_3);
        label->setFont(bold);
        label->setAlignment(Qt::AlignCenter);
        SetFontColour(*label, White);
        label->setGeometry(CellLefts[static_cast<size_t>(k)], 0, CellWidths[static_cast<size_t>(k)],
                           HeaderHeight);
        return label;
    };
    Label_Ma = header(QStringLiteral("Label_Ma"), QStringLiteral("Ma"), 0);
    Label_LV = header(QStringLiteral("Label_LV"), QStringLiteral("L / W"), 1);
    // The value columns start with the captions of kind "H"; ShowKind later switches them to the
    // kind of the highlighted mass.
    const MassKindTexts &added = MassTextsOf(QStringLiteral("H"));
    // Column label c sits over cell c + 2 and is named Label1 to Label6.
    for (size_t c = 0; c < ColumnLabels.size(); ++c)
        ColumnLabels[c] =
            header(QStringLiteral("Label%1").arg(c + 1), added.Columns[c], static_cast<int>(c) + 2);
    Label1 = ColumnLabels[0], Label2 = ColumnLabels[1], Label3 = ColumnLabels[2];
    Label4 = ColumnLabels[3], Label5 = ColumnLabels[4], Label6 = ColumnLabels[5];
    sb_M = new CellGrid(p_M);
    sb_M->setObjectName(QStringLiteral("sb_M"));
    sb_M->setFrameShape(QFrame::NoFrame);
    sb_M->SetRowPitch(RowHeight);
    // The grid fills the panel below the header.
    sb_M->setGeometry(0, HeaderHeight, PanelWidth, p_M->height() - HeaderHeight);

    sB_1 = new QToolButton(gb_M);
    sB_1->setObjectName(QStringLiteral("sB_1"));
    // The "Tag" property tells sB_1Click which kind to add: 1 adds "H", and any other value adds
    // "A".
    sB_1->setProperty("Tag", 1);
    sB_1->setText(QStringLiteral("H"));
    sB_1->setToolTip(QStringLiteral("Hinzufügende Masse"));
    sB_2 = new QToolButton(gb_M);
    sB_2->setObjectName(QStringLiteral("sB_2"));
    sB_2->setProperty("Tag", 2);
    sB_2->setText(QStringLiteral("A"));
    sB_2->setToolTip(QStringLiteral("Amortiesirtene Masse"));
    for (QToolButton *button : {sB_1, sB_2}) {
        button->setIconSize(QSize(40, 34));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        const int left = button == sB_1 ? 648 : 702;
        button->setGeometry(left, 18, 50, 56);
        // Both buttons share one handler, which reads the tag back at the time of the click.
        connect(button, &QToolButton::clicked, this, [this, button] {
            Guarded([this, button] { sB_1Click(Property(button, "Tag")); });
        });
    }
    Del_M = Button(QStringLiteral("Del_M"), QStringLiteral("Delete"), gb_M);
    Del_M->setGeometry(648, 80, 104, 26);
    // Delete stays hidden until a row is entered, because it deletes the entry of CurrentMassRow.
    Del_M->hide();
    connect(Del_M, &QPushButton::clicked, this, [this] { Guarded([this] { Del_MClick(); }); });

    gb_4 = new QGroupBox(this);
    gb_4->setObjectName(QStringLiteral("gb_4"));
    gb_4->setGeometry(6, 124, 700, 124);
    Im_AG = NamedLabel(QStringLiteral("Im_AG"), QString(), gb_4);
    Im_AG->setGeometry(8, 18, 100, 100);
    Im_AG->setAlignment(Qt::AlignCenter);
    std::array<QFrame *, 3> panels{};
    for (int p = 0; p < 3; ++p) {
        auto *panel = new QFrame(gb_4);
        panel->setObjectName(QStringLiteral("Panel1%1").arg(p));
        panel->setFrameShape(QFrame::StyledPanel);
        // Three framed panels side by side, 194 pixels apart, each high enough for four detail
        // rows.
        panel->setGeometry(114 + p * 194, 18, 188, 4 * 24 + 6);
        panels[static_cast<size_t>(p)] = panel;
    }
    Panel10 = panels[0], Panel11 = panels[1], Panel12 = panels[2];
    // Lays out the ten details from DetailPlaces: a label, an edit with Tag MassFirstDetailField +
    // i and, where present, a metre unit. For example, detail 4 (e_Mbn) goes to panel 1, row 0, at
    // top 4.
    for (size_t i = 0; i < MassDetailCount; ++i) {
        const DetailPlace &place = DetailPlaces[i];
        QFrame *panel = panels[static_cast<size_t>(place.Panel)];
        const int top = 4 + place.Row * 24;
        const QString name = QString::fromLatin1(place.Name);
        // Details with a fixed caption get the "m" unit; those with an empty caption are named
        // later by ShowKind.
        const bool offset = place.Caption[0] != '\0';
        QLabel *label =
            NamedLabel(QStringLiteral("a_") + name, QString::fromLatin1(place.Caption), panel);
        label->setGeometry(6, top + 2, 46, 18);
        DetailLabels[i] = label;
        TDEingabe *edit = ValueEdit(name, panel);
        edit->setGeometry(54, top, 100, 22);
        edit->setProperty("Tag", MassFirstDetailField + static_cast<int>(i));
        // The filter sends the leaving of a detail edit to DetailExit.
        edit->installEventFilter(this);
        MassDetailEdits[i] = edit;
        if (offset)
            NamedLabel(QStringLiteral("u_") + name, QStringLiteral("m"), panel)
                ->setGeometry(158, top + 2, 24, 18);
    }
    // The kind-dependent labels are renamed after they are made, so their object names are Label11
    // to Label32 instead of "a_" plus the edit name.
    for (size_t k = 0; k < KindDetailIndex.size(); ++k)
        DetailLabels[static_cast<size_t>(KindDetailIndex[k])]->setObjectName(
            QString::fromLatin1(KindDetailLabelNames[k]));
    e_Mnk = MassDetailEdits[0], e_Mbk = MassDetailEdits[1], b_Mak = MassDetailEdits[2];
    b_Uak = MassDetailEdits[3], e_Mbn = MassDetailEdits[4], b_Man = MassDetailEdits[5];
    b_Uan = MassDetailEdits[6], e_Mnb = MassDetailEdits[7], b_Mab = MassDetailEdits[8];
    b_Uab = MassDetailEdits[9];
    Label11 = DetailLabels[2], Label12 = DetailLabels[3], Label21 = DetailLabels[5];
    Label22 = DetailLabels[6], Label31 = DetailLabels[8], Label32 = DetailLabels[9];
    // ShowKind fills every kind-dependent caption once; the title and picture it sets are then
    // cleared below.
    ShowKind(QStringLiteral("H"));
    // The captions of the detail group come with the first mass entered.
    gb_4->setTitle(QString());
    Im_AG->clear();

    Label7 = NamedLabel(QStringLiteral("Label7"),
                        QStringLiteral("M - kg;     C - N/m;      J - kg*m²;"), this);
    Label7->setGeometry(12, 256, 400, 18);
    b1 = Button(QStringLiteral("b1"), QStringLiteral("OK"), this);
    b1->setDefault(true);
    b2 = Button(QStringLiteral("b2"), QStringLiteral("Abbrechen"), this);
    b1->setGeometry(DialogWidth - 96, 250, 86, 28);
    b2->setGeometry(DialogWidth - 188, 250, 86, 28);
    ShowButtonPictures();
    connect(b1, &QPushButton::clicked, this, [this] { Guarded([this] { b1Click(); }); });
    // Cancel closes with 2 without writing the focused cell, so Edit leaves the caller's list
    // untouched.
    connect(b2, &QPushButton::clicked, this, [this] { done(2); });

    connect(sb_M, &CellGrid::CellEntered, this,
            [this](int row, int column) { Guarded([=, this] { bbEnter(row, column); }); });
    connect(sb_M, &CellGrid::CellLeft, this,
            [this](int row, int column) { Guarded([=, this] { bbExit(row, column); }); });
    // Only keys without modifiers reach bbEKeyDown, and a key it takes is accepted.
    connect(sb_M, &CellGrid::CellKeyPressed, this, [this](int row, int column, QKeyEvent *key) {
        Guarded([=, this] {
            if (key->modifiers() == Qt::NoModifier && bbEKeyDown(row, column, key->key()))
                key->accept();
        });
    });
}

// Both button pictures are loaded from the icon directory under the picture name of their kind.
void TBesonderheiten::ShowButtonPictures()
{
    const QString &iconDir = Links().Context().IconDir;
    sB_1->setIcon(QIcon(QPixmap(iconDir + MassTextsOf(QStringLiteral("H")).Picture)));
    sB_2->setIcon(QIcon(QPixmap(iconDir + MassTextsOf(QStringLiteral("A")).Picture)));
}

// The dialog works on a copy. Masses and Limits are set, the modal call runs, and only result 1
// copies Masses back; any other result returns false and leaves masses unchanged.
bool TBesonderheiten::Edit(MassList &masses, const std::optional<PositionLimits> &limits,
                           const ModalCall &modal)
{
    Masses = masses;
    Limits = limits;
    if (modal(*this) != 1) return false;
    masses = Masses;
    return true;
}

int TBesonderheiten::RowCount() const
{
    return sb_M->RowCount();
}

QWidget *TBesonderheiten::MassCell(int row, int k) const
{
    return sb_M->Cell(row, k);
}

// The kind cell of a row holds the entry index in "HelpContext", so rows map to entries even when
// Masses.Shown leaves some out. A missing row gives -1.
int TBesonderheiten::EntryOfRow(int row) const
{
    QWidget *kind = MassCell(row, 0);
    return kind ? Property(kind, "HelpContext") : -1;
}

// Clears the grid and rebuilds it from Masses.Shown(). It resets CurrentMassRow to 0 and hides
// Delete. The result is Masses.Count(), which can be larger than the number of rows when some
// entries are not shown.
int TBesonderheiten::BuildMassRows()
{
    sb_M->Clear();
    CurrentMassRow = 0;
    Del_M->hide();
    const std::vector<int> shown = Masses.Shown();
    const int rows = static_cast<int>(shown.size());
    // For example, three shown rows use the width 624, which leaves room for the scroll bar; one
    // or two rows use 605.
    const int width = rows > ShownRowsWithoutScrollBar ? WidePanelWidth : PanelWidth;
    p_M->resize(width, p_M->height());
    sb_M->setGeometry(0, HeaderHeight, width, p_M->height() - HeaderHeight);
    QFont bold = font();
    bold.setBold(true);
    bold.setPointSize(10);
    for (int i = 0; i < rows; ++i) {
        const int entry = shown[static_cast<size_t>(i)];
        // Row panels start with NotEnteredContext, so the first bbEnter on a row always loads its
        // details, even for row 0, which CurrentMassRow already names.
        QFrame *panel = sb_M->AddRow(QStringLiteral("m_0%1").arg(i), width - 3, RowHeight);
        panel->setFrameShape(QFrame::NoFrame);
        panel->setProperty("Tag", i);
        panel->setProperty("HelpContext", NotEnteredContext);
        for (int k = 0; k < CellsPerRow; ++k) {
            // Cell 0 takes text and the others take reals, all with the context's separators.
            auto *cell = new TDEingabe(k == 0 ? e_String : e_Real, Links().Context().Separators);
            cell->setObjectName(QStringLiteral("eM_%1%2").arg(i).arg(k));
            cell->setProperty("HelpContext", entry);
            cell->setProperty("Tag", k + 2);
            // Cell k shows field k + 2 of its entry, the same field its Tag names for committing.
            cell->setText(Masses.Field(entry, k + 2));
            cell->setAlignment(Qt::AlignCenter);
            cell->setFont(bold);
            SetFontColour(*cell, k == 0 ? HeaderColour : Navy);
            // The kind cell is read-only and disabled. bbExit and CommitFocused both skip column
            // 0, so the kind is never committed from the grid.
            if (k == 0) {
                cell->setReadOnly(true);
                cell->setEnabled(false);
            }
            sb_M->AddCell(i, k, cell,
                          QRect(CellLefts[static_cast<size_t>(k)], 0,
                                CellWidths[static_cast<size_t>(k)], RowHeight));
        }
    }
    return Masses.Count();
}

// Sets the language texts, rebuilds the rows, hides the detail group and sets its edits to "0"
// with no current entry. When rows exist, it shows the details and focuses the position of the
// last row.
void TBesonderheiten::FormShow()
{
    const int language = Links().Language();
    if (IsUiLanguage(language)) {
        b2->setText(LanguageText(language, TextId::Cancel));
        gb_M->setTitle(LanguageText(language, TextId::MassGroupCaption));
    }
    BuildMassRows();
    gb_4->hide();
    currentEntry_ = -1;
    for (TDEingabe *edit : MassDetailEdits)
        edit->setText(QStringLiteral("0"));
    // Both counts are tested because entries can exist while no row is shown.
    if (Masses.Count() > 0 && RowCount() > 0) {
        gb_4->show();
        FocusPositionCell(RowCount() - 1);
    }
}

// Sets the value column captions, the six kind-dependent detail captions, the picture and the
// group title from MassTextsOf(kind). The title falls back to German when the language is not a UI
// language.
void TBesonderheiten::ShowKind(const QString &kind)
{
    const MassKindTexts &texts = MassTextsOf(kind);
    for (size_t c = 0; c < ColumnLabels.size(); ++c)
        ColumnLabels[c]->setText(texts.Columns[c]);
    for (size_t k = 0; k < KindDetailIndex.size(); ++k)
        DetailLabels[static_cast<size_t>(KindDetailIndex[k])]->setText(texts.Details[k]);
    Im_AG->setPixmap(QPixmap(Links().Context().IconDir + texts.Picture));
    const int language = Links().Language();
    gb_4->setTitle(LanguageText(IsUiLanguage(language) ? language : LanguageGerman, texts.Caption));
}

// Highlighted: the kind cell is filled with the header colour and written in white. Otherwise it
// gets the window colour, with the header colour as text. A missing row is ignored.
void TBesonderheiten::MarkKindCell(int row, bool highlighted)
{
    QWidget *cell = MassCell(row, 0);
    if (!cell) return;
    SetEditColour(*cell, highlighted ? HeaderColour : PaletteWindowColour());
    SetFontColour(*cell, highlighted ? White : HeaderColour);
}

void TBesonderheiten::FocusPositionCell(int row)
{
    if (QWidget *cell = MassCell(row, 1)) cell->setFocus(Qt::OtherFocusReason);
}

// Shows Delete, then moves the highlight to the entered row and loads its entry's details and kind
// captions. Entering the current row again after its first entry returns early, so detail texts
// being typed are not overwritten.
void TBesonderheiten::bbEnter(int row, int /*column*/)
{
    Del_M->show();
    QFrame *panel = sb_M->Row(row);
    if (!panel) return;
    if (row == CurrentMassRow && Property(panel, "HelpContext") == 0) return;
    MarkKindCell(CurrentMassRow, false);
    CurrentMassRow = row;
    // Marking the panel as entered makes the early return above apply to later entries of this
    // row.
    panel->setProperty("HelpContext", 0);
    MarkKindCell(row, true);
    currentEntry_ = EntryOfRow(row);
    for (size_t i = 0; i < MassDetailEdits.size(); ++i)
        MassDetailEdits[i]->setText(
            Masses.Field(currentEntry_, MassFirstDetailField + static_cast<int>(i)));
    ShowKind(Masses.Field(currentEntry_, MassKindField));
}

// Names a field for messages. The position uses the L / W header; fields between the position and
// the first detail use the kind's column captions; kind-dependent details use the kind's captions;
// other details use their fixed caption; anything else gives an empty name. For example,
// MassFirstDetailField + 2 is detail 2, index 0 in KindDetailIndex, so it gets Details[0].
QString TBesonderheiten::FieldName(int entry, int field) const
{
    if (field == MassPositionField) return Label_LV->text();
    const MassKindTexts &texts = MassTextsOf(Masses.Field(entry, MassKindField));
    if (field > MassPositionField && field < MassFirstDetailField)
        return texts.Columns[static_cast<size_t>(field - MassPositionField - 1)];
    const int detail = field - MassFirstDetailField;
    for (size_t k = 0; k < KindDetailIndex.size(); ++k)
        if (KindDetailIndex[k] == detail) return texts.Details[k];
    if (detail >= 0 && detail < MassDetailCount)
        return QString::fromLatin1(DetailPlaces[static_cast<size_t>(detail)].Caption);
    return {};
}

// MassList::CommitField checks and stores the typed text, using the locale and the section limits,
// and the edit shows back the text that was kept when it differs. Only NotANumber is refused, with
// a message naming the field, and the result is false. A widget that is not a TDEingabe, or an
// entry outside Masses, counts as accepted.
bool TBesonderheiten::Commit(QWidget &widget, int entry, int field, const QString &name)
{
    auto *edit = qobject_cast<TDEingabe *>(&widget);
    if (!edit || entry < 0 || entry >= Masses.Count()) return true;
    const QString typed = edit->text();
    const CellCommit commit = Masses.CommitField(entry, field, typed, Links().Locale(), Limits);
    if (edit->text() != commit.Text) edit->setText(commit.Text);
    if (commit.Check != CellCheck::NotANumber) return true;
    Links().Messages().ask(NotANumberMessage(Links().Language(), name, typed), windowTitle(),
                           PromptButtons::Ok);
    return false;
}

// Column 0 and missing cells are skipped. The entry and field come from the cell's own properties,
// not from its place in the grid.
void TBesonderheiten::bbExit(int row, int column)
{
    QWidget *cell = MassCell(row, column);
    if (column < 1 || !cell) return;
    const int entry = Property(cell, "HelpContext");
    const int field = Property(cell, "Tag");
    Commit(*cell, entry, field, FieldName(entry, field));
}

// Nothing is written while no row has been entered (currentEntry_ is -1), so the "0" texts set by
// FormShow and Del_MClick never reach Masses.
void TBesonderheiten::DetailExit(int index)
{
    if (index < 0 || index >= MassDetailCount || currentEntry_ < 0) return;
    TDEingabe *edit = MassDetailEdits[static_cast<size_t>(index)];
    const int field = MassFirstDetailField + index;
    Commit(*edit, currentEntry_, field, FieldName(currentEntry_, field));
}

// Detail edits are looked at first and use currentEntry_. Otherwise the focus must be a position
// or value cell of a shown row. Any other focus, or no focus, counts as accepted.
bool TBesonderheiten::CommitFocused()
{
    QWidget *focused = QApplication::focusWidget();
    if (!focused) return true;
    for (size_t i = 0; i < MassDetailEdits.size(); ++i) {
        if (focused != MassDetailEdits[i] || currentEntry_ < 0) continue;
        const int field = MassFirstDetailField + static_cast<int>(i);
        return Commit(*focused, currentEntry_, field, FieldName(currentEntry_, field));
    }
    const int row = CellGrid::RowOf(focused);
    const int column = CellGrid::ColumnOf(focused);
    // The MassCell comparison makes sure the focused widget really is the grid's cell at that row
    // and column.
    if (row < 0 || column < 1 || MassCell(row, column) != focused) return true;
    const int entry = Property(focused, "HelpContext");
    const int field = Property(focused, "Tag");
    return Commit(*focused, entry, field, FieldName(entry, field));
}

// Up and Down move the focus to the same column one row above or below. At the first or last row
// nothing moves, but the key is still taken; for example, Up in row 0 gives target -1.
bool TBesonderheiten::bbEKeyDown(int row, int column, int key)
{
    if (key != Qt::Key_Up && key != Qt::Key_Down) return false;
    const int target = key == Qt::Key_Up ? row - 1 : row + 1;
    if (QWidget *cell = MassCell(target, column); cell && target >= 0)
        cell->setFocus(Qt::OtherFocusReason);
    return true;
}

// The focused edit is written first so its text is kept through the rebuild, but a refusal does
// not stop the add. The new entry's kind is shown, the rows are rebuilt, and the last row's
// position gets the focus.
void TBesonderheiten::sB_1Click(int tag)
{
    CommitFocused();
    const QString kind = tag == 1 ? QStringLiteral("H") : QStringLiteral("A");
    Masses.Add(kind);
    ShowKind(kind);
    BuildMassRows();
    gb_4->hide();
    if (Masses.Count() > 0 && RowCount() > 0) {
        gb_4->show();
        FocusPositionCell(RowCount() - 1);
    }
}

// Deletes the entry of the highlighted row. The detail edits read "0" with no current entry until
// a row is entered again, and the first row, if any, gets the focus.
void TBesonderheiten::Del_MClick()
{
    CommitFocused();
    Del_M->hide();
    Masses.Delete(EntryOfRow(CurrentMassRow));
    currentEntry_ = -1;
    for (TDEingabe *edit : MassDetailEdits)
        edit->setText(QStringLiteral("0"));
    BuildMassRows();
    if (RowCount() > 0) FocusPositionCell(0);
}

// Writes the focused edit and stops if it was refused. Then the first field of Masses that is not
// a number is reported by its name and text; only a list with no such field closes with 1.
void TBesonderheiten::b1Click()
{
    if (!CommitFocused()) return;
    if (const std::optional<MassList::FieldPlace> bad = Masses.FirstNotANumber(Links().Locale())) {
        const QString text = Masses.Field(bad->Entry, bad->Field);
        Links().Messages().ask(
            NotANumberMessage(Links().Language(), FieldName(bad->Entry, bad->Field), text),
            windowTitle(), PromptButtons::Ok);
        return;
    }
    done(1);
}

// Leaving a detail edit commits it; the event always goes on to the base filter.
bool TBesonderheiten::eventFilter(QObject *watched, QEvent *event)
{
    if (IsExit(*event)) {
        for (size_t i = 0; i < MassDetailEdits.size(); ++i)
            if (watched == MassDetailEdits[i])
                Guarded([this, i] { DetailExit(static_cast<int>(i)); });
    }
    return LinkedDialog::eventFilter(watched, event);
}
