// The mechanism check of static runs and of runs without density: what it
// takes for a mechanism, that it leaves the results of the normal solve as
// they were, and a frame that nothing holds, refused before its result file
// is written.
#include "MechanismMotions.h"
#include "OutcomeChecks.h"
#include "QtPrinters.h"
#include "RefusalTexts.h"
#include "support/FrameModels.h"
#include "support/ProjectTestFiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

namespace {

constexpr double P = 1000.0;

// One node whose motion is `normal` in the normal solve and `loose` in the
// one with loose free ends.
std::optional<Mechanism> Compare(std::array<double, 6> normal, std::array<double, 6> loose)
{
    return FindMechanism({{normal}}, {{loose}});
}

// A change of more than a tenth of the largest displacement (or rotation)
// is a mechanism; what a held structure or a real weak spring changes is not.
TEST(StaticHold, AChangeOfATenthMarksAMechanism)
{
    struct Case
    {
        const char *name;
        std::array<double, 6> normal;
        std::array<double, 6> loose;
        int component; // -1: held
    };
    const Case cases[] = {
        {"held beam, 1e-8", {0, 1e-3, 0, 0, 0, 2e-4}, {0, 1.00000001e-3, 0, 0, 0, 2e-4}, -1},
        {"real spring of 1 N/m, 0.3 %", {0, 1.0, 0, 0, 0, 0}, {0, 1.003, 0, 0, 0, 0}, -1},
        {"just below a tenth", {1.0, 0, 0, 0, 0, 0}, {1.11, 0, 0, 0, 0, 0}, -1},
        {"mechanism along b", {0, 1e-3, 2e5, 0, 0, 0}, {0, 1e-3, 2e6, 0, 0, 0}, 2},
        // A turn moves points too: the displacement is named first.
        {"mechanism turning about b", {0, 3e5, 0, 0, 0, 1e5}, {0, 3e6, 0, 0, 0, 1e6}, 1},
        {"torsion alone", {0, 1e-3, 0, 5e4, 0, 0}, {0, 1e-3, 0, 5e5, 0, 0}, 3},
        {"nothing moves", {}, {}, -1},
    };
    for (const Case &c : cases) {
        const std::optional<Mechanism> found = Compare(c.normal, c.loose);
        ASSERT_EQ(found.has_value(), c.component >= 0) << c.name;
        if (found) {
            EXPECT_EQ(found->Component, c.component) << c.name;
        }
    }
    // Members are named by their index in the lists.
    const auto found = FindMechanism({{{0, 1e-3, 0, 0, 0, 0}}, {{0, 2e5, 0, 0, 0, 0}}},
                                     {{{0, 1e-3, 0, 0, 0, 0}}, {{0, 2e6, 0, 0, 0, 0}}});
    ASSERT_TRUE(found);
    EXPECT_EQ(found->Member, 1);
}

// The check solves once more, yet the results are those of the normal solve,
// digit for digit, and the solver's free-end compliance is as it was.
TEST(StaticHold, AHeldBeamKeepsTheResultsOfItsNormalSolve)
{
    const std::vector<QStringList> beam{
        {sections::Straight(0, 3.0, 12), sections::Values(0, 2.85e-3, 0, 1.424e-6, 1.943e-5),
         "0;6;0;1e99;1e99;1e99;1e99;0;0;", "0;6;3;0;1e99;1e99;1e99;0;0;", "0;q;1;0;5000;0;",
         "0;m;2;0;0;300;"}};
    Model checked;
    sections::MakeSingleBeam(checked, beam);
    checked.Beam.BuildMember(checked.View, LoadPass::Harmonic, AfterBuild::KeepScheme);
    ASSERT_TRUE(checked.Beam.CalculateBeam(false, false));
    EXPECT_EQ(checked.Solver.FreeEndCompliance, BeamSolver::DefaultFreeEndCompliance);
    EXPECT_EQ(checked.Solver.FreeEndTurnCompliance, BeamSolver::DefaultFreeEndCompliance);

    Model plain;
    sections::MakeSingleBeam(plain, beam);
    plain.Beam.BuildMember(plain.View, LoadPass::Harmonic, AfterBuild::KeepScheme);
    ASSERT_TRUE(plain.Beam.CheckBeamBeforeCalculation(0.0));
    ASSERT_TRUE(plain.Beam.RunBeamSolver(0.0));

    ASSERT_EQ(checked.Beam.Built().Records.size(), plain.Beam.Built().Records.size());
    for (size_t e = 0; e < plain.Beam.Built().Records.size(); ++e) {
        const TLR &a = checked.Beam.Built().Records[e];
        const TLR &b = plain.Beam.Built().Records[e];
        for (size_t c = 0; c < 3; ++c) {
            EXPECT_EQ(a.NodeDisplacements[c].Re, b.NodeDisplacements[c].Re) << e;
            EXPECT_EQ(a.NodeRotations[c].Re, b.NodeRotations[c].Re) << e;
            EXPECT_EQ(a.NodeForces[c].Re, b.NodeForces[c].Re) << e;
            EXPECT_EQ(a.NodeMoments[c].Re, b.NodeMoments[c].Re) << e;
        }
    }
}

class FrameHold : public ::testing::Test
{
protected:
    void SetUp() override
    {
        frames::StartFrame(model, host);
        model.State.RunMode = RunFrameFile;
        model.State.ResultFileState = 0;
        model.State.CurrentFileName = folder.filePath(QStringLiteral("frame.kztr"));
    }

