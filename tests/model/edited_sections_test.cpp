// The model table editor's result taken over into the model: the member's
// records and profiles replaced, static-only loads found, and in a frame the
// code that says whether the member's joints still fit.
#include "EditedSections.h"
#include "NumberFormatError.h"
#include "QtPrinters.h"
#include "support/FrameModels.h"

#include <gtest/gtest.h>

using namespace frames;
using sections::Num;
using sections::Record;

namespace {

struct ParseCase
{
    const char *Record;
    double Length;
    double Turn;
    double Arc;
    int Elements;
};

TEST(ParseFirstElementRecord, ReadsLengthTurnArcAndCountByTheRecordRules)
{
    const ParseCase cases[] = {
        {"0;0;4;30;0;0;0;40;7850;2.1e11;8.1e10;0;0;", 4.0, 30.0, 0.0, 40},
        {"3;1;-2,5;0;0;0;90;12;7850;", -2.5, 0.0, 90.0, 12},
        // Empty and blank fields read 0; so do fields beyond the record's end.
        {"0;0;; ;0;0;0;8;", 0.0, 0.0, 0.0, 8},
        {"0;0;6;", 6.0, 0.0, 0.0, 0},
        // The count as the builder counts elements.
        {"0;0;1;0;0;0;0;10.4;", 1.0, 0.0, 0.0, 10},
        {"0;0;1;0;0;0;0;9.495;", 1.0, 0.0, 0.0, 10},
    };
    NumberLocale locale;
    for (const ParseCase &c : cases) {
        const FirstElementRecord first = ParseFirstElementRecord(QLatin1String(c.Record), locale);
        EXPECT_EQ(first.Length, c.Length) << c.Record;
        EXPECT_EQ(first.Turn, c.Turn) << c.Record;
        EXPECT_EQ(first.Arc, c.Arc) << c.Record;
        EXPECT_EQ(first.ElementCount, c.Elements) << c.Record;
    }
}

TEST(ParseFirstElementRecord, AFieldThatIsNoNumberIsNamed)
{
    NumberLocale locale;
    for (const char *record :
         {"0;0;4m;0;0;0;0;10;", "0;0;4;-;0;0;0;10;", "0;0;4;0;0;0;1e;10;", "0;0;4;0;0;0;0;x;"}) {
        try {
            ParseFirstElementRecord(QLatin1String(record), locale);
            ADD_FAILURE() << record << " was read";
        } catch (const NumberFormatError &error) {
            EXPECT_FALSE(error.text().isEmpty()) << record;
        }
    }
}

TEST(CompareGeometry, LengthTurnAndArcInvalidateTheJointsTheCountOnlyAsks)
{
    const FirstElementRecord base{4.0, 30.0, 90.0, 40};
    struct Case
    {
        FirstElementRecord After;
        GeometryChange Change;
    };
    const Case cases[] = {
        {{4.0, 30.0, 90.0, 40}, GeometryChange::None},
        {{4.5, 30.0, 90.0, 40}, GeometryChange::Changed},
        {{-4.0, 30.0, 90.0, 40}, GeometryChange::Changed}, // the other side of the turn
        {{4.0, 0.0, 90.0, 40}, GeometryChange::Changed},
        {{4.0, 30.0, 45.0, 40}, GeometryChange::Changed},
        {{4.5, 30.0, 90.0, 20}, GeometryChange::Changed},
        {{4.0, 30.0, 90.0, 20}, GeometryChange::ElementCountOnly},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CompareGeometry(base, c.After), c.Change)
            << c.After.Length << " " << c.After.Turn << " " << c.After.Arc << " "
            << c.After.ElementCount;
}

TEST(IsStaticPointLoadRecord, ForcesAndMomentsWhoseOptionIsStatic)
{
    const std::pair<const char *, bool> cases[] = {
        {"12;q;1.5;0;1000;0;S;", true},
        {"0;m;1.5;0;0;500;/;", true},
        {"0;q;1.5;0;1000;0;A;", false},
        {"0;q;1.5;0;1000;0;", false},
        // A distributed load, a support and a profile reference are no point loads.
        {"0;o;0;1;0;0;0;0;0;1;0;0;0;0;0;S;", false},
        {"0;8;0;1e99;0;0;0;0;0;S;", false},
        {"p>a>S;", false},
        {"12;q;1.5;0;1000;0;S", false},
        {"q;S;", false}};
    for (const auto &[record, expected] : cases)
        EXPECT_EQ(IsStaticPointLoadRecord(QLatin1String(record)), expected) << record;
}

QStringList Section(int index, double length, double elements)
{
    return {sections::Straight(index, length, elements),
            sections::Values(index, 0.02, 0, 6.6667e-5, 6.6667e-5)};
}

// A single beam of one section, as read from a file.
class EditedSingleBeam : public ::testing::Test
{
protected:
    void SetUp() override
    {
        model.SetHost(&host);
        sections::MakeSingleBeam(model, {Section(0, 2.0, 4)});
        model.Store.SectionProfiles(0) = {QStringList{"~old"}};
        model.Beam.BuildMember(model.View, LoadPass::Harmonic, AfterBuild::KeepScheme);
        model.State.Modified = false;
    }

