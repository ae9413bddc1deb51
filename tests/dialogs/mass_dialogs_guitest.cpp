// The masses, offset-support, kinematic-load and damping dialogs driven
// offscreen through their object names: the rows of the masses and their
// details, adding, deleting, the keys, checked values and clamped positions,
// the table editor's calls that fill each dialog from a section's records
// and write it back, captions by language and F1.
#include "CellGrid.h"
#include "EditorDialogCalls.h"
#include "HelpPage.h"
#include "QtPrinters.h"
#include "TA_Stutze.h"
#include "TBesonderheiten.h"
#include "TDEingabe.h"
#include "TK_Einfluss.h"
#include "TWiderstand.h"
#include "support/DialogTestKit.h"
#include "support/GridCheck.h"
#include "support/RecordRows.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>

namespace {

// Folder of the bitmaps that the masses dialog's picture is compared against. It lies under the
// build's binary directory, which STREVIK_BIN_DIR gives at compile time.
const QString IconDir = QStringLiteral(STREVIK_BIN_DIR "/Ico/");

// One section's records as the table editor keeps them; Rows splits each record at its semicolons.
// The tests below rely on these facts: the first record ends up with thirteen fields and is the
// one section damping lengthens. The second and fourth sit at 1.5 and 2.5 and are edited as offset
// supports. The third has an empty position and is handled as the foundation. The fifth also sits
// at 1.5, so the kinematic list offers 1.5 twice.
const QStringList Section{
    "0;0;3;0;0;0;0;6;7850;2.1e11;8.1e10;0;0;",   "0;8;1.5;1e9;2e9;3e9;0;0;0;",
    "0;9;;1e6;1e6;1e6;0;0;0;1e6;1e6;1e6;0;0;0;", "0;7;2.5;0;1e9;1e9;0;0;0;",
    "0;6;1.5;1e99;1e99;1e99;1e99;1e99;1e99;",
};

// Captions are checked against German texts, since the fixture's language stays German unless a
// test sets LanguageIndex.
class MassesDialog : public LinkedDialogTest<TBesonderheiten>
{
protected:
    // Returns the edit in the given mass row at column k, from 0 to 7. Callers use the result
    // directly, so row and k must name a cell that is shown; a widget that is no TDEingabe would
    // come back null.
    TDEingabe *Cell(int row, int k) const
    {
        // A cell's column k writes entry field k + 2. For example, column 2 lands in field 4 and
        // column 3 in field 5, as the OK and refusal tests check.
        return qobject_cast<TDEingabe *>(dialog.MassCell(row, k));
    }
    // Returns the row's eight cell texts, kind letter first, in the form the add test compares
    // with "H" followed by seven zeros.
    QStringList RowTexts(int row) const
    {
        QStringList texts;
        for (int k = 0; k < 8; ++k)
            texts.append(Cell(row, k)->text());
        return texts;
    }
    // The whole application's focus widget, which is how the tests see where the dialog moved the
    // focus after adds, deletes and arrow keys.
    QWidget *Focused() const { return QApplication::focusWidget(); }
    // Leaves an edit for OK's neighbour, so that its exit runs.
    void Leave() { dialog.Label7->parentWidget()->setFocus(); }
};

// With no masses there are no rows to pick, so both the details group and the delete button stay
// hidden.
TEST_F(MassesDialog, WithoutMassesNoRowsAndNoDetails)
{
    Show();
    EXPECT_EQ(dialog.RowCount(), 0);
    EXPECT_FALSE(dialog.gb_4->isVisible());
    EXPECT_FALSE(dialog.Del_M->isVisible());
}

// sB_1 appends an "H" mass and moves the focus to its first numeric cell. The stored entry begins
// with "0", "N", "H".
TEST_F(MassesDialog, AddingAnAddedMassShowsItsRowPictureAndCaption)
{
    Show();
    dialog.sB_1->click();
    ASSERT_EQ(dialog.RowCount(), 1);
    QStringList row{"H"};
    row += Zeros(7);
    EXPECT_EQ(RowTexts(0), row);
    EXPECT_EQ(Focused(), Cell(0, 1));
    EXPECT_TRUE(dialog.gb_4->isVisible());
    EXPECT_EQ(dialog.gb_4->title(), LanguageText(LanguageGerman, TextId::AddedMassCaption));
    // Both images are converted to RGB32 so that a pixel-format difference alone cannot fail the
    // comparison. The isNull check below rules out the case where two empty images compare equal.
    EXPECT_EQ(dialog.Im_AG->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
              QImage(IconDir + "RF_7.bmp").convertToFormat(QImage::Format_RGB32));
    EXPECT_FALSE(dialog.Im_AG->pixmap().isNull());
    EXPECT_TRUE(dialog.Del_M->isVisible());
    EXPECT_EQ(dialog.Masses.Entries[0].mid(0, 3), QStringList({"0", "N", "H"}));
}

// Deleting row 0 moves the remaining "A" row up and puts the focus on its first numeric cell. sB_2
// then appends an "A" row last, with help context 2 and the sprung-mass caption.
TEST_F(MassesDialog, DeleteThenAddShowsTheNewMassLastAndFocused)
{
    dialog.Masses.Add("H");
    dialog.Masses.Add("A");
    Show();
    ASSERT_EQ(dialog.RowCount(), 2);
    Cell(0, 2)->setFocus();
    dialog.Del_M->click();
    ASSERT_EQ(dialog.RowCount(), 1);
    EXPECT_EQ(Cell(0, 0)->text(), "A");
    EXPECT_EQ(Focused(), Cell(0, 1));
    dialog.sB_2->click();
    ASSERT_EQ(dialog.RowCount(), 2);
    EXPECT_EQ(Cell(1, 0)->text(), "A");
    EXPECT_EQ(Cell(1, 0)->property("HelpContext").toInt(), 2);
    EXPECT_EQ(Focused(), Cell(1, 1));
    EXPECT_EQ(dialog.gb_4->title(), LanguageText(LanguageGerman, TextId::SprungMassCaption));
}

// FromRecords builds two mass rows from these records: a short "H" entry of nine fields and a full
// "A" entry. The column labels and the details follow whichever row holds the focus.
TEST_F(MassesDialog, EnteringASprungMassAfterAnAddedMassSwitchesLabelsAndDetails)
{
    std::vector<QStringList> records =
        Rows({"0;0;3;0;0;0;0;6;7850;2.1e11;8.1e10;0;0;", "0;H;1;10;20;30;1;2;3;",
              "0;A;2;1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;16;"});
    dialog.Masses = MassList::FromRecords(records);
    Show();
    // The last row has the focus when shown.
    EXPECT_EQ(Focused(), Cell(1, 1));
    Cell(0, 3)->setFocus();
    EXPECT_EQ(Texts(dialog.ColumnLabels), QStringList({"Mhk", "Mhn", "Mhb", "Jhk", "Jhn", "Jhb"}));
    // The short entry shows "0" in every detail beyond its fields.
    EXPECT_EQ(Texts(dialog.MassDetailEdits), Zeros(10));
    Cell(1, 3)->setFocus();
    EXPECT_EQ(Texts(dialog.ColumnLabels), QStringList({"Mak", "Man", "Mab", "Cak", "Can", "Cab"}));
    EXPECT_EQ(Texts(std::array{dialog.Label11, dialog.Label12, dialog.Label21, dialog.Label22,
                               dialog.Label31, dialog.Label32}),
              QStringList({"b_Mak", "b_Cak", "b_Man", "b_Can", "b_Mab", "b_Cab"}));
    EXPECT_EQ(Texts(dialog.MassDetailEdits),
              QStringList({"7", "8", "9", "10", "11", "12", "13", "14", "15", "16"}));
    EXPECT_EQ(dialog.gb_4->title(), LanguageText(LanguageGerman, TextId::SprungMassCaption));
    // The highlighted row's kind cell.
    EXPECT_EQ(dialog.CurrentMassRow, 1);
}

// Typing into a detail of a short entry changes that entry, never the mass
// highlighted before; row cells and details write fields 3 .. 19.
TEST_F(MassesDialog, DetailsAndCellsWriteIntoTheHighlightedEntryOnly)
{
    // Entry 1 is short. Writing details into it grows it to MassEntryFields, which is checked
    // last. Entry 0 must stay equal to its copy taken here.
    dialog.Masses.Entries = {{"1", "0", "A", "2",  "1",  "2",  "3",  "4",  "5",  "6",
                              "7", "8", "9", "10", "11", "12", "13", "14", "15", "16"},
                             {"2", "0", "H", "1", "10", "20", "30", "1", "2"}};
    const QStringList full = dialog.Masses.Entries[0];
    Show();
    // Focusing row 0 and then row 1 makes row 1 the highlighted entry, so the detail edits that
    // follow write into entry 1 only.
    Cell(0, 1)->setFocus();
    Cell(1, 1)->setFocus();
    dialog.b_Uab->setFocus();
    dialog.b_Uab->setText("0.3");
    dialog.e_Mnk->setFocus();
    dialog.e_Mnk->setText("0.25");
    // Column 7 maps to field 9, following the k + 2 rule. b_Uab writes field 19 and e_Mnk writes
    // field 10.
    Cell(1, 7)->setFocus();
    Cell(1, 7)->setText("4");
    Leave();
    EXPECT_EQ(dialog.Masses.Entries[0], full);
    EXPECT_EQ(dialog.Masses.Field(1, 19), "0.3");
    EXPECT_EQ(dialog.Masses.Field(1, 10), "0.25");
    EXPECT_EQ(dialog.Masses.Field(1, 9), "4");
    EXPECT_EQ(dialog.Masses.Entries[1].size(), MassEntryFields);
}

// Twelve rows alternate "H" and "A". Up on the first row and Down on the last leave the focus
// where it is. Between the ends, each arrow key moves one row and keeps the column.
TEST_F(MassesDialog, UpAndDownStayInTheirColumnAndKeepTheFocusAtTheEnds)
{
    for (int i = 0; i < 12; ++i)
        dialog.Masses.Add(i % 2 ? "A" : "H");
    Show();
    ASSERT_EQ(dialog.RowCount(), 12);
    EXPECT_EQ(dialog.p_M->width(), 624);
    Cell(0, 3)->setFocus();
    QTest::keyClick(Cell(0, 3), Qt::Key_Up);
    EXPECT_EQ(Focused(), Cell(0, 3));
    Cell(11, 3)->setFocus();
    QTest::keyClick(Cell(11, 3), Qt::Key_Down);
    EXPECT_EQ(Focused(), Cell(11, 3));
    Cell(10, 6)->setFocus();
    QTest::keyClick(Cell(10, 6), Qt::Key_Up);
    EXPECT_EQ(Focused(), Cell(9, 6));
    QTest::keyClick(Cell(9, 6), Qt::Key_Down);
    QTest::keyClick(Cell(10, 6), Qt::Key_Down);
    EXPECT_EQ(Focused(), Cell(11, 6));
}

// Three rows fill the box, four and twelve need the bar up and down: all
// eight columns stay in view and no bar across covers a row.
TEST_F(MassesDialog, TheRowsShowAllColumnsAndTheBarReachesTheLast)
{
    // Each pass resets the list and shows the dialog afresh. GridFaults must report nothing, and
    // the vertical bar appears only when there are more than three rows. Hiding the dialog at the
    // end lets the next Show lay it out again.
    for (const int rows : {3, 4, 12}) {
        dialog.Masses = MassList{};
        for (int i = 0; i < rows; ++i)
            dialog.Masses.Add(i % 2 ? "A" : "H");
        Show();
        ASSERT_EQ(dialog.RowCount(), rows);
        EXPECT_EQ(GridFaults(*dialog.sb_M), QStringList()) << rows;
        EXPECT_EQ(dialog.sb_M->verticalScrollBar()->isVisible(), rows > 3) << rows;
        dialog.hide();
    }
}

// "1..2" is refused when the cell is left. The cell falls back to "0", field 5 keeps "0", and
// exactly one message names the column Man and the typed text.
TEST_F(MassesDialog, ACellThatIsNotANumberIsRefusedAndNamed)
{
    dialog.Masses.Add("A");
    Show();
    Cell(0, 3)->setFocus();
    Cell(0, 3)->setText("1..2");
    Leave();
    EXPECT_EQ(Cell(0, 3)->text(), "0");
    EXPECT_EQ(dialog.Masses.Field(0, 5), "0");
    ASSERT_EQ(prompt.Texts.size(), 1);
    EXPECT_EQ(prompt.Texts[0], NotANumberMessage(LanguageGerman, "Man", "1..2"));
}

// Enter confirms without leaving the cell: its text is checked all the same,
// and a refused one keeps the dialog open with the message.
TEST_F(MassesDialog, OkChecksTheCellBeingEditedAndEveryValue)
{
    // Field 14 holds "x", so OK meets a bad stored value. The "12" typed into column 2 still lands
    // in field 4 first, which shows that the cell being edited is committed before the other
    // values are checked.
    dialog.Masses.Add("H");
    dialog.Masses.Entries[0][14] = "x";
    Show();
    Cell(0, 2)->setFocus();
    Cell(0, 2)->setText("12");
    dialog.b1->click();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.Masses.Field(0, 4), "12");
    ASSERT_EQ(prompt.Texts.size(), 1);
    EXPECT_EQ(prompt.Texts[0], NotANumberMessage(LanguageGerman, "bn", "x"));
    // With the stored value repaired, the "a" in the position cell is refused as a second message.
    // After "1" is typed, OK closes the dialog with result 1.
    dialog.Masses.Entries[0][14] = "0.1";
    Cell(0, 1)->setFocus();
    Cell(0, 1)->setText("a");
    dialog.b1->click();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(prompt.Texts.size(), 2);
    Cell(0, 1)->setText("1");
    dialog.b1->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), 1);
}

