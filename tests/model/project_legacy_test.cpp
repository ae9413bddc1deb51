// Records of older program versions and what the reader makes of them.
#include "LanguageTexts.h"
#include "Model.h"
#include "ProjectFile.h"
#include "ProjectRecordUpgrades.h"
#include "QtPrinters.h"
#include "support/ProjectTestFiles.h"

#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Decimal point as separator for the converters below. Their inputs still read a comma too, as
// "2,5" gives 2.5, and fields they only copy, such as "0,01", stay as written.
const NumberLocale Point{u'.'};

// One upgrade case: the function applied to the before text must give exactly the after text, or
// an empty one when the record is dropped.
struct RecordUpgrade
{
    const char *what;
    std::function<QString(const QString &)> upgrade;
    const char *before;
    const char *after;
};

// Binds the point locale so this converter fits the one-argument function of a case, like
// NormalizeMemberViewRecord.
QString SectionValues(const QString &record)
{
    return NormalizeSectionValuesRecord(record, Point);
}

// Same binding for the profile converter.
QString LegacyProfile(const QString &record)
{
    return ConvertLegacyProfileRecord(record, Point);
}

TEST(LegacyRecords, BecomeTheRecordsOfTheCurrentFormat)
{
    // Old profile records (s) become current ones (z) under a new shape code, with dimensions
    // moved or derived from the first. For code 31 with 100;10;50;5;80;6, the pairs become (50 -
    // 10) / 2 = 20.00 twice and (80 - 10) / 2 = 35.00 twice. Code 34 takes 40.00 and 70.00 whole,
    // and code 51 puts 12 - 10 = 2.00 into a later pair. A torsion factor of 0, below 1e-5 or
    // negative becomes 1.
    const RecordUpgrade cases[] = {
        {"beam header of a single-beam file gets plane 1 and start 0", NormalizeMemberViewRecord,
         "E300;300;100;90;0;0;0;1;0;0;0;0;0;0;0;0;0;0;0;",
         "E1;0;0;0;300;300;100;90;0;0;0;1;0;0;0;0;0;0;0;0;0;0;0;"},
        {"member view record with its start point stays", NormalizeMemberViewRecord,
         "E1;2;-3;90;300;300;100;90;0;0;0;1;0;0;0;0;0;0;0;0;0;0;0;",
         "E1;2;-3;90;300;300;100;90;0;0;0;1;0;0;0;0;0;0;0;0;0;0;0;"},
        {"section values without torsion factor", SectionValues, "0;J;1;2;3;4;5;6;7;",
         "0;J;1;2;3;4;5;6;7;0;1;"},
        {"section values cut before the shear centre", SectionValues, "3;J;0,01;0;2e-5;",
         "3;J;0,01;0;2e-5;0;0;0;0;0;1;"},
        {"torsion factor 0", SectionValues, "0;J;0,01;0;2e-5;3e-5;0;0;0;0;0;",
         "0;J;0,01;0;2e-5;3e-5;0;0;0;0;1;"},
        {"torsion factor below 1e-5", SectionValues, "0;J;0,01;0;2e-5;3e-5;0;0;0;0;9e-6;",
         "0;J;0,01;0;2e-5;3e-5;0;0;0;0;1;"},
        {"negative torsion factor", SectionValues, "0;J;0,01;0;2e-5;3e-5;0;0;0;0;-2;",
         "0;J;0,01;0;2e-5;3e-5;0;0;0;0;1;"},
        {"torsion factor kept", SectionValues, "0;J;0,01;0;2e-5;3e-5;0;0;0;0;0,5;",
         "0;J;0,01;0;2e-5;3e-5;0;0;0;0;0,5;"},
        {"old code 13: thickness moves up", LegacyProfile,
         "0;s;13;0.1;0.2;0.3;0.4;0.5;0.6;0;1.1;1.2;1.3;1.4;1.5;1.6;",
         "0;z;3;0.1;0;0.2;0.4;0.3;0.6;0;0;0;0;0;1.1;0;1.2;1.4;1.3;1.6;0;0;0;0;1;"},
        {"old code 31: split shape takes half the difference twice", LegacyProfile,
         "2;s;31;100;10;50;5;80;6;1;100;10;50;5;80;6;",
         "2;z;11;100;10;20.00;5;20.00;5;35.00;6;35.00;6;1;100;10;20.00;5;20.00;5;35.00;6;35.00;6;"
         "1;"},
        {"old code 34: differences, no halving", LegacyProfile,
         "0;s;34;100;10;50;5;80;6;0;100;10;50;5;80;6;",
         "0;z;14;100;10;40.00;5;0;0;70.00;6;0;0;0;100;10;40.00;5;0;0;70.00;6;0;0;1;"},
        {"old code 53: only the first pair", LegacyProfile,
         "0;s;53;100;10;50;5;80;6;0;100;10;50;5;80;6;",
         "0;z;23;100;10;40.00;5;0;0;0;0;0;0;0;100;10;40.00;5;0;0;0;0;0;0;1;"},
        {"old code 51", LegacyProfile, "0;s;51;100;10;12;5;80;6;0;100;10;12;5;80;6;",
         "0;z;21;100;10;0;0;0;0;0;0;2.00;5;0;100;10;0;0;0;0;0;0;2.00;5;1;"},
        {"old code 24: new code 72, first two dimensions swapped", LegacyProfile,
         "0;s;24;1;2;3;4;5;6;0;7;8;9;10;11;12;",
         "0;z;72;1;3;2;4;5;6;0;0;0;0;0;7;9;8;10;11;12;0;0;0;0;1;"},
        {"old code 25: second dimension from the first", LegacyProfile,
         "0;s;25;0,5;9;1;2;3;4;1;0,7;9;1;2;3;4;",
         "0;z;10;0,5;0.5;1;2;3;4;0;0;0;0;1;0,7;0.7;1;2;3;4;0;0;0;0;1;"},
        {"old code 37 has no current shape", LegacyProfile,
         "0;s;37;100;10;50;5;80;6;0;100;10;50;5;80;6;",
         "0;z;;100;10;0;0;40.00;5;0;0;70.00;6;0;100;10;0;0;40.00;5;0;0;70.00;6;1;"},
        {"old code 38 places only the first two dimensions", LegacyProfile,
         "0;s;38;100;10;50;5;80;6;0;100;10;50;5;80;6;",
         "0;z;;100;10;0;0;0;0;0;0;0;0;0;100;10;0;0;0;0;0;0;0;0;1;"},
        {"deleted old record is not converted", LegacyProfile,
         "0;s;13;0.1;0.2;0.3;0.4;0.5;0.6;0;1.1;1.2;1.3;1.4;1.5;1.6;#", ""},
    };
    // Every case runs even after one fails, each failure labelled with its case text.
    for (const RecordUpgrade &c : cases)
        EXPECT_EQ(c.upgrade(QLatin1String(c.before)), QLatin1String(c.after)) << c.what;
}

