// Result snapshots and the static shift of the static-then-dynamic sequence.
#include "Model.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

constexpr long double Pi = std::numbers::pi_v<long double>;

TEST(ResultSnapshots, ComplexToPolar)
{
    struct Case
    {
        TComplex z;
        long double phase;
        long double magnitude;
    };
    const Case cases[] = {{{-1, 0}, Pi, 1},
                          {{0, -1}, 3 * Pi / 2, 1},
                          {{0, 0}, 0, 0},
                          {{1, 1}, Pi / 4, 1.41421356237309504880L},
                          {{3, -4}, 2 * Pi - 0.92729521800161223243L, 5},
                          {{2, -0.0L}, 0, 2}};
    for (const Case &c : cases) {
        const auto [phase, magnitude] = ResultSnapshots::ComplexToPolar(c.z);
        EXPECT_NEAR(static_cast<double>(phase), static_cast<double>(c.phase), 1e-15);
        EXPECT_NEAR(static_cast<double>(magnitude), static_cast<double>(c.magnitude), 1e-15);
        EXPECT_GE(phase, 0);
        EXPECT_LT(phase, 2 * Pi);
    }
}

class ResultSnapshotsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        model.Store.AppendMember();
        model.Store.AppendMember();
        model.Store.CurrentMember = 1;
        model.Beam.Working().Records.resize(3);
        model.Beam.Working().LastElement = 2;
        for (size_t e = 0; e < 3; ++e) {
            TLR &r = model.Beam.Working().Records[e];
            r.Coordinates = {1.0 * e, 0.5 * e, 0};
            r.Rotation = {e == 1, {0.1 * e, 0.2 * e, 0.3 * e}};
            r.Preload = 10.0 * e;
            r.NodeForces = {TComplex{1, 0}, TComplex{0, -2}, TComplex{-3, 0}};
            r.NodeDisplacements = {TComplex{0, 0}, TComplex{0.001L * e, 0.001L * e}, TComplex{}};
        }
    }

    Model model;
};

TEST_F(ResultSnapshotsTest, SnapshotHoldsGeometryAndPolarResults)
{
    model.Results.AllocateResultArrays(3);
    ASSERT_EQ(model.Results.MemberResultSnapshots.size(), 2u);
    model.Results.CopyResultSnapshot(model.Beam.Working(), SnapshotCopy::RecordsToMemberRow);
    EXPECT_TRUE(model.State.SnapshotGeometry);
    const TXYF &s = model.Results.MemberResultSnapshots[1][2];
    EXPECT_EQ(s.Node, (std::array<double, 3>{2, 1, 0}));
    EXPECT_DOUBLE_EQ(s.Preload, 20);
    EXPECT_FALSE(s.Turned);
    // Forces: real parts, phases, magnitudes of k, n, b.
    const TXYFBlock forces = {1, 0, -3, 0, 3 * std::numbers::pi / 2, std::numbers::pi, 1, 2, 3};
    for (size_t j = 0; j < 9; ++j)
        EXPECT_NEAR(s.Forces[j], forces[j], 1e-15) << j;
    EXPECT_NEAR(s.Displacements[1 + 3], std::numbers::pi / 4, 1e-15);
    EXPECT_NEAR(s.Displacements[1 + 6], 0.002 * std::numbers::sqrt2, 1e-15);

    model.Results.AllocateResultArrays(0);
    EXPECT_FALSE(model.State.SnapshotGeometry);
}

// Storing the member's snapshot and restoring the geometry from it changes
// nothing.
TEST_F(ResultSnapshotsTest, StoreAndRestoreKeepTheGeometry)
{
    const ElementRecords before = model.Beam.Built().Records;
    model.Results.AllocateResultArrays(3);
    model.Results.CopyResultSnapshot(model.Beam.Working(), SnapshotCopy::RecordsToMemberRow);
    model.Results.CopyResultSnapshot(model.Beam.Working(), SnapshotCopy::GeometryFromMemberRow);
    for (size_t e = 0; e < 3; ++e) {
        EXPECT_EQ(model.Beam.Built().Records[e].Coordinates, before[e].Coordinates);
        EXPECT_EQ(model.Beam.Built().Records[e].Rotation.Values, before[e].Rotation.Values);
        EXPECT_EQ(model.Beam.Built().Records[e].Rotation.Present, before[e].Rotation.Present);
        EXPECT_EQ(model.Beam.Built().Records[e].Preload, before[e].Preload);
    }
}

// Static pass: node 1 carries an axial load, so the cut force changes there.
// Each element takes the force between its two nodes: element 1 (nodes 0-1)
// the cut force of node 0, element 2 (nodes 1-2) that of node 1.
TEST_F(ResultSnapshotsTest, StaticShiftMovesNodesTurnsAndPreloads)
{
    ResultSnapshots &results = model.Results;
    results.AllocateResultArrays(3);
    results.StaticForceRotationResults = {
        {-300, 0, 0, 0.01, 0.02, 0.03}, {-100, 0, 0, 0.02, 0.05, 0.07}, {0, 0, 0, 0, 0, 0}};
    results.StaticMomentDisplacementResults = {
        {0, 0, 0, 0.1, 0.2, 0.3}, {0, 0, 0, 0.4, 0.5, 0.6}, {0, 0, 0, 0.7, 0.8, 0.9}};
    results.StaticNodeLoads = {TQTR{}, {200, 0, 0, 0, 0, 0}, TQTR{}};
    results.StaticSpanLoads.assign(3, TQTR{});
    results.ShiftGeometryByStaticDeformation(model.Beam.Working());

    const ElementRecords &r = model.Beam.Built().Records;
    EXPECT_DOUBLE_EQ(r[0].Preload, -300);
    EXPECT_DOUBLE_EQ(r[1].Preload, -300);
    EXPECT_DOUBLE_EQ(r[2].Preload, -100);
    EXPECT_NEAR(r[1].Coordinates[0], 1.4, 1e-15);
    EXPECT_NEAR(r[2].Coordinates[2], 0.9, 1e-15);
    // The change of static rotation about k, n, b to the next node goes to
    // the turns about k ([2]), n ([1]) and b ([0]).
    EXPECT_NEAR(r[0].Rotation.Values[2], 0.01, 1e-15);
    EXPECT_NEAR(r[0].Rotation.Values[0], 0.04, 1e-15);
    EXPECT_NEAR(r[1].Rotation.Values[1], 0.2 - 0.05, 1e-15);
    EXPECT_TRUE(r[0].Rotation.Present);
    // The last record keeps its angles.
    EXPECT_NEAR(r[2].Rotation.Values[1], 0.4, 1e-15);
    EXPECT_FALSE(r[0].NodeLoads.Present);
    EXPECT_TRUE(r[1].NodeLoads.Present);
    EXPECT_EQ(r[1].NodeLoads.Values.size(), 6u);
}

} // namespace
