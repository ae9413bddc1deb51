// The support and load dialogs on their own: presets per kind, units, the
// position limit when the position edit is left and when Enter confirms,
// the end values of a distributed load, captions by language, F1 and
// refused input.
#include "DialogGlyphs.h"
#include "HelpPage.h"
#include "LanguageTexts.h"
#include "Model.h"
#include "QtPrinters.h"
#include "TBelastung.h"
#include "TDEingabe.h"
#include "TStutze.h"
#include "support/DialogTestKit.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// A straight section 3 m long.
const PositionLimits Straight3{StraightSection, 3, 0, 0};
// An arc of radius 2 turning through 90 degrees.
const PositionLimits Arc90{ArcSection, 0, 2, 90};

template <class Dialog> using PositionDialogTest = LinkedDialogTest<Dialog>;

using SupportDialog = PositionDialogTest<TStutze>;
using LoadDialog = PositionDialogTest<TBelastung>;

// Enabled states of the six edits in order, compared with each kind's mask of free values.
std::vector<bool> Enabled(const std::array<TDEingabe *, 6> &edits)
{
    std::vector<bool> enabled;
    for (const TDEingabe *edit : edits)
        enabled.push_back(edit->isEnabled());
    return enabled;
}

TEST_F(SupportDialog, EachKindStartsWithItsValuesAndUnits)
{
    // Rigid supports start at 1e99 in every edit; the other kinds start at 0.
    const QStringList rigid(6, "1e99"), zeros(6, "0");
    const QStringList pointUnits{"N / m", "N / m", "N / m", "Nm / rad", "Nm / rad", "Nm / rad"};
    // A foundation is bedded along the section, so its stiffnesses are per metre.
    const QStringList foundationUnits{"(N/m)/m",    "(N/m)/m",    "(N/m)/m",
                                      "(Nm/rad)/m", "(Nm/rad)/m", "(Nm/rad)/m"};
    struct Case
    {
        SupportButton Button;
        QStringList Values;
        std::vector<bool> Free;
        bool PositionFree;
        QStringList Units;
    } cases[] = {
        {SupportButton::Rigid, rigid, {true, true, true, true, true, true}, true, pointUnits},
        {SupportButton::Prop, zeros, {false, true, true, false, false, false}, true, pointUnits},
        {SupportButton::MultiPurpose, zeros, std::vector<bool>(6, true), true, pointUnits},
        {SupportButton::Foundation, zeros, std::vector<bool>(6, true), false, foundationUnits},
    };
    for (const Case &c : cases) {
        // Whatever the dialog held before.
        for (TDEingabe *edit : dialog.Stiffnesses)
            edit->setText("7");
        dialog.eS_0->setText("2");
        dialog.Preset(c.Button, Straight3, SupportGlyph(c.Button));
        const int n = static_cast<int>(c.Button);
        EXPECT_EQ(Texts(dialog.Stiffnesses), c.Values) << n;
        EXPECT_EQ(Enabled(dialog.Stiffnesses), c.Free) << n;
        // Only a foundation locks the position; its record always writes 0 there.
        EXPECT_EQ(dialog.eS_0->isEnabled(), c.PositionFree) << n;
        EXPECT_EQ(dialog.eS_0->text(), "0") << n;
        EXPECT_EQ(Texts(dialog.Units), c.Units) << n;
        // The glyph passed to Preset becomes the button icon.
        EXPECT_FALSE(dialog.sG->icon().isNull()) << n;
    }
}

TEST_F(SupportDialog, PositionUnitFollowsTheSection)
{
    // A straight section gives the position in metres and stores its length in L.
    dialog.Preset(SupportButton::Rigid, Straight3, {});
    EXPECT_EQ(dialog.a_2->text(), "m");
    EXPECT_DOUBLE_EQ(dialog.L, 3.0);
    // An arc gives the position in degrees; L drops to 0 and R and A take the radius and angle.
    dialog.Preset(SupportButton::Rigid, Arc90, {});
    EXPECT_EQ(dialog.a_2->text(), "Grad");
    EXPECT_DOUBLE_EQ(dialog.L, 0.0);
    EXPECT_DOUBLE_EQ(dialog.R, 2.0);
    EXPECT_DOUBLE_EQ(dialog.A, 90.0);
}

