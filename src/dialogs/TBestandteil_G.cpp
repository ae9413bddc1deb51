/*
 * Builds the section dialog for one beam section: straight or arc geometry, material values, and a
 * cross-section that is either typed or taken from a section chooser. It also keeps lists of
 * supports and loads gathered through the TStutze and TBelastung dialogs. PresetNewSection picks
 * the geometry kind and clears everything, and FormShow returns the cross-section part to direct
 * entry. choice_ holds the last accepted cross-section, and supportLines_ and loadLines_ hold the
 * record lines from the sub-dialogs. On OK, b1Click checks the numbers and appends the lines from
 * SectionRecordLines to the model's NewSectionRecords; OK and Cancel both end with b2Click
 * clearing the inputs.
 */
#include "TBestandteil_G.h"
#include "NamedLabel.h"

#include "CrossSectionValues.h"
#include "DialogGlyphs.h"
#include "LanguageTexts.h"
#include "Model.h"
#include "NumberFormatError.h"
#include "NumberHelpers.h"
#include "TBelastung.h"
#include "TDEingabe.h"
#include "TStutze.h"
#include "WidgetColours.h"

#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>

namespace {

// Panel and edit colours of the form, as $BBGGRR values.
constexpr uint32_t DisabledPanelColour = 0x808080;
// Fill of the edits of whichever geometry panel is not in use.
constexpr uint32_t DisabledEditColour = 0xC0C0C0;
// The panel of the help texts, and the value panel being shown.
constexpr uint32_t HighlightColour = 0xE1FFFF;

// The picture of a section whose values are typed, and of a reset.
const QString DirectEntryPicture = QStringLiteral("Z_00.bmp");
// Both section pictures when a new section is started.
const QString NewSectionPicture = QStringLiteral("z_00.bmp");

constexpr int FormWidth = 1042;
constexpr int FormHeight = 586;
// Row spacing of the geometry and material rows.
constexpr int RowStep = 28;
// Row spacing of the seven cross-section value rows.
constexpr int ValueRowStep = 22;

// The help texts about the three ways of giving a cross-section.
const std::array<TextId, 9> HelpTexts{
    TextId::SectionHelpIntro,     TextId::SectionHelpDirect,       TextId::SectionHelpPrismatic,
    TextId::SectionHelpPalette,   TextId::SectionHelpNonPrismatic, TextId::SectionHelpEditor,
    TextId::SectionHelpPrismatic, TextId::SectionHelpSwitch,       TextId::SectionHelpSupports};

// Labels show the help texts with their runs of blanks closed up: the
// blanks placed words in the fixed lines of an earlier layout.
QString HelpLine(int lang, int index)
{
    // index selects from HelpTexts and runs from 0 to 8; indexes 2 and 6 show the same text.
    return LanguageText(lang, HelpTexts[static_cast<size_t>(index)]).simplified();
}

// Pads a group caption with two blanks on each side.
QString GroupCaption(const QString &text)
{
    return QStringLiteral("  ") + text + QStringLiteral("  ");
}

} // namespace

// Builds the parts in order, then OK and Cancel. Cancel goes through reject, which Escape also
// calls, so both clear the inputs the same way.
TBestandteil_G::TBestandteil_G(DialogContext &context, QWidget *parent)
    : QDialog(parent), links_(context, *this)
{
    setObjectName(QStringLiteral("TBestandteil_G"));
    setWindowTitle(QStringLiteral("Bestandteil"));
    setFixedSize(FormWidth, FormHeight);

    BuildGeometry();
    BuildMaterial();
    BuildCrossSection();
    BuildHelpTexts();
    BuildSupportsAndLoads();

    b1 = new QPushButton(QStringLiteral("OK"), this);
    b1->setObjectName(QStringLiteral("b1"));
    b1->setDefault(true);
    b1->setGeometry(FormWidth - 196, FormHeight - 40, 90, 28);
    b2 = new QPushButton(QStringLiteral("Abbrechen"), this);
    b2->setObjectName(QStringLiteral("b2"));
    b2->setAutoDefault(false);
    b2->setGeometry(FormWidth - 98, FormHeight - 40, 90, 28);
    connect(b1, &QPushButton::clicked, this, [this] { Guarded([this] { b1Click(); }); });
    connect(b2, &QPushButton::clicked, this, &TBestandteil_G::reject);

    // FormCreate: the panels in the button face, the start picture shown.
    SetBackgroundColour(*p_1, ButtonFaceColour());
    SetBackgroundColour(*p_2, ButtonFaceColour());
    // Im_F shows the start picture; Im_W stays hidden until the end values are asked for.
    Im_W->hide();
    Im_F->show();
    // The profile button stays disabled until SetChooser gives it a chooser.
    sb_W->setEnabled(false);
}

// Makes a TDEingabe of the given kind with the context's separators, already named and filled.
TDEingabe *TBestandteil_G::Edit(const QString &name, T_Ein kind, const QString &text,
                                QWidget *parent)
{
    auto *edit = new TDEingabe(kind, links_.Context().Separators, parent);
    edit->setObjectName(name);
    edit->setText(text);
    return edit;
}

