// Result diagrams and maxima over a drawn member: scale, captions, the
// common scale of a frame, the static and animated values.
#include "ResultDiagrams.h"
#include "ResultQuantities.h"
#include "ResultSources.h"
#include "SchemeColours.h"
#include "support/SchemeTestKit.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

using namespace records;

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double Young = 2.1e11;
constexpr double Iv = 1e-5; // bending about b, loads along n
constexpr double Length = 2.0;
constexpr double Load = 1000.0;
constexpr int Elements = 40;
const QString Rigid = "1e99";

uint32_t QuantityColour(const SchemeView &scheme, int q)
{
    return scheme.QuantityColours[static_cast<size_t>(q - 1)];
}

// Largest distance from the member's axis (y = Oy) of the pixels of a colour.
int FarthestFromAxis(const QImage &image, uint32_t colour, int axisY)
{
    int farthest = -1;
    for (const QPoint &p : PixelsOf(image, colour))
        farthest = std::max(farthest, std::abs(p.y() - axisY));
    return farthest;
}

// Simply supported at its ends, load P at midspan along n, static. Shear
// is made stiff so that Euler-Bernoulli applies.
class SimplySupportedDiagrams : public ::testing::Test
{
protected:
    void SetUp() override
    {
        bench.MakeSingleBeam({Straight(0, Length, Elements, 0, 1e20), Values(0, 1e-2, 1e-5, Iv),
                              Record(0, {"6", "0", Rigid, Rigid, Rigid, Rigid, "0", "0"}),
                              Record(0, {"6", Num(Length), "0", Rigid, Rigid, "0", "0", "0"}),
                              Record(0, {"q", Num(Length / 2), "0", Num(Load), "0"})});
        ASSERT_TRUE(bench.Calculate(0.0));
        bench.DrawScheme();
    }

    double CaptionValue(int q) const
    {
        const QString caption = bench.scheme.Captions[static_cast<size_t>(q - 1)];
        return caption.section(u' ', -2, -2).toDouble();
    }

    SchemeBench bench;
};

// The largest moment PL/4 and deflection PL^3/48EI reach q = 90 pixels from
// the member, and their maxima stand in the captions.
TEST_F(SimplySupportedDiagrams, ExtremeAtTheScaleDistanceAndMaximaInCaptions)
{
    bench.Tick({QuantityWn, QuantityMb});
    bench.DrawResultsOver();

    const SchemeView &scheme = bench.scheme;
    EXPECT_EQ(FarthestFromAxis(bench.image, QuantityColour(scheme, QuantityMb), 300), 90);
    EXPECT_EQ(FarthestFromAxis(bench.image, QuantityColour(scheme, QuantityWn), 300), 90);
    // Both extremes at midspan, x = 100 + 100 * L / 2.
    EXPECT_TRUE(
        ColoursIn(bench.image, QRect(199, 209, 3, 3)).count(QuantityColour(scheme, QuantityMb)) ||
        ColoursIn(bench.image, QRect(199, 389, 3, 3)).count(QuantityColour(scheme, QuantityMb)));

    // Statics gives PL/4 exactly; the captions keep three digits.
    const double moment = Load * Length / 4;
    EXPECT_NEAR(scheme.Maxima[QuantityMb - 1].C, moment, 1e-9 * moment);
    EXPECT_NEAR(CaptionValue(QuantityMb), moment, 0.005 * moment);
    EXPECT_TRUE(scheme.Captions[QuantityMb - 1].startsWith(QStringLiteral("Mb = 5.00e+2 N*m")));
    // Lumping each half element's flexibility at its middle misses
    // 1/(4 n^2) of PL^3/48EI at 40 elements: 2e-4.
    const double deflection = Load * std::pow(Length, 3) / (48 * Young * Iv);
    EXPECT_NEAR(scheme.Maxima[QuantityWn - 1].C, deflection, 1e-3 * deflection);
    EXPECT_NEAR(CaptionValue(QuantityWn), deflection, 0.005 * deflection);
    EXPECT_TRUE(scheme.Captions[QuantityWn - 1].endsWith(QStringLiteral(" m")));

    // Unticked quantities keep their hints.
    EXPECT_EQ(scheme.Captions[QuantityNn - 1], QStringLiteral("Nn ="));
    EXPECT_EQ(scheme.Maxima[QuantityNn - 1].C, 0.0);
}

