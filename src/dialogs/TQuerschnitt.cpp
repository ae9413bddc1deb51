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
#include <QFontDatabase>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QToolButton>
#include <algorithm>

namespace {

constexpr int FormWidth = 880;
constexpr int FormHeight = 496;
// The pictures of the start and the end of the section.
constexpr int ImageWidth = 165;
constexpr int ImageHeight = 210;
constexpr int ShapeButtonWidth = 40;
constexpr int ShapeButtonHeight = 46;
constexpr int PanelWidth = 232;
constexpr int DimensionRowStep = 28;
constexpr int ValueRowStep = 24;

// A dimension edit the shape does not use.
constexpr uint32_t UnusedEditColour = 0xEEEEEE;

const QString NoPicture = QStringLiteral("Z_00.bmp");

} // namespace

const std::array<QString, ShapeButtonCount> &TQuerschnitt::ShapeDimensionNames =
    ShapeDimensionNameTable();

TQuerschnitt::TQuerschnitt(QWidget *parent) : QDialog(parent), links_(*this)
{
    setObjectName(QStringLiteral("TQuerschnitt"));
    setWindowTitle(QStringLiteral("Querschnitt"));
    setFixedSize(FormWidth, FormHeight);

    BuildPictures();
    BuildShapeButtons();
    BuildCommandPanel();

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
    NameControls();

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
    connect(b1, &QPushButton::clicked, this, [this] { Guarded([this] { b1Click(); }); });
    connect(b2, &QPushButton::clicked, this, &TQuerschnitt::reject);

    // FormCreate: the panels in the button face, the direct values hidden.
    for (QFrame *panel : {p_A, p_B, p_A2, pp_2, p_22})
        SetBackgroundColour(*panel, ButtonFaceColour());
    p_22->hide();
    LL1->hide();
    LL2->hide();
    SectionMode = DirectEntryMode;
    ShowPictures(QImage(), QImage());
}

TDEingabe *TQuerschnitt::Edit(const QString &name, const QString &text, QWidget *parent)
{
    auto *edit = new TDEingabe(e_Real, EntrySeparators{}, parent);
    edit->setObjectName(name);
    edit->setText(text);
    edit->installEventFilter(this);
    return edit;
}

void TQuerschnitt::BuildPictures()
{
    Im_A = NamedLabel(QStringLiteral("Im_A"), {}, this);
    Im_A->setGeometry(6, 6, ImageWidth, ImageHeight);
    Iw_E = NamedLabel(QStringLiteral("Iw_E"), {}, this);
    Iw_E->setGeometry(6, 6 + ImageHeight + 10, ImageWidth, ImageHeight);
    for (QLabel *picture : {Im_A, Iw_E})
        picture->setScaledContents(true);
}

