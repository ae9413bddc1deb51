// The new-section dialog driven offscreen: what OK writes, the reset after
// OK and Cancel, supports and loads through their dialogs, the choice of the
// cross-section, the pictures, k_Jk, F1, the language and refused input.
#include "HelpPage.h"
#include "LanguageTexts.h"
#include "Model.h"
#include "QtPrinters.h"
#include "TBelastung.h"
#include "TBestandteil_G.h"
#include "TDEingabe.h"
#include "TStutze.h"
#include "support/DialogTestKit.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// STREVIK_BIN_DIR is set by the build; the pictures the dialog shows, such as Z_00.bmp, are loaded
// from this directory.
const QString IconDir = QStringLiteral(STREVIK_BIN_DIR "/Ico/");

// A rectangle 200 x 100 mm chosen in the cross-section dialog.
SectionChoice Rectangle()
{
    // The start and end values match the dimensions: the area 0.2 m x 0.1 m gives 2.000e-2, the
    // second moment 0.1 x 0.2^3 / 12 gives 6.667e-5, and the fourth value 8.333e-5 is the sum of
    // the second and third; the end side uses 300 mm, so its area is 3.000e-2. Start and end
    // pictures get different colours so tests can tell which one ends up where.
    SectionChoice choice;
    choice.SectionMode = 1;
    choice.StartDimensions = {"200", "0", "100", "0", "0", "0", "0", "0", "0", "0"};
    choice.EndDimensions = {"300", "0", "100", "0", "0", "0", "0", "0", "0", "0"};
    choice.StartDimensionsEnabled = {true, false, true, false};
    choice.Variable = true;
    choice.TorsionFactor = "0.8";
    choice.StartValues = {" 2.000e-2", " 6.667e-5", " 1.667e-5", " 8.333e-5",
                          " 0.000",    " 0.000e+0", " 0.000e+0"};
    choice.EndValues = {" 3.000e-2", " 2.250e-4", " 2.500e-5", " 2.500e-4",
                        " 0.000",    " 0.000e+0", " 0.000e+0"};
    choice.TorsionCaption = "Ip  =";
    choice.StartPicture = QImage(10, 10, QImage::Format_RGB32);
    choice.StartPicture.fill(Qt::red);
    choice.EndPicture = QImage(10, 10, QImage::Format_RGB32);
    choice.EndPicture.fill(Qt::blue);
    return choice;
}

// The members are constructed in declaration order, so model, prompt, desktop, modal and exchange
// exist before context refers to them, and context exists before the three dialogs that take it.
class NewSectionDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // German is the language that the refusal messages in the tests below are compared
        // against.
        model.State.LanguageIndex = LanguageGerman;
        // Storing the scripted modal in the context lets the steps queued with Then, ThenOk and
        // ThenCancel answer the support and load dialogs; modal.Shown counts how many of them were
        // opened.
        context.Modal = modal.Call();
        // The sZ_ buttons open stutze and the sL_ buttons open belastung; the tests read both
        // dialogs afterwards to see what they were given.
        dialog.SetSupportDialogs(&stutze, &belastung);
    }

    void TearDown() override
    {
        dialog.hide();
        stutze.hide();
        belastung.hide();
    }

    // As the main window's section button opens the dialog.
    void Open(int kind)
    {
        // Checks such as hasFocus() only hold in an active window, so the ASSERT stops here if
        // activation never happens.
        dialog.PresetNewSection(kind);
        dialog.show();
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }

    QImage DirectEntryPicture() const { return QImage(IconDir + "Z_00.bmp"); }

    // The text is set in a single step, not typed key by key.
    static void Type(TDEingabe *edit, const QString &text) { edit->setText(text); }

    static void DoubleClick(QWidget *widget)
    {
        QTest::mouseDClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }

    Model model;
    RecordingPrompt prompt;
    RecordingDesktop desktop;
    ScriptedModal modal;
    ProfileExchange exchange;
    DialogContext context = TestContext(model, desktop, exchange, &prompt, IconDir);
    TStutze stutze{context};
    TBelastung belastung{context};
    TBestandteil_G dialog{context};
};

