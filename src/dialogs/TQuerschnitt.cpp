/*
 * Lets the user define a cross-section in one of three ways: a standard shape with start and end
 * dimensions, a profile drawn in the profile editor, or directly typed values. The constructor
 * builds the pictures, the scrolling shape palette, the compute button sb_000 and the panels,
 * whose edits belong to the shared SectionPanel; ConnectPanel routes the panel's signals to the
 * handlers, each run through Guarded. A shape button sets SectionMode, zeroes the dimensions and
 * hides OK, and sb_000 computes the values or launches the editor and shows OK again.
 * ChooseSection fills the dialog from a preset, snapshots it with Capture and runs it modally. It
 * then returns Choice, or restores the snapshot so the shared exchange is left as it was.
 */
#include "TQuerschnitt.h"
#include "NamedLabel.h"

#include "Canvas.h"
#include "DialogGlyphs.h"
#include "LanguageTexts.h"
#include "NumberFormatError.h"
#include "NumberHelpers.h"
#include "ProfileContent.h"
#include "ProfilePreview.h"
#include "SectionOutlineDrawing.h"
#include "SectionPanelTexts.h"
#include "SectionRecordLines.h"
#include "StandardShapes.h"
#include "TDEingabe.h"
#include "WidgetColours.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QToolButton>

namespace {

// ImageWidth and ImageHeight serve both as the size of the picture labels and as the canvas size
// for computed outlines, for the profile preview and for OutlineScale.
constexpr int FormWidth = 880;
constexpr int FormHeight = 496;
// The pictures of the start and the end of the section.
constexpr int ImageWidth = 165;
constexpr int ImageHeight = 210;
constexpr int ShapeButtonWidth = 40;
constexpr int ShapeButtonHeight = 46;
constexpr int PanelWidth = 232;
// Row steps place the rows of the panels; the torsion-factor row of the start panel sits below
// five dimension rows (22 + 5 * 28 + 4 = 166).
constexpr int DimensionRowStep = 28;
constexpr int ValueRowStep = 24;

// This is the picture shown when the profile preview draws nothing.
const QString NoPicture = QStringLiteral("Z_00.bmp");

// The named members of the shape buttons, by shape number.
const std::array<QToolButton * TQuerschnitt::*, ShapeButtonCount> ShapeButtonNames{
    &TQuerschnitt::sb_00, &TQuerschnitt::sb_1,  &TQuerschnitt::sb_2,  &TQuerschnitt::sb_3,
    &TQuerschnitt::sb_4,  &TQuerschnitt::sb_5,  &TQuerschnitt::sb_6,  &TQuerschnitt::sb_7,
    &TQuerschnitt::sb_8,  &TQuerschnitt::sb_9,  &TQuerschnitt::sb_10, &TQuerschnitt::sb_11,
    &TQuerschnitt::sb_12, &TQuerschnitt::sb_13, &TQuerschnitt::sb_14, &TQuerschnitt::sb_15,
    &TQuerschnitt::sb_16, &TQuerschnitt::sb_17, &TQuerschnitt::sb_18, &TQuerschnitt::sb_19,
    &TQuerschnitt::sb_20, &TQuerschnitt::sb_21, &TQuerschnitt::sb_22, &TQuerschnitt::sb_23,
    &TQuerschnitt::sb_24};

} // namespace

// ShapeDimensionNames is a reference bound once to the table the helper returns.
const std::array<QString, ShapeButtonCount> &TQuerschnitt::ShapeDimensionNames =
    ShapeDimensionNameTable();