// Out-of-range positions are clamped and focus is pulled back to the edit. Positions inside the
// range, an arc of radius 0 and text that is no number are left alone and focus moves on; "1e" is
// refused later by OK.
TEST_F(SupportDialog, LeavingThePositionKeepsItOnTheSection)
{
    const struct
    {
        PositionLimits Section;
        const char *Typed;
        const char *Left;
        bool Refocused;
    } cases[] = {
        {Straight3, "5", " 3.000", true},
        {Straight3, "-1", "0", true},
        {Straight3, "2,5", "2,5", false},
        {Arc90, "120", " 90.000", true},
        {Arc90, "45", "45", false},
        {{ArcSection, 0, -2, 90}, "120", " 90.000", true},
        {{ArcSection, 0, 0, 90}, "120", "120", false},
        {Straight3, "1e", "1e", false},
    };
    // The dialog must be shown so that moving focus sends the focus-out that triggers the check.
    Show();
    for (const auto &c : cases) {
        dialog.Preset(SupportButton::MultiPurpose, c.Section, {});
        dialog.eS_0->setFocus();
        dialog.eS_0->setText(c.Typed);
        dialog.eS_2->setFocus();
        EXPECT_EQ(dialog.eS_0->text(), c.Left) << c.Typed;
        EXPECT_EQ(dialog.eS_0->hasFocus(), c.Refocused) << c.Typed;
    }
}

TEST_F(SupportDialog, EnterFromThePositionConfirmsWithinTheSection)
{
    dialog.Preset(SupportButton::Prop, Straight3, {});
    Show();
    dialog.eS_0->setFocus();
    QTest::keyClicks(dialog.eS_0, "7");
    // Enter runs the same clamp before the record is written, so the 7 typed on a 3 m section
    // becomes " 3.000".
    QTest::keyClick(dialog.eS_0, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), 1);
    EXPECT_FALSE(dialog.isVisible());
    // A prop writes kind 7, the clamped position and zeros, since only Cn and Cb are free and both
    // are 0.
    EXPECT_EQ(dialog.RecordLine(), "7; 3.000;0;0;0;0;0;0;");
}

TEST_F(SupportDialog, OkRefusesAValueThatIsNotANumber)
{
    const struct
    {
        SupportButton Button;
        const char *Field;
        const char *Text;
        const char *Named;
    } cases[] = {
        {SupportButton::Rigid, "eS_0", "-", "Entfernung von Bestandteilsanfang"},
        {SupportButton::MultiPurpose, "eS_1", "1e", "Ck"},
        {SupportButton::Prop, "eS_3", "", "Cb"},
        {SupportButton::Foundation, "eS_6", "abc", "Ub"},
    };
    for (const auto &c : cases) {
        dialog.Preset(c.Button, Straight3, {});
        Show();
        auto *edit = dialog.findChild<TDEingabe *>(c.Field);
        ASSERT_NE(edit, nullptr);
        edit->setText(c.Text);
        prompt.Texts.clear();
        dialog.b1->click();
        // Exactly one message: the first bad field stops the check.
        ASSERT_EQ(prompt.Texts.size(), 1) << c.Field;
        EXPECT_EQ(prompt.Texts[0], NotANumberMessage(LanguageGerman, c.Named, c.Text));
        EXPECT_EQ(prompt.Captions[0], dialog.windowTitle());
        EXPECT_TRUE(dialog.isVisible()) << c.Field;
        EXPECT_EQ(dialog.result(), 0) << c.Field;
        // The refused text stays and keeps focus, and the dialog stays open with result 0.
        EXPECT_EQ(edit->text(), c.Text) << c.Field;
        EXPECT_TRUE(edit->hasFocus()) << c.Field;
    }
    // Values that are not written are not checked: a prop's Ck.
    dialog.Preset(SupportButton::Prop, Straight3, {});
    // A prop's Ck is not written to its record, so bad text there is not checked and OK succeeds.
    dialog.eS_1->setText("x");
    prompt.Texts.clear();
    dialog.b1->click();
    EXPECT_TRUE(prompt.Texts.isEmpty());
    EXPECT_EQ(dialog.result(), 1);
}

TEST_F(SupportDialog, CancelClosesWithTwo)
{
    dialog.Preset(SupportButton::Rigid, Straight3, {});
    Show();
    dialog.b2->click();
    // Cancel gives 2, which sets it apart from OK's 1 and from a refusal's 0.
    EXPECT_EQ(dialog.result(), 2);
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(SupportDialog, CaptionsFollowTheLanguageWhenShown)
{
    const struct
    {
        int Language;
        const char *Caption;
        const char *Cancel;
        const char *Distance;
    } cases[] = {
        {LanguageGerman, "Stütze", "Abbrechen", "Entfernung von Bestandteilsanfang"},
        {LanguageEnglish, "Support", "Cancel", "The distance from the start of the section"},
        {LanguageRussian, "Опора", "Отменить", "Растояние от начала участка"},
        // No language chosen yet: the texts stay as they were.
        {-1, "Опора", "Отменить", "Растояние от начала участка"},
    };
    // Texts are set on show; the -1 case relies on the Russian case run just before it, because an
    // unknown language changes nothing.
    for (const auto &c : cases) {
        model.State.LanguageIndex = c.Language;
        Show();
        EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8(c.Caption)) << c.Language;
        EXPECT_EQ(dialog.b2->text(), QString::fromUtf8(c.Cancel)) << c.Language;
        EXPECT_EQ(dialog.a_1->text(), QString::fromUtf8(c.Distance)) << c.Language;
        dialog.hide();
    }
}