// With no supports or loads, OK writes exactly two records. In the section line, e_01's 2.5 is the
// second field and e_03's 4 is the seventh, and 7800;2,1e11;1,6e11 come from the untouched
// material edits. The J line keeps "0,02" with its comma as typed, puts eS07 before eS02, and ends
// with the default k_Jk of 1. An empty prompt means nothing was refused.
TEST_F(NewSectionDialog, OkWithoutSupportsAndLoadsAppendsTwoLines)
{
    Open(StraightSection);
    Type(dialog.e_01, "2.5");
    Type(dialog.e_03, "4");
    Type(dialog.eS01, "0,02");
    Type(dialog.eS02, "6.6667e-5");
    Type(dialog.eS07, "1e-4");
    dialog.b1->click();

    // 1 is the result after OK; the Cancel test expects 2.
    EXPECT_EQ(dialog.result(), 1);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(model.Store.NewSectionRecords, QStringList({"0;2.5;0;0;0;0;4;7800;2,1e11;1,6e11;0;0;",
                                                          "J;0,02;1e-4;6.6667e-5;0;0;0;0;0;1;"}));
    EXPECT_TRUE(prompt.Texts.isEmpty());
}

TEST_F(NewSectionDialog, ArcWritesItsOwnEdits)
{
    Open(ArcSection);
    EXPECT_FALSE(dialog.p_1->isEnabled());
    EXPECT_TRUE(dialog.p_2->isEnabled());
    // For an arc only p_2 is usable, and focus starts in the radius edit e_11.
    EXPECT_TRUE(dialog.e_11->hasFocus());
    Type(dialog.e_01, "99");
    Type(dialog.e_11, "-3");
    Type(dialog.e_12, "90");
    Type(dialog.e_13, "45");
    Type(dialog.e_14, "8");
    dialog.b1->click();

    ASSERT_EQ(model.Store.NewSectionRecords.size(), 2);
    // The arc line starts with 1 and holds e_11 and e_12 in the second and third fields and e_13
    // and e_14 in the sixth and seventh; e_01's 99 is not written, and a negative -3 is accepted.
    EXPECT_EQ(model.Store.NewSectionRecords[0], "1;-3;90;0;0;45;8;7800;2,1e11;1,6e11;0;0;");
}

TEST_F(NewSectionDialog, AfterOkTheDialogStartsAgainButKeepsTheMaterial)
{
    Open(StraightSection);
    Type(dialog.e_01, "2");
    Type(dialog.e_02, "30");
    Type(dialog.e_03, "7");
    Type(dialog.eM1, "7850");
    Type(dialog.eM3, "8,1e10");
    for (TDEingabe *edit : dialog.DirectEdits)
        Type(edit, "3");
    Type(dialog.e_Jk, "0.5");
    // ThenOk accepts the support dialog with its defaults, so sZ_1 adds one support line, and OK
    // then writes three records: section, J and support.
    modal.ThenOk();
    dialog.sZ_1->click();
    ASSERT_EQ(dialog.SupportLines().size(), 1);
    dialog.b1->click();
    ASSERT_EQ(model.Store.NewSectionRecords.size(), 3);

    // After OK the geometry edits fall back to 0, the element counts e_03 and e_14 to 1, the
    // direct edits and both label rows to 0, and k_Jk to 1. The pictures return to direct entry
    // and the supports are cleared.
    for (TDEingabe *edit : {dialog.e_01, dialog.e_02, dialog.e_11, dialog.e_12, dialog.e_13})
        EXPECT_EQ(edit->text(), "0") << edit->objectName().toStdString();
    EXPECT_EQ(dialog.e_03->text(), "1");
    EXPECT_EQ(dialog.e_14->text(), "1");
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(dialog.DirectEdits[i]->text(), "0") << i;
        EXPECT_EQ(dialog.StartLabels[i]->text(), "0") << i;
        EXPECT_EQ(dialog.EndLabels[i]->text(), "0") << i;
    }
    EXPECT_EQ(dialog.e_Jk->text(), "1");
    // Without this check a missing picture file would pass, because two null images compare equal.
    ASSERT_FALSE(DirectEntryPicture().isNull());
    EXPECT_EQ(dialog.StartPicture(), DirectEntryPicture());
    EXPECT_EQ(dialog.EndPicture(), DirectEntryPicture());
    EXPECT_TRUE(dialog.SupportLines().isEmpty());
    EXPECT_EQ(dialog.SupportList->count(), 0);
    // The next section starts with the last material.
    EXPECT_EQ(dialog.eM1->text(), "7850");
    // eM2 was never typed here and still shows its default.
    EXPECT_EQ(dialog.eM2->text(), "2,1e11");
    EXPECT_EQ(dialog.eM3->text(), "8,1e10");
}