TQuerschnitt::TQuerschnitt(DialogContext &context, QWidget *parent)
    : QDialog(parent), links_(context, *this), exchange_(context.Exchange)
{
    setObjectName(QStringLiteral("TQuerschnitt"));
    setWindowTitle(QStringLiteral("Querschnitt"));
    setFixedSize(FormWidth, FormHeight);

    // The pictures and the palette come first, because BuildCommandPanel places itself under
    // sb_P's geometry.
    BuildPictures();
    BuildShapeButtons();
    BuildCommandPanel();

    // pp is the right-hand container: the four dimension and value panels, the direct panel and
    // the caption Label14 all lie in it.
    pp = new QFrame(this);
    pp->setObjectName(QStringLiteral("pp"));
    pp->setGeometry(396, 0, FormWidth - 396, 432);
    Label14 = NamedLabel(QStringLiteral("Label14"),
                         LanguageText(LanguageRussian, TextId::SectionEnds), pp);
    Label14->setGeometry(4, 6, 2 * PanelWidth + 8, 20);
    Label14->setAlignment(Qt::AlignCenter);
    BuildDimensionPanel(p_A, QStringLiteral("p_A"), false);
    BuildDimensionPanel(p_B, QStringLiteral("p_B"), true);
    BuildValuePanel(p_A2, QStringLiteral("p_A2"), false);
    BuildValuePanel(pp_2, QStringLiteral("pp_2"), true);
    BuildDirectPanel();
    ConnectPanel();

    // Neither button is a default button: Enter in an edit accepts nothing.
    b1 = new QPushButton(QStringLiteral("OK"), this);
    b1->setObjectName(QStringLiteral("b1"));
    b1->setAutoDefault(false);
    b1->setGeometry(FormWidth - 216, FormHeight - 44, 100, 30);
    b2 = new QPushButton(QStringLiteral("Abbrechen"), this);
    b2->setObjectName(QStringLiteral("b2"));
    b2->setAutoDefault(false);
    // Cancel takes no focus, so leaving an edit for it checks nothing.
    b2->setFocusPolicy(Qt::NoFocus);
    b2->setGeometry(FormWidth - 108, FormHeight - 44, 100, 30);
    // OK, like every handler here, runs through Guarded with the dialog's messages.
    connect(b1, &QPushButton::clicked, this, [this] { Guarded([this] { b1Click(); }); });
    // Cancel, Esc and the close button all take the same path: reject runs b2Click and then
    // done(2).
    connect(b2, &QPushButton::clicked, this, &TQuerschnitt::reject);

    // FormCreate: the panels in the button face, the direct values hidden.
    for (QFrame *panel : {p_A, p_B, p_A2, pp_2, p_22})
        SetBackgroundColour(*panel, ButtonFaceColour());
    p_22->hide();
    // The dialog starts in direct-entry mode with empty pictures; LastShapeButton stays null until
    // a shape button is chosen.
    SectionMode = DirectEntryMode;
    Panel.ShowPictures(QImage(), QImage());
}

void TQuerschnitt::BuildPictures()
{
    Im_A = NamedLabel(QStringLiteral("Im_A"), {}, this);
    Im_A->setGeometry(6, 6, ImageWidth, ImageHeight);
    Iw_E = NamedLabel(QStringLiteral("Iw_E"), {}, this);
    // The end picture sits under the start picture with a 10 px gap.
    Iw_E->setGeometry(6, 6 + ImageHeight + 10, ImageWidth, ImageHeight);
    for (QLabel *picture : {Im_A, Iw_E})
        picture->setScaledContents(true);
    // The panel draws into these two labels whenever it shows pictures.
    Panel.UsePictures(Im_A, Iw_E);
}

void TQuerschnitt::BuildShapeButtons()
{
    sb_P = new QScrollArea(this);
    sb_P->setObjectName(QStringLiteral("sb_P"));
    // The viewport fits five rows of five buttons with 1 px spacing: 5 * 41 + 6 = 211 wide and 5 *
    // 47 + 6 = 241 high.
    sb_P->setGeometry(180, 6, 5 * (ShapeButtonWidth + 1) + 6, 5 * (ShapeButtonHeight + 1) + 6);
    sb_P->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *palette = new QWidget;
    palette->setObjectName(QStringLiteral("sb_P_buttons"));
    auto *grid = new QGridLayout(palette);
    grid->setContentsMargins(1, 1, 1, 1);
    grid->setSpacing(1);
    // The 25 buttons get Tags 0..24; Tag 0, sb_00, is free-hand, and the others are the shape
    // numbers.
    for (int n = 0; n < ShapeButtonCount; ++n) {
        auto *button = new QToolButton(palette);
        button->setObjectName(n == 0 ? QStringLiteral("sb_00") : QStringLiteral("sb_%1").arg(n));
        // Tag() reads this property back, so sb_1Click sets SectionMode from the button that was
        // clicked.
        button->setProperty("Tag", n);
        button->setFixedSize(ShapeButtonWidth, ShapeButtonHeight);
        button->setIcon(ShapeGlyph(n));
        button->setIconSize(ShapeGlyphSize);
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        button->setToolTip(n == 0 ? LanguageText(LanguageRussian, TextId::FreeHand)
                                  : QString::number(n));
        // Example: shape 12 goes to row 12 / 5 = 2, column 12 % 5 = 2.
        grid->addWidget(button, n / 5, n % 5);
        connect(button, &QToolButton::clicked, this,
                [this, button] { Guarded([this, button] { sb_1Click(button); }); });
        ShapeButtons[n] = button;
        // The pointer-to-member table also stores the button in its named member, so sb_7 and
        // ShapeButtons[7] are the same button.
        this->*ShapeButtonNames[static_cast<size_t>(n)] = button;
    }
    // The text is not drawn in icon-only style, but ApplyLanguage copies it into the tooltip.
    sb_00->setText(LanguageText(LanguageRussian, TextId::FreeHand));
    sb_P->setWidget(palette);
}