TEST(LegacyRecords, JointNumbersOfMagnitude1e9OrLessReadAsZero)
{
    // A leading space and a comma are accepted; 1e-9 of either sign reads 0, while 1.1e-9 just
    // above it stays.
    EXPECT_EQ(ParseJointNumber(QStringLiteral(" 1,000e-09"), Point), 0.0);
    EXPECT_EQ(ParseJointNumber(QStringLiteral("-1.000e-09"), Point), 0.0);
    EXPECT_EQ(ParseJointNumber(QStringLiteral(" 1.100e-09"), Point), 1.1e-9);
    EXPECT_EQ(ParseJointNumber(QStringLiteral("2,5"), Point), 2.5);
}

// Whole files of older versions: what the model holds after reading them.
class LegacyFile : public ::testing::Test
{
protected:
    // The recording host collects the reports of a read so the tests can count and compare them;
    // it is attached before any read.
    LegacyFile() { model.SetHost(&host); }

    // Every call writes over the same old.kztr and loads it with the file's frequency applied.
    // With whole false, the members are appended to the model already read instead of replacing
    // it.
    ProjectLoadResult Read(const QStringList &lines, bool whole = true)
    {
        const QString path = folder.filePath(QStringLiteral("old.kztr"));
        WriteFileBytes(path, Lines(lines));
        return ShowRead(model, files.LoadProject(
                                   path, whole ? LoadScope::WholeProject : LoadScope::AppendMembers,
                                   FileFrequency::Apply));
    }

    QTemporaryDir folder;
    RecordingHost host;
    Model model;
    ProjectFile files{model};
};

// Records used by the files below: a section's geometry and cross-section values, a frame header
// and a full member header.
const QString Geometry = QStringLiteral("0;0;2;0;0;0;0;4;7850;2.1e11;8.1e10;0;0;");
const QString Values = QStringLiteral("0;J;0,01;0;2e-5;3e-5;0;0;0;0;1;");
const QString Frame = QStringLiteral("R;50;340;100;90;0;0;0;0;0;0;0;0;0;0;0;0;0;0;");
const QString Member = QStringLiteral("E1;0;0;90;300;300;100;90;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;");
// Two columns of six compliances; the joint test below reads the first six as CompliancesE and the
// next six as CompliancesU.
const QString Compliances =
    QStringLiteral("1.000e-08;2.000e-08;3.000e-08;4.000e-09;5.000e-09;6.000e-09;"
                   "1.000e-08;1.000e-08;1.000e-08;1.000e-09;1.000e-09;1.000e-09;");