// The table editor's masses button over a section's records.
TEST_F(MassesDialog, EditMassesClampsPositionsAndWritesBackOnlyAfterOk)
{
    // The section is followed by one "H" mass record at index 5. before keeps a copy for checking
    // that a cancelled showing leaves every record as it was.
    std::vector<QStringList> records = Rows(Section);
    records.push_back({"0", "H", "1", "10"});
    const std::vector<QStringList> before = records;
    ScriptedModal modal;
    // The callback runs while the dialog is modal. Activating it and waiting makes the clicks and
    // focus changes reach it. A failed ASSERT here only returns from the callback.
    modal.Then([this](QDialog &dialog_) {
        dialog_.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog_));
        dialog.sB_2->click();
        Cell(1, 1)->setText("7");
        Cell(1, 3)->setFocus();
        dialog.b2->click();
    });
    // Cancel through b2 gives result 2, and EditMasses returns an empty optional without touching
    // the records.
    EXPECT_FALSE(
        EditMasses(records, 0, PositionLimits{StraightSection, 3.0, 0, 0}, dialog, modal.Call()));
    EXPECT_EQ(dialog.result(), 2);
    EXPECT_EQ(records, before);

    // A mass added and deleted in one showing leaves no trace; one added
    // lies within the section.
    modal.Then([this](QDialog &dialog_) {
        // The "H" added and deleted right away leaves nothing behind. The "7" typed as the
        // position of the new "A" row is clamped on leaving to the section's length of 3.0, shown
        // as " 3.000".
        dialog_.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog_));
        dialog.sB_1->click();
        dialog.Del_M->click();
        dialog.sB_2->click();
        Cell(1, 1)->setText("7");
        Cell(1, 3)->setFocus();
        EXPECT_EQ(Cell(1, 1)->text(), " 3.000");
        dialog.b1->click();
    });
    const std::optional<MassWriteBack> done =
        EditMasses(records, 0, PositionLimits{StraightSection, 3.0, 0, 0}, dialog, modal.Call());
    ASSERT_TRUE(done);
    // Only the "A" mass is appended, as the last record. The existing record at index 5 keeps its
    // fields.
    EXPECT_EQ(done->Appended, 1);
    ASSERT_EQ(records.size(), before.size() + 1);
    EXPECT_EQ(records[0], before[0]);
    EXPECT_EQ(records[5].mid(0, 4), QStringList({"0", "H", "1", "10"}));
    EXPECT_EQ(records.back().mid(0, 4), QStringList({"0", "A", " 3.000", "0"}));
}

