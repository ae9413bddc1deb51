// The new-section, support, load and cross-section dialogs on a real screen,
// in each language: no two controls overlap (except the direct-entry panel
// that lies over the start values by design), and every caption fits its
// control. With STREVIK_SCREENSHOT_DIR set, the dialogs are saved there as
// PNG.
#include "CellGrid.h"
#include "LanguageTexts.h"
#include "Model.h"
#include "QtPrinters.h"
#include "TBearbeiten.h"
#include "TBelastung.h"
#include "TBestandteil_G.h"
#include "TDEingabe.h"
#include "TQuerschnitt.h"
#include "TStutze.h"
#include "support/DialogTestKit.h"
#include "support/GridCheck.h"
#include "support/LayoutCheck.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Modal dialogs opened through the context are driven by ScriptedModal, prompts are recorded, and
// the new-section dialog, the support dialog and the load dialog all share the same context.
class SectionDialogsLayout : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Each queued ThenOk or Then action runs on the next modal dialog that opens, so no dialog
        // waits for a real click.
        context.Modal = modal.Call();
        // The new-section dialog opens these two fixture dialogs from its support and load
        // buttons, so the tests can script them and check their layout.
        dialog.SetSupportDialogs(&stutze, &belastung);
        dialog.SetChooser(&chooser);
    }

    // The extra 50 ms lets pending layout and paint events finish before controls are measured.
    void ShowAndWait(QWidget &widget)
    {
        widget.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
        QTest::qWait(50);
    }

    Model model;
    RecordingPrompt prompt;
    ScriptedModal modal;
    FakeChooser chooser;
    RecordingDesktop desktop;
    ProfileExchange exchange;
    DialogContext context = TestContext(model, desktop, exchange, &prompt, ProgramIcons);
    TStutze stutze{context};
    TBelastung belastung{context};
    TBestandteil_G dialog{context};
};

TEST_F(SectionDialogsLayout, NewSectionDialogWithASupportAndALoad)
{
    for (int language : {LanguageGerman, LanguageEnglish, LanguageRussian}) {
        model.State.LanguageIndex = language;
        dialog.ApplyLanguage(language);
        // Every language starts again from a preset straight section, so rows added by the
        // previous language's dialogs do not carry over.
        dialog.PresetNewSection(StraightSection);
        ShowAndWait(dialog);
        dialog.e_01->setText("4");
        dialog.e_03->setText("20");
        dialog.eS01->setText("5.38e-3");
        dialog.eS02->setText("8.356e-5");
        dialog.eS03->setText("6.04e-6");
        dialog.eS07->setText("0");
        dialog.e_Jk->setText("0.0025");
        modal.ThenOk(); // rigid support at the start
        dialog.sZ_1->click();
        // The load dialog is filled in before its OK, so the section ends up with one support and
        // one load when the layout is checked; the cast holds because sL_1 opens the fixture's
        // load dialog.
        modal.ThenOk([](QDialog &shown) {
            auto &load = static_cast<TBelastung &>(shown);
            load.eL_0->setText("4");
            load.eL_02->setText("2000");
        });
        dialog.sL_1->click();
        // Waits for the rows that the two dialogs added to be laid out.
        QTest::qWait(50);

        EXPECT_EQ(LayoutFaults(dialog), QStringList()) << language;
        Save(dialog, QStringLiteral("new-section-dialog-%1").arg(language));
        // Hidden so that the next language's ShowAndWait exposes the dialog again.
        dialog.hide();
    }
}

TEST_F(SectionDialogsLayout, SupportAndLoadDialogs)
{
    for (int language : {LanguageGerman, LanguageEnglish, LanguageRussian}) {
        model.State.LanguageIndex = language;
        for (int n = 1; n <= 4; ++n) {
            // The four support kinds, each preset on a straight section with the new-section
            // dialog's support icon; only the last kind in German is saved.
            stutze.Preset(static_cast<SupportButton>(n), {StraightSection, 3, 0, 0},
                          dialog.sZ_1->icon());
            ShowAndWait(stutze);
            EXPECT_EQ(LayoutFaults(stutze), QStringList()) << language << " support " << n;
            if (language == LanguageGerman && n == 4) Save(stutze, "support-dialog");
            stutze.hide();
        }
        for (int n = 1; n <= 3; ++n) {
            // The three load kinds on an arc section, so the positions are given on an arc.
            belastung.Preset(static_cast<LoadButton>(n), {ArcSection, 0, 2, 90},
                             dialog.sL_3->icon());
            ShowAndWait(belastung);
            EXPECT_EQ(LayoutFaults(belastung), QStringList()) << language << " load " << n;
            if (language == LanguageGerman && n == 3) Save(belastung, "load-dialog");
            belastung.hide();
        }
    }
}