// The shear force along b is zero under an in-plane load: its diagram lies
// on the member's axis, from one end to the other.
TEST_F(SimplySupportedDiagrams, KindWithoutValuesLiesOnTheAxis)
{
    bench.Tick({QuantityNb});
    bench.DrawResultsOver();
    const std::vector<QPoint> curve =
        PixelsOf(bench.image, QuantityColour(bench.scheme, QuantityNb));
    ASSERT_FALSE(curve.empty());
    int left = curve.front().x(), right = left, offAxis = 0;
    for (const QPoint &p : curve) {
        offAxis += p.y() != 300;
        left = std::min(left, p.x());
        right = std::max(right, p.x());
    }
    EXPECT_EQ(offAxis, 0);
    EXPECT_LE(left, 101);
    EXPECT_GE(right, 299);
    EXPECT_TRUE(bench.scheme.Captions[QuantityNb - 1].startsWith(QStringLiteral("Nb = 0.00e+0")));
}

// The diagram pen width and the colour of a quantity come from the scheme
// view; a colour equal to a hit-test colour is drawn beside it.
TEST_F(SimplySupportedDiagrams, ColourAndPenWidthOfTheDiagram)
{
    bench.scheme.QuantityColours[QuantityMb - 1] = JointMarkColour;
    bench.scheme.DiagramPenWidth = 2;
    bench.Tick({QuantityMb});
    bench.DrawResultsOver();
    EXPECT_EQ(CountColour(bench.image, JointMarkColour), 0);
    const std::vector<QPoint> curve = PixelsOf(bench.image, DrawingColour(JointMarkColour));
    ASSERT_FALSE(curve.empty());
    // A two-pixel pen covers two rows along the flat parts of the curve.
    EXPECT_GT(curve.size(), 2u * 200);
}

TEST_F(SimplySupportedDiagrams, NothingWhileTheRunModeIsAboveOne)
{
    bench.Tick({QuantityWn, QuantityMb});
    const QImage before = bench.image;
    bench.model.State.RunMode = RunBatch;
    bench.DrawResultsOver();
    EXPECT_EQ(bench.image, before);
    EXPECT_EQ(bench.scheme.Captions[QuantityMb - 1], QStringLiteral("Mb ="));
}

// In a frame overview every member is drawn to the scale of the largest
// value of the kind over all members.
TEST(ResultDiagramFrames, CommonScaleOfAKindAcrossMembers)
{
    SchemeBench bench;
    const QStringList member = {Straight(0, 2.0, 8), Values(0, 1e-2, 1e-5, 1e-5)};
    bench.MakeFrame({member, member}, {MemberView(0, 0), MemberView(0, 1)});
    bench.Tick({QuantityMb});
    // Made-up results: Mb of 2 N*m on member 0, of 1 N*m on member 1, both at
    // the middle node.
    std::vector<std::vector<TXYF>> rows(2);
    for (int k = 0; k < 2; ++k) {
        bench.model.Store.CurrentMember = k;
        bench.Build();
        rows[static_cast<size_t>(k)].resize(bench.model.Beam.Built().Records.size());
        for (size_t e = 0; e < bench.model.Beam.Built().Records.size(); ++e)
            rows[static_cast<size_t>(k)][e].Node = bench.model.Beam.Built().Records[e].Coordinates;
        TXYF &middle = rows[static_cast<size_t>(k)][4];
        middle.Moments[2] = middle.Moments[8] = 2.0 / (k + 1);
    }
    bench.model.Results.MemberResultSnapshots = rows;
    bench.model.State.RedrawingAllMembers = true;
    bench.scheme.DrawingFrameMember = true;
    for (int k = 0; k < 2; ++k) {
        bench.model.Store.CurrentMember = k;
        bench.Build();
        bench.DrawScheme();
        bench.DrawResultsOver();
    }
    // Member 0 at y = 300 reaches 90 pixels up, member 1 at y = 400 half as far.
    const uint32_t colour = QuantityColour(bench.scheme, QuantityMb);
    EXPECT_EQ(ColourAt(bench.image, 200, 210), colour);
    EXPECT_EQ(ColourAt(bench.image, 200, 355), colour);
    int top = 1000;
    for (const QPoint &p : PixelsOf(bench.image, colour))
        if (p.y() > 320) top = std::min(top, p.y());
    EXPECT_EQ(top, 355);
    EXPECT_TRUE(bench.scheme.Captions[QuantityMb - 1].startsWith(QStringLiteral("Mb = 2.00e+0")));

    // A member opened for editing is drawn to its own scale.
    bench.model.State.MemberEditMode = true;
    bench.model.State.RedrawingAllMembers = false;
    bench.DrawScheme();
    bench.DrawResultsOver();
    EXPECT_TRUE(bench.scheme.Captions[QuantityMb - 1].startsWith(QStringLiteral("Mb = 1.00e+0")));
    EXPECT_EQ(ColourAt(bench.image, 200, 210), colour);
}

