// The masses, offset-support, kinematic-load and damping dialogs on a real
// screen in each language: nothing overlaps and every caption fits. With
// STREVIK_SCREENSHOT_DIR set they are saved there as PNG.
#include "CellGrid.h"
#include "LanguageTexts.h"
#include "Model.h"
#include "QtPrinters.h"
#include "TA_Stutze.h"
#include "TBesonderheiten.h"
#include "TDEingabe.h"
#include "TK_Einfluss.h"
#include "TWiderstand.h"
#include "support/DialogTestKit.h"
#include "support/GridCheck.h"
#include "support/LayoutCheck.h"

#include <QComboBox>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class MassDialogsLayout : public ::testing::Test
{
protected:
    // Shows the widget, waits until it becomes the active window, then waits 50 ms more before any
    // check. The ASSERT inside this void helper ends only the helper on failure, so the calling
    // test runs on.
    void ShowActive(QWidget &widget)
    {
        widget.show();
        widget.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&widget));
        QTest::qWait(50);
    }

    // model and prompt are references into the bench, so setting model.State.LanguageIndex here
    // changes the bench's own model.
    DialogBench bench;
    Model &model = bench.model;
    RecordingPrompt &prompt = bench.prompt;
};

TEST_F(MassDialogsLayout, MassesWithAnAddedAndASprungMass)
{
    TBesonderheiten dialog(bench.context);
    // One dialog serves all three languages. Masses is set afresh on each pass, so every pass
    // starts from the same two entries: a nine-field H record and a fourteen-field A record.
    for (int language : {LanguageGerman, LanguageEnglish, LanguageRussian}) {
        model.State.LanguageIndex = language;
        dialog.Masses = MassList::FromRecords(
            {{"0", "H", "1.2", "0", "100", "0", "0", "0", "0"},
             {"0", "A", "1.5", "0", "60", "0", "0", "1.2e5", "0", "0", "0.05", "0", "0", "0.02"}});
        ShowActive(dialog);
        EXPECT_EQ(LayoutFaults(dialog), QStringList()) << language;
        // Focusing a cell of row 0 (the H entry), and below of row 1 (the A entry), reruns the
        // check with each row's cell active. A 20 ms wait comes before each check.
        dialog.MassCell(0, 2)->setFocus();
        QTest::qWait(20);
        EXPECT_EQ(LayoutFaults(dialog), QStringList()) << language << " added";
        // Only the German pass saves this picture; the picture below is saved in every language
        // and named by the language's number.
        if (language == LanguageGerman) Save(dialog, "masses-dialog-added");
        dialog.MassCell(1, 5)->setFocus();
        QTest::qWait(20);
        EXPECT_EQ(LayoutFaults(dialog), QStringList()) << language << " sprung";
        Save(dialog, QStringLiteral("masses-dialog-%1").arg(language));
        dialog.hide();
    }
    // No prompt may have been raised in any of the three languages.
    EXPECT_TRUE(prompt.Texts.isEmpty());
}

// Five masses: the rows scroll up and down, every column in view.
TEST_F(MassDialogsLayout, MassesOfMoreRowsThanTheBoxShows)
{
    TBesonderheiten dialog(bench.context);
    model.State.LanguageIndex = LanguageGerman;
    // i % 2 alternates the kinds: H, A, H, A, H.
    for (int i = 0; i < 5; ++i)
        dialog.Masses.Add(i % 2 ? "A" : "H");
    ShowActive(dialog);
    EXPECT_EQ(LayoutFaults(dialog), QStringList());
    EXPECT_EQ(GridFaults(*dialog.sb_M), QStringList());
    Save(dialog, "masses-dialog-five");
}

TEST_F(MassDialogsLayout, OffsetKinematicAndDampingDialogs)
{
    TA_Stutze offsets(bench.context);
    TK_Einfluss kinematic(bench.context);
    TWiderstand damping(bench.context);
    for (int language : {LanguageGerman, LanguageEnglish, LanguageRussian}) {
        model.State.LanguageIndex = language;
        ShowActive(offsets);
        EXPECT_EQ(LayoutFaults(offsets), QStringList()) << language;
        Save(offsets, QStringLiteral("offset-support-dialog-%1").arg(language));
        offsets.hide();
        // The combo is cleared before its two items are added, so it holds exactly two on every
        // pass; index -1 leaves none chosen.
        kinematic.cb_K->clear();
        kinematic.cb_K->addItems({"0", "1.5"});
        kinematic.cb_K->setCurrentIndex(-1);
        ShowActive(kinematic);
        EXPECT_EQ(LayoutFaults(kinematic), QStringList()) << language;
        Save(kinematic, QStringLiteral("kinematic-dialog-%1").arg(language));
        kinematic.hide();
        ShowActive(damping);
        EXPECT_EQ(LayoutFaults(damping), QStringList()) << language;
        Save(damping, QStringLiteral("damping-dialog-%1").arg(language));
        damping.hide();
    }
}

} // namespace