// Language indexes 1, 2 and 3 give the German, English and Russian captions. The spaces around the
// group titles are part of the texts.
TEST_F(MassesDialog, CaptionsByLanguage)
{
    struct Case
    {
        int Language;
        const char *Group;
        const char *Cancel;
    };
    for (const Case &c : {Case{1, "  Zusätzliche Masse   ", "Abbrechen"},
                          Case{2, "  Zusätzliche mass   ", "Cancel"},
                          Case{3, "  Дополнительные массы   ", "Отменить"}}) {
        // The language is set before Show because the captions are read when the dialog is shown.
        // Hiding at the end of each pass lets the next language be applied.
        model.State.LanguageIndex = c.Language;
        dialog.Masses = {};
        dialog.Masses.Add("H");
        Show();
        EXPECT_EQ(dialog.gb_M->title(), QString::fromUtf8(c.Group));
        EXPECT_EQ(dialog.b2->text(), QString::fromUtf8(c.Cancel));
        EXPECT_EQ(dialog.gb_4->title(), LanguageText(c.Language, TextId::AddedMassCaption));
        dialog.hide();
    }
    EXPECT_EQ(LanguageText(2, TextId::AddedMassCaption), "   Adjoint mass   ");
    EXPECT_EQ(LanguageText(3, TextId::SprungMassCaption),
              QString::fromUtf8("   Амортизированная масса   "));
}