TEST_F(NewSectionDialog, CancelAppendsNothingAndForgetsSupportsAndLoads)
{
    // The Cancel button and Escape in e_01 must act the same: result 2, nothing written, and the
    // support and load lists and e_01 reset.
    for (const bool escape : {false, true}) {
        Open(StraightSection);
        Type(dialog.e_01, "3");
        modal.ThenOk();
        dialog.sZ_1->click();
        modal.ThenOk();
        dialog.sL_1->click();
        ASSERT_EQ(dialog.SupportLines().size(), 1);
        ASSERT_EQ(dialog.LoadLines().size(), 1);
        if (escape)
            QTest::keyClick(dialog.e_01, Qt::Key_Escape);
        else
            dialog.b2->click();

        EXPECT_EQ(dialog.result(), 2) << escape;
        EXPECT_FALSE(dialog.isVisible()) << escape;
        EXPECT_TRUE(model.Store.NewSectionRecords.isEmpty()) << escape;
        EXPECT_TRUE(dialog.SupportLines().isEmpty()) << escape;
        EXPECT_TRUE(dialog.LoadLines().isEmpty()) << escape;
        EXPECT_EQ(dialog.e_01->text(), "0") << escape;
    }
}

// Five dialogs open: four are accepted and the last is cancelled and adds no line. The rigid
// support writes 6 with position 0 and 1e99 in the other fields. The foundation writes 9, with
// eS_2 and eS_3 appearing twice. Load q carries "2,5" as typed and 1000. Load o carries 500 twice.
// OK writes all supports first and then all loads, each in the order added, after the section and
// J lines, which mid(2) skips.
TEST_F(NewSectionDialog, SupportsThenLoadsFollowTheSectionInTheOrderAdded)
{
    Open(StraightSection);
    Type(dialog.e_01, "4");
    modal.ThenOk(); // rigid, untouched
    dialog.sZ_1->click();
    modal.ThenOk([](QDialog &shown) {
        auto &support = static_cast<TStutze &>(shown);
        support.eS_2->setText("1e6");
        support.eS_3->setText("2e6");
    });
    DoubleClick(dialog.sZ_4);
    modal.ThenOk([](QDialog &shown) {
        auto &load = static_cast<TBelastung &>(shown);
        load.eL_0->setText("2,5");
        load.eL_02->setText("1000");
    });
    dialog.sL_1->click();
    modal.ThenOk([](QDialog &shown) {
        auto &load = static_cast<TBelastung &>(shown);
        load.eL_02->setText("500");
    });
    dialog.sL_3->click();
    modal.ThenCancel(); // a cancelled support adds nothing
    DoubleClick(dialog.sZ_3);
    EXPECT_EQ(modal.Shown, 5);

    const QStringList supports{"6;0;1e99;1e99;1e99;1e99;1e99;1e99;",
                               "9;0;0;1e6;2e6;0;0;0;0;1e6;2e6;0;0;0;"};
    const QStringList loads{"q;2,5;0;1000;0;", "o;0;0;500;0;0;0;0;0;500;0;0;0;0;"};
    EXPECT_EQ(ListLines(*dialog.SupportList), supports);
    EXPECT_EQ(ListLines(*dialog.LoadList), loads);
    dialog.b1->click();
    EXPECT_EQ(model.Store.NewSectionRecords.mid(2), supports + loads);
}

