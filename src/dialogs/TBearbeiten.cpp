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
#include <QFontDatabase>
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
constexpr int GridHeight = VisibleRows * RowHeight + 4;
constexpr int HeaderHeight = 20;
constexpr int PanelRowStep = 24;
constexpr int ButtonHeight = 28;
constexpr int GlyphButtonSize = 40;

QString GroupCaption(const QString &text)
{
    return QStringLiteral("  ") + text + QStringLiteral("  ");
}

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
    icon.addPixmap(button->style()->generatedIconPixmap(QIcon::Disabled, normal, &option),
                   QIcon::Disabled);
    button->setIcon(icon);
    button->setIconSize(QSize(GlyphSize, GlyphSize));
    return button;
}

QPushButton *Button(const QString &name, const QString &text, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

} // namespace

TBearbeiten::TBearbeiten(QWidget *parent) : QDialog(parent), links_(*this)
{
    setObjectName(QStringLiteral("TBearbeiten"));
    setWindowTitle(QStringLiteral("Bearbeiten"));
    setFixedSize(FormWidth, FormHeight);

    BuildSectionGrid();
    BuildCrossSectionPanel();
    BuildSupportGrid();
    BuildLoadGrid();
    BuildSideButtons();
    NameControls();
    ConnectGrids();

    b1 = Button(QStringLiteral("b1"), QStringLiteral("OK"), this);
    b1->setGeometry(FormWidth - 216, FormHeight - 38, 100, ButtonHeight);
    b2 = Button(QStringLiteral("b2"), QStringLiteral("Abbrechen"), this);
    // Cancel takes no focus, so leaving a cell for it checks nothing.
    b2->setFocusPolicy(Qt::NoFocus);
    b2->setGeometry(FormWidth - 108, FormHeight - 38, 100, ButtonHeight);
    connect(b1, &QPushButton::clicked, this, [this] { Guarded([this] { b1Click(); }); });
    connect(b2, &QPushButton::clicked, this, &TBearbeiten::reject);

    // FormCreate: the panels' colours; the start column is the one shown.
    for (QWidget *panel :
         {static_cast<QWidget *>(p_22), static_cast<QWidget *>(pp), static_cast<QWidget *>(pp_2),
          static_cast<QWidget *>(p_PB), static_cast<QWidget *>(pE_2)})
        SetBackgroundColour(*panel, ButtonFaceColour());
    SetBackgroundColour(*p_PA, Silver);
    SetBackgroundColour(*pE_1, Silver);
    pE_E->hide();
    LL1->hide();
    LL2->hide();
    sb_OK->hide();
    Im_W->hide();
    p_O->hide();
    for (QWidget *button : {static_cast<QWidget *>(Del_S), static_cast<QWidget *>(s_08),
                            static_cast<QWidget *>(Del_B)})
        button->hide();
}

TDEingabe *TBearbeiten::Edit(const QString &name, QWidget *parent, T_Ein kind)
{
    auto *edit = new TDEingabe(kind, separators_, parent);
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
    const QString label = end ? QStringLiteral("b") : QStringLiteral("a");
    const QString edit = end ? QStringLiteral("eB") : QStringLiteral("eA");
    auto &edits = end ? EndDimEdits : StartDimEdits;
    for (int row = 0; row < 5; ++row) {
        const int y = 24 + row * PanelRowStep;
        QLabel *rowName = NamedLabel(QStringLiteral("%1_0%2").arg(label).arg(row), "-", panel);
        rowName->setGeometry(4, y + 2, 34, 18);
        DimRowLabels[(end ? 5 : 0) + row] = rowName;
        edits[row] = Edit(QStringLiteral("%1_0%2").arg(edit).arg(row), panel);
        edits[row]->setGeometry(38, y, 64, 22);
        edits[row + 5] = Edit(QStringLiteral("%1_0%2").arg(edit).arg(row + 5), panel);
        edits[row + 5]->setGeometry(106, y, 54, 22);
    }
    // The Tags of the dimension edits: 0 .. 9 at the start, 10 .. 19 at the end.
    for (int i = 0; i < 10; ++i)
        edits[i]->setProperty("Tag", (end ? 10 : 0) + i);
}

void TBearbeiten::BuildValueColumn(QFrame *&panel, const QString &name, bool end)
{
    panel = new QFrame(p_22);
    panel->setObjectName(name);
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setGeometry(end ? 172 : 60, 20, 108, 7 * PanelRowStep + 6);
    auto &labels = end ? EndValueLabels : StartValueLabels;
    for (int i = 0; i < 7; ++i) {
        labels[i] = NamedLabel(QStringLiteral("L_%1%2").arg(end ? 1 : 0).arg(ValueNumbers[i]),
                               QStringLiteral("0"), panel);
        labels[i]->setGeometry(6, 4 + i * PanelRowStep, 98, 20);
    }
}