TEST_F(SectionDialogsLayout, CrossSectionDialogWithAShapeAndWithDirectValues)
{
    // One dialog serves all three languages; cb_2 is unchecked again at the end of each pass, so
    // every pass starts from the same state.
    TQuerschnitt cross(context);
    for (int language : {LanguageGerman, LanguageEnglish, LanguageRussian}) {
        model.State.LanguageIndex = language;
        cross.ApplyLanguage(language);
        ShowAndWait(cross);
        // The channel 200 x 6 with flanges 50 x 10, the end 300 high.
        cross.Panel.cb_2->setChecked(true);
        cross.sb_13->click();
        // The start and the end take the same ten dimensions; only the end's first edit is then
        // changed to 300.
        const std::array<const char *, 10> start{"200", "0", "50", "0", "50",
                                                 "6",   "0", "10", "0", "10"};
        for (int edit = 0; edit < 10; ++edit) {
            cross.Panel.StartDimEdits[edit]->setText(start[edit]);
            cross.Panel.EndDimEdits[edit]->setText(start[edit]);
        }
        cross.Panel.eB_00->setText("300");
        cross.sb_000->click();
        QTest::qWait(50);
        // A computation that raised a prompt would leave text here.
        EXPECT_TRUE(prompt.Texts.isEmpty()) << language;
        EXPECT_EQ(LayoutFaults(cross), QStringList()) << language << " shape";
        Save(cross, QStringLiteral("cross-section-dialog-%1").arg(language));

        // Switches to the direct-entry panel, which lies over the start values; that overlap is
        // the one LayoutFaults is expected to accept.
        cross.sb_00->click();
        cross.Panel.eS01->setText("5.38e-3");
        QTest::qWait(50);
        EXPECT_EQ(LayoutFaults(cross), QStringList()) << language << " direct";
        Save(cross, QStringLiteral("cross-section-direct-%1").arg(language));
        cross.Panel.cb_2->setChecked(false);
        cross.hide();
    }
}

TEST_F(SectionDialogsLayout, TableEditorOnValuesAndOnAShape)
{
    // A member of two sections: values given directly with two supports, a
    // force and a distributed load; a thin-walled I 300 x 150 mm on a support
    // with a force and a moment.
    model.Store.AppendMember();
    // Each record begins with the index of its section, 0 or 1, as the main window stores them.
    model.Store.SectionRecords(0) = {
        {"0;0;4;0;0;0;0;8;7850;2.1e11;8.1e10;0;0;",
         "0;J;5.38e-3;0;8.356e-5;6.04e-6;0;0;0;0;0.0025;", "0;6;0;1e99;1e99;1e99;1e99;1e99;1e99;",
         "0;8;4;0;1e9;1e9;0;0;0;", "0;q;2;0;-2000;0;A;", "0;o;0;0;-500;0;0;0;0;0;-800;0;0;0;0;A;"},
        {"1;0;3;0;0;0;0;6;7850;2.1e11;8.1e10;0;0;",
         "1;z;11;300;7.1;75;10.7;75;10.7;75;10.7;75;10.7;0;300;7.1;75;10.7;75;10.7;75;10.7;75;"
         "10.7;1;",
         "1;8;3;0;1e9;1e9;0;0;0;", "1;q;1.5;0;-1500;0;A;", "1;m;3;0;0;400;S;"}};
    model.Store.CurrentMember = 0;
    TBearbeiten editor(context);
    for (int language : {LanguageGerman, LanguageEnglish, LanguageRussian}) {
        model.State.LanguageIndex = language;
        editor.ApplyLanguage(language);
        editor.PrepareBearbeitenForm();
        ShowAndWait(editor);
        editor.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
        EXPECT_EQ(LayoutFaults(editor), QStringList()) << language << " values";
        if (language == LanguageGerman) Save(editor, "table-editor-values");
        // Clicking row 1 of the section grid selects the second section, so the panel shows its
        // shape; focus then moves to a load cell before the check.
        QTest::mouseClick(editor.SectionCell(1, 1), Qt::LeftButton);
        editor.LoadCell(1, 2)->setFocus();
        QTest::qWait(50);
        EXPECT_EQ(editor.SelectedSection, 1);
        EXPECT_EQ(LayoutFaults(editor), QStringList()) << language << " shape";
        if (language == LanguageGerman) Save(editor, "table-editor-shape");
        // Rejected so that PrepareBearbeitenForm builds the editor afresh for the next language.
        editor.reject();
    }
    EXPECT_TRUE(prompt.Texts.isEmpty());
}