TEST_F(NewSectionDialog, LaterSupportButtonsOpenOnADoubleClick)
{
    Open(StraightSection);
    // Unlike sZ_1, which opens on a single click, single clicks on these three buttons open
    // nothing.
    for (QToolButton *button : {dialog.sZ_2, dialog.sZ_3, dialog.sZ_4})
        QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(modal.Shown, 0);

    // Double-clicks on sZ_2, sZ_3 and sZ_4 open the support dialog set to Prop, MultiPurpose and
    // Foundation in that order.
    const SupportButton kinds[] = {SupportButton::Prop, SupportButton::MultiPurpose,
                                   SupportButton::Foundation};
    const QToolButton *buttons[] = {dialog.sZ_2, dialog.sZ_3, dialog.sZ_4};
    for (int i = 0; i < 3; ++i) {
        modal.ThenCancel();
        DoubleClick(const_cast<QToolButton *>(buttons[i]));
        EXPECT_EQ(modal.Shown, i + 1);
        EXPECT_EQ(stutze.Button(), kinds[i]);
    }
    EXPECT_TRUE(dialog.SupportLines().isEmpty());
}

TEST_F(NewSectionDialog, SupportAndLoadDialogsGetTheSection)
{
    Open(StraightSection);
    // The comma in "3,5" is read as a decimal point, so the support dialog gets a length of 3.5
    // with the unit m.
    Type(dialog.e_01, "3,5");
    modal.ThenCancel();
    dialog.sZ_1->click();
    EXPECT_EQ(stutze.Kind, StraightSection);
    EXPECT_DOUBLE_EQ(stutze.L, 3.5);
    EXPECT_EQ(stutze.a_2->text(), "m");

    // The kind is switched to an arc without reopening. The load dialog then gets length 0, the
    // radius from e_11 and the angle from e_13, with the unit Grad.
    dialog.PresetNewSection(ArcSection);
    Type(dialog.e_11, "2");
    Type(dialog.e_13, "90");
    modal.ThenCancel();
    dialog.sL_2->click();
    EXPECT_EQ(belastung.Kind, ArcSection);
    EXPECT_DOUBLE_EQ(belastung.L, 0.0);
    EXPECT_DOUBLE_EQ(belastung.R, 2.0);
    EXPECT_DOUBLE_EQ(belastung.A, 90.0);
    EXPECT_EQ(belastung.a_2->text(), "Grad");
    // The picture of the button that opened it.
    EXPECT_FALSE(belastung.sG->icon().isNull());
}

TEST_F(NewSectionDialog, EnterInThePositionEditStillKeepsItOnTheSection)
{
    Open(StraightSection);
    Type(dialog.e_01, "3");
    // Return is pressed in the position edit of the support dialog after 5 was typed, on a section
    // only 3 long. The line written still holds the position " 3.000", the section's end, shown
    // with three decimals.
    modal.Then([](QDialog &shown) {
        auto &support = static_cast<TStutze &>(shown);
        shown.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&shown));
        support.eS_0->setFocus();
        support.eS_0->setText("5");
        QTest::keyClick(support.eS_0, Qt::Key_Return);
    });
    dialog.sZ_1->click();
    EXPECT_EQ(dialog.SupportLines(), QStringList({"6; 3.000;1e99;1e99;1e99;1e99;1e99;1e99;"}));
}

TEST_F(NewSectionDialog, PicturesSwitchOnlyForAStandardShape)
{
    FakeChooser chooser;
    dialog.SetChooser(&chooser);
    Open(StraightSection);
    // pE_E, the direct-entry panel, is visible, and in direct entry neither double-click leaves
    // the start picture Im_F.
    EXPECT_TRUE(dialog.pE_E->isVisible());
    for (QWidget *target :
         {static_cast<QWidget *>(dialog.Im_F), static_cast<QWidget *>(dialog.o_02)}) {
        DoubleClick(target);
        EXPECT_TRUE(dialog.Im_F->isVisible());
        EXPECT_FALSE(dialog.Im_W->isVisible());
    }

    chooser.Answers.push_back(Rectangle());
    dialog.sb_W->click();
    // Once a standard shape is chosen the panel hides, a double-click on Im_F shows the end
    // picture Im_W, and one on L_22 goes back to the start picture.
    EXPECT_FALSE(dialog.pE_E->isVisible());
    DoubleClick(dialog.Im_F);
    EXPECT_FALSE(dialog.Im_F->isVisible());
    EXPECT_TRUE(dialog.Im_W->isVisible());
    DoubleClick(dialog.L_22);
    EXPECT_TRUE(dialog.Im_F->isVisible());
    EXPECT_FALSE(dialog.Im_W->isVisible());
}

