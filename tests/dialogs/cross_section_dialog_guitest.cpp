// The cross-section dialog driven offscreen: the values of standard shapes,
// the edits each shape uses, the drawing of a variable section, the turned
// shapes, OK only after a calculation, the direct values and k_Jk, refused
// dimensions, Cancel, the chooser in both directions, and a free profile
// through a scripted profile editor.
#include "Colors.h"
#include "HelpPage.h"
#include "LanguageTexts.h"
#include "Model.h"
#include "QtPrinters.h"
#include "SectionFault.h"
#include "TBestandteil_G.h"
#include "TDEingabe.h"
#include "TQuerschnitt.h"
#include "support/DialogTestKit.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

namespace {

const QString IconDir = QStringLiteral(STREVIK_BIN_DIR "/Ico/");

QImage Icon(const QString &name)
{
    return QImage(IconDir + name).convertToFormat(QImage::Format_RGB32);
}

// Plays the profile editor: each call runs the next step on the exchange
// and returns its modal result; with no step left the editor is closed.
class ScriptedEditor : public ProfileEditorLauncher
{
public:
    using Step = std::function<int(ProfileExchange &)>;

    int LaunchProfileEditor(ProfileCaller caller, const QString &fileToOpen) override
    {
        Callers.push_back(caller);
        Files.append(fileToOpen);
        if (steps_.empty()) return 7;
        const Step step = steps_.front();
        steps_.pop_front();
        return step(*exchange_);
    }

    void Then(Step step) { steps_.push_back(std::move(step)); }

    ProfileExchange *exchange_ = nullptr;
    std::vector<ProfileCaller> Callers;
    QStringList Files;

private:
    std::deque<Step> steps_;
};

SectionValueTexts Texts(const std::array<QLabel *, 7> &labels)
{
    SectionValueTexts texts;
    for (int i = 0; i < 7; ++i)
        texts[i] = labels[i]->text();
    return texts;
}

SectionValueTexts Texts(const std::array<TDEingabe *, 7> &edits)
{
    SectionValueTexts texts;
    for (int i = 0; i < 7; ++i)
        texts[i] = edits[i]->text();
    return texts;
}

bool HoldsColour(const QImage &image, uint32_t bgr)
{
    const QRgb wanted = ColorFromBGR(bgr).rgb();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == wanted) return true;
    return false;
}

// The rows of the image that hold a wall pixel (white).
std::pair<int, int> WallRows(const QImage &image)
{
    int top = image.height(), bottom = -1;
    const QRgb white = qRgb(255, 255, 255);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == white) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    return {top, bottom};
}

class CrossSectionDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        model.State.LanguageIndex = LanguageGerman;
        context.Modal = modal.Call();
        dialog.SetProfileEditor(&editor);
        editor.exchange_ = &exchange;
    }

    void TearDown() override { dialog.hide(); }

    void Open()
    {
        dialog.show();
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }

    // The shape button of a number, as the user clicks it.
    void Choose(int shape) { dialog.ShapeButtons[shape]->click(); }

    // Start dimensions by edit: sizes of rows 0..4, then their walls.
    void Dimensions(const DimensionEditTexts &texts)
    {
        for (int edit = 0; edit < DimensionEditCount; ++edit)
            dialog.Panel.StartDimEdits[edit]->setText(texts[edit]);
    }

    void Compute() { dialog.sb_000->click(); }

    // Typed into an edit and left for another, as a person does.
    static void TypeAndLeave(TDEingabe *edit, const QString &text, QWidget *next)
    {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
        next->setFocus();
    }

    Model model;
    RecordingPrompt prompt;
    RecordingDesktop desktop;
    ProfileExchange exchange;
    ScriptedEditor editor;
    ScriptedModal modal;
    DialogContext context = TestContext(model, desktop, exchange, &prompt, IconDir);
    TQuerschnitt dialog{context};
};

// Start dimensions by edit, the edits not given "0".
DimensionEditTexts Dims(std::initializer_list<const char *> given)
{
    DimensionEditTexts texts;
    texts.fill(QStringLiteral("0"));
    int edit = 0;
    for (const char *text : given)
        texts[edit++] = text;
    return texts;
}

const DimensionEditTexts Rectangle200x100 = Dims({"200", "100"});
// The channel of the outline tests: web 200 x 6, flanges h3 = h5 = 50 x 10.
const DimensionEditTexts Channel{"200", "0", "50", "0", "50", "6", "0", "10", "0", "10"};

struct ShapeValuesCase
{
    int Shape;
    DimensionEditTexts Dimensions;
    SectionValueTexts Values;
    const char *Caption;
    bool Drawn;
};

