#include "SolverFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace fixtures;

namespace {

// The cantilever of the worked example: ten elements of 0.2 m, clamped at
// record 0 by stiffness 1e12, loaded at record 10.
ElementRecords WorkedCantilever(const std::array<double, 6> &tipLoad, double preload)
{
    ElementRecords records = MakeStraightMember(10, 0.2);
    records[0].Support = ClampedSupport(1e12);
    records[10].NodeLoads = MakeLoads(tipLoad);
    for (TLR &r : records)
        r.Preload = preload;
    return records;
}

struct CantileverCase
{
    const char *name;
    std::array<double, 6> load;
    double preload;
    int deflection;     // component of the tip deflection
    double expected;    // m
    int rotation;       // component of the tip rotation
    double rotationExp; // rad, 0 when not checked
};

// Worked values, given to five digits: half a unit of the last digit.
TEST(BeamResponse, WorkedCantilever)
{
    const CantileverCase cases[] = {
        {"load n", {0, 1000, 0, 0, 0, 0}, 0.0, 1, 4.2427e-3, 5, -3.1746e-3},
        {"tension", {0, 1000, 0, 0, 0, 0}, 1e5, 1, 3.3875e-3, 5, 0.0},
        {"compression", {0, 1000, 0, 0, 0, 0}, -1e5, 1, 5.6899e-3, 5, 0.0},
        {"load b", {0, 0, 1000, 0, 0, 0}, 0.0, 2, 6.3577e-3, 4, 4.7619e-3},
    };
    for (const CantileverCase &c : cases) {
        ElementRecords records = WorkedCantilever(c.load, c.preload);
        BeamSolver solver;
        solver.ComputeBeamResponse(records, 10, 0, false, 0.0);
        const TLR &tip = records[10];
        EXPECT_NEAR(Displacement(tip, c.deflection), c.expected, 0.5e-7) << c.name;
        if (c.rotationExp != 0.0) {
            EXPECT_NEAR(Displacement(tip, c.rotation), c.rotationExp, 0.5e-7) << c.name;
        }
        for (const TLR &r : records)
            for (int k = 0; k < 3; ++k) {
                EXPECT_EQ(r.NodeForces[k].Im, 0.0L) << c.name;
                EXPECT_EQ(r.NodeDisplacements[k].Im, 0.0L) << c.name;
            }
    }
}

// Statics of the cantilever: the shear is the tip load at every node and the
// root moment is load times length.
TEST(BeamResponse, CantileverCutForcesAreStatic)
{
    ElementRecords records = WorkedCantilever({0, 1000, 0, 0, 0, 0}, 0.0);
    BeamSolver solver;
    solver.ComputeBeamResponse(records, 10, 0, false, 0.0);
    for (int e = 0; e <= 10; ++e) {
        // The free end's start compliance 333 is a spring of 0.003 N/m to ground; at
        // a tip deflection of 4.2e-3 m it takes 1.3e-5 N of the load.
        EXPECT_NEAR(Force(records[e], 1), 1000.0, 2e-5) << e;
        EXPECT_NEAR(Force(records[e], 5), -1000.0 * (2.0 - 0.2 * e), 5e-5) << e;
    }
}

// A closed twelve-sided ring pulled apart by two opposite loads.
TEST(BeamResponse, TwelveSidedRing)
{
    ElementRecords records = MakeStraightMember(12, 0.5);
    for (int e = 1; e <= 12; ++e)
        records[e].Rotation = {true, {std::numbers::pi / 6, 0.0, 0.0}};
    records[6].NodeLoads = MakeLoads({0, 1000, 0, 0, 0, 0});
    records[12].NodeLoads = MakeLoads({0, 1000, 0, 0, 0, 0});
    BeamSolver solver;
    solver.ComputeBeamResponse(records, 12, 0, true, 0.0);

    // Worked values to five digits. The shear and normal forces are statics, up
    // to the few micronewtons that the free ends' start compliance 333 (a spring of
    // 0.003 to ground) takes.
    for (int e : {0, 6, 12}) {
        EXPECT_NEAR(std::fabs(Force(records[e], 1)), 500.0, 1e-5) << e;
        EXPECT_NEAR(Force(records[e], 5), 300.59, 0.005) << e;
    }
    for (int e : {3, 9}) {
        EXPECT_NEAR(Force(records[e], 0), 500.0, 1e-5) << e;
        EXPECT_NEAR(Force(records[e], 5), -165.92, 0.005) << e;
    }
    EXPECT_NEAR(Displacement(records[6], 1) - Displacement(records[0], 1), 2.0268e-4, 0.5e-8);
    for (int r = 0; r < 6; ++r) {
        // The closure makes the two ends one node, and the symmetric loads leave
        // it in place (1e-11 against a motion of 2e-4).
        EXPECT_NEAR(Displacement(records[0], r), Displacement(records[12], r), 1e-15) << r;
        EXPECT_NEAR(Displacement(records[0], r), 0.0, 1e-11) << r;
    }
}

TEST(BeamResponse, NothingHappensBelowTwoRecords)
{
    ElementRecords records{MakeElement(0.0)};
    records[0].NodeForces[1] = MakeComplex(42.0, 0.0);
    BeamSolver solver;
    solver.ComputeBeamResponse(records, 0, 0, false, 0.0);
    EXPECT_EQ(records[0].NodeForces[1].Re, 42.0L);
}

// Without any stiffness every start compliance is 333 and the cuts still give
// finite numbers.
TEST(BeamResponse, ZeroStiffnessStaysFinite)
{
    ElementRecords records(6);
    for (int e = 1; e < 6; ++e)
        records[e].Length = 0.3;
    records[5].NodeLoads = MakeLoads({1, 2, 3, 4, 5, 6});
    BeamSolver solver;
    solver.ComputeBeamResponse(records, 5, 0, false, 0.0);
    for (const TLR &r : records)
        for (int k = 0; k < 3; ++k) {
            EXPECT_TRUE(std::isfinite(static_cast<double>(r.NodeForces[k].Re)));
            EXPECT_TRUE(std::isfinite(static_cast<double>(r.NodeDisplacements[k].Re)));
            EXPECT_TRUE(std::isfinite(static_cast<double>(r.NodeRotations[k].Re)));
        }
}

// Joint-influence mode: a cantilever with joint nodes at mid-length (joint 0) and
// at the tip (joint 1). The matrix holds the flexibilities of the two joint nodes
// and, in its last column, their response to the member's own load.
TEST(BeamResponse, JointInfluenceModeFillsFlexibilityMatrix)
{
    const double L = 2.0;
    ElementRecords records = MakeStraightMember(5, L / 10);
    records[0].Support = ClampedSupport(1e15);
    records.push_back(MakeJointNode(0, 3, 1));
    for (int e = 0; e < 5; ++e)
        records.push_back(MakeElement(L / 10));
    records.push_back(MakeJointNode(1, 4, 1));
    const int last = static_cast<int>(records.size()) - 1;
    records[last - 1].NodeLoads = MakeLoads({0, 1000, 0, 0, 0, 0});

    BeamSolver solver;
    solver.JointFlexibilityMatrices.assign(1, vPO(12, std::vector<TComplex>(13)));
    solver.ComputeBeamResponse(records, last, 1, false, 0.0);
    const vPO &m = solver.JointFlexibilityMatrices[0];

    for (int r = 0; r < 6; ++r) {
        EXPECT_EQ(m[6 + r][12].Re, Displacement(records[last], r)) << r;
        EXPECT_EQ(m[r][12].Re, Displacement(records[6], r)) << r;
    }
    // Maxwell: the flexibility is symmetric. The entries come from cancelling the
    // free tip's start compliance 333, so they hold to about 1e-14 absolute.
    for (int r = 0; r < 12; ++r)
        for (int c = 0; c < 12; ++c)
            EXPECT_NEAR(m[r][c].Re, m[c][r].Re, 1e-13) << r << "," << c;

    // Lumping at the quarter points of n elements misses P l^3 / (48 EI n^2) of
    // each cantilever integral (the integrand is quadratic).
    const double EI = Young * InertiaV;
    const double GA = Shear * Area;
    const double tipForce = L * L * L / (3 * EI) - L * L * L / (48 * EI * 100) + L / GA;
    EXPECT_NEAR(m[7][7].Re, tipForce, 1e-13);
    const double half = L / 2;
    const double midForce = half * half * half / (3 * EI) + half * half / (2 * EI) * half -
                            half * half * half / (48 * EI * 25) + half / GA;
    EXPECT_NEAR(m[7][1].Re, midForce, 1e-13);
    EXPECT_NEAR(m[1][7].Re, midForce, 1e-13);
    // The own load sits at the tip node: its column is 1000 times the tip force column.
    for (int r = 0; r < 12; ++r)
        EXPECT_NEAR(m[r][12].Re, 1000 * m[r][7].Re, 1e-10) << r;
}

// The link that closes a split ring: two joint nodes at one point and nothing
// else. Both joints move as one, so all four blocks of its flexibility agree;
// only the two free ends' start compliances (333 in parallel) hold it.
TEST(BeamResponse, ClosingLinkOfTwoJointNodesIsRigid)
{
    ElementRecords records{MakeJointNode(0, 5, 1), MakeJointNode(1, 6, 1)};
    BeamSolver solver;
    solver.JointFlexibilityMatrices.assign(1, vPO(12, std::vector<TComplex>(13)));
    solver.ComputeBeamResponse(records, 1, 1, false, 0.0);
    const vPO &m = solver.JointFlexibilityMatrices[0];
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 6; ++c) {
            const long double expected = r == c ? 333.0L / 2 : 0.0L;
            for (int block : {0, 6})
                for (int other : {0, 6})
                    EXPECT_NEAR(m[block + r][other + c].Re, expected, 1e-12L);
        }
}

} // namespace