TEST_F(NewSectionDialog, WithoutACrossSectionDialogTheProfileButtonIsOff)
{
    Open(StraightSection);
    // sb_W stays off until a chooser is set, and setting one on the open dialog turns it on.
    EXPECT_FALSE(dialog.sb_W->isEnabled());
    FakeChooser chooser;
    dialog.SetChooser(&chooser);
    EXPECT_TRUE(dialog.sb_W->isEnabled());
}

TEST_F(NewSectionDialog, AStandardShapeIsWrittenWithItsDimensions)
{
    FakeChooser chooser;
    dialog.SetChooser(&chooser);
    Open(StraightSection);
    Type(dialog.eS01, "5");
    Type(dialog.e_Jk, "0.9");
    chooser.Answers.push_back(Rectangle());
    dialog.sb_W->click();

    // The chooser was started in direct entry with the values typed here.
    ASSERT_EQ(chooser.Presets.size(), 1u);
    EXPECT_EQ(chooser.Presets[0].SectionMode, DirectEntryMode);
    EXPECT_EQ(chooser.Presets[0].Values[0], "5");
    EXPECT_EQ(chooser.Presets[0].TorsionFactor, "0.9");
    EXPECT_EQ(chooser.Presets[0].StartPicture, DirectEntryPicture());

    const SectionChoice rectangle = Rectangle();
    // Both the direct edits and the start labels take the start values, while the end labels take
    // the end values.
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(dialog.DirectEdits[i]->text(), rectangle.StartValues[i]) << i;
        EXPECT_EQ(dialog.StartLabels[i]->text(), rectangle.StartValues[i]) << i;
        EXPECT_EQ(dialog.EndLabels[i]->text(), rectangle.EndValues[i]) << i;
    }
    EXPECT_EQ(dialog.e_Jk->text(), "0.8");
    EXPECT_TRUE(dialog.e_Jk->isReadOnly());
    EXPECT_EQ(dialog.ML_2->text(), "Ip  =");
    EXPECT_EQ(dialog.StartPicture(), rectangle.StartPicture);
    EXPECT_EQ(dialog.EndPicture(), rectangle.EndPicture);
    EXPECT_TRUE(dialog.Variable());

    Type(dialog.e_01, "2");
    dialog.b1->click();
    ASSERT_EQ(model.Store.NewSectionRecords.size(), 2);
    const QString z = model.Store.NewSectionRecords[1];
    // The z line holds the 1 and ten start dimensions, then another 1 and ten end dimensions, then
    // the factor 0.8. With z, that is 1+1+10+1+10+1 = 24 fields, each ending in ';'.
    EXPECT_EQ(z, "z;1;200;0;100;0;0;0;0;0;0;0;1;300;0;100;0;0;0;0;0;0;0;0.8;");
    EXPECT_EQ(z.count(u';'), 24);
}