TEST_F(CrossSectionDialog, StandardShapesShowTheirValuesInBothPanels)
{
    const ShapeValuesCase cases[] = {
        // S = 0.2 * 0.1, Iu = 0.1 * 0.2^3 / 12, Iv = 0.2 * 0.1^3 / 12, Ip = Iu + Iv.
        {1,
         Rectangle200x100,
         {" 2.000e-2", " 6.667e-5", " 1.667e-5", " 8.333e-5", " 0.000", " 0.000e+0", " 0.000e+0"},
         "Ip  =",
         false},
        // Centre lines: S = 200 * 6 + 2 * 50 * 10 = 2200 mm^2;
        // Iu = 6 * 200^3 / 12 + 2 * (50 * 10 * 95^2 + 50 * 10^3 / 12) = 1.3033e7 mm^4;
        // Iv about the centroid at 12.73 mm from the web: 6.396e5 mm^4;
        // Ik = sum L t^3 / 3 = 200 * 6^3 / 3 + 2 * 50 * 10^3 / 3 = 4.773e4 mm^4;
        // shear centre 3 b^2 t / (6 b t + h s) = 19.5 mm beyond the web (b = 53, h = 190),
        // 32.2 mm from the centroid on the far side.
        {13,
         Channel,
         {" 2.200e-3", " 1.303e-5", " 6.396e-7", " 4.773e-8", " 0.000", " 0.000e+0", "-3.222e-2"},
         "Ik  =",
         true},
    };
    Open();
    for (const ShapeValuesCase &c : cases) {
        Choose(c.Shape);
        EXPECT_FALSE(dialog.b1->isVisible()) << c.Shape;
        EXPECT_EQ(dialog.StartImage(), Icon(ShapePictureName(c.Shape))) << c.Shape;
        Dimensions(c.Dimensions);
        Compute();

        EXPECT_TRUE(prompt.Texts.isEmpty()) << c.Shape;
        EXPECT_EQ(Texts(dialog.Panel.StartValueLabels), c.Values) << c.Shape;
        EXPECT_EQ(Texts(dialog.Panel.EndValueLabels), c.Values) << c.Shape;
        for (QLabel *caption : {dialog.ML_1, dialog.Panel.ML_2, dialog.ML_3})
            EXPECT_EQ(caption->text(), c.Caption) << c.Shape;
        EXPECT_EQ(exchange.SectionResultValid, c.Drawn) << c.Shape;
        EXPECT_TRUE(dialog.b1->isVisible()) << c.Shape;
        // The end dimensions follow the start of a section that does not vary.
        for (int edit = 0; edit < DimensionEditCount; ++edit)
            EXPECT_EQ(dialog.Panel.EndDimEdits[edit]->text(), c.Dimensions[edit]) << c.Shape;
        if (!c.Drawn) {
            EXPECT_EQ(dialog.StartImage(), Icon(ShapePictureName(c.Shape))) << c.Shape;
            continue;
        }
        // The walls in white, the principal axes in lime, the shear centre in aqua.
        for (const QImage *image : {&dialog.StartImage(), &dialog.EndImage()}) {
            EXPECT_EQ(image->size(), QSize(165, 210));
            EXPECT_TRUE(HoldsColour(*image, 0xFFFFFF)) << c.Shape;
            EXPECT_TRUE(HoldsColour(*image, 0x00FF00)) << c.Shape;
            EXPECT_TRUE(HoldsColour(*image, 0xFFFF00)) << c.Shape;
        }
        EXPECT_TRUE(dialog.Panel.LL1->isVisible());
        EXPECT_FALSE(dialog.Panel.LL2->isVisible());
    }
}

TEST_F(CrossSectionDialog, EachShapeOffersTheEditsItUses)
{
    // The names of the rows, and "1" for each start edit in use: the sizes
    // of rows 0..4, then their walls.
    const std::pair<const char *, const char *> expected[] = {
        {"", ""},
        {"H B - - -", "1100000000"},
        {"H B - - -", "1100011000"},
        {"H B d - -", "1110000000"},
        {"a - - - -", "1000010000"},
        {"D - - - -", "1000000000"},
        {"D d - - -", "1100000000"},
        {"H D - - -", "1100010000"},
        {"H h2 h3 - -", "1110011100"},
        {"D H - - -", "1100001000"},
        {"H - - - -", "1000010000"},
        {"h1 h2 h3 h4 h5", "1111111111"},
        {"h1 h2 h3 h4 h5", "1111111111"},
        {"h1 - h3 - h5", "1010110101"},
        {"h1 h2 - h4 -", "1101011010"},
        {"h1 - h3 - h5", "1010110101"},
        {"h1 h2 - h4 -", "1101011010"},
        {"h1 h2 - - h5", "1100111001"},
        {"h1 - h3 h4 -", "1011010110"},
        {"h1 - h3 h4 -", "1011010110"},
        {"h1 h2 - - h5", "1100111001"},
        {"h1 - - - h5", "1000110001"},
        {"h1 - - h4 -", "1001010010"},
        {"h1 h2 - - -", "1100011000"},
        {"h1 - h3 - -", "1010010100"},
    };
    const QColor unused = ColorFromBGR(0xEEEEEE);
    for (const bool variable : {false, true}) {
        dialog.Panel.cb_2->setChecked(variable);
        for (int shape = 1; shape <= 24; ++shape) {
            Choose(shape);
            EXPECT_EQ(dialog.SectionMode, shape);
            EXPECT_TRUE(dialog.p_A->isVisibleTo(&dialog));
            EXPECT_FALSE(dialog.p_22->isVisibleTo(&dialog));
            EXPECT_FALSE(dialog.ShapeButtons[shape]->isVisibleTo(&dialog)) << shape;
            EXPECT_EQ(dialog.cb_D->isVisibleTo(&dialog), shape == 7 || shape == 9) << shape;
            QStringList names;
            for (int row = 0; row < 5; ++row) {
                names.append(dialog.Panel.DimRowLabels[row]->text());
                EXPECT_EQ(dialog.Panel.DimRowLabels[row + 5]->text(), names.back());
            }
            EXPECT_EQ(names.join(u' '), expected[shape].first) << shape;
            QString enabled;
            for (int edit = 0; edit < DimensionEditCount; ++edit) {
                TDEingabe *start = dialog.Panel.StartDimEdits[edit];
                TDEingabe *end = dialog.Panel.EndDimEdits[edit];
                enabled += start->isEnabled() ? u'1' : u'0';
                EXPECT_EQ(end->isEnabled(), variable && start->isEnabled()) << shape << " " << edit;
                EXPECT_EQ(start->text(), "0");
                if (!start->isEnabled()) {
                    EXPECT_EQ(start->palette().color(QPalette::Base), unused) << shape;
                }
            }
            EXPECT_EQ(enabled, expected[shape].second) << shape << " variable " << variable;
        }
    }
}