void TQuerschnitt::BuildShapeButtons()
{
    sb_P = new QScrollArea(this);
    sb_P->setObjectName(QStringLiteral("sb_P"));
    sb_P->setGeometry(180, 6, 5 * (ShapeButtonWidth + 1) + 6, 5 * (ShapeButtonHeight + 1) + 6);
    sb_P->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *palette = new QWidget;
    palette->setObjectName(QStringLiteral("sb_P_buttons"));
    auto *grid = new QGridLayout(palette);
    grid->setContentsMargins(1, 1, 1, 1);
    grid->setSpacing(1);
    for (int n = 0; n < ShapeButtonCount; ++n) {
        auto *button = new QToolButton(palette);
        button->setObjectName(n == 0 ? QStringLiteral("sb_00") : QStringLiteral("sb_%1").arg(n));
        button->setProperty("Tag", n);
        button->setFixedSize(ShapeButtonWidth, ShapeButtonHeight);
        button->setIcon(ShapeGlyph(n));
        button->setIconSize(ShapeGlyphSize);
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        button->setToolTip(n == 0 ? LanguageText(LanguageRussian, TextId::FreeHand)
                                  : QString::number(n));
        grid->addWidget(button, n / 5, n % 5);
        connect(button, &QToolButton::clicked, this,
                [this, button] { Guarded([this, button] { sb_1Click(button); }); });
        ShapeButtons[n] = button;
    }
    sb_00 = ShapeButtons[0];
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
    sb_000->hide();
    connect(sb_000, &QToolButton::clicked, this, [this] { Guarded([this] { sb_000Click(); }); });

    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    LL1 = NamedLabel(QStringLiteral("LL1"), UprightFlangesSketch(), this);
    LL2 = NamedLabel(QStringLiteral("LL2"), TurnedFlangesSketch(), this);
    for (QLabel *sketch : {LL1, LL2}) {
        sketch->setFont(fixed);
        sketch->setGeometry(254, top, 140, 90);
        sketch->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }

    Label17 = NamedLabel(QStringLiteral("Label17"),
                         LanguageText(LanguageRussian, TextId::VariableDimensionsHint).simplified(),
                         this);
    Label17->setWordWrap(true);
    Label17->setGeometry(180, top + 96, sb_P->width() + 4, 432 - (top + 96));
    Label17->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TQuerschnitt::BuildDimensionPanel(QFrame *&panel, const QString &name, bool end)
{
    panel = new QFrame(pp);
    panel->setObjectName(name);
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setGeometry(end ? PanelWidth + 12 : 4, 30, PanelWidth, 200);
    const QString prefix = end ? QStringLiteral("b") : QStringLiteral("a");
    const QString editPrefix = end ? QStringLiteral("eB") : QStringLiteral("eA");

    NamedLabel(name + QStringLiteral("_t"), QStringLiteral("t"), panel)
        ->setGeometry(148, 4, 20, 16);
    NamedLabel(name + QStringLiteral("_mm"), QStringLiteral("mm"), panel)
        ->setGeometry(192, 4, 30, 16);
    auto &edits = end ? EndDimEdits : StartDimEdits;
    for (int row = 0; row < 5; ++row) {
        const int y = 22 + row * DimensionRowStep;
        QLabel *label = NamedLabel(QStringLiteral("%1_0%2").arg(prefix).arg(row), "-", panel);
        label->setGeometry(8, y + 3, 36, 18);
        DimRowLabels[(end ? 5 : 0) + row] = label;
        edits[row] = Edit(QStringLiteral("%1_0%2").arg(editPrefix).arg(row), "0", panel);
        edits[row]->setGeometry(46, y, 76, 22);
        edits[row + 5] = Edit(QStringLiteral("%1_0%2").arg(editPrefix).arg(row + 5), "0", panel);
        edits[row + 5]->setGeometry(126, y, 64, 22);
    }
    const int y = 22 + 5 * DimensionRowStep + 4;
    if (!end) {
        NamedLabel(QStringLiteral("L_Jk"), QStringLiteral("k_Jk ="), panel)
            ->setGeometry(8, y + 3, 46, 18);
        e_Jk = Edit(QStringLiteral("e_Jk"), QStringLiteral("1"), panel);
        e_Jk->setGeometry(56, y, 66, 22);
        cb_D = new QCheckBox(LanguageText(LanguageRussian, TextId::TurnShape), panel);
        cb_D->setObjectName(QStringLiteral("cb_D"));
        cb_D->setGeometry(128, y, 100, 22);
        connect(cb_D, &QCheckBox::toggled, this, [this] { Guarded([this] { cb_DClick(); }); });
    } else {
        cb_2 = new QCheckBox(QStringLiteral("Veränderlich"), panel);
        cb_2->setObjectName(QStringLiteral("cb_2"));
        cb_2->setGeometry(8, y, 200, 22);
        connect(cb_2, &QCheckBox::toggled, this, [this] { Guarded([this] { cb_2Click(); }); });
    }
}

void TQuerschnitt::BuildValuePanel(QFrame *&panel, const QString &name, bool end)
{
    panel = new QFrame(pp);
    panel->setObjectName(name);
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setGeometry(end ? PanelWidth + 12 : 4, 238, PanelWidth, 7 * ValueRowStep + 12);
    auto &labels = end ? EndValueLabels : StartValueLabels;
    for (int i = 0; i < 7; ++i) {
        const int y = 6 + i * ValueRowStep;
        QLabel *caption =
            NamedLabel(i == 3 ? (end ? QStringLiteral("ML_3") : QStringLiteral("ML_1"))
                              : QStringLiteral("%1_c%2").arg(name).arg(i),
                       QString::fromUtf8(ValueCaptions[i]), panel);
        caption->setGeometry(8, y + 2, 52, 18);
        if (i == 3) (end ? ML_3 : ML_1) = caption;
        labels[i] = NamedLabel(QStringLiteral("L_%1%2").arg(end ? 1 : 0).arg(ValueNumbers[i]),
                               QStringLiteral("0"), panel);
        labels[i]->setGeometry(62, y + 2, 112, 18);
        NamedLabel(QStringLiteral("%1_u%2").arg(name).arg(i), QString::fromUtf8(ValueUnits[i]),
                   panel)
            ->setGeometry(178, y + 2, 48, 18);
    }
}

void TQuerschnitt::BuildDirectPanel()
{
    p_22 = new QFrame(pp);
    p_22->setObjectName(QStringLiteral("p_22"));
    p_22->setFrameShape(QFrame::StyledPanel);
    p_22->setGeometry(4, 30, PanelWidth, 9 * ValueRowStep + 22);
    for (int i = 0; i < 7; ++i) {
        const int y = 6 + i * ValueRowStep;
        QLabel *caption =
            NamedLabel(i == 3 ? QStringLiteral("ML_2") : QStringLiteral("p_22_c%1").arg(i),
                       QString::fromUtf8(i == 3 ? "Ip   =" : ValueCaptions[i]), p_22);
        caption->setGeometry(8, y + 3, 52, 18);
        if (i == 3) ML_2 = caption;
        DirectValueEdits[i] =
            Edit(QStringLiteral("eS0%1").arg(ValueNumbers[i]), QStringLiteral("0"), p_22);
        DirectValueEdits[i]->setGeometry(62, y, 112, 22);
        NamedLabel(QStringLiteral("p_22_u%1").arg(i), QString::fromUtf8(ValueUnits[i]), p_22)
            ->setGeometry(178, y + 3, 48, 18);
    }
    const int y = 6 + 7 * ValueRowStep + 6;
    NamedLabel(QStringLiteral("L_K"), QStringLiteral("k_Jk ="), p_22)
        ->setGeometry(8, y + 3, 52, 18);
    eS_K = Edit(QStringLiteral("eS_K"), QStringLiteral("1"), p_22);
    eS_K->setGeometry(62, y, 112, 22);
    NamedLabel(QStringLiteral("L_Ik"), QStringLiteral("Ik = k_Jk*Ip"), p_22)
        ->setGeometry(8, y + 28, 200, 18);
}

void TQuerschnitt::NameControls()
{
    std::array<QToolButton **, ShapeButtonCount> buttons{
        &sb_00, &sb_1,  &sb_2,  &sb_3,  &sb_4,  &sb_5,  &sb_6,  &sb_7,  &sb_8,
        &sb_9,  &sb_10, &sb_11, &sb_12, &sb_13, &sb_14, &sb_15, &sb_16, &sb_17,
        &sb_18, &sb_19, &sb_20, &sb_21, &sb_22, &sb_23, &sb_24};
    for (int n = 0; n < ShapeButtonCount; ++n)
        *buttons[n] = ShapeButtons[n];
    std::array<TDEingabe **, DimensionEditCount> start{&eA_00, &eA_01, &eA_02, &eA_03, &eA_04,
                                                       &eA_05, &eA_06, &eA_07, &eA_08, &eA_09};
    std::array<TDEingabe **, DimensionEditCount> end{&eB_00, &eB_01, &eB_02, &eB_03, &eB_04,
                                                     &eB_05, &eB_06, &eB_07, &eB_08, &eB_09};
    for (int edit = 0; edit < DimensionEditCount; ++edit) {
        *start[edit] = StartDimEdits[edit];
        *end[edit] = EndDimEdits[edit];
    }
    std::array<QLabel **, 10> rows{&a_00, &a_01, &a_02, &a_03, &a_04,
                                   &b_00, &b_01, &b_02, &b_03, &b_04};
    for (int row = 0; row < 10; ++row)
        *rows[row] = DimRowLabels[row];
    // The value order S, Iu, Iv, Ik, a, n_CK, b_CK.
    std::array<QLabel **, 7> startValues{&L_01, &L_02, &L_03, &L_07, &L_04, &L_05, &L_06};
    std::array<QLabel **, 7> endValues{&L_11, &L_12, &L_13, &L_17, &L_14, &L_15, &L_16};
    std::array<TDEingabe **, 7> direct{&eS01, &eS02, &eS03, &eS07, &eS04, &eS05, &eS06};
    for (int i = 0; i < 7; ++i) {
        *startValues[i] = StartValueLabels[i];
        *endValues[i] = EndValueLabels[i];
        *direct[i] = DirectValueEdits[i];
    }
}

void TQuerschnitt::SetExchange(ProfileExchange *exchange)
{
    exchange_ = exchange ? exchange : &ownExchange_;
}

int TQuerschnitt::Tag(const QToolButton *button)
{
    return button ? button->property("Tag").toInt() : DirectEntryMode;
}

bool TQuerschnitt::HasProfile() const
{
    return exchange_->ProfileText && exchange_->ProfileText->size() >= 3;
}

QImage TQuerschnitt::IconPicture(const QString &fileName) const
{
    if (iconDir_.isEmpty()) return {};
    QImage picture(iconDir_ + fileName);
    if (picture.isNull()) picture = QImage(iconDir_ + NoPicture);
    return picture.isNull() ? picture : picture.convertToFormat(QImage::Format_RGB32);
}

void TQuerschnitt::ShowPictures(const QImage &start, const QImage &end)
{
    imA_ = start;
    iwE_ = end;
    Im_A->setPixmap(QPixmap::fromImage(imA_));
    Iw_E->setPixmap(QPixmap::fromImage(iwE_));
}

void TQuerschnitt::SetDimensionEnabled(TDEingabe *edit, bool enabled)
{
    edit->setEnabled(enabled);
    SetEditColour(*edit, enabled ? PaletteWindowColour() : UnusedEditColour);
}

void TQuerschnitt::SetEndDimensionsEnabled(bool enabled)
{
    // cb_2 lies on the end panel and stays usable whatever it holds.
    for (QWidget *child : p_B->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (child != cb_2) child->setEnabled(enabled);
    }
}

void TQuerschnitt::ShowFlangeNumbering(int code)
{
    const FlangeNumbering numbering = FlangeNumberingOf(code);
    LL1->setVisible(numbering == FlangeNumbering::Upright);
    LL2->setVisible(numbering == FlangeNumbering::Turned);
}

void TQuerschnitt::ShowTorsionCaption(bool thinWalled)
{
    for (QLabel *caption : {ML_1, ML_2, ML_3})
        caption->setText(TorsionCaption(thinWalled));
}

void TQuerschnitt::FormShow()
{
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
    SectionMode = Tag(sender);
    if (LoadShapePictures) {
        const QImage picture = IconPicture(ShapePictureName(SectionMode));
        ShowPictures(picture, picture);
        if (SectionMode == DirectEntryMode) {
            for (TDEingabe *edit : DirectValueEdits)
                edit->setText(QStringLiteral("0"));
            // Values typed in give the polar moment, whatever was shown before.
            ShowTorsionCaption(false);
        }
    }
    for (auto *edits : {&StartDimEdits, &EndDimEdits}) {
        for (TDEingabe *edit : *edits) {
            SetDimensionEnabled(edit, false);
            edit->setText(QStringLiteral("0"));
        }
    }
    for (auto *labels : {&StartValueLabels, &EndValueLabels}) {
        for (QLabel *label : *labels)
            label->setText(QStringLiteral("0"));
    }
    ShowShape(sender);
    // Values of another shape are not accepted before they are computed.
    b1->hide();
}

void TQuerschnitt::ShowShape(QToolButton *sender)
{
    for (QToolButton *button : ShapeButtons)
        button->show();
    LastShapeButton = sender;
    sb_000->setIcon(sender->icon());
    sb_000->setFont(sender->font());
    const bool freeHand = SectionMode == DirectEntryMode;
    sb_000->setText(freeHand ? QStringLiteral("Editor") : QString());
    sb_000->setToolButtonStyle(freeHand ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly);
    sb_000->show();
    if (!freeHand) sender->hide();

    ShowFlangeNumbering(SectionMode);
    const bool variable = cb_2->isChecked();
    SetEndDimensionsEnabled(variable);
    if (freeHand) {
        for (TDEingabe *edit : DirectValueEdits)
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
    const std::array<QString, 5> names = ShapeRowNames(SectionMode);
    for (int row = 0; row < 5; ++row) {
        DimRowLabels[row]->setText(names[row]);
        DimRowLabels[row + 5]->setText(names[row]);
    }
    const DimensionEditFlags used = UsedDimensionEdits(SectionMode);
    for (int edit = 0; edit < DimensionEditCount; ++edit) {
        SetDimensionEnabled(StartDimEdits[edit], used[edit]);
        SetDimensionEnabled(EndDimEdits[edit], used[edit] && variable);
    }
    const int shape = ShapeClass(SectionMode);
    cb_D->setVisible(shape == 7 || shape == 9);
}

void TQuerschnitt::sb_000Click()
{
    exchange_->SectionResultValid = false;
    if (SectionMode == DirectEntryMode)
        ComputeFreeProfile();
    else
        ComputeShape();
}

QString TQuerschnitt::DimensionName(bool end, int edit) const
{
    if (edit < 0) return QStringLiteral("k_Jk");
    const QString name = DimRowLabels[(end ? 5 : 0) + edit % 5]->text();
    return edit < 5 ? name : QStringLiteral("t(%1)").arg(name);
}

void TQuerschnitt::ComputeShape()
{
    const bool variable = cb_2->isChecked();
    if (!variable) {
        for (int edit = 0; edit < DimensionEditCount; ++edit)
            EndDimEdits[edit]->setText(StartDimEdits[edit]->text());
    }
    DimensionEditTexts start, end;
    for (int edit = 0; edit < DimensionEditCount; ++edit) {
        start[edit] = StartDimEdits[edit]->text();
        end[edit] = EndDimEdits[edit]->text();
    }
    const ShapeRecordReading reading =
        ReadShapeRecord(SectionMode, start, variable, end, e_Jk->text(), links_.Locale());
    if (reading.Unread) {
        const UnreadDimension &unread = *reading.Unread;
        SayNotANumber(DimensionName(unread.End, unread.Edit), unread.Text);
        TDEingabe *edit = unread.Edit < 0 ? e_Jk
                          : unread.End    ? EndDimEdits[unread.Edit]
                                          : StartDimEdits[unread.Edit];
        if (edit->isEnabled()) edit->setFocus();
        return;
    }

    const double scale = OutlineScale(SectionMode, reading.Values, ImageWidth, ImageHeight);
    // A thin-walled shape is drawn over its picture; the others keep theirs.
    const bool drawn = ShapeClass(SectionMode) > 10;
    const auto compute = [&](SectionDimensions which, QImage &image) {
        if (drawn) image = QImage(ImageWidth, ImageHeight, QImage::Format_RGB32);
        Canvas canvas(image);
        return DrawSectionProperties(canvas, which, reading.Values, 0, 0, scale);
    };
    QImage startImage = imA_, endImage = iwE_;
    const SectionCalculation atStart = compute(SectionDimensions::Start, startImage);
    const SectionCalculation atEnd =
        atStart.Result.Valid ? compute(SectionDimensions::End, endImage) : atStart;
    if (!atEnd.Result.Valid) {
        links_.Messages().ask(ShapeFaultText(links_.Language(), atEnd.Fault, SectionMode),
                              windowTitle(), PromptButtons::Ok);
        return;
    }

    const SectionValueTexts startTexts = ShapeValueTexts(atStart.Result, links_.Locale());
    const SectionValueTexts endTexts = ShapeValueTexts(atEnd.Result, links_.Locale());
    for (int i = 0; i < 7; ++i) {
        StartValueLabels[i]->setText(startTexts[i]);
        EndValueLabels[i]->setText(endTexts[i]);
    }
    ShowPictures(startImage, endImage);
    exchange_->SectionResultValid = atEnd.ThinWalledTorsion;
    ShowFlangeNumbering(SectionMode);
    ShowTorsionCaption(exchange_->SectionResultValid);
    b1->show();
}

void TQuerschnitt::ComputeFreeProfile()
{
    if (!editor_) return;
    ProfileExchange &exchange = *exchange_;
    exchange.SectionResult.Valid = false;
    exchange.ProfileCallerMode = ProfileCaller::SectionDialog;
    exchange.ProfileFileToOpen.clear();
    if (exchange.ProfileText && exchange.ProfileText->size() < 3) exchange.ProfileText->clear();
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
    const int unit = ProfileUnitIndex(text).value_or(UnitMillimetre);
    const bool thinWalled = exchange.SectionResultValid;
    const TJI converted = ProfileResultInMetres(exchange.SectionResult, unit);
    exchange.ProfileText =
        WithPlacementLine(text, PlacementLine(converted, thinWalled, links_.Locale()));

    const SectionValueTexts values = ProfileValueTexts(converted, links_.Locale());
    for (int i = 0; i < 7; ++i) {
        DirectValueEdits[i]->setText(values[i]);
        StartValueLabels[i]->setText(values[i]);
    }
    PreviewProfile();
    for (TDEingabe *edit : DirectValueEdits)
        edit->setEnabled(false);
    ShowTorsionCaption(exchange.SectionResultValid);
    b1->show();
}

void TQuerschnitt::PreviewProfile()
{
    ProfileExchange &exchange = *exchange_;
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
    const QImage picture = preview.Drawn ? image : IconPicture(NoPicture);
    ShowPictures(picture, picture);
}

void TQuerschnitt::cb_2Click()
{
    if (cb_2->isChecked()) {
        SetEndDimensionsEnabled(true);
        for (int edit = 0; edit < DimensionEditCount; ++edit)
            SetDimensionEnabled(EndDimEdits[edit], StartDimEdits[edit]->isEnabled());
        return;
    }
    SetEndDimensionsEnabled(false);
    for (int edit = 0; edit < DimensionEditCount; ++edit) {
        SetDimensionEnabled(EndDimEdits[edit], false);
        EndDimEdits[edit]->setText(StartDimEdits[edit]->text());
    }
    for (int i = 0; i < 7; ++i)
        EndValueLabels[i]->setText(StartValueLabels[i]->text());
    ShowPictures(imA_, imA_);
}

void TQuerschnitt::cb_DClick()
{
    const int shape = ShapeClass(SectionMode);
    if (shape != 7 && shape != 9) return;
    // The state of the box decides, so that a caller's tick and a user's
    // click turn the same way.
    const bool turned = cb_D->isChecked();
    SectionMode = turned ? shape * 10 + 2 : shape;
    const QImage picture = IconPicture(ShapePictureName(SectionMode));
    ShowPictures(picture, picture);
    sb_000Click();
}

void TQuerschnitt::eA_00Enter(TDEingabe *edit)
{
    edit->setModified(false);
}

void TQuerschnitt::eA_00Exit(TDEingabe *edit)
{
    if (edit->isModified()) b1->hide();
}

void TQuerschnitt::SayNotANumber(const QString &name, const QString &text)
{
    links_.Messages().ask(NotANumberMessage(links_.Language(), name, text), windowTitle(),
                          PromptButtons::Ok);
}

std::optional<double> TQuerschnitt::ValueOf(const TDEingabe *edit, const QString &name)
{
    try {
        return ParseNumber(edit->text(), links_.Locale());
    } catch (const NumberFormatError &) {
        // Nothing to accept until it is a number.
        b1->hide();
        SayNotANumber(name, edit->text());
        return std::nullopt;
    }
}

void TQuerschnitt::eS01Exit(TDEingabe *edit)
{
    const auto found = std::find(DirectValueEdits.begin(), DirectValueEdits.end(), edit);
    if (found == DirectValueEdits.end()) return;
    const int index = static_cast<int>(found - DirectValueEdits.begin());
    const std::optional<double> value =
        ValueOf(edit, FieldName(QString::fromUtf8(ValueCaptions[index])));
    if (!value) return;
    if (const std::optional<QString> text = DirectValueOnExit(index, *value, links_.Locale()))
        edit->setText(*text);
    b1->show();
}

void TQuerschnitt::eS_KExit()
{
    const std::optional<double> value = ValueOf(eS_K, QStringLiteral("k_Jk"));
    if (!value) return;
    if (const std::optional<QString> zero = ZeroedTorsionFactor(*value, links_.Locale()))
        eS_K->setText(*zero);
    b1->show();
}

void TQuerschnitt::b1Click()
{
    done(1);
}

void TQuerschnitt::b2Click()
{
    ProfileAccepted = false;
    Restore(shown_);
}

void TQuerschnitt::reject()
{
    Guarded([this] { b2Click(); });
    done(2);
}

std::optional<SectionChoice> TQuerschnitt::ChooseSection(const SectionChoicePreset &preset)
{
    ApplyPreset(preset);
    b1->hide();
    shown_ = Capture();
    if (modal_(*this) != 1) {
        // Closed without Cancel: the same as Cancel.
        Restore(shown_);
        return std::nullopt;
    }
    return Choice();
}

void TQuerschnitt::ApplyPreset(const SectionChoicePreset &preset)
{
    LoadShapePictures = false;
    const auto picture = [](const QImage &given, const QImage &current) {
        return given.isNull() ? current : given;
    };
    if (preset.SectionMode == DirectEntryMode) {
        exchange_->ProfileText = preset.ProfileText.isEmpty()
                                     ? std::nullopt
                                     : std::optional<QStringList>(preset.ProfileText);
        sb_1Click(sb_00);
        // The caption follows the profile handed in, not one shown before.
        if (HasProfile()) PreviewProfile();
        ShowTorsionCaption(HasProfile() && exchange_->SectionResultValid);
        ShowPictures(picture(preset.StartPicture, imA_), picture(preset.EndPicture, iwE_));
        for (int i = 0; i < 7; ++i) {
            DirectValueEdits[i]->setText(preset.Values[i]);
            StartValueLabels[i]->setText(preset.Values[i]);
        }
        eS_K->setText(preset.TorsionFactor);
        return;
    }
    const int shape = ShapeClass(preset.SectionMode);
    if (shape < 1 || shape >= ShapeButtonCount) return;
    e_Jk->setText(preset.TorsionFactor);
    cb_2->setChecked(preset.Variable);
    sb_1Click(ShapeButtons[shape]);
    const DimensionEditTexts start = InEditOrder(preset.StartDimensions);
    const DimensionEditTexts end = InEditOrder(preset.EndDimensions);
    for (int edit = 0; edit < DimensionEditCount; ++edit) {
        StartDimEdits[edit]->setText(start[edit]);
        EndDimEdits[edit]->setText(end[edit]);
    }
    if (preset.Turned || preset.SectionMode >= 61) cb_D->setChecked(true);
    for (int i = 0; i < 7; ++i) {
        StartValueLabels[i]->setText(preset.StartValues[i]);
        EndValueLabels[i]->setText(preset.EndValues[i]);
    }
    ShowPictures(picture(preset.StartPicture, imA_), picture(preset.EndPicture, iwE_));
}

SectionChoice TQuerschnitt::Choice() const
{
    // What the callers read is what Cancel would give back.
    const Shown shown = Capture();
    SectionChoice choice;
    choice.SectionMode = shown.SectionMode;
    choice.StartDimensions = InRecordOrder(shown.Start);
    choice.EndDimensions = InRecordOrder(shown.End);
    choice.StartDimensionsEnabled = FlagsInRecordOrder(shown.StartEnabled);
    choice.EndDimensionsEnabled = FlagsInRecordOrder(shown.EndEnabled);
    choice.Variable = shown.Variable;
    const bool direct = shown.SectionMode == DirectEntryMode;
    choice.TorsionFactor = direct ? shown.DirectTorsionFactor : shown.TorsionFactor;
    choice.Values = shown.Values;
    choice.ValuesEnabled = shown.ValuesEnabled;
    choice.StartValues = shown.StartValues;
    choice.EndValues = shown.EndValues;
    choice.TorsionCaption = shown.Caption;
    choice.StartPicture = shown.StartImage;
    choice.EndPicture = shown.EndImage;
    if (direct && HasProfile()) choice.ProfileText = *shown.ProfileText;
    return choice;
}

TQuerschnitt::Shown TQuerschnitt::Capture() const
{
    Shown shown;
    shown.SectionMode = SectionMode;
    shown.LastShapeButton = LastShapeButton;
    for (int edit = 0; edit < DimensionEditCount; ++edit) {
        shown.Start[edit] = StartDimEdits[edit]->text();
        shown.End[edit] = EndDimEdits[edit]->text();
        shown.StartEnabled[edit] = StartDimEdits[edit]->isEnabled();
        shown.EndEnabled[edit] = EndDimEdits[edit]->isEnabled();
        shown.RowNames[edit] = DimRowLabels[edit]->text();
    }
    shown.Variable = cb_2->isChecked();
    shown.Turned = cb_D->isChecked();
    shown.TurnVisible = cb_D->isVisibleTo(this);
    shown.TorsionFactor = e_Jk->text();
    shown.DirectTorsionFactor = eS_K->text();
    for (int i = 0; i < 7; ++i) {
        shown.Values[i] = DirectValueEdits[i]->text();
        shown.ValuesEnabled[i] = DirectValueEdits[i]->isEnabled();
        shown.StartValues[i] = StartValueLabels[i]->text();
        shown.EndValues[i] = EndValueLabels[i]->text();
    }
    shown.Caption = ML_2->text();
    shown.StartImage = imA_;
    shown.EndImage = iwE_;
    shown.OkVisible = b1->isVisibleTo(this);
    shown.ProfileText = exchange_->ProfileText;
    shown.SectionResult = exchange_->SectionResult;
    shown.SectionResultValid = exchange_->SectionResultValid;
    return shown;
}

void TQuerschnitt::Restore(const Shown &shown)
{
    exchange_->ProfileText = shown.ProfileText;
    exchange_->SectionResult = shown.SectionResult;
    exchange_->SectionResultValid = shown.SectionResultValid;
    SectionMode = shown.SectionMode;
    // Restoring the boxes turns nothing and computes nothing.
    {
        const QSignalBlocker blockVariable(cb_2);
        const QSignalBlocker blockTurn(cb_D);
        cb_2->setChecked(shown.Variable);
        cb_D->setChecked(shown.Turned);
    }
    if (shown.LastShapeButton) ShowShape(shown.LastShapeButton);
    LastShapeButton = shown.LastShapeButton;
    cb_D->setVisible(shown.TurnVisible);
    for (int edit = 0; edit < DimensionEditCount; ++edit) {
        StartDimEdits[edit]->setText(shown.Start[edit]);
        EndDimEdits[edit]->setText(shown.End[edit]);
        SetDimensionEnabled(StartDimEdits[edit], shown.StartEnabled[edit]);
        SetDimensionEnabled(EndDimEdits[edit], shown.EndEnabled[edit]);
        DimRowLabels[edit]->setText(shown.RowNames[edit]);
    }
    e_Jk->setText(shown.TorsionFactor);
    eS_K->setText(shown.DirectTorsionFactor);
    for (int i = 0; i < 7; ++i) {
        DirectValueEdits[i]->setText(shown.Values[i]);
        DirectValueEdits[i]->setEnabled(shown.ValuesEnabled[i]);
        StartValueLabels[i]->setText(shown.StartValues[i]);
        EndValueLabels[i]->setText(shown.EndValues[i]);
    }
    for (QLabel *caption : {ML_1, ML_2, ML_3})
        caption->setText(shown.Caption);
    ShowPictures(shown.StartImage, shown.EndImage);
    b1->setVisible(shown.OkVisible);
}

void TQuerschnitt::ApplyLanguage(int lang)
{
    const auto text = [lang](TextId id) { return LanguageText(lang, id); };
    cb_2->setText(text(TextId::Variable));
    b2->setText(text(TextId::Cancel));
    setWindowTitle(text(TextId::CrossSection));
    Label14->setText(text(TextId::SectionEnds));
    cb_D->setText(text(TextId::TurnShape));
    sb_00->setText(text(TextId::FreeHand));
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
    Guarded([this] { FormShow(); });
    QDialog::showEvent(event);
}

bool TQuerschnitt::eventFilter(QObject *watched, QEvent *event)
{
    const bool focus = event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut;
    auto *edit = focus ? qobject_cast<TDEingabe *>(watched) : nullptr;
    if (!edit) return QDialog::eventFilter(watched, event);
    const bool dimension =
        edit == e_Jk ||
        std::find(StartDimEdits.begin(), StartDimEdits.end(), edit) != StartDimEdits.end() ||
        std::find(EndDimEdits.begin(), EndDimEdits.end(), edit) != EndDimEdits.end();
    if (event->type() == QEvent::FocusIn && dimension) Guarded([this, edit] { eA_00Enter(edit); });
    if (IsExit(*event)) {
        if (dimension) Guarded([this, edit] { eA_00Exit(edit); });
        if (edit == eS_K) Guarded([this] { eS_KExit(); });
        if (std::find(DirectValueEdits.begin(), DirectValueEdits.end(), edit) !=
            DirectValueEdits.end())
            Guarded([this, edit] { eS01Exit(edit); });
    }
    return QDialog::eventFilter(watched, event);
}