// Cancelling the cross-section dialog changes nothing that is written or shown.
TEST_F(NewSectionDialog, CancelledCrossSectionChoiceLeavesTheSectionAsItWas)
{
    FakeChooser chooser;
    dialog.SetChooser(&chooser);

    // From direct entry.
    Open(StraightSection);
    Type(dialog.e_01, "2");
    Type(dialog.eS01, "0.01");
    // No answer is queued, and this click leaves the direct entry as it was.
    dialog.sb_W->click();
    EXPECT_TRUE(dialog.pE_E->isVisible());
    EXPECT_EQ(dialog.eS01->text(), "0.01");
    EXPECT_EQ(dialog.StartPicture(), DirectEntryPicture());
    EXPECT_EQ(dialog.AcceptedChoice().SectionMode, DirectEntryMode);
    dialog.b1->click();
    ASSERT_EQ(model.Store.NewSectionRecords.size(), 2);
    EXPECT_EQ(model.Store.NewSectionRecords[1], "J;0.01;0;0;0;0;0;0;0;1;");

    // From a standard shape: the next cross-section dialog starts from it,
    // and its Cancel keeps it.
    Open(StraightSection);
    Type(dialog.e_01, "2");
    chooser.Answers.push_back(Rectangle());
    dialog.sb_W->click();
    dialog.sb_W->click();
    // Three presets in all: one from the first part and two from this part. The third preset comes
    // from the second click and starts from the rectangle accepted on the first. With no answer
    // left, that second click keeps the rectangle.
    ASSERT_EQ(chooser.Presets.size(), 3u);
    EXPECT_EQ(chooser.Presets[2].SectionMode, 1);
    EXPECT_EQ(chooser.Presets[2].StartDimensions, Rectangle().StartDimensions);
    EXPECT_TRUE(chooser.Presets[2].Variable);
    EXPECT_EQ(dialog.AcceptedChoice().SectionMode, 1);
    EXPECT_FALSE(dialog.pE_E->isVisible());
    EXPECT_EQ(dialog.eS01->text(), " 2.000e-2");
    EXPECT_EQ(dialog.StartPicture(), Rectangle().StartPicture);
    model.Store.NewSectionRecords.clear();
    dialog.b1->click();
    ASSERT_EQ(model.Store.NewSectionRecords.size(), 2);
    EXPECT_TRUE(model.Store.NewSectionRecords[1].startsWith("z;1;200;0;100;"));
}

TEST_F(NewSectionDialog, ADrawnProfileGivesItsValuesAndText)
{
    FakeChooser chooser;
    dialog.SetChooser(&chooser);
    Open(StraightSection);
    SectionChoice profile;
    profile.Values = {" 1.000e-3", " 2.000e-6", " 3.000e-6", " 4.000e-8",
                      " 0.000",    " 0.000e+0", " 0.000e+0"};
    // With all values disabled, eS01 becomes read-only in practice (disabled), but the
    // direct-entry panel stays visible and k_Jk stays editable, unlike with a standard shape.
    profile.ValuesEnabled = {false, false, false, false, false, false, false};
    profile.TorsionFactor = "1";
    profile.TorsionCaption = "Ik  =";
    profile.ProfileText = {"~0.00;0.000;0.000;0;1", "line 1", "line 2"};
    chooser.Answers.push_back(profile);
    dialog.sb_W->click();

    EXPECT_TRUE(dialog.pE_E->isVisible());
    EXPECT_FALSE(dialog.eS01->isEnabled());
    EXPECT_FALSE(dialog.e_Jk->isReadOnly());
    EXPECT_EQ(dialog.ML_2->text(), "Ik  =");
    // The fourth chooser value, 4.000e-8, shows in o_07 and is the second field of the J line, the
    // place eS07 took in the first OK test. The values keep their leading spaces, and the J line
    // ends with 0 and the factor 1.
    EXPECT_EQ(dialog.o_07->text(), " 4.000e-8");
    EXPECT_EQ(dialog.AcceptedChoice().ProfileText, profile.ProfileText);
    Type(dialog.e_01, "1");
    dialog.b1->click();
    ASSERT_EQ(model.Store.NewSectionRecords.size(), 2);
    EXPECT_EQ(model.Store.NewSectionRecords[1],
              "J; 1.000e-3; 4.000e-8; 2.000e-6; 3.000e-6; 0.000; 0.000e+0; 0.000e+0;0;1;");
    // The next section is entered directly again, with free edits.
    dialog.PresetNewSection(StraightSection);
    EXPECT_TRUE(dialog.eS01->isEnabled());
    EXPECT_TRUE(dialog.AcceptedChoice().ProfileText.isEmpty());
    EXPECT_EQ(dialog.ML_2->text(), "Ip  =");
}