TEST_F(CrossSectionDialog, AVariableSectionIsDrawnAtTheScaleOfItsLargerEnd)
{
    Open();
    Choose(13);
    dialog.Panel.cb_2->setChecked(true);
    Dimensions(Channel);
    DimensionEditTexts end = Channel;
    end[0] = "200";
    for (int edit = 0; edit < DimensionEditCount; ++edit)
        dialog.Panel.EndDimEdits[edit]->setText(end[edit]);
    dialog.Panel.StartDimEdits[0]->setText("100");
    Compute();
    ASSERT_TRUE(prompt.Texts.isEmpty());

    // 200 mm of height over 200 pixels at both ends: the start's web is
    // half as high as the end's.
    const auto [startTop, startBottom] = WallRows(dialog.StartImage());
    const auto [endTop, endBottom] = WallRows(dialog.EndImage());
    EXPECT_NEAR(startBottom - startTop, 100, 2);
    EXPECT_NEAR(endBottom - endTop, 200, 2);
    // The values differ: S = 100 * 6 + 1000 = 1600 mm^2 at the start.
    EXPECT_EQ(dialog.Panel.StartValueLabels[0]->text(), " 1.600e-3");
    EXPECT_EQ(dialog.Panel.EndValueLabels[0]->text(), " 2.200e-3");

    // No longer variable: the end takes the start.
    dialog.Panel.cb_2->setChecked(false);
    EXPECT_EQ(dialog.Panel.EndDimEdits[0]->text(), "100");
    EXPECT_FALSE(dialog.Panel.EndDimEdits[0]->isEnabled());
    EXPECT_EQ(Texts(dialog.Panel.EndValueLabels), Texts(dialog.Panel.StartValueLabels));
    EXPECT_EQ(dialog.EndImage(), dialog.StartImage());
}

TEST_F(CrossSectionDialog, TurningShapeSevenTwiceBringsItBack)
{
    Open();
    Choose(7);
    Dimensions(Dims({"200", "100", "0", "0", "0", "10"}));
    Compute();
    const SectionValueTexts upright = Texts(dialog.Panel.StartValueLabels);
    ASSERT_TRUE(dialog.cb_D->isVisible());

    dialog.cb_D->click();
    EXPECT_EQ(dialog.SectionMode, 72);
    EXPECT_EQ(dialog.StartImage(), Icon("Z_72.bmp"));
    EXPECT_EQ(dialog.EndImage(), Icon("Z_72.bmp"));
    // Turned a quarter turn: the two principal moments change places.
    const SectionValueTexts turned = Texts(dialog.Panel.StartValueLabels);
    EXPECT_EQ(turned[0], upright[0]);
    EXPECT_EQ(turned[1], upright[2]);
    EXPECT_EQ(turned[2], upright[1]);

    dialog.cb_D->click();
    EXPECT_EQ(dialog.SectionMode, 7);
    EXPECT_EQ(dialog.StartImage(), Icon("Z_7.bmp"));
    EXPECT_EQ(Texts(dialog.Panel.StartValueLabels), upright);

    // Another shape leaves the turned one without computing it again (its
    // dimension would be refused).
    dialog.cb_D->click();
    dialog.Panel.StartDimEdits[0]->setText("x");
    prompt.Texts.clear();
    Choose(1);
    EXPECT_EQ(dialog.SectionMode, 1);
    EXPECT_FALSE(dialog.cb_D->isChecked());
    EXPECT_TRUE(prompt.Texts.isEmpty());
}

TEST_F(CrossSectionDialog, AMissingPictureFallsBackToTheEmptyCross)
{
    QTemporaryDir folder;
    ASSERT_TRUE(QFile::copy(IconDir + "Z_00.bmp", folder.filePath("Z_00.bmp")));
    ASSERT_TRUE(QFile::copy(IconDir + "Z_7.bmp", folder.filePath("Z_7.bmp")));
    context.IconDir = folder.path() + "/";
    Open();
    Choose(5);
    EXPECT_EQ(dialog.StartImage(), Icon("Z_00.bmp"));
    EXPECT_EQ(dialog.EndImage(), Icon("Z_00.bmp"));
    Choose(7);
    EXPECT_EQ(dialog.StartImage(), Icon("Z_7.bmp"));
    Dimensions(Dims({"200", "100", "0", "0", "0", "10"}));
    dialog.cb_D->click();
    EXPECT_EQ(dialog.SectionMode, 72);
    EXPECT_EQ(dialog.StartImage(), Icon("Z_00.bmp"));
}