void TBearbeiten::BuildCrossSectionPanel()
{
    gB_2 = new QGroupBox(GroupCaption(QStringLiteral("Querschnitt")), this);
    gB_2->setObjectName(QStringLiteral("gB_2"));
    gB_2->setGeometry(6, 130, FormWidth - 12, 252);

    Im_F = NamedLabel(QStringLiteral("Im_F"), {}, gB_2);
    Im_W = NamedLabel(QStringLiteral("Im_W"), {}, gB_2);
    for (QLabel *picture : {Im_F, Im_W}) {
        picture->setGeometry(10, 24, ImageWidth, ImageHeight);
        picture->installEventFilter(this);
    }
    imF_ = QImage(ImageWidth, ImageHeight, QImage::Format_RGB32);
    imF_.fill(Qt::white);
    imW_ = imF_;

    pp = new QFrame(gB_2);
    pp->setObjectName(QStringLiteral("pp"));
    pp->setGeometry(184, 22, 330, 224);
    BuildDimensionColumn(p_PA, QStringLiteral("p_PA"), false);
    BuildDimensionColumn(p_PB, QStringLiteral("p_PB"), true);
    pp_2 = new QFrame(pp);
    pp_2->setObjectName(QStringLiteral("pp_2"));
    pp_2->setGeometry(0, 156, 330, 68);
    NamedLabel(QStringLiteral("L_Jk"), QStringLiteral("k_Jk ="), pp_2)->setGeometry(4, 6, 48, 18);
    e_Jk = Edit(QStringLiteral("e_Jk"), pp_2);
    e_Jk->setText(QStringLiteral("1"));
    e_Jk->setGeometry(54, 4, 90, 22);
    cb_2 = new QCheckBox(QStringLiteral("Veränderlich"), pp_2);
    cb_2->setObjectName(QStringLiteral("cb_2"));
    cb_2->setGeometry(170, 4, 156, 22);
    connect(cb_2, &QCheckBox::toggled, this, [this] { Guarded([this] { cb_2Click(); }); });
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
    pE_E->setGeometry(pE_1->geometry());
    for (int i = 0; i < 7; ++i) {
        const int y = 20 + 4 + i * PanelRowStep;
        QLabel *caption =
            NamedLabel(i == 3 ? QStringLiteral("ML_2") : QStringLiteral("p_22_c%1").arg(i),
                       QString::fromUtf8(ValueCaptions[i]), p_22);
        caption->setGeometry(4, y, 54, 20);
        if (i == 3) ML_2 = caption;
        NamedLabel(QStringLiteral("p_22_u%1").arg(i), QString::fromUtf8(ValueUnits[i]), p_22)
            ->setGeometry(286, y, 40, 20);
        DirectValueEdits[i] = Edit(QStringLiteral("eS0%1").arg(ValueNumbers[i]), pE_E);
        DirectValueEdits[i]->setGeometry(0, i * PanelRowStep + 2, 108, 22);
    }
    const int y = 20 + 7 * PanelRowStep + 12;
    NamedLabel(QStringLiteral("L_K"), QStringLiteral("k_Jk ="), p_22)
        ->setGeometry(4, y + 2, 54, 18);
    eS_K = Edit(QStringLiteral("eS_K"), p_22);
    eS_K->setText(QStringLiteral("1"));
    eS_K->setGeometry(60, y, 108, 22);
    NamedLabel(QStringLiteral("L_Ik"), QStringLiteral("Ik = k_Jk*Ip"), p_22)
        ->setGeometry(176, y + 2, 150, 18);

    sb_W = Button(QStringLiteral("sb_W"), QStringLiteral("Profileditor"), gB_2);
    sb_W->setGeometry(864, 24, 208, 30);
    connect(sb_W, &QPushButton::clicked, this, [this] { Guarded([this] { sb_WClick(); }); });
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    LL1 = NamedLabel(QStringLiteral("LL1"), UprightFlangesSketch(), gB_2);
    LL2 = NamedLabel(QStringLiteral("LL2"), TurnedFlangesSketch(), gB_2);
    for (QLabel *sketch : {LL1, LL2}) {
        sketch->setFont(fixed);
        sketch->setGeometry(900, 72, 150, 90);
        sketch->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
}

void TBearbeiten::BuildSupportGrid()
{
    gB_3 = GridGroup(QStringLiteral("gB_3"), QRect(6, 386, 642, 236), QStringLiteral("Stützen"),
                     SupportColumns, SupportPanelWidth, {"p_3", "p_S", "sb_S"}, {p_3, p_S, sb_S},
                     this);
    const int y = GridTop + GridHeight + 10;
    s_7 = GlyphButton(QStringLiteral("s_7"), SupportGlyph(SupportButton::Prop), gB_3);
    s_8 = GlyphButton(QStringLiteral("s_8"), SupportGlyph(SupportButton::MultiPurpose), gB_3);
    s_9 = GlyphButton(QStringLiteral("s_9"), SupportGlyph(SupportButton::Foundation), gB_3);
    int x = 10;
    for (QToolButton *button : {s_7, s_8, s_9}) {
        button->setGeometry(x, y, GlyphButtonSize, GlyphButtonSize);
        x += GlyphButtonSize + 4;
    }
    s_7->setProperty("Tag", 2);
    s_8->setProperty("Tag", 3);
    s_9->setProperty("Tag", 4);
    Del_S = Button(QStringLiteral("Del_S"), QStringLiteral("Löschen"), gB_3);
    Del_S->setGeometry(x + 16, y + 6, 110, ButtonHeight);
    s_08 = Button(QStringLiteral("s_08"), QStringLiteral("Eigenschaften"), gB_3);
    s_08->setGeometry(x + 132, y + 6, 130, ButtonHeight);
}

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
    const int y = 236 - GlyphButtonSize - 10;
    Q_b1 = GlyphButton(QStringLiteral("Q_b1"), LoadGlyph(LoadButton::PointForce), gb_4);
    M_b2 = GlyphButton(QStringLiteral("M_b2"), LoadGlyph(LoadButton::PointMoment), gb_4);
    O_b3 = GlyphButton(QStringLiteral("O_b3"), LoadGlyph(LoadButton::Distributed), gb_4);
    K_b4 = new QToolButton(gb_4);
    K_b4->setObjectName(QStringLiteral("K_b4"));
    K_b4->setText(QStringLiteral("w, v"));
    int x = 10;
    int tag = 1;
    for (QToolButton *button : {Q_b1, M_b2, O_b3, K_b4}) {
        button->setGeometry(x, y, GlyphButtonSize, GlyphButtonSize);
        button->setProperty("Tag", tag++);
        x += GlyphButtonSize + 4;
    }
    Del_B = Button(QStringLiteral("Del_B"), QStringLiteral("Löschen"), gb_4);
    Del_B->setGeometry(x + 16, y + 6, 110, ButtonHeight);
}