// Snapshot rows shorter than the records, a member past the snapshots and
// static rows that are missing are read as far as they go.
TEST(ResultDiagramFrames, ShortArraysAreReadNoFurtherThanTheyGo)
{
    SchemeBench bench;
    bench.MakeSingleBeam({Straight(0, 2.0, 8), Values(0, 1e-2, 1e-5, 1e-5)});
    bench.Build();
    bench.Tick({QuantityWn, QuantityWb, QuantityMb, QuantityNk});
    bench.model.State.Calculated = true;
    bench.model.State.StaticLoadsPresent = true;
    std::vector<TXYF> row(3);
    row[2].Moments[2] = row[2].Moments[8] = 1.0;
    row[1].Displacements[2] = row[1].Displacements[8] = 1.0;
    bench.model.Results.MemberResultSnapshots = {row};
    bench.model.Results.StaticForceRotationResults.resize(2);
    bench.model.Results.StaticMomentDisplacementResults.resize(5);
    bench.model.Results.ResultSnapshot.resize(1);
    // The harmonic magnitudes of the rows that exist reach the maxima; the
    // static and shifted parts of the missing rows count 0.
    for (int mode = 0; mode < 3; ++mode) {
        SCOPED_TRACE(mode);
        bench.model.View.rG_R = mode;
        bench.DrawScheme();
        bench.DrawResultsOver();
        for (const int q : {QuantityMb, QuantityWb}) {
            const ResultMaxima &maxima = bench.scheme.Maxima[static_cast<size_t>(q - 1)];
            EXPECT_EQ(maxima.A, 0.0) << q;
            EXPECT_EQ(maxima.B, 0.0) << q;
            EXPECT_EQ(maxima.C, 1.0) << q;
        }
        const ResultMaxima &nk = bench.scheme.Maxima[static_cast<size_t>(QuantityNk - 1)];
        EXPECT_EQ(nk.A + nk.B + nk.C, 0.0);
    }
    // A member past the snapshots has no results to show.
    bench.model.Store.CurrentMember = 3;
    bench.DrawResultsOver(true, Pi / 3);
    for (const ResultMaxima &maxima : bench.scheme.Maxima)
        EXPECT_EQ(maxima.A + maxima.B + maxima.C, 0.0);
}

