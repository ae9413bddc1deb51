// Where the builder hangs the supports, loads and masses of a section: each
// point record on the node nearest to it, the records of a section of length
// 0 on the node at its place, and a record beyond its section refused with
// its member, section and record named. Checked by statics: the reactions
// of the calculated beam balance the loads where they belong.
#include "Model.h"
#include "ModelBuildError.h"
#include "OutcomeChecks.h"
#include "QtPrinters.h"
#include "SectionText.h"
#include "support/FrameModels.h"
#include "support/ScriptedHost.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>

using namespace sections;

namespace {

constexpr double P = 1000.0;
constexpr double Area = 2.85e-3;
constexpr double Iu = 1.424e-6;
constexpr double Iv = 1.943e-5;
const QString Rigid = "1e99";

// A straight section of 3 m cut into elements of 0.5 m.
QStringList Section(int index, double length = 3.0, double elements = 6)
{
    return {Straight(index, length, elements), Values(index, Area, 0, Iu, Iv)};
}

QString Clamp(int section, double position)
{
    return Record(section, {"6", Num(position), Rigid, Rigid, Rigid, Rigid, Rigid, Rigid});
}

// Held along k, n, b and in twist, free to turn about n and b.
QString Pin(int section, double position)
{
    return Record(section, {"6", Num(position), Rigid, Rigid, Rigid, Rigid, "0", "0"});
}

QString Load(int section, double position, double force = P)
{
    return Record(section, {"q", Num(position), "0", Num(force), "0"});
}

// A point force along n as statics sees it, at the station along the member
// of the node it must act at.
struct Force
{
    double N;
    double Station;
};

enum class Held { Cantilever, CantileverAtEnd, SimpleSpan };

struct Placement
{
    const char *name;
    std::vector<QStringList> sections;
    Held held;
    double span; // the member's length
    std::vector<Force> loads;
};

void PrintTo(const Placement &c, std::ostream *os)
{
    *os << c.name;
}

class RecordPlacement : public ::testing::TestWithParam<Placement>
{
protected:
    void SetUp() override { model.SetHost(&host); }

    // A static run as the main window starts it; true when it calculated.
    bool Calculate(const std::vector<QStringList> &sections)
    {
        MakeSingleBeam(model, sections);
        model.View.eW = "0";
        model.Beam.BuildMember(model.View, LoadPass::Harmonic, AfterBuild::KeepScheme);
        built = model.Beam.Built().Records.size();
        return ShownAsWindow(host, model.Beam.Recalculate()).Done;
    }