TEST_F(CrossSectionDialog, AChangedDimensionHidesOkUntilTheValuesAreComputed)
{
    Open();
    Choose(1);
    Dimensions(Rectangle200x100);
    Compute();
    ASSERT_TRUE(dialog.b1->isVisible());

    // Entered and left unchanged: OK stays.
    dialog.Panel.StartDimEdits[0]->setFocus();
    dialog.Panel.StartDimEdits[1]->setFocus();
    EXPECT_TRUE(dialog.b1->isVisible());

    TypeAndLeave(dialog.Panel.StartDimEdits[0], "300", dialog.Panel.StartDimEdits[1]);
    EXPECT_FALSE(dialog.b1->isVisible());
    TypeAndLeave(dialog.Panel.StartDimEdits[0], "200", dialog.Panel.StartDimEdits[1]);
    EXPECT_FALSE(dialog.b1->isVisible());
    Compute();
    EXPECT_TRUE(dialog.b1->isVisible());

    // So does a changed k_Jk.
    TypeAndLeave(dialog.Panel.e_Jk, "0.5", dialog.Panel.StartDimEdits[0]);
    EXPECT_FALSE(dialog.b1->isVisible());
    Compute();

    // Enter in an edit accepts nothing: no button is a default button.
    dialog.Panel.StartDimEdits[0]->setFocus();
    QTest::keyClicks(dialog.Panel.StartDimEdits[0], "5");
    QTest::keyClick(dialog.Panel.StartDimEdits[0], Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_NE(dialog.result(), 1);
    EXPECT_FALSE(dialog.b1->isDefault());
    EXPECT_FALSE(dialog.b2->isDefault());
}

// A click on OK as the mouse gives it: the press takes the focus from the
// edit, and the release lands on OK only when OK is still there.
bool ClickOk(TQuerschnitt &dialog)
{
    QTest::mousePress(dialog.b1, Qt::LeftButton);
    if (!dialog.b1->isVisible()) return false;
    QTest::mouseRelease(dialog.b1, Qt::LeftButton);
    return true;
}

// Dimensions and k_Jk typed and computed with the shape's picture, the edit
// still holding the focus: the first click on OK takes the section.
TEST_F(CrossSectionDialog, OneClickOnOkTakesAComputedSection)
{
    const auto type = [](TDEingabe *edit, const char *text) {
        edit->setFocus(Qt::TabFocusReason);
        edit->selectAll();
        QTest::keyClicks(edit, text);
    };
    for (const bool torsionFactorLast : {false, true}) {
        modal.Then([&](QDialog &) {
            dialog.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
            Choose(1);
            type(dialog.Panel.StartDimEdits[0], "200");
            type(dialog.Panel.StartDimEdits[1], "100");
            if (torsionFactorLast) type(dialog.Panel.e_Jk, "0.5");
            // The picture button takes no focus: the edit keeps it.
            QTest::mouseClick(dialog.sb_000, Qt::LeftButton);
            ASSERT_TRUE(dialog.b1->isVisible());
            ASSERT_TRUE(QApplication::focusWidget()->inherits("TDEingabe"));
            EXPECT_TRUE(ClickOk(dialog));
        });
        const std::optional<SectionChoice> choice = dialog.ChooseSection(SectionChoicePreset{});
        ASSERT_TRUE(choice.has_value()) << torsionFactorLast;
        EXPECT_EQ(choice->SectionMode, 1);
        EXPECT_EQ(choice->StartDimensions[0], "200");
        EXPECT_EQ(choice->StartValues[0], " 2.000e-2");
        EXPECT_EQ(choice->TorsionFactor, torsionFactorLast ? "0.5" : "1");
    }

    // A dimension changed after the computation still asks for a new one.
    modal.Then([&](QDialog &) {
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        Choose(1);
        Dimensions(Rectangle200x100);
        QTest::mouseClick(dialog.sb_000, Qt::LeftButton);
        type(dialog.Panel.StartDimEdits[0], "300");
        EXPECT_FALSE(ClickOk(dialog));
    });
    EXPECT_FALSE(dialog.ChooseSection(SectionChoicePreset{}).has_value());
}

TEST_F(CrossSectionDialog, DirectValuesAreMagnitudesExceptTheAngleAndTheOffsets)
{
    Open();
    Choose(13);
    Dimensions(Channel);
    Compute();
    ASSERT_EQ(dialog.Panel.ML_2->text(), "Ik  =");
    Choose(0);
    EXPECT_EQ(dialog.Panel.ML_2->text(), "Ip  =");
    EXPECT_TRUE(dialog.p_22->isVisible());
    EXPECT_FALSE(dialog.p_A->isVisible());
    EXPECT_EQ(dialog.sb_000->text(), "Editor");
    for (TDEingabe *edit : dialog.Panel.DirectValueEdits) {
        EXPECT_TRUE(edit->isEnabled());
        EXPECT_EQ(edit->text(), "0");
    }
    const std::pair<const char *, const char *> cases[] = {
        {"-5", "5"},
        {"-5", "5"},
        {"-5", "5"},
        {"-5", "5"},
        {"-5", "-5"},
        {"-0.0322", "-0.0322"},
        {"-0.0322", "-0.0322"},
    };
    for (int i = 0; i < 7; ++i) {
        dialog.b1->hide();
        TypeAndLeave(dialog.Panel.DirectValueEdits[i], cases[i].first, dialog.Panel.eS_K);
        EXPECT_EQ(dialog.Panel.DirectValueEdits[i]->text(), cases[i].second) << i;
        EXPECT_TRUE(dialog.b1->isVisible()) << i;
    }
    EXPECT_TRUE(prompt.Texts.isEmpty());

    // A value that is not a number is said, and nothing can be accepted.
    TypeAndLeave(dialog.Panel.eS05, "-", dialog.Panel.eS_K);
    EXPECT_EQ(prompt.Texts, QStringList{NotANumberMessage(LanguageGerman, "n_CK", "-")});
    EXPECT_FALSE(dialog.b1->isVisible());
}

TEST_F(CrossSectionDialog, KJkBecomesZeroOnlyBelowTheBuildersThreshold)
{
    Open();
    Choose(0);
    // G J / (E Ip) of a thin open section is about 0.0004: it stays.
    const std::pair<const char *, const char *> cases[] = {
        {"0.0004", "0.0004"},
        {"0.00001", "0.00001"},
        {"0.000005", " 0.00e+0"},
        {"-1", " 0.00e+0"},
    };
    for (const auto &[typed, left] : cases) {
        TypeAndLeave(dialog.Panel.eS_K, typed, dialog.Panel.eS01);
        EXPECT_EQ(dialog.Panel.eS_K->text(), left) << typed;
    }
}

struct RefusedCase
{
    const char *Name;
    int Shape;
    DimensionEditTexts Dimensions;
    QString Message;
};

TEST_F(CrossSectionDialog, DimensionsThatGiveNoSectionShowAMessageAndNoValues)
{
    SectionFault bore;
    bore.Kind = SectionFaultKind::BoreTooWide;
    bore.Shape = 6;
    bore.Dimension = "d";
    const RefusedCase cases[] = {
        {"H empty",
         1,
         {"", "100", "0", "0", "0", "0", "0", "0", "0", "0"},
         NotANumberMessage(LanguageGerman, "H", "")},
        {"B not a number",
         1,
         {"200", "1e", "0", "0", "0", "0", "0", "0", "0", "0"},
         NotANumberMessage(LanguageGerman, "B", "1e")},
        {"wall of h3",
         13,
         {"200", "0", "50", "0", "50", "6", "0", "x", "0", "10"},
         NotANumberMessage(LanguageGerman, "t(h3)", "x")},
        {"bore wider than the tube",
         6,
         {"100", "120", "0", "0", "0", "0", "0", "0", "0", "0"},
         SectionFaultText(LanguageGerman, bore)},
    };
    Open();
    for (const RefusedCase &c : cases) {
        Choose(c.Shape);
        Dimensions(c.Dimensions);
        for (QLabel *label : dialog.Panel.StartValueLabels)
            label->setText("before");
        prompt.Texts.clear();
        Compute();
        ASSERT_EQ(prompt.Texts.size(), 1) << c.Name;
        EXPECT_EQ(prompt.Texts[0], c.Message) << c.Name;
        EXPECT_FALSE(dialog.b1->isVisible()) << c.Name;
        for (QLabel *label : dialog.Panel.StartValueLabels)
            EXPECT_EQ(label->text(), "before") << c.Name;
    }
}

// Everything a caller reads after the dialog closed.
struct CallerView
{
    int SectionMode;
    DimensionEditTexts Start, End;
    bool Variable, Turned;
    QString TorsionFactor, DirectTorsionFactor;
    SectionValueTexts Values, StartValues, EndValues;
    QString Caption;
    QImage StartImage, EndImage;
    std::optional<QStringList> ProfileText;

    bool operator==(const CallerView &) const = default;
};

CallerView Read(TQuerschnitt &dialog)
{
    CallerView view;
    view.SectionMode = dialog.SectionMode;
    for (int edit = 0; edit < DimensionEditCount; ++edit) {
        view.Start[edit] = dialog.Panel.StartDimEdits[edit]->text();
        view.End[edit] = dialog.Panel.EndDimEdits[edit]->text();
    }
    view.Variable = dialog.Panel.cb_2->isChecked();
    view.Turned = dialog.cb_D->isChecked();
    view.TorsionFactor = dialog.Panel.e_Jk->text();
    view.DirectTorsionFactor = dialog.Panel.eS_K->text();
    view.Values = Texts(dialog.Panel.DirectValueEdits);
    view.StartValues = Texts(dialog.Panel.StartValueLabels);
    view.EndValues = Texts(dialog.Panel.EndValueLabels);
    view.Caption = dialog.Panel.ML_2->text();
    view.StartImage = dialog.StartImage();
    view.EndImage = dialog.EndImage();
    view.ProfileText = dialog.Exchange().ProfileText;
    return view;
}

SectionChoicePreset ShapePreset(int code, const DimensionEditTexts &start)
{
    SectionChoicePreset preset;
    preset.SectionMode = code;
    preset.StartDimensions = InRecordOrder(start);
    preset.EndDimensions = InRecordOrder(start);
    preset.TorsionFactor = "0.8";
    preset.StartValues = {"s", "u", "v", "k", "a", "n", "b"};
    preset.EndValues = preset.StartValues;
    preset.StartPicture = QImage(165, 210, QImage::Format_RGB32);
    preset.StartPicture.fill(Qt::red);
    preset.EndPicture = QImage(165, 210, QImage::Format_RGB32);
    preset.EndPicture.fill(Qt::blue);
    return preset;
}

TEST_F(CrossSectionDialog, CancelLeavesEverythingTheCallersReadAsShown)
{
    struct Case
    {
        const char *Name;
        SectionChoicePreset Preset;
    };
    SectionChoicePreset turned = ShapePreset(72, Dims({"200", "100", "0", "0", "0", "10"}));
    turned.Turned = true;
    turned.Variable = true;
    SectionChoicePreset direct;
    direct.Values = {"1", "2", "3", "4", "5", "6", "7"};
    direct.TorsionFactor = "0.5";
    const Case cases[] = {
        {"rectangle", ShapePreset(1, Rectangle200x100)},
        {"turned slot, variable", turned},
        {"direct values", direct},
    };
    for (const Case &c : cases) {
        CallerView shown;
        modal.Then([&](QDialog &) {
            shown = Read(dialog);
            // Another shape, its dimensions, variable, computed.
            Choose(9);
            dialog.Panel.cb_2->setChecked(!dialog.Panel.cb_2->isChecked());
            const DimensionEditTexts flatted{"100", "70", "0", "0", "0", "0", "5", "0", "0", "0"};
            Dimensions(flatted);
            for (int edit = 0; edit < DimensionEditCount; ++edit)
                dialog.Panel.EndDimEdits[edit]->setText(flatted[edit]);
            dialog.Panel.e_Jk->setText("0.3");
            Compute();
            dialog.cb_D->click();
            // A profile drawn in the editor, then free hand again.
            editor.Then([](ProfileExchange &shared) {
                shared.ProfileText = QStringList{"&-HxB 100x200;3", "Fr-1-M0;0", "0;S;0;0;-;-"};
                shared.SectionResult.Valid = true;
                shared.SectionResult.S = 10;
                return 1;
            });
            Choose(0);
            Compute();
            dialog.Panel.eS_K->setText("0.1");
            dialog.b2->click();
        });
        prompt.Texts.clear();
        EXPECT_EQ(dialog.ChooseSection(c.Preset), std::nullopt) << c.Name;
        EXPECT_TRUE(Read(dialog) == shown) << c.Name;
        EXPECT_EQ(dialog.SectionMode, c.Preset.SectionMode) << c.Name;
        EXPECT_EQ(dialog.ProfileAccepted, false) << c.Name;
        // Restoring turned nothing and computed nothing.
        EXPECT_EQ(prompt.Texts, QStringList()) << c.Name;
    }
}

TEST_F(CrossSectionDialog, ThePresetOfTheNewSectionDialogAndTheChoiceBack)
{
    SectionChoicePreset preset;
    preset.Values = {"0.01", "2e-5", "1e-5", "3e-5", "0", "0", "0"};
    preset.TorsionFactor = "0.7";
    preset.StartPicture = Icon("Z_00.bmp");
    preset.EndPicture = preset.StartPicture;
    modal.Then([&](QDialog &) {
        EXPECT_EQ(dialog.SectionMode, DirectEntryMode);
        EXPECT_TRUE(dialog.p_22->isVisible());
        EXPECT_FALSE(dialog.b1->isVisible());
        EXPECT_EQ(Texts(dialog.Panel.DirectValueEdits), preset.Values);
        EXPECT_EQ(Texts(dialog.Panel.StartValueLabels), preset.Values);
        EXPECT_EQ(dialog.Panel.eS_K->text(), "0.7");
        EXPECT_EQ(dialog.StartImage(), preset.StartPicture);
        TypeAndLeave(dialog.Panel.eS01, "0.02", dialog.Panel.eS02);
        dialog.b1->click();
    });
    const std::optional<SectionChoice> choice = dialog.ChooseSection(preset);
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->SectionMode, DirectEntryMode);
    EXPECT_EQ(choice->Values[0], "0.02");
    EXPECT_EQ(choice->Values[1], "2e-5");
    EXPECT_EQ(choice->ValuesEnabled,
              (std::array<bool, 7>{true, true, true, true, true, true, true}));
    EXPECT_EQ(choice->TorsionFactor, "0.7");
    EXPECT_TRUE(choice->ProfileText.isEmpty());
    EXPECT_EQ(choice->StartPicture, preset.StartPicture);
}

