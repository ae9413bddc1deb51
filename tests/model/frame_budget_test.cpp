// What a frame calculation will take, counted from the text before anything
// is built: the joint system's sides joined as the solver joins them and in
// its order, so that the blocks counted are the blocks its elimination
// stores; frames too large refused before a member is built.
#include "BenchModels.h"
#include "CalculationSession.h"
#include "FrameJointLayout.h"
#include "LanguageTexts.h"
#include "Model.h"
#include "OutcomeChecks.h"
#include "ResourceBudget.h"
#include "ResultRecords.h"
#include "support/ProjectTestFiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace {

JointGraph Sorted(JointGraph graph)
{
    for (std::vector<int> &row : graph)
        std::sort(row.begin(), row.end());
    return graph;
}

bool Read(Model &model, const QString &path)
{
    model.State.CurrentFileName = path;
    return model.Files.OpenProject(path).Read;
}

QByteArray Member(const char *x0, const char *y0, const char *turn, const QByteArray &length,
                  bool column)
{
    QByteArray text = QByteArray("#\nE1;") + x0 + ";" + y0 + ";" + turn +
                      ";100;450;60;90;0;0;0;1;0;1;0;0;0;0;0;0;0;0;0;\n"
                      "0;0;" +
                      length + ";" + turn + ";0;0;0;6;7850;2.1e11;8.1e10;0;0;\n";
    text += column ? "0;J;7.81e-3;5.928e-7;2.003e-5;5.696e-5;0;0;0;0;1;\n"
                     "0;6;0;1e99;1e99;1e99;1e99;1e99;1e99;\n"
                   : "0;J;5.38e-3;2.012e-7;6.038e-6;8.356e-5;0;0;0;0;1;\n"
                     "0;q;1;0;2000;0;\n";
    return text;
}

QByteArray JointLine(const char *name, int a, const char *at, int b, const char *atB)
{
    return QByteArray("*1;") + name + ";" + QByteArray::number(a) + ";L= " + at + ";F= 0.000e+00;" +
           QByteArray::number(b) + ";L= " + atB +
           ";F= 0.000e+00;"
           "1.000e-10;1.000e-10;1.000e-10;1.000e-09;1.000e-09;1.000e-09;"
           "1.000e-10;1.000e-10;1.000e-10;1.000e-09;1.000e-09;1.000e-09;\n";
}

// Two columns with a beam between their tops, and two arms on the right
// column: one from its top, where the beam ends too (two joints at one
// position, which keep their order), one from its middle (listed last,
// sorted first).
QByteArray TwoJointsAtOnePoint()
{
    return "R;100;450;60;90;0;0;1;0;1;0;0;0;0;0;0;0;0;0;\n" + Member("0", "0", "90", "3", true) +
           JointLine("a", 0, "3.000e+00", 2, "0.000e+00") + Member("5", "0", "90", "3", true) +
           JointLine("b", 1, "3.000e+00", 2, "5.000e+00") +
           JointLine("c", 1, "3.000e+00", 3, "0.000e+00") +
           JointLine("d", 1, "1.500e+00", 4, "0.000e+00") + Member("0", "-3", "0", "5", false) +
           Member("5", "-3", "0", "2", false) + Member("5", "-1.5", "0", "2", false) + "#0\n";
}

TEST(FrameBudget, TheTextsJointSidesAreTheSolversAndItsBlocksTheStoredOnes)
{
    std::vector<std::pair<QString, QByteArray>> frames;
    for (const QString &fixture : {QStringLiteral("frames/PostAndRing.kztr"),
                                   QStringLiteral("frames/ThreeMembersAtOnePoint.kztr"),
                                   QStringLiteral("branches/RingFrameStatic.kztr"),
                                   QStringLiteral("../../Examples/TwoStoreyFrame.kztr")})
        frames.emplace_back(fixture.section(u'/', -1),
                            ReadFileBytes(QStringLiteral(STREVIK_TEST_DATA "/") + fixture));
    frames.emplace_back(QStringLiteral("Grid3x2.kztr"), benchmodels::FrameGridProject(3, 2));
    frames.emplace_back(QStringLiteral("Grid4x4.kztr"), benchmodels::FrameGridProject(4, 4));
    frames.emplace_back(QStringLiteral("TwoJointsAtOnePoint.kztr"), TwoJointsAtOnePoint());

    for (const auto &[name, project] : frames) {
        SCOPED_TRACE(name.toStdString());
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        WriteFileBytes(path, project);

        Model text;
        ASSERT_TRUE(Read(text, path));
        const FrameJointLayout layout = LayOutFrameJoints(text.Store, text.Locale);
        const JointGraph graph = FrameJointGraph(layout);
        const FrameSizeEstimate estimate = EstimateFrameSize(text.Store, text.Locale, false);
        EXPECT_EQ(estimate.Problem, FrameSizeProblem::None);

        Model run;
        ASSERT_TRUE(Done(CalculationSession(run).CalculateToResultFile(path)));
        EXPECT_EQ(Sorted(graph), Sorted(run.Solver.JointSideGraph()));
        EXPECT_EQ(CountJointBlocks(graph), run.Solver.LastJointBlockCount);
        EXPECT_EQ(estimate.JointBlocks, run.Solver.LastJointBlockCount);
        EXPECT_EQ(2 * layout.Joints, static_cast<int>(graph.size()));
    }
}