    // Two members in a line joined at 1 m, P along n at the end of the second;
    // the first clamped at its start when `clamped`. Massless: of density 0.
    void TwoMembers(bool clamped, bool massless = false)
    {
        const auto section = [massless] {
            QStringList records = frames::SteelSection(0, 1.0, 5);
            if (massless)
                records[0] =
                    sections::Straight(0, 1.0, 5, 0.0, {0.0, frames::Young, frames::Shear});
            return records;
        };
        QStringList first = section();
        if (clamped) first.append(frames::Clamp(0, 0.0));
        frames::AddMember(model, {first});
        frames::AddMember(model, {section() << frames::PointLoad(0, 1.0, 0, P, 0)});
        model.Store.MemberJoints(0) = {frames::Joint({0, 1.0, 0, 1}, {1, 0.0, 0, 0})};
        frames::Commit(model);
    }

    QString ResultFile() const { return folder.filePath(QStringLiteral("frame.txt")); }

    QTemporaryDir folder;
    FrameHost host;
    Model model;
};

// Without a support the frame rests on nothing at omega = 0: refused, its
// loaded member and the direction named, no file, the model given back.
TEST_F(FrameHold, AFrameThatNothingHoldsIsRefusedAtRest)
{
    TwoMembers(false);
    const int current = model.Store.CurrentMember;
    const QStringList before = DumpModel(model);
    const RunOutcome run = model.Frame.CalculateFrame();
    EXPECT_FALSE(run.Done);
    EXPECT_TRUE(host.Messages.empty());
    EXPECT_EQ(run.Message, MechanismText(2, 1, 1));
    EXPECT_EQ(run.Caption, QStringLiteral("Please check"));
    EXPECT_FALSE(QFile::exists(ResultFile()));
    EXPECT_FALSE(model.State.FrameResultsValid);
    EXPECT_EQ(model.Solver.FreeEndCompliance, BeamSolver::DefaultFreeEndCompliance);
    EXPECT_EQ(model.Solver.FreeEndTurnCompliance, BeamSolver::DefaultFreeEndCompliance);
    EXPECT_TRUE(host.MainWindowIsEnabled());
    model.Store.CurrentMember = current;
    EXPECT_EQ(DumpModel(model), before);

    // Oscillating, its inertia holds it: calculated and written.
    host.Messages.clear();
    model.View.eW = QStringLiteral("50");
    model.State.ResultFileState = 0;
    EXPECT_TRUE(Done(model.Frame.CalculateFrame()));
    EXPECT_TRUE(host.Messages.empty());
    EXPECT_TRUE(QFile::exists(ResultFile()));
}

// Without density nothing of the frame has inertia: at a frequency only its
// supports can hold it. Free, it is refused as at rest; clamped, it bends as
// at rest (no inertia, no damping: the same numbers to rounding).
TEST_F(FrameHold, AFrameWithoutDensityRestsOnItsSupportsAtAFrequency)
{
    TwoMembers(false, true);
    model.View.eW = QStringLiteral("50");
    const RunOutcome run = model.Frame.CalculateFrame();
    EXPECT_FALSE(run.Done);
    EXPECT_EQ(run.Message, MechanismText(2, 1, 1));
    EXPECT_FALSE(QFile::exists(ResultFile()));
    EXPECT_EQ(model.Solver.FreeEndCompliance, BeamSolver::DefaultFreeEndCompliance);
    EXPECT_EQ(model.Solver.FreeEndTurnCompliance, BeamSolver::DefaultFreeEndCompliance);
}

TEST_F(FrameHold, AClampedFrameWithoutDensityBendsAtAFrequencyAsAtRest)
{
    TwoMembers(true, true);
    ASSERT_TRUE(Done(model.Frame.CalculateFrame()));
    const double atRest = frames::SnapshotAt(model, 1, 1.0).Displacements[1];
    ASSERT_GT(std::fabs(atRest), 0.0);

    // A new frequency, as the frequency buttons give it: solved anew.
    model.View.eW = QStringLiteral("50");
    model.State.FrameResultsValid = false;
    model.State.ResultFileState = 0;
    ASSERT_TRUE(Done(model.Frame.CalculateFrame()));
    EXPECT_TRUE(host.Messages.empty());
    EXPECT_TRUE(QFile::exists(ResultFile()));
    const TXYF tip = frames::SnapshotAt(model, 1, 1.0);
    EXPECT_NEAR(tip.Displacements[1], atRest, 1e-9 * std::fabs(atRest));
    // Magnitude of the Wn amplitude: in phase, as large as at rest.
    EXPECT_NEAR(tip.Displacements[7], std::fabs(atRest), 1e-9 * std::fabs(atRest));
}

// A frame held by its clamp: the check's quiet pass writes nothing and draws
// nothing; the file is written once, after the check, and F11 ends nothing.
TEST_F(FrameHold, AHeldFrameIsWrittenOnceAfterTheCheck)
{
    TwoMembers(true);
    ASSERT_TRUE(Done(model.Frame.CalculateFrame()));
    EXPECT_TRUE(host.Messages.empty());
    EXPECT_TRUE(model.ResultFile.Written());
    EXPECT_EQ(host.Terminations, 0);
    // Progress and colours of one pass: the check's pass is quiet.
    EXPECT_EQ(host.ProgressSteps, 2 + 1 + 2);
    EXPECT_EQ(host.MemberColours.size(), 2u);
    const QStringList lines = QString::fromUtf8(ReadFileBytes(ResultFile())).split(u'\n');
    EXPECT_EQ(lines.filter(QStringLiteral("# - BT_")),
              (QStringList{QStringLiteral("# - BT_0"), QStringLiteral("# - BT_1")}));
    EXPECT_TRUE(lines.filter(QStringLiteral("nan"), Qt::CaseInsensitive).isEmpty());
}

// F11 on a frame whose result file would be its project file: refused before
// anything is solved, the project as it was.
TEST_F(FrameHold, AFrameNeverReplacesItsProject)
{
    TwoMembers(true);
    const QString project = folder.filePath(QStringLiteral("frame.kztr.txt"));
    WriteFileBytes(project, "the frame\n");
    model.State.CurrentFileName = project;
    const RunOutcome run = model.Frame.CalculateFrame();
    EXPECT_FALSE(run.Done);
    EXPECT_EQ(run.Message, OverwritesProjectText(2, project));
    EXPECT_EQ(host.ProgressSteps, 0);
    EXPECT_EQ(ReadFileBytes(project), "the frame\n");
}

} // namespace
