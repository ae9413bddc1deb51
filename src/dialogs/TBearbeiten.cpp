// The table editor's form: its fixed components, the events they report,
// OK and Cancel, and the captions by language.
#include "TBearbeiten.h"
#include "NamedLabel.h"

#include "CellGrid.h"
#include "DialogGlyphs.h"
#include "LanguageTexts.h"
#include "SectionPanelTexts.h"
#include "TBearbeitenStyle.h"
#include "TDEingabe.h"
#include "WidgetColours.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>
#include <QToolButton>
#include <algorithm>

using namespace bearbeiten_style;

namespace {

constexpr int FormWidth = 1100;
constexpr int FormHeight = 666;
constexpr int GridTop = 42;
// The grid panel's height fits VisibleRows rows of RowHeight plus 4 pixels. GridTop 42 leaves room
// for the header, which sits at y 20 and is HeaderHeight 20 high, so it ends at 40.
constexpr int GridHeight = VisibleRows * RowHeight + 4;
constexpr int HeaderHeight = 20;
constexpr int PanelRowStep = 24;
constexpr int ButtonHeight = 28;
constexpr int GlyphButtonSize = 40;

// Group titles are padded with two spaces on each side; ApplyLanguage pads translated titles the
// same way.
QString GroupCaption(const QString &text)
{
    return QStringLiteral("  ") + text + QStringLiteral("  ");
}

// The default font in bold.
QFont HeaderFont()
{
    QFont font;
    font.setBold(true);
    return font;
}

// A grid's header: each column's name over its cells.
template <size_t N>
QFrame *GridHeader(const QString &name, const std::array<GridColumn, N> &columns, QWidget *parent)
{
    auto *header = new QFrame(parent);
    header->setObjectName(name);
    for (size_t c = 0; c < N; ++c) {
        auto *label = new QLabel(QString::fromUtf8(columns[c].Header), header);
        label->setObjectName(name + QStringLiteral("_%1").arg(c));
        label->setAlignment(Qt::AlignCenter);
        label->setFont(HeaderFont());
        // ColumnLeft gives column c's x, so each name sits over its cells as long as the grid uses
        // the same column table.
        label->setGeometry(ColumnLeft(columns, static_cast<int>(c)), 0, columns[c].Width,
                           HeaderHeight);
    }
    return header;
}

// A group of a grid: the header with the columns' names over the panel that
// the grid fills, three rows high.
struct GridParts
{
    QFrame *&Header;
    QFrame *&Panel;
    CellGrid *&Grid;
};

// The header is ScrollBarRoom wider than the panel so its names also span the grid's scroll bar.
// The grid fills the whole panel, with its row pitch set to RowHeight.
template <size_t N>
QGroupBox *GridGroup(const QString &name, const QRect &geometry, const QString &title,
                     const std::array<GridColumn, N> &columns, int panelWidth,
                     const std::array<QString, 3> &partNames, const GridParts &parts,
                     QWidget *parent)
{
    auto *group = new QGroupBox(GroupCaption(title), parent);
    group->setObjectName(name);
    group->setGeometry(geometry);
    parts.Header = GridHeader(partNames[0], columns, group);
    parts.Header->setGeometry(8, 20, panelWidth + ScrollBarRoom, HeaderHeight);
    parts.Panel = new QFrame(group);
    parts.Panel->setObjectName(partNames[1]);
    parts.Panel->setFrameShape(QFrame::NoFrame);
    parts.Panel->setGeometry(8, GridTop, panelWidth, GridHeight);
    parts.Grid = new CellGrid(parts.Panel);
    parts.Grid->setObjectName(partNames[2]);
    parts.Grid->setFrameShape(QFrame::NoFrame);
    parts.Grid->SetRowPitch(RowHeight);
    parts.Grid->setGeometry(parts.Panel->rect());
    return group;
}

QToolButton *GlyphButton(const QString &name, const QIcon &glyph, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    // The glyphs keep their colours when disabled (a dialog's picture button
    // shows them so); a button that cannot be used yet looks it.
    const QPixmap normal = glyph.pixmap(QSize(GlyphSize, GlyphSize));
    QStyleOption option;
    option.initFrom(button);
    QIcon icon;
    icon.addPixmap(normal, QIcon::Normal);
    // The disabled image is made by the style from the normal pixmap and added explicitly, so the
    // icon has both states.
    icon.addPixmap(button->style()->generatedIconPixmap(QIcon::Disabled, normal, &option),
                   QIcon::Disabled);
    button->setIcon(icon);
    button->setIconSize(QSize(GlyphSize, GlyphSize));
    return button;
}

// With auto-default off, a button does not become the default just by taking focus, so Enter typed
// in a cell or an edit does not press it.
QPushButton *Button(const QString &name, const QString &text, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

} // namespace

// The build order matters. BuildSideButtons connects s_08, K_b4, the load buttons and the Del
// buttons, which BuildSupportGrid and BuildLoadGrid create. The two Connect calls need the panel's
// edits and the three grids to exist.
TBearbeiten::TBearbeiten(DialogContext &context, QWidget *parent)
    : QDialog(parent), links_(context, *this), exchange_(context.Exchange)
{
    setObjectName(QStringLiteral("TBearbeiten"));
    setWindowTitle(QStringLiteral("Bearbeiten"));
    setFixedSize(FormWidth, FormHeight);

    BuildSectionGrid();
    BuildCrossSectionPanel();
    BuildSupportGrid();
    BuildLoadGrid();
    BuildSideButtons();
    ConnectPanel();
    ConnectGrids();

    b1 = Button(QStringLiteral("b1"), QStringLiteral("OK"), this);
    b1->setGeometry(FormWidth - 216, FormHeight - 38, 100, ButtonHeight);
    b2 = Button(QStringLiteral("b2"), QStringLiteral("Abbrechen"), this);
    // Cancel takes no focus, so leaving a cell for it checks nothing.
    b2->setFocusPolicy(Qt::NoFocus);
    b2->setGeometry(FormWidth - 108, FormHeight - 38, 100, ButtonHeight);
    connect(b1, &QPushButton::clicked, this, [this] { Guarded([this] { b1Click(); }); });
    // Cancel, Escape and closing the window all end in the reject override.
    connect(b2, &QPushButton::clicked, this, &TBearbeiten::reject);

    // FormCreate: the panels' colours; the start column is the one shown.
    for (QWidget *panel :
         {static_cast<QWidget *>(p_22), static_cast<QWidget *>(pp), static_cast<QWidget *>(pp_2),
          static_cast<QWidget *>(p_PB), static_cast<QWidget *>(pE_2)})
        SetBackgroundColour(*panel, ButtonFaceColour());
    SetBackgroundColour(*p_PA, Silver);
    SetBackgroundColour(*pE_1, Silver);
    // These widgets are created hidden. The visibility of sb_OK later tells b1Click whether typed
    // dimensions still need applying.
    pE_E->hide();
    sb_OK->hide();
    Im_W->hide();
    p_O->hide();
    for (QWidget *button : {static_cast<QWidget *>(Del_S), static_cast<QWidget *>(s_08),
                            static_cast<QWidget *>(Del_B)})
        button->hide();
}

// Every edit starts at "0" and uses the context's separators. The form filters its events, so
// eventFilter sees its exits and routes them through PanelEditExit.
TDEingabe *TBearbeiten::Edit(const QString &name, QWidget *parent, T_Ein kind)
{
    auto *edit = new TDEingabe(kind, links_.Context().Separators, parent);
    edit->setObjectName(name);
    edit->setText(QStringLiteral("0"));
    edit->installEventFilter(this);
    return edit;
}

void TBearbeiten::BuildSectionGrid()
{
    gB_1 = GridGroup(QStringLiteral("gB_1"), QRect(6, 4, 784, 122), QStringLiteral("Abschnitt"),
                     SectionColumns, SectionPanelWidth, {"p_1", "p_V", "sb_V"}, {p_1, p_V, sb_V},
                     this);
}

// The start column lies at x 0 and the end column at x 166 inside pp. Each is 24 + 5 × 24 + 6 =
// 150 high, which keeps it above pp_2 at y 156. The headers read "0" or "L", then "mm" and "t".
void TBearbeiten::BuildDimensionColumn(QFrame *&panel, const QString &name, bool end)
{
    panel = new QFrame(pp);
    panel->setObjectName(name);
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setGeometry(end ? 166 : 0, 0, 164, 24 + 5 * PanelRowStep + 6);
    NamedLabel(name + QStringLiteral("_e"), end ? QStringLiteral("L") : QStringLiteral("0"), panel)
        ->setGeometry(4, 4, 30, 18);
    NamedLabel(name + QStringLiteral("_mm"), QStringLiteral("mm"), panel)
        ->setGeometry(58, 4, 30, 18);
    NamedLabel(name + QStringLiteral("_t"), QStringLiteral("t"), panel)
        ->setGeometry(126, 4, 20, 18);
    Panel.BuildDimensionRows(panel, end, PanelRowStep, QRect(4, 26, 34, 18), QRect(38, 24, 64, 22),
                             QRect(106, 24, 54, 22));
}

// The columns are 7 × 24 + 6 = 174 high from y 20, so they end at 194 inside p_22's 224. The start
// column is at x 60 and the end column at x 172, with a 4-pixel gap between them.
void TBearbeiten::BuildValueColumn(QFrame *&panel, const QString &name, bool end)
{
    panel = new QFrame(p_22);
    panel->setObjectName(name);
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setGeometry(end ? 172 : 60, 20, 108, 7 * PanelRowStep + 6);
    Panel.BuildValueLabels(panel, end, PanelRowStep, QRect(6, 4, 98, 20));
}

void TBearbeiten::BuildCrossSectionPanel()
{
    gB_2 = new QGroupBox(GroupCaption(QStringLiteral("Querschnitt")), this);
    gB_2->setObjectName(QStringLiteral("gB_2"));
    gB_2->setGeometry(6, 130, FormWidth - 12, 252);

    Im_F = NamedLabel(QStringLiteral("Im_F"), {}, gB_2);
    Im_W = NamedLabel(QStringLiteral("Im_W"), {}, gB_2);
    // Both pictures share one place, and Im_W starts hidden. The filter gives each its double
    // click.
    for (QLabel *picture : {Im_F, Im_W}) {
        picture->setGeometry(10, 24, ImageWidth, ImageHeight);
        picture->installEventFilter(this);
    }
    Panel.UsePictures(Im_F, Im_W);

    pp = new QFrame(gB_2);
    pp->setObjectName(QStringLiteral("pp"));
    pp->setGeometry(184, 22, 330, 224);
    BuildDimensionColumn(p_PA, QStringLiteral("p_PA"), false);
    BuildDimensionColumn(p_PB, QStringLiteral("p_PB"), true);
    pp_2 = new QFrame(pp);
    pp_2->setObjectName(QStringLiteral("pp_2"));
    pp_2->setGeometry(0, 156, 330, 68);
    Panel.BuildTorsionFactor(pp_2, QRect(4, 6, 48, 18), QRect(54, 4, 90, 22));
    Panel.BuildVariableBox(pp_2, QRect(170, 4, 156, 22));
    sb_OK = Button(QStringLiteral("sb_OK"), QStringLiteral("OK"), pp_2);
    sb_OK->setGeometry(170, 34, 80, ButtonHeight);
    connect(sb_OK, &QPushButton::clicked, this, [this] { Guarded([this] { sb_OKClick(); }); });

    p_22 = new QFrame(gB_2);
    p_22->setObjectName(QStringLiteral("p_22"));
    p_22->setGeometry(522, 22, 330, 224);
    NamedLabel(QStringLiteral("p_22_0"), QStringLiteral("0"), p_22)->setGeometry(66, 2, 60, 16);
    NamedLabel(QStringLiteral("p_22_L"), QStringLiteral("L"), p_22)->setGeometry(178, 2, 60, 16);
    BuildValueColumn(pE_1, QStringLiteral("pE_1"), false);
    BuildValueColumn(pE_2, QStringLiteral("pE_2"), true);
    pE_E = new QFrame(p_22);
    pE_E->setObjectName(QStringLiteral("pE_E"));
    // pE_E takes pE_1's exact geometry, so the direct-value edits lie over the start column.
    pE_E->setGeometry(pE_1->geometry());
    Panel.BuildValueCaptions(p_22, QStringLiteral("ML_2"), QString::fromUtf8(ValueCaptions[3]),
                             PanelRowStep, QRect(4, 24, 54, 20));
    Panel.BuildValueUnits(p_22, PanelRowStep, QRect(286, 24, 40, 20));
    Panel.BuildDirectValueEdits(pE_E, PanelRowStep, QRect(0, 2, 108, 22));
    // y = 20 + 168 + 12 = 200, just below the value columns.
    const int y = 20 + 7 * PanelRowStep + 12;
    Panel.BuildDirectTorsionFactor(p_22, QRect(4, y + 2, 54, 18), QRect(60, y, 108, 22),
                                   QRect(176, y + 2, 150, 18));

    sb_W = Button(QStringLiteral("sb_W"), QStringLiteral("Profileditor"), gB_2);
    sb_W->setGeometry(864, 24, 208, 30);
    connect(sb_W, &QPushButton::clicked, this, [this] { Guarded([this] { sb_WClick(); }); });
    Panel.BuildFlangeSketches(gB_2, QRect(900, 72, 150, 90));
}

void TBearbeiten::BuildSupportGrid()
{
    gB_3 = GridGroup(QStringLiteral("gB_3"), QRect(6, 386, 642, 236), QStringLiteral("Stützen"),
                     SupportColumns, SupportPanelWidth, {"p_3", "p_S", "sb_S"}, {p_3, p_S, sb_S},
                     this);
    // The glyph buttons sit 10 pixels below the grid. They are 44 pixels apart, at x 10, 54 and
    // 98, so after the loop x is 142 and Del_S starts at 158.
    const int y = GridTop + GridHeight + 10;
    s_7 = GlyphButton(QStringLiteral("s_7"), SupportGlyph(SupportButton::Prop), gB_3);
    s_8 = GlyphButton(QStringLiteral("s_8"), SupportGlyph(SupportButton::MultiPurpose), gB_3);
    s_9 = GlyphButton(QStringLiteral("s_9"), SupportGlyph(SupportButton::Foundation), gB_3);
    int x = 10;
    for (QToolButton *button : {s_7, s_8, s_9}) {
        button->setGeometry(x, y, GlyphButtonSize, GlyphButtonSize);
        x += GlyphButtonSize + 4;
    }
    // All three buttons go to s_8Click with the button itself, and these Tag values 2, 3, 4 travel
    // with it.
    s_7->setProperty("Tag", 2);
    s_8->setProperty("Tag", 3);
    s_9->setProperty("Tag", 4);
    Del_S = Button(QStringLiteral("Del_S"), QStringLiteral("Löschen"), gB_3);
    Del_S->setGeometry(x + 16, y + 6, 110, ButtonHeight);
    s_08 = Button(QStringLiteral("s_08"), QStringLiteral("Eigenschaften"), gB_3);
    s_08->setGeometry(x + 132, y + 6, 130, ButtonHeight);
}

// Below the grid sit two rows of six edits, one row per end (0 and L). The edit at end and column
// i has list index end × 6 + i and Tag 3 + end × 6 + i. For example, end L and column 2 gives
// index 8 and Tag 11. PanelEditExit maps an edit back to this index for eOExit.
void TBearbeiten::BuildDistributedLoadPanel()
{
    p_O = new QFrame(gb_4);
    p_O->setObjectName(QStringLiteral("p_O"));
    p_O->setGeometry(8, GridTop + GridHeight + 4, LoadPanelWidth + ScrollBarRoom, 66);
    constexpr int EditWidth = 62;
    for (int i = 0; i < 6; ++i)
        NamedLabel(QStringLiteral("p_O_c%1").arg(i), QString::fromUtf8(DistributedCaptions[i]), p_O)
            ->setGeometry(24 + i * (EditWidth + 2), 0, EditWidth, 16);
    for (int end = 0; end < 2; ++end) {
        const int y = 16 + end * PanelRowStep;
        NamedLabel(QStringLiteral("p_O_%1").arg(end ? "L" : "0"),
                   end ? QStringLiteral("L") : QStringLiteral("0"), p_O)
            ->setGeometry(4, y + 2, 16, 18);
        for (int i = 0; i < 6; ++i) {
            // The names run eO_01 .. eO_06 for the start and eO_11 .. eO_16 for the end.
            TDEingabe *edit = Edit(QStringLiteral("eO_%1%2").arg(end ? 1 : 0).arg(i + 1), p_O);
            edit->setGeometry(24 + i * (EditWidth + 2), y, EditWidth, 22);
            edit->setProperty("Tag", 3 + end * 6 + i);
            DistributedLoadEdits[static_cast<size_t>(end * 6 + i)] = edit;
        }
    }
}

void TBearbeiten::BuildLoadGrid()
{
    gb_4 = GridGroup(QStringLiteral("gb_4"), QRect(654, 386, FormWidth - 660, 236),
                     QStringLiteral("Belastung"), LoadColumns, LoadPanelWidth,
                     {"p_4", "p_B", "sb_B"}, {p_4, p_B, sb_B}, this);
    BuildDistributedLoadPanel();
    // y = 236 − 40 − 10 = 186, which puts the buttons 10 pixels above the group's bottom.
    const int y = 236 - GlyphButtonSize - 10;
    Q_b1 = GlyphButton(QStringLiteral("Q_b1"), LoadGlyph(LoadButton::PointForce), gb_4);
    M_b2 = GlyphButton(QStringLiteral("M_b2"), LoadGlyph(LoadButton::PointMoment), gb_4);
    O_b3 = GlyphButton(QStringLiteral("O_b3"), LoadGlyph(LoadButton::Distributed), gb_4);
    // K_b4 shows text rather than a glyph.
    K_b4 = new QToolButton(gb_4);
    K_b4->setObjectName(QStringLiteral("K_b4"));
    K_b4->setText(QStringLiteral("w, v"));
    int x = 10;
    int tag = 1;
    for (QToolButton *button : {Q_b1, M_b2, O_b3, K_b4}) {
        button->setGeometry(x, y, GlyphButtonSize, GlyphButtonSize);
        // The tags run 1 to 4 in the order Q_b1, M_b2, O_b3, K_b4.
        button->setProperty("Tag", tag++);
        x += GlyphButtonSize + 4;
    }
    Del_B = Button(QStringLiteral("Del_B"), QStringLiteral("Löschen"), gb_4);
    Del_B->setGeometry(x + 16, y + 6, 110, ButtonHeight);
}

void TBearbeiten::BuildSideButtons()
{
    // Bes_1 is a frame, not a button, so its clicks arrive through eventFilter.
    Bes_1 = new QFrame(this);
    Bes_1->setObjectName(QStringLiteral("Bes_1"));
    Bes_1->setFrameShape(QFrame::StyledPanel);
    Bes_1->setGeometry(800, 16, FormWidth - 806, 40);
    L_M = NamedLabel(QStringLiteral("L_M"), QStringLiteral("Konzentrierte Massen"), Bes_1);
    L_M->setAlignment(Qt::AlignCenter);
    L_M->setGeometry(Bes_1->rect().adjusted(2, 2, -2, -2));
    Bes_2 = Button(QStringLiteral("Bes_2"), QStringLiteral("Dämpfung"), this);
    Bes_2->setGeometry(800, 64, FormWidth - 806, 32);
    // The panel and its label open the masses dialog.
    Bes_1->installEventFilter(this);
    L_M->installEventFilter(this);
    connect(s_08, &QPushButton::clicked, this, [this] { Guarded([this] { s_08Click(); }); });
    connect(K_b4, &QToolButton::clicked, this, [this] { Guarded([this] { K_b4Click(); }); });
    connect(Bes_2, &QPushButton::clicked, this, [this] { Guarded([this] { Bes_2Click(); }); });
    // The three load glyph buttons share Q_b1Click and are told apart by the button passed in.
    for (QToolButton *button : {Q_b1, M_b2, O_b3})
        connect(button, &QToolButton::clicked, this,
                [this, button] { Guarded([this, button] { Q_b1Click(button); }); });
    for (QToolButton *button : {s_7, s_8, s_9})
        connect(button, &QToolButton::clicked, this,
                [this, button] { Guarded([this, button] { s_8Click(button); }); });
    connect(Del_B, &QPushButton::clicked, this, [this] { Guarded([this] { Del_BClick(); }); });
    connect(Del_S, &QPushButton::clicked, this, [this] { Guarded([this] { Del_SClick(); }); });
}

void TBearbeiten::ConnectPanel()
{
    // Marking an entered edit runs unguarded; each exit runs inside Guarded.
    connect(&Panel, &SectionPanel::EditEntered, this,
            [this](TDEingabe *edit) { Panel.MarkEntered(edit); });
    connect(&Panel, &SectionPanel::DimensionLeft, this,
            [this](TDEingabe *edit) { Guarded([this, edit] { eA_00Exit(edit); }); });
    connect(&Panel, &SectionPanel::TorsionFactorLeft, this,
            [this] { Guarded([this] { e_JkExit(); }); });
    connect(&Panel, &SectionPanel::DirectValueLeft, this,
            [this](int index) { Guarded([this, index] { eS01Exit(index); }); });
    connect(&Panel, &SectionPanel::DirectTorsionFactorLeft, this,
            [this] { Guarded([this] { eS_KExit(); }); });
    connect(&Panel, &SectionPanel::VariableClicked, this,
            [this] { Guarded([this] { cb_2Click(); }); });
}

void TBearbeiten::ConnectGrids()
{
    // Leaving a cell of column 0 triggers no bbExit, in any of the three grids.
    connect(sb_V, &CellGrid::CellEntered, this, [this](int row, int column) {
        Guarded([this, row, column] { bbEnter(EditorGrid::Sections, row, column); });
    });
    connect(sb_V, &CellGrid::CellLeft, this, [this](int row, int column) {
        if (column > 0) Guarded([this, row, column] { bbExit(EditorGrid::Sections, row, column); });
    });
    connect(sb_V, &CellGrid::CellClicked, this, [this](int row, int) {
        // Entering the cell has just tried to select its section and said why
        // it could not: the click does not say it again.
        if (row == refusedRow_) {
            refusedRow_ = -1;
            return;
        }
        Guarded([this, row] { bbClick(row); });
    });
    // Keys are handled only in the section and load grids, each by its own handler; the support
    // grid has none.
    connect(sb_V, &CellGrid::CellKeyPressed, this, [this](int row, int column, QKeyEvent *key) {
        Guarded([this, row, column, key] { bbEKeyDown(row, column, key); });
    });
    connect(sb_B, &CellGrid::CellKeyPressed, this, [this](int row, int column, QKeyEvent *key) {
        Guarded([this, row, column, key] { beEKeyDown(row, column, key); });
    });
    for (const auto &[grid, kind] :
         {std::pair{sb_S, EditorGrid::Supports}, std::pair{sb_B, EditorGrid::Loads}}) {
        // The structured binding is copied to a plain local so that the lambdas can capture it.
        const EditorGrid which = kind;
        connect(grid, &CellGrid::CellEntered, this, [this, which](int row, int column) {
            Guarded([this, which, row, column] { bbEnter(which, row, column); });
        });
        connect(grid, &CellGrid::CellLeft, this, [this, which](int row, int column) {
            if (column > 0) Guarded([this, which, row, column] { bbExit(which, row, column); });
        });
    }
}

// The focus goes back to the cell remembered in EditorFocusCell, if there is one.
void TBearbeiten::FormShow()
{
    EditorShowing = true;
    if (EditorFocusCell) EditorFocusCell->setFocus(Qt::OtherFocusReason);
}

void TBearbeiten::b1Click()
{
    // The cell being edited is committed first, so the last value typed is in the work before
    // anything is checked.
    CommitEditedCell();
    EditorShowing = false;
    // Dimensions typed but not applied are applied now; when they give no
    // section the editor stays open with the message and nothing goes back.
    if (sb_OK->isVisibleTo(this) && !ApplyDimensions(false)) {
        EditorShowing = true;
        return;
    }
    // The lines are joined before b2Click, which discards the work.
    JoinModelLines();
    b2Click();
    done(1);
}

void TBearbeiten::JoinModelLines()
{
    work_.JoinModelLines();
}

// OK and Cancel share this reset: the profile text, the work, the three grids and the remembered
// focus cell are all cleared.
void TBearbeiten::b2Click()
{
    EditorShowing = false;
    exchange_.ProfileText.reset();
    work_.Discard();
    for (CellGrid *grid : {sb_V, sb_S, sb_B})
        grid->Clear();
    EditorFocusCell = nullptr;
}

void TBearbeiten::reject()
{
    Guarded([this] { b2Click(); });
    // done(2) follows whatever happened inside Guarded.
    done(2);
}

void TBearbeiten::ApplyLanguage(int lang)
{
    const auto text = [lang](TextId id) { return LanguageText(lang, id); };
    gB_1->setTitle(GroupCaption(text(TextId::Sector)));
    gB_2->setTitle(GroupCaption(text(TextId::CrossSection)));
    gB_3->setTitle(GroupCaption(text(TextId::Supports)));
    gb_4->setTitle(GroupCaption(text(TextId::Load)));
    L_M->setText(text(TextId::ConcentratedMasses));
    Bes_2->setText(text(TextId::Damping));
    s_08->setText(text(TextId::Properties));
    Del_S->setText(text(TextId::Delete));
    Del_B->setText(text(TextId::Delete));
    sb_W->setText(text(TextId::ProfileEditor));
    b2->setText(text(TextId::Cancel));
    Panel.cb_2->setText(text(TextId::Variable));
}

void TBearbeiten::keyPressEvent(QKeyEvent *event)
{
    // Keys other than the help key go to QDialog, so Escape reaches reject.
    if (!links_.AnswerHelpKey(*event)) QDialog::keyPressEvent(event);
}

void TBearbeiten::showEvent(QShowEvent *event)
{
    // The base class shows the window first, so FormShow moves the focus within a window that is
    // already visible.
    QDialog::showEvent(event);
    Guarded([this] { FormShow(); });
}

bool TBearbeiten::eventFilter(QObject *watched, QEvent *event)
{
    // A left release on the masses frame or its label is consumed here and opens the masses
    // dialog.
    if ((watched == Bes_1 || watched == L_M) && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        Guarded([this] { Bes_1Click(); });
        return true;
    }
    // A double click on either picture is handled and is still passed on to QDialog.
    if (event->type() == QEvent::MouseButtonDblClick) {
        if (watched == Im_F) Guarded([this] { Im_FDblClick(); });
        if (watched == Im_W) Guarded([this] { Im_WDblClick(); });
        return QDialog::eventFilter(watched, event);
    }
    // The edits of the distributed load; the panel watches its own.
    auto *edit = qobject_cast<TDEingabe *>(watched);
    // IsExit decides which events count as leaving the edit.
    if (edit && IsExit(*event)) Guarded([this, edit] { PanelEditExit(edit); });
    return QDialog::eventFilter(watched, event);
}

void TBearbeiten::PanelEditExit(TDEingabe *edit)
{
    // The checks run in order: direct values first, then the distributed load edits, the two
    // torsion factors and the dimension edits. An edit matching none of them is ignored.
    if (const int index = Panel.DirectValueIndex(edit); index >= 0) {
        eS01Exit(index);
        return;
    }
    const auto found = std::find(DistributedLoadEdits.begin(), DistributedLoadEdits.end(), edit);
    if (found != DistributedLoadEdits.end())
        eOExit(static_cast<int>(found - DistributedLoadEdits.begin()));
    else if (edit == Panel.eS_K)
        eS_KExit();
    else if (edit == Panel.e_Jk)
        e_JkExit();
    else if (Panel.IsDimensionEdit(edit))
        eA_00Exit(edit);
}
