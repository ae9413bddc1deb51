// The point table: what a type enables and accepts, and adding, inserting,
// deleting and restoring points with the references that name them.
#include "PointCellRules.h"
#include "support/ProfileEditor.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Four rows whose last is a return point (type O) naming point 1 in its X field; the fields of
// each row are number, type, X, Y, f and t.
const f_VS ReturnToOne = Points({"0;S;0;0;-;-", "1;G;0;10;-;2", "2;G;5;10;-;2", "3;O;1;-;-;0"});
// The same outline with one more G row, so the return point is row 4 and names point 2 instead of
// point 1.
const f_VS ReturnToTwo =
    Points({"0;S;0;0;-;-", "1;G;0;10;-;2", "2;G;5;10;-;2", "3;G;5;0;-;2", "4;O;2;-;-;0"});

// InsertPointRow(after) puts a G row below row "after", copying that row's X and Y with t 0, and
// renumbers every row below it. A reference moves only when the row it names moves. In
// ReturnToTwo, inserting after 1 pushes point 2 down to row 3, so the return point's X goes from 2
// to 3. In ReturnToOne it stays 1, because row 1 is not moved.
TEST(PointTable, InsertingKeepsEveryReferenceOnItsPoint)
{
    const struct
    {
        const char *name;
        const char *code;
        f_VS points;
        // Row the new one is inserted below; the call must return after + 1, the new row's index.
        int after;
        // The whole table afterwards, one "number;type;X;Y;f;t" text per row, as editor.Table()
        // gives it.
        QStringList expected;
    } cases[] = {
        {"reference to the row inserted after stays",
         "L0",
         ReturnToOne,
         1,
         {u"0;S;0;0;-;-"_s, u"1;G;0;10;-;2"_s, u"2;G;0;10;-;0"_s, u"3;G;5;10;-;2"_s,
          u"4;O;1;-;-;0"_s}},
        {"reference behind the new row grows",
         "L0",
         ReturnToTwo,
         1,
         {u"0;S;0;0;-;-"_s, u"1;G;0;10;-;2"_s, u"2;G;0;10;-;0"_s, u"3;G;5;10;-;2"_s,
          u"4;G;5;0;-;2"_s, u"5;O;3;-;-;0"_s}},
        {"closure references grow too",
         "L0",
         Points({"0;S;0;0;-;-", "1;G;0;10;-;2", "2;G;5;10;-;2", "3;S;2;-;-;2"}),
         0,
         {u"0;S;0;0;-;-"_s, u"1;G;0;0;-;0"_s, u"2;G;0;10;-;2"_s, u"3;G;5;10;-;2"_s,
          u"4;S;3;-;-;2"_s}},
        {"a forward reference before the new row grows",
         "L0",
         Points({"0;S;0;0;-;-", "1;O;3;-;-;0", "2;G;0;10;-;2", "3;G;5;10;-;2"}),
         2,
         {u"0;S;0;0;-;-"_s, u"1;O;4;-;-;0"_s, u"2;G;0;10;-;2"_s, u"3;G;0;10;-;0"_s,
          u"4;G;5;10;-;2"_s}},
        {"a deleted point moves with its row",
         "M0",
         Points(
             {"0;S;0;0;-;-", "1;G;60;0;-;-", "2;G;60;100;-;-", "x;G;30;120;-;-", "4;G;0;100;-;-"}),
         1,
         {u"0;S;0;0;-;-"_s, u"1;G;60;0;-;-"_s, u"2;G;60;0;-;0"_s, u"3;G;60;100;-;-"_s,
          u"x;G;30;120;-;-"_s, u"5;G;0;100;-;-"_s}},
    };
    // Each case starts from a fresh editor, so no state carries over from an earlier insertion.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The code picks the kind of fragment: the cases here treat "L0" as thin-walled and "M0"
        // as massive.
        ProfileEditor editor(QString::fromLatin1(c.code), c.points);
        // The returned index is that of the inserted row, not the size of the table.
        EXPECT_EQ(editor.document.InsertPointRow(c.after), c.after + 1);
        EXPECT_EQ(editor.Table(), c.expected);
        // An insertion always counts as a change to the profile, whichever row it follows.
        EXPECT_TRUE(editor.document.ProfileModified);
    }
}

