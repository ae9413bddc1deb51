// The profile editor's caller modes: what activation shows, what closing and
// OK hand back, the size of the form, and the box size and the raster count
// as the form runs them.
#include "CellGrid.h"
#include "ProfileDrawing.h"
#include "ProfileEditorLauncher.h"
#include "TDEingabe.h"
#include "support/EditorBench.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Each block builds its own EditorBench, so nothing from one caller mode carries into the next,
// and SCOPED_TRACE names the block that failed.
TEST(ProfileEditorActivation, ShowsWhatTheCallerAsksFor)
{
    {
        // Started alone with a file, the editor reads the file, puts its path in the title and
        // hides OK, which only the cross-section dialog uses.
        SCOPED_TRACE("alone, with a file");
        EditorBench bench;
        const QString file = bench.File("Rectangle.kztp");
        WriteLines(file, RectangleText());
        bench.Show(ProfileCaller::Alone, file);
        EXPECT_EQ(bench.editor.windowTitle(), "Profil - " + file);
        ASSERT_EQ(bench.Profile().FragmentCount(), 1);
        EXPECT_FALSE(bench.editor.sb_OK->isVisible());
        // ASSERT stops the block when the cell is missing, so the text reads below never go
        // through a null pointer.
        ASSERT_TRUE(bench.Find<TDEingabe>("eS_21"));
        EXPECT_EQ(bench.Find<TDEingabe>("eS_21")->text(), "60");
        EXPECT_EQ(bench.Find<TDEingabe>("eV_0")->text(), "M0");
        // A count above 1000 pixels in the massive fill colour shows that the rectangle was drawn,
        // not only read.
        EXPECT_GT(CountColour(bench.editor.ImImage(), MassiveFillColour), 1000);
        // Reading the file does not count as a change, so closing at once would ask no question.
        EXPECT_FALSE(bench.editor.Document().ProfileModified);
    }
    {
        // Opened from the main window with nothing to open, the editor holds no fragment, keeps
        // the point grid and the fragment group disabled, and draws no fill.
        SCOPED_TRACE("from the main window, empty");
        EditorBench bench;
        bench.Show(ProfileCaller::MainWindow);
        EXPECT_EQ(bench.Profile().FragmentCount(), 0);
        EXPECT_FALSE(bench.editor.sb_OK->isVisible());
        EXPECT_FALSE(bench.editor.sb_S->isEnabled());
        EXPECT_FALSE(bench.editor.gb_Fr->isEnabled());
        EXPECT_EQ(CountColour(bench.editor.ImImage(), MassiveFillColour), 0);
        EXPECT_EQ(bench.editor.windowTitle(), "Profil");
    }
    {
        // Given no text, the section mode makes a new profile: one fragment coded "-0", a single
        // start point S at 0, 0, and box sizes 100 and 200. No question is asked.
        SCOPED_TRACE("from the cross-section dialog, no profile text");
        EditorBench bench;
        bench.Show(ProfileCaller::SectionDialog);
        EXPECT_TRUE(bench.editor.sb_OK->isVisible());
        ASSERT_EQ(bench.Profile().FragmentCount(), 1);
        EXPECT_EQ(bench.Profile().FragmentTable[0][FragmentCodeField], "-0");
        ASSERT_EQ(bench.Profile().PointTables[0].size(), 1u);
        EXPECT_EQ(bench.PointField(0, 0, PointTypeField), "S");
        EXPECT_EQ(bench.PointField(0, 0, PointXField), "0");
        EXPECT_EQ(bench.PointField(0, 0, PointYField), "0");
        EXPECT_EQ(bench.editor.e1->text(), "100");
        EXPECT_EQ(bench.editor.e2->text(), "200");
        EXPECT_TRUE(bench.host.Questions.empty());
    }
    {
        // The "~" line leads the text before the profile's own lines. A channel is read as
        // thin-walled: row 3 is a return point O, AUL_3 is checked and sb_N is hidden.
        SCOPED_TRACE("from the cross-section dialog, with its profile text");
        EditorBench bench;
        bench.exchange.ProfileText = QStringList{"~0.00;0.000;0.000;0;1"} + ChannelText();
        bench.Show(ProfileCaller::SectionDialog);
        ASSERT_EQ(bench.Profile().FragmentCount(), 1);
        EXPECT_TRUE(bench.editor.Document().ThinWalledMode);
        EXPECT_EQ(bench.PointField(0, 3, PointTypeField), "O");
        EXPECT_TRUE(bench.editor.AUL_3->isChecked());
        EXPECT_FALSE(bench.editor.sb_N->isVisible());
    }
}

