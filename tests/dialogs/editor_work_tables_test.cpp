// The table editor's work tables without widgets: loading a member, the
// records each grid shows, leaving a cell (checked, clamped, kinematic loads
// following their support), writing the cross-section panel back, the
// profile-reference files, the panel's value rules, adding and deleting
// supports and loads, and the records joined for OK.
#include "EditorWorkTables.h"
#include "ModelStore.h"
#include "QtPrinters.h"
#include "SectionPanelRules.h"
#include "SmallDisk.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A default-constructed locale serves every commit here. The position cases show that it keeps a
// typed "2,5" exactly as typed, while values the tables write themselves, such as a clamped "
// 3.000", use a point.
const NumberLocale Locale;

// One straight section of 3 m with a cross-section given by its values (Ip
// "0"), a support at 1.5 with two kinematic loads bound to it by "1.5" and
// one at "1.50", loads written without their option field, a blank field, a
// short support, and profile references in both of their forms.
const QStringList FixtureSection{
    "0;0;3;0;0;0;0;6;7850;2.1e11;8.1e10;0;0;",       // 0 geometry
    "0;J;5e-3;0;6.667e-5;1.667e-5;12;0.0282;0;0;1;", // 1 values, Ip "0"
    "0;8;1.5;1e9;2e9;3e9;0;0;0;",                    // 2 support at 1.5
    "0;q;1;0;-1000;0;",                              // 3 force, no option
    "0;o;0;0;-500;0;0;0;0;0;-500;0;0;0;0;",          // 4 distributed, no option
    "0;w;1.5;0;0.01;0;",                             // 5 bound to the support
    "0;w;1.50;0;0.02;0;",                            // 6 another text: not bound
    "0;p>a>b;",                                      // 7 reference, section index
    "p>c>d;",                                        // 8 reference as committed
    "0;m;2; ;100;0;S;",                              // 9 blank field, static
    "0;7;2.5;",                                      // 10 short support
};

// Builds a store with a single member whose section records and profiles are the given lists.
// Every test loads its work tables through it, so the member at index 0 is the one LoadModelRows
// reads.
ModelStore StoreWith(const std::vector<QStringList> &sections,
                     const std::vector<SectionProfile> &profiles = {})
{
    ModelStore store;
    store.AppendMember();
    store.SectionRecords(0) = sections;
    store.SectionProfiles(0) = profiles;
    store.CurrentMember = 0;
    return store;
}

// Each test starts from work tables loaded with FixtureSection alone: one section of 11 records,
// no stored profiles and EditorModified false.
class FixtureMember : public ::testing::Test
{
protected:
    void SetUp() override { work.LoadModelRows(StoreWith({FixtureSection})); }

    // RecordsAddedFromTheDialogsTexts calls SetUp again on this same object, so a new load must
    // replace everything the previous case appended.
    EditorWorkTables work;
};

// Each record is split on ';' and the empty text after the final ';' is not kept, so the geometry
// record gives 13 fields. Loading alone leaves EditorModified false and EditedSectionRecords equal
// to the input.
TEST_F(FixtureMember, LoadsEveryRecordSplitIntoFields)
{
    ASSERT_EQ(work.SectionCount(), 1);
    ASSERT_EQ(work.RecordCount(0), 11);
    EXPECT_EQ(work.EditedSectionRecords, std::vector<QStringList>{FixtureSection});
    EXPECT_FALSE(work.EditorModified);
    const auto &rows = work.EditFieldTable[0];
    EXPECT_EQ(rows[0], QStringList({"0", "0", "3", "0", "0", "0", "0", "6", "7850", "2.1e11",
                                    "8.1e10", "0", "0"}));
    EXPECT_EQ(rows[2], QStringList({"0", "8", "1.5", "1e9", "2e9", "3e9", "0", "0", "0"}));
    // The blank field reads "0".
    EXPECT_EQ(rows[9], QStringList({"0", "m", "2", "0", "100", "0", "S"}));
    // The short support keeps its three fields at load; padding waits until a field beyond its end
    // is written.
    EXPECT_EQ(rows[10], QStringList({"0", "7", "2.5"}));
}

// A reference becomes three fields, "p", its place in ProfileRecordLists and "#", whether or not
// it carried a section index: "0;p>a>b;" gives list 0 and "p>c>d;" gives list 1. Each list holds
// the parts between the ">" signs.
TEST_F(FixtureMember, ProfileReferencesWithAndWithoutSectionIndex)
{
    const auto &rows = work.EditFieldTable[0];
    // The third field reads "#", the same mark a deleted record gets, and neither reference shows
    // up among the supports or loads.
    EXPECT_EQ(rows[7], QStringList({"p", "0", "#"}));
    EXPECT_EQ(rows[8], QStringList({"p", "1", "#"}));
    ASSERT_EQ(work.ProfileRecordLists.size(), 2u);
    // The tail keeps what follows the last ">".
    EXPECT_EQ(work.ProfileRecordLists[0], QStringList({"a", "b;"}));
    EXPECT_EQ(work.ProfileRecordLists[1], QStringList({"c", "d;"}));
    EXPECT_TRUE(work.IsProfileReference(0, 8));
    EXPECT_FALSE(work.IsProfileReference(0, 2));
}