// F1 inside a mass cell opens the help page for the dialog's German language.
TEST_F(MassesDialog, F1OpensTheHelpPage)
{
    dialog.Masses.Add("H");
    Show();
    QTest::keyClick(Cell(0, 2), Qt::Key_F1);
    EXPECT_EQ(desktop.Opened, QStringList({HelpPageAddress(LanguageGerman)}));
}

// Owns its own model, prompt, desktop and exchange. The members are initialised in declaration
// order, and context is built from the earlier members and then handed to the three dialogs, so
// that order must be kept. Each test gets a fresh copy of the records.
class OffsetDialogs : public ::testing::Test
{
protected:
    void SetUp() override { model.State.LanguageIndex = LanguageGerman; }

    Model model;
    RecordingPrompt prompt;
    RecordingDesktop desktop;
    ProfileExchange exchange;
    DialogContext context = TestContext(model, desktop, exchange, &prompt);
    TA_Stutze offsets{context};
    TWiderstand damping{context};
    TK_Einfluss kinematic{context};
    ScriptedModal modal;
    std::vector<QStringList> records = Rows(Section);
};

TEST_F(OffsetDialogs, SixteenValuesLandInFieldsThreeToEighteen)
{
    // The sixteen edits in the order of fields 3 to 18. Edit i is set to 201 + i, so field f gets
    // 198 + f; for example, e_Ck at i = 0 writes 201 into field 3.
    const std::array<const char *, 16> order{"e_Ck",  "e_Cn",  "e_Cb", "e_Uk",  "e_Un", "e_Ub",
                                             "e_Cnk", "e_Cbk", "b_Ck", "e_Cbn", "b_Cn", "e_Cnb",
                                             "b_Cb",  "b_Uk",  "b_Un", "b_Ub"};
    QStringList shown;
    modal.ThenOk([&](QDialog &d) {
        for (size_t i = 0; i < order.size(); ++i) {
            auto *edit = d.findChild<TDEingabe *>(QString::fromLatin1(order[i]));
            shown.append(edit->text());
            edit->setText(QString::number(201 + static_cast<int>(i)));
        }
    });
    const RecordEdit edit = EditOffsetSupport(records, 1, offsets, damping, modal.Call());
    EXPECT_TRUE(edit.Found && edit.Lengthened && edit.Changed);
    // The record's own values 1e9, 2e9 and 3e9 are shown first. The thirteen fields it lacks are
    // shown as "0" and written back, giving 19 fields.
    QStringList expectedShown{"1e9", "2e9", "3e9"};
    expectedShown += Zeros(13);
    EXPECT_EQ(shown, expectedShown);
    ASSERT_EQ(records[1].size(), 19);
    EXPECT_EQ(records[1].mid(0, 3), QStringList({"0", "8", "1.5"}));
    for (int f = 3; f <= 18; ++f)
        EXPECT_EQ(records[1][f], QString::number(198 + f)) << f;
}

