#include "SolverFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace fixtures;

namespace {

BeamSolver SolverWith(const CMatrix &force, int lastStateColumn = 6)
{
    BeamSolver solver;
    solver.PrepareWorkCompliance(lastStateColumn);
    SetForceBlock(solver.WorkCompliance, force);
    for (int r = 0; r < 6; ++r)
        for (int c = 6; c <= lastStateColumn; ++c)
            solver.WorkCompliance[r][c] = MakeComplex(0.5 * r - c, 0.25 * c);
    return solver;
}

bool SameMatrix(const ComplianceRows &a, const ComplianceRows &b)
{
    for (int r = 0; r < 6; ++r)
        for (std::size_t c = 0; c < a[r].size(); ++c)
            if (a[r][c].Re != b[r][c].Re || a[r][c].Im != b[r][c].Im) return false;
    return true;
}

TEST(NodeCompliance, FreeEndStartsAt333WithoutFrequency)
{
    ElementRecords records{MakeElement(0.0)};
    records[0].LumpedMass = 7.0;
    records[0].RotaryInertia = {1.0, 2.0, 3.0};
    BeamSolver solver;
    solver.PrepareWorkCompliance(6);
    solver.InitNodeCompliance(records, 0, 0.0);
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c <= 6; ++c)
            EXPECT_EQ(solver.WorkCompliance[r][c].Re, r == c ? 333.0L : 0.0L) << r << "," << c;
}

TEST(NodeCompliance, MassStartsWithItsDynamicCompliance)
{
    ElementRecords records{MakeElement(0.0)};
    records[0].LumpedMass = 4.0;
    records[0].MemberDamping[0] = {0.0, 3.0, 0.0};
    BeamSolver solver;
    solver.PrepareWorkCompliance(6);
    const double omega = 2.0;
    solver.InitNodeCompliance(records, 0, omega);
    // 1 / (-w^2 m + i w c), to rounding of a few extended operations.
    const std::complex<long double> n = 1.0L / std::complex<long double>(-16.0L, 6.0L);
    EXPECT_NEAR(solver.WorkCompliance[0][0].Re, -1.0L / 16.0L, 1e-18L);
    EXPECT_NEAR(solver.WorkCompliance[1][1].Re, n.real(), 1e-18L);
    EXPECT_NEAR(solver.WorkCompliance[1][1].Im, n.imag(), 1e-18L);
    EXPECT_EQ(solver.WorkCompliance[3][3].Re, 333.0L); // no rotary inertia
}

// Turning the axes transforms the compliance as a tensor: B C B^T on the force
// columns, B C on the state columns; turning back restores it.
TEST(ComplianceTurn, TurnAndTurnBack)
{
    ElementRecords records{MakeElement(0.2)};
    records[0].Rotation = {true, {0.3, -0.2, 0.7}};
    const CMatrix C0 = SampleCompliance();
    BeamSolver solver = SolverWith(C0);
    const ComplianceRows original = solver.WorkCompliance;

    solver.RotateCompliance(records, 0, +1);
    EXPECT_GT(MaxAbsDifference(ForceBlock(solver.WorkCompliance), C0), 0.01L);
    solver.RotateCompliance(records, 0, -1);
    // Six turns of extended arithmetic on entries of order 1.
    EXPECT_LT(MaxAbsDifference(ForceBlock(solver.WorkCompliance), C0), 1e-15L);
    for (int r = 0; r < 6; ++r)
        EXPECT_NEAR(solver.WorkCompliance[r][6].Re, original[r][6].Re, 1e-15L);

    records[0].Rotation.Values = {0.0, 0.0, 0.0};
    solver = SolverWith(C0);
    solver.RotateCompliance(records, 0, +1);
    EXPECT_TRUE(SameMatrix(solver.WorkCompliance, original));
}