TEST_F(CrossSectionDialog, ThePresetOfTheTableEditorAndTheChoiceBack)
{
    // A turned slot that varies, as the table editor hands it over.
    SectionChoicePreset preset = ShapePreset(72, Dims({"200", "100", "0", "0", "0", "10"}));
    preset.Variable = true;
    preset.EndDimensions = InRecordOrder(Dims({"300", "100", "0", "0", "0", "10"}));
    preset.EndValues = {"S", "U", "V", "K", "A", "N", "B"};
    modal.Then([&](QDialog &) {
        EXPECT_EQ(dialog.SectionMode, 72);
        EXPECT_TRUE(dialog.cb_D->isChecked());
        EXPECT_TRUE(dialog.cb_D->isVisible());
        EXPECT_TRUE(dialog.Panel.cb_2->isChecked());
        EXPECT_EQ(dialog.Panel.StartDimEdits[0]->text(), "200");
        EXPECT_EQ(dialog.Panel.StartDimEdits[5]->text(), "10");
        EXPECT_EQ(dialog.Panel.EndDimEdits[0]->text(), "300");
        EXPECT_TRUE(dialog.Panel.EndDimEdits[0]->isEnabled());
        EXPECT_FALSE(dialog.Panel.EndDimEdits[6]->isEnabled());
        EXPECT_EQ(dialog.Panel.e_Jk->text(), "0.8");
        EXPECT_EQ(Texts(dialog.Panel.StartValueLabels), preset.StartValues);
        EXPECT_EQ(Texts(dialog.Panel.EndValueLabels), preset.EndValues);
        EXPECT_EQ(dialog.StartImage(), preset.StartPicture);
        EXPECT_EQ(dialog.EndImage(), preset.EndPicture);
        EXPECT_FALSE(dialog.b1->isVisible());
        EXPECT_TRUE(dialog.LoadShapePictures);
        Compute();
        dialog.b1->click();
    });
    const std::optional<SectionChoice> choice = dialog.ChooseSection(preset);
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->SectionMode, 72);
    EXPECT_TRUE(choice->Variable);
    EXPECT_EQ(choice->StartDimensions, preset.StartDimensions);
    EXPECT_EQ(choice->EndDimensions, preset.EndDimensions);
    // H with its wall, D without.
    EXPECT_EQ(choice->StartDimensionsEnabled,
              (std::array<bool, 10>{true, true, true, false, false, false, false, false}));
    EXPECT_EQ(choice->EndDimensionsEnabled, choice->StartDimensionsEnabled);
    EXPECT_EQ(choice->TorsionFactor, "0.8");
    EXPECT_EQ(prompt.Texts, QStringList());
    EXPECT_EQ(choice->TorsionCaption, "Ip  =");
    // The end is longer: its area is larger.
    EXPECT_NE(choice->StartValues[0], choice->EndValues[0]);
    // A solid shape keeps the picture it was handed.
    EXPECT_EQ(choice->StartPicture, preset.StartPicture);
    EXPECT_TRUE(choice->ProfileText.isEmpty());
}