TEST_F(OffsetDialogs, OffsetValuesAreCheckedOnOkAndCancelKeepsTheRecordLengthened)
{
    // "-" in e_Cnb is refused on OK and the dialog stays open; Cancel then closes it. The record
    // still ends up lengthened to 19 fields with ten zeros, while Changed stays false.
    modal.Then([this](QDialog &) {
        offsets.e_Cnb->setText("-");
        offsets.b1->click();
        EXPECT_TRUE(offsets.isVisible());
        offsets.b2->click();
    });
    const RecordEdit edit = EditOffsetSupport(records, 3, offsets, damping, modal.Call());
    EXPECT_TRUE(edit.Lengthened);
    EXPECT_FALSE(edit.Changed);
    EXPECT_EQ(records[3].mid(0, 9), Rows(Section)[3]);
    EXPECT_EQ(records[3].mid(9), Zeros(10));
    EXPECT_EQ(prompt.Texts, QStringList({NotANumberMessage(LanguageGerman, "nb", "-")}));
}

TEST_F(OffsetDialogs, AFoundationShowsFourDampingsAndGreysTheOtherTwo)
{
    // Four fields are appended to the fifteen-field foundation record to make 19. In the first
    // pass OK writes 0.05 into the first damping, so the second pass shows it. The second pass
    // cancels, and the record keeps 0.05.
    records[2] += QStringList({"0", "0", "0", "0.1"});
    for (const bool ok : {true, false}) {
        QStringList shown;
        bool greyed = false;
        const auto fill = [&](QDialog &) {
            shown = Texts(damping.DampingEdits);
            // For a foundation, fields 15 to 18 fill the first four edits, and b_Un and b_Ub are
            // disabled while the dialog is shown. The check after the call proves that both are
            // enabled again afterwards.
            greyed = !damping.b_Un->isEnabled() && !damping.b_Ub->isEnabled();
            damping.b_Ck->setText("0.05");
        };
        if (ok)
            modal.ThenOk(fill);
        else
            modal.Then([&](QDialog &d) {
                fill(d);
                damping.b2->click();
            });
        const RecordEdit edit = EditOffsetSupport(records, 2, offsets, damping, modal.Call());
        EXPECT_EQ(shown, QStringList({ok ? "0" : "0.05", "0", "0", "0.1", "0", "0"}));
        EXPECT_TRUE(greyed);
        EXPECT_TRUE(damping.b_Un->isEnabled() && damping.b_Ub->isEnabled());
        EXPECT_EQ(edit.Changed, ok);
        ASSERT_EQ(records[2].size(), 19);
        EXPECT_EQ(records[2].mid(15), QStringList({"0.05", "0", "0", "0.1"}));
    }
    // One showing per pass. The offset dialog never opens for the foundation, which goes straight
    // to damping.
    EXPECT_EQ(modal.Shown, 2);
    // The offset dialog was never shown for the foundation.
    EXPECT_FALSE(offsets.isVisible());
}