    ScriptedHost host;
    Model model;
};

// Thirteen sections; the last one, section 12, holds a point force of the
// static pass.
TEST_F(EditedSingleBeam, AStaticPointForceInSectionTwelveMarksStaticLoads)
{
    EditedSections edited;
    for (int s = 0; s <= 12; ++s)
        edited.EditedSectionRecords.push_back(Section(s, 0.5, 2));
    edited.EditedSectionRecords[0]
        << Record(0, {"6", "0", "1e99", "1e99", "1e99", "1e99", "0", "0"});
    edited.EditedSectionRecords[12] << Record(12, {"q", "0.5", "0", "1000", "0", "S"});
    ASSERT_FALSE(model.Builder.Ez.empty());

    model.Joints.CandidateSearchRan = true;
    ApplyEditedSections(model, edited, *MemberFirstElementRecord(model, 0));
    EXPECT_TRUE(model.State.StaticLoadsPresent);
    EXPECT_EQ(model.Store.SectionRecords(0), edited.EditedSectionRecords);
    EXPECT_TRUE(model.State.Modified);
    EXPECT_TRUE(model.State.RecalculationBlocked);
    EXPECT_FALSE(model.State.Calculated);
    EXPECT_FALSE(model.Joints.CandidateSearchRan);
    // Built again: thirteen sections of two elements, one history entry each.
    EXPECT_EQ(model.Builder.Ez.size(), 13u);
    EXPECT_GE(model.Beam.Built().LastElement, 26);
    EXPECT_EQ(host.SchemeDraws.size(), 1u);
    // A single beam has no joints to warn about.
    EXPECT_EQ(model.State.GeometryChangeCode, 0);
}

TEST_F(EditedSingleBeam, HarmonicLoadsAndProfilesTheEditorDoesNotHoldStayAsTheyWere)
{
    model.State.StaticLoadsPresent = true;
    model.State.KinematicLoads = true;
    EditedSections edited;
    edited.EditedSectionRecords = {Section(0, 2.0, 4) << Record(0, {"q", "1", "0", "10", "0", "A"}),
                                   Section(1, 1.0, 2)};
    edited.EditedSectionProfiles = {std::nullopt, QStringList{"~new", "line"}};

    ApplyEditedSections(model, edited, *MemberFirstElementRecord(model, 0));
    EXPECT_FALSE(model.State.StaticLoadsPresent);
    EXPECT_FALSE(model.State.KinematicLoads);
    const std::vector<SectionProfile> expected{QStringList{"~old"}, QStringList{"~new", "line"}};
    EXPECT_EQ(model.Store.SectionProfiles(0), expected);
}

// Two members of a frame; member 1 is edited.
class EditedFrameMember : public ::testing::Test
{
protected:
    void SetUp() override
    {
        StartFrame(model, host);
        AddMember(model, {SteelSection(0, 2.0, 4) << Clamp(0, 0.0)});
        AddMember(model, {{sections::Arc(0, 1.5, 90, 6, 30, Steel),
                           sections::Values(0, Area, Torsion, InertiaU, InertiaV)},
                          SteelSection(1, 1.0, 2)});
        Commit(model);
        model.Store.CurrentMember = 1;
        model.View.BT_ListIndex = 2;
        // What a frame calculation leaves in the working copy until the next revert.
        model.Store.AppendWorkingMember();
    }