// p_1 holds the straight-section rows and p_2 the arc rows; PresetNewSection enables only one of
// the two.
void TBestandteil_G::BuildGeometry()
{
    gb_0 = new QGroupBox(GroupCaption(QStringLiteral("Balkenabschnitt")), this);
    gb_0->setObjectName(QStringLiteral("gb_0"));
    gb_0->setGeometry(8, 8, 250, 248);
    p_1 = new QFrame(gb_0);
    p_1->setObjectName(QStringLiteral("p_1"));
    p_1->setGeometry(8, 24, 234, 90);
    p_1->setFrameShape(QFrame::StyledPanel);
    p_2 = new QFrame(gb_0);
    p_2->setObjectName(QStringLiteral("p_2"));
    p_2->setGeometry(8, 120, 234, 118);
    p_2->setFrameShape(QFrame::StyledPanel);

    // Adds a caption, an edit and an optional unit at row index of a panel; for example, index 2
    // puts the edit at top 6 + 2 * 28 = 62.
    const auto row = [this](QFrame *panel, int index, QLabel *&label, const QString &labelName,
                            const QString &caption, TDEingabe *&edit, const QString &editName,
                            T_Ein kind, const QString &text, const QString &unit) {
        const int top = 6 + index * RowStep;
        label = NamedLabel(labelName, caption, panel);
        label->setGeometry(6, top + 2, 96, 18);
        edit = Edit(editName, kind, text, panel);
        edit->setGeometry(104, top, 80, 22);
        if (!unit.isEmpty())
            NamedLabel(editName + QStringLiteral("_unit"), unit, panel)
                ->setGeometry(190, top + 2, 40, 18);
    };
    const QString zero = QStringLiteral("0"), one = QStringLiteral("1");
    const QString metre = QStringLiteral("m"), degree = QStringLiteral("Grad");
    row(p_1, 0, L_03, "L_03", "Länge", e_01, "e_01", e_Real, zero, metre);
    row(p_1, 1, L_04, "L_04", "Wende um", e_02, "e_02", e_Real, zero, degree);
    // Element counts are integers starting at 1; the other geometry values are reals starting at
    // 0.
    row(p_1, 2, L_05, "L_05", "Elemente", e_03, "e_03", e_Integer, one, {});
    row(p_2, 0, L_11, "L_11", "Radius", e_11, "e_11", e_Real, zero, metre);
    row(p_2, 1, L_12, "L_12", "Wende um", e_12, "e_12", e_Real, zero, degree);
    row(p_2, 2, L_13, "L_13", "Kreisbogen", e_13, "e_13", e_Real, zero, degree);
    row(p_2, 3, L_14, "L_14", "Elemente", e_14, "e_14", e_Integer, one, {});
}

void TBestandteil_G::BuildMaterial()
{
    gB_M = new QGroupBox(GroupCaption(QStringLiteral("Material Daten")), this);
    gB_M->setObjectName(QStringLiteral("gB_M"));
    gB_M->setGeometry(8, 264, 250, 146);

    // Returns the row's top so the caller can place the edits beside the caption.
    const auto row = [this](int index, QLabel *&label, const QString &labelName,
                            const QString &caption, const QString &unit) {
        const int top = 26 + index * RowStep;
        label = NamedLabel(labelName, caption, gB_M);
        label->setGeometry(14, top + 2, 96, 18);
        if (!unit.isEmpty())
            NamedLabel(labelName + QStringLiteral("_unit"), unit, gB_M)
                ->setGeometry(198, top + 2, 48, 18);
        return top;
    };
    int top = row(0, L15, "L15", "Wichte", "kg/m³");
    eM1 = Edit("eM1", e_Real, "7800", gB_M);
    eM1->setGeometry(112, top, 80, 22);
    top = row(1, L16, "L16", "E", "N/m²");
    eM2 = Edit("eM2", e_Real, "2,1e11", gB_M);
    eM2->setGeometry(112, top, 80, 22);
    top = row(2, L17, "L17", "G", "N/m²");
    eM3 = Edit("eM3", e_Real, "1,6e11", gB_M);
    eM3->setGeometry(112, top, 80, 22);
    // The damping row has two edits side by side; FieldsToCheck names both of them with this row's
    // caption.
    top = row(3, L18, "L18", "Dämpfung E,D", {});
    eM4 = Edit("eM4", e_Real, "0", gB_M);
    eM4->setGeometry(112, top, 62, 22);
    eM5 = Edit("eM5", e_Real, "0", gB_M);
    eM5->setGeometry(180, top, 62, 22);
}