// Here the supports are the records of code 8 and 7, the loads those of q, o, w and m, the one o
// is the distributed load and the J record is the cross-section. No record has code 9, so there is
// no foundation.
TEST_F(FixtureMember, EachGridShowsItsRecords)
{
    EXPECT_EQ(work.SupportRecords(0), (std::vector<int>{2, 10}));
    EXPECT_EQ(work.LoadRecords(0), (std::vector<int>{3, 4, 5, 6, 9}));
    EXPECT_EQ(work.DistributedLoadRecord(0), 4);
    EXPECT_FALSE(work.HasFoundation(0));
    EXPECT_EQ(work.CrossSectionRecordIndex(0), 1);
    // A deleted load is no longer shown.
    work.SetField(0, 3, PositionField, "#");
    EXPECT_EQ(work.LoadRecords(0), (std::vector<int>{4, 5, 6, 9}));
}

TEST_F(FixtureMember, LoadsWithoutOptionGetA)
{
    // CompleteLoadOptions appends "A" to each load that lacks its option field, so the force grows
    // from 6 to 7 fields and the distributed load from 15 to 16. OptionField then gives the index
    // of that last field, 6 and 15.
    work.CompleteLoadOptions(0);
    const auto &rows = work.EditFieldTable[0];
    EXPECT_EQ(rows[3].size(), 7);
    EXPECT_EQ(rows[3].last(), "A");
    EXPECT_EQ(rows[4].size(), 16);
    EXPECT_EQ(rows[4].last(), "A");
    EXPECT_EQ(rows[5].last(), "A");
    // Written with its option: unchanged.
    EXPECT_EQ(rows[9].size(), 7);
    EXPECT_EQ(rows[9].last(), "S");
    // Completing is how the grid reads the records, not an edit.
    EXPECT_FALSE(work.EditorModified);
    EXPECT_EQ(work.OptionField(0, 3), 6);
    EXPECT_EQ(work.OptionField(0, 4), 15);
}

// Kinematic loads follow a support by text, not by number. Moving the support at "1.5" to "2"
// renames the w load written "1.5" but not the one written "1.50", and RenamedKinematicLoads
// counts the one renamed.
TEST_F(FixtureMember, SupportPositionRenamesOnlyItsExactKinematicLoads)
{
    const CellCommit commit =
        work.CommitCell(EditorGrid::Supports, 0, 2, PositionField, "2", Locale);
    EXPECT_EQ(commit.Check, CellCheck::Written);
    EXPECT_EQ(commit.Text, "2");
    EXPECT_EQ(commit.RenamedKinematicLoads, 1);
    EXPECT_EQ(work.Field(0, 2, PositionField), "2");
    EXPECT_EQ(work.Field(0, 5, PositionField), "2");
    EXPECT_EQ(work.Field(0, 6, PositionField), "1.50");
    EXPECT_TRUE(work.EditorModified);
}

// The option cell needs CompleteLoadOptions first: the force had only 6 fields, and OptionTag
// writes whatever field is last, here turning the appended "A" into "S".
TEST_F(FixtureMember, OptionCellWritesTheLastField)
{
    work.CompleteLoadOptions(0);
    work.CommitCell(EditorGrid::Loads, 0, 3, OptionTag, "S", Locale);
    EXPECT_EQ(work.EditFieldTable[0][3], QStringList({"0", "q", "1", "0", "-1000", "0", "S"}));
    work.CommitCell(EditorGrid::Loads, 0, 9, OptionTag, "A", Locale);
    EXPECT_EQ(work.EditFieldTable[0][9].last(), "A");
}

// Reading past a record's end gives "0" without changing the record. Writing field 4 of the
// 3-field support pads field 3 with "0", sets field 4, and leaves nothing beyond it.
TEST_F(FixtureMember, AShortRecordGetsFieldsOnlyWhenOneIsWritten)
{
    // The grid shows "0" where the record ends.
    EXPECT_EQ(work.Field(0, 10, 5), "0");
    EXPECT_EQ(work.RecordCount(0), 11);
    EXPECT_EQ(work.EditFieldTable[0][10].size(), 3);
    work.CommitCell(EditorGrid::Supports, 0, 10, 4, "5e6", Locale);
    EXPECT_EQ(work.EditFieldTable[0][10], QStringList({"0", "7", "2.5", "0", "5e6"}));
}

// Typing the text the cell already holds, "3" for the length, reports Unchanged and leaves
// EditorModified false.
TEST_F(FixtureMember, ACellLeftUnchangedChangesNothing)
{
    const CellCommit commit = work.CommitCell(EditorGrid::Sections, 0, 0, 2, "3", Locale);
    EXPECT_EQ(commit.Check, CellCheck::Unchanged);
    EXPECT_FALSE(work.EditorModified);
}

// Tag is a field index or one of the named tags such as PositionField.
struct RefusedCell
{
    const char *Name;
    EditorGrid Grid;
    int Record;
    int Tag;
    const char *Typed;
};

// A refused entry reports NotANumber and hands back the old text for the grid to show again;
// neither the field nor EditorModified changes. An empty text and a mix of comma and point both
// count as not a number.
TEST_F(FixtureMember, ACellThatIsNotANumberKeepsItsOldText)
{
    const RefusedCell cases[] = {
        {"a minus alone in the length", EditorGrid::Sections, 0, 2, "-"},
        {"an exponent without digits in Ck", EditorGrid::Supports, 2, 3, "1e"},
        {"a position that is text", EditorGrid::Loads, 3, PositionField, "abc"},
        {"an empty force", EditorGrid::Loads, 3, 4, ""},
        {"a distributed load's end value", EditorGrid::DistributedLoad, 4, 10, "1,2.3"},
    };
    for (const RefusedCell &c : cases) {
        const QString old = work.Field(0, c.Record, c.Tag);
        const CellCommit commit = work.CommitCell(c.Grid, 0, c.Record, c.Tag, c.Typed, Locale);
        EXPECT_EQ(commit.Check, CellCheck::NotANumber) << c.Name;
        EXPECT_EQ(commit.Text, old) << c.Name;
        EXPECT_EQ(work.Field(0, c.Record, c.Tag), old) << c.Name;
    }
    EXPECT_FALSE(work.EditorModified);
}