// The old s record stays, after the geometry and after the z record converted from it, as in the
// code 13 case above.
TEST_F(LegacyFile, OldProfileRecordIsPrecededByItsStandardShape)
{
    ASSERT_TRUE(Read({"E300;300;100;90;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;", Geometry,
                      "0;s;13;0.1;0.2;0.3;0.4;0.5;0.6;0;1.1;1.2;1.3;1.4;1.5;1.6;", "#0"})
                    .Read);
    // The short header gains the four leading fields 1;0;0;0, its other fields unchanged.
    EXPECT_EQ(model.Store.MemberViewRecords(0),
              QStringLiteral("E1;0;0;0;300;300;100;90;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;"));
    EXPECT_EQ(model.Store.SectionRecords(0)[0],
              (QStringList{Geometry,
                           "0;z;3;0.1;0;0.2;0.4;0.3;0.6;0;0;0;0;0;1.1;0;1.2;1.4;1.3;1.6;0;0;0;0;1;",
                           "0;s;13;0.1;0.2;0.3;0.4;0.5;0.6;0;1.1;1.2;1.3;1.4;1.5;1.6;"}));
}

// Only the first cross-section record after a section's geometry is kept, J or z. Section 0 keeps
// its short J record, padded with 0;1, and loses the second J and the z; section 1 keeps its z and
// loses its J.
TEST_F(LegacyFile, SecondCrossSectionRecordOfASectionIsDropped)
{
    ASSERT_TRUE(Read({Member, Geometry, "0;J;0,01;0;2e-5;3e-5;0;0;0;", Values,
                      "0;z;1;0,1;0,1;0;0;0;0;0;0;0;0;0;0,1;0,1;0;0;0;0;0;0;0;0;1;",
                      "1;0;1;0;0;0;0;2;"
                      "7850;2.1e11;8.1e10;0;0;",
                      "1;z;1;0,1;0,1;0;0;0;0;0;0;0;0;0;0,1;0,1;0;0;0;0;0;0;0;0;1;",
                      "1;J;0,01;0;2e-5;3e-5;0;0;0;0;1;", "#0"})
                    .Read);
    const auto &sections = model.Store.SectionRecords(0);
    ASSERT_EQ(sections.size(), 2u);
    EXPECT_EQ(sections[0], (QStringList{Geometry, "0;J;0,01;0;2e-5;3e-5;0;0;0;0;1;"}));
    EXPECT_EQ(sections[1].size(), 2);
    EXPECT_TRUE(sections[1][1].startsWith(QStringLiteral("1;z;")));
}

TEST_F(LegacyFile, TwelveSectionsKeepTheirTwoDigitIndices)
{
    // Indices run 0 to 11; the last two have two digits, and their records must keep them whole at
    // the front.
    QStringList lines{Member};
    for (int k = 0; k < 12; ++k)
        lines << QString::number(k) + QStringLiteral(";0;1;0;0;0;0;2;7850;2.1e11;8.1e10;0;0;")
              << QString::number(k) + QStringLiteral(";J;0,01;0;2e-5;3e-5;0;0;0;0;1;");
    lines << "#0";
    ASSERT_TRUE(Read(lines).Read);
    const auto &sections = model.Store.SectionRecords(0);
    ASSERT_EQ(sections.size(), 12u);
    EXPECT_TRUE(sections[10][0].startsWith(QStringLiteral("10;0;")));
    EXPECT_TRUE(sections[11][1].startsWith(QStringLiteral("11;J;")));
}