void TBestandteil_G::BuildCrossSection()
{
    gB_S = new QGroupBox(GroupCaption(QStringLiteral("Querschnitt")), this);
    gB_S->setObjectName(QStringLiteral("gB_S"));
    gB_S->setGeometry(266, 8, 470, 530);

    p_Im = new QFrame(gB_S);
    p_Im->setObjectName(QStringLiteral("p_Im"));
    p_Im->setGeometry(10, 24, 124, 158);
    p_Im->setFrameShape(QFrame::StyledPanel);
    // Im_F and Im_W overlap inside p_Im; the filter turns a double-click on either one into
    // switching between start and end values.
    for (QLabel **picture : {&Im_F, &Im_W}) {
        *picture = NamedLabel(picture == &Im_F ? "Im_F" : "Im_W", {}, p_Im);
        (*picture)->setGeometry(p_Im->contentsRect());
        (*picture)->setScaledContents(true);
        (*picture)->installEventFilter(this);
    }

    // One row per value: name, start, end and unit.
    const std::array<const char *, 7> names{
        "S  =", "Iu  =", "Iv  =", "Ip  =", "a  =", "n_CK =", "b_CK ="};
    const std::array<const char *, 7> units{"m²", "m⁴", "m⁴", "m⁴", "Grad", "m", "m"};
    // numbers gives the digit used in each row's object names, so row 3 (Ip) carries 7: o_07, L_27
    // and eS07.
    const std::array<int, 7> numbers{1, 2, 3, 7, 4, 5, 6};
    constexpr int top = 24, valueWidth = 106;
    pE_1 = new QFrame(gB_S);
    pE_1->setObjectName(QStringLiteral("pE_1"));
    // pE_1 holds the start values as labels, and pE_2 beside it holds the end values.
    pE_1->setGeometry(196, top, valueWidth, 7 * ValueRowStep + 4);
    pE_1->setFrameShape(QFrame::StyledPanel);
    pE_1->setAutoFillBackground(true);
    pE_2 = new QFrame(gB_S);
    pE_2->setObjectName(QStringLiteral("pE_2"));
    pE_2->setGeometry(310, top, valueWidth, 7 * ValueRowStep + 4);
    pE_2->setFrameShape(QFrame::StyledPanel);
    pE_2->setAutoFillBackground(true);
    // pE_E holds the typed edits. FormShow lays it over pE_1, and ApplyChoice shows it only for
    // direct entry.
    pE_E = new QFrame(gB_S);
    pE_E->setObjectName(QStringLiteral("pE_E"));
    pE_E->setFrameShape(QFrame::StyledPanel);
    for (int i = 0; i < 7; ++i) {
        const int rowTop = top + 2 + i * ValueRowStep;
        // Row 3's caption is kept as ML_2 because its text changes with the torsion caption of the
        // choice.
        QLabel *name = NamedLabel(i == 3 ? QStringLiteral("ML_2") : QStringLiteral("ML_n%1").arg(i),
                                  QString::fromUtf8(names[i]), gB_S);
        name->setGeometry(140, rowTop + 1, 54, 18);
        if (i == 3) ML_2 = name;
        NamedLabel(QStringLiteral("ML_u%1").arg(i), QString::fromUtf8(units[i]), gB_S)
            ->setGeometry(422, rowTop + 1, 44, 18);
        StartLabels[i] = NamedLabel(QStringLiteral("o_0%1").arg(numbers[i]), "0", pE_1);
        StartLabels[i]->setGeometry(6, 2 + i * ValueRowStep, valueWidth - 10, 18);
        // The start and end labels take part in the double-click switch, like the pictures.
        StartLabels[i]->installEventFilter(this);
        EndLabels[i] = NamedLabel(QStringLiteral("L_2%1").arg(numbers[i]), "0", pE_2);
        EndLabels[i]->setGeometry(6, 2 + i * ValueRowStep, valueWidth - 10, 18);
        EndLabels[i]->installEventFilter(this);
        DirectEdits[i] = Edit(QStringLiteral("eS0%1").arg(numbers[i]), e_Real, "0", pE_E);
        DirectEdits[i]->setGeometry(3, 1 + i * ValueRowStep, valueWidth, 21);
    }
    o_01 = StartLabels[0], o_02 = StartLabels[1], o_03 = StartLabels[2], o_07 = StartLabels[3];
    o_04 = StartLabels[4], o_05 = StartLabels[5], o_06 = StartLabels[6];
    L_21 = EndLabels[0], L_22 = EndLabels[1], L_23 = EndLabels[2], L_27 = EndLabels[3];
    L_24 = EndLabels[4], L_25 = EndLabels[5], L_26 = EndLabels[6];
    eS01 = DirectEdits[0], eS02 = DirectEdits[1], eS03 = DirectEdits[2], eS07 = DirectEdits[3];
    eS04 = DirectEdits[4], eS05 = DirectEdits[5], eS06 = DirectEdits[6];

    sb_W = new QPushButton(QStringLiteral("Выбор профиля"), gB_S);
    sb_W->setObjectName(QStringLiteral("sb_W"));
    sb_W->setAutoDefault(false);
    sb_W->setGeometry(10, 188, 124, 28);
    connect(sb_W, &QPushButton::clicked, this, [this] { Guarded([this] { sb_WClick(); }); });

    p_22 = new QFrame(gB_S);
    p_22->setObjectName(QStringLiteral("p_22"));
    p_22->setGeometry(140, 188, 320, 28);
    L_Jk = NamedLabel(QStringLiteral("L_Jk"), QStringLiteral("Ik = k_Jk*Ip"), p_22);
    L_Jk->setGeometry(2, 5, 110, 18);
    e_Jk = Edit(QStringLiteral("e_Jk"), e_Real, QStringLiteral("1"), p_22);
    e_Jk->setGeometry(114, 3, 106, 22);
    // The filter runs e_JkExit when the factor edit is left.
    e_Jk->installEventFilter(this);
}