void TBearbeiten::BuildSideButtons()
{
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
    for (QToolButton *button : {Q_b1, M_b2, O_b3})
        connect(button, &QToolButton::clicked, this,
                [this, button] { Guarded([this, button] { Q_b1Click(button); }); });
    for (QToolButton *button : {s_7, s_8, s_9})
        connect(button, &QToolButton::clicked, this,
                [this, button] { Guarded([this, button] { s_8Click(button); }); });
    connect(Del_B, &QPushButton::clicked, this, [this] { Guarded([this] { Del_BClick(); }); });
    connect(Del_S, &QPushButton::clicked, this, [this] { Guarded([this] { Del_SClick(); }); });
}

void TBearbeiten::NameControls()
{
    std::array<TDEingabe **, 10> start{&eA_00, &eA_01, &eA_02, &eA_03, &eA_04,
                                       &eA_05, &eA_06, &eA_07, &eA_08, &eA_09};
    std::array<TDEingabe **, 10> end{&eB_00, &eB_01, &eB_02, &eB_03, &eB_04,
                                     &eB_05, &eB_06, &eB_07, &eB_08, &eB_09};
    for (int edit = 0; edit < 10; ++edit) {
        *start[edit] = StartDimEdits[edit];
        *end[edit] = EndDimEdits[edit];
    }
    std::array<QLabel **, 10> rows{&a_00, &a_01, &a_02, &a_03, &a_04,
                                   &b_00, &b_01, &b_02, &b_03, &b_04};
    for (int row = 0; row < 10; ++row)
        *rows[row] = DimRowLabels[row];
    // The value order S, Iu, Iv, Ip, a, n_CK, b_CK.
    std::array<QLabel **, 7> startValues{&L_01, &L_02, &L_03, &L_07, &L_04, &L_05, &L_06};
    std::array<QLabel **, 7> endValues{&L_11, &L_12, &L_13, &L_17, &L_14, &L_15, &L_16};
    std::array<TDEingabe **, 7> direct{&eS01, &eS02, &eS03, &eS07, &eS04, &eS05, &eS06};
    for (int i = 0; i < 7; ++i) {
        *startValues[i] = StartValueLabels[i];
        *endValues[i] = EndValueLabels[i];
        *direct[i] = DirectValueEdits[i];
    }
}