TEST_F(NewSectionDialog, TorsionFactorBecomesZeroOnlyBelowTheBuildersThreshold)
{
    Open(StraightSection);
    // Leaving k_Jk keeps 0.0005 and 0,00087 as typed but turns 0.000001 and -1 into " 0.00e+0".
    // The unreadable "1e" is left as it is and is refused only on OK.
    const std::pair<const char *, const char *> cases[] = {
        {"0.0005", "0.0005"}, {"0,00087", "0,00087"}, {"0.000001", " 0.00e+0"},
        {"-1", " 0.00e+0"},   {"1e", "1e"},
    };
    for (const auto &[typed, left] : cases) {
        dialog.e_Jk->setFocus();
        dialog.e_Jk->setText(typed);
        dialog.e_01->setFocus();
        EXPECT_EQ(dialog.e_Jk->text(), left) << typed;
    }
}

// Field is the edit's objectName, Text is the text typed into it, and Named is the field name
// expected in the refusal message.
struct BadInput
{
    const char *Field;
    const char *Text;
    const char *Named;
};

TEST_F(NewSectionDialog, OkRefusesAFieldThatIsNotANumber)
{
    const BadInput cases[] = {
        {"e_01", "-", "Länge"},   {"e_02", "", "Wende um"}, {"e_03", "1e", "Elemente"},
        {"eM1", "abc", "Wichte"}, {"eM2", "2,1e", "E"},     {"eM5", "1.2.3", "Dämpfung E,D"},
        {"eS01", "-", "S"},       {"eS07", "1e", "Ip"},     {"eS06", "x", "b_CK"},
        {"e_Jk", "", "k_Jk"},
    };
    // A support is added in each pass so the test can check that a refusal keeps it. An empty text
    // counts as not a number for e_02 and for e_Jk.
    for (const BadInput &c : cases) {
        Open(StraightSection);
        Type(dialog.e_01, "2");
        modal.ThenOk();
        dialog.sZ_1->click();
        auto *edit = dialog.findChild<TDEingabe *>(c.Field);
        ASSERT_NE(edit, nullptr) << c.Field;
        const QString before = edit->text();
        edit->setText(c.Text);
        prompt.Texts.clear();
        dialog.b1->click();

        ASSERT_EQ(prompt.Texts.size(), 1) << c.Field;
        EXPECT_EQ(prompt.Texts[0], NotANumberMessage(LanguageGerman, c.Named, c.Text)) << c.Field;
        EXPECT_TRUE(dialog.isVisible()) << c.Field;
        EXPECT_TRUE(edit->hasFocus()) << c.Field;
        EXPECT_EQ(edit->text(), c.Text) << c.Field;
        EXPECT_EQ(dialog.SupportLines().size(), 1) << c.Field;
        EXPECT_TRUE(model.Store.NewSectionRecords.isEmpty()) << c.Field;
        dialog.b2->click();
        // The material outlives a reset.
        edit->setText(before);
    }
}

TEST_F(NewSectionDialog, OnlyTheEditsOfTheSectionKindAreChecked)
{
    Open(ArcSection);
    // e_01 is not written for an arc, so its bad text is never checked.
    Type(dialog.e_01, "-"); // not written for an arc
    Type(dialog.e_11, "2");
    Type(dialog.e_13, "90");
    dialog.b1->click();
    EXPECT_TRUE(prompt.Texts.isEmpty());
    EXPECT_EQ(model.Store.NewSectionRecords.size(), 2);
}

TEST_F(NewSectionDialog, ASupportNeedsTheSectionsExtentAsANumber)
{
    Open(ArcSection);
    Type(dialog.e_11, "2");
    // sZ_1 needs e_13 as a number before it opens anything. "9o" is refused under the name
    // Kreisbogen, focus goes to e_13, and no support dialog is shown.
    Type(dialog.e_13, "9o");
    dialog.sZ_1->click();
    EXPECT_EQ(modal.Shown, 0);
    ASSERT_EQ(prompt.Texts.size(), 1);
    EXPECT_EQ(prompt.Texts[0], NotANumberMessage(LanguageGerman, "Kreisbogen", "9o"));
    EXPECT_TRUE(dialog.e_13->hasFocus());
}