// The help texts start in LanguageRussian and are laid out for it; ApplyLanguage replaces them and
// calls PlaceHelpTexts again.
void TBestandteil_G::BuildHelpTexts()
{
    Lb_7 = NamedLabel(QStringLiteral("Lb_7"), HelpLine(LanguageRussian, 7), gB_S);
    Lb_7->setGeometry(10, 222, 450, 20);
    Lb_7->setFrameShape(QFrame::StyledPanel);
    Lb_7->setAlignment(Qt::AlignCenter);

    Pr_Text = new QFrame(gB_S);
    Pr_Text->setObjectName(QStringLiteral("Pr_Text"));
    Pr_Text->setGeometry(10, 248, 450, 210);
    Pr_Text->setFrameShape(QFrame::StyledPanel);
    SetBackgroundColour(*Pr_Text, HighlightColour);
    std::array<QLabel *, 7> labels{};
    // Small print, so that the longer Russian lines fit their places.
    QFont small = font();
    small.setPixelSize(11);
    for (int i = 0; i < 7; ++i) {
        labels[i] =
            NamedLabel(QStringLiteral("Lb_%1").arg(i), HelpLine(LanguageRussian, i), Pr_Text);
        labels[i]->setWordWrap(true);
        labels[i]->setFont(small);
    }
    // The heading, then each way on the left and what it allows on the
    // right, a step lower.
    labels[0]->setGeometry(6, 3, 438, 34);
    labels[1]->setGeometry(6, 40, 214, 30);
    labels[2]->setGeometry(226, 40, 218, 30);
    labels[3]->setGeometry(6, 74, 214, 44);
    Lb_0 = labels[0], Lb_1 = labels[1], Lb_2 = labels[2], Lb_3 = labels[3];
    Lb_4 = labels[4], Lb_5 = labels[5], Lb_6 = labels[6];
    PlaceHelpTexts(LanguageRussian);

    Lb_8 = NamedLabel(QStringLiteral("Lb_8"), HelpLine(LanguageRussian, 8), gB_S);
    Lb_8->setGeometry(10, 462, 450, 62);
    Lb_8->setWordWrap(true);
}

// Only Lb_4, Lb_5 and Lb_6 move with the language; the first four labels keep the places
// BuildHelpTexts gave them.
void TBestandteil_G::PlaceHelpTexts(int lang)
{
    // The Russian texts of the second and third way take more lines.
    const bool russian = lang == LanguageRussian;
    Lb_4->setGeometry(226, russian ? 103 : 118, 218, russian ? 40 : 22);
    Lb_5->setGeometry(6, russian ? 146 : 147, 214, russian ? 44 : 31);
    // One line, as high as its font needs.
    const int line = std::max(12, Lb_6->fontMetrics().height());
    Lb_6->setGeometry(226, russian ? 192 : 179, 218, line);
}

void TBestandteil_G::BuildSupportsAndLoads()
{
    // Every group box of this part stands in the right-hand column at x 744.
    const auto group = [this](const QString &name, const QString &caption, int top, int height) {
        auto *box = new QGroupBox(GroupCaption(caption), this);
        box->setObjectName(name);
        box->setGeometry(744, top, 290, height);
        return box;
    };
    // index places each tool button 48 pixels to the right of the one before.
    const auto button = [this](const QString &name, const QIcon &glyph, int index, QWidget *box) {
        auto *tool = new QToolButton(box);
        tool->setObjectName(name);
        tool->setIcon(glyph);
        tool->setIconSize(QSize(GlyphSize, GlyphSize));
        tool->setGeometry(10 + index * 48, 24, 42, 42);
        return tool;
    };
    // The lists only display lines: they allow no selection and take no focus.
    const auto list = [](const QString &name, QWidget *box, int height) {
        auto *lines = new QListWidget(box);
        lines->setObjectName(name);
        lines->setGeometry(10, 72, 270, height);
        lines->setSelectionMode(QAbstractItemView::NoSelection);
        lines->setFocusPolicy(Qt::NoFocus);
        return lines;
    };

    gB_2 = group(QStringLiteral("gB_2"), QStringLiteral("Stützen"), 8, 246);
    sZ_1 = button(QStringLiteral("sZ_1"), SupportGlyph(SupportButton::Rigid), 0, gB_2);
    sZ_2 = button(QStringLiteral("sZ_2"), SupportGlyph(SupportButton::Prop), 1, gB_2);
    sZ_3 = button(QStringLiteral("sZ_3"), SupportGlyph(SupportButton::MultiPurpose), 2, gB_2);
    sZ_4 = button(QStringLiteral("sZ_4"), SupportGlyph(SupportButton::Foundation), 3, gB_2);
    sZ_3->setToolTip(QStringLiteral("Mehrzweckstütze"));
    SupportList = list(QStringLiteral("SupportList"), gB_2, 164);
    // The first button opens its dialog on a click, the others on a double-click.
    connect(sZ_1, &QToolButton::clicked, this, [this] { Guarded([this] { sZ_1Click(1); }); });
    // A double-click on these reaches sZ_1Click with 2, 3 or 4 through eventFilter.
    for (QToolButton *other : {sZ_2, sZ_3, sZ_4})
        other->installEventFilter(this);

    gB_3 = group(QStringLiteral("gB_3"), QStringLiteral("Belastung"), 262, 248);
    sL_1 = button(QStringLiteral("sL_1"), LoadGlyph(LoadButton::PointForce), 0, gB_3);
    sL_2 = button(QStringLiteral("sL_2"), LoadGlyph(LoadButton::PointMoment), 1, gB_3);
    sL_3 = button(QStringLiteral("sL_3"), LoadGlyph(LoadButton::Distributed), 2, gB_3);
    LoadList = list(QStringLiteral("LoadList"), gB_3, 166);
    // n runs from 1 to 3, and sL_1Click casts it to LoadButton.
    for (int n = 1; n <= 3; ++n) {
        QToolButton *load = n == 1 ? sL_1 : n == 2 ? sL_2 : sL_3;
        connect(load, &QToolButton::clicked, this,
                [this, n] { Guarded([this, n] { sL_1Click(n); }); });
    }
}