// With static-only loads: three maxima per quantity beside its box, the one
// chosen in the quantity's colour; the caption keeps only hint and unit.
TEST(ResultDiagramFrames, StaticOnlyLoadsShowThreeMaxima)
{
    SchemeBench bench;
    bench.MakeSingleBeam({Straight(0, 2.0, 8), Values(0, 1e-2, 1e-5, 1e-5)});
    bench.Build();
    bench.Tick({QuantityMb});
    bench.model.State.StaticLoadsPresent = true;
    std::vector<TXYF> row(bench.model.Beam.Built().Records.size());
    row[4].Moments[2] = row[4].Moments[8] = 3.0;
    bench.model.Results.MemberResultSnapshots = {row};
    bench.model.Results.ResultSnapshot = row;
    bench.model.Results.StaticForceRotationResults.assign(row.size(), TQTR{});
    bench.model.Results.StaticMomentDisplacementResults.assign(row.size(), TQTR{});
    bench.model.Results.StaticMomentDisplacementResults[4][2] = -2.0L;
    bench.scheme.PhaseRowTops[QuantityMb - 1] = 20;
    bench.model.View.rG_R = 1; // "nur S"
    QImage phaseImage = BlackImage(255, 250);
    Canvas phase(phaseImage);
    bench.DrawScheme();
    bench.DrawResultsOver(false, 0.0, &phase);

    const ResultMaxima &maxima = bench.scheme.Maxima[QuantityMb - 1];
    EXPECT_DOUBLE_EQ(maxima.A, 5.0);
    EXPECT_DOUBLE_EQ(maxima.B, 2.0);
    EXPECT_DOUBLE_EQ(maxima.C, 3.0);
    const QString caption = bench.scheme.Captions[QuantityMb - 1];
    EXPECT_EQ(caption.size(), 40);
    EXPECT_TRUE(caption.startsWith(QStringLiteral("Mb = ")));
    EXPECT_TRUE(caption.endsWith(QStringLiteral("N*m")));
    // Column B (x 90..) in colour, A and C grey, on the box's row.
    const uint32_t colour = QuantityColour(bench.scheme, QuantityMb);
    EXPECT_TRUE(ColoursIn(phaseImage, QRect(90, 20, 80, 16)).count(colour));
    EXPECT_FALSE(ColoursIn(phaseImage, QRect(3, 20, 80, 16)).count(colour));
    EXPECT_TRUE(ColoursIn(phaseImage, QRect(3, 20, 80, 16)).count(SchemeTextColour));
    EXPECT_TRUE(ColoursIn(phaseImage, QRect(178, 20, 70, 16)).count(SchemeTextColour));
    // "nur S" draws the static moment, 2 N*m, to the full 90 pixels.
    EXPECT_EQ(FarthestFromAxis(bench.image, colour, 300), 90);
}

// The out-of-plane displacement runs at 45 degrees to the bottom left, with
// hatch lines back to the member more than 8 pixels apart.
TEST(ResultDiagramFrames, OutOfPlaneDisplacementHatchedAtLeastNinePixelsApart)
{
    SchemeBench bench;
    bench.MakeSingleBeam({Straight(0, 2.0, 40), Values(0, 1e-2, 1e-5, 1e-5)});
    bench.Build();
    bench.Tick({QuantityWb});
    std::vector<TXYF> row(bench.model.Beam.Built().Records.size());
    for (size_t e = 0; e < row.size(); ++e) {
        row[e].Node = bench.model.Beam.Built().Records[e].Coordinates;
        row[e].Displacements[2] = row[e].Displacements[8] = 0.01;
    }
    bench.model.Results.MemberResultSnapshots = {row};
    bench.DrawScheme();
    bench.DrawResultsOver();

    // The displaced line: 90 pixels along the diagonal, 64 each way.
    const uint32_t colour = QuantityColour(bench.scheme, QuantityWb);
    EXPECT_EQ(ColourAt(bench.image, 200 - 64, 300 + 64), colour);
    // Half-way down, the hatch lines cross the row one by one.
    std::vector<int> crossings;
    for (int x = 0; x < bench.image.width(); ++x)
        if (ColourAt(bench.image, x, 332) == colour) crossings.push_back(x);
    ASSERT_GE(crossings.size(), 10u);
    for (size_t i = 1; i < crossings.size(); ++i)
        EXPECT_GT(crossings[i] - crossings[i - 1], 8);
}

} // namespace