// Nine sections, four supports and four loads: each grid scrolls up and
// down only and shows every column.
TEST_F(SectionDialogsLayout, TableEditorWithMoreRowsThanItsGridsShow)
{
    model.Store.AppendMember();
    std::vector<QStringList> sections;
    for (int s = 0; s < 9; ++s) {
        QStringList records{QStringLiteral("%1;0;1;0;0;0;0;4;7850;2.1e11;8.1e10;0;0;").arg(s),
                            QStringLiteral("%1;J;5.38e-3;0;8.356e-5;6.04e-6;0;0;0;0;1;").arg(s)};
        // Only section 0 gets its four supports and four loads, at 0, 0.25, 0.5 and 0.75.
        for (int i = 0; s == 0 && i < 4; ++i) {
            records.append(QStringLiteral("0;8;%1;0;1e9;1e9;0;0;0;").arg(i * 0.25));
            records.append(QStringLiteral("0;q;%1;0;-1000;0;A;").arg(i * 0.25));
        }
        sections.push_back(records);
    }
    model.Store.SectionRecords(0) = sections;
    model.Store.CurrentMember = 0;
    TBearbeiten editor(context);
    model.State.LanguageIndex = LanguageGerman;
    editor.ApplyLanguage(LanguageGerman);
    editor.PrepareBearbeitenForm();
    ShowAndWait(editor);
    EXPECT_EQ(LayoutFaults(editor), QStringList());
    // Checks each of the three grids on its own, beyond the dialog-wide check.
    for (CellGrid *grid : {editor.sb_V, editor.sb_S, editor.sb_B})
        EXPECT_EQ(GridFaults(*grid), QStringList());
    Save(editor, "table-editor-rows");
    editor.reject();
    EXPECT_TRUE(prompt.Texts.isEmpty());
}

// The load dialog opened from the editor on an arc names the position an
// angle; the editor after a foundation was added and a load made static.
TEST_F(SectionDialogsLayout, TableEditorAddsThroughItsDialogs)
{
    model.Store.AppendMember();
    model.Store.SectionRecords(0) = {
        {"0;1;2;0;0;0;90;8;7850;2.1e11;8.1e10;0;0;", "0;J;5.38e-3;0;8.356e-5;6.04e-6;0;0;0;0;1;",
         "0;6;0;1e99;1e99;1e99;1e99;1e99;1e99;", "0;q;45;0;-2000;0;A;"}};
    model.Store.CurrentMember = 0;
    TBearbeiten editor(context);
    // The editor opens the same fixture dialogs that the new-section dialog uses.
    editor.SetSupportDialogs(&stutze, &belastung);
    for (int language : {LanguageGerman, LanguageEnglish, LanguageRussian}) {
        model.State.LanguageIndex = language;
        editor.ApplyLanguage(language);
        editor.PrepareBearbeitenForm();
        ShowAndWait(editor);
        // Then, unlike ThenOk, presses no OK: the action checks the load dialog while it is open
        // and ends it through b2.
        modal.Then([&](QDialog &shown) {
            QTest::qWait(50);
            EXPECT_EQ(belastung.a_1->text(), "Vinkel von Bestandteilsanfang");
            EXPECT_EQ(LayoutFaults(shown), QStringList()) << language << " load on an arc";
            if (language == LanguageGerman) Save(shown, "table-editor-load-on-arc");
            belastung.b2->click();
        });
        editor.Q_b1->click();
        // The support dialog opened by s_9 gets 1e6 in eS_2 before OK.
        modal.ThenOk([&](QDialog &) { stutze.eS_2->setText("1e6"); });
        editor.s_9->click();
        // Focus returns to the editor after the modal dialogs, so that the key press reaches the
        // load cell.
        editor.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
        editor.LoadCell(0, 5)->setFocus();
        // F2 on the cell in column 5 of load row 0 is the key that makes the load static before
        // the last layout check.
        QTest::keyClick(editor.LoadCell(0, 5), Qt::Key_F2);
        QTest::qWait(50);
        EXPECT_EQ(LayoutFaults(editor), QStringList()) << language << " added";
        if (language == LanguageGerman) Save(editor, "table-editor-added");
        editor.reject();
    }
    // No prompt was raised in any language.
    EXPECT_TRUE(prompt.Texts.isEmpty());
}

} // namespace
