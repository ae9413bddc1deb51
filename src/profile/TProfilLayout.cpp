// The editor's components as designed: the drawing on the left, the command
// side on the right with its groups from top to bottom, the gauge panel over
// the drawing, and the run-time grids of fragments and points.
#include "TProfil.h"

#include "CellGrid.h"
#include "ImageView.h"
#include "TDEingabe.h"
#include "TGauge.h"
#include "TProfilStyle.h"
#include "WidgetColours.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

namespace {

using profile_style::ButtonFace;
// The heights of the stacked groups on the command side. Together they give the minimum form
// height: 234 + 213 + 60 + 35 = 542.
constexpr int ProfileGroupHeight = 234;
constexpr int FragmentGroupHeight = 213;
constexpr int MovePanelHeight = 35;
constexpr int SmallestPointGroupHeight = 60;

// Names the widget and returns the same pointer, so it can wrap a new expression.
template <class W> W *Named(W *widget, const char *name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QFrame *NewPanel(const char *name, QWidget *parent)
{
    auto *panel = Named(new QFrame(parent), name);
    panel->setFrameShape(QFrame::NoFrame);
    return panel;
}

QLabel *NewLabel(const char *name, const QString &text, QWidget *parent, const QRect &geometry)
{
    auto *label = Named(new QLabel(text, parent), name);
    label->setGeometry(geometry);
    return label;
}

QPushButton *NewButton(const char *name, const QString &text, QWidget *parent,
                       const QRect &geometry)
{
    auto *button = Named(new QPushButton(text, parent), name);
    button->setGeometry(geometry);
    button->setAutoDefault(false);
    return button;
}

// Edits made here use default separators, while the list cells built at run time use separators_.
TDEingabe *NewEdit(const char *name, T_Ein kind, const QString &text, QWidget *parent,
                   const QRect &geometry)
{
    auto *edit = Named(new TDEingabe(kind, EntrySeparators{}, parent), name);
    edit->setText(text);
    edit->setGeometry(geometry);
    return edit;
}

// The long captions of the two lower groups and the legend fit the command
// side only in a small type; what the groups hold keeps the usual one.
void UseSmallCaption(QWidget &widget)
{
    QFont usual = widget.font();
    // Set explicitly, so that the parts do not inherit the small size.
    usual.setPointSizeF(usual.pointSizeF());
    // Only the group itself gets point size 7. Each direct child without a font of its own is
    // given the usual font, and the widgets below those children inherit it.
    QFont small = usual;
    small.setPointSize(7);
    widget.setFont(small);
    for (QObject *child : widget.children())
        if (auto *part = qobject_cast<QWidget *>(child);
            part && !part->testAttribute(Qt::WA_SetFont))
            part->setFont(usual);
}

// A monospaced family with a typewriter hint, so the result columns line up even when the named
// family is absent.
QFont ResultFont()
{
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSize(9);
    return font;
}

// The picture beside a symmetry box: the quadrants that the fragment and
// its mirror images fill.
QPixmap SymmetryPicture(int digit)
{
    QPixmap picture(26, 18);
    picture.fill(Qt::black);
    QPainter painter(&picture);
    painter.setPen(QColor(0xAA, 0xAA, 0xAA));
    painter.drawLine(13, 1, 13, 16);
    painter.drawLine(1, 9, 24, 9);
    // The upper-right quadrant is always filled. Digit 1 adds upper left, 2 lower right, 3 lower
    // left and 4 all three others; digit 0 shows only upper right. For example, digit 2 fills the
    // right half.
    const bool upperRight = true;
    const bool upperLeft = digit == 1 || digit == 4;
    const bool lowerRight = digit == 2 || digit == 4;
    const bool lowerLeft = digit == 3 || digit == 4;
    const QColor fill(0x79, 0x79, 0x79);
    if (upperRight) painter.fillRect(15, 2, 8, 5, fill);
    if (upperLeft) painter.fillRect(3, 2, 8, 5, fill);
    if (lowerRight) painter.fillRect(15, 11, 8, 5, fill);
    if (lowerLeft) painter.fillRect(3, 11, 8, 5, fill);
    return picture;
}

} // namespace

// Builds in a fixed order: panels, then groups, AAA and the menus. BuildResultsGroup needs
// p_Profil from BuildProfileGroup, and Realign comes last because it places widgets that every
// builder has made.
void TProfil::FormCreate()
{
    setObjectName(QStringLiteral("TProfil"));
    setWindowTitle(QStringLiteral("Profil"));
    resize(DesignWidth, DesignHeight);
    // Below this the command side's groups would overlap.
    setMinimumSize(CommandSideWidth, ProfileGroupHeight + FragmentGroupHeight +
                                         SmallestPointGroupHeight + MovePanelHeight);

    p0 = NewPanel("p0", this);
    // Im fills p0; IR is a hidden image view made alongside it.
    Im = Named(new ImageView(imImage_, p0), "Im");
    IR = Named(new ImageView(irImage_, this), "IR");
    IR->hide();

    p1 = NewPanel("p1", this);
    SetBackgroundColour(*p1, ButtonFace);
    BuildProfileGroup();
    BuildResultsGroup();
    BuildFragmentGroup();
    BuildPointGroup();
    BuildMovePanel();
    BuildGaugePanel();

    AAA = NewEdit("AAA", e_String, QStringLiteral(":"), p0, QRect(0, 2, 16, 18));
    // Black on black: it only parks the focus, and shows no cursor.
    AAA->setStyleSheet(QStringLiteral("#AAA { background: black; color: black; border: none; }"));
    AAA->setReadOnly(true);

    m_S = Named(new QMenu(this), "m_S");
    ms1 = Named(m_S->addAction(QStringLiteral("Добавить точку")), "ms1");
    ms2 = Named(m_S->addAction(QStringLiteral("Удалить точку")), "ms2");
    ms3 = Named(m_S->addAction(QStringLiteral("Восстановить точку")), "ms3");
    m_V = Named(new QMenu(this), "m_V");
    N1 = Named(m_V->addAction(QStringLiteral("Восстановить фрагмент")), "N1");
    N2 = Named(m_V->addAction(QStringLiteral("Удалить фрагмент")), "N2");

    // Nothing to act on until a profile is there.
    DisableProfileCommands();
    // A new form starts with no list, no file name and no changes.
    listsBuilt_ = false;
    SkipNextRedraw = false;
    document_.ProfileModified = false;
    document_.ProfileFileName.clear();
    Realign();
}

// p_Profil holds this group at x 0 to 159 and the results group beside it from x 163.
void TProfil::BuildProfileGroup()
{
    p_Profil = NewPanel("p_Profil", p1);
    g_Profil = Named(new QGroupBox(QStringLiteral("  Профиль  "), p_Profil), "g_Profil");
    g_Profil->setGeometry(0, 0, 159, ProfileGroupHeight);
    L1 = NewLabel("L1", QStringLiteral("B max"), g_Profil, QRect(8, 24, 42, 20));
    e1 = NewEdit("e1", e_Integer, QStringLiteral("100"), g_Profil, QRect(52, 22, 56, 22));
    L11 = NewLabel("L11", QStringLiteral(" mm"), g_Profil, QRect(112, 24, 40, 20));
    L2 = NewLabel("L2", QStringLiteral("H max"), g_Profil, QRect(8, 50, 42, 20));
    e2 = NewEdit("e2", e_Integer, QStringLiteral("200"), g_Profil, QRect(52, 48, 56, 22));
    L21 = NewLabel("L21", QStringLiteral(" mm"), g_Profil, QRect(112, 50, 40, 20));
    cb_1 = Named(new QComboBox(g_Profil), "cb_1");
    // The unit list is in the order m, dm, cm, mm; UnitMillimetre picks the entry shown first.
    cb_1->addItems({QStringLiteral(" m"), QStringLiteral(" dm"), QStringLiteral(" cm"),
                    QStringLiteral(" mm")});
    cb_1->setCurrentIndex(UnitMillimetre);
    cb_1->setGeometry(8, 76, 58, 24);
    L12 = NewLabel("L12", QString(), g_Profil, QRect(68, 78, 89, 20));
    sb_Profil =
        NewButton("sb_Profil", QStringLiteral("Новый профиль"), g_Profil, QRect(8, 108, 143, 27));
    sb_Open = NewButton("sb_Open", QStringLiteral("Открыть"), g_Profil, QRect(8, 138, 143, 27));
    sb_Save = NewButton("sb_Save", QStringLiteral("Запомнить"), g_Profil, QRect(8, 168, 143, 27));
    sb_OK = NewButton("sb_OK", QStringLiteral("OK"), g_Profil, QRect(8, 198, 143, 27));
}

// This must run after BuildProfileGroup, because g_R is placed in p_Profil. p_KL and p_KA take the
// same place in the group.
void TProfil::BuildResultsGroup()
{
    g_R = Named(new QGroupBox(QString(), p_Profil), "g_R");
    g_R->setGeometry(163, 0, 205, ProfileGroupHeight);
    const QFont font = ResultFont();
    const auto rows = [&](QFrame *panel,
                          std::initializer_list<std::pair<QLabel **, const char *>> labels) {
        // Labels stack 16 pixels apart from the top: p_KL's 12 take 192 of its 214 pixels, and
        // p_KA's 10 take 160 of its 164.
        int top = 0;
        for (const auto &[label, name] : labels) {
            *label = NewLabel(name, QString(), panel, QRect(4, top, 197, 16));
            (*label)->setFont(font);
            top += 16;
        }
    };
    p_KL = NewPanel("p_KL", g_R);
    p_KL->setGeometry(2, 18, 201, ProfileGroupHeight - 20);
    rows(p_KL, {{&L_Ss, "L_Ss"},
                {&L_Jx, "L_Jx"},
                {&L_Jy, "L_Jy"},
                {&L_Jxy, "L_Jxy"},
                {&L_f, "L_f"},
                {&L_Ju, "L_Ju"},
                {&L_Jv, "L_Jv"},
                {&L_Jk, "L_Jk"},
                {&L_xM, "L_xM"},
                {&L_yM, "L_yM"},
                {&L_xC, "L_xC"},
                {&L_yC, "L_yC"}});
    p_KA = NewPanel("p_KA", g_R);
    p_KA->setGeometry(2, 18, 201, 164);
    rows(p_KA, {{&A_Ss, "A_Ss"},
                {&A_Jx, "A_Jx"},
                {&A_Jy, "A_Jy"},
                {&A_Jxy, "A_Jxy"},
                {&A_f, "A_f"},
                {&A_Ju, "A_Ju"},
                {&A_Jv, "A_Jv"},
                {&A_Jp, "A_Jp"},
                {&A_xM, "A_xM"},
                {&A_yM, "A_yM"}});
    B_1 = NewButton("B_1", QStringLiteral("Рассчитать"), g_R, QRect(30, 198, 145, 27));
    ShowRasterLabels(EmptyRasterLabels());
    ShowThinWalledLabels(EmptyThinWalledLabels());
}

void TProfil::BuildFragmentGroup()
{
    gb_Fr = Named(new QGroupBox(QStringLiteral("   Фрагменты   ( M - Массив;  u - Вырез;  L - "
                                               "Тонкостенный;)  + Симм.  "),
                                p1),
                  "gb_Fr");
    p_AUL = NewPanel("p_AUL", gb_Fr);
    p_AUL->setGeometry(8, 22, 120, 24);
    AUL_1 = Named(new QRadioButton(QStringLiteral("M"), p_AUL), "AUL_1");
    AUL_2 = Named(new QRadioButton(QStringLiteral("u"), p_AUL), "AUL_2");
    AUL_3 = Named(new QRadioButton(QStringLiteral("L"), p_AUL), "AUL_3");
    AUL_1->setGeometry(0, 2, 38, 20);
    AUL_2->setGeometry(40, 2, 38, 20);
    AUL_3->setGeometry(80, 2, 38, 20);
    Label1 = NewLabel("Label1", QStringLiteral(" Nr. Тип"), gb_Fr, QRect(8, 48, 100, 16));
    sb_V = Named(new CellGrid(gb_Fr), "sb_V");
    // Height 81 matches the normal list height that SelectFragment and AUL_1Click restore;
    // thin-walled mode shrinks it to 60.
    sb_V->setGeometry(8, 64, 100, 81);
    SetBackgroundColour(*sb_V->viewport(), ButtonFace);

    P9 = NewPanel("P9", gb_Fr);
    P9->setGeometry(136, 20, 228, 126);
    const char *panelNames[] = {"w1", "w2", "w3", "w4", "w5"};
    const char *boxNames[] = {"w11", "w21", "w31", "w41", "w51"};
    const char *pictureNames[] = {"b11", "b21", "b31", "b41", "b51"};
    QFrame **panels[] = {&w1, &w2, &w3, &w4, &w5};
    QCheckBox **boxes[] = {&w11, &w21, &w31, &w41, &w51};
    QLabel **pictures[] = {&b11, &b21, &b31, &b41, &b51};
    // Five panels 25 pixels apart. Panel i has Tag i + 1, the numbering that w_Click and the row
    // Tag use.
    for (int i = 0; i < 5; ++i) {
        QFrame *panel = *panels[i] = NewPanel(panelNames[i], P9);
        panel->setGeometry(0, i * 25, 228, 24);
        panel->setProperty("Tag", i + 1);
        const QString text =
            i == 0 ? QStringLiteral("Свободный  0") : QStringLiteral("Симметрия  %1").arg(i);
        QCheckBox *box = *boxes[i] = Named(new QCheckBox(text, panel), boxNames[i]);
        box->setGeometry(4, 2, 180, 20);
        QLabel *picture = *pictures[i] =
            NewLabel(pictureNames[i], QString(), panel, QRect(196, 3, 26, 18));
        picture->setPixmap(SymmetryPicture(i));
    }

    cb_Z = Named(new QCheckBox(QStringLiteral("Все"), gb_Fr), "cb_Z");
    cb_Z->setGeometry(8, 152, 60, 22);
    sb_N = NewButton("sb_N", QStringLiteral("Новый Фр."), gb_Fr, QRect(72, 150, 94, 26));
    sb_D = NewButton("sb_D", QStringLiteral("Удалить"), gb_Fr, QRect(170, 150, 94, 26));
    sb_Z = NewButton("sb_Z", QStringLiteral("Рисовать"), gb_Fr, QRect(268, 150, 94, 26));
    LuM = NewLabel("LuM", QStringLiteral("Чтобы изменить, снимите флажок \"Все\"."), gb_Fr,
                   QRect(8, 180, 354, 28));
    LuM->setWordWrap(true);
    // Applied last, so that every control of the group already exists.
    UseSmallCaption(*gb_Fr);
}

// The geometry of sb_S and L_Gr is set later by Realign, from the group's height.
void TProfil::BuildPointGroup()
{
    gb_XY = Named(new QGroupBox(QStringLiteral("   Точки и линии  контура  ( X,Y -  координаты;  "
                                               "f° - угол;  t - толшина )   "),
                                p1),
                  "gb_XY");
    L00 = NewLabel("L00", QString(), gb_XY, QRect(2, 20, 364, 16));
    QFont header(QStringLiteral("DejaVu Sans Mono"));
    header.setStyleHint(QFont::TypeWriter);
    header.setPixelSize(14);
    L00->setFont(header);
    sb_S = Named(new CellGrid(gb_XY), "sb_S");
    sb_S->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SetBackgroundColour(*sb_S->viewport(), ButtonFace);
    L_Gr = NewLabel("L_Gr",
                    QStringLiteral("   G - Прямая;   D  -Дуга;   X -Удалить точку;   O -Возврат в "
                                   "точку;   "),
                    gb_XY, QRect(2, 0, 364, 16));
    // UseSmallCaption gives L_Gr the usual font, so the legend is made small again here.
    UseSmallCaption(*gb_XY);
    QFont small = L_Gr->font();
    small.setPointSize(7);
    L_Gr->setFont(small);
}

// Six buttons 34 pixels apart from x 86 end at 290, so e_Bw sits at 294 and L_Bw at 338.
void TProfil::BuildMovePanel()
{
    p_Bw = NewPanel("p_Bw", p1);
    e_Dr = NewEdit("e_Dr", e_Real, QStringLiteral("5"), p_Bw, QRect(4, 6, 40, 24));
    L_Dr = NewLabel("L_Dr", QStringLiteral("Grad"), p_Bw, QRect(48, 8, 34, 20));
    struct Move
    {
        QPushButton **button;
        const char *name;
        QString text;
        QString hint;
    };
    const Move moves[] = {
        {&u5, "u5", QStringLiteral("←"), QStringLiteral("move left")},
        {&u4, "u4", QStringLiteral("↓"), QStringLiteral("move down")},
        {&u2, "u2", QStringLiteral("↺"), QStringLiteral("turn counter-clockwise")},
        {&u1, "u1", QStringLiteral("↻"), QStringLiteral("turn clockwise")},
        {&u3, "u3", QStringLiteral("↑"), QStringLiteral("move up")},
        {&u6, "u6", QStringLiteral("→"), QStringLiteral("move right")},
    };
    int left = 86;
    for (const Move &move : moves) {
        *move.button = NewButton(move.name, move.text, p_Bw, QRect(left, 4, 32, 28));
        (*move.button)->setToolTip(move.hint);
        left += 34;
    }
    e_Bw = NewEdit("e_Bw", e_Integer, QStringLiteral("5"), p_Bw, QRect(left + 4, 6, 40, 24));
    L_Bw = NewLabel("L_Bw", QStringLiteral(" mm"), p_Bw, QRect(left + 48, 8, 40, 20));
}

// The panel starts hidden and disabled.
void TProfil::BuildGaugePanel()
{
    ppG = NewPanel("ppG", p0);
    ppG->setGeometry(0, 20, 150, 250);
    SetBackgroundColour(*ppG, 0x000000);
    ppG->setEnabled(false);
    ppG->hide();
    pG = NewPanel("pG", ppG);
    G = Named(new TGauge(pG), "G");
    G->setGeometry(1, 1, 40, 200);
    G->SetKind(gkVerticalBar);
    G->SetForeColor(Qt::blue);
    G->SetBackColor(Qt::black);
    // Centred in the panel, 2 pixels larger than the gauge each way.
    const int width = G->width() + 2;
    // With a gauge 40 pixels wide, pG is 42 wide and its left is (150 - 42) * 0.5 = 54.
    pG->setGeometry(static_cast<int>(std::nearbyint((ppG->width() - width) * 0.5)), 1, width,
                    G->height() + 2);
    L_G = NewLabel("L_G", QStringLiteral("Nicht unterbrechen"), ppG, QRect(0, 210, 150, 30));
    L_G->setAlignment(Qt::AlignCenter);
    SetFontColour(*L_G, 0xFFFFFF);
}

// The drawing panel takes the width left of the fixed command side, never less than 0. The point
// group takes the height left between the upper groups and the move panel, with 60 pixels at
// least.
void TProfil::Realign()
{
    // The panels fill what holds them: the form, or the scrolled widget that
    // holds its controls on a screen too small for the form.
    const QWidget &holder = *p0->parentWidget();
    const int w = holder.width();
    const int h = holder.height();
    p0->setGeometry(0, 0, std::max(0, w - CommandSideWidth), h);
    Im->setGeometry(p0->rect());
    p1->setGeometry(std::max(0, w - CommandSideWidth), 0, CommandSideWidth, h);
    p_Profil->setGeometry(0, 0, CommandSideWidth, ProfileGroupHeight);
    gb_Fr->setGeometry(0, ProfileGroupHeight, CommandSideWidth, FragmentGroupHeight);
    p_Bw->setGeometry(0, h - MovePanelHeight, CommandSideWidth, MovePanelHeight);
    const int top = ProfileGroupHeight + FragmentGroupHeight;
    // For example, a height of 700 gives the point group 700 - 447 - 35 = 218 pixels. Its grid
    // then gets 218 - 58 = 160 pixels, and the legend sits at y 200.
    gb_XY->setGeometry(0, top, CommandSideWidth,
                       std::max(SmallestPointGroupHeight, h - top - MovePanelHeight));
    const int gh = gb_XY->height();
    L_Gr->setGeometry(2, gh - 18, CommandSideWidth - 4, 16);
    sb_S->setGeometry(2, 38, CommandSideWidth - 4, std::max(20, gh - 38 - 20));
}