TEST_F(OffsetDialogs, KinematicLoadsForTheChosenPointSupport)
{
    struct Case
    {
        std::array<const char *, 6> Typed;
        int Choice;
        bool Ok;
        QStringList Kinds;
    };
    // Each case gives the six typed motions, the chosen list index, OK or cancel, and the kinds of
    // record expected. A choice of -1 leaves no support chosen, and cancel adds nothing either
    // way. In the third case the second motion yields "w" and the sixth yields "v".
    const std::vector<Case> cases{
        {{"0.01", "0", "0", "0", "0", "0"}, 1, true, {"w"}},
        {{"0", "0", "0", "0", "0.0", "0"}, 0, true, {"v"}},
        {{"0", "1e-3", "0", "0", "0", "2e-3"}, 1, true, {"w", "v"}},
        {{"0.01", "0", "0", "0", "0", "0"}, -1, true, {}},
        {{"0.01", "0", "0", "0", "0", "0"}, 1, false, {}},
    };
    for (const Case &c : cases) {
        QStringList offered;
        // The combo starts with no current item and cannot be edited. sb is the cancel button, and
        // the cast gives both branches of the conditional one type.
        modal.Then([&](QDialog &) {
            for (int i = 0; i < kinematic.cb_K->count(); ++i)
                offered.append(kinematic.cb_K->itemText(i));
            EXPECT_EQ(kinematic.cb_K->currentIndex(), -1);
            EXPECT_FALSE(kinematic.cb_K->isEditable());
            kinematic.cb_K->setCurrentIndex(c.Choice);
            for (size_t i = 0; i < 6; ++i)
                kinematic.MotionEdits[i]->setText(QString::fromLatin1(c.Typed[i]));
            (c.Ok ? static_cast<QAbstractButton *>(kinematic.b1) : kinematic.sb)->click();
        });
        // Saved so the test can check that the records grew by exactly the number of returned
        // records.
        const size_t before = records.size();
        const std::vector<QStringList> added =
            AddKinematicLoad(records, 0, kinematic, modal.Call());
        // Two supports at 1.5: listed twice; the foundation offers nothing.
        EXPECT_EQ(offered, QStringList({"1.5", "2.5", "1.5"}));
        ASSERT_EQ(static_cast<qsizetype>(added.size()), c.Kinds.size());
        EXPECT_EQ(records.size(), before + added.size());
        for (size_t i = 0; i < added.size(); ++i) {
            EXPECT_EQ(added[i][1], c.Kinds[static_cast<qsizetype>(i)]);
            EXPECT_EQ(added[i][2], kinematic.cb_K->itemText(c.Choice));
        }
    }
    // The last record appended comes from the third case: choice 1 gives position 2.5, and the "v"
    // record carries the last three motions.
    EXPECT_EQ(records.back(), QStringList({"0", "v", "2.5", "0", "0", "2e-3"}));
}

