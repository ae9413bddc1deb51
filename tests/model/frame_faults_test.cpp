// A frame calculation that fails or is refused stops, says why, gives the
// user's model back and leaves the program running.
#include "OutcomeChecks.h"
#include "QtPrinters.h"
#include "support/FrameModels.h"
#include "support/ProjectTestFiles.h"

#include <gtest/gtest.h>

using namespace frames;

namespace {

constexpr double P = 1000.0;

class FrameFaults : public ::testing::Test
{
protected:
    void SetUp() override { StartFrame(model, host); }

    // A clamped member and a ring hung from its end, as a user's model; the
    // load on the post is `load`.
    void PostAndRing(const QString &load)
    {
        AddMember(model, {SteelSection(0, 1.0, 5) << Clamp(0, 0.0) << load});
        AddMember(model, {{sections::Arc(0, 1.0, 360, 24, 0, Steel),
                           sections::Values(0, Area, Torsion, InertiaU, InertiaV),
                           PointLoad(0, 180, 0, P, 0)}});
        model.Store.RingFlags(1) = 1;
        model.Store.MemberJoints(0) = {Joint({0, 1.0, 0, 1}, {1, 0.0, 0, 0})};
        Commit(model);
        model.State.Calculated = true;
    }

    // The frame stopped, the model is the user's again and the window works.
    void ExpectStoppedAndRestored(const RunOutcome &run, const QStringList &before)
    {
        EXPECT_FALSE(run.Done);
        EXPECT_FALSE(run.Reason().isEmpty());
        // The run shows nothing itself: its caller does.
        EXPECT_TRUE(host.Messages.empty());
        EXPECT_FALSE(model.State.FrameResultsValid);
        EXPECT_FALSE(model.State.Calculated);
        EXPECT_EQ(host.Terminations, 0);
        EXPECT_TRUE(host.MainWindowIsEnabled());
        EXPECT_EQ(host.FrameControlEnables, 1);
        EXPECT_EQ(host.ProgressEnds, 1);
        EXPECT_EQ(model.Store.MemberCount(), 2);
        model.Store.CurrentMember = 0;
        EXPECT_EQ(DumpModel(model), before);
    }

