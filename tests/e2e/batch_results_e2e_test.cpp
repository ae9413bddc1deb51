// Example projects calculated by the built program in batch mode: the result
// text file beside the project, its blocks, and its numbers against
// structural mechanics.
#include "support/BatchProgram.h"
#include "support/ResultFileText.h"

#include <cmath>

namespace {

// The file keeps three significant digits ("0.00e+00"): a value read back is
// within half a unit of its third digit, 0.5 % of its own size.
constexpr double PrintedDigits = 5e-3;

constexpr double Young = 2.1e11;
constexpr double Shear = 8.1e10;

QString ResultFileOf(const QString &project)
{
    return project.left(project.lastIndexOf(u'.')) + QStringLiteral(".txt");
}

class BatchResults : public BatchRun
{
protected:
    // Calculates the project in batch mode: the run must end with 0 and
    // leave the project as it was.
    ResultFileText CalculateProject(const QString &name, const QByteArray &content)
    {
        const QString project = WriteProject(name, content);
        const ProgramRun run = Calculate(project);
        EXPECT_TRUE(run.finished) << "the batch run hung";
        EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
        EXPECT_EQ(Contents(project), content) << "the project was changed";
        return ReadResultFile(ResultFileOf(project));
    }
    ResultFileText CalculateExample(const QString &name)
    {
        return CalculateProject(name, ExampleProject(name));
    }
};

// The cantilever of the example: clamped at its start, P along n at its free
// end. Tip deflection PL^3/3EI + PL/GA; the solver lumps each half element's
// flexibility at its middle, which misses PL^3/(48 EI n^2), 1/(16 n^2) of the
// bending part (3e-4 at 12 elements). The clamp takes the moment PL and the
// force P.
TEST_F(BatchResults, CantileverFollowsBeamTheory)
{
    const double P = 5000.0, L = 3.0, A = 2.85e-3, I = 1.943e-5;
    const int n = 12;
    const ResultFileText file = CalculateExample(QStringLiteral("Cantilever.kzt"));
    ASSERT_FALSE(file.Head.isEmpty());
    EXPECT_TRUE(file.Head[0].startsWith(QStringLiteral(" File - "))) << file.Head[0].toStdString();
    ASSERT_EQ(file.Blocks.size(), 1u);
    const ResultBlock &beam = file.Blocks[0];
    EXPECT_EQ(beam.Heading, QStringLiteral("# - BT_0"));
    ASSERT_FALSE(beam.Rows.empty());

    const ResultRow &tip = beam.Rows.back();
    EXPECT_DOUBLE_EQ(tip.X, L);
    const double expected = P * L * L * L / (3 * Young * I) + P * L / (Shear * A);
    EXPECT_NEAR(tip.Re[ColumnWn], expected, (PrintedDigits + 1.0 / (16 * n * n)) * expected);
    EXPECT_EQ(tip.Im[ColumnWn], 0.0) << "a static load has no imaginary part";

    const ResultRow &clamp = beam.Rows.front();
    EXPECT_NEAR(std::fabs(clamp.Re[ColumnMb]), P * L, PrintedDigits * P * L);
    EXPECT_NEAR(clamp.Re[ColumnNn], P, PrintedDigits * P);
}

// The two-span beam of the example carries a static-only distributed load
// ("S") and a harmonic force ("A"): its file holds the static pass and then
// the oscillation about the static position, each with its table. By
// symmetry each span is a propped cantilever, clamped over the middle
// support. The unit-load method with bending and shear gives the end
// reaction R and the deflection at the middle of the first span; the shear
// part is 4 % of it here, so bending alone would not do. Tolerance: the
// printed digits and the lumping (below 1e-3 at 16 elements a span).
TEST_F(BatchResults, StaticOnlyLoadsGiveAStaticAndAnOscillationBlock)
{
    const double q = 8000.0, L = 4.0, A = 3.91e-3, I = 3.892e-5;
    const double EI = Young * I, GA = Shear * A;
    const double R =
        q * (L * L * L * L / (8 * EI) + L * L / (2 * GA)) / (L * L * L / (3 * EI) + L / GA);
    // s from the end support towards the clamp; unit load at a = L/2.
    const double a = L / 2;
    const auto bending = [&](double s) {
        return q / 2 * (s * s * s * s / 4 - a * s * s * s / 3) -
               R * (s * s * s / 3 - a * s * s / 2);
    };
    const double deflection =
        (bending(L) - bending(a)) / EI + (q * (L * L - a * a) / 2 - R * (L - a)) / GA;

    const ResultFileText file = CalculateExample(QStringLiteral("BeamStaticLoads.kzt"));
    ASSERT_EQ(file.Blocks.size(), 2u);
    const ResultBlock &statics = file.Blocks[0];
    const ResultBlock &oscillation = file.Blocks[1];
    EXPECT_EQ(statics.Heading, QStringLiteral("# - BT_0  Only static deformations"));
    EXPECT_EQ(
        oscillation.Heading,
        QStringLiteral("# - BT_0  Oscillations regarding the position of static equilibrium"));
    ASSERT_FALSE(statics.Rows.empty());
    EXPECT_EQ(oscillation.Rows.size(), statics.Rows.size());

    const ResultRow *middle = statics.RowAt(a);
    ASSERT_NE(middle, nullptr);
    EXPECT_NEAR(std::fabs(middle->Re[ColumnWn]), deflection, 6e-3 * deflection);
    EXPECT_NEAR(std::fabs(statics.Rows.front().Re[ColumnNn]), R, PrintedDigits * R);

    // The harmonic force of 1 kN at 50 rad/s moves the same point.
    const ResultRow *moving = oscillation.RowAt(a);
    ASSERT_NE(moving, nullptr);
    EXPECT_GT(std::fabs(moving->Re[ColumnWn]), 1e-6);
}

// The example frame: two clamped columns of 6 m, floor beams of 5 m at 3 m
// and 6 m with 10 kN/m each, 5 kN sideways at the roof. Every member has its
// block, the columns with their joint lines (the beams' mirrors are not
// written). The base reactions balance the loads, and the floor loads press
// the columns together as gravity does: their tops move towards their bases.
TEST_F(BatchResults, FrameBaseReactionsBalanceTheLoads)
{
    const ResultFileText file = CalculateExample(QStringLiteral("TwoStoreyFrame.kztr"));
    EXPECT_TRUE(file.Head.join(u'\n').contains(QStringLiteral(" Rahmen - R;")));
    ASSERT_EQ(file.Blocks.size(), 4u);
    const qsizetype jointLines[4] = {2, 2, 0, 0};
    for (size_t k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(file.Blocks[k].Heading, QStringLiteral("# - BT_") + QString::number(k));
        EXPECT_EQ(file.Blocks[k].JointLines.size(), jointLines[k]);
        EXPECT_FALSE(file.Blocks[k].Rows.empty());
    }

    // The columns stand alike (turned by 90 degrees): k is vertical, n horizontal.
    const ResultRow &left = file.Blocks[0].Rows.front();
    const ResultRow &right = file.Blocks[1].Rows.front();
    const auto tolerance = [](double u, double v) {
        return PrintedDigits * (std::fabs(u) + std::fabs(v));
    };
    const double Nk[2] = {left.Re[ColumnNk], right.Re[ColumnNk]};
    const double Nn[2] = {left.Re[ColumnNn], right.Re[ColumnNn]};
    EXPECT_NEAR(std::fabs(Nk[0] + Nk[1]), 2 * 10000.0 * 5.0, tolerance(Nk[0], Nk[1]));
    EXPECT_NEAR(std::fabs(Nn[0] + Nn[1]), 5000.0, tolerance(Nn[0], Nn[1]));

    for (size_t column = 0; column < 2; ++column) {
        const ResultRow &top = file.Blocks[column].Rows.back();
        EXPECT_DOUBLE_EQ(top.Y, 6.0);
        EXPECT_LT(top.Re[ColumnWk], 0.0) << "column " << column << " is pulled up";
    }
}

// A last member that carries nothing is not calculated; the file is still
// completed with the blocks of the members before it.
TEST_F(BatchResults, AFrameWhoseLastMemberCarriesNothingStillGetsItsFile)
{
    QByteArray frame = ExampleProject(QStringLiteral("TwoStoreyFrame.kztr"));
    const QByteArray post = "#\n"
                            "E1;8;0;90;100;450;60;90;0;0;0;1;0;1;0;0;0;0;0;0;0;0;0;\n"
                            "0;0;3;90;0;0;0;6;7850;2.1e11;8.1e10;0;0;\n"
                            "0;J;7.81e-3;5.928e-7;2.003e-5;5.696e-5;0;0;0;0;1;\n"
                            "0;6;0;1e99;1e99;1e99;1e99;1e99;1e99;\n"
                            "K  Unloaded post\n";
    const qsizetype end = frame.lastIndexOf("#0");
    ASSERT_GT(end, 0);
    frame.insert(end, post);

    const ResultFileText file = CalculateProject(QStringLiteral("FrameWithPost.kztr"), frame);
    ASSERT_EQ(file.Blocks.size(), 4u);
    EXPECT_EQ(file.Blocks.back().Heading, QStringLiteral("# - BT_3"));
}

} // namespace