TEST_F(SupportDialog, F1OpensTheHelpPage)
{
    model.State.LanguageIndex = LanguageEnglish;
    Show();
    // F1 from a stiffness edit opens the help page in the model's language.
    QTest::keyClick(dialog.eS_3, Qt::Key_F1);
    EXPECT_EQ(desktop.Opened, QStringList({HelpPageAddress(LanguageEnglish)}));
}

TEST_F(LoadDialog, EachKindNamesAndFreesItsValues)
{
    const struct
    {
        LoadButton Button;
        QStringList Names;
        QStringList Units;
        std::vector<bool> Free;
        bool PositionFree;
        int Width;
    } cases[] = {
        {LoadButton::PointForce,
         {"Qk", "Qn", "Qb", "Mk", "Mn", "Mb"},
         {"N", "N", "N", "Nm", "Nm", "Nm"},
         {true, true, true, false, false, false},
         true,
         278},
        {LoadButton::PointMoment,
         {"Qk", "Qn", "Qb", "Mk", "Mn", "Mb"},
         {"N", "N", "N", "Nm", "Nm", "Nm"},
         {false, false, false, true, true, true},
         true,
         278},
        {LoadButton::Distributed,
         {"qk", "qn", "qb", "mk", "mn", "mb"},
         {"N / m", "N / m", "N / m", "Nm / m", "Nm / m", "Nm / m"},
         std::vector<bool>(6, true),
         false,
         TBelastung::WideWidth},
    };
    // Shown first so the p_L panel's visibility means something.
    Show();
    for (const auto &c : cases) {
        // Prefilled with 9 to show that each Preset resets the start values to 0.
        for (TDEingabe *edit : dialog.StartValues)
            edit->setText("9");
        dialog.Preset(c.Button, Straight3, LoadGlyph(c.Button));
        const int n = static_cast<int>(c.Button);
        EXPECT_EQ(Texts(dialog.StartValues), QStringList(6, "0")) << n;
        EXPECT_EQ(Texts(dialog.EndValues), QStringList(6, "0")) << n;
        EXPECT_EQ(Texts(dialog.Names), c.Names) << n;
        EXPECT_EQ(Texts(dialog.Units), c.Units) << n;
        EXPECT_EQ(Enabled(dialog.StartValues), c.Free) << n;
        EXPECT_EQ(dialog.eL_0->isEnabled(), c.PositionFree) << n;
        EXPECT_EQ(dialog.width(), c.Width) << n;
        EXPECT_EQ(dialog.p_L->isVisible(), c.Button == LoadButton::Distributed) << n;
        // OK stays at the right edge.
        EXPECT_EQ(dialog.b1->x() + 89, c.Width) << n;
    }
    // A distributed load's end values wait for cb_2.
    EXPECT_FALSE(dialog.cb_2->isChecked());
    EXPECT_EQ(Enabled(dialog.EndValues), std::vector<bool>(6, false));
    // cb_2 switches the end edits on and off.
    dialog.cb_2->click();
    EXPECT_EQ(Enabled(dialog.EndValues), std::vector<bool>(6, true));
    dialog.cb_2->click();
    EXPECT_EQ(Enabled(dialog.EndValues), std::vector<bool>(6, false));
}

TEST_F(LoadDialog, AMomentIsGivenInNewtonMetres)
{
    dialog.Preset(LoadButton::PointMoment, Arc90, {});
    for (QLabel *unit : {dialog.a_08, dialog.a_010, dialog.a_012})
        EXPECT_EQ(unit->text(), "Nm");
    EXPECT_EQ(dialog.a_2->text(), "Grad");
    dialog.eL_0->setText("45");
    // eL_05 is the second moment; the record then holds kind m, position 45 and the three moments
    // 0, 250 and 0.
    dialog.eL_05->setText("250");
    dialog.b1->click();
    EXPECT_EQ(dialog.RecordLine(), "m;45;0;250;0;");
}