void TQuerschnitt::BuildCommandPanel()
{
    const int top = sb_P->geometry().bottom() + 8;
    sb_000 = new QToolButton(this);
    sb_000->setObjectName(QStringLiteral("sb_000"));
    sb_000->setGeometry(180, top, 64, 64);
    sb_000->setIconSize(ShapeGlyphSize);
    sb_000->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // The compute button stays hidden until a shape is chosen; ShowShape shows it with the chosen
    // button's icon.
    sb_000->hide();
    connect(sb_000, &QToolButton::clicked, this, [this] { Guarded([this] { sb_000Click(); }); });

    Panel.BuildFlangeSketches(this, QRect(254, top, 140, 90));

    Label17 = NamedLabel(QStringLiteral("Label17"),
                         LanguageText(LanguageRussian, TextId::VariableDimensionsHint).simplified(),
                         this);
    Label17->setWordWrap(true);
    // The hint fills the space below the sketches down to y = 432, the height of pp.
    Label17->setGeometry(180, top + 96, sb_P->width() + 4, 432 - (top + 96));
    Label17->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TQuerschnitt::BuildDimensionPanel(QFrame *&panel, const QString &name, bool end)
{
    panel = new QFrame(pp);
    panel->setObjectName(name);
    panel->setFrameShape(QFrame::StyledPanel);
    // The start panel lies at x = 4 and the end panel at PanelWidth + 12 = 244.
    panel->setGeometry(end ? PanelWidth + 12 : 4, 30, PanelWidth, 200);
    const QString prefix = end ? QStringLiteral("b") : QStringLiteral("a");
    const QString editPrefix = end ? QStringLiteral("eB") : QStringLiteral("eA");

    NamedLabel(name + QStringLiteral("_t"), QStringLiteral("t"), panel)
        ->setGeometry(148, 4, 20, 16);
    NamedLabel(name + QStringLiteral("_mm"), QStringLiteral("mm"), panel)
        ->setGeometry(192, 4, 30, 16);
    Panel.BuildDimensionRows(panel, end, DimensionRowStep, QRect(8, 25, 36, 18),
                             QRect(46, 22, 76, 22), QRect(126, 22, 64, 22));
    // This row sits under the five dimension rows: 22 + 5 * 28 + 4 = 166.
    const int y = 22 + 5 * DimensionRowStep + 4;
    // Only the start panel gets the torsion factor and the turn box; the end panel gets the
    // variable box cb_2.
    if (!end) {
        Panel.BuildTorsionFactor(panel, QRect(8, y + 3, 46, 18), QRect(56, y, 66, 22));
        cb_D = new QCheckBox(LanguageText(LanguageRussian, TextId::TurnShape), panel);
        cb_D->setObjectName(QStringLiteral("cb_D"));
        cb_D->setGeometry(128, y, 100, 22);
        // The box is wired to toggled, not clicked, so a setChecked from ApplyPreset also turns
        // the shape; Restore blocks its signals to avoid that.
        connect(cb_D, &QCheckBox::toggled, this, [this] { Guarded([this] { cb_DClick(); }); });
    } else {
        Panel.BuildVariableBox(panel, QRect(8, y, 200, 22));
    }
}

void TQuerschnitt::BuildValuePanel(QFrame *&panel, const QString &name, bool end)
{
    panel = new QFrame(pp);
    panel->setObjectName(name);
    panel->setFrameShape(QFrame::StyledPanel);
    // The value panels lie under the dimension panels at y = 238, with seven rows: 7 * 24 + 12 =
    // 180 high.
    panel->setGeometry(end ? PanelWidth + 12 : 4, 238, PanelWidth, 7 * ValueRowStep + 12);
    QLabel *torsion = Panel.BuildValueCaptions(
        panel, end ? QStringLiteral("ML_3") : QStringLiteral("ML_1"),
        QString::fromUtf8(ValueCaptions[3]), ValueRowStep, QRect(8, 8, 52, 18));
    (end ? ML_3 : ML_1) = torsion;
    Panel.BuildValueLabels(panel, end, ValueRowStep, QRect(62, 8, 112, 18));
    Panel.BuildValueUnits(panel, ValueRowStep, QRect(178, 8, 48, 18));
}

void TQuerschnitt::BuildDirectPanel()
{
    p_22 = new QFrame(pp);
    p_22->setObjectName(QStringLiteral("p_22"));
    p_22->setFrameShape(QFrame::StyledPanel);
    // The direct panel takes the start panel's place; ShowShape shows it only in free-hand mode.
    p_22->setGeometry(4, 30, PanelWidth, 9 * ValueRowStep + 22);
    Panel.BuildValueCaptions(p_22, QStringLiteral("ML_2"), QStringLiteral("Ip   ="), ValueRowStep,
                             QRect(8, 9, 52, 18));
    Panel.BuildDirectValueEdits(p_22, ValueRowStep, QRect(62, 6, 112, 22));
    Panel.BuildValueUnits(p_22, ValueRowStep, QRect(178, 9, 48, 18));
    // This row sits under seven value rows: 6 + 7 * 24 + 6 = 180.
    const int y = 6 + 7 * ValueRowStep + 6;
    Panel.BuildDirectTorsionFactor(p_22, QRect(8, y + 3, 52, 18), QRect(62, y, 112, 22),
                                   QRect(8, y + 28, 200, 18));
}

void TQuerschnitt::ConnectPanel()
{
    connect(&Panel, &SectionPanel::EditEntered, this, [this](TDEingabe *edit) {
        // Only e_Jk and the dimension edits are marked on entry; other edits entering are ignored.
        if (edit == Panel.e_Jk || Panel.IsDimensionEdit(edit))
            Guarded([this, edit] { eA_00Enter(edit); });
    });
    connect(&Panel, &SectionPanel::DimensionLeft, this,
            [this](TDEingabe *edit) { Guarded([this, edit] { eA_00Exit(edit); }); });
    connect(&Panel, &SectionPanel::TorsionFactorLeft, this,
            [this] { Guarded([this] { eA_00Exit(Panel.e_Jk); }); });
    connect(&Panel, &SectionPanel::DirectValueLeft, this, [this](int index) {
        // The index from the panel selects the direct edit that was left.
        Guarded([this, index] { eS01Exit(Panel.DirectValueEdits[static_cast<size_t>(index)]); });
    });
    connect(&Panel, &SectionPanel::DirectTorsionFactorLeft, this,
            [this] { Guarded([this] { eS_KExit(); }); });
    connect(&Panel, &SectionPanel::VariableClicked, this,
            [this] { Guarded([this] { cb_2Click(); }); });
}

int TQuerschnitt::Tag(const QToolButton *button)
{
    // A null button gives direct-entry mode.
    return button ? button->property("Tag").toInt() : DirectEntryMode;
}

bool TQuerschnitt::HasProfile() const
{
    // A profile text counts only with at least three lines; ComputeFreeProfile empties a shorter
    // one.
    return exchange_.ProfileText && exchange_.ProfileText->size() >= 3;
}

void TQuerschnitt::SetEndDimensionsEnabled(bool enabled)
{
    // cb_2 lies on the end panel and stays usable whatever it holds.
    for (QWidget *child : p_B->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (child != Panel.cb_2) child->setEnabled(enabled);
    }
}

void TQuerschnitt::FormShow()
{
    // Each show takes the Cancel snapshot again, so Cancel returns to the state at this show,
    // including anything a preset filled in.
    LoadShapePictures = true;
    ProfileAccepted = false;
    shown_ = Capture();
}

void TQuerschnitt::sb_1Click(QToolButton *sender)
{
    if (!sender) return;
    // The new shape replaces a turned one: turning it back first would only
    // compute values that are cleared at once.
    {
        const QSignalBlocker block(cb_D);
        cb_D->setChecked(false);
    }
    // The mode comes from the button's Tag; ApplyPreset may then tick cb_D and change it to the
    // turned mode.
    SectionMode = Tag(sender);
    // The pictures and direct values are reset only once the dialog is shown; ApplyPreset clears
    // the flag and supplies them itself.
    if (LoadShapePictures) {
        const QImage picture = Panel.IconPicture(ShapePictureName(SectionMode));
        Panel.ShowPictures(picture, picture);
        if (SectionMode == DirectEntryMode) {
            for (TDEingabe *edit : Panel.DirectValueEdits)
                edit->setText(QStringLiteral("0"));
            // Values typed in give the polar moment, whatever was shown before.
            Panel.ShowTorsionCaption(false);
        }
    }
    // The dimensions of both ends are zeroed and disabled; ShowShape then shows the rows of the
    // new shape.
    for (auto *edits : {&Panel.StartDimEdits, &Panel.EndDimEdits}) {
        for (TDEingabe *edit : *edits) {
            Panel.SetDimensionEnabled(edit, false);
            edit->setText(QStringLiteral("0"));
        }
    }
    Panel.ClearValues();
    ShowShape(sender);
    // Values of another shape are not accepted before they are computed.
    b1->hide();
}

void TQuerschnitt::ShowShape(QToolButton *sender)
{
    // Every button is shown again, so the previous shape's button returns to the palette.
    for (QToolButton *button : ShapeButtons)
        button->show();
    LastShapeButton = sender;
    sb_000->setIcon(sender->icon());
    sb_000->setFont(sender->font());
    const bool freeHand = SectionMode == DirectEntryMode;
    sb_000->setText(freeHand ? QStringLiteral("Editor") : QString());
    sb_000->setToolButtonStyle(freeHand ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly);
    sb_000->show();
    // The chosen shape disappears from the palette and appears on sb_000; the free-hand button
    // stays.
    if (!freeHand) sender->hide();

    Panel.ShowFlangeNumbering(SectionMode);
    const bool variable = Panel.cb_2->isChecked();
    // End dimensions can be edited only for a variable section.
    SetEndDimensionsEnabled(variable);
    if (freeHand) {
        for (TDEingabe *edit : Panel.DirectValueEdits)
            edit->setEnabled(!HasProfile());
        for (QFrame *panel : {p_A, p_B, p_A2, pp_2})
            panel->hide();
        p_22->show();
        cb_D->hide();
        return;
    }
    p_22->hide();
    for (QFrame *panel : {p_A, p_B, p_A2, pp_2})
        panel->show();
    Panel.ShowDimensionRows(SectionMode, variable);
    const int shape = ShapeClass(SectionMode);
    // The turn box is offered only for shape classes 7 and 9.
    cb_D->setVisible(shape == 7 || shape == 9);
}

void TQuerschnitt::sb_000Click()
{
    // The result flag stays cleared until a computation or the editor sets it again.
    exchange_.SectionResultValid = false;
    if (SectionMode == DirectEntryMode)
        ComputeFreeProfile();
    else
        ComputeShape();
}

void TQuerschnitt::ComputeShape()
{
    // For a non-variable section the start dimensions are copied to the end, so both computations
    // use the same numbers.
    if (!Panel.cb_2->isChecked()) Panel.CopyStartToEnd();
    const ShapeRecordReading reading = Panel.ReadDimensions(SectionMode);
    // If a dimension cannot be read, the panel reports it and nothing is computed.
    if (Panel.SayUnreadDimension(reading)) return;

    // One scale serves both ends, so the two pictures can be compared.
    const double scale = OutlineScale(SectionMode, reading.Values, ImageWidth, ImageHeight);
    // A thin-walled shape is drawn over its picture; the others keep theirs.
    const bool drawn = ShapeClass(SectionMode) > 10;
    const auto compute = [&](SectionDimensions which, QImage &image) {
        if (drawn) image = QImage(ImageWidth, ImageHeight, QImage::Format_RGB32);
        Canvas canvas(image);
        return DrawSectionProperties(canvas, which, reading.Values, 0, 0, scale);
    };
    QImage startImage = Panel.StartImage(), endImage = Panel.EndImage();
    const SectionCalculation atStart = compute(SectionDimensions::Start, startImage);
    // The end is computed only if the start succeeded; otherwise the start's fault is the one
    // reported.
    const SectionCalculation atEnd =
        atStart.Result.Valid ? compute(SectionDimensions::End, endImage) : atStart;
    if (!atEnd.Result.Valid) {
        links_.Messages().ask(ShapeFaultText(links_.Language(), atEnd.Fault, SectionMode),
                              windowTitle(), PromptButtons::Ok);
        return;
    }

    Panel.ShowValues(ShapeValueTexts(atStart.Result, links_.Locale()),
                     ShapeValueTexts(atEnd.Result, links_.Locale()));
    Panel.ShowPictures(startImage, endImage);
    // The flag records whether a thin-walled torsion value came out, and the torsion caption
    // follows it.
    exchange_.SectionResultValid = atEnd.ThinWalledTorsion;
    Panel.ShowFlangeNumbering(SectionMode);
    Panel.ShowTorsionCaption(exchange_.SectionResultValid);
    // The values belong to the dimensions as they stand: leaving an edit,
    // also for OK, asks for no new computation.
    Panel.MarkComputed();
    b1->show();
}

void TQuerschnitt::ComputeFreeProfile()
{
    if (!editor_) return;
    ProfileExchange &exchange = exchange_;
    exchange.SectionResult.Valid = false;
    exchange.ProfileCallerMode = ProfileCaller::SectionDialog;
    exchange.ProfileFileToOpen.clear();
    // A text of fewer than three lines is emptied before the editor sees it, in line with
    // HasProfile.
    if (exchange.ProfileText && exchange.ProfileText->size() < 3) exchange.ProfileText->clear();
    // This copy is what a cancelled editor run restores.
    const std::optional<QStringList> handed = exchange.ProfileText;

    const int result = editor_->LaunchProfileEditor(ProfileCaller::SectionDialog, QString());
    // Cancelled: the values shown stay, and so do their caption and the
    // profile text they belong to.
    if (result != ::ProfileAccepted || !exchange.SectionResult.Valid) {
        exchange.ProfileText = handed;
        b1->show();
        return;
    }
    ProfileAccepted = true;
    const QStringList text = exchange.ProfileText.value_or(QStringList());
    // The unit is read from the text, defaulting to millimetres; the result is converted to
    // metres.
    const int unit = ProfileUnitIndex(text).value_or(UnitMillimetre);
    // The flag is read before PreviewProfile can overwrite it.
    const bool thinWalled = exchange.SectionResultValid;
    const TJI converted = ProfileResultInMetres(exchange.SectionResult, unit);
    // The text kept in the exchange gets the placement line built from the converted values.
    exchange.ProfileText =
        WithPlacementLine(text, PlacementLine(converted, thinWalled, links_.Locale()));

    const SectionValueTexts values = ProfileValueTexts(converted, links_.Locale());
    Panel.ShowDirectValues(values);
    // The start value labels show the same texts as the direct edits.
    for (size_t i = 0; i < values.size(); ++i)
        Panel.StartValueLabels[i]->setText(values[i]);
    // The preview may replace SectionResult with values in the profile's own unit.
    PreviewProfile();
    // The direct edits are locked, because the values now come from the profile.
    for (TDEingabe *edit : Panel.DirectValueEdits)
        edit->setEnabled(false);
    Panel.ShowTorsionCaption(exchange.SectionResultValid);
    b1->show();
}

void TQuerschnitt::PreviewProfile()
{
    ProfileExchange &exchange = exchange_;
    QImage image(ImageWidth, ImageHeight, QImage::Format_RGB32);
    Canvas canvas(image);
    const ProfilePreview preview = DrawProfile(canvas, exchange.ProfileText.value_or(QStringList()),
                                               ProfileImage::Other, links_.Locale());
    // The preview computes a thin-walled profile again, in its own unit; a
    // massive one has no values of its own there.
    if (preview.ThinWalled) {
        exchange.SectionResult = preview.Section;
        exchange.SectionResultValid = preview.Section.Valid;
    } else {
        exchange.SectionResult.Valid = false;
        exchange.SectionResultValid = false;
    }
    // If nothing was drawn, the NoPicture icon is shown at both ends.
    const QImage picture = preview.Drawn ? image : Panel.IconPicture(NoPicture);
    Panel.ShowPictures(picture, picture);
}

void TQuerschnitt::cb_2Click()
{
    SetEndDimensionsEnabled(Panel.cb_2->isChecked());
    Panel.FollowVariable();
    // A variable section keeps its own end values; a non-variable one shows the start values and
    // picture at the end too.
    if (Panel.cb_2->isChecked()) return;
    Panel.ShowValues(Panel.StartValues(), Panel.StartValues());
    Panel.ShowPictures(Panel.StartImage(), Panel.StartImage());
}

void TQuerschnitt::cb_DClick()
{
    const int shape = ShapeClass(SectionMode);
    // Example: shape 7 ticked gives mode 7 * 10 + 2 = 72; unticked, it goes back to 7.
    if (shape != 7 && shape != 9) return;
    // The state of the box decides, so that a caller's tick and a user's
    // click turn the same way.
    const bool turned = cb_D->isChecked();
    SectionMode = turned ? shape * 10 + 2 : shape;
    const QImage picture = Panel.IconPicture(ShapePictureName(SectionMode));
    Panel.ShowPictures(picture, picture);
    // The values are computed again at once for the new orientation.
    sb_000Click();
}

void TQuerschnitt::eA_00Enter(TDEingabe *edit)
{
    Panel.MarkEntered(edit);
}

void TQuerschnitt::eA_00Exit(TDEingabe *edit)
{
    // Leaving an edit that was not changed keeps OK.
    if (edit->isModified()) b1->hide();
}

std::optional<double> TQuerschnitt::ValueOf(const TDEingabe *edit, const QString &name)
{
    try {
        // The text is read as a number in the model's locale.
        return ParseNumber(edit->text(), links_.Locale());
    } catch (const NumberFormatError &) {
        // Nothing to accept until it is a number.
        b1->hide();
        Panel.SayNotANumber(name, edit->text());
        return std::nullopt;
    }
}

void TQuerschnitt::eS01Exit(TDEingabe *edit)
{
    const int index = Panel.DirectValueIndex(edit);
    // An edit that is not one of the direct edits is ignored.
    if (index < 0) return;
    const std::optional<double> value =
        ValueOf(edit, FieldName(QString::fromUtf8(ValueCaptions[static_cast<size_t>(index)])));
    if (!value) return;
    // The text is replaced only when DirectValueOnExit returns one; otherwise the typed text
    // stays.
    if (const std::optional<QString> text = DirectValueOnExit(index, *value, links_.Locale()))
        edit->setText(*text);
    // OK comes back once the value is a valid number.
    b1->show();
}

void TQuerschnitt::eS_KExit()
{
    TDEingabe *eS_K = Panel.eS_K;
    const std::optional<double> value = ValueOf(eS_K, QStringLiteral("k_Jk"));
    if (!value) return;
    // The torsion factor's text is replaced only when ZeroedTorsionFactor returns one.
    if (const std::optional<QString> zero = ZeroedTorsionFactor(*value, links_.Locale()))
        eS_K->setText(*zero);
    b1->show();
}

void TQuerschnitt::b1Click()
{
    // Result 1 is the only one ChooseSection treats as accepted.
    done(1);
}

void TQuerschnitt::b2Click()
{
    ProfileAccepted = false;
    Restore(shown_);
}

void TQuerschnitt::reject()
{
    // Restoring runs guarded, and the dialog closes with 2 whatever happens in it.
    Guarded([this] { b2Click(); });
    done(2);
}

std::optional<SectionChoice> TQuerschnitt::ChooseSection(const SectionChoicePreset &preset)
{
    // The preset is applied before the snapshot, so Cancel returns to the preset, not to an
    // earlier state.
    ApplyPreset(preset);
    b1->hide();
    shown_ = Capture();
    // Any result but 1 counts as not accepted, for example 2 from reject.
    if (links_.Context().Modal(*this) != 1) {
        // Closed without Cancel: the same as Cancel.
        Restore(shown_);
        return std::nullopt;
    }
    return Choice();
}

void TQuerschnitt::ApplyPreset(const SectionChoicePreset &preset)
{
    // With the flag cleared, sb_1Click leaves the pictures and direct values for the preset to
    // set.
    LoadShapePictures = false;
    const auto picture = [](const QImage &given, const QImage &current) {
        // A null picture in the preset keeps the current one.
        return given.isNull() ? current : given;
    };
    if (preset.SectionMode == DirectEntryMode) {
        // An empty list in the preset means no profile.
        exchange_.ProfileText = preset.ProfileText.isEmpty()
                                    ? std::nullopt
                                    : std::optional<QStringList>(preset.ProfileText);
        sb_1Click(sb_00);
        // The caption follows the profile handed in, not one shown before.
        if (HasProfile()) PreviewProfile();
        Panel.ShowTorsionCaption(HasProfile() && exchange_.SectionResultValid);
        Panel.ShowPictures(picture(preset.StartPicture, Panel.StartImage()),
                           picture(preset.EndPicture, Panel.EndImage()));
        Panel.ShowDirectValues(preset.Values);
        for (size_t i = 0; i < preset.Values.size(); ++i)
            Panel.StartValueLabels[i]->setText(preset.Values[i]);
        Panel.eS_K->setText(preset.TorsionFactor);
        return;
    }
    const int shape = ShapeClass(preset.SectionMode);
    // A mode whose class lies outside 1..24 applies nothing more.
    if (shape < 1 || shape >= ShapeButtonCount) return;
    Panel.e_Jk->setText(preset.TorsionFactor);
    // cb_2 is set before the shape is chosen, so ShowShape already enables the end dimensions of a
    // variable section.
    Panel.cb_2->setChecked(preset.Variable);
    sb_1Click(ShapeButtons[shape]);
    Panel.ShowDimensions(InEditOrder(preset.StartDimensions), InEditOrder(preset.EndDimensions));
    // The dimensions are in place before the tick, so the recompute it triggers uses them; the
    // preset's values and pictures then replace the computed ones.
    if (preset.Turned || preset.SectionMode >= 61) cb_D->setChecked(true);
    Panel.ShowValues(preset.StartValues, preset.EndValues);
    Panel.ShowPictures(picture(preset.StartPicture, Panel.StartImage()),
                       picture(preset.EndPicture, Panel.EndImage()));
}

SectionChoice TQuerschnitt::Choice() const
{
    // What the callers read is what Cancel would give back.
    const Shown shown = Capture();
    const SectionPanel::State &panel = shown.Panel;
    SectionChoice choice;
    choice.SectionMode = shown.SectionMode;
    choice.StartDimensions = InRecordOrder(panel.Start);
    choice.EndDimensions = InRecordOrder(panel.End);
    choice.StartDimensionsEnabled = FlagsInRecordOrder(panel.StartEnabled);
    choice.EndDimensionsEnabled = FlagsInRecordOrder(panel.EndEnabled);
    choice.Variable = panel.Variable;
    const bool direct = shown.SectionMode == DirectEntryMode;
    choice.TorsionFactor = direct ? panel.DirectTorsionFactor : panel.TorsionFactor;
    choice.Values = panel.Values;
    choice.ValuesEnabled = panel.ValuesEnabled;
    choice.StartValues = panel.StartValues;
    choice.EndValues = panel.EndValues;
    choice.TorsionCaption = panel.Caption;
    choice.StartPicture = panel.StartImage;
    choice.EndPicture = panel.EndImage;
    // The profile text is returned only in direct mode with a profile loaded.
    if (direct && HasProfile()) choice.ProfileText = *shown.ProfileText;
    return choice;
}

TQuerschnitt::Shown TQuerschnitt::Capture() const
{
    Shown shown;
    shown.SectionMode = SectionMode;
    shown.LastShapeButton = LastShapeButton;
    shown.Panel = Panel.Capture();
    shown.Turned = cb_D->isChecked();
    // isVisibleTo counts the widgets as visible within the dialog even before the dialog itself is
    // shown.
    shown.TurnVisible = cb_D->isVisibleTo(this);
    shown.OkVisible = b1->isVisibleTo(this);
    shown.ProfileText = exchange_.ProfileText;
    shown.SectionResult = exchange_.SectionResult;
    shown.SectionResultValid = exchange_.SectionResultValid;
    return shown;
}

void TQuerschnitt::Restore(const Shown &shown)
{
    exchange_.ProfileText = shown.ProfileText;
    exchange_.SectionResult = shown.SectionResult;
    exchange_.SectionResultValid = shown.SectionResultValid;
    SectionMode = shown.SectionMode;
    // Restoring the boxes turns nothing and computes nothing.
    {
        const QSignalBlocker blockVariable(Panel.cb_2);
        const QSignalBlocker blockTurn(cb_D);
        Panel.cb_2->setChecked(shown.Panel.Variable);
        cb_D->setChecked(shown.Turned);
    }
    // ShowShape runs first; the snapshot's turn-box visibility and panel state are applied after
    // it and take precedence.
    if (shown.LastShapeButton) ShowShape(shown.LastShapeButton);
    LastShapeButton = shown.LastShapeButton;
    cb_D->setVisible(shown.TurnVisible);
    Panel.Restore(shown.Panel);
    b1->setVisible(shown.OkVisible);
}

void TQuerschnitt::ApplyLanguage(int lang)
{
    const auto text = [lang](TextId id) { return LanguageText(lang, id); };
    Panel.cb_2->setText(text(TextId::Variable));
    b2->setText(text(TextId::Cancel));
    setWindowTitle(text(TextId::CrossSection));
    Label14->setText(text(TextId::SectionEnds));
    cb_D->setText(text(TextId::TurnShape));
    sb_00->setText(text(TextId::FreeHand));
    // The tooltip copies the new free-hand text.
    sb_00->setToolTip(sb_00->text());
    // The runs of blanks placed words in the fixed lines of an earlier layout.
    Label17->setText(text(TextId::VariableDimensionsHint).simplified());
}

void TQuerschnitt::keyPressEvent(QKeyEvent *event)
{
    if (!links_.AnswerHelpKey(*event)) QDialog::keyPressEvent(event);
}

void TQuerschnitt::showEvent(QShowEvent *event)
{
    // FormShow runs guarded before the base show, so the snapshot is taken before the user can
    // act.
    Guarded([this] { FormShow(); });
    QDialog::showEvent(event);
}