    void Apply(const QString &firstRecord)
    {
        EditedSections edited;
        edited.EditedSectionRecords = {
            {firstRecord, sections::Values(0, Area, Torsion, InertiaU, InertiaV)},
            SteelSection(1, 1.0, 2)};
        ApplyEditedSections(model, edited, *MemberFirstElementRecord(model, 1));
    }

    FrameHost host;
    Model model;
};

TEST_F(EditedFrameMember, TheGeometryChangeCodeSaysWhatChanged)
{
    const struct
    {
        QString Record;
        int Code;
    } cases[] = {
        {sections::Arc(0, 1.5, 90, 6, 30, Steel), 0},
        {sections::Arc(0, 1.5, 90, 12, 30, Steel), 2},
        {sections::Arc(0, 1.6, 90, 6, 30, Steel), 1},
        {sections::Arc(0, 1.5, 90, 6, 0, Steel), 1},
        {sections::Arc(0, 1.5, 60, 6, 30, Steel), 1},
        {sections::Straight(0, 1.5, 6, 30, Steel), 1},
        // Only the material: no change for the joints.
        {sections::Arc(0, 1.5, 90, 6, 30, {7000.0, Young, Shear}), 0},
    };
    for (const auto &c : cases) {
        SetUp();
        Apply(c.Record);
        EXPECT_EQ(model.State.GeometryChangeCode, c.Code) << c.Record.toStdString();
        EXPECT_EQ(model.State.GeometryChangeMember, 1);
    }
}

TEST_F(EditedFrameMember, TheFrameGoesBackToItsMasterCopyAndCommitsTheEdit)
{
    Apply(sections::Arc(0, 1.5, 90, 12, 30, Steel));
    // The calculation's extra member is gone; the edit is in both copies.
    EXPECT_EQ(model.Store.MemberCount(), 2);
    EXPECT_EQ(model.Store.MasterSectionRecords(1), model.Store.SectionRecords(1));
    EXPECT_TRUE(model.Store.SectionRecords(1)[0][0].contains(QStringLiteral(";12;")));
    EXPECT_EQ(model.Store.CurrentMember, 1);
    // Member 1 is built: 6 + 2 elements between the section starts.
    EXPECT_GE(model.Beam.Built().LastElement, 8);
}

TEST_F(EditedFrameMember, AMemberLeftWithoutSectionsLosesItsJointGeometry)
{
    ApplyEditedSections(model, EditedSections{}, *MemberFirstElementRecord(model, 1));
    EXPECT_TRUE(model.Store.SectionRecords(1).empty());
    EXPECT_EQ(model.State.GeometryChangeCode, 1);
}

TEST_F(EditedFrameMember, AnUnreadableGeometryAsksRatherThanDropsTheJoints)
{
    EditedSections edited;
    edited.EditedSectionRecords = {{Record(0, {"1", "1.5", "x", "0", "0", "90", "6"})}};
    EXPECT_THROW(ApplyEditedSections(model, edited, *MemberFirstElementRecord(model, 1)),
                 std::exception);
    // The edit is kept all the same: the build refused it, the user corrects it.
    EXPECT_EQ(model.Store.MasterSectionRecords(1), edited.EditedSectionRecords);
    EXPECT_EQ(model.State.GeometryChangeCode, 2);
}

} // namespace
