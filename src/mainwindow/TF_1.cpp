/*
 * Builds the main window's widgets in code. The builders cover the black drawing area with the
 * member list and results box, the comment strip, the bottom bar with its model and view controls,
 * the gauge panel and the joint menu. The constructor runs them in that order, lets Realign place
 * the panels and ConnectHandlers wire keys and edits, then attaches the window's host to the model
 * before FormCreate finishes the setup. Clicks of the profile button, the joint menu, the scheme
 * image and GL_L go through RunHandler, which shows errors and drops stale results. The destructor
 * detaches the host again.
 */
#include "TF_1.h"

#include "Colors.h"
#include "EventGuard.h"
#include "ImageView.h"
#include "Model.h"
#include "ProgramSettings.h"
#include "TDEingabe.h"
#include "TGauge.h"
#include "TRadioGroup.h"
#include "WidgetColours.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <iostream>
#include <stdexcept>

namespace {

constexpr uint32_t Black = 0x000000;
constexpr uint32_t White = 0xFFFFFF;

// Height of the results box and the rows of its check boxes.
constexpr int ResultsBoxHeight = 300;
constexpr int QuantityLeft = 6;
// Coordinates inside gb_E: the quantity rows start at y 36 and follow every 19 pixels, so the
// twelfth lies at 36 + 11 · 19 = 245, above the load row at 268.
constexpr int FirstQuantityTop = 36;
constexpr int QuantityRowHeight = 19;
constexpr int ResultsKnTop = 14;
constexpr int LoadRowTop = 268;
constexpr int LoadGroupLeft = 66;

// The gauge of the main window.
constexpr int GaugeWidth = 48;
constexpr int GaugeHeight = 99;
constexpr uint32_t GaugeBarColour = 0xFF0000;

QFrame *NewPanel(const char *name, QWidget *parent)
{
    auto *panel = new QFrame(parent);
    panel->setObjectName(QLatin1String(name));
    return panel;
}

QPushButton *NewButton(const char *name, const QString &caption, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

// Speed buttons take no focus.
QPushButton *NewSpeedButton(const char *name, const QString &caption, QWidget *parent)
{
    QPushButton *button = NewButton(name, caption, parent);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

QCheckBox *NewCheckBox(const char *name, const QString &caption, QWidget *parent)
{
    auto *box = new QCheckBox(caption, parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

QLabel *NewLabel(const char *name, const QString &caption, QWidget *parent)
{
    auto *label = new QLabel(caption, parent);
    // A null name leaves the label's object name unset.
    if (name) label->setObjectName(QLatin1String(name));
    return label;
}

// Three edits one above the other fit the bar's height.
TDEingabe *NewEdit(const char *name, T_Ein kind, QWidget *parent)
{
    auto *edit = new TDEingabe(kind, EntrySeparators{}, parent);
    edit->setObjectName(QLatin1String(name));
    // Three rows take 3 · 22 + 2 · 1 = 68 pixels, within the 75-pixel bar less its 1-pixel top and
    // bottom margins.
    edit->setFixedSize(56, 22);
    return edit;
}

// Label, edit and unit of one value in a grid row.
void AddEditRow(QGridLayout &grid, int row, int column, const QString &label, TDEingabe *edit,
                const QString &unit)
{
    // The labels are created without a parent; adding them to the grid gives them the grid's
    // widget as parent.
    grid.addWidget(new QLabel(label), row, column, Qt::AlignRight);
    grid.addWidget(edit, row, column + 1);
    grid.addWidget(new QLabel(unit), row, column + 2);
}

// Hints of the quantity boxes: their captions while no result is shown.
const std::array<const char *, 12> QuantityHints{
    "Wn'=", "Vb =", "Mb =", "Nn =", "Wb =", "Vn =", "Mn =", "Nb =", "Vk =", "Mk =", "Wk =", "Nk ="};

} // namespace

// The unattended prompt writes batch-mode questions to standard error. By default the exit handler
// ends the event loop with the code; SetExitHandler can replace it.
TF_1::TF_1(Model &model, const StartupOptions &options, ProfileExchange &profileExchange,
           QWidget *parent)
    : QWidget(parent), model_(model), profileExchange_(profileExchange), options_(options),
      commandLine_(ParseCommandLine(options.Arguments, options.CurrentFolder)),
      unattendedPrompt_(std::cerr, StreamPrompt::Lines::HoldLast),
      exitHandler_([](int code) { QCoreApplication::exit(code); })
{
    setObjectName(QStringLiteral("TF_1"));
    setWindowTitle(QStringLiteral("Strevik"));
    resize(DesignWidth, DesignHeight);

    BuildDrawingArea();
    BuildCommentStrip();
    BuildBottomBar();
    BuildGaugePanel();
    BuildJointMenu();
    // Realign needs every panel the builders created, so it runs after all of them.
    Realign();
    ConnectHandlers();

    // The host is attached before FormCreate, so whatever the creation asks of the model already
    // has a screen to talk to.
    model_.SetHost(&host_);
    ConnectMemberControls();
    FormCreate();
}

TF_1::~TF_1()
{
    // Detaching stops later runs from calling into a window that is being destroyed.
    model_.SetHost(nullptr);
}

void TF_1::SetForms(const FormRegistry &forms)
{
    // The window's commands reach every form without asking whether it is there.
    if (!forms.Complete()) throw std::invalid_argument("the main window needs all its forms");
    forms_ = forms;
}

void TF_1::SetExitHandler(std::function<void(int)> handler)
{
    exitHandler_ = std::move(handler);
}

void TF_1::BuildDrawingArea()
{
    p_2 = NewPanel("p_2", this);
    // Im shows schemeImage_, the same image the scheme canvas draws on.
    Im = new ImageView(schemeImage_, p_2);
    Im->setObjectName(QStringLiteral("Im"));
    BuildMemberList();
    BuildResultsBox();
}

void TF_1::BuildMemberList()
{
    gB_1 = new QGroupBox(QStringLiteral("   Rahmen Bestandteile "), p_2);
    gB_1->setObjectName(QStringLiteral("gB_1"));
    gB_1->setToolTip(QStringLiteral("B_Teil"));
    // Only the width is fixed here; the height is set later when the panels are placed.
    gB_1->resize(MemberListWidth, gB_1->height());
    // The title and the hint below the list lie on the black drawing area.
    QPalette captions = gB_1->palette();
    captions.setColor(QPalette::WindowText, Qt::white);
    gB_1->setPalette(captions);
    auto *column = new QVBoxLayout(gB_1);
    column->setContentsMargins(2, 2, 2, 2);

    BT_List = new QListWidget(gB_1);
    BT_List->setObjectName(QStringLiteral("BT_List"));
    BT_List->setToolTip(QStringLiteral("Alle"));
    column->addWidget(BT_List, 1);

    BT_L = NewLabel("BT_L", QStringLiteral("Edit - DblClick (Ctr+K)"), gB_1);
    // The hint is wider than the list: it takes two lines.
    BT_L->setWordWrap(true);
    column->addWidget(BT_L);

    p_BT = NewPanel("p_BT", gB_1);
    auto *buttons = new QVBoxLayout(p_BT);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(1);
    BT_Neu = NewButton("BT_Neu", QStringLiteral("Neue erstellen"), p_BT);
    BT_Laden = NewButton("BT_Laden", QStringLiteral("Von Datei laden"), p_BT);
    BT_Del = NewButton("BT_Del", QStringLiteral("Löschen"), p_BT);
    BT_Copy = NewButton("BT_Copy", QStringLiteral("Kopieren"), p_BT);
    BT_Paste = NewButton("BT_Paste", QStringLiteral("Einfügen"), p_BT);
    BT_Exp = NewButton("BT_Exp", QStringLiteral("In Datei speichern"), p_BT);
    GL_L = NewButton("GL_L", QStringLiteral("GL- Löschen"), p_BT);
    for (QPushButton *button : {BT_Neu, BT_Laden, BT_Del, BT_Copy, BT_Paste, BT_Exp, GL_L})
        buttons->addWidget(button);
    column->addWidget(p_BT);
}

void TF_1::BuildResultsBox()
{
    gb_E = new QGroupBox(QStringLiteral("    Ergebnisse  (max)   "), p_2);
    gb_E->setObjectName(QStringLiteral("gb_E"));
    // A black box with white text, matching the drawing area it lies on.
    SetBackgroundColour(*gb_E, Black);
    SetFontColour(*gb_E, White);
    QFont titleFont(QStringLiteral("Arial Narrow"));
    titleFont.setBold(true);
    gb_E->setFont(titleFont);
    gb_E->setGeometry(0, 0, NarrowResultsWidth, ResultsBoxHeight);

    QFont quantityFont(QStringLiteral("Courier New"));
    quantityFont.setStyleHint(QFont::Monospace);
    quantityFont.setPixelSize(14);
    quantityFont.setBold(true);

    cb_KN = NewCheckBox("cb_KN", QString(), gb_E);
    // cb_KN sits at the top right of the narrow box: x = 186 − 30 = 156.
    cb_KN->setGeometry(NarrowResultsWidth - 30, ResultsKnTop, 20, QuantityRowHeight);
    ResultCheckBoxes[0] = cb_KN;
    // The order matches QuantityHints and ResultColourNames. Box i gets hint i and colour name i,
    // and is stored one place later in ResultCheckBoxes after cb_KN. Example: i = 0 is cb_Wn with
    // hint "Wn'=", at ResultCheckBoxes[1].
    QCheckBox **const quantities[12] = {&cb_Wn, &cb_Vb, &cb_Mb, &cb_Nn, &cb_Wb, &cb_Vn,
                                        &cb_Mn, &cb_Nb, &cb_Vk, &cb_Mk, &cb_Wk, &cb_Nk};
    for (int i = 0; i < ResultQuantityCount; ++i) {
        const QString hint = QLatin1String(QuantityHints[i]);
        QCheckBox *box = NewCheckBox(ResultColourNames[i], hint, gb_E);
        box->setToolTip(hint);
        box->setFont(quantityFont);
        box->setGeometry(QuantityLeft, FirstQuantityTop + i * QuantityRowHeight,
                         NarrowQuantityWidth, QuantityRowHeight);
        *quantities[i] = box;
        ResultCheckBoxes[i + 1] = box;
    }

    // Runs only once every quantity box exists, since the colours are applied to their captions.
    SetResultColours(resultColours_);

    L_Bild = NewLabel("L_Bild", QStringLiteral("Belastung:"), gb_E);
    // The label fills the space left of the load group: 66 − 6 = 60 pixels wide.
    L_Bild->setGeometry(QuantityLeft, LoadRowTop + 4, LoadGroupLeft - QuantityLeft, 20);
    rG_R = new TRadioGroup(gb_E);
    rG_R->setObjectName(QStringLiteral("rG_R"));
    rG_R->SetColumns(3);
    rG_R->SetItems({QStringLiteral("A und S"), QStringLiteral("nur S"), QStringLiteral("nur A")});
    rG_R->SetItemIndex(0);
    // The group reaches to 2 pixels short of the wide box's edge: 368 − 66 − 2 = 300 pixels.
    rG_R->setGeometry(LoadGroupLeft, LoadRowTop, WideResultsWidth - LoadGroupLeft - 2, 28);
    // The box's white text colour would hide the dot of the chosen item on
    // the buttons' white face.
    QPalette radioPalette = rG_R->palette();
    radioPalette.setColor(QPalette::Text, Qt::black);
    rG_R->setPalette(radioPalette);

    pm_R = NewPanel("pm_R", gb_E);
    SetBackgroundColour(*pm_R, Black);
    // The phase panel starts one pixel above the first quantity row, at y 35.
    pm_R->setGeometry(PhasePanelLeft, FirstQuantityTop - 1, PhasePanelWidth, 100);
    im_R = new ImageView(phaseImage_, pm_R);
    im_R->setObjectName(QStringLiteral("im_R"));
}

void TF_1::BuildCommentStrip()
{
    p_K = NewPanel("p_K", this);
    // The strip starts one pixel high, which keeps the comment memo out of sight.
    p_K->resize(width(), HiddenCommentHeight);
    Kom = new QPlainTextEdit(p_K);
    Kom->setObjectName(QStringLiteral("Kom"));
}

void TF_1::BuildGaugePanel()
{
    pG = NewPanel("pG", this);
    pG->setFrameStyle(QFrame::Box | QFrame::Plain);
    pG->setLineWidth(1);
    G = new TGauge(pG);
    G->setObjectName(QStringLiteral("G"));
    G->setGeometry(1, 1, GaugeWidth, GaugeHeight);
    G->SetKind(gkVerticalBar);
    G->SetBackColor(Qt::black);
    G->SetForeColor(ColorFromBGR(GaugeBarColour));
    QFont font(QStringLiteral("Courier"));
    font.setStyleHint(QFont::Monospace);
    font.setBold(true);
    G->setFont(font);
    SetFontColour(*G, White);
    // The gauge sits at (1, 1) inside the panel's 1-pixel frame, so the panel is 50 by 101 pixels.
    pG->resize(GaugeWidth + 2, GaugeHeight + 2);
    // The panel stays hidden until a frame calculation starts its gauge.
    pG->hide();
}

void TF_1::BuildBottomBar()
{
    p_1 = NewPanel("p_1", this);
    p_1->resize(width(), BottomBarHeight);
    gB_2 = NewPanel("gB_2", p_1);
    gB_0 = NewPanel("gB_0", p_1);
    // Only the view panel gets a fixed width; gB_2 is sized when the bar is laid out.
    gB_0->resize(ViewPanelWidth, BottomBarHeight);
    BuildModelControls();
    BuildViewControls();
}

// The model controls in one row of columns, each no higher than the bar.
void TF_1::BuildModelControls()
{
    auto *row = new QHBoxLayout(gB_2);
    row->setContentsMargins(4, 1, 4, 1);

    rg_P = new TRadioGroup(gB_2);
    rg_P->setObjectName(QStringLiteral("rg_P"));
    rg_P->SetItems({QStringLiteral("Oxy"), QStringLiteral("Oxz"), QStringLiteral("Oyz")});
    rg_P->SetItemIndex(0);
    // The plane choice starts at Oxy and stays disabled.
    rg_P->setEnabled(false);
    // No spacing between the three items keeps them within the bar's height.
    rg_P->layout()->setSpacing(0);
    row->addWidget(rg_P);

    auto *boxes = new QVBoxLayout;
    cb_K = NewCheckBox("cb_K", QStringLiteral("Kommentar"), gB_2);
    cb_CK = NewCheckBox("cb_CK", QStringLiteral("_CK"), gB_2);
    boxes->addWidget(cb_K);
    boxes->addWidget(cb_CK);
    row->addLayout(boxes);

    p_XYZ = NewPanel("p_XYZ", gB_2);
    auto *start = new QGridLayout(p_XYZ);
    start->setContentsMargins(2, 0, 2, 0);
    start->setVerticalSpacing(1);
    e_0x = NewEdit("e_0x", e_Real, p_XYZ);
    e_0y = NewEdit("e_0y", e_Real, p_XYZ);
    e_0z = NewEdit("e_0z", e_Real, p_XYZ);
    AddEditRow(*start, 0, 0, QStringLiteral("Xo ="), e_0x, QStringLiteral("m"));
    AddEditRow(*start, 1, 0, QStringLiteral("Yo ="), e_0y, QStringLiteral("m"));
    AddEditRow(*start, 2, 0, QStringLiteral("Wo ="), e_0z, QStringLiteral("Grad"));
    row->addWidget(p_XYZ);

    // The two section buttons and the ring box above the edit and back buttons.
    p_Edit = NewPanel("p_Edit", gB_2);
    auto *edit = new QGridLayout(p_Edit);
    edit->setContentsMargins(2, 0, 2, 0);
    edit->setVerticalSpacing(2);
    sB_1 = NewSpeedButton("sB_1", QString(), p_Edit);
    sB_2 = NewSpeedButton("sB_2", QString(), p_Edit);
    cbR = NewCheckBox("cbR", QStringLiteral("Ring"), p_Edit);
    sB_3 = NewSpeedButton("sB_3", QStringLiteral("Bearbeiten"), p_Edit);
    sb_Z = NewSpeedButton("sb_Z", QStringLiteral("Zurück"), p_Edit);
    for (QPushButton *button : {sB_1, sB_2})
        button->setFixedSize(34, 34);
    edit->addWidget(sB_1, 0, 0);
    edit->addWidget(sB_2, 0, 1);
    edit->addWidget(cbR, 0, 2);
    // sB_3 spans the two columns under sB_1 and sB_2.
    edit->addWidget(sB_3, 1, 0, 1, 2);
    edit->addWidget(sb_Z, 1, 2);
    row->addWidget(p_Edit);
    row->addStretch(1);
}

void TF_1::BuildViewControls()
{
    auto *row = new QHBoxLayout(gB_0);
    row->setContentsMargins(4, 1, 4, 1);

    p_Ew = NewPanel("p_Ew", gB_0);
    auto *grid = new QGridLayout(p_Ew);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(2);
    e_01 = NewEdit("e_01", e_Integer, p_Ew);
    e_02 = NewEdit("e_02", e_Integer, p_Ew);
    e_03 = NewEdit("e_03", e_Integer, p_Ew);
    e_04 = NewEdit("e_04", e_Integer, p_Ew);
    AddEditRow(*grid, 0, 0, QStringLiteral("Ox ="), e_01, QStringLiteral("Pixel"));
    AddEditRow(*grid, 1, 0, QStringLiteral("Oy ="), e_02, QStringLiteral("Pixel"));
    AddEditRow(*grid, 0, 3, QStringLiteral("m ="), e_03, QStringLiteral("Pixel / m"));
    AddEditRow(*grid, 1, 3, QStringLiteral("q ="), e_04, QStringLiteral("Pixel / max"));
    L2 = NewLabel("L2", QStringLiteral("Frequenz"), p_Ew);
    eW = NewEdit("eW", e_Real, p_Ew);
    // The frequency starts at "0".
    eW->setText(QStringLiteral("0"));
    D_eW = NewEdit("D_eW", e_Real, p_Ew);
    L5 = NewLabel("L5", QStringLiteral("( Crtl+\"-\" <  f  > Crtl+\"+\" )"), p_Ew);
    grid->addWidget(L2, 0, 6);
    grid->addWidget(eW, 0, 7);
    grid->addWidget(D_eW, 1, 7);
    grid->addWidget(L5, 1, 6);
    row->addWidget(p_Ew);

    auto *buttons = new QGridLayout;
    buttons->setVerticalSpacing(2);
    sb_B = NewSpeedButton("sb_B", QStringLiteral("Berechnen"), gB_0);
    sb_N = NewSpeedButton("sb_N", QStringLiteral("Neu"), gB_0);
    sb_O = NewSpeedButton("sb_O", QStringLiteral("Öffnen"), gB_0);
    sb_S = NewSpeedButton("sb_S", QStringLiteral("Speichern"), gB_0);
    sb_P = NewSpeedButton("sb_P", QString(), gB_0);
    // The profile button is wired here, through RunHandler.
    connect(sb_P, &QPushButton::clicked, this, [this] { RunHandler([this] { sb_PClick(); }); });
    buttons->addWidget(sb_B, 0, 0);
    buttons->addWidget(sb_N, 0, 1);
    buttons->addWidget(sb_O, 0, 2);
    buttons->addWidget(sb_S, 1, 0);
    buttons->addWidget(sb_P, 1, 1);
    row->addLayout(buttons);
}

void TF_1::BuildJointMenu()
{
    m_G = new QMenu(this);
    m_G->setObjectName(QStringLiteral("m_G"));
    auto addItem = [this](const char *name, const QString &caption) {
        QAction *action = m_G->addAction(caption);
        action->setObjectName(QLatin1String(name));
        return action;
    };
    mq1 = addItem("mq1", QStringLiteral(" GL erstallen."));
    mq2 = addItem("mq2", QStringLiteral("Bearbeiten."));
    mq3 = addItem("mq3", QStringLiteral(" Delete."));
    mq4 = addItem("mq4", QStringLiteral(" Korrigieren."));
    // The member-function pointer is captured by value, so each connection keeps its handler after
    // on returns.
    const auto on = [this](QAction *action, void (TF_1::*handler)()) {
        connect(action, &QAction::triggered, this,
                [this, handler] { RunHandler([this, handler] { (this->*handler)(); }); });
    };
    on(mq1, &TF_1::mq1Click);
    on(mq2, &TF_1::mq2Click);
    on(mq3, &TF_1::mq3Click);
    on(mq4, &TF_1::mq4Click);
    connect(Im, &ImageView::clicked, this,
            [this](QPoint position) { RunHandler([&] { ImClick(position); }); });
    connect(GL_L, &QPushButton::clicked, this, [this] { RunHandler([this] { GL_LClick(); }); });
}