struct PositionCase
{
    const char *Name;
    EditorGrid Grid;
    int Record;
    const char *Typed;
    const char *Written;
};

// Positions are clamped between 0 and the section length, the "3" in the geometry's third field. A
// typed 5 becomes " 3.000", with three decimals and a leading space; -1 becomes "0"; an in-range
// "2,5" is kept exactly as typed.
TEST_F(FixtureMember, APositionStaysOnItsSection)
{
    // The section is 3 m long; positions are clamped as the dialogs clamp them.
    const PositionCase cases[] = {
        {"load beyond the end", EditorGrid::Loads, 3, "5", " 3.000"},
        {"load before the start", EditorGrid::Loads, 9, "-1", "0"},
        {"load within", EditorGrid::Loads, 3, "2,5", "2,5"},
        {"support beyond the end", EditorGrid::Supports, 10, "4", " 3.000"},
    };
    for (const PositionCase &c : cases) {
        const CellCommit commit =
            work.CommitCell(c.Grid, 0, c.Record, PositionField, c.Typed, Locale);
        EXPECT_EQ(commit.Text, c.Written) << c.Name;
        EXPECT_EQ(work.Field(0, c.Record, PositionField), c.Written) << c.Name;
    }
}

// Clamping comes first: the typed 7 becomes " 3.000", and the load bound by "1.5" is renamed to
// that clamped text, so load and support still match character for character.
TEST_F(FixtureMember, ASupportIsClampedBeforeItsKinematicLoadsFollow)
{
    const CellCommit commit =
        work.CommitCell(EditorGrid::Supports, 0, 2, PositionField, "7", Locale);
    EXPECT_EQ(commit.Text, " 3.000");
    EXPECT_EQ(commit.RenamedKinematicLoads, 1);
    // The load stays bound to its support by the same text.
    EXPECT_EQ(work.Field(0, 5, PositionField), " 3.000");
}

// Here the geometry's second field is 1 and its seventh is 90. The typed 120 is clamped to 90, not
// to the 2 of the third field, and written as " 90.000".
TEST(EditorWorkTables, APositionOnAnArcIsLimitedToItsAngle)
{
    EditorWorkTables work;
    work.LoadModelRows(StoreWith({{"0;1;2;0;0;0;90;8;7850;2.1e11;8.1e10;0;0;", "0;q;45;0;1;0;"}}));
    EXPECT_EQ(work.CommitCell(EditorGrid::Loads, 0, 1, PositionField, "120", Locale).Text,
              " 90.000");
}

// With "x" as the length no bound can be read, so the typed 9 is written unchanged.
TEST(EditorWorkTables, AGeometryThatDoesNotReadLimitsNothing)
{
    EditorWorkTables work;
    work.LoadModelRows(StoreWith({{"0;0;x;0;0;0;0;1;7850;2.1e11;8.1e10;0;0;", "0;q;1;0;1;0;"}}));
    EXPECT_EQ(work.CommitCell(EditorGrid::Loads, 0, 1, PositionField, "9", Locale).Text, "9");
}

// "p>x.kztp;" yields one list of one part. It counts as neither a support, a load nor a
// cross-section record, so CrossSectionRecordIndex gives -1.
TEST(EditorWorkTables, AProfileReferenceAsCommittedReadsAsOne)
{
    // The commit hands a reference back without section index; the next
    // opening must not take it for a record of one field.
    EditorWorkTables work;
    work.LoadModelRows(StoreWith({{"0;0;1;0;0;0;0;1;7850;2.1e11;8.1e10;0;0;", "p>x.kztp;"}}));
    EXPECT_TRUE(work.IsProfileReference(0, 1));
    EXPECT_EQ(work.ProfileRecordLists, (std::vector<QStringList>{{"x.kztp;"}}));
    EXPECT_TRUE(work.SupportRecords(0).empty());
    EXPECT_TRUE(work.LoadRecords(0).empty());
    EXPECT_EQ(work.CrossSectionRecordIndex(0), -1);
}

// Each list is written as PoP_Test_<n>.kztp in the given folder, one line per part with each line
// ended by a newline, so {"a","b;"} gives "a\nb;\n". An empty result means every file was written.
TEST(EditorWorkTables, ProfileReferenceFilesGoToTheFolderGiven)
{
    EditorWorkTables work;
    work.LoadModelRows(StoreWith({FixtureSection}));
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    EXPECT_TRUE(work.WriteProfileReferenceFiles(folder.path()).isEmpty());
    QFile first(folder.path() + "/PoP_Test_0.kztp");
    ASSERT_TRUE(first.open(QIODevice::ReadOnly | QIODevice::Text));
    EXPECT_EQ(QString::fromUtf8(first.readAll()), "a\nb;\n");
    EXPECT_TRUE(QFile::exists(folder.path() + "/PoP_Test_1.kztp"));

    // A folder that cannot take them: the files are named, nothing throws.
    const QStringList failed = work.WriteProfileReferenceFiles(folder.path() + "/missing/deeper");
    EXPECT_EQ(failed.size(), 2);
}