TEST_F(LoadDialog, StartValuesCarryOverToTheEndUnlessItVaries)
{
    dialog.Preset(LoadButton::Distributed, Straight3, {});
    Show();
    // Leaving a start value copies it to the end.
    dialog.eL_02->setFocus();
    // Leaving a start value copies it to the matching end edit.
    dialog.eL_02->setText("1000");
    dialog.eL_05->setFocus();
    EXPECT_EQ(dialog.eL_12->text(), "1000");
    // Enter from a start value without leaving it: still equal ends.
    dialog.eL_05->setText("30");
    // Enter from a start value that was never left still gives equal ends: 30 appears as both the
    // start value and the end value.
    QTest::keyClick(dialog.eL_05, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), 1);
    // The record holds kind o, position 0, the six start values, then the six end values.
    EXPECT_EQ(dialog.RecordLine(), "o;0;0;1000;0;0;30;0;0;1000;0;0;30;0;");

    // A varying load keeps the end values typed after the start values.
    dialog.Preset(LoadButton::Distributed, Straight3, {});
    Show();
    // The load now varies, so the end values are typed rather than copied.
    dialog.cb_2->click();
    dialog.eL_02->setFocus();
    dialog.eL_02->setText("1000");
    dialog.eL_12->setFocus();
    // The end value typed after the start value was left is the one that stays: 2000.
    dialog.eL_12->setText("2000");
    dialog.b1->click();
    EXPECT_EQ(dialog.result(), 1);
    EXPECT_EQ(dialog.RecordLine(), "o;0;0;1000;0;0;0;0;0;2000;0;0;0;0;");
}

TEST_F(LoadDialog, LeavingThePositionKeepsItOnTheSection)
{
    dialog.Preset(LoadButton::PointForce, Arc90, {});
    Show();
    dialog.eL_0->setFocus();
    dialog.eL_0->setText("120");
    dialog.eL_01->setFocus();
    // An arc of 90 degrees clamps 120 to its angle, and focus goes back to the position edit.
    EXPECT_EQ(dialog.eL_0->text(), " 90.000");
    EXPECT_TRUE(dialog.eL_0->hasFocus());
}

TEST_F(LoadDialog, OkRefusesAValueThatIsNotANumber)
{
    const struct
    {
        LoadButton Button;
        bool Variable;
        const char *Field;
        const char *Text;
        const char *Named;
    } cases[] = {
        {LoadButton::PointForce, false, "eL_0", "1e", "Entfernung von Bestandteilsanfang"},
        {LoadButton::PointForce, false, "eL_02", "-", "Qn"},
        {LoadButton::PointMoment, false, "eL_06", "", "Mb"},
        {LoadButton::Distributed, true, "eL_13", "1,2,3", "qb (Ende)"},
    };
    for (const auto &c : cases) {
        dialog.Preset(c.Button, Straight3, {});
        Show();
        // Checked first so the end edits are enabled and included in the check.
        if (c.Variable) dialog.cb_2->click();
        auto *edit = dialog.findChild<TDEingabe *>(c.Field);
        ASSERT_NE(edit, nullptr) << c.Field;
        edit->setText(c.Text);
        prompt.Texts.clear();
        dialog.b1->click();
        ASSERT_EQ(prompt.Texts.size(), 1) << c.Field;
        EXPECT_EQ(prompt.Texts[0], NotANumberMessage(LanguageGerman, c.Named, c.Text));
        EXPECT_TRUE(dialog.isVisible()) << c.Field;
        EXPECT_EQ(edit->text(), c.Text) << c.Field;
    }
}

TEST_F(LoadDialog, CaptionsFollowTheLanguageWhenShown)
{
    const struct
    {
        int Language;
        const char *Variable;
        const char *Cancel;
    } cases[] = {
        {LanguageGerman, "Veränderlich", "Abbrechen"},
        {LanguageEnglish, "Variable", "Cancel"},
        {LanguageRussian, "Переменная", "Отменить"},
        {-1, "Переменная", "Отменить"},
    };
    for (const auto &c : cases) {
        model.State.LanguageIndex = c.Language;
        Show();
        EXPECT_EQ(dialog.cb_2->text(), QString::fromUtf8(c.Variable)) << c.Language;
        EXPECT_EQ(dialog.b2->text(), QString::fromUtf8(c.Cancel)) << c.Language;
        // The window title stays "Belastung" in every language, while the other captions follow
        // the language.
        EXPECT_EQ(dialog.windowTitle(), "Belastung");
        dialog.hide();
    }
}

TEST_F(LoadDialog, F1OpensTheHelpPage)
{
    model.State.LanguageIndex = LanguageRussian;
    Show();
    // F1 from a value edit opens the help page in Russian, the model's language.
    QTest::keyClick(dialog.eL_01, Qt::Key_F1);
    EXPECT_EQ(desktop.Opened, QStringList({HelpPageAddress(LanguageRussian)}));
}

} // namespace