void TBearbeiten::ConnectGrids()
{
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
    connect(sb_V, &CellGrid::CellKeyPressed, this, [this](int row, int column, QKeyEvent *key) {
        Guarded([this, row, column, key] { bbEKeyDown(row, column, key); });
    });
    connect(sb_B, &CellGrid::CellKeyPressed, this, [this](int row, int column, QKeyEvent *key) {
        Guarded([this, row, column, key] { beEKeyDown(row, column, key); });
    });
    for (const auto &[grid, kind] :
         {std::pair{sb_S, EditorGrid::Supports}, std::pair{sb_B, EditorGrid::Loads}}) {
        const EditorGrid which = kind;
        connect(grid, &CellGrid::CellEntered, this, [this, which](int row, int column) {
            Guarded([this, which, row, column] { bbEnter(which, row, column); });
        });
        connect(grid, &CellGrid::CellLeft, this, [this, which](int row, int column) {
            if (column > 0) Guarded([this, which, row, column] { bbExit(which, row, column); });
        });
    }
}

void TBearbeiten::SetExchange(ProfileExchange *exchange)
{
    exchange_ = exchange ? exchange : &ownExchange_;
}

void TBearbeiten::SetSeparators(const EntrySeparators &separators)
{
    separators_ = separators;
    ApplyEntrySeparators(*this, separators);
}

void TBearbeiten::FormShow()
{
    EditorShowing = true;
    if (EditorFocusCell) EditorFocusCell->setFocus(Qt::OtherFocusReason);
}

void TBearbeiten::b1Click()
{
    CommitEditedCell();
    EditorShowing = false;
    // Dimensions typed but not applied are applied now; when they give no
    // section the editor stays open with the message and nothing goes back.
    if (sb_OK->isVisibleTo(this) && !ApplyDimensions(false)) {
        EditorShowing = true;
        return;
    }
    JoinModelLines();
    b2Click();
    done(1);
}

void TBearbeiten::JoinModelLines()
{
    work_.JoinModelLines();
}

void TBearbeiten::b2Click()
{
    EditorShowing = false;
    exchange_->ProfileText.reset();
    work_.Discard();
    for (CellGrid *grid : {sb_V, sb_S, sb_B})
        grid->Clear();
    EditorFocusCell = nullptr;
}

void TBearbeiten::reject()
{
    Guarded([this] { b2Click(); });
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
    cb_2->setText(text(TextId::Variable));
}

void TBearbeiten::keyPressEvent(QKeyEvent *event)
{
    if (!links_.AnswerHelpKey(*event)) QDialog::keyPressEvent(event);
}

void TBearbeiten::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    Guarded([this] { FormShow(); });
}

bool TBearbeiten::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == Bes_1 || watched == L_M) && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        Guarded([this] { Bes_1Click(); });
        return true;
    }
    if (event->type() == QEvent::MouseButtonDblClick) {
        if (watched == Im_F) Guarded([this] { Im_FDblClick(); });
        if (watched == Im_W) Guarded([this] { Im_WDblClick(); });
        return QDialog::eventFilter(watched, event);
    }
    auto *edit = qobject_cast<TDEingabe *>(watched);
    if (!edit) return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn) {
        enteredText_ = edit->text();
        edit->setModified(false);
    }
    if (IsExit(*event)) Guarded([this, edit] { PanelEditExit(edit); });
    return QDialog::eventFilter(watched, event);
}

void TBearbeiten::PanelEditExit(TDEingabe *edit)
{
    const auto indexIn = [edit](const auto &edits) {
        const auto found = std::find(edits.begin(), edits.end(), edit);
        return found == edits.end() ? -1 : static_cast<int>(found - edits.begin());
    };
    if (const int index = indexIn(DirectValueEdits); index >= 0)
        eS01Exit(index);
    else if (const int load = indexIn(DistributedLoadEdits); load >= 0)
        eOExit(load);
    else if (edit == eS_K)
        eS_KExit();
    else if (edit == e_Jk)
        e_JkExit();
    else if (indexIn(StartDimEdits) >= 0 || indexIn(EndDimEdits) >= 0)
        eA_00Exit(edit);
}