// AddPointAfter on the last row (3) appends a full copy of it, type O and reference included. On
// an earlier row it inserts like InsertPointRow: row 0's X and Y, type G, t 0. 4 rows plus 2 added
// give 6.
TEST(PointTable, AddingOnTheLastRowAppendsACopyElseInserts)
{
    ProfileEditor editor(u"L0"_s, ReturnToOne);
    EXPECT_EQ(editor.document.AddPointAfter(3), 4);
    EXPECT_EQ(editor.Table().last(), u"4;O;1;-;-;0");
    EXPECT_EQ(editor.document.AddPointAfter(0), 1);
    EXPECT_EQ(editor.Table()[1], u"1;G;0;0;-;0");
    EXPECT_EQ(editor.Table().size(), 6);

    // On an empty table AppendPointCopy has nothing to copy, so it makes "0;G;0;0;-;-" and returns
    // its index 0.
    ProfileEditor empty(u"M0"_s, {});
    EXPECT_EQ(empty.document.AppendPointCopy(), 0);
    EXPECT_EQ(empty.Table(), QStringList{u"0;G;0;0;-;-"_s});
}

// DeletePoint refuses any row that a live point names and reports one message instead. The name is
// compared as a number, so "01" names 1. A deleted return point names nothing. In a massive
// fragment the X of a later S is a coordinate, not a reference.
TEST(PointTable, APointThatAnotherNamesIsNotDeleted)
{
    const struct
    {
        const char *name;
        const char *code;
        f_VS points;
        // The row to delete; for ReturnToOne, row 1 is named and row 2 is not.
        int row;
        // Whether the row ends up marked deleted, and with it whether the profile counts as
        // modified and whether a message appears.
        bool deleted;
    } cases[] = {
        {"named by a return point", "L0", ReturnToOne, 1, false},
        {"named by a closure point", "L0",
         Points({"0;S;0;0;-;-", "1;G;0;10;-;2", "2;G;5;10;-;2", "3;S;1;-;-;2"}), 1, false},
        {"named as a number, not as text", "L0",
         Points({"0;S;0;0;-;-", "1;G;0;10;-;2", "2;G;5;10;-;2", "3;O;01;-;-;0"}), 1, false},
        {"named by a deleted return point", "L0",
         Points({"0;S;0;0;-;-", "1;G;0;10;-;2", "2;G;5;10;-;2", "x;O;1;-;-;0"}), 1, true},
        {"not named", "L0", ReturnToOne, 2, true},
        {"a massive fragment's later S holds a coordinate", "M0",
         Points({"0;S;0;0;-;-", "1;G;0;10;-;-", "2;S;1;1;-;-"}), 1, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ProfileEditor editor(QString::fromLatin1(c.code), c.points);
        // DeletePoint returns the outcome, and the test then checks that the table row itself
        // carries the deletion mark.
        EXPECT_EQ(editor.document.DeletePoint(c.row), c.deleted);
        EXPECT_EQ(IsDeletedEntry(editor.document.Profile.PointTables[0][c.row]), c.deleted);
        // A refused deletion must leave the modified flag as it was, here false.
        EXPECT_EQ(editor.document.ProfileModified, c.deleted);
        if (c.deleted) {
            EXPECT_TRUE(editor.host.Messages.empty());
            continue;
        }
        // A refusal adds exactly one (title, text) pair to the host's messages.
        ASSERT_EQ(editor.host.Messages.size(), 1u);
        EXPECT_EQ(editor.host.Messages[0].first, u"The return point cannot be removed.");
        EXPECT_EQ(editor.host.Messages[0].second, u"Correcting the table.");
    }
}

// Row 0, the start point, can never be deleted. A deleted row keeps its data with its number
// replaced by "x", cannot be deleted again, and RestorePoint gives it back the number of its row.
// A second restore finds nothing to restore.
TEST(PointTable, TheStartPointStaysAndDeletedPointsComeBackUnderTheirRow)
{
    ProfileEditor editor(u"M0"_s, Points({"0;S;0;0;-;-", "1;G;60;0;-;-", "2;G;60;100;-;-"}));
    EXPECT_FALSE(editor.document.CanDeletePoint(0));
    EXPECT_FALSE(editor.document.DeletePoint(0));
    ASSERT_TRUE(editor.document.DeletePoint(2));
    EXPECT_FALSE(editor.document.CanDeletePoint(2));
    EXPECT_FALSE(editor.document.DeletePoint(2));
    EXPECT_EQ(editor.Table()[2], u"x;G;60;100;-;-");
    // Cleared so that the next check shows RestorePoint itself sets the flag.
    editor.document.ProfileModified = false;
    EXPECT_TRUE(editor.document.RestorePoint(2));
    EXPECT_FALSE(editor.document.RestorePoint(2));
    EXPECT_EQ(editor.Table()[2], u"2;G;60;100;-;-");
    EXPECT_TRUE(editor.document.ProfileModified);
}

// Typed letters are taken in either case and shown in capitals; refused text shows "?" and leaves
// the row alone. A massive fragment takes D but not S or O. In a thin-walled fragment, S turns the
// row into a closure point (X 0, Y "-", t kept) with a warning message. O sets X 0 and t 0.
TEST(PointTable, TypeCellsAcceptTheirLettersAndSetTheRow)
{
    const f_VS massive = Points({"0;S;0;0;-;-", "1;G;60;0;-;-", "2;G;60;100;-;-"});
    const f_VS thin = Points({"0;S;0;0;-;-", "1;G;0;100;-;6", "2;G;80;100;-;10"});
    const struct
    {
        const char *name;
        const char *code;
        f_VS points;
        const char *typed;
        bool accepted;
        QString cellText;
        QString row2; // point 2 afterwards
        // Whether the host receives exactly one message for this entry.
        bool message;
    } cases[] = {
        {"d in a massive fragment", "M0", massive, "d", true, u"D"_s, u"2;D;60;100;-;-"_s, false},
        {"S in a massive fragment", "M0", massive, "S", false, u"?"_s, u"2;G;60;100;-;-"_s, false},
        {"O in a massive fragment", "M0", massive, "o", false, u"?"_s, u"2;G;60;100;-;-"_s, false},
        {"s in a thin-walled fragment", "L0", thin, "s", true, u"S"_s, u"2;S;0;-;-;6"_s, true},
        {"O in a thin-walled fragment", "L0", thin, "O", true, u"O"_s, u"2;O;0;-;-;0"_s, false},
        {"an unknown letter", "L0", thin, "q", false, u"?"_s, u"2;G;80;100;-;10"_s, false},
        {"an empty cell", "L0", thin, "", false, u"?"_s, u"2;G;80;100;-;10"_s, false},
        {"the same type again", "L0", thin, "g", true, u"G"_s, u"2;G;80;100;-;10"_s, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ProfileEditor editor(QString::fromLatin1(c.code), c.points);
        // The result carries Accepted, TableChanged and Cells, where Cells[0] is the type cell and
        // field n sits at Cells[n - 1].
        const PointCellCommit commit =
            editor.document.CommitPointCell(2, PointTypeField, QString::fromLatin1(c.typed));
        EXPECT_EQ(commit.Accepted, c.accepted);
        EXPECT_EQ(commit.Cells[0], c.cellText);
        EXPECT_EQ(editor.Table()[2], c.row2);
        // A change is judged by comparing the final row with the input row, so typing "g" over G
        // counts as no change.
        const bool changed = editor.Table()[2] != Rows(c.points)[2];
        // TableChanged and ProfileModified must both follow that real change, not mere acceptance.
        EXPECT_EQ(commit.TableChanged, changed);
        EXPECT_EQ(editor.document.ProfileModified, changed);
        ASSERT_EQ(editor.host.Messages.size(), c.message ? 1u : 0u);
        if (c.message) {
            EXPECT_EQ(editor.host.Messages[0].first,
                      u"The presence of closed areas turns off the definition of the Torsion "
                      "Center"_s);
            EXPECT_EQ(editor.host.Messages[0].second, u"This type is not recommended.");
            // For S the X becomes "0" and the thickness 6 of the row is kept, as the returned
            // cells show.
            EXPECT_EQ(commit.Cells[PointXField - 1], u"0");
            EXPECT_EQ(commit.Cells[PointThicknessField - 1], u"6");
        }
    }
}

// Typing O replaces the old X (80.5) with 0, a point number, and t with 0.
TEST(PointTable, AReturnPointGetsAPointNumberInX)
{
    // A thin-walled table whose row 2 has a fractional X, which a return point could not hold.
    ProfileEditor editor(u"L0"_s, Points({"0;S;0;0;-;-", "1;G;0;100;-;6", "2;G;80.5;100;-;10"}));
    const PointCellCommit commit = editor.document.CommitPointCell(2, PointTypeField, u"O"_s);
    EXPECT_EQ(editor.Table()[2], u"2;O;0;-;-;0");
    EXPECT_EQ(commit.Cells[PointXField - 1], u"0");
    // And the S of the first row cannot be changed.
    EXPECT_EQ(editor.document.CommitPointCell(0, PointTypeField, u"G"_s).Cells[0], u"S");
    EXPECT_EQ(editor.Table()[0], u"0;S;0;0;-;-");
}

// A value is kept as typed when accepted; an empty X is stored as "0". Text that is not a number
// is refused and the old value stays. A dash is accepted in Y but not in X. In a return row, X
// must be a whole, non-negative point number: "1" passes, "1.5" and "-1" do not.
TEST(PointTable, NumberCellsTakeWhatTheProfileTextCanHold)
{
    const f_VS thin = Points({"0;S;0;0;-;-", "1;G;0;100;-;6", "2;O;0;-;-;0"});
    const struct
    {
        int row, column;
        const char *typed;
        bool accepted;
        QString stored;
    } cases[] = {
        {1, PointXField, "12,5", true, u"12,5"_s}, {1, PointXField, "", true, u"0"_s},
        {1, PointXField, "-", false, u"0"_s},      {1, PointXField, "1e", false, u"0"_s},
        {1, PointYField, "-", true, u"-"_s},       {1, PointThicknessField, "x", false, u"6"_s},
        {2, PointXField, "1", true, u"1"_s},       {2, PointXField, "1.5", false, u"0"_s},
        {2, PointXField, "-1", false, u"0"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        ProfileEditor editor(u"L0"_s, thin);
        const PointCellCommit commit =
            editor.document.CommitPointCell(c.row, c.column, QString::fromLatin1(c.typed));
        EXPECT_EQ(commit.Accepted, c.accepted);
        // Problem is empty exactly when the text is accepted, so every refusal carries a reason.
        EXPECT_EQ(commit.Problem.isEmpty(), c.accepted);
        // Reads the stored table directly, where the column is the field index itself rather than
        // Cells' index minus one.
        EXPECT_EQ(editor.document.Profile.PointTables[0][c.row][c.column], c.stored);
    }
}

// A return goes back to a point walked before it. Typed with a row that is
// not one (beyond the table, itself, later, deleted), it would go back where
// the previous return went: it is refused, the message names the cell, and
// the cell shows its old text again. A stored profile of that kind still
// opens and goes back there, as it always did.
TEST(PointTable, AReturnNamesAPointWalkedBeforeIt)
{
    // Row 3 is deleted and row 4 is a return point naming 1, so its legal targets are points 0, 1
    // and 2. In the cases, 9 lies beyond the table, 4 is the row itself, 5 comes later and 3 is
    // deleted.
    const f_VS thin = Points({"0;S;0;0;-;-", "1;G;100;0;-;10", "2;G;100;80;-;6", "x;G;60;80;-;6",
                              "4;O;1;-;-;0", "5;G;100;-80;-;6"});
    const struct
    {
        const char *typed;
        bool accepted;
    } cases[] = {{"9", false}, {"4", false}, {"5", false}, {"3", false},
                 {"2", true},  {"0", true},  {"1", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        ProfileEditor editor(u"L0"_s, thin);
        // Cleared so that only the commit can set it.
        editor.document.ProfileModified = false;
        const PointCellCommit commit =
            editor.document.CommitPointCell(4, PointXField, QString::fromLatin1(c.typed));
        EXPECT_EQ(commit.Accepted, c.accepted);
        // A refused entry keeps the old text in the cell; an accepted one replaces it.
        EXPECT_EQ(commit.OldTextKept, !c.accepted);
        EXPECT_EQ(editor.Table()[4],
                  c.accepted ? u"4;O;"_s + QLatin1String(c.typed) + u";-;-;0"_s : u"4;O;1;-;-;0"_s);
        // Typing the value already there, 1, is accepted but changes nothing, so the profile stays
        // unmodified.
        EXPECT_EQ(editor.document.ProfileModified, c.accepted && c.typed != "1"_L1);
        if (c.accepted) continue;
        EXPECT_EQ(commit.Cells[PointXField - 1], u"1");
        // The message names the row and field, the typed number and the range of points before the
        // row.
        EXPECT_EQ(commit.Problem, u"Point 4, X: the return point names point "_s +
                                      QLatin1String(c.typed) +
                                      u", which this fragment does not have before it (points 0 "
                                      u"to 3, not deleted)."_s);
    }

    // An editor with no profile, which then opens a stored file whose return point names point 9.
    ProfileEditor stored;
    ASSERT_TRUE(stored.document.OpenProfileFile(
        QStringLiteral(STREVIK_TEST_DATA "/profiles/return_to_missing_point.kztp")));
    // The reader keeps the stored reference as it is, although typing it would be refused.
    EXPECT_EQ(stored.Table()[5], u"5;O;9;-;-;0");
}

// ApplyPointTypeToCells gives, for a row and type, the text colour and per cell whether it is
// enabled and which text it is forced to. S rows are Navy and O rows Green when thin-walled; every
// other case here is Red.
TEST(PointTable, CellStatesByType)
{
    using C = PointTextColour;
    // Per cell: e enabled, g disabled (grey but for the type cell); then the
    // text the cell is given, "." for none.
    const struct
    {
        const char *name;
        int row;
        const char *type;
        bool thin;
        C colour;
        // One character per cell from the type cell on: states as "e"/"g", texts as the forced
        // text or "." for none.
        const char *states, *texts;
    } cases[] = {
        {"first S, thin-walled", 0, "S", true, C::Navy, "geegg", "...--"},
        {"first S, massive", 0, "S", false, C::Red, "geegg", "....."},
        {"later S, thin-walled", 3, "S", true, C::Navy, "eegge", "..--."},
        {"G, thin-walled", 3, "G", true, C::Red, "eeege", "...-."},
        {"G, massive", 3, "G", false, C::Red, "eeegg", "...--"},
        {"D, thin-walled", 3, "D", true, C::Red, "eeeee", "....."},
        {"D, massive", 3, "D", false, C::Red, "eeeeg", "....-"},
        {"O, thin-walled", 3, "O", true, C::Green, "eeggg", "..--0"},
        {"O, massive", 3, "O", false, C::Red, "eeegg", "....."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Works on the type alone, without a document, so it can be checked per row index and
        // fragment kind.
        const PointRowCells row = ApplyPointTypeToCells(c.row, QString::fromLatin1(c.type), c.thin);
        EXPECT_EQ(row.TextColour, c.colour);
        // k runs over all PointCellCount cells, matching the five characters of each states and
        // texts string.
        for (int k = 0; k < PointCellCount; ++k) {
            const PointCellState &cell = row.Cells[k];
            const bool enabled = c.states[k] == 'e';
            EXPECT_EQ(cell.Enabled, enabled) << "cell " << k;
            // A disabled cell is grey except the type cell (k 0), which is disabled on the first
            // row but not greyed.
            EXPECT_EQ(cell.Grey, !enabled && k > 0) << "cell " << k;
            // value_or maps "no forced text" to ".", so one string describes both forced and free
            // cells.
            EXPECT_EQ(cell.Text.value_or(u"."_s), QString(QChar::fromLatin1(c.texts[k])))
                << "cell " << k;
        }
    }
}

} // namespace