TEST_F(CrossSectionDialog, TheNewSectionDialogChoosesThroughIt)
{
    TBestandteil_G section(context);
    section.SetChooser(&dialog);
    EXPECT_TRUE(section.sb_W->isEnabled());
    section.PresetNewSection(StraightSection);
    section.show();

    modal.Then([&](QDialog &) {
        Choose(13);
        Dimensions(Channel);
        Compute();
        dialog.b1->click();
    });
    section.sb_W->click();
    EXPECT_EQ(section.AcceptedChoice().SectionMode, 13);
    EXPECT_EQ(section.o_01->text(), " 2.200e-3");
    EXPECT_EQ(section.L_26->text(), "-3.222e-2");
    EXPECT_EQ(section.ML_2->text(), "Ik  =");
    EXPECT_FALSE(section.pE_E->isVisible());

    // Cancel in the cross-section dialog keeps the channel.
    modal.Then([&](QDialog &) {
        Choose(1);
        dialog.b2->click();
    });
    section.sb_W->click();
    EXPECT_EQ(dialog.SectionMode, 13);
    section.e_01->setText("2");
    section.b1->click();
    ASSERT_EQ(model.Store.NewSectionRecords.size(), 2);
    EXPECT_EQ(model.Store.NewSectionRecords[1],
              "z;13;200;6;0;0;50;10;0;0;50;10;0;200;6;0;0;50;10;0;0;50;10;1;");
    section.hide();
}