    FrameHost host;
    Model model;
};

// An error inside the calculation (here a load that is no number, met after
// the ring has been split) shows the frame's error box and ends nothing.
TEST_F(FrameFaults, AnErrorStopsTheCalculationOnly)
{
    PostAndRing(sections::Record(0, {"q", "0.5", "0", "12x", "0"}));
    const QStringList before = DumpModel(model);
    const RunOutcome run = model.Beam.Recalculate();

    EXPECT_EQ(run.Message, QStringLiteral("Ein Fehler getroffen"));
    EXPECT_EQ(run.Caption, QStringLiteral("Application - Terminate"));
    EXPECT_TRUE(run.Detail.contains("12x")) << run.Detail.toStdString();
    ExpectStoppedAndRestored(run, before);

    // Mended, the same model calculates.
    model.Store.SectionRecords(0)[0][3] = PointLoad(0, 0.5, 0, P, 0);
    model.Store.CommitModel(ModelPart::All);
    EXPECT_TRUE(Done(model.Beam.Recalculate()));
}

// A frequency that is no number is refused before anything is solved.
TEST_F(FrameFaults, AFrequencyThatIsNoNumberIsRefused)
{
    PostAndRing(PointLoad(0, 0.5, 0, 0, 0));
    const QStringList before = DumpModel(model);
    for (const QString text : {"abc", "1e", "", "1.2.3"}) {
        host.Messages.clear();
        host.FrameControlEnables = 0;
        host.ProgressEnds = 0;
        model.View.eW = text;
        const RunOutcome run = model.Frame.CalculateFrame();
        EXPECT_FALSE(run.Done) << text.toStdString();
        EXPECT_EQ(run.Message, QString("\"%1\" is not a valid frequency").arg(text));
        EXPECT_EQ(run.Caption, QStringLiteral("Please check"));
        EXPECT_EQ(run.Reason(), run.Message);
        EXPECT_TRUE(model.Solver.JointUnknowns.empty());
        EXPECT_EQ(host.ProgressSteps, 0);
        model.View.eW = QStringLiteral("0");
        ExpectStoppedAndRestored(run, before);
    }
}

// A joint beyond the end of its member has no node: it is refused instead of
// taking the actions of another joint.
TEST_F(FrameFaults, AJointOnNoSectionIsRefused)
{
    AddMember(model, {SteelSection(0, 1.0, 5) << Clamp(0, 0.0)});
    AddMember(model, {SteelSection(0, 1.0, 5) << PointLoad(0, 1.0, 0, P, 0)});
    AddMember(model, {SteelSection(0, 1.0, 5) << Clamp(0, 1.0)});
    model.Store.MemberJoints(0) = {Joint({0, 1.0, 0, 1}, {1, 0.0, 0, 0})};
    model.Store.MemberJoints(1) = {Joint({1, 1.5, 0, 1}, {2, 0.0, 0, 0})};
    Commit(model);
    const QStringList before = DumpModel(model);

    const RunOutcome run = model.Frame.CalculateFrame();
    EXPECT_FALSE(run.Done);
    EXPECT_TRUE(host.Messages.empty());
    EXPECT_EQ(run.Message, QStringLiteral("The joint at 1.5 m lies on no section of member 1"));
    EXPECT_EQ(run.Caption, QStringLiteral("Please check"));
    EXPECT_TRUE(model.Solver.JointSolution.empty());
    EXPECT_FALSE(model.State.FrameResultsValid);
    EXPECT_TRUE(host.MainWindowIsEnabled());
    model.Store.CurrentMember = 0;
    EXPECT_EQ(DumpModel(model), before);
}

// Joints that join nothing are refused before anything is solved, each named
// by its member and position: a compliance that is negative or could only
// overflow, a joint of a member with itself, and two points that do not meet.
TEST_F(FrameFaults, AJointThatJoinsNothingIsRefused)
{
    struct Case
    {
        const char *name;
        G_Punkt b;
        mR compliances;
        double x1; // start of member 1
        const char *message;
    };
    const mR none{};
    const Case cases[] = {
        {"negative compliance",
         {1, 0.0, 0, 0},
         {0, 0, -1e-9, 0, 0, 0},
         1.0,
         "The joint of member 0 at 1 m has the compliance E3 = -1e-09"},
        {"compliance beyond the limit",
         {1, 0.0, 0, 0},
         {0, 0, 0, 0, 1e200, 0},
         1.0,
         "The joint of member 0 at 1 m has the compliance E5 = 1e+200"},
        {"own member",
         {0, 0.5, 0, 0},
         none,
         1.0,
         "The joint of member 0 at 1 m connects the "
         "member with itself"},
        // Member 1 starts 10 m beyond the end of member 0.
        {"ten metres apart",
         {1, 0.0, 0, 0},
         none,
         11.0,
         "The joint of member 0 at 1 m and member 1 at 0 m joins two points 10 m apart"},
        // Written with four digits, 1.0004 m is the end of member 0.
        {"rounding apart", {1, 0.0, 0, 0}, none, 1.0004, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        StartFrame(model, host);
        host.Messages.clear();
        AddMember(model, {SteelSection(0, 1.0, 5) << Clamp(0, 0.0)});
        AddMember(model, {SteelSection(0, 1.0, 5) << PointLoad(0, 1.0, 0, P, 0)}, c.x1);
        model.Store.MemberJoints(0) = {Joint({0, 1.0, 0, 1}, c.b, c.compliances)};
        Commit(model, false);
        const QStringList before = DumpModel(model);
        const int current = model.Store.CurrentMember;

        const RunOutcome run = model.Frame.CalculateFrame();
        if (!c.message) {
            EXPECT_TRUE(Done(run));
            continue;
        }
        EXPECT_FALSE(run.Done);
        EXPECT_TRUE(host.Messages.empty());
        EXPECT_TRUE(run.Message.startsWith(QLatin1String(c.message))) << run.Message.toStdString();
        EXPECT_EQ(run.Caption, QStringLiteral("Please check"));
        EXPECT_TRUE(model.Solver.JointSolution.empty());
        model.Store.CurrentMember = current;
        EXPECT_EQ(DumpModel(model), before);
    }
}

// A joint whose partner side never gets a node leaves the joint system with
// fewer connection sides than the joints collected, or a side without its
// other half: the run stops with the error box and keeps the reason, instead
// of solving a system of the wrong size.
TEST_F(FrameFaults, AJointSystemOfTheWrongSizeStops)
{
    struct Case
    {
        const char *name;
        G_Punkt a;
        G_Punkt b;
        int member; // whose list holds the joint
        const char *error;
    };
    const Case cases[] = {
        // Stored in the higher member: no mirror is made in the lower one.
        {"lower partner",
         {1, 0.0, 0, 1},
         {0, 1.0, 0, 0},
         1,
         "the joint system is sized for 2 connection sides, the joints collected give 1"},
        // A partner member that does not exist.
        {"missing partner", {0, 1.0, 0, 1}, {5, 0.0, 0, 0}, 0, "has no partner"},
    };
    for (const Case &c : cases) {
        StartFrame(model, host);
        host.Messages.clear();
        AddMember(model, {SteelSection(0, 1.0, 5) << Clamp(0, 0.0)});
        AddMember(model, {SteelSection(0, 1.0, 5) << PointLoad(0, 1.0, 0, P, 0)});
        model.Store.MemberJoints(c.member) = {Joint(c.a, c.b)};
        Commit(model);

        const RunOutcome run = model.Frame.CalculateFrame();
        EXPECT_FALSE(run.Done) << c.name;
        EXPECT_TRUE(host.Messages.empty()) << c.name;
        EXPECT_EQ(run.Message, QStringLiteral("Ein Fehler getroffen")) << c.name;
        EXPECT_TRUE(run.Detail.contains(QLatin1String(c.error)))
            << c.name << ": " << run.Detail.toStdString();
        EXPECT_FALSE(model.State.FrameResultsValid) << c.name;
        EXPECT_EQ(host.Terminations, 0);
    }
}

} // namespace