// Until these are set, the support and load buttons do nothing.
void TBestandteil_G::SetSupportDialogs(TStutze *stutze, TBelastung *belastung)
{
    stutze_ = stutze;
    belastung_ = belastung;
}

// A null chooser disables the profile button; sb_WClick checks for null as well.
void TBestandteil_G::SetChooser(SectionChooser *chooser)
{
    chooser_ = chooser;
    sb_W->setEnabled(chooser_ != nullptr);
}

// Any kind other than ArcSection counts as straight. The panel not in use is greyed and disabled,
// the model's pending records are emptied, b2Click clears the inputs, the choice is reset, and
// both pictures show the new-section picture.
void TBestandteil_G::PresetNewSection(int kind)
{
    NewSectionKind = kind == ArcSection ? ArcSection : StraightSection;
    const bool arc = NewSectionKind == ArcSection;
    // The enabled panel takes the group's own background.
    const uint32_t groupColour = BackgroundColour(*gb_0);
    SetBackgroundColour(*p_1, arc ? DisabledPanelColour : groupColour);
    SetBackgroundColour(*p_2, arc ? groupColour : DisabledPanelColour);
    p_1->setEnabled(!arc);
    p_2->setEnabled(arc);
    for (TDEingabe *edit : {e_01, e_02, e_03})
        SetEditColour(*edit, arc ? DisabledEditColour : PaletteWindowColour());
    for (TDEingabe *edit : {e_11, e_12, e_13, e_14})
        SetEditColour(*edit, arc ? PaletteWindowColour() : DisabledEditColour);

    // Records appended by earlier OKs are cleared when a new section is started.
    links_.TheModel().Store.NewSectionRecords.clear();
    b2Click();
    for (QLabel *label : StartLabels)
        label->setText(QStringLiteral("0"));
    for (QLabel *label : EndLabels)
        label->setText(QStringLiteral("0"));
    ResetChoice();
    ShowPictures(IconPicture(NewSectionPicture), IconPicture(NewSectionPicture));
}

// Returns the cross-section to direct entry: an empty SectionChoice, not variable, with all seven
// typed edits free.
void TBestandteil_G::ResetChoice()
{
    choice_ = SectionChoice{};
    variable_ = false;
    for (TDEingabe *edit : DirectEdits)
        edit->setEnabled(true);
    // Typed values give the polar moment, whatever an earlier profile gave.
    ML_2->setText(TorsionCaption(false));
}

// Lays pE_E over the start values, makes e_Jk editable again, resets the choice and pictures to
// direct entry, highlights the start side, and puts the focus in the first geometry edit of the
// enabled panel.
void TBestandteil_G::FormShow()
{
    // pE_E is 6 pixels wider and 2 taller than pE_1 and starts one pixel higher, so its edits
    // cover the start values.
    pE_E->setGeometry(pE_1->x(), pE_1->y() - 1, pE_1->width() + 6, pE_1->height() + 2);
    SetBackgroundColour(*pE_E, ButtonFaceColour());
    pE_E->show();
    pE_E->raise();
    e_Jk->setReadOnly(false);
    // The cross-section part shows direct entry: so do the records.
    ResetChoice();
    for (QFrame *panel : {pE_1, pE_2, p_22})
        SetBackgroundColour(*panel, ButtonFaceColour());
    ShowPictures(IconPicture(DirectEntryPicture), IconPicture(DirectEntryPicture));
    ShowStart(true);
    SetBackgroundColour(*pE_1, ButtonFaceColour());
    (p_1->isEnabled() ? e_01 : e_11)->setFocus();
}

