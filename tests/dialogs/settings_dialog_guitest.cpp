// The settings dialog: what its show copies into the controls, the colour
// and folder choices, OK's check of the view values and the language taken
// from the radio buttons, F1 and its texts in each language.
#include "Colors.h"
#include "HelpPage.h"
#include "QtPrinters.h"
#include "TDEingabe.h"
#include "TEinstellungen.h"
#include "WidgetColours.h"
#include "support/DialogTestKit.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

// Runs the settings dialog in German with the colour and folder pickers played by queued steps.
class SettingsDialog : public LinkedDialogTest<TEinstellungen>
{
protected:
    void SetUp() override
    {
        LinkedDialogTest::SetUp();
        // Pickers now go through the scripted modal call; a picker with no queued step is closed
        // with 0, as if its window were shut.
        context.Modal = modal.Call();
        colours = DefaultResultColours;
        // The tenth colour is made distinct so the colour test can tell that the picker starts
        // from it.
        colours[9] = 0x112233;
    }

    ResultColourSet colours{};
    ScriptedModal modal;
};

TEST_F(SettingsDialog, ShowCopiesColoursAndLanguageAndOkKeepsThem)
{
    // Russian must check r3 when shown.
    dialog.SetShownValues(colours, LanguageRussian);
    Show();
    EXPECT_TRUE(dialog.r3->isChecked());
    EXPECT_FALSE(dialog.r1->isChecked());
    EXPECT_EQ(dialog.SampleColours(), colours);
    // Samples are found by index; index 9 is looked up by the name e10.
    EXPECT_EQ(dialog.ColourSampleLabels[0], dialog.e01);
    EXPECT_EQ(dialog.ColourSampleLabels[9], dialog.findChild<QLabel *>("e10"));
    // The sample texts show a comma separator and their units.
    EXPECT_EQ(dialog.e01->text(), "Wn'= 0,000+00  m");
    EXPECT_EQ(dialog.e10->text(), "Mk = 0,000+00  N*m");
    // b1 is OK; result 1 means accepted, and the radio choice becomes the language.
    dialog.b1->click();
    EXPECT_EQ(dialog.result(), 1);
    EXPECT_EQ(dialog.UiLanguage(), LanguageRussian);

    // A language the dialog does not know checks nothing new; r3 stays.
    dialog.SetShownValues(colours, -1);
    Show();
    EXPECT_TRUE(dialog.r3->isChecked());
    // r2 maps to English.
    dialog.r2->click();
    dialog.b1->click();
    EXPECT_EQ(dialog.UiLanguage(), LanguageEnglish);
}

TEST_F(SettingsDialog, AColourChosenForASampleAndCancelLeavesIt)
{
    dialog.SetShownValues(colours, LanguageGerman);
    Show();
    QColor started;
    // The step records the colour the picker opened with, then accepts a new one.
    modal.Then([&](QDialog &shown) {
        auto &colourDialog = dynamic_cast<QColorDialog &>(shown);
        started = colourDialog.currentColor();
        colourDialog.setCurrentColor(QColor(0x10, 0x80, 0xF0));
        colourDialog.accept();
    });
    // Clicking a sample opens the colour picker through the modal call.
    QTest::mouseClick(dialog.e10, Qt::LeftButton);
    EXPECT_EQ(BGRFromColor(started), 0x112233u);
    // QColor(0x10, 0x80, 0xF0) reads back as 0xF08010: the font colour is compared as BGR, with
    // blue in the top byte.
    EXPECT_EQ(FontColour(*dialog.e10), 0xF08010u);

    // The colour dialog cancelled: the sample keeps its colour.
    modal.Then([](QDialog &shown) {
        dynamic_cast<QColorDialog &>(shown).setCurrentColor(Qt::white);
        shown.reject();
    });
    QTest::mouseClick(dialog.e10, Qt::LeftButton);
    EXPECT_EQ(FontColour(*dialog.e10), 0xF08010u);
    // Both clicks reached the modal call, so the cancelled picker was really shown.
    EXPECT_EQ(modal.Shown, 2);
}