// The 60 x 100 mm rectangle as the raster gives it (in mm), and the
// thin-walled channel of 20 x 0.6 cm with 5 x 1 cm flanges (in cm).
const QStringList RectangleText{
    "&-HxB 100x200;3", "Fr-1-M0;0;0;0;5;5;1", "0;S;0;0;-;-", "1;G;60;0;-;-", "2;G;60;100;-;-",
    "3;G;0;100;-;-",   "4;G;0;0;-;-",         "Fr-end",      "** Pr-end **"};

int AcceptRectangle(ProfileExchange &shared)
{
    shared.ProfileText = shared.ProfileText.value_or(RectangleText);
    if (shared.ProfileText->size() < 3) shared.ProfileText = RectangleText;
    TJI &r = shared.SectionResult;
    r = TJI{};
    r.S = 6000;
    r.Ju = 60.0 * 100 * 100 * 100 / 12;
    r.Jv = 100.0 * 60 * 60 * 60 / 12;
    r.Jk = r.Ju + r.Jv;
    r.xM = 30;
    r.yM = 50;
    // The larger moment is about the horizontal axis.
    r.f = 0;
    r.Valid = true;
    shared.SectionResultValid = false;
    return 1;
}

TEST_F(CrossSectionDialog, AFreeProfileIsConvertedToMetresWithOnePlacementLine)
{
    Open();
    Choose(0);
    editor.Then(AcceptRectangle);
    Compute();
    ASSERT_EQ(editor.Callers.size(), 1u);
    EXPECT_EQ(editor.Callers[0], ProfileCaller::SectionDialog);
    EXPECT_EQ(editor.Files, QStringList{""});
    EXPECT_TRUE(dialog.ProfileAccepted);
    // S = 0.06 * 0.1, Iu = 0.06 * 0.1^3 / 12, Iv = 0.1 * 0.06^3 / 12.
    const SectionValueTexts expected{" 6.000e-3", " 5.000e-6", " 1.800e-6", " 6.800e-6",
                                     " 0.000",    " 0.000e+0", " 0.000e+0"};
    EXPECT_EQ(Texts(dialog.Panel.DirectValueEdits), expected);
    EXPECT_EQ(Texts(dialog.Panel.StartValueLabels), expected);
    for (TDEingabe *edit : dialog.Panel.DirectValueEdits)
        EXPECT_FALSE(edit->isEnabled());
    EXPECT_EQ(dialog.Panel.ML_2->text(), "Ip  =");
    EXPECT_TRUE(dialog.b1->isVisible());
    ASSERT_TRUE(exchange.ProfileText);
    // The preview draws it filled; a massive profile has no thin-walled values.
    EXPECT_TRUE(HoldsColour(dialog.StartImage(), 0x797979));
    EXPECT_FALSE(exchange.SectionResultValid);
    // The massive profile is placed at its centroid, in mm.
    EXPECT_EQ(exchange.ProfileText->front(), "~ 0.00; 30.000; 50.000;0;1");
    EXPECT_EQ(exchange.ProfileText->mid(1), RectangleText);

    // Accepted again unchanged: still one placement line.
    editor.Then(AcceptRectangle);
    Compute();
    EXPECT_EQ(exchange.ProfileText->count(), RectangleText.size() + 1);
    EXPECT_EQ(exchange.ProfileText->filter(QRegularExpression("^~")).size(), 1);

    // The choice hands the profile text back with the values.
    dialog.b1->click();
    EXPECT_EQ(dialog.result(), 1);
}

TEST_F(CrossSectionDialog, AThinWalledProfileGivesItsTorsionConstant)
{
    Open();
    Choose(0);
    // The channel drawn in cm: S = 22 cm^2, Iu = 1303.3 cm^4, Iv = 63.96 cm^4,
    // Ik = 4.773 cm^4, the shear centre 3.222 cm from the centroid.
    editor.Then([](ProfileExchange &shared) {
        // Flange centre lines 0.5 cm inside the web's ends, from its faces.
        shared.ProfileText = QStringList{
            "&-HxB 10x25;2", "Fr-1-L0;0;0;0;5;5;1", "0;S;5.3;-9.5;-;-", "1;G;0.3;-9.5;-;1",
            "2;G;0;-10;-;0", "3;G;0;10;-;0.6",      "4;G;0.3;9.5;-;0",  "5;G;5.3;9.5;-;1",
            "Fr-end",        "** Pr-end **"};
        TJI &r = shared.SectionResult;
        r = TJI{};
        r.S = 22;
        r.Ju = 1303.3;
        r.Jv = 63.96;
        r.Jk = 4.773;
        r.xM = 1.273;
        r.xC = -3.222;
        r.Valid = true;
        shared.SectionResultValid = true;
        return 1;
    });
    Compute();
    EXPECT_EQ(Texts(dialog.Panel.DirectValueEdits),
              (SectionValueTexts{" 2.200e-3", " 1.303e-5", " 6.396e-7", " 4.773e-8", " 0.000",
                                 " 0.000e+0", "-3.222e-2"}));
    EXPECT_EQ(dialog.Panel.ML_2->text(), "Ik  =");
    // A thin-walled profile is placed at its shear centre, in metres.
    EXPECT_EQ(exchange.ProfileText->front(), "~ 0.00;-0.032; 0.000;0;1");
    // The preview computed it again, in cm: S = 20 * 0.6 + 2 * 5 * 1.
    EXPECT_TRUE(exchange.SectionResultValid);
    EXPECT_NEAR(exchange.SectionResult.S, 22.0, 1e-9);
    EXPECT_TRUE(HoldsColour(dialog.StartImage(), 0xFFFFFF));
    EXPECT_EQ(dialog.EndImage(), dialog.StartImage());
}