// Lists the edits OK must find to be numbers: the geometry rows of the chosen kind, all five
// material values, the seven typed values only for direct entry, and always the torsion factor.
std::vector<DialogLinks::NamedField> TBestandteil_G::FieldsToCheck() const
{
    std::vector<DialogLinks::NamedField> fields;
    const auto add = [&fields](TDEingabe *edit, const QLabel *label) {
        fields.push_back({edit, FieldName(label->text())});
    };
    if (NewSectionKind == ArcSection) {
        add(e_11, L_11), add(e_12, L_12), add(e_13, L_13), add(e_14, L_14);
    } else {
        add(e_01, L_03), add(e_02, L_04), add(e_03, L_05);
    }
    add(eM1, L15), add(eM2, L16), add(eM3, L17), add(eM4, L18), add(eM5, L18);
    if (choice_.SectionMode == DirectEntryMode) {
        // The Ip row takes its name from ML_2, whose caption changes with the choice.
        const std::array<QString, 7> names{"S", "Iu",   "Iv",  FieldName(ML_2->text()),
                                           "a", "n_CK", "b_CK"};
        for (int i = 0; i < 7; ++i)
            fields.push_back({DirectEdits[i], names[i]});
    }
    fields.push_back({e_Jk, QStringLiteral("k_Jk")});
    return fields;
}

// The first line holds geometry and material. The second holds the cross-section, either as typed
// values or as the chosen shape with its start and end dimensions. Every support line and then
// every load line follow in the order they were added. Only an arc sets ArcAngle.
QStringList TBestandteil_G::SectionRecordLines() const
{
    SectionGeometryTexts geometry;
    geometry.Kind = NewSectionKind;
    if (NewSectionKind == ArcSection) {
        geometry.LengthOrRadius = e_11->text();
        geometry.Turn = e_12->text();
        geometry.ArcAngle = e_13->text();
        geometry.Elements = e_14->text();
    } else {
        geometry.LengthOrRadius = e_01->text();
        geometry.Turn = e_02->text();
        geometry.Elements = e_03->text();
    }
    const MaterialTexts material{eM1->text(), eM2->text(), eM3->text(), eM4->text(), eM5->text()};
    QStringList lines{GeometryRecordLine(geometry, material)};

    if (choice_.SectionMode == DirectEntryMode) {
        SectionValueTexts values;
        for (int i = 0; i < 7; ++i)
            values[i] = DirectEdits[i]->text();
        lines.append(DirectSectionRecordLine(values, e_Jk->text()));
    } else {
        lines.append(ShapeSectionRecordLine(choice_.SectionMode, choice_.StartDimensions, variable_,
                                            choice_.EndDimensions, e_Jk->text()));
    }
    lines.append(supportLines_);
    lines.append(loadLines_);
    return lines;
}

// Stops at the first failed check and leaves the dialog open. On success the lines go to the
// model, then b2Click clears the inputs before done(1), so the next showing starts with defaults.
void TBestandteil_G::b1Click()
{
    std::vector<DialogLinks::NamedField> fields = FieldsToCheck();
    if (!links_.CheckNumbers(fields, windowTitle())) return;
    if (choice_.SectionMode != DirectEntryMode && !CheckDimensions()) return;
    const QStringList lines = SectionRecordLines();
    links_.TheModel().Store.NewSectionRecords.append(lines);
    b2Click();
    done(1);
}

// Checks each start and end dimension text against the locale. The first one that is not a number
// is reported under the cross-section group's title, and the check stops there.
bool TBestandteil_G::CheckDimensions()
{
    // The cross-section dialog computed its values from these texts; a
    // record must never hold one that does not read back.
    for (const DimensionTexts *dimensions : {&choice_.StartDimensions, &choice_.EndDimensions}) {
        for (const QString &text : *dimensions) {
            if (IsNumberText(text, links_.Locale())) continue;
            links_.Messages().ask(
                NotANumberMessage(links_.Language(), FieldName(gB_S->title()), text), windowTitle(),
                PromptButtons::Ok);
            return false;
        }
    }
    return true;
}

// Resets the geometry, the cross-section values and the torsion factor to their defaults and the
// pictures to direct entry, and empties both record lists and their display. The material values
// and choice_ are not changed.
void TBestandteil_G::b2Click()
{
    for (TDEingabe *edit : {e_01, e_02, e_11, e_12, e_13})
        edit->setText(QStringLiteral("0"));
    e_03->setText(QStringLiteral("1"));
    e_14->setText(QStringLiteral("1"));
    for (int i = 0; i < 7; ++i) {
        StartLabels[i]->setText(QStringLiteral("0"));
        EndLabels[i]->setText(QStringLiteral("0"));
        DirectEdits[i]->setText(QStringLiteral("0"));
    }
    e_Jk->setText(QStringLiteral("1"));
    ShowPictures(IconPicture(DirectEntryPicture), IconPicture(DirectEntryPicture));
    supportLines_.clear();
    loadLines_.clear();
    RefreshLists();
}

// Escape and Cancel both clear the inputs and then close with 2.
void TBestandteil_G::reject()
{
    Guarded([this] { b2Click(); });
    done(2);
}