// On a full disk the profiles are named as not written, and none is left
// behind empty or cut short.
TEST(EditorWorkTables, ProfileReferenceFilesOnAFullDisk)
{
    // SmallDisk provides a small file system of its own; when it cannot be mounted the test is
    // skipped.
    SmallDisk disk;
    if (!disk.Mounted()) GTEST_SKIP() << "a small file system of its own needs root";
    EditorWorkTables work;
    // One list of 200 lines, written after Fill has taken the free space. The expected result is
    // that file's path, and the file must not exist afterwards.
    work.ProfileRecordLists = {QStringList(200, QStringLiteral("a profile line;"))};
    ASSERT_TRUE(disk.Fill());
    EXPECT_EQ(work.WriteProfileReferenceFiles(disk.Path()),
              QStringList{disk.FilePath(QStringLiteral("PoP_Test_0.kztp"))});
    EXPECT_FALSE(QFile::exists(disk.FilePath(QStringLiteral("PoP_Test_0.kztp"))));
}

// Profiles are kept only up to the member's section count: one section with two stored profiles
// leaves the first, and the second is dropped.
TEST(EditorWorkTables, ProfilesOfTheMembersSectionsOnly)
{
    EditorWorkTables work;
    const QStringList profile{"~0.00;0.000;0.000;0;1", "header", "body"};
    work.LoadModelRows(StoreWith({{"0;0;1;0;0;0;0;1;7850;2.1e11;8.1e10;0;0;"}},
                                 {profile, QStringList{"left from a removed section"}}));
    ASSERT_EQ(work.EditedSectionProfiles.size(), 1u);
    EXPECT_EQ(work.EditedSectionProfiles[0], profile);
}

// Section 0 has a support but no cross-section record and no profile (nullopt). Section 1 holds a
// J record, a load with its option, and a profile whose first line is its placement line.
class PanelStore : public ::testing::Test
{
protected:
    void SetUp() override
    {
        work.LoadModelRows(
            StoreWith({{"0;0;3;0;0;0;0;6;7850;2.1e11;8.1e10;0;0;", "0;8;1.5;1e9;1e9;1e9;0;0;0;"},
                       {"1;0;2;0;0;0;0;4;7850;2.1e11;8.1e10;0;0;",
                        "1;J;1e-2;0;1e-5;2e-5;0;0;0;0;1;", "1;q;1;0;5;0;A;"}},
                      {std::nullopt, QStringList{"~5.00;0.001;0.002;0;1", "p"}}));
    }

    // A panel of directly given values with torsion factor "1" and no profile text.
    static CrossSectionPanel Direct()
    {
        CrossSectionPanel panel;
        panel.Values = {"2e-2", "6.667e-5", "1.667e-5", "0", "0", "0", "0"};
        panel.DirectTorsionFactor = "1";
        return panel;
    }

    EditorWorkTables work;
};

// With record -1, StoreSectionLine inserts the J record right after the geometry and writes its
// index, 1, back through the reference. The fields are the section index, "J", the panel's values
// and, last, the direct torsion factor.
TEST_F(PanelStore, ASectionWithoutCrossSectionGetsItAfterItsGeometry)
{
    int record = work.CrossSectionRecordIndex(0);
    ASSERT_EQ(record, -1);
    EXPECT_TRUE(work.StoreSectionLine(0, record, Direct()));
    EXPECT_EQ(record, 1);
    EXPECT_EQ(work.EditFieldTable[0][1], QStringList({"0", "J", "2e-2", "0", "6.667e-5", "1.667e-5",
                                                      "0", "0", "0", "0", "1"}));
    // The support is still there, one record further.
    EXPECT_EQ(work.EditFieldTable[0][2][1], "8");
    EXPECT_EQ(work.SupportRecords(0), std::vector<int>{2});
    EXPECT_TRUE(work.EditorModified);
}

// A shape overwrites the J record in place (record stays 1) with 25 fields: section index, "z",
// shape code, the ten start values in record order, ShapeVariableField, the ten end values and the
// torsion factor. The stored profile becomes an empty list.
TEST_F(PanelStore, AShapeReplacesTheValuesAndTheirProfile)
{
    CrossSectionPanel shape;
    shape.ShapeCode = 1;
    shape.Start = {"120", "0", "60", "0", "0", "0", "0", "0", "0", "0"};
    shape.End = shape.Start;
    shape.TorsionFactor = "1";
    int record = 1;
    EXPECT_TRUE(work.StoreSectionLine(1, record, shape));
    EXPECT_EQ(record, 1);
    const QStringList &row = work.EditFieldTable[1][1];
    ASSERT_EQ(row.size(), 25);
    EXPECT_EQ(row.mid(0, 5), QStringList({"1", "z", "1", "120", "0"}));
    EXPECT_EQ(row[ShapeVariableField], "0");
    EXPECT_EQ(row[ShapeEndField], "120");
    EXPECT_EQ(row[ShapeTorsionFactorField], "1");
    EXPECT_EQ(work.EditedSectionProfiles[1], QStringList());
    // The load behind it keeps its place.
    EXPECT_EQ(work.EditFieldTable[1][2][1], "q");
}

// Before storing, the leading run of placement lines is cut to its last line, so the panel's own
// "~0;0;0;0;1" is dropped and the stored line stays in front.
TEST_F(PanelStore, AProfileKeepsOnePlacementLine)
{
    CrossSectionPanel panel = Direct();
    // As the panel shows it: its own line in front of the stored text.
    panel.ProfileText = QStringList{"~0;0;0;0;1", "~5.00;0.001;0.002;0;1", "p", "q"};
    int record = 1;
    work.StoreSectionLine(1, record, panel);
    EXPECT_EQ(work.EditedSectionProfiles[1], QStringList({"~5.00;0.001;0.002;0;1", "p", "q"}));
}