TEST_F(LegacyFile, NegativeLengthsAreTurnedRoundAndReported)
{
    // Set before reading, since the report carries the file name as its caption.
    model.State.CurrentFileName = QStringLiteral("project.kzt");
    ASSERT_TRUE(Read({Member, "0;0;-2;30;0;0;0;4;7850;2.1e11;8.1e10;0;0;", Values,
                      "1;1;1,5;0;0;0;-90;8;7850;2.1e11;8.1e10;0;0;",
                      "1;J;0,01;0;2e-5;3e-5;0;0;0;0;1;", "#0"})
                    .Read);
    // The length -2 becomes 2, and the fourth field, 30, turns by 180 to 210.
    EXPECT_EQ(model.Store.SectionRecords(0)[0][0],
              QStringLiteral("0;0;2;210;0;0;0;4;7850;2.1e11;8.1e10;0;0;"));
    // Here the length 1,5 stays, and the -90 in the seventh field becomes 90.
    EXPECT_EQ(model.Store.SectionRecords(0)[1][0],
              QStringLiteral("1;1;1,5;0;0;0;90;8;7850;2.1e11;8.1e10;0;0;"));
    // The model now differs from the file it was read from, so it counts as modified.
    EXPECT_TRUE(model.State.Modified);
    ASSERT_EQ(host.Messages.size(), 2u); // one per corrected record
    EXPECT_EQ(host.Messages[0].Text,
              LanguageText(model.State.LanguageIndex, TextId::NegativeLengthsCorrected));
    EXPECT_EQ(host.Messages[0].Caption, QStringLiteral("project.kzt"));
}

TEST_F(LegacyFile, JointLinesOfOlderForms)
{
    // Member 0 gets three joint lines in older forms; only the one without F= fields becomes a
    // joint.
    const QString member1 =
        QStringLiteral("E1;2;0;0;300;300;100;90;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;");
    ASSERT_TRUE(
        Read({Frame, "#", Member, Geometry, Values,
              // without the "F=" fields
              "*1;L0 = 2.000 m     L1 = 0.000 m;0;L= 2.000e+00;1;L= 0.000e+00;" + Compliances,
              // made by the frame calculation for a ring: dropped
              "*1;##;0;L= 0.000e+00;F= 0.000e+00;1;L= 0.000e+00;F= 0.000e+00;" + Compliances,
              // the format before: not read
              "*1;L0_1;0;2;1;0;" + Compliances, "#", member1, Geometry, Values, "#0"})
            .Read);
    const std::vector<TGL> &joints = model.Store.MemberJoints(0);
    ASSERT_EQ(joints.size(), 1u);
    EXPECT_TRUE(joints[0].Active);
    EXPECT_EQ(joints[0].PointA.Member, 0);
    EXPECT_EQ(joints[0].PointA.Position, 2.0);
    EXPECT_EQ(joints[0].PointA.AngleOffset, 0.0);
    EXPECT_EQ(joints[0].PointB.Member, 1);
    EXPECT_EQ(joints[0].PointB.AngleOffset, 0.0);
    EXPECT_EQ(joints[0].CompliancesE, (mR{1e-8, 2e-8, 3e-8, 4e-9, 5e-9, 6e-9}));
    EXPECT_EQ(joints[0].CompliancesU, (mR{1e-8, 1e-8, 1e-8, 1e-9, 1e-9, 1e-9}));
    // One report of outdated joint lines for the whole file.
    ASSERT_EQ(host.Messages.size(), 1u);
    EXPECT_EQ(host.Messages[0].Text,
              LanguageText(model.State.LanguageIndex, TextId::OutdatedJointLines));
}

TEST_F(LegacyFile, AppendedMembersStartWhereTheViewShowsThem)
{
    // A second read with whole false appends to this frame; the starts of appended members come
    // from the view's values, not from their own headers.
    ASSERT_TRUE(Read({Frame, "#", Member, Geometry, Values, "#0"}).Read);
    // These are the view values the appended members are placed from; the comment below derives
    // their start 0;-2 from 50, 340 and 100.
    model.View.e_01 = QStringLiteral("50");
    model.View.e_02 = QStringLiteral("340");
    model.View.e_03 = QStringLiteral("100");
    // An exported member, and a single beam with its short header.
    ASSERT_TRUE(
        Read({"E1;7;4;0;300;300;100;90;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;", Geometry, Values, "#",
              "E300;300;100;90;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;", Geometry, Values, "#0"},
             false)
            .Read);
    // One member comes from the first read and two are appended; the exported member's own start
    // 7;4 is replaced.
    ASSERT_EQ(model.Store.MemberCount(), 3);
    // round(50 / 100) = 0 (halves to even), 1 - round(340 / 100) = -2
    EXPECT_EQ(model.Store.MemberViewRecords(1),
              QStringLiteral("E1;0;-2;0;300;300;100;90;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;"));
    EXPECT_EQ(model.Store.MemberViewRecords(2),
              QStringLiteral("E1;0;-2;0;300;300;100;90;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;"));
    // Appending keeps the frame mode, and the master count holds all three members.
    EXPECT_TRUE(model.Store.FrameMode);
    EXPECT_EQ(model.Store.MasterMemberCount(), 3);
}

} // namespace