// Two showings of the same section text give equal tables. Closing without OK returns 7 each time
// and leaves the handed text as it was.
TEST(ProfileEditorActivation, TheCrossSectionDialogTwiceUnchangedShowsTheSameProfile)
{
    EditorBench bench;
    const QStringList text = QStringList{"~0.00;0.000;0.000;0;1"} + ThreeFragmentsText();
    bench.exchange.ProfileText = text;
    bench.Show(ProfileCaller::SectionDialog);
    // A copy is kept because the second Show reloads the tables that bench.Profile() reads.
    const ProfileContent first = bench.Profile();
    ASSERT_EQ(first.FragmentCount(), 3);
    EXPECT_EQ(bench.Close(), 7);
    bench.Show(ProfileCaller::SectionDialog);
    EXPECT_EQ(bench.Profile().FragmentTable, first.FragmentTable);
    EXPECT_EQ(bench.Profile().PointTables, first.PointTables);
    EXPECT_EQ(bench.Close(), 7);
    EXPECT_EQ(bench.exchange.ProfileText, text);
    EXPECT_TRUE(bench.host.Questions.empty());

    // Changes closed without OK belong to no section: the next showing
    // reads the section's own profile again.
    bench.Show(ProfileCaller::SectionDialog);
    // Points are edited fragment by fragment.
    bench.editor.cb_Z->click();
    // cb_Z is unchecked first because with all fragments checked the point grid is locked, as
    // AllFragmentsLockSymmetryAndPoints shows. Then row 2's Y goes from 20 to 25.
    bench.Type("eS_22", "25");
    EXPECT_EQ(bench.PointField(0, 2, PointYField), "25");
    EXPECT_EQ(bench.Close(), 7);
    // The edit stays in the editor's tables only, and the exchange text still equals the original.
    EXPECT_EQ(bench.exchange.ProfileText, text);
    bench.Show(ProfileCaller::SectionDialog);
    // The next showing reads the section text again, so row 2's Y is the text's 20, not the 25
    // typed before.
    EXPECT_EQ(bench.PointField(0, 2, PointYField), "20");
    EXPECT_TRUE(bench.host.Questions.empty());
}

// The file is read when the editor is shown, not on each WindowActivate. If it were read again, it
// would undo the typed 70.
TEST(ProfileEditorActivation, RunsOncePerShowingNotOnEveryReturnOfTheWindow)
{
    EditorBench bench;
    const QString file = bench.File("Rectangle.kztp");
    WriteLines(file, RectangleText());
    bench.Show(ProfileCaller::Alone, file);
    // Row 1's X goes from 60 to 70, so a second read of the file would show up as a 60.
    bench.Type("eS_11", "70");
    ASSERT_EQ(bench.PointField(0, 1, PointXField), "70");

    // Another window takes the activation, as a message box or file dialog
    // does, and gives it back.
    QWidget other;
    // A second top-level window takes the activation and then gives it back, so the editor is
    // activated a second time while it is shown.
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    bench.editor.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&bench.editor));
    // The WindowActivate event is also sent by hand, so the editor gets it whether or not the
    // platform delivered one.
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&bench.editor, &activate);
    QCoreApplication::processEvents();

    EXPECT_EQ(bench.PointField(0, 1, PointXField), "70") << "the file was not opened again";
    EXPECT_TRUE(bench.editor.Document().ProfileModified);
}