// The same values, torsion factor and profile as the stored section (once the placement lines are
// reduced) make StoreSectionLine return false without marking the editor modified.
TEST_F(PanelStore, StoringWhatIsThereIsNoChange)
{
    CrossSectionPanel panel;
    panel.Values = {"1e-2", "1e-5", "2e-5", "0", "0", "0", "0"};
    panel.DirectTorsionFactor = "1";
    panel.ProfileText = QStringList{"~0;0;0;0;1", "~5.00;0.001;0.002;0;1", "p"};
    int record = 1;
    EXPECT_FALSE(work.StoreSectionLine(1, record, panel));
    EXPECT_FALSE(work.EditorModified);
}

// The join does not touch the profiles. Section 1, cleared by storing a panel without profile
// text, stays an empty list, and section 0 still has no profile at all.
TEST_F(PanelStore, TheJoinLeavesTheProfilesAsThePanelLeftThem)
{
    int record = 1;
    work.StoreSectionLine(1, record, Direct());
    work.JoinModelLines();
    EXPECT_EQ(work.EditedSectionProfiles[1], QStringList());
    EXPECT_FALSE(work.EditedSectionProfiles[0]);
}

// An Ip of "0" is shown as Iu + Iv: 6.667e-5 + 1.667e-5 = 8.334e-5, written with three significant
// digits as " 8.33e-5". Filling it in is only display, so EditorModified stays false.
TEST_F(PanelStore, PolarMomentZeroShowsTheSum)
{
    work.LoadModelRows(StoreWith(
        {{"0;0;3;0;0;0;0;6;7850;2.1e11;8.1e10;0;0;", "0;J;2e-2;0;6.667e-5;1.667e-5;0;0;0;0;1;"}}));
    work.CompletePolarMoment(0, 1, Locale);
    EXPECT_EQ(work.Field(0, 1, ValuesPolarField), " 8.33e-5");
    EXPECT_FALSE(work.EditorModified);
}

// Only the exact text "0" asks for the sum; "0.0" is also zero yet is left alone, and an
// unreadable Iu gives nothing.
TEST(SectionPanelRules, PolarMomentOnlyForZero)
{
    EXPECT_EQ(PolarMomentText("0", "6.667e-5", "1.667e-5", Locale), " 8.33e-5");
    EXPECT_EQ(PolarMomentText("0.0", "6.667e-5", "1.667e-5", Locale), std::nullopt);
    EXPECT_EQ(PolarMomentText("1e-4", "6.667e-5", "1.667e-5", Locale), std::nullopt);
    EXPECT_EQ(PolarMomentText("0", "x", "1", Locale), std::nullopt);
}

struct DirectCase
{
    const char *Name;
    int Index;
    const char *Typed;
    std::optional<QString> Shown;
};

// On leaving a cell, S is shown as its magnitude and Ip with four significant digits. The angle is
// clamped to ±90 and shown with two decimals, the offsets at 5 and 6 are kept as typed, and an
// unreadable text gives nothing.
TEST(SectionPanelRules, DirectValuesWhenLeft)
{
    const DirectCase cases[] = {
        {"S as its magnitude", DirectArea, "-5e-3", " 5.000e-3"},
        {"Ip in four digits", DirectPolarMoment, "1.08e-5", " 1.080e-5"},
        {"angle beyond a quarter turn", DirectPrincipalAngle, "-120", "-90.00"},
        {"angle within", DirectPrincipalAngle, "12.346", " 12.35"},
        {"n_CK as typed", 5, "0.0282", "0.0282"},
        {"b_CK as typed", 6, "0.0044", "0.0044"},
        {"not a number", DirectArea, "1e", std::nullopt},
        {"offset not a number", 5, "-", std::nullopt},
    };
    for (const DirectCase &c : cases)
        EXPECT_EQ(DirectValueText(c.Index, c.Typed, Locale), c.Shown) << c.Name;
}

// The threshold is 1e-5: for a shape, both 9e-6 and 0 become " 1.00e-3", while 1e-5 itself is
// kept.
TEST(SectionPanelRules, TorsionFactorBelowTheThreshold)
{
    // A shape falls to 0.001, values given directly to 0; from 1e-5 up as typed.
    EXPECT_EQ(ShapeTorsionFactorText(0.0, Locale), " 1.00e-3");
    EXPECT_EQ(ShapeTorsionFactorText(9e-6, Locale), " 1.00e-3");
    EXPECT_EQ(ShapeTorsionFactorText(1e-5, Locale), std::nullopt);
    EXPECT_EQ(ZeroedTorsionFactor(0.0, Locale), " 0.00e+0");
}

// RecordPlacementLine puts "~" before fields 6 to 10 of a J record, joined by ';'.
// WithOnePlacementLine keeps only the last line of a leading run of "~" lines; a single one, or
// one after other text, stays.
TEST(SectionPanelRules, PlacementLines)
{
    const QStringList fields{"0",  "J",    "1e-2", "0", "1e-5", "2e-5",
                             "12", "0.01", "0.02", "0", "0.5"};
    EXPECT_EQ(RecordPlacementLine(fields), "~12;0.01;0.02;0;0.5");
    EXPECT_EQ(WithOnePlacementLine({"~a", "~b", "~c", "x"}), QStringList({"~c", "x"}));
    EXPECT_EQ(WithOnePlacementLine({"~a", "x"}), QStringList({"~a", "x"}));
    EXPECT_EQ(WithOnePlacementLine({"x", "~a"}), QStringList({"x", "~a"}));
    EXPECT_EQ(WithOnePlacementLine({"~a"}), QStringList({"~a"}));
}