TEST_F(CrossSectionDialog, ThePresetsCaptionFollowsItsOwnProfileNotAnEarlierOne)
{
    // The channel of the thin-walled test, in cm.
    const QStringList channel{"&-HxB 10x25;2",    "Fr-1-L0;0;0;0;5;5;1", "0;S;5.3;-9.5;-;-",
                              "1;G;0.3;-9.5;-;1", "2;G;0;-10;-;0",       "3;G;0;10;-;0.6",
                              "4;G;0.3;9.5;-;0",  "5;G;5.3;9.5;-;1",     "Fr-end",
                              "** Pr-end **"};
    struct Case
    {
        QStringList Profile;
        QString Earlier;
        QString Caption;
    };
    for (const Case &c : {Case{{}, "Ik  =", "Ip  ="}, Case{RectangleText, "Ik  =", "Ip  ="},
                          Case{channel, "Ip  =", "Ik  ="}}) {
        dialog.Panel.ML_2->setText(c.Earlier);
        SectionChoicePreset preset;
        preset.Values = {"0.01", "2e-5", "1e-5", "3e-5", "0", "0", "0"};
        preset.ProfileText = c.Profile;
        modal.Then([&](QDialog &) {
            EXPECT_EQ(dialog.Panel.ML_2->text(), c.Caption) << c.Profile.size();
            dialog.b2->click();
        });
        EXPECT_FALSE(dialog.ChooseSection(preset));
    }
}

TEST_F(CrossSectionDialog, CancellingTheProfileEditorConvertsNothing)
{
    Open();
    Choose(0);
    TypeAndLeave(dialog.Panel.eS01, "0.5", dialog.Panel.eS02);
    dialog.Panel.ML_2->setText("Ip  =");
    exchange.ProfileText = QStringList{"too short"};
    editor.Then([](ProfileExchange &shared) {
        shared.SectionResult.Valid = true;
        shared.SectionResult.S = 99;
        shared.SectionResultValid = true;
        return 7;
    });
    Compute();
    EXPECT_FALSE(dialog.ProfileAccepted);
    EXPECT_EQ(dialog.Panel.eS01->text(), "0.5");
    EXPECT_TRUE(dialog.Panel.eS01->isEnabled());
    EXPECT_EQ(dialog.Panel.StartValueLabels[0]->text(), "0");
    // The text that was too short to be a profile is gone; no placement line.
    EXPECT_EQ(exchange.ProfileText, QStringList{});
    EXPECT_EQ(dialog.Panel.ML_2->text(), "Ip  =");
    EXPECT_TRUE(dialog.b1->isVisible());

    // A text the editor wrote without handing back values does not stay
    // with the values shown.
    const QStringList handed = QStringList{"~ 0.00; 30.000; 50.000;0;1"} + RectangleText;
    for (const int result : {ProfileNotAccepted, ProfileAccepted}) {
        SCOPED_TRACE(result);
        exchange.ProfileText = handed;
        editor.Then([result](ProfileExchange &shared) {
            shared.ProfileText = QStringList{"&-HxB 100x200;3", "Fr-1-M0;0", "0;S;0;0;-;-"};
            shared.SectionResult.Valid = false;
            return result;
        });
        Compute();
        EXPECT_FALSE(dialog.ProfileAccepted);
        EXPECT_EQ(exchange.ProfileText, handed);
        EXPECT_EQ(dialog.Panel.eS01->text(), "0.5");
    }
}

TEST_F(CrossSectionDialog, F1OpensTheHelpPageAndCaptionsFollowTheLanguage)
{
    Open();
    QTest::keyClick(dialog.Panel.StartDimEdits[0], Qt::Key_F1);
    EXPECT_EQ(desktop.Opened.size(), 1);

    dialog.ApplyLanguage(LanguageEnglish);
    EXPECT_EQ(dialog.windowTitle(), "Cross-section");
    EXPECT_EQ(dialog.b2->text(), "Cancel");
    EXPECT_EQ(dialog.cb_D->text(), "Turn");
    EXPECT_EQ(dialog.sb_00->text(), "by hand");
    EXPECT_EQ(dialog.Label14->text(), "First and final section");
    dialog.ApplyLanguage(LanguageGerman);
    EXPECT_EQ(dialog.cb_D->text(), "Wende");
    EXPECT_EQ(dialog.sb_00->text(), "von Hand");
    EXPECT_EQ(dialog.Panel.cb_2->text(), LanguageText(LanguageGerman, TextId::Variable));
    // An index that names no language: English.
    dialog.ApplyLanguage(0);
    EXPECT_EQ(dialog.cb_D->text(), "Turn");
}

} // namespace