// With the main form's size left unset, the editor is 1000 x 770, and its frame's top edge is at y
// 10.
TEST(ProfileEditorForm, SizeFollowsTheMainWindowAndSitsCentredAtTheTop)
{
    EditorBench bench;
    bench.Show(ProfileCaller::MainWindow);
    EXPECT_EQ(bench.editor.size(), QSize(1000, 770));
    EXPECT_EQ(bench.editor.frameGeometry().top(), 10);

    // Centred on a screen it fits on (the offscreen screen is 800 wide).
    EditorBench small;
    // With a main form of 901 x 700, the editor is 701 x 670, that is 200 narrower and 30 lower.
    small.editor.SetMainFormSize(901, 700);
    small.Show(ProfileCaller::MainWindow);
    EXPECT_EQ(small.editor.size(), QSize(701, 670));
    // The expected left edge comes from the real screen width. For 800: (800 - 701) / 2 = 49.5,
    // and nearbyint in the default rounding mode gives 50, with the top still at 10.
    const int screenWidth = small.editor.screen()->geometry().width();
    EXPECT_EQ(small.editor.frameGeometry().topLeft(),
              QPoint(static_cast<int>(std::nearbyint((screenWidth - 701) / 2.0)), 10));
}

// How the editor ends, by caller mode, change, the way it is closed and the
// answer to the save question.
struct Ending
{
    // Shown by SCOPED_TRACE so a failing row of the table can be found.
    const char *name;
    // Decides whether the editor gets the file or the exchange text.
    ProfileCaller mode;
    // When set, row 1's X is typed as 80 before the end.
    bool change;
    // True ends by clicking OK; false ends through bench.Close().
    bool byOk;
    // Answers to the save question, taken in order, one for each question asked.
    std::vector<bool> answers;
    // Expected:
    int result;
    // Whether the exchange text handed back holds the line with X 80; checked only in section
    // mode.
    bool textHoldsChange;
    // Whether the file's bytes differ from before.
    bool fileHoldsChange;
    // How many save questions the end must ask.
    int questions;
};

TEST(ProfileEditorClosing, HandsBackWhatTheModeAndTheAnswerSay)
{
    // Results as the rows expect: 2 ends the file modes, 1 is an OK the editor took, and 7 a
    // section end it did not take. Declining at OK gives 7 too.
    const Ending endings[] = {
        {"alone, unchanged", ProfileCaller::Alone, false, false, {}, 2, false, false, 0},
        {"alone, kept", ProfileCaller::Alone, true, false, {true}, 2, false, true, 1},
        {"alone, dropped", ProfileCaller::Alone, true, false, {false}, 2, false, false, 1},
        {"main window, kept", ProfileCaller::MainWindow, true, false, {true}, 2, false, true, 1},
        {"main window, dropped",
         ProfileCaller::MainWindow,
         true,
         false,
         {false},
         2,
         false,
         false,
         1},
        {"section, closed", ProfileCaller::SectionDialog, true, false, {}, 7, false, false, 0},
        {"section, OK kept", ProfileCaller::SectionDialog, true, true, {true}, 1, true, false, 1},
        // Declined changes are not handed back with the old text.
        {"section, OK dropped",
         ProfileCaller::SectionDialog,
         true,
         true,
         {false},
         7,
         false,
         false,
         1},
        {"section, OK unchanged",
         ProfileCaller::SectionDialog,
         false,
         true,
         {},
         1,
         false,
         false,
         0},
    };
    for (const Ending &e : endings) {
        SCOPED_TRACE(e.name);
        // Both the file and the exchange text hold the rectangle, so every mode starts from the
        // same five points.
        EditorBench bench;
        const QString file = bench.File("Rectangle.kztp");
        WriteLines(file, RectangleText());
        // The bytes read before are what fileHoldsChange is judged against.
        const QByteArray before = FileBytes(file);
        const QStringList text = QStringList{"~0.00;0.000;0.000;0;1"} + RectangleText();
        bench.exchange.ProfileText = text;
        // The section dialog gets no file name; it reads only the exchange text set above.
        bench.Show(e.mode, e.mode == ProfileCaller::SectionDialog ? QString() : file);
        ASSERT_EQ(bench.Profile().FragmentCount(), 1);
        // Row 1's X changes from 60 to 80.
        if (e.change) bench.Type("eS_11", "80");
        bench.host.KeepAnswers.assign(e.answers.begin(), e.answers.end());

        // -1 stands for "still open", since result() is only read once the editor has hidden.
        int result = -1;
        if (e.byOk) {
            bench.editor.sb_OK->click();
            QCoreApplication::processEvents();
            // After the click the pending events are run. An editor still visible has refused OK,
            // and -1 then fails against every expected result.
            result = bench.editor.isVisible() ? -1 : bench.editor.result();
        } else {
            result = bench.Close();
        }
        EXPECT_EQ(result, e.result);
        EXPECT_EQ(static_cast<int>(bench.host.Questions.size()), e.questions);
        const QByteArray after = FileBytes(file);
        EXPECT_EQ(after != before, e.fileHoldsChange);
        if (e.fileHoldsChange) {
            // "1;G;80;0;-;-" is point 1's saved row carrying the new X of 80.
            EXPECT_TRUE(after.contains("1;G;80;0;-;-"));
        }
        if (e.mode == ProfileCaller::SectionDialog) {
            // The exchange text must hold a value before it is dereferenced below.
            ASSERT_TRUE(bench.exchange.ProfileText);
            EXPECT_EQ(bench.exchange.ProfileText->contains("1;G;80;0;-;-"), e.textHoldsChange);
            if (!e.textHoldsChange) {
                EXPECT_EQ(*bench.exchange.ProfileText, text);
            }
        }
        // A main-window end, kept or not, clears the tables, the file to open, the file name and
        // the text before the next opening.
        if (e.mode == ProfileCaller::MainWindow) {
            // The editor is emptied for its next opening.
            EXPECT_EQ(bench.Profile().FragmentCount(), 0);
            EXPECT_TRUE(bench.exchange.ProfileFileToOpen.isEmpty());
            EXPECT_TRUE(bench.editor.Document().ProfileFileName.isEmpty());
            EXPECT_TRUE(bench.exchange.ProfileText->isEmpty());
        }
        // Only an OK the editor took returns 1, and only then are values handed back.
        if (result == 1) {
            // The values handed back are those of the profile handed back.
            EXPECT_TRUE(bench.exchange.SectionResult.Valid);
            // The values come from a raster of all fragments, not of one.
            EXPECT_TRUE(bench.editor.RasterOfAllFragments());
            // The changed point makes a trapezoid of (80 + 60) / 2 x 100.
            EXPECT_NEAR(bench.exchange.SectionResult.S, e.change ? 7000 : 6000, 40);
        }
    }
}