// The expected values imply a drawing area of 135 by 180 inside the 165 by 210 image. Upright, the
// width is the two flange values, 40 + 40 = 80, and the height is 100, giving min(1.6875, 1.8) =
// 1.6875; the turned codes swap width and height.
TEST(SectionPanelRules, OutlineScale)
{
    std::array<double, 24> v{};
    // A turned I: 100 high, flanges 40 + 40 wide, at both ends.
    v[2] = v[13] = 100;
    v[4] = v[6] = v[15] = v[17] = 40;
    const double upright = PanelOutlineScale(11, v, 165, 210);
    EXPECT_DOUBLE_EQ(upright, std::min(135.0 / 80.0, 180.0 / 100.0));
    // Drawn turned: the flanges stand, the height lies.
    for (int code : {12, 72, 92})
        EXPECT_DOUBLE_EQ(PanelOutlineScale(code, v, 165, 210),
                         std::min(135.0 / 100.0, 180.0 / 80.0))
            << code;
    // Shape 4 is drawn as a square of 1.42 times its size.
    EXPECT_DOUBLE_EQ(PanelOutlineScale(4, v, 165, 210), 135.0 / 142.0);
    // No width: the height alone decides.
    std::array<double, 24> web{};
    // A height of 90 and no width gives 180 / 90 = 2.
    web[2] = 90;
    EXPECT_DOUBLE_EQ(PanelOutlineScale(11, web, 165, 210), 2.0);
}

// The 25 record fields become 24 values with "z" dropped: field 0 goes to value 0, the shape code
// to 1, the empty fifth field reads as 0, and the torsion factor lands at 23. One unreadable field
// makes the whole reading fail.
TEST(SectionPanelRules, ShapeRecordValues)
{
    const QStringList fields{"0", "z",   "1", "120", "",  "60", "0", "0", "0", "0", "0", "0", "0",
                             "0", "120", "0", "60",  "0", "0",  "0", "0", "0", "0", "0", "1"};
    const auto values = ShapeRecordValues(fields, Locale);
    ASSERT_TRUE(values);
    EXPECT_EQ((*values)[0], 0.0);
    EXPECT_EQ((*values)[1], 1.0);
    EXPECT_EQ((*values)[2], 120.0);
    EXPECT_EQ((*values)[3], 0.0);
    EXPECT_EQ((*values)[13], 120.0);
    EXPECT_EQ((*values)[23], 1.0);
    QStringList bad = fields;
    bad[5] = "1e";
    EXPECT_FALSE(ShapeRecordValues(bad, Locale));
}

// --- adding, deleting, masses and the commit

const SixValueTexts DialogValues{"1", "2", "3", "4", "5", "6"};
// Only the distributed load uses these; its record takes all twelve texts after its position.
const SixValueTexts DialogEndValues{"7", "8", "9", "10", "11", "12"};

// Each add appends after the fixture's 11 records and returns the new index, 11. The force takes
// the first three values and the moment the last three; the distributed load writes "0" as its
// position whatever is typed. The prop keeps only values 2 and 3 behind a "0", the foundation gets
// an empty position, and each support is padded to 15 fields.
TEST_F(FixtureMember, RecordsAddedFromTheDialogsTexts)
{
    struct Case
    {
        const char *Name;
        std::function<int(EditorWorkTables &)> Add;
        QStringList Record;
    };
    const std::vector<Case> cases{
        {"force",
         [](EditorWorkTables &w) {
             return w.AddLoad(0, LoadButton::PointForce, "1.5", DialogValues, DialogEndValues);
         },
         {"0", "q", "1.5", "1", "2", "3"}},
        {"moment",
         [](EditorWorkTables &w) {
             return w.AddLoad(0, LoadButton::PointMoment, "2", DialogValues, DialogEndValues);
         },
         {"0", "m", "2", "4", "5", "6"}},
        {"distributed",
         [](EditorWorkTables &w) {
             return w.AddLoad(0, LoadButton::Distributed, "1", DialogValues, DialogEndValues);
         },
         {"0", "o", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}},
        {"prop",
         [](EditorWorkTables &w) {
             return w.AddSupport(0, SupportButton::Prop, "1", DialogValues);
         },
         {"0", "7", "1", "0", "2", "3", "0", "0", "0", "0", "0", "0", "0", "0", "0"}},
        {"multi-purpose",
         [](EditorWorkTables &w) {
             return w.AddSupport(0, SupportButton::MultiPurpose, "2", DialogValues);
         },
         {"0", "8", "2", "1", "2", "3", "4", "5", "6", "0", "0", "0", "0", "0", "0"}},
        {"foundation",
         [](EditorWorkTables &w) {
             return w.AddSupport(0, SupportButton::Foundation, "2", DialogValues);
         },
         {"0", "9", "", "1", "2", "3", "4", "5", "6", "0", "0", "0", "0", "0", "0"}},
    };
    for (const Case &c : cases) {
        // Reloads the fixture so that each case appends to the same 11 records.
        SetUp();
        const int record = c.Add(work);
        EXPECT_EQ(record, 11) << c.Name;
        EXPECT_EQ(work.EditFieldTable[0][11], c.Record) << c.Name;
        EXPECT_TRUE(work.EditorModified) << c.Name;
    }
    // The load grid gives a new load its option.
    work.AddLoad(0, LoadButton::Distributed, "0", DialogValues, DialogEndValues);
    work.CompleteLoadOptions(0);
    EXPECT_EQ(work.EditFieldTable[0][12].size(), 16);
    EXPECT_EQ(work.EditFieldTable[0][12].last(), "A");
    EXPECT_TRUE(work.HasFoundation(0));
}

