// The record work of the masses, offset-support, kinematic-load and damping
// buttons without widgets: entries taken from a section's records, added,
// deleted, edited and written back; the offsets and dampings of a support,
// a foundation and a section; kinematic loads bound to a point support.
#include "MassList.h"
#include "QtPrinters.h"
#include "SupportRecordEdits.h"
#include "support/RecordRows.h"

#include <gtest/gtest.h>

namespace {

// The default NumberLocale used by every commit and number check below.
const NumberLocale Locale;

// A section of 3 m with an added mass written by an older program (nine
// fields), a deleted sprung mass, a full sprung mass and supports.
const QStringList Section{
    "1;0;3;0;0;0;0;6;7850;2.1e11;8.1e10;0;0;",       // 0 geometry
    "1;J;5e-3;0;6.667e-5;1.667e-5;0;0;0;0;1;",       // 1
    "1;H;1;10;20;30;1;2;3;",                         // 2 short added mass
    "1;A;#;5;0;0;0;0;0;",                            // 3 deleted
    "1;8;1.5;1e9;2e9;3e9;0;0;0;",                    // 4 support
    "1;A;2;1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;16;", // 5 sprung mass
    "1;9;;1e6;1e6;1e6;0;0;0;1e6;1e6;1e6;0;0;0;",     // 6 foundation
    "1;7;2.5;0;1e9;1e9;0;0;0;",                      // 7 prop
    "1;6;1.5;1e99;1e99;1e99;1e99;1e99;1e99;",        // 8 rigid, same place
    "1;8;#;1;1;1;0;0;0;",                            // 9 deleted support
};

// Record 3 is marked # and gives no entry, so two remain. Each entry is its record with the record
// index put in front, so record 2's nine fields become 2;1;H;1;10;20;30;1;2;3, padded with ten
// zeros.
TEST(MassListRecords, EntriesFromLiveMassRecordsLengthenedToTwentyFields)
{
    const MassList list = MassList::FromRecords(Rows(Section));
    ASSERT_EQ(list.Count(), 2);
    QStringList shortEntry{"2", "1", "H", "1", "10", "20", "30", "1", "2", "3"};
    shortEntry += Zeros(10);
    EXPECT_EQ(list.Entries[0], shortEntry);
    EXPECT_EQ(list.Entries[1].size(), MassEntryFields);
    EXPECT_EQ(list.Entries[1].mid(0, 4), QStringList({"5", "1", "A", "2"}));
    EXPECT_EQ(list.Entries[1].last(), "16");
    EXPECT_EQ(list.Shown(), std::vector<int>({0, 1}));
    EXPECT_TRUE(list.FromTable(0));
}

// A new entry is appended after the two taken ones, at index 2. It holds N where a taken entry
// holds its section index, and it does not count as from the table.
TEST(MassListRecords, AddDeleteAndTheEntriesShown)
{
    MassList list = MassList::FromRecords(Rows(Section));
    EXPECT_EQ(list.Add("H"), 2);
    QStringList added{"2", "N", "H"};
    added += Zeros(17);
    EXPECT_EQ(list.Entries[2], added);
    EXPECT_FALSE(list.FromTable(2));
    // Index 7 is beyond the list, so Delete returns false. Deleting entry 0 marks its state field
    // with # and drops it from Shown, leaving 1 and 2.
    EXPECT_TRUE(list.Delete(0));
    EXPECT_FALSE(list.Delete(7));
    EXPECT_EQ(list.Field(0, MassStateField), "#");
    EXPECT_EQ(list.Shown(), std::vector<int>({1, 2}));
    // A field beyond the list or the entry reads "0"; writes stay inside.
    EXPECT_EQ(list.Field(9, 3), "0");
    // Writing at MassEntryFields is beyond the entry's last field, and the kind field cannot be
    // rewritten, so both calls are refused and the entry keeps its size.
    EXPECT_FALSE(list.SetField(1, MassEntryFields, "5"));
    EXPECT_FALSE(list.SetField(1, MassKindField, "H"));
    EXPECT_EQ(list.Entries[1].size(), MassEntryFields);
}

// A mass added and deleted in one showing leaves no trace; a deleted mass of
// the table is marked in its own record, never in another.
TEST(MassListRecords, WriteBackAppendsAddedOverwritesTakenAndForgetsAddedThenDeleted)
{
    std::vector<QStringList> records = Rows(Section);
    MassList list = MassList::FromRecords(records);
    const int kept = list.Add("A");
    const int dropped = list.Add("H");
    list.SetField(kept, MassPositionField, "0.5");
    list.SetField(kept, 5, "60");
    list.Delete(dropped);
    list.Delete(1); // the sprung mass of record 5
    list.SetField(0, 5, "25");

    // The section index passed here becomes the first field of the appended record. Two records
    // are overwritten (record 2 with its new value and record 5 marked #), and one is appended.
    // The dropped entry writes nothing, so there are 10 + 1 = 11 records.
    const MassWriteBack done = list.WriteInto(records, 1);
    EXPECT_EQ(done.Appended, 1);
    EXPECT_EQ(done.Overwritten, 2);
    EXPECT_TRUE(done.Changed);
    ASSERT_EQ(records.size(), Section.size() + 1);
    // Records 0 and 1 (the entries' own indices) are untouched.
    EXPECT_EQ(records[0], Rows(Section)[0]);
    EXPECT_EQ(records[1], Rows(Section)[1]);
    // Written back, the short record is padded with ten zeros to nineteen fields.
    QStringList shortMass{"1", "H", "1", "10", "25", "30", "1", "2", "3"};
    shortMass += Zeros(10);
    EXPECT_EQ(records[2], shortMass);
    EXPECT_EQ(records[5][SectionIndexField], "#");
    EXPECT_EQ(records[5].mid(1, 3), QStringList({"A", "2", "1"}));
    QStringList appended{"1", "A", "0.5", "0", "60"};
    appended += Zeros(14);
    EXPECT_EQ(records.back(), appended);
}

// With straight limits a typed 4 is clamped to the length 3 and shown as " 3.000", and -1 becomes
// 0. With arc limits 120 is clamped to 90. Text that is within range, or committed with no limits,
// is kept as typed.
TEST(MassListRecords, CommittedFieldsAreCheckedAndPositionsClamped)
{
    MassList list;
    list.Add("H");
    const PositionLimits straight{StraightSection, 3.0, 0.0, 0.0};
    const PositionLimits arc{ArcSection, 0.0, 2.0, 90.0};
    struct Case
    {
        int Field;
        QString Typed;
        std::optional<PositionLimits> Limits;
        CellCheck Check;
        QString Shown;
    };
    // Each case runs on the same entry, so a case sees the text left by the one before. The second
    // plain 7 reports Unchanged, and the refused "1e" leaves that 7 in place.
    const std::vector<Case> cases{
        {MassPositionField, "1.5", straight, CellCheck::Written, "1.5"},
        {MassPositionField, "4", straight, CellCheck::Written, " 3.000"},
        {MassPositionField, "-1", straight, CellCheck::Written, "0"},
        {MassPositionField, "120", arc, CellCheck::Written, " 90.000"},
        {MassPositionField, "7", std::nullopt, CellCheck::Written, "7"},
        {MassPositionField, "7", std::nullopt, CellCheck::Unchanged, "7"},
        {MassPositionField, "1e", straight, CellCheck::NotANumber, "7"},
        {5, "abc", straight, CellCheck::NotANumber, "0"},
        {5, "100", straight, CellCheck::Written, "100"},
        {19, "", straight, CellCheck::NotANumber, "0"},
        {19, "0,5", straight, CellCheck::Written, "0,5"},
    };
    for (const Case &c : cases) {
        const CellCommit commit = list.CommitField(0, c.Field, c.Typed, Locale, c.Limits);
        EXPECT_EQ(commit.Check, c.Check) << c.Field << " " << c.Typed.toStdString();
        EXPECT_EQ(commit.Text, c.Shown) << c.Field << " " << c.Typed.toStdString();
        EXPECT_EQ(list.Field(0, c.Field), c.Shown);
    }
    // "0,5" was accepted in field 19, so under this locale it counts as a number and no field is
    // flagged until field 12 is set to x.
    EXPECT_FALSE(list.FirstNotANumber(Locale));
    list.Entries[0][12] = "x";
    ASSERT_TRUE(list.FirstNotANumber(Locale));
    EXPECT_EQ(list.FirstNotANumber(Locale)->Field, 12);
    // A deleted entry is not asked.
    list.Delete(0);
    EXPECT_FALSE(list.FirstNotANumber(Locale));
}

// Sprung mass columns are named Ma.. and Ca.., and each detail name is the column name with b_ in
// front.
TEST(MassListRecords, CaptionsAndPicturesByKind)
{
    const MassKindTexts &sprung = MassTextsOf("A");
    EXPECT_EQ(sprung.Columns[0], "Mak");
    EXPECT_EQ(sprung.Columns[5], "Cab");
    EXPECT_EQ(sprung.Details[0], "b_Mak");
    EXPECT_EQ(sprung.Details[5], "b_Cab");
    EXPECT_EQ(sprung.Picture, "RF_8.bmp");
    EXPECT_EQ(sprung.Caption, TextId::SprungMassCaption);
    const MassKindTexts &added = MassTextsOf("H");
    EXPECT_EQ(added.Columns[3], "Jhk");
    EXPECT_EQ(added.Picture, "RF_7.bmp");
    EXPECT_EQ(added.Caption, TextId::AddedMassCaption);
    // Each damper named once: of a mass and of a rotary inertia per axis.
    EXPECT_EQ(added.Details,
              (std::array<QString, 6>{"b_Mhk", "b_Jhk", "b_Mhn", "b_Jhn", "b_Mhb", "b_Jhb"}));
}

// Record 4 has nine fields, so offset fields 3 to 8 are read from the record and the missing ones
// up to 18 read as 0. Text i is stored in field i + 3: 101 lands in field 3, and field f holds 98
// + f.
TEST(SupportRecords, OffsetSupportLengthensAndWritesFieldsThreeToEighteen)
{
    std::vector<QStringList> records = Rows(Section);
    const OffsetSupportTexts before = OffsetSupportFields(records[4]);
    EXPECT_EQ(before[0], "1e9");
    EXPECT_EQ(before[5], "0");
    EXPECT_EQ(before[15], "0");

    OffsetSupportTexts texts;
    for (size_t i = 0; i < texts.size(); ++i)
        texts[i] = QString::number(101 + static_cast<int>(i));
    // Storing lengthens the record to FullRecordFields and leaves fields 0 to 2 as they were.
    const RecordEdit edit = StoreOffsetSupport(records, 4, texts);
    EXPECT_TRUE(edit.Found);
    EXPECT_TRUE(edit.Lengthened);
    EXPECT_TRUE(edit.Changed);
    ASSERT_EQ(records[4].size(), FullRecordFields);
    EXPECT_EQ(records[4].mid(0, 3), QStringList({"1", "8", "1.5"}));
    for (int f = 3; f <= 18; ++f)
        EXPECT_EQ(records[4][f], QString::number(98 + f)) << f;
    EXPECT_EQ(OffsetSupportFields(records[4]), texts);
    // The same texts again change nothing.
    EXPECT_FALSE(StoreOffsetSupport(records, 4, texts).Changed);
    // Not a point support, or no record: nothing is written.
    EXPECT_FALSE(StoreOffsetSupport(records, 6, texts).Found);
    EXPECT_FALSE(StoreOffsetSupport(records, 40, texts).Found);
    EXPECT_EQ(records[6], Rows(Section)[6]);
}

// This record already has 21 fields, so it is not lengthened. Fields 3 to 18 are written and the x
// and y beyond stay.
TEST(SupportRecords, ALongerSupportKeepsWhatLiesBeyondField18)
{
    std::vector<QStringList> records{{"0", "8", "1"}};
    records[0] += Zeros(16);
    records[0] += QStringList({"x", "y"});
    OffsetSupportTexts texts;
    texts.fill("5");
    EXPECT_FALSE(StoreOffsetSupport(records, 0, texts).Lengthened);
    ASSERT_EQ(records[0].size(), 21);
    EXPECT_EQ(records[0][18], "5");
    EXPECT_EQ(records[0].mid(19), QStringList({"x", "y"}));
}

// Foundation dampings are fields 15 to 18, so the springs in fields 3 to 14 are kept. Record 4 is
// a point support, so storing there finds nothing.
TEST(SupportRecords, FoundationAndSectionDampings)
{
    std::vector<QStringList> records = Rows(Section);
    EXPECT_EQ(FoundationDampingFields(records[6]), (FoundationDampingTexts{"0", "0", "0", "0"}));
    const RecordEdit foundation =
        StoreFoundationDamping(records, 6, {"0.01", "0.02", "0.03", "0.04"});
    EXPECT_TRUE(foundation.Lengthened && foundation.Changed);
    ASSERT_EQ(records[6].size(), FullRecordFields);
    EXPECT_EQ(records[6].mid(3, 12), Rows(Section)[6].mid(3, 12));
    EXPECT_EQ(records[6].mid(15), QStringList({"0.01", "0.02", "0.03", "0.04"}));
    EXPECT_FALSE(StoreFoundationDamping(records, 4, {"1", "1", "1", "1"}).Found);

    // A 13-field geometry record grows to 19; at 19 only 13-18 change.
    const DampingTexts damping{"1", "2", "3", "4", "5", "6"};
    EXPECT_EQ(SectionDampingFields(records[0]), (DampingTexts{"0", "0", "0", "0", "0", "0"}));
    // Only records[0], the geometry record, is written; an empty record list gives Found false.
    const RecordEdit section = StoreSectionDamping(records, damping);
    EXPECT_TRUE(section.Lengthened && section.Changed);
    ASSERT_EQ(records[0].size(), FullRecordFields);
    EXPECT_EQ(records[0].mid(0, 13), Rows(Section)[0]);
    EXPECT_EQ(records[0].mid(13), QStringList({"1", "2", "3", "4", "5", "6"}));
    const QStringList full = records[0];
    // At nineteen fields only the last damping differs, so the record is changed but not
    // lengthened.
    const RecordEdit again = StoreSectionDamping(records, {"1", "2", "3", "4", "5", "0.5"});
    EXPECT_FALSE(again.Lengthened);
    EXPECT_TRUE(again.Changed);
    EXPECT_EQ(records[0].mid(0, 18), full.mid(0, 18));
    EXPECT_EQ(records[0][18], "0.5");
    std::vector<QStringList> none;
    EXPECT_FALSE(StoreSectionDamping(none, damping).Found);
}

TEST(SupportRecords, KinematicLoadsOnlyForValuesGivenAndOnlyAtPointSupports)
{
    std::vector<QStringList> records = Rows(Section);
    // Point supports not deleted, in record order; the foundation is none.
    EXPECT_EQ(KinematicSupportPositions(records), QStringList({"1.5", "2.5", "1.5"}));

    struct Case
    {
        std::array<QString, 6> Values;
        std::vector<QString> Kinds;
    };
    // Values 0 to 2 give a w record and values 3 to 5 a v record. In the second case the text 0.0
    // still yields a v record; a triple of plain 0 texts yields none.
    const std::vector<Case> cases{
        {{"0.01", "0", "0", "0", "0", "0"}, {"w"}},
        {{"0", "0", "0", "0.0", "0", "0"}, {"v"}},
        {{"0", "0.002", "0", "0", "0", "1e-3"}, {"w", "v"}},
        {{"0", "0", "0", "0", "0", "0"}, {}},
    };
    for (const Case &c : cases) {
        // The records grow with each case, so every case looks at what it appended beyond its own
        // starting size.
        const size_t before = records.size();
        const std::vector<QStringList> added = AddKinematicLoads(records, 1, {"2.5", c.Values});
        ASSERT_EQ(added.size(), c.Kinds.size());
        ASSERT_EQ(records.size(), before + c.Kinds.size());
        for (size_t i = 0; i < added.size(); ++i) {
            const int first = c.Kinds[i] == "w" ? 0 : 3;
            // Each added record is the section index 1, the kind, the place 2.5 and that kind's
            // three values.
            EXPECT_EQ(added[i], QStringList({"1", c.Kinds[i], "2.5", c.Values[first],
                                             c.Values[first + 1], c.Values[first + 2]}));
            EXPECT_EQ(records[before + i], added[i]);
        }
    }
}

} // namespace