// Describes the current cross-section for the chooser. For direct entry it passes the typed
// values, the profile text and the start picture for both ends. For a shape it passes the mode,
// dimensions and values of choice_ with both pictures.
SectionChoicePreset TBestandteil_G::PresetForChooser() const
{
    SectionChoicePreset preset;
    preset.TorsionFactor = e_Jk->text();
    if (choice_.SectionMode == DirectEntryMode) {
        // The dialog starts in its free-hand state with the values typed here.
        for (int i = 0; i < 7; ++i)
            preset.Values[i] = DirectEdits[i]->text();
        preset.StartPicture = startPicture_;
        preset.EndPicture = startPicture_;
        // Values taken from a drawn profile stay bound to it.
        preset.ProfileText = choice_.ProfileText;
        return preset;
    }
    // A standard shape chosen before is shown again as it was accepted.
    preset.SectionMode = choice_.SectionMode;
    preset.StartDimensions = choice_.StartDimensions;
    preset.EndDimensions = choice_.EndDimensions;
    preset.Variable = choice_.Variable;
    preset.Turned = choice_.SectionMode == 72 || choice_.SectionMode == 92;
    preset.Values = choice_.Values;
    preset.StartValues = choice_.StartValues;
    preset.EndValues = choice_.EndValues;
    preset.StartPicture = startPicture_;
    preset.EndPicture = endPicture_;
    return preset;
}

// Does nothing when there is no chooser.
void TBestandteil_G::sb_WClick()
{
    if (!chooser_) return;
    const std::optional<SectionChoice> choice = chooser_->ChooseSection(PresetForChooser());
    // Cancel: mode, values and pictures stay those before.
    if (choice) ApplyChoice(*choice);
}

// For a shape, the typed edits take the start values and pE_E is hidden so the start and end
// labels show; the torsion factor becomes read-only. For direct entry, the edits, both label rows
// and the enabled states come from choice.Values, and pE_E stays visible. choice_ is stored last.
void TBestandteil_G::ApplyChoice(const SectionChoice &choice)
{
    const bool shape = choice.SectionMode != DirectEntryMode;
    for (int i = 0; i < 7; ++i) {
        if (shape) {
            DirectEdits[i]->setText(choice.StartValues[i]);
            StartLabels[i]->setText(choice.StartValues[i]);
            EndLabels[i]->setText(choice.EndValues[i]);
        } else {
            DirectEdits[i]->setText(choice.Values[i]);
            DirectEdits[i]->setEnabled(choice.ValuesEnabled[i]);
            StartLabels[i]->setText(choice.Values[i]);
            EndLabels[i]->setText(choice.Values[i]);
        }
    }
    pE_E->setVisible(!shape);
    e_Jk->setText(choice.TorsionFactor);
    e_Jk->setReadOnly(shape);
    if (!choice.TorsionCaption.isEmpty()) ML_2->setText(choice.TorsionCaption);
    variable_ = choice.Variable;
    ShowPictures(choice.StartPicture, choice.EndPicture);
    ShowStart(true);
    choice_ = choice;
}

// Keeps both images so PresetForChooser can hand them back.
void TBestandteil_G::ShowPictures(const QImage &start, const QImage &end)
{
    startPicture_ = start;
    endPicture_ = end;
    Im_F->setPixmap(QPixmap::fromImage(start));
    Im_W->setPixmap(QPixmap::fromImage(end));
}

// An empty icon directory gives an empty picture without reading any file.
QImage TBestandteil_G::IconPicture(const QString &fileName) const
{
    // A missing or unreadable file gives an empty picture.
    const QString &iconDir = links_.Context().IconDir;
    return iconDir.isEmpty() ? QImage() : QImage(iconDir + fileName);
}

// true shows the start picture and highlights the start values; false shows the end picture and
// highlights the end values.
void TBestandteil_G::ShowStart(bool start)
{
    Im_F->setVisible(start);
    Im_W->setVisible(!start);
    SetBackgroundColour(*(start ? pE_1 : pE_2), HighlightColour);
    SetBackgroundColour(*(start ? pE_2 : pE_1), ButtonFaceColour());
}

void TBestandteil_G::Im_FDblClick()
{
    // Only a standard shape has start and end values of its own.
    if (pE_E->isVisibleTo(this)) return;
    ShowStart(false);
}

void TBestandteil_G::Im_WDblClick()
{
    if (pE_E->isVisibleTo(this)) return;
    ShowStart(true);
}

// A readable factor goes to ZeroedTorsionFactor. When that returns a text, it replaces the typed
// one; otherwise the text stays as typed.
void TBestandteil_G::e_JkExit()
{
    double value = 0.0;
    try {
        value = ParseNumber(e_Jk->text(), links_.Locale());
    } catch (const NumberFormatError &) {
        // Left for OK to refuse.
        return;
    }
    if (const std::optional<QString> zero = ZeroedTorsionFactor(value, links_.Locale()))
        e_Jk->setText(*zero);
}

// Checks only the values the limits need (the length, or the radius and the arc) and returns
// nullopt once the check has failed and reported. Parsing comes after the check, so ParseNumber
// only sees texts that passed it.
std::optional<PositionLimits> TBestandteil_G::SectionLimits()
{
    PositionLimits limits;
    limits.Kind = NewSectionKind;
    std::vector<DialogLinks::NamedField> fields;
    if (NewSectionKind == ArcSection)
        fields = {{e_11, FieldName(L_11->text())}, {e_13, FieldName(L_13->text())}};
    else
        fields = {{e_01, FieldName(L_03->text())}};
    if (!links_.CheckNumbers(fields, windowTitle())) return std::nullopt;
    if (NewSectionKind == ArcSection) {
        limits.R = ParseNumber(e_11->text(), links_.Locale());
        limits.A = ParseNumber(e_13->text(), links_.Locale());
    } else {
        limits.L = ParseNumber(e_01->text(), links_.Locale());
    }
    return limits;
}