// Row n of a grid is the n-th undeleted record of that grid's kinds, and rows out of range give
// -1. After the force at 3 is deleted, load row 0 is 4 and load row 3 is 9.
TEST_F(FixtureMember, TheRowThShownRecordSkipsTheDeletedAndOtherKinds)
{
    EXPECT_EQ(work.ShownSupportRecord(0, 0), 2);
    EXPECT_EQ(work.ShownSupportRecord(0, 1), 10);
    EXPECT_EQ(work.ShownSupportRecord(0, 2), -1);
    EXPECT_EQ(work.ShownLoadRecord(0, 0), 3);
    EXPECT_EQ(work.ShownLoadRecord(0, 4), 9);
    EXPECT_EQ(work.ShownLoadRecord(0, -1), -1);
    EXPECT_TRUE(work.DeleteRecord(0, 3));
    EXPECT_EQ(work.Field(0, 3, PositionField), "#");
    EXPECT_EQ(work.ShownLoadRecord(0, 0), 4);
    EXPECT_EQ(work.ShownLoadRecord(0, 3), 9);
    // A profile reference is no support or load.
    EXPECT_FALSE(work.DeleteRecord(0, 7));
}

// DeleteSupport returns how many kinematic loads it deleted with the support. These are the loads
// of kind w or v whose position text equals the support's own, 2 here, while the load at "1.50"
// stays.
TEST(EditorWorkTables, ASupportTakesOnlyTheKinematicLoadsBoundToIt)
{
    EditorWorkTables work;
    work.LoadModelRows(StoreWith({{
        "0;0;3;0;0;0;0;6;7850;2.1e11;8.1e10;0;0;", // 0
        "0;8;1.5;1e9;1e9;1e9;0;0;0;",              // 1 support at 1.5
        "0;w;1.5;0;0.01;0;",                       // 2 bound to it
        "0;v;1.5;0;0.001;0;",                      // 3 bound to it
        "0;w;1.50;0;0.02;0;",                      // 4 another text
        "0;6;0;1e99;1e99;1e99;1e99;1e99;1e99;",    // 5 clamp at 0
        "0;w;0;0;0.03;0;",                         // 6 bound to the clamp
        "0;9;0;1e6;0;0;0;0;0;1e6;0;0;0;0;0;",      // 7 foundation, position "0"
        "0;7;2;0;1e9;0;0;0;0;",                    // 8 prop at 2
        "0;8;2;1e9;1e9;1e9;0;0;0;",                // 9 support at 2 as well
        "0;w;2;0;0.04;0;",                         // 10 held by either
    }}));
    EXPECT_EQ(work.DeleteSupport(0, 1), 2);
    const auto position = [&](int record) { return work.Field(0, record, PositionField); };
    EXPECT_EQ(position(1), "#");
    EXPECT_EQ(position(2), "#");
    EXPECT_EQ(position(3), "#");
    EXPECT_EQ(position(4), "1.50");
    // A foundation takes nothing: its position text is no support's place.
    EXPECT_EQ(work.DeleteSupport(0, 7), 0);
    EXPECT_EQ(position(7), "#");
    EXPECT_EQ(position(6), "0");
    // Two supports at one place: the loads stay with the one left.
    EXPECT_EQ(work.DeleteSupport(0, 8), 0);
    EXPECT_EQ(position(10), "2");
    // With no other support left at "2", the load there goes with this one and is counted 1.
    EXPECT_EQ(work.DeleteSupport(0, 9), 1);
    EXPECT_EQ(position(10), "#");
    // A load is no support.
    EXPECT_EQ(work.DeleteSupport(0, 4), 0);
    EXPECT_EQ(position(4), "1.50");
}