TEST_F(OffsetDialogs, KinematicNeedsAPointSupportAndNumbers)
{
    // Only the geometry and the foundation remain, so there is no point support to offer. The call
    // returns empty without showing the dialog.
    std::vector<QStringList> bare = Rows({Section[0], Section[2]});
    EXPECT_TRUE(AddKinematicLoad(bare, 0, kinematic, modal.Call()).empty());
    EXPECT_EQ(modal.Shown, 0);

    // "e" in eL_02 is refused under the name Wn. Then "0.5" is accepted and lands as the fifth
    // field of the "w" record at 1.5.
    modal.Then([this](QDialog &) {
        kinematic.cb_K->setCurrentIndex(0);
        kinematic.eL_02->setText("e");
        kinematic.b1->click();
        EXPECT_TRUE(kinematic.isVisible());
        kinematic.eL_02->setText("0.5");
        kinematic.b1->click();
    });
    const std::vector<QStringList> added = AddKinematicLoad(records, 0, kinematic, modal.Call());
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0], QStringList({"0", "w", "1.5", "0", "0.5", "0"}));
    EXPECT_EQ(prompt.Texts, QStringList({NotANumberMessage(LanguageGerman, "Wn", "e")}));
}

// The geometry record has thirteen fields. The six dampings it lacks are shown as zeros and
// written to fields 13 to 18 as 1 to 6.
TEST_F(OffsetDialogs, SectionDampingLengthensTheGeometryRecord)
{
    QStringList shown;
    modal.ThenOk([&](QDialog &) {
        shown = Texts(damping.DampingEdits);
        for (size_t i = 0; i < 6; ++i)
            damping.DampingEdits[i]->setText(QString::number(i + 1));
    });
    RecordEdit edit = EditSectionDamping(records, damping, modal.Call());
    EXPECT_TRUE(edit.Lengthened && edit.Changed);
    EXPECT_EQ(shown, Zeros(6));
    EXPECT_EQ(records[0].mid(0, 13), Rows(Section)[0]);
    EXPECT_EQ(records[0].mid(13), QStringList({"1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(Texts(damping.Names), QStringList({"b_Wk", "b_Wn", "b_Wb", "b_Vk", "b_Vn", "b_Vb"}));

    // The second call finds the record already at 19 fields, so it is not lengthened, and b_Ub
    // writes field 18 only.
    modal.ThenOk([&](QDialog &) { damping.b_Ub->setText("0.7"); });
    edit = EditSectionDamping(records, damping, modal.Call());
    EXPECT_FALSE(edit.Lengthened);
    EXPECT_EQ(records[0].size(), 19);
    EXPECT_EQ(records[0].mid(13), QStringList({"1", "2", "3", "4", "5", "0.7"}));
}

TEST_F(OffsetDialogs, CaptionsByLanguageAndF1)
{
    struct Case
    {
        int Language;
        const char *Offset, *Group, *Kinematic, *Choose, *Damping, *Cancel;
    };
    for (const Case &c : {Case{1, " Offset stützen", "  Stütze   ", "Kinematischen Einfluss",
                               "Stütze wählen", "Dämpfierrung", "Abbrechen"},
                          Case{2, "Offset supports", "  Support   ", "Kinematic influence",
                               "Choose a support", "Decrement", "Cancel"},
                          Case{3, "Смещённые опоры", "  Опора   ", "Кинематическое возбуждение",
                               "Выюрать опору", "Демпфирование", "Отменить"}}) {
        model.State.LanguageIndex = c.Language;
        // All three dialogs are shown so that their captions are read in the language just set.
        for (QDialog *d : std::initializer_list<QDialog *>{&offsets, &kinematic, &damping})
            d->show();
        EXPECT_EQ(offsets.windowTitle(), QString::fromUtf8(c.Offset));
        EXPECT_EQ(offsets.gb_2->title(), QString::fromUtf8(c.Group));
        EXPECT_EQ(offsets.b2->text(), QString::fromUtf8(c.Cancel));
        EXPECT_EQ(kinematic.windowTitle(), QString::fromUtf8(c.Kinematic));
        EXPECT_EQ(kinematic.a_1->text(), QString::fromUtf8(c.Choose));
        EXPECT_EQ(kinematic.sb->text(), QString::fromUtf8(c.Cancel));
        EXPECT_EQ(damping.windowTitle(), QString::fromUtf8(c.Damping));
        EXPECT_EQ(damping.b2->text(), QString::fromUtf8(c.Cancel));
        for (QDialog *d : std::initializer_list<QDialog *>{&offsets, &kinematic, &damping})
            d->hide();
    }
    model.State.LanguageIndex = LanguageEnglish;
    for (QDialog *d : std::initializer_list<QDialog *>{&offsets, &kinematic, &damping}) {
        d->show();
        // findChild takes the first TDEingabe found in each dialog. The three F1 presses must open
        // the English help page three times.
        QTest::keyClick(d->findChild<TDEingabe *>(), Qt::Key_F1);
        d->hide();
    }
    EXPECT_EQ(desktop.Opened, QStringList(3, HelpPageAddress(LanguageEnglish)));
}

} // namespace