// Clamped columns of 100,000 elements each without joints: their results
// stay until the last member is solved. Four of them take 451 MB in a batch
// run and are calculated; a hundred would take gigabytes.
QByteArray LongColumns(int count)
{
    QByteArray text = "R;100;450;20;90;0;0;1;0;1;0;0;0;0;0;0;0;0;0;\n";
    for (int m = 0; m < count; ++m)
        text += "#\nE1;" + QByteArray::number(2 * m) +
                ";0;90;100;450;20;90;0;0;0;1;0;1;0;0;0;0;0;0;0;0;0;\n"
                "0;0;3;90;0;0;0;100000;7850;2.1e11;8.1e10;0;0;\n"
                "0;J;7.81e-3;5.928e-7;2.003e-5;5.696e-5;0;0;0;0;1;\n"
                "0;6;0;1e99;1e99;1e99;1e99;1e99;1e99;\n"
                "0;q;3;0;5000;0;\n";
    return text + "#0\n";
}

TEST(FrameBudget, LongMembersAreCountedByWhatTheyKeep)
{
    QTemporaryDir dir;
    const QString few = dir.filePath(QStringLiteral("Columns4.kztr"));
    WriteFileBytes(few, LongColumns(4));
    Model fits;
    ASSERT_TRUE(Read(fits, few));
    const FrameSizeEstimate four = EstimateFrameSize(fits.Store, fits.Locale, false);
    EXPECT_EQ(four.Problem, FrameSizeProblem::None);
    // Not above what the run takes.
    EXPECT_LT(four.Bytes, uint64_t{451} << 20);

    const QString many = dir.filePath(QStringLiteral("Columns100.kztr"));
    WriteFileBytes(many, LongColumns(100));
    Model refused;
    ASSERT_TRUE(Read(refused, many));
    const FrameSizeEstimate hundred = EstimateFrameSize(refused.Store, refused.Locale, false);
    EXPECT_EQ(hundred.Problem, FrameSizeProblem::Memory);
    // Ten million records' result snapshots alone.
    EXPECT_GT(hundred.Bytes, uint64_t{100 * 100000} * sizeof(TXYF));
}

// The 20 x 20 grid's 1600 sides would take 2.6 million blocks as a square;
// its elimination stores about a quarter of them, and the frame fits.
TEST(FrameBudget, AGridOf800JointsFits)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Grid20x20.kztr"));
    WriteFileBytes(path, benchmodels::FrameGridProject(20, 20));
    Model model;
    ASSERT_TRUE(Read(model, path));
    const FrameSizeEstimate estimate = EstimateFrameSize(model.Store, model.Locale, false);
    EXPECT_EQ(estimate.Problem, FrameSizeProblem::None);
    EXPECT_EQ(estimate.Joints, 800);
    EXPECT_LT(estimate.JointBlocks, 1600u * 1600u / 3);
    EXPECT_LT(estimate.Bytes, CalculationMemoryBudget);
    EXPECT_EQ(FrameBudgetProblem(model.Store, model.Locale, LanguageEnglish), std::nullopt);
    // Damped at a frequency, its blocks hold complex values, and still fit.
    EXPECT_EQ(EstimateFrameSize(model.Store, model.Locale, true).Problem, FrameSizeProblem::None);
}

} // namespace