TEST_F(NewSectionDialog, StandardShapeDimensionsMustReadBack)
{
    FakeChooser chooser;
    dialog.SetChooser(&chooser);
    Open(StraightSection);
    SectionChoice broken = Rectangle();
    // Dimensions returned by the chooser are read again on OK. The broken end dimension is refused
    // with its text in quotes, nothing is written, and the dialog stays open.
    broken.EndDimensions[2] = "1e";
    chooser.Answers.push_back(broken);
    dialog.sb_W->click();
    Type(dialog.e_01, "2");
    dialog.b1->click();
    ASSERT_EQ(prompt.Texts.size(), 1);
    EXPECT_TRUE(prompt.Texts[0].contains("\"1e\""));
    EXPECT_TRUE(model.Store.NewSectionRecords.isEmpty());
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(NewSectionDialog, PresetForANewSection)
{
    // PresetNewSection works without showing the dialog: it sets the kind, clears records left
    // from before and loads the arc's start picture from IconDir.
    model.Store.NewSectionRecords = {"left over"};
    dialog.PresetNewSection(ArcSection);
    EXPECT_EQ(dialog.NewSectionKind, ArcSection);
    EXPECT_TRUE(model.Store.NewSectionRecords.isEmpty());
    EXPECT_EQ(dialog.StartPicture(), QImage(IconDir + "z_00.bmp"));
    EXPECT_FALSE(dialog.StartPicture().isNull());

    dialog.PresetNewSection(StraightSection);
    EXPECT_EQ(dialog.NewSectionKind, StraightSection);
    EXPECT_TRUE(dialog.p_1->isEnabled());
    EXPECT_FALSE(dialog.p_2->isEnabled());
}

TEST_F(NewSectionDialog, MissingPicturesShowAnEmptyImage)
{
    // With the pictures missing, the images are null, but OK still writes both records and nothing
    // is refused.
    context.IconDir = QStringLiteral("/nonexistent/Ico/");
    Open(StraightSection);
    EXPECT_TRUE(dialog.StartPicture().isNull());
    EXPECT_TRUE(dialog.Im_F->pixmap().isNull());
    Type(dialog.e_01, "1");
    dialog.b1->click();
    EXPECT_EQ(model.Store.NewSectionRecords.size(), 2);
    EXPECT_TRUE(prompt.Texts.isEmpty());
}

TEST_F(NewSectionDialog, F1OpensTheHelpPageOfTheLanguage)
{
    for (int language : {LanguageGerman, LanguageRussian, -1}) {
        model.State.LanguageIndex = language;
        Open(StraightSection);
        desktop.Opened.clear();
        // F1 pressed inside an edit still opens the help page of the dialog's language, and -1 is
        // included.
        QTest::keyClick(dialog.e_01, Qt::Key_F1);
        EXPECT_EQ(desktop.Opened, QStringList({HelpPageAddress(language)})) << language;
    }
}

TEST_F(NewSectionDialog, CaptionsInEachLanguage)
{
    // ApplyLanguage works on a hidden dialog. Here -1 gives the English texts, while the
    // new-project dialog gives German items for -1.
    dialog.ApplyLanguage(LanguageEnglish);
    EXPECT_EQ(dialog.gb_0->title(), "  Beam section  ");
    EXPECT_EQ(dialog.gB_M->title(), "  Material data  ");
    EXPECT_EQ(dialog.gB_2->title(), "  Supports  ");
    EXPECT_EQ(dialog.gB_3->title(), "  Load  ");
    EXPECT_EQ(dialog.b2->text(), "Cancel");
    EXPECT_EQ(dialog.L_13->text(), "Arc");
    EXPECT_EQ(dialog.sb_W->text(), "Profile editor");
    EXPECT_EQ(dialog.Lb_1->text(), "1 - Direct data entry.");

    dialog.ApplyLanguage(LanguageRussian);
    EXPECT_EQ(dialog.b2->text(), QString::fromUtf8("Отменить"));
    EXPECT_EQ(dialog.sb_W->text(), QString::fromUtf8("Выбор профиля"));

    // No language chosen yet: English.
    dialog.ApplyLanguage(-1);
    EXPECT_EQ(dialog.b2->text(), "Cancel");
    EXPECT_EQ(dialog.Lb_1->text(), "1 - Direct data entry.");
}

} // namespace