TEST(ComplianceTurn, TurnAboutBinormalMixesTangentAndNormal)
{
    ElementRecords records{MakeElement(0.2)};
    const double theta = 0.4;
    records[0].Rotation = {true, {theta, 0.0, 0.0}};
    CMatrix diag = Identity(6);
    for (int r = 0; r < 6; ++r)
        diag[r][r] = 1.0L + r;
    BeamSolver solver = SolverWith(diag);
    solver.RotateCompliance(records, 0, +1);
    const long double c = std::cos(0.4L), s = std::sin(0.4L);
    const CMatrix turned = ForceBlock(solver.WorkCompliance);
    // Axis k turned by theta towards n: c^2 C_kk + s^2 C_nn and the mixed term;
    // the turn matrix is held in doubles, so a few 1e-16 of entries of order 1.
    const long double tol = 1e-15L;
    EXPECT_NEAR(turned[0][0].real(), c * c * 1 + s * s * 2, tol);
    EXPECT_NEAR(turned[1][1].real(), s * s * 1 + c * c * 2, tol);
    EXPECT_NEAR(std::fabs(turned[0][1].real()), c * s * (2 - 1), tol);
    EXPECT_NEAR(turned[3][3].real(), c * c * 4 + s * s * 5, tol);
    EXPECT_EQ(turned[2][2].real(), 3.0L);
}

// With no preload the lever is the rigid transfer T C T^T (T: displacement n gets
// -a times rotation b, displacement b gets +a times rotation n).
TEST(ComplianceLever, RigidLeverIsCongruence)
{
    const double a = 0.35;
    CMatrix T = Identity(6);
    T[1][5] = -a;
    T[2][4] = a;
    const CMatrix C0 = SampleCompliance();
    BeamSolver solver = SolverWith(C0, 7);
    solver.ShiftComplianceByLever(0.0, a);
    const CMatrix expected = Multiply(Multiply(T, C0), Transpose(T));
    // A few extended roundings on entries of order 1.
    EXPECT_LT(MaxAbsDifference(ForceBlock(solver.WorkCompliance), expected), 1e-17L);
    // State columns (entries 0.5 r - c) are carried by the rows only.
    const ComplianceRows &W = solver.WorkCompliance;
    for (int c = 6; c <= 7; ++c) {
        EXPECT_NEAR(W[1][c].Re, (0.5L - c) - a * (2.5L - c), 1e-17L);
        EXPECT_NEAR(W[2][c].Re, (1.0L - c) + a * (2.0L - c), 1e-17L);
        EXPECT_NEAR(W[0][c].Re, -c, 1e-17L);
    }
}

// A preload term q = P a acts as a rotational spring of stiffness q on both
// bending rotations before the lever: T (I + C K)^-1 C T^T.
TEST(ComplianceLever, PreloadAddsBendingSpring)
{
    const double P = 3.0;
    const double a = 0.25;
    CMatrix T = Identity(6);
    T[1][5] = -a;
    T[2][4] = a;
    CMatrix K(6, std::vector<std::complex<long double>>(6));
    K[4][4] = K[5][5] = P * a;
    const CMatrix C0 = SampleCompliance();
    BeamSolver solver = SolverWith(C0);
    solver.ShiftComplianceByLever(P, a);
    const CMatrix sprung = Multiply(Invert(Add(Identity(6), Multiply(C0, K))), C0);
    const CMatrix expected = Multiply(Multiply(T, sprung), Transpose(T));
    EXPECT_LT(MaxAbsDifference(ForceBlock(solver.WorkCompliance), expected), 1e-16L);
}