// button 1 to 4 selects the support kind and the icon of the matching button. The sub-dialog is
// preset with the section limits, and only result 1 adds its record line to the list.
void TBestandteil_G::sZ_1Click(int button)
{
    if (!stutze_ || button < 1 || button > 4) return;
    const std::optional<PositionLimits> limits = SectionLimits();
    if (!limits) return;
    const std::array<QToolButton *, 4> buttons{sZ_1, sZ_2, sZ_3, sZ_4};
    stutze_->Preset(static_cast<SupportButton>(button), *limits, buttons[button - 1]->icon());
    if (links_.Context().Modal(*stutze_) != 1) return;
    supportLines_.append(stutze_->RecordLine());
    RefreshLists();
}

// Works like sZ_1Click for the three load buttons, with TBelastung's record line added to
// loadLines_.
void TBestandteil_G::sL_1Click(int button)
{
    if (!belastung_ || button < 1 || button > 3) return;
    const std::optional<PositionLimits> limits = SectionLimits();
    if (!limits) return;
    const std::array<QToolButton *, 3> buttons{sL_1, sL_2, sL_3};
    belastung_->Preset(static_cast<LoadButton>(button), *limits, buttons[button - 1]->icon());
    if (links_.Context().Modal(*belastung_) != 1) return;
    loadLines_.append(belastung_->RecordLine());
    RefreshLists();
}

// Refills both lists from the stored record lines.
void TBestandteil_G::RefreshLists()
{
    SupportList->clear();
    SupportList->addItems(supportLines_);
    LoadList->clear();
    LoadList->addItems(loadLines_);
}

// The E and G captions and the units keep their texts; the help texts are replaced and placed
// again for lang.
void TBestandteil_G::ApplyLanguage(int lang)
{
    const auto entry = [lang](TextId id) { return LanguageText(lang, id); };
    L_03->setText(entry(TextId::Length));
    L_04->setText(entry(TextId::Turn));
    L_05->setText(entry(TextId::Elements));
    L_11->setText(entry(TextId::Radius));
    L_12->setText(entry(TextId::Turn));
    L_13->setText(entry(TextId::Arc));
    L_14->setText(entry(TextId::Elements));
    L15->setText(entry(TextId::Density));
    gb_0->setTitle(GroupCaption(entry(TextId::BeamSection)));
    L18->setText(entry(TextId::DampingDecrement));
    gB_M->setTitle(GroupCaption(entry(TextId::MaterialData)));
    gB_S->setTitle(GroupCaption(entry(TextId::CrossSection)));
    gB_2->setTitle(GroupCaption(entry(TextId::Supports)));
    gB_3->setTitle(GroupCaption(entry(TextId::Load)));
    b2->setText(entry(TextId::Cancel));
    const std::array<QLabel *, 9> help{Lb_0, Lb_1, Lb_2, Lb_3, Lb_4, Lb_5, Lb_6, Lb_7, Lb_8};
    for (int i = 0; i < 9; ++i)
        help[i]->setText(HelpLine(lang, i));
    PlaceHelpTexts(lang);
    sb_W->setText(LanguageText(lang, TextId::ProfileChoiceButton));
}

// Keys that the help handler answers do not reach QDialog.
void TBestandteil_G::keyPressEvent(QKeyEvent *event)
{
    if (!links_.AnswerHelpKey(*event)) QDialog::keyPressEvent(event);
}

// FormShow runs before the base showEvent each time the dialog is shown.
void TBestandteil_G::showEvent(QShowEvent *event)
{
    Guarded([this] { FormShow(); });
    QDialog::showEvent(event);
}

// A double-click on the start picture or a start label shows the start values, and one on the end
// picture or an end label shows the end values. A double-click on the other three support buttons
// opens the support dialog with 2 to 4. Leaving e_Jk runs e_JkExit. Every event still goes on to
// QDialog.
bool TBestandteil_G::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        const auto *widget = qobject_cast<QWidget *>(watched);
        const bool start = watched == Im_F || std::find(StartLabels.begin(), StartLabels.end(),
                                                        widget) != StartLabels.end();
        const bool end = watched == Im_W ||
                         std::find(EndLabels.begin(), EndLabels.end(), widget) != EndLabels.end();
        if (start) Guarded([this] { Im_FDblClick(); });
        if (end) Guarded([this] { Im_WDblClick(); });
        const std::array<QToolButton *, 3> supports{sZ_2, sZ_3, sZ_4};
        for (int i = 0; i < 3; ++i) {
            if (watched == supports[i]) Guarded([this, i] { sZ_1Click(i + 2); });
        }
    }
    if (watched == e_Jk && IsExit(*event)) Guarded([this] { e_JkExit(); });
    return QDialog::eventFilter(watched, event);
}