    ScriptedHost host;
    Model model;
    // The records of the build; the run may append the end-spring record.
    size_t built = 0;
};

// The shear along n and the moment about b at every node against statics:
// from the forces on the side of the node away from the clamp (for a simple
// span, the loads and the far support's reaction). A load dropped or hung on
// the wrong node changes them on a whole stretch of the beam.
TEST_P(RecordPlacement, InnerForcesBalanceTheLoadsWhereTheyBelong)
{
    const Placement &c = GetParam();
    ASSERT_TRUE(Calculate(c.sections)) << host.MessageTexts().join(" | ").toStdString();
    EXPECT_TRUE(host.Messages.empty()) << host.MessageTexts().join(" | ").toStdString();

    std::vector<Force> forces = c.loads;
    if (c.held == Held::SimpleSpan) {
        double aboutStart = 0.0;
        for (const Force &f : c.loads)
            aboutStart += f.N * f.Station;
        forces.push_back({-aboutStart / c.span, c.span});
    }
    // The free side: after the node for a beam held at its start or on two
    // supports, before it for a beam clamped at its end.
    const bool freeAfter = c.held != Held::CantileverAtEnd;
    const std::vector<double> supports = c.held == Held::Cantilever ? std::vector{0.0}
                                         : c.held == Held::CantileverAtEnd
                                             ? std::vector{c.span}
                                             : std::vector{0.0, c.span};
    // The sweep is exact for statics to the rounding of its long doubles and
    // of the rigid supports.
    const double tolerance = 1e-6 * P;
    int checked = 0;
    for (size_t e = 0; e < built; ++e) {
        const TLR &r = model.Beam.Built().Records[e];
        if (r.Node.IsJoint || r.Node.JointIndex < 0) continue;
        const double s = r.Station;
        double shear = 0.0;
        double moment = 0.0;
        bool atAForce = false;
        for (const double x : supports)
            atAForce = atAForce || std::fabs(x - s) < 1e-9;
        // A clamp's moment makes the moment jump at its node.
        const bool atAClamp = c.held != Held::SimpleSpan && atAForce;
        for (const Force &f : forces) {
            atAForce = atAForce || std::fabs(f.Station - s) < 1e-9;
            if (freeAfter ? f.Station > s : f.Station < s) {
                shear += freeAfter ? f.N : -f.N;
                moment += (freeAfter ? -f.N : f.N) * (f.Station - s);
            }
        }
        if (!atAClamp) {
            EXPECT_NEAR(double(r.NodeMoments[2].Re), moment, tolerance * c.span) << "Mb at " << s;
        }
        // A point force or a support makes the shear jump at its node.
        if (!atAForce) {
            EXPECT_NEAR(double(r.NodeForces[1].Re), shear, tolerance) << "Nn at " << s;
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);

    // Each load hangs on the node at its station, once: at a support too,
    // where it passes into the support without reaching the member.
    std::map<double, double> hung;
    std::map<double, double> expected;
    for (const TLR &r : model.Beam.Built().Records) {
        if (r.NodeLoads.Present && r.NodeLoads.Values.at(1).Re != 0)
            hung[r.Station] += double(r.NodeLoads.Values[1].Re);
    }
    for (const Force &f : c.loads)
        expected[f.Station] += f.N;
    EXPECT_EQ(hung, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Placements, RecordPlacement,
    ::testing::Values(
        Placement{"AtANode",
                  {Section(0) << Clamp(0, 0) << Load(0, 1.0)},
                  Held::Cantilever,
                  3,
                  {{P, 1.0}}},
        Placement{"BetweenNodesOnTheNearerOne",
                  {Section(0) << Clamp(0, 0) << Load(0, 1.2)},
                  Held::Cantilever,
                  3,
                  {{P, 1.0}}},
        Placement{"HalfWayOnTheLaterNode",
                  {Section(0) << Clamp(0, 0) << Load(0, 1.25)},
                  Held::Cantilever,
                  3,
                  {{P, 1.5}}},
        Placement{"AtTheStartIntoTheClamp",
                  {Section(0) << Clamp(0, 0) << Load(0, 0.0)},
                  Held::Cantilever,
                  3,
                  {{P, 0.0}}},
        Placement{"AtTheEnd",
                  {Section(0) << Clamp(0, 0) << Load(0, 3.0) << Load(0, 1.5, -P / 2)},
                  Held::Cantilever,
                  3,
                  {{P, 3.0}, {-P / 2, 1.5}}},
        Placement{"WithinHalfAMillimetreBeyondTheEnd",
                  {Section(0) << Clamp(0, 0) << Load(0, 3.0004)},
                  Held::Cantilever,
                  3,
                  {{P, 3.0}}},
        Placement{"WithinHalfAMillimetreBeforeTheStart",
                  {Section(0) << Clamp(0, 3) << Load(0, -0.0004)},
                  Held::CantileverAtEnd,
                  3,
                  {{P, 0.0}}},
        Placement{"SecondSection",
                  {Section(0) << Clamp(0, 0), Section(1, 2.0, 4) << Load(1, 0.5) << Load(1, 2.0)},
                  Held::Cantilever,
                  5,
                  {{P, 3.5}, {P, 5.0}}},
        // A 6 m span of 3 m, 0 m and 3 m: both loads act at midspan,
        // whose moment is 2 P * 6 / 4.
        Placement{"ZeroLengthSectionInTheMiddle",
                  {Section(0) << Pin(0, 0) << Load(0, 3.0, 2 * P),
                   Section(1, 0.0, 1) << Load(1, 0.0, 2 * P), Section(2) << Pin(2, 3.0)},
                  Held::SimpleSpan,
                  6,
                  {{2 * P, 3.0}, {2 * P, 3.0}}},
        Placement{"ZeroLengthSectionFirst",
                  {Section(0, 0.0, 1) << Load(0, 0.0), Section(1) << Clamp(1, 3.0)},
                  Held::CantileverAtEnd,
                  3,
                  {{P, 0.0}}},
        // The beam's only support stands on the section of length 0.
        Placement{"ClampOnAZeroLengthSection",
                  {Section(0) << Load(0, 0.0) << Load(0, 1.0), Section(1, 0.0, 1) << Clamp(1, 0.0)},
                  Held::CantileverAtEnd,
                  3,
                  {{P, 0.0}, {P, 1.0}}},
        Placement{"SimpleSpanBetweenNodes",
                  {Section(0, 3.0, 3) << Pin(0, 0) << Pin(0, 3) << Load(0, 1.4) << Load(0, 2.6)},
                  Held::SimpleSpan,
                  3,
                  {{P, 1.0}, {P, 3.0}}}),
    [](const ::testing::TestParamInfo<Placement> &info) { return std::string(info.param.name); });

// An arc cantilever of radius R over 90 degrees in elements of 15 degrees,
// clamped at its start, with a radial force: the force acts at the node
// nearest to its angle, and the clamp takes all of it.
TEST(RecordPlacementOnAnArc, TheClampTakesTheForceFromTheNearestNode)
{
    struct Case
    {
        double position; // degrees
        double node;     // degrees, where it acts
    };
    const double R = 2.0;
    for (const Case &c : {Case{45.0, 45.0}, Case{50.0, 45.0}, Case{52.5, 60.0}, Case{90.0, 90.0},
                          Case{90.0002, 90.0}, Case{0.0, 0.0}}) {
        ScriptedHost host;
        Model model;
        model.SetHost(&host);
        MakeSingleBeam(model, {{Arc(0, R, 90, 6), Values(0, Area, 0, Iu, Iv), Clamp(0, 0),
                                Load(0, c.position)}});
        model.View.eW = "0";
        model.Beam.BuildMember(model.View, LoadPass::Harmonic, AfterBuild::KeepScheme);
        ASSERT_TRUE(model.Beam.Recalculate())
            << c.position << ": " << host.MessageTexts().join(" | ").toStdString();

        std::vector<double> loaded;
        for (const TLR &r : model.Beam.Built().Records) {
            if (r.NodeLoads.Present && r.NodeLoads.Values.at(1).Re != 0)
                loaded.push_back(r.Station);
        }
        ASSERT_EQ(loaded.size(), 1u) << c.position;
        EXPECT_NEAR(loaded[0], R * c.node * std::numbers::pi / 180, 1e-9) << c.position;
        // The force at the clamp's node; one standing on the clamp goes into
        // it without passing the member.
        const TLR &clamp = model.Beam.Built().Records.at(0);
        const double force =
            std::hypot(double(clamp.NodeForces[0].Re), double(clamp.NodeForces[1].Re));
        EXPECT_NEAR(force, c.node > 0 ? P : 0.0, 1e-6 * P) << c.position;
    }
}

// What is placed also holds for masses and kinematic loads: each record of a
// section of length 0 reaches the node at its place, once.
TEST(RecordPlacementOnNodes, EveryRecordOfASectionOfLengthZeroReachesOneNode)
{
    Model model;
    MakeSingleBeam(model,
                   {Section(0) << Pin(0, 0),
                    Section(1, 0.0, 1) << Record(1, {"H", "0", "5", "5", "5"}) << Pin(1, 0)
                                       << Record(1, {"w", "0", "0", "0.001", "0"}) << Load(1, 0.0)
                                       << Record(1, {"m", "0", "0", "0", "300"}),
                    Section(2) << Pin(2, 3.0) << Load(2, 0.0, P / 2)});
    model.Beam.BuildMember(model.View, LoadPass::Harmonic, AfterBuild::KeepScheme);
    int masses = 0, supports = 0, motions = 0;
    double forces = 0.0, moments = 0.0;
    for (const TLR &r : model.Beam.Built().Records) {
        if (r.AddedMass.Present) ++masses;
        if (r.Support.Present) ++supports;
        if (r.SupportMotions.Present && r.SupportMotions.Values.at(1) != 0.0) ++motions;
        if (!r.NodeLoads.Present) continue;
        forces += double(r.NodeLoads.Values.at(1).Re);
        moments += double(r.NodeLoads.Values.at(5).Re);
        if (r.Station != 3.0) ADD_FAILURE() << "a load at " << r.Station;
    }
    EXPECT_EQ(masses, 1);
    EXPECT_EQ(supports, 3);
    EXPECT_EQ(motions, 1);
    EXPECT_DOUBLE_EQ(forces, 1.5 * P);
    EXPECT_DOUBLE_EQ(moments, 300.0);
}

// A load of the other pass is no lost record: the static pass takes it, the
// harmonic one leaves it, wherever it lies in its section.
TEST(RecordPlacementOnNodes, ALoadOfTheOtherPassIsLeftToItsPass)
{
    Model model;
    MakeSingleBeam(model, {Section(0) << Clamp(0, 0) << Record(0, {"q", "2.9", "0", "7", "0", "S"})
                                      << Load(0, 1.0)});
    double harmonic = 0.0;
    model.Beam.BuildMember(model.View, LoadPass::Harmonic, AfterBuild::KeepScheme);
    for (const TLR &r : model.Beam.Built().Records)
        if (r.NodeLoads.Present) harmonic += double(r.NodeLoads.Values.at(1).Re);
    EXPECT_DOUBLE_EQ(harmonic, P);
    double atRest = 0.0;
    model.Beam.BuildMember(model.View, LoadPass::Static, AfterBuild::KeepScheme);
    for (const TLR &r : model.Beam.Built().Records) {
        if (!r.NodeLoads.Present || r.NodeLoads.Values.at(1).Re == 0) continue;
        atRest += double(r.NodeLoads.Values.at(1).Re);
        EXPECT_DOUBLE_EQ(r.Station, 3.0);
    }
    EXPECT_DOUBLE_EQ(atRest, 7.0);
}

struct Outside
{
    const char *name;
    std::vector<QStringList> sections;
    std::vector<const char *> message;
};

void PrintTo(const Outside &c, std::ostream *os)
{
    *os << c.name;
}

class RecordOutside : public ::testing::TestWithParam<Outside>
{
};

// A record beyond its section is refused before anything is solved, naming
// member, section and record; the build leaves no element behind.
TEST_P(RecordOutside, IsRefusedAndNamed)
{
    const Outside &c = GetParam();
    Model model;
    MakeSingleBeam(model, c.sections);
    for (const LoadPass pass : {LoadPass::Harmonic, LoadPass::Static}) {
        try {
            model.Beam.BuildMember(model.View, pass, AfterBuild::KeepScheme);
            ADD_FAILURE() << "not refused";
        } catch (const ModelBuildError &error) {
            for (const char *part : c.message)
                EXPECT_TRUE(error.message().contains(QString::fromUtf8(part)))
                    << error.message().toStdString();
        }
        EXPECT_TRUE(model.Beam.Built().Records.empty());
        EXPECT_EQ(model.Beam.Built().LastElement, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Records, RecordOutside,
    ::testing::Values(
        Outside{"LoadBeyondTheEnd",
                {Section(0) << Clamp(0, 0) << Load(0, 3.0) << Load(0, 5.0)},
                {"Member 0, section 0, record \"0;q;5;0;1000;0;A;\"",
                 "the position 5 m lies beyond the end of the section (it is 3 m long)"}},
        Outside{"ClampBeyondTheSpan",
                {Section(0) << Pin(0, 0) << Pin(0, 3) << Clamp(0, 7) << Load(0, 1.5)},
                {"record \"0;6;7;", "the position 7 m lies beyond the end"}},
        Outside{"JustOverHalfAMillimetre",
                {Section(0) << Clamp(0, 0) << Load(0, 3.0006)},
                {"the position 3.0006 m lies beyond"}},
        Outside{"BeforeTheStart",
                {Section(0) << Clamp(0, 0) << Load(0, -2.0)},
                {"record \"0;q;-2;", "the position -2 m lies before the start of the section"}},
        Outside{"BeforeAnArcsStart",
                {{Arc(0, 2.0, 90, 6), Values(0, Area, 0, Iu, Iv), Clamp(0, 0), Load(0, -10)}},
                {"the position -10 degrees lies before the start of the arc"}},
        Outside{"InTheSecondSection",
                {Section(0) << Clamp(0, 0), Section(1, 2.0, 4) << Load(1, 2.5)},
                {"section 1, record \"1;q;2.5;", "(it is 2 m long)"}},
        Outside{"OnASectionOfLengthZero",
                {Section(0) << Clamp(0, 0), Section(1, 0.0, 1) << Load(1, 0.01)},
                {"section 1", "the position 0.01 m lies beyond the end of the section (it is 0 m "
                              "long)"}},
        Outside{"BeyondAnArcsAngle",
                {{Arc(0, 2.0, 90, 6), Values(0, Area, 0, Iu, Iv), Clamp(0, 0), Load(0, 120)}},
                {"record \"0;q;120;",
                 "the position 120 degrees lies beyond the end of the arc (it spans 90 degrees)"}},
        Outside{"MassBeyondTheEnd",
                {Section(0) << Clamp(0, 0) << Record(0, {"H", "4", "5", "5", "5"})},
                {"record \"0;H;4;"}},
        Outside{"KinematicLoadBeyondTheEnd",
                {Section(0) << Clamp(0, 0) << Record(0, {"w", "3.5", "0", "0.001", "0"})},
                {"record \"0;w;3.5;"}},
        Outside{
            "StaticLoadBeyondTheEnd",
            {Section(0) << Clamp(0, 0) << Load(0, 1) << Record(0, {"q", "4", "0", "7", "0", "S"})},
            {"record \"0;q;4;0;7;0;S;\""}}),
    [](const ::testing::TestParamInfo<Outside> &info) { return std::string(info.param.name); });

// In a frame, a member cut at a joint keeps no gap between its nodes: with
// elements of 0.5 m and a joint at 0.6 m, a load at 0.78 m lies between the
// reach of the piece ending at 0.6 m and that of the next element's end at
// 1 m; it acts at 0.6 m, the nearer node. The clamp of member 0 takes it.
TEST(RecordPlacementInAFrame, ALoadBesideAJointSplitActsAtTheNearestNode)
{
    using namespace frames;
    FrameHost host;
    Model model;
    StartFrame(model, host);
    AddMember(model,
              {SteelSection(0, 2.0, 4) << frames::Clamp(0, 0.0) << PointLoad(0, 0.78, 0, P, 0)});
    // A stub standing on the joint.
    AddMember(model, {SteelSection(0, 1.0, 2, 90.0)}, 0.6, 0.0);
    const double c = 1e-10;
    model.Store.MemberJoints(0) = {Joint({0, 0.6, 0, 1}, {1, 0.0, 0, 0}, {c, c, c, c, c, c})};
    Commit(model, false);
    ASSERT_TRUE(Done(model.Frame.CalculateFrame()));

    const TXYF clamp = SnapshotAt(model, 0, 0.0);
    EXPECT_NEAR(clamp.Forces[1], P, 1e-6 * P);
    EXPECT_NEAR(std::fabs(clamp.Moments[2]), P * 0.6, 1e-6 * P);
}

// A record beyond its section in a frame member: the frame is refused with
// the member, section and record named.
TEST(RecordPlacementInAFrame, ARecordBeyondItsSectionRefusesTheFrame)
{
    using namespace frames;
    FrameHost host;
    Model model;
    StartFrame(model, host);
    AddMember(model, {SteelSection(0, 2.0, 4) << frames::Clamp(0, 0.0)});
    AddMember(model, {SteelSection(0, 1.0, 2) << PointLoad(0, 1.5, 0, P, 0)});
    const double c = 1e-10;
    model.Store.MemberJoints(0) = {Joint({0, 2.0, 0, 1}, {1, 0.0, 0, 0}, {c, c, c, c, c, c})};
    Commit(model);
    const RunOutcome run = model.Frame.CalculateFrame();
    EXPECT_FALSE(run.Done);
    const QString error = run.Message;
    EXPECT_TRUE(error.contains("Member 1, section 0, record \"0;q;1.5;")) << error.toStdString();
    EXPECT_TRUE(error.contains("the position 1.5 m lies beyond the end of the section (it is 1 m "
                               "long)"))
        << error.toStdString();
}

} // namespace
