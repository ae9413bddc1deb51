// The scheme doubles as a hit-test map: the reserved colours of joint
// candidates, joint marks and joint circles appear exactly where those are,
// and nowhere else.
#include "BeamScheme.h"
#include "ClearScheme.h"
#include "JointMarks.h"
#include "ResultQuantities.h"
#include "SchemeColours.h"
#include "TQij.h"
#include "support/SchemeTestKit.h"

#include <gtest/gtest.h>

using namespace records;

namespace {

const QString Rigid = "1e99";

bool NearAny(QPoint p, const std::vector<QPoint> &centres, int reach)
{
    return std::any_of(centres.begin(), centres.end(), [&](QPoint c) {
        return std::abs(p.x() - c.x()) <= reach && std::abs(p.y() - c.y()) <= reach;
    });
}

TGL Joint(const QString &name, double positionA, double positionB)
{
    TGL joint;
    joint.Active = true;
    joint.Name = name;
    joint.PointA = {0, positionA, 0.0, 0};
    joint.PointB = {1, positionB, 0.0, 0};
    joint.CompliancesE = {1e-9, 2e-9, 3e-9, 0, 0, 0};
    return joint;
}

TQij Candidate(double positionA, double positionB, QPoint pixel, const QString &label)
{
    TQij candidate;
    candidate.PointA = {0, positionA, 0.0, 1};
    candidate.PointB = {1, positionB, 0.0, 0};
    candidate.PixelX = pixel.x();
    candidate.PixelY = pixel.y();
    candidate.Label = label;
    return candidate;
}

// Two members crossing at (200, 300): member 0 from (100, 300) to the
// right, member 1 from (200, 200) down. A joint J1 at the crossing has a
// candidate there; J2 at 0.5 m on member 0 has none; a second candidate at
// (275, 300) has no joint.
TEST(ReservedColours, JointMarksCirclesAndCandidatesOnlyWhereTheyAre)
{
    SchemeBench bench;
    const SchemeViewAttachment attachment(bench.model, bench.scheme);
    const QStringList beam = {Straight(0, 2.0, 8), Values(0, 1e-2, 1e-5, 1e-5)};
    const QStringList post = {Straight(0, 2.0, 8, 270.0), Values(0, 1e-2, 1e-5, 1e-5)};
    bench.MakeFrame({beam, post}, {MemberView(0, 0), MemberView(1, -1)});
    ModelStore &store = bench.model.Store;
    store.MemberJoints(0) = {Joint("J1", 1.0, 1.0), Joint("J2", 0.5, 0.5)};
    const QPoint crossing(200, 300), free(275, 300), unmatched(150, 300);
    store.JointCandidates = {Candidate(1.0, 1.0, crossing, "L0 = 1.000 m     L1 = 1.000 m"),
                             Candidate(1.75, 0.25, free, "L0 = 1.750 m     L1 = 0.250 m")};
    // The candidate search leaves a marker at each candidate.
    for (const TQij &candidate : store.JointCandidates)
        SetMarker(bench.scheme, candidate.PixelX, candidate.PixelY, JointCandidateColour);

    // The frame overview: cleared once, then member after member with its
    // diagrams.
    bench.Tick({QuantityWn, QuantityMb, QuantityWb});
    ClearScheme(bench.canvas);
    bench.model.State.RedrawingAllMembers = true;
    bench.scheme.DrawingFrameMember = true;
    std::vector<std::vector<TXYF>> rows(2);
    for (int k = 0; k < 2; ++k) {
        store.CurrentMember = k;
        bench.Build();
        std::vector<TXYF> &row = rows[static_cast<size_t>(k)];
        row.resize(bench.model.Beam.Built().Records.size());
        for (size_t e = 0; e < row.size(); ++e) {
            row[e].Node = bench.model.Beam.Built().Records[e].Coordinates;
            row[e].Moments[2] = row[e].Moments[8] = static_cast<double>(e % 4);
            row[e].Displacements[1] = row[e].Displacements[7] = static_cast<double>(e % 3);
            row[e].Displacements[2] = row[e].Displacements[8] = 1.0;
        }
        bench.model.Results.MemberResultSnapshots = rows;
        bench.DrawScheme();
        bench.DrawResultsOver();
    }

    // The joint's state went to its candidate, which is marked.
    EXPECT_TRUE(store.JointCandidates[0].Active);
    EXPECT_EQ(store.JointCandidates[0].CompliancesE[1], 2e-9);
    EXPECT_FALSE(store.JointCandidates[1].Active);
    const QImage &image = bench.image;
    EXPECT_EQ(PixelsOf(image, JointMarkColour), std::vector<QPoint>{crossing});
    EXPECT_EQ(PixelsOf(image, JointCandidateColour), std::vector<QPoint>{free});
    EXPECT_EQ(PixelsOf(image, JointCircleCentreColour), std::vector<QPoint>{unmatched});
    // Circles at both joint nodes: light around the marked joint, red
    // around the unmarked one, filled in between.
    ASSERT_EQ(bench.scheme.JointDisplayPoints.size(), 2u);
    EXPECT_TRUE(ColoursIn(image, QRect(194, 294, 13, 13)).count(MarkedJointCircleOutline));
    EXPECT_TRUE(ColoursIn(image, QRect(144, 294, 13, 13)).count(JointCircleOutline));
    const std::vector<QPoint> fill = PixelsOf(image, JointCircleFillColour);
    EXPECT_GT(fill.size(), 40u);
    for (const QPoint &p : fill)
        EXPECT_TRUE(NearAny(p, {crossing, unmatched}, 5)) << p.x() << "," << p.y();

    // A reset of the project drops the marks.
    store.ResetModel(true);
    EXPECT_TRUE(bench.scheme.JointDisplayPoints.empty());
    EXPECT_TRUE(bench.scheme.Markers.empty());
}

// The joint pass leaves the model's candidates and the view's joint nodes as
// they are and hands back what it found; applied, the candidate of J1 takes
// its state and the view its two joint nodes, once each however often the
// member is drawn.
TEST(ReservedColours, TheJointPassReturnsItsUpdates)
{
    SchemeBench bench;
    const QStringList beam = {Straight(0, 2.0, 8), Values(0, 1e-2, 1e-5, 1e-5)};
    const QStringList post = {Straight(0, 2.0, 8, 270.0), Values(0, 1e-2, 1e-5, 1e-5)};
    bench.MakeFrame({beam, post}, {MemberView(0, 0), MemberView(1, -1)});
    ModelStore &store = bench.model.Store;
    store.MemberJoints(0) = {Joint("J1", 1.0, 1.0), Joint("J2", 0.5, 0.5)};
    store.JointCandidates = {Candidate(1.75, 0.25, {275, 300}, "L0 = 1.750 m     L1 = 0.250 m"),
                             Candidate(1.0, 1.0, {200, 300}, "L0 = 1.000 m     L1 = 1.000 m")};
    bench.model.State.RedrawingAllMembers = true;
    bench.scheme.DrawingFrameMember = true;
    bench.Build();

    const SchemeJointUpdates updates =
        DrawBeamScheme(bench.canvas, bench.model, bench.model.Beam.Built(), bench.model.View,
                       bench.scheme, 1.0, store.JointCandidates);
    ASSERT_EQ(updates.Candidates.size(), 1u);
    EXPECT_EQ(updates.Candidates[0].Index, 1u);
    EXPECT_TRUE(updates.Candidates[0].Active);
    EXPECT_EQ(updates.Candidates[0].CompliancesE, store.MemberJoints(0)[0].CompliancesE);
    ASSERT_EQ(updates.DisplayPoints.size(), 2u);
    EXPECT_FALSE(store.JointCandidates[1].Active);
    EXPECT_TRUE(bench.scheme.JointDisplayPoints.empty());

    for (int drawing = 0; drawing < 2; ++drawing)
        ApplyJointUpdates(updates, store.JointCandidates, bench.scheme);
    EXPECT_TRUE(store.JointCandidates[1].Active);
    EXPECT_EQ(store.JointCandidates[1].CompliancesE[1], 2e-9);
    EXPECT_FALSE(store.JointCandidates[0].Active);
    EXPECT_EQ(bench.scheme.JointDisplayPoints.size(), 2u);
    const SchemeJointUpdates again =
        DrawBeamScheme(bench.canvas, bench.model, bench.model.Beam.Built(), bench.model.View,
                       bench.scheme, 1.0, store.JointCandidates);
    EXPECT_TRUE(again.DisplayPoints.empty());
}

// A single beam with every kind of symbol and the diagrams of all twelve
// quantities, one of them in a colour the user set to a reserved one:
// none of the reserved colours shows.
TEST(ReservedColours, NoneOnASingleBeam)
{
    SchemeBench bench;
    bench.MakeSingleBeam({Straight(0, 2.0, 20), Values(0, 1e-2, 1e-5, 1e-5),
                          Record(0, {"6", "0", Rigid, Rigid, Rigid, Rigid, Rigid, Rigid}),
                          Record(0, {"8", "1", "0", "1e6", "0", "0", "0", "1e6"}),
                          Record(0, {"6", "2", "0", Rigid, Rigid, "0", "0", "0"}),
                          Record(0, {"w", "2", "0", "0.001", "0"}),
                          Record(0, {"q", "0.5", "100", "1000", "500"}),
                          Record(0, {"m", "0.7", "10", "20", "30"}),
                          Record(0, {"o", "0", "100", "500", "200", "0", "0", "50", "100", "500",
                                     "200", "0", "0", "50"}),
                          Record(0, {"H", "1.5", "10", "10", "10", "0", "0", "0"}),
                          Record(0, {"A", "0.25", "5", "5", "5", "1e5", "1e5", "1e5"}),
                          Record(0, {"9", "0", "1e5", "1e5", "1e5", "0", "0", "0", "1e5", "1e5",
                                     "1e5", "0", "0", "0"})});
    ASSERT_TRUE(bench.Calculate(50.0));
    bench.scheme.QuantityColours[QuantityMb - 1] = JointCircleFillColour;
    bench.scheme.QuantityColours[QuantityNk - 1] = JointCandidateColour;
    bench.model.View.ResultCheckBoxes.fill(true);
    bench.DrawScheme();
    bench.DrawResultsOver();
    for (uint32_t reserved :
         {JointCandidateColour, JointMarkColour, JointCircleCentreColour, JointCircleFillColour})
        EXPECT_EQ(CountColour(bench.image, reserved), 0) << std::hex << reserved;
    // The diagrams were drawn, the changed colours beside the reserved ones.
    EXPECT_GT(CountColour(bench.image, DrawingColour(JointCircleFillColour)), 100);
}

} // namespace