TEST_F(SettingsDialog, TheFolderChosenGoesIntoTheFolderEdit)
{
    QTemporaryDir start, chosen;
    // The folder edit's text is where the picker opens.
    dialog.e_B->setText(start.path());
    Show();
    QString startedIn;
    modal.Then([&](QDialog &shown) {
        auto &files = dynamic_cast<QFileDialog &>(shown);
        startedIn = files.directory().absolutePath();
        // The picker must choose folders, not files.
        EXPECT_EQ(files.fileMode(), QFileDialog::Directory);
        files.setDirectory(chosen.path());
        files.selectFile(chosen.path());
        static_cast<QDialog &>(files).accept();
    });
    dialog.sb_A2->click();
    // Both sides are made absolute so the comparison does not depend on how the temporary path is
    // spelled.
    EXPECT_EQ(startedIn, QDir(start.path()).absolutePath());
    EXPECT_EQ(dialog.e_B->text(), QDir(chosen.path()).absolutePath());

    // A rejected picker leaves the folder edit as it was.
    modal.Then([](QDialog &shown) { shown.reject(); });
    dialog.sb_A2->click();
    EXPECT_EQ(dialog.e_B->text(), QDir(chosen.path()).absolutePath());
}

// The integer filter lets "", "-" and "1-2" through; OK names the field and
// stays open, so that nothing is applied. m must be above 0 as well.
TEST_F(SettingsDialog, OkRefusesViewValuesThatAreNoWholeNumbersAndAScaleOfZero)
{
    // A pointer to the edit under test, the text typed into it and the exact German message
    // expected.
    struct Case
    {
        TDEingabe *TEinstellungen::*edit;
        const char *text;
        const char *message;
    };
    // 99999999999 is beyond the int range, so it counts as no whole number, like "" and "1-2".
    const Case cases[] = {
        {&TEinstellungen::e_03, "", "m: \"\" ist keine ganze Zahl."},
        {&TEinstellungen::e_03, "0", "m: \"0\" muss größer als 0 sein."},
        {&TEinstellungen::e_03, "-5", "m: \"-5\" muss größer als 0 sein."},
        {&TEinstellungen::e_01, "-", "Xo: \"-\" ist keine ganze Zahl."},
        {&TEinstellungen::e_02, "1-2", "Yo: \"1-2\" ist keine ganze Zahl."},
        {&TEinstellungen::e_04, "99999999999", "q: \"99999999999\" ist keine ganze Zahl."},
    };
    dialog.SetShownValues(colours, LanguageGerman);
    for (const Case &c : cases) {
        Show();
        // Every view edit first gets a valid 60, so only the case's own edit can fail.
        for (TDEingabe *edit : {dialog.e_01, dialog.e_02, dialog.e_03, dialog.e_04})
            edit->setText(QStringLiteral("60"));
        TDEingabe *edit = dialog.*c.edit;
        edit->setText(QString::fromUtf8(c.text));
        // English-to-Russian is picked before OK so that a refusal can be seen to leave the
        // language German.
        dialog.r3->setChecked(true);
        // Cleared so exactly one message per refusal is expected.
        prompt.Texts.clear();
        dialog.b1->click();
        EXPECT_TRUE(dialog.isVisible()) << c.text;
        EXPECT_EQ(dialog.result(), 0) << c.text;
        EXPECT_EQ(prompt.Texts, QStringList({QString::fromUtf8(c.message)}));
        EXPECT_EQ(dialog.UiLanguage(), LanguageGerman) << "nothing taken";
        // Focus goes back to the refused edit so it can be corrected.
        EXPECT_EQ(dialog.focusWidget(), edit) << c.text;
        dialog.hide();
    }
    // Negative origins are whole numbers.
    Show();
    // Origins may be negative or 0; only m has to be above 0, and 1 is enough.
    dialog.e_01->setText(QStringLiteral("-40"));
    dialog.e_02->setText(QStringLiteral("0"));
    dialog.e_03->setText(QStringLiteral("1"));
    dialog.e_04->setText(QStringLiteral("0"));
    dialog.b1->click();
    EXPECT_EQ(dialog.result(), 1);
}

TEST_F(SettingsDialog, F1OpensTheHelpPageAndTextsFollowTheLanguage)
{
    Show();
    // F1 from any edit opens the help page for the model's language, German here.
    QTest::keyClick(dialog.e_01, Qt::Key_F1);
    EXPECT_EQ(desktop.Opened, QStringList({HelpPageAddress(LanguageGerman)}));

    EXPECT_EQ(dialog.windowTitle(), "Einstellungen");
    // ApplyLanguage changes the texts at once, without a new show.
    dialog.ApplyLanguage(LanguageEnglish);
    EXPECT_EQ(dialog.windowTitle(), "Settings");
    EXPECT_EQ(dialog.gB_0->title(), "Start position");
    EXPECT_EQ(dialog.L_AA->text(), "Work - Directory");
    EXPECT_EQ(dialog.b2->text(), "Cancel");
    EXPECT_EQ(dialog.cb_F->title(), "Colors");
    dialog.ApplyLanguage(LanguageRussian);
    EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("Установки"));
    EXPECT_EQ(dialog.b1->text(), "OK");
}

} // namespace