// Return confirms a cell but leaves the focus in it; closing then takes its
// number as leaving the cell would, before the question is asked.
TEST(ProfileEditorClosing, TakesTheCellConfirmedWithReturnInEveryMode)
{
    // Each mode is closed once by Esc in the cell and once through the close path.
    const struct
    {
        const char *name;
        ProfileCaller mode;
        bool byEsc;
    } cases[] = {
        {"alone, Esc", ProfileCaller::Alone, true},
        {"alone, close button", ProfileCaller::Alone, false},
        {"main window, Esc", ProfileCaller::MainWindow, true},
        {"main window, close button", ProfileCaller::MainWindow, false},
        {"section, Esc", ProfileCaller::SectionDialog, true},
        {"section, close button", ProfileCaller::SectionDialog, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EditorBench bench;
        const QString file = bench.File("Rectangle.kztp");
        WriteLines(file, RectangleText());
        const QByteArray before = FileBytes(file);
        const QStringList text = QStringList{"~0.00;0.000;0.000;0;1"} + RectangleText();
        bench.exchange.ProfileText = text;
        const bool fromDialog = c.mode == ProfileCaller::SectionDialog;
        bench.Show(c.mode, fromDialog ? QString() : file);
        // The cell pointer is kept to check its focus and text after the close attempt.
        auto *cell = bench.Find<TDEingabe>("eS_11");
        ASSERT_TRUE(cell);
        // Return confirms the cell but does not move the focus out, so the close is the first
        // thing that takes the cell's number.
        bench.TypeAndReturn("eS_11", "80");
        ASSERT_TRUE(bench.editor.isVisible());
        ASSERT_TRUE(cell->hasFocus());
        // Esc goes to the focused cell itself. Either way the lambda returns -1 while the editor
        // is still visible.
        const auto close = [&] {
            if (c.byEsc) {
                QTest::keyClick(cell, Qt::Key_Escape);
                QCoreApplication::processEvents();
                return bench.editor.isVisible() ? -1 : bench.editor.result();
            }
            return bench.Close();
        };

        // In section mode without OK there is no question. The table still holds 80 and the
        // document is marked modified, yet the text handed back is unchanged.
        if (fromDialog) {
            // Closed without OK the editor asks nothing and hands nothing
            // back; its tables keep the change.
            EXPECT_EQ(close(), ProfileNotAccepted);
            EXPECT_TRUE(bench.host.Questions.empty());
            EXPECT_EQ(bench.PointField(0, 1, PointXField), "80");
            EXPECT_TRUE(bench.editor.Document().ProfileModified);
            EXPECT_EQ(bench.exchange.ProfileText, text);
            // The question and file checks below apply only to the file modes.
            continue;
        }
        // The question comes with the number in the table; the closed box
        // keeps the editor open.
        bench.host.KeepAnswers = {KeepChanges::Cancel};
        ASSERT_EQ(close(), -1);
        EXPECT_EQ(bench.host.Questions.size(), 1u);
        EXPECT_EQ(bench.PointField(0, 1, PointXField), "80");
        EXPECT_EQ(cell->text(), "80");
        EXPECT_EQ(FileBytes(file), before);
        // Kept, the file holds it.
        bench.host.KeepAnswers = {true};
        EXPECT_EQ(close(), 2);
        EXPECT_EQ(bench.host.Questions.size(), 2u);
        // The newlines on both sides make the match a whole saved row, not part of a longer one.
        EXPECT_TRUE(FileBytes(file).contains("\n1;G;80;0;-;-\n"));
    }
}

// A cell that the table refuses stops the close: it keeps the focus and
// nothing is asked. Once it holds what the table takes, the editor closes.
TEST(ProfileEditorClosing, ACellTheTableRefusesStopsTheClose)
{
    const struct
    {
        const char *name;
        QStringList profile;
        const char *cell;
        const char *typed;
        // The cell's text after the refusal. "0" can be kept as it is, while "?" must be replaced.
        const char *shown; // after the refusal
        // Messages the close itself adds, counted beyond those already shown while typing.
        size_t messages;
        // Text typed to mend the cell before the second close; nullptr means the cell is already
        // acceptable after the refusal.
        const char *mended;
    } refusals[] = {
        // Row 3 of the channel is a return to point 0; there is no point 9.
        {"a return to a missing point", ChannelText(), "eS_31", "9", "0", 1, nullptr},
        // A massive profile has no start point but its first.
        {"a type the kind does not have", RectangleText(), "eS_20", "s", "?", 0, "G"},
    };
    // Each refusal is tried in all three caller modes.
    for (const auto &r : refusals) {
        for (ProfileCaller mode :
             {ProfileCaller::Alone, ProfileCaller::MainWindow, ProfileCaller::SectionDialog}) {
            SCOPED_TRACE(std::string(r.name) + ", mode " + std::to_string(int(mode)));
            EditorBench bench;
            const QString file = bench.File("Profile.kztp");
            WriteLines(file, r.profile);
            // Both the file and the text hold the profile, so whichever one a mode reads, it
            // starts from the same rows.
            bench.exchange.ProfileText = r.profile;
            const bool fromDialog = mode == ProfileCaller::SectionDialog;
            bench.Show(mode, fromDialog ? QString() : file);
            auto *cell = bench.Find<TDEingabe>(r.cell);
            ASSERT_TRUE(cell);
            bench.TypeAndReturn(r.cell, r.typed);
            // The count is taken after typing, because typing may already show a message that the
            // close must not be blamed for.
            const size_t shown = bench.host.Messages.size();

            // The refused cell stops the close: no question is asked, the focus stays in the cell,
            // and the document is not marked modified.
            EXPECT_EQ(bench.Close(), -1);
            EXPECT_TRUE(bench.host.Questions.empty());
            EXPECT_EQ(bench.host.Messages.size(), shown + r.messages);
            EXPECT_TRUE(cell->hasFocus());
            EXPECT_EQ(cell->text(), r.shown);
            EXPECT_FALSE(bench.editor.Document().ProfileModified);

            // The return-point case goes back to "0", which the table takes, so only the "?" case
            // needs "G" typed in.
            if (r.mended) {
                cell->selectAll();
                QTest::keyClicks(cell, r.mended);
            }
            // With nothing modified, the second close asks nothing: 2 in the file modes,
            // ProfileNotAccepted in section mode.
            EXPECT_EQ(bench.Close(), fromDialog ? ProfileNotAccepted : 2);
            EXPECT_TRUE(bench.host.Questions.empty());
        }
    }
}

// A new profile that the user chooses to keep, but for which no file name is given, must not be
// thrown away by the close.
TEST(ProfileEditorClosing, ANewProfileKeptWithoutAFileNameKeepsTheEditorOpen)
{
    EditorBench bench;
    bench.Show(ProfileCaller::MainWindow);
    // sb_Profil makes a new one-fragment profile, which counts as a change.
    bench.editor.sb_Profil->click();
    ASSERT_EQ(bench.Profile().FragmentCount(), 1);
    bench.host.KeepAnswers = {true};
    bench.host.SaveNames = {QString()}; // the save dialog is cancelled
    // The save is cancelled, so the close is given up and the fragment stays.
    EXPECT_EQ(bench.Close(), -1);
    EXPECT_EQ(bench.Profile().FragmentCount(), 1) << "nothing the user wanted kept is lost";
    // Declining to keep the profile lets the next close end with 2.
    bench.host.KeepAnswers = {false};
    EXPECT_EQ(bench.Close(), 2);
}

// OK in section mode needs a raster of all fragments. A raster of one fragment is replaced at OK,
// and a message is shown.
TEST(ProfileEditorClosing, OkOnAMassiveProfileAsksForTheRasterOfAllFragments)
{
    EditorBench bench;
    bench.exchange.ProfileText = ThreeFragmentsText();
    bench.Show(ProfileCaller::SectionDialog);
    // A raster of one fragment is not the profile's.
    bench.editor.cb_Z->setChecked(false);
    // With cb_Z unchecked, B_1 counts only the current fragment, about 400.
    bench.editor.B_1->click();
    ASSERT_TRUE(bench.exchange.SectionResult.Valid);
    EXPECT_NEAR(bench.exchange.SectionResult.S, 400, 10);

    // OK still ends with 1, but first shows one message, checks cb_Z and counts again, giving
    // about 1200.
    bench.editor.sb_OK->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(bench.editor.result(), 1);
    ASSERT_EQ(bench.host.Messages.size(), 1u);
    EXPECT_EQ(bench.host.Messages[0].first, "Profile not calculated.");
    EXPECT_EQ(bench.host.Messages[0].second, "Cross-section calculation.");
    EXPECT_TRUE(bench.editor.cb_Z->isChecked());
    EXPECT_NEAR(bench.exchange.SectionResult.S, 1200, 25);
    EXPECT_FALSE(bench.exchange.SectionResultValid) << "a raster's torsion value is polar";

    // Counted once with all fragments, OK takes the result without asking.
    EditorBench again;
    again.exchange.ProfileText = ThreeFragmentsText();
    again.Show(ProfileCaller::SectionDialog);
    again.editor.cb_Z->setChecked(true);
    again.editor.B_1->click();
    again.editor.sb_OK->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(again.editor.result(), 1);
    EXPECT_TRUE(again.host.Messages.empty());
}

TEST(ProfileEditorClosing, OkOnAThinWalledProfileTakesItsComputedValues)
{
    EditorBench bench;
    bench.exchange.ProfileText = ChannelText();
    bench.Show(ProfileCaller::SectionDialog);
    // Web 200 x 6 and two flanges 80 x 10, in mm.
    EXPECT_TRUE(bench.editor.L_Ss->text().startsWith("  S = 2.80e+3  mm^2"))
        << bench.editor.L_Ss->text().toStdString();
    // A thin-walled profile shows p_KL and hides B_1, the raster button.
    EXPECT_TRUE(bench.editor.p_KL->isVisible());
    EXPECT_FALSE(bench.editor.B_1->isVisible());
    bench.editor.sb_OK->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(bench.editor.result(), 1);
    EXPECT_TRUE(bench.host.Messages.empty());
    EXPECT_TRUE(bench.host.Questions.empty());
    // The 1e-9 tolerance fits a value computed from the walls, not a counted raster.
    EXPECT_NEAR(bench.exchange.SectionResult.S, 2800, 1e-9);
    EXPECT_TRUE(bench.exchange.SectionResultValid) << "a thin-walled torsion constant";
    EXPECT_EQ(*bench.exchange.ProfileText, ChannelText());

    // Walls of no thickness have no area: no values, and OK stays.
    EditorBench empty;
    // Every wall thickness is set to 0: a row ending ";6" or ";10" has its last field replaced
    // with ";0".
    QStringList noWalls = ChannelText();
    for (QString &line : noWalls)
        if (line.endsWith(";6") || line.endsWith(";10"))
            line = line.left(line.lastIndexOf(u';')) + ";0";
    empty.exchange.ProfileText = noWalls;
    empty.Show(ProfileCaller::SectionDialog);
    // With no area, OK hands back no values, shows one message and leaves the editor open. A close
    // then returns 7.
    empty.editor.sb_OK->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(empty.editor.isVisible());
    EXPECT_FALSE(empty.exchange.SectionResult.Valid);
    ASSERT_EQ(empty.host.Messages.size(), 1u);
    EXPECT_EQ(empty.host.Messages[0].first, "Profile not calculated.");
    EXPECT_EQ(empty.Close(), 7);
}

// A new profile with only its start point gives no raster, so OK refuses: the editor stays open,
// OK is not confirmed and no result is set.
TEST(ProfileEditorClosing, OkWithoutACountableProfileStaysOpen)
{
    // The new profile's start point encloses nothing: no raster is made.
    EditorBench bench;
    bench.Show(ProfileCaller::SectionDialog);
    bench.editor.AUL_1->click();
    bench.host.KeepAnswers = {true};
    bench.editor.sb_OK->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(bench.editor.isVisible());
    EXPECT_FALSE(bench.editor.OkConfirmed());
    EXPECT_FALSE(bench.exchange.SectionResult.Valid);
    ASSERT_EQ(bench.host.Messages.size(), 1u);
    EXPECT_EQ(bench.host.Messages.back().first, "Profile not calculated.");
    // A raster that was never made leaves DrawOffset at its zero point.
    EXPECT_EQ(bench.editor.Raster().DrawOffset, QPointF(0, 0));
    EXPECT_EQ(bench.Close(), 7);
}

// The cross-section dialog reads the profile text with the values; an end
// without OK must not leave it a text that nothing was computed for.
TEST(ProfileEditorClosing, AnEndWithoutOkHandsBackTheTextItWasGiven)
{
    // Same walls of zero thickness as in the previous test.
    QStringList noWalls = ChannelText();
    for (QString &line : noWalls)
        if (line.endsWith(";6") || line.endsWith(";10"))
            line = line.left(line.lastIndexOf(u';')) + ";0";
    struct Case
    {
        const char *name;
        // The exchange text given to the editor; every end here must leave it unchanged.
        QStringList handed;
        // Runs the user's steps on a bench that is already showing.
        std::function<void(EditorBench &)> user;
    };
    const Case cases[] = {
        {"thin-walled without area, change kept, OK", noWalls,
         [](EditorBench &bench) {
             // The X change is kept at the question, but OK still refuses because the
             // zero-thickness walls have no area.
             bench.Type("eS_11", "10");
             bench.host.KeepAnswers = {true};
             bench.editor.sb_OK->click();
         }},
        {"nothing to count, change kept, OK", RectangleText(),
         [](EditorBench &bench) {
             // A new profile with only a start point, kept, gives OK nothing to count.
             bench.editor.sb_Profil->click();
             bench.editor.AUL_1->click();
             bench.host.KeepAnswers = {true};
             bench.editor.sb_OK->click();
         }},
        {"another file opened", RectangleText(),
         [](EditorBench &bench) {
             const QString file = bench.File("Channel.kztp");
             WriteLines(file, ChannelText());
             // The name queued in OpenNames answers the open dialog, so sb_Open loads the channel
             // file over the handed profile.
             bench.host.OpenNames = {file};
             bench.editor.sb_Open->click();
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EditorBench bench;
        bench.exchange.ProfileText = c.handed;
        bench.Show(ProfileCaller::SectionDialog);
        c.user(bench);
        QCoreApplication::processEvents();
        // In every case the editor is still open and OK was not confirmed, so the close that
        // follows is an end without OK.
        ASSERT_TRUE(bench.editor.isVisible());
        EXPECT_FALSE(bench.editor.OkConfirmed());
        EXPECT_EQ(bench.Close(), ProfileNotAccepted);
        EXPECT_EQ(bench.exchange.ProfileText, c.handed);
        // Shown again, the editor holds the section's profile.
        bench.Show(ProfileCaller::SectionDialog);
        EXPECT_TRUE(bench.editor.Document().HoldsProfileOf(c.handed));
        EXPECT_EQ(bench.Close(), ProfileNotAccepted);
        EXPECT_EQ(bench.exchange.ProfileText, c.handed);
    }
}

TEST(ProfileEditorForm, BoxSizeEmptiedOrZeroGetsItsLastValidTextBack)
{
    // Both an empty box size and a zero are refused. e1 goes back to its last valid "100", BMax
    // stays "100", the scale is unchanged and one BoxSizeMessage is shown.
    for (const char *bad : {"", "0"}) {
        SCOPED_TRACE(bad);
        EditorBench bench;
        bench.exchange.ProfileText = RectangleText();
        bench.Show(ProfileCaller::SectionDialog);
        const double scale = bench.editor.PixelsPerUnit();
        bench.editor.e1->setText(QString::fromLatin1(bad));
        // Marked modified so e1Exit treats the text as edited, as it would after typing.
        bench.editor.e1->setModified(true);
        bench.editor.e1Exit();
        EXPECT_EQ(bench.editor.e1->text(), "100");
        EXPECT_EQ(bench.Profile().BMax, "100");
        EXPECT_EQ(bench.editor.PixelsPerUnit(), scale);
        ASSERT_EQ(bench.host.Messages.size(), 1u);
        EXPECT_EQ(bench.host.Messages[0].first, TProfil::BoxSizeMessage);
    }
    EditorBench bench;
    bench.exchange.ProfileText = RectangleText();
    bench.Show(ProfileCaller::SectionDialog);
    bench.editor.e2->setText("400");
    bench.editor.e2->setModified(true);
    // e1Exit also takes e2. With only e2 changed to 400, HMax becomes "400", the document is
    // marked modified and no message is shown.
    bench.editor.e1Exit();
    EXPECT_EQ(bench.Profile().HMax, "400");
    EXPECT_TRUE(bench.editor.Document().ProfileModified);
    EXPECT_TRUE(bench.host.Messages.empty());
}

TEST(ProfileEditorRaster, ACloseRequestWhileItCountsIsIgnored)
{
    EditorBench bench;
    bench.exchange.ProfileText = RectangleText();
    bench.Show(ProfileCaller::SectionDialog);
    // Arrives in the event pass after the first column.
    QCoreApplication::postEvent(&bench.editor, new QCloseEvent);
    bench.editor.B_1->click();
    QCoreApplication::processEvents();
    // The editor stays open, the count has finished, and the labels, image and offset show a
    // complete raster.
    EXPECT_TRUE(bench.editor.isVisible());
    EXPECT_FALSE(bench.editor.RasterRunning());
    ASSERT_TRUE(bench.exchange.SectionResult.Valid);
    // The counted area, 6014.55, is a little above the rectangle's exact 6000.
    EXPECT_NEAR(bench.exchange.SectionResult.S, 6014.55, 0.01);
    EXPECT_EQ(bench.editor.g_R->title(), " Total - 727761 pixels.");
    EXPECT_TRUE(bench.editor.A_Ss->text().startsWith("  S = 6.01e+3"));
    EXPECT_EQ(bench.editor.A_f->text(), "  f = 0.000 ( 0.0°)");
    EXPECT_TRUE(bench.editor.p1->isEnabled());
    EXPECT_FALSE(bench.editor.ppG->isVisible());
    EXPECT_EQ(bench.editor.Raster().DrawOffset, QPointF(0, 0));
    EXPECT_EQ(bench.editor.RasterImage().size(), QSize(9, 9));
}

} // namespace