// Each half of an element adds D = (L/2)/S_r to the diagonal between two levers
// of L/4; starting from zero this gives T D T^T.
TEST(HalfElement, AddsHalfLengthFlexibilityBetweenLevers)
{
    const double L = 0.4;
    ElementRecords records{MakeElement(0.0), MakeElement(L)};
    records[1].ShearModulus = 0.8e11;
    BeamSolver solver;
    solver.PrepareWorkCompliance(6);
    solver.AddHalfElementCompliance(records, 1, 1, +1, 0.0);
    const long double h = L / 2;
    CMatrix D(6, std::vector<std::complex<long double>>(6));
    D[0][0] = h / (Area * Young);
    D[1][1] = D[2][2] = h / (Area * 0.8e11);
    D[3][3] = h / (TorsionConstant * Young); // torsion takes E Ik, not G Ik
    D[4][4] = h / (InertiaU * Young);
    D[5][5] = h / (InertiaV * Young);
    CMatrix T = Identity(6);
    T[1][5] = -L / 4;
    T[2][4] = L / 4;
    const CMatrix expected = Multiply(Multiply(T, D), Transpose(T));
    const CMatrix result = ForceBlock(solver.WorkCompliance);
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 6; ++c) {
            // A division of double products and one lever: 1e-15 relative.
            const long double scale = std::max(std::abs(expected[r][c]), 1e-30L);
            EXPECT_NEAR(result[r][c].real() / scale, expected[r][c].real() / scale, 1e-15L)
                << r << "," << c;
        }
    EXPECT_GT(std::fabs(result[3][3].real() - h / (TorsionConstant * 0.8e11)), 1e-9L);
}

TEST(HalfElement, DampedStiffnessIsComplex)
{
    ElementRecords records{MakeElement(0.0), MakeElement(1.0)};
    records[1].LossE = 0.01;
    BeamSolver solver;
    solver.PrepareWorkCompliance(6);
    solver.AddHalfElementCompliance(records, 1, 1, +1, 5.0);
    // (L/2) / (A E (1 + 0.05 i))
    const std::complex<long double> expected =
        0.5L / (static_cast<long double>(Area * Young) * std::complex<long double>(1.0L, 0.05L));
    EXPECT_NEAR(solver.WorkCompliance[0][0].Re / expected.real(), 1.0L, 1e-15L);
    EXPECT_NEAR(solver.WorkCompliance[0][0].Im / expected.imag(), 1.0L, 1e-15L);
}

// Records that are no elements, or elements without stiffness (rigid through the
// divisor floor), leave the compliance as it was.
TEST(HalfElement, RecordsThatAddNothing)
{
    struct Case
    {
        const char *name;
        void (*setup)(TLR &);
    };
    const Case cases[] = {
        {"zero length", [](TLR &r) { r.Length = 0.0; }},
        {"negative length", [](TLR &r) { r.Length = -1.0; }},
        {"joint node", [](TLR &r) { r.Node.IsJoint = true; }},
        {"section start", [](TLR &r) { r.Node.JointIndex = -1; }},
        {"no stiffness",
         [](TLR &r) {
             r.Section = {0.0, 0.0, 0.0};
             r.SectionInertia = {0.0, 0.0, 0.0};
         }},
    };
    for (const Case &c : cases) {
        ElementRecords records{MakeElement(0.0), MakeElement(0.5)};
        c.setup(records[1]);
        BeamSolver solver;
        solver.PrepareWorkCompliance(6);
        solver.AddHalfElementCompliance(records, 1, 1, +1, 0.0);
        for (int r = 0; r < 6; ++r)
            for (int k = 0; k <= 6; ++k) {
                EXPECT_EQ(solver.WorkCompliance[r][k].Re, 0.0L) << c.name;
                EXPECT_EQ(solver.WorkCompliance[r][k].Im, 0.0L) << c.name;
            }
    }
}

// Inner elements of a joint sub-model add their joint compliances once.
TEST(HalfElement, JointSubModelAddsJointCompliances)
{
    ElementRecords records{MakeJointNode(0, 1, 1), MakeElement(-1.0), MakeElement(-1.0),
                           MakeJointNode(1, 2, 1)};
    records[1].NodeLoads.Values.clear();
    for (int r = 0; r < 6; ++r)
        records[1].NodeLoads.Values.push_back(MakeComplex(1e-9 * (r + 1), 0));
    BeamSolver solver;
    solver.PrepareWorkCompliance(6);
    solver.AddHalfElementCompliance(records, 1, 3, +1, 0.0);
    for (int r = 0; r < 6; ++r)
        EXPECT_EQ(solver.WorkCompliance[r][r].Re, static_cast<long double>(1e-9 * (r + 1)));
}

} // namespace