// The join writes each record's fields with ';' between them and a final ';', drops deleted
// records and writes references without their section index. It also completes foundations: a
// short one is padded to 15 fields with end values copied from its start, an end equal in value to
// the start ("1000000" and "1e6") follows an edited start, a different end is kept, and 19 fields
// stay 19.
TEST(EditorWorkTables, TheJoinGivesTheRecordStrings)
{
    struct Case
    {
        const char *Name;
        QStringList Section;
        std::function<void(EditorWorkTables &)> Edit;
        QStringList Joined;
    };
    const QString geometry = "0;0;4;0;0;0;0;40;7850;2.1e11;1e20;0;0;";
    const QString values = "0;J;1e-2;0;1e-5;1e-5;0;0;0;0;1;";
    const std::vector<Case> cases{
        {"a deleted load is dropped",
         {geometry, values, "0;8;0;1e99;1e99;1e99;0;0;0;", "0;q;2;0;1000;0;A;"},
         [](EditorWorkTables &w) { w.DeleteRecord(0, 3); },
         {geometry, values, "0;8;0;1e99;1e99;1e99;0;0;0;"}},
        {"a new foundation gets its end values",
         {geometry, values},
         [](EditorWorkTables &w) {
             w.AddSupport(0, SupportButton::Foundation, "", {"1e6", "0", "0", "0", "0", "0"});
         },
         {geometry, values, "0;9;;1e6;0;0;0;0;0;1e6;0;0;0;0;0;"}},
        {"a new force with its option",
         {geometry, values},
         [](EditorWorkTables &w) {
             w.AddLoad(0, LoadButton::PointForce, "1.5", {"0", "5000", "0", "0", "0", "0"},
                       DialogEndValues);
             w.CompleteLoadOptions(0);
         },
         {geometry, values, "0;q;1.5;0;5000;0;A;"}},
        {"a profile reference without section index",
         {geometry, values, "0;p>a>b;"},
         [](EditorWorkTables &w) { w.SetField(0, 0, 2, "4.0"); },
         {"0;0;4.0;0;0;0;0;40;7850;2.1e11;1e20;0;0;", values, "p>a>b;"}},
        {"a uniform foundation follows its start",
         {geometry, values, "0;9;0;1e6;0;0;0;0;0;1000000;0;0;0;0;0;"},
         [](EditorWorkTables &w) { w.SetField(0, 2, 3, "2.1e6"); },
         {geometry, values, "0;9;0;2.1e6;0;0;0;0;0;2.1e6;0;0;0;0;0;"}},
        {"a varying foundation keeps its end",
         {geometry, values, "0;9;0;1e6;0;0;0;0;0;2e6;0;0;0;0;0;"},
         [](EditorWorkTables &w) { w.SetField(0, 2, 3, "2.1e6"); },
         {geometry, values, "0;9;0;2.1e6;0;0;0;0;0;2e6;0;0;0;0;0;"}},
        {"a short foundation is completed",
         {geometry, values, "0;9;0;1e6;0;3e5;"},
         [](EditorWorkTables &w) { w.SetField(0, 0, 7, "20"); },
         {"0;0;4;0;0;0;0;20;7850;2.1e11;1e20;0;0;", values,
          "0;9;0;1e6;0;3e5;0;0;0;1e6;0;3e5;0;0;0;"}},
        {"a varying foundation of 19 fields keeps its dampings",
         {geometry, values, "0;9;0;1e6;0;0;0;0;0;0;0;0;0;0;0;0.1;0.2;0.3;0.4;"},
         [](EditorWorkTables &w) { w.SetField(0, 0, 7, "20"); },
         {"0;0;4;0;0;0;0;20;7850;2.1e11;1e20;0;0;", values,
          "0;9;0;1e6;0;0;0;0;0;0;0;0;0;0;0;0.1;0.2;0.3;0.4;"}},
    };
    for (const Case &c : cases) {
        EditorWorkTables work;
        work.LoadModelRows(StoreWith({c.Section}), Locale);
        c.Edit(work);
        work.JoinModelLines();
        ASSERT_EQ(work.EditedSectionRecords.size(), 1u) << c.Name;
        EXPECT_EQ(work.EditedSectionRecords[0], c.Joined) << c.Name;
    }
}

// With no edit the join hands back the loaded texts untouched, including the reference with its
// "0;" and the foundation's blank and spaced fields. Compare the join cases above, where an edit
// rewrites the reference without its index.
TEST(EditorWorkTables, NothingChangedHandsBackTheRecordsAsTheyWere)
{
    const QStringList section{"0;0;3;0;0;0;0;6;7850;2.1e11;8.1e10;0;0;", "0;q;1;0;-1000;0;",
                              "0;p>a>b;", "0;9;;1e6;; 0;0;0;0;0;0;0;0;0;0;"};
    EditorWorkTables work;
    work.LoadModelRows(StoreWith({section}));
    work.JoinModelLines();
    EXPECT_EQ(work.EditedSectionRecords, std::vector<QStringList>{section});
}

// A second LoadModelRows clears EditorModified and drops the earlier edit, so the join gives "
// -1000 " back with its spaces.
TEST(EditorWorkTables, EveryOpeningStartsUnchanged)
{
    // Once changed, the next opening of the same member starts afresh: its
    // records go back untouched, the texts nobody typed included.
    const QStringList section{"0;0;3;0;0;0;0;6;7850;2.1e11;8.1e10;0;0;", "0;q;1;0; -1000 ;0;",
                              "0;p>a>b;"};
    EditorWorkTables work;
    work.LoadModelRows(StoreWith({section}));
    work.SetField(0, 1, 3, "5");
    ASSERT_TRUE(work.EditorModified);
    work.LoadModelRows(StoreWith({section}));
    EXPECT_FALSE(work.EditorModified);
    work.JoinModelLines();
    EXPECT_EQ(work.EditedSectionRecords, std::vector<QStringList>{section});
}

// After the first commit the reference has lost its section index. The second opening must still
// read "p>a>b;" as a reference and write it back unchanged.
TEST(EditorWorkTables, AProfileReferenceSurvivesTwoCommitsByteForByte)
{
    std::vector<QStringList> sections{{"0;0;3;0;0;0;0;6;7850;2.1e11;8.1e10;0;0;", "0;p>a>b;"}};
    for (int opening = 0; opening < 2; ++opening) {
        EditorWorkTables work;
        work.LoadModelRows(StoreWith(sections));
        work.SetField(0, 0, 7, QString::number(7 + opening));
        work.JoinModelLines();
        sections = work.EditedSectionRecords;
        ASSERT_EQ(sections[0].size(), 2);
        EXPECT_EQ(sections[0][1], "p>a>b;") << opening;
    }
}

} // namespace
