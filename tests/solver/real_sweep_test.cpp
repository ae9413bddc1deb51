// A member whose values are all real is swept with the real parts alone; its
// results must be the complex sweep's to the last bit (only a zero's sign may
// differ). A value that is not finite sends the member through the complex
// sweep, whose NaNs refuse the run.
#include "SolverFixtures.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <numbers>

using namespace fixtures;

namespace {

// Compares two values through the first ten bytes of their storage. A last-bit rounding difference
// fails the check. Two NaNs with the same bits pass, where == would fail.
bool SameValue(long double a, long double b)
{
    // A zero of either sign matches the other, since only a zero's sign may differ between the
    // sweeps.
    if (a == 0 && b == 0) return true;
    return std::memcmp(&a, &b, 10) == 0;
}

// The complex sweep as ComputeBeamResponse runs it, without the real one.
void ComplexSweep(ElementRecords &records, bool ring, double omega,
                  std::vector<vPO> *matrices = nullptr, int memberNumber = 0,
                  int smallestStride = 64)
{
    // A complex-only sweep, which the real path's results are measured against.
    ComplianceSweep<TComplex> sweep;
    sweep.SmallestStride = smallestStride;
    // The joint column count is the row count of this member's joint matrix; memberNumber counts
    // from 1. Without matrices it is 0, and joint influence mode stays off.
    const int jointColumns = matrices ? static_cast<int>((*matrices)[memberNumber - 1].size()) : 0;
    sweep.JointInfluenceMode = matrices != nullptr;
    sweep.RingMode = ring;
    // Column 6 is the load column, and a ring adds six closure columns, 7 to 12, so joint columns
    // start at 7 or at 13.
    sweep.FirstJointColumn = (ring ? 12 : 6) + 1;
    sweep.MemberMatrixIndex = memberNumber - 1;
    sweep.JointMatrices = matrices;
    // This is the last column index: an open member with a 6-row joint matrix gives 7 - 1 + 6 =
    // 12; a ring without joints gives 12.
    sweep.PrepareWorkCompliance(sweep.FirstJointColumn - 1 + jointColumns);
    // Sweep gets the last record index, for example 12 for the 13 records of RichMember.
    sweep.Sweep(records, static_cast<int>(records.size()) - 1, ring, omega);
}

// Goes through each record's six rows. Rows 0-2 read forces and displacements, rows 3-5 moments
// and rotations, with the component r % 3. Each pair is compared bit for bit, real and imaginary
// parts apart.
void ExpectSameResults(const ElementRecords &a, const ElementRecords &b, const char *name)
{
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t e = 0; e < a.size(); ++e) {
        for (int r = 0; r < 6; ++r) {
            const TCan &fa = r < 3 ? a[e].NodeForces : a[e].NodeMoments;
            const TCan &fb = r < 3 ? b[e].NodeForces : b[e].NodeMoments;
            const TCan &ua = r < 3 ? a[e].NodeDisplacements : a[e].NodeRotations;
            const TCan &ub = r < 3 ? b[e].NodeDisplacements : b[e].NodeRotations;
            for (const auto &[x, y] : {std::pair{fa[r % 3], fb[r % 3]}, {ua[r % 3], ub[r % 3]}}) {
                EXPECT_TRUE(SameValue(x.Re, y.Re))
                    << name << " record " << e << " " << r << ": " << x.Re << " / " << y.Re;
                EXPECT_TRUE(SameValue(x.Im, y.Im)) << name << " record " << e << " " << r;
            }
        }
    }
}

// Straight and turned elements, shear-centre offsets, supports with offsets,
// a foundation, masses on springs and not, loads of every kind and a preload.
ElementRecords RichMember(bool ring)
{
    // Twelve elements give records 0 to 12. Each item gets its own record, so a difference traces
    // back to one record.
    ElementRecords records = MakeStraightMember(12, 0.25);
    for (int e = 1; e <= 12; ++e) {
        TLR &r = records[static_cast<std::size_t>(e)];
        r.LumpedMass = 2.0;
        r.RotaryInertia = {0.01, 0.02, 0.03};
        // In the ring, twelve turns of pi / 6 about the first axis add up to 2 pi.
        if (ring)
            r.Rotation = {true, {std::numbers::pi / 6, 0.0, 0.0}};
        else if (e % 4 == 0)
            r.Rotation = {true, {0.1, 0.05, 0.2}};
        // The open member's preload changes sign between elements 5 and 6; the ring has none.
        r.Preload = ring ? 0.0 : (e < 6 ? -2e4 : 1e4);
    }
    // Only the open member is clamped, at record 0.
    if (!ring) records[0].Support = ClampedSupport(1e12);
    TLR &middle = records[5];
    middle.ShearCentre = MakeValues({0.02, -0.01});
    middle.Support = MakeSupport({0, 1e7, 2e7, 1e5, 0, 0});
    // The offsets put this support's springs off the centroid, so they also resist bending and
    // twist.
    middle.Support.Axes[0][2] = 0.03;
    middle.Support.Axes[1][3] = -0.02;
    middle.Support.Axes[2][2] = 0.01;
    middle.Foundation.Present = true;
    middle.Foundation.Axes = {{1e5, 0}, {2e5, 0}, {3e5, 0}};
    // The rotational foundation is not marked present. It sits next to a present Foundation, as in
    // the attachment tests' foundation case.
    middle.RotFoundation.Axes = {{1e3, 0}, {2e3, 0}, {3e3, 0}};
    middle.AddedMass.Present = true;
    // No damping entry is set in any item, which keeps the member real; the IsRealMember assertion
    // below depends on this.
    middle.AddedMass.Axes = {{5, 0, 0.01, 0.02, 0}, {6, 0, 0, 0, 0}, {7, 0, 0.03, 0, 0}};
    middle.AddedMass.Turns = {{0.1, 0}, {0.2, 0}, {0.3, 0}};
    records[8].SprungMass.Present = true;
    records[8].SprungMass.Axes = {
        {3, 2e5, 0.01, 0, 0, 0}, {4, 3e5, 0, 0.02, 0, 0}, {5, 4e5, 0, 0, 0, 0}};
    records[3].NodeLoads = MakeLoads({100, 1000, -500, 20, 30, -40});
    records[9].SpanLoads = MakeValues({10, -20, 30, 1, 2, 3});
    records[12].NodeLoads = MakeLoads({0, 300, 200, 0, 0, 50});
    // The support motion is at record 5, where the support with offsets sits.
    records[5].SupportMotions = MakeValues({0, 1e-3, 0, 0, 0, 1e-4});
    return records;
}

// For open and ring members, at rest and at omega 40, ComputeBeamResponse must give the complex
// sweep's results bit for bit.
TEST(RealSweep, GivesTheComplexSweepsResults)
{
    for (const bool ring : {false, true}) {
        for (const double omega : {0.0, 40.0}) {
            SCOPED_TRACE(ring);
            SCOPED_TRACE(omega);
            ElementRecords records = RichMember(ring);
            // This ensures ComputeBeamResponse takes the real path. Without it, the test could
            // compare the complex sweep with itself.
            ASSERT_TRUE(BeamSolver::IsRealMember(records, 12, omega));
            ElementRecords complex = records;
            BeamSolver solver;
            solver.ComputeBeamResponse(records, 12, 0, ring, omega);
            ComplexSweep(complex, ring, omega);
            ExpectSameResults(records, complex, "member");
            // A nonzero displacement shows the load acted, so matching results are not both zero.
            EXPECT_NE(records[3].NodeDisplacements[1].Re, 0.0L);
        }
    }
}

TEST(RealSweep, FillsTheJointRowsAsTheComplexSweep)
{
    BeamSolver real;
    // Gives the real path's joint matrices, JointFlexibilityMatrices, for the three worked models.
    SolveWorkedFrameModels(real);
    std::vector<vPO> matrices(3);
    for (int model = 1; model <= 3; ++model) {
        // Models 1 and 2 are members with six joint rows, and model 3 is a joint sub-model with
        // twelve. Each matrix has one more column than rows.
        const int size = model == 3 ? 12 : 6;
        matrices[model - 1].assign(size, std::vector<TComplex>(size + 1));
        ElementRecords records = model == 3 ? WorkedJointSubModel() : WorkedFrameMember(model);
        ComplexSweep(records, false, 0.0, &matrices, model);
    }
    for (std::size_t m = 0; m < 3; ++m)
        for (std::size_t r = 0; r < matrices[m].size(); ++r)
            for (std::size_t c = 0; c < matrices[m][r].size(); ++c) {
                EXPECT_TRUE(
                    SameValue(real.JointFlexibilityMatrices[m][r][c].Re, matrices[m][r][c].Re))
                    << m << " " << r << " " << c;
                // The real path must leave each imaginary part exactly zero.
                EXPECT_EQ(real.JointFlexibilityMatrices[m][r][c].Im, 0.0L);
            }
}

// A long member keeps the forward compliances of every Stride-th node and
// sweeps each block forward again when the backward sweep reaches it: its
// results and joint rows are those of a sweep that keeps every node, to the
// last bit, whatever the block length.
TEST(BlockSweep, GivesTheResultsOfKeepingEveryNode)
{
    ElementRecords member = MakeStraightMember(200, 0.01);
    member[0].Support = ClampedSupport(1e12);
    for (int e = 1; e <= 200; ++e) {
        TLR &r = member[static_cast<std::size_t>(e)];
        r.LumpedMass = 0.5;
        if (e % 7 == 0) r.Rotation = {true, {0.01, 0.005, 0.02}};
        r.Preload = e < 90 ? -2e3 : 1e3;
    }
    member[33].NodeLoads = MakeLoads({100, 1000, -500, 20, 30, -40});
    member[64].SpanLoads = MakeValues({10, -20, 30, 1, 2, 3});
    member[130].Support = MakeSupport({0, 1e7, 2e7, 1e5, 0, 0});
    member[200].NodeLoads = MakeLoads({0, 300, 200, 0, 0, 50});
    // The joint node is inserted after the items were placed, so each item from record 120 onward
    // moves up one. The support set at 130 is now at 131, and the last loads are at 201.
    member.insert(member.begin() + 120, MakeJointNode(0, 2, 1));
    for (const double omega : {0.0, 40.0}) {
        SCOPED_TRACE(omega);
        // One joint matrix, 6 rows by 7 columns, belongs to member number 1.
        std::vector<vPO> wholeMatrix(1, vPO(6, std::vector<TComplex>(7)));
        ElementRecords whole = member;
        // A smallest stride of 1000 is above the member's 202 records. This run is the reference
        // that keeps every node.
        ComplexSweep(whole, false, omega, &wholeMatrix, 1, 1000);
        EXPECT_NE(whole[33].NodeDisplacements[1].Re, 0.0L);
        // 64 nodes a block, and 15 (the square root of the node count).
        for (const int smallest : {64, 2}) {
            SCOPED_TRACE(smallest);
            std::vector<vPO> matrix(1, vPO(6, std::vector<TComplex>(7)));
            ElementRecords blocks = member;
            ComplexSweep(blocks, false, omega, &matrix, 1, smallest);
            // Both the records and the joint matrix must match the reference bit for bit.
            ExpectSameResults(blocks, whole, "member");
            for (std::size_t r = 0; r < 6; ++r)
                for (std::size_t c = 0; c < 7; ++c) {
                    EXPECT_TRUE(SameValue(matrix[0][r][c].Re, wholeMatrix[0][r][c].Re)) << r << c;
                    EXPECT_TRUE(SameValue(matrix[0][r][c].Im, wholeMatrix[0][r][c].Im)) << r << c;
                }
        }
    }
}

// Damping, or an imaginary load, makes a member complex.
TEST(RealSweep, DampingOrAnImaginaryLoadMakesAMemberComplex)
{
    const ElementRecords records = RichMember(false);
    EXPECT_TRUE(BeamSolver::IsRealMember(records, 12, 0.0));
    ElementRecords damped = records;
    // A material loss on one element makes the member complex once omega is nonzero.
    damped[4].LossE = 1e-3;
    EXPECT_FALSE(BeamSolver::IsRealMember(damped, 12, 10.0));
    EXPECT_TRUE(BeamSolver::IsRealMember(damped, 12, 0.0)) << "at rest a damping adds nothing";
    ElementRecords dampedSupport = records;
    // A support's rotational damping entry also makes the member complex when omega is nonzero.
    dampedSupport[5].Support.Turns[0][1] = 0.02;
    EXPECT_FALSE(BeamSolver::IsRealMember(dampedSupport, 12, 10.0));
    ElementRecords imaginary = records;
    // An imaginary load part makes the member complex even at rest.
    imaginary[3].NodeLoads.Values[1].Im = 5;
    EXPECT_FALSE(BeamSolver::IsRealMember(imaginary, 12, 0.0));
}

// An infinite stiffness makes NaNs in the complex sweep (0 * inf); the run
// they refuse must see them from the real member too.
TEST(RealSweep, ANotFiniteValueGivesTheComplexSweepsNaNs)
{
    ElementRecords records = MakeStraightMember(6, 0.2);
    // An infinite clamp stiffness is a value that is not finite, so the member goes through the
    // complex sweep.
    records[0].Support = ClampedSupport(std::numeric_limits<double>::infinity());
    records[6].NodeLoads = MakeLoads({0, 1000, 0, 0, 0, 0});
    ElementRecords complex = records;
    BeamSolver solver;
    solver.ComputeBeamResponse(records, 6, 0, false, 0.0);
    ComplexSweep(complex, false, 0.0);
    bool anyNaN = false;
    for (std::size_t e = 0; e < records.size(); ++e)
        for (int c = 0; c < 3; ++c) {
            const long double a = records[e].NodeDisplacements[c].Re;
            const long double b = complex[e].NodeDisplacements[c].Re;
            // NaNs need not share their bits, so two NaNs count as a match.
            EXPECT_TRUE(SameValue(a, b) || (std::isnan(a) && std::isnan(b))) << e << " " << c;
            anyNaN = anyNaN || std::isnan(a);
        }
    // At least one NaN must occur; otherwise the case would not test NaN handling.
    EXPECT_TRUE(anyNaN);
}

// The lever shift with a preload as the solver writes it for any P.
ComplianceRows GeneralLeverShift(ComplianceRows C, double P, double a)
{
    // The lever a with preload P gives q = P a.
    const double q = P * a;
    ComplianceRows N = C;
    const TComplex one = MakeComplex(1.0, 0.0);
    const TComplex A00 = AddComplex(one, ScaleComplex(q, C[4][4]));
    const TComplex A01 = ScaleComplex(q, C[4][5]);
    const TComplex A10 = ScaleComplex(q, C[5][4]);
    const TComplex A11 = AddComplex(one, ScaleComplex(q, C[5][5]));
    // pivot5 is the Schur complement A11 - A10 A01 / A00, used to solve A y = x by elimination.
    const TComplex pivot5 = SubtractComplex(A11, DivideComplex(MultiplyComplex(A10, A01), A00));
    const TComplex lever = MakeComplex(a, 0.0);
    for (std::size_t c = 0; c < C[0].size(); ++c) {
        TComplex x4 = C[4][c];
        TComplex x5 = C[5][c];
        // Columns 1 and 2 first take the lever's own terms: minus a times C column 5, or plus a
        // times C column 4.
        if (c == 1) {
            x4 = SubtractComplex(x4, ScaleComplex(a, C[4][5]));
            x5 = SubtractComplex(x5, ScaleComplex(a, C[5][5]));
        } else if (c == 2) {
            x4 = AddComplex(x4, ScaleComplex(a, C[4][4]));
            x5 = AddComplex(x5, ScaleComplex(a, C[5][4]));
        }
        // y5 is found first, and then y4 by back substitution.
        const TComplex y5 = DivideComplex(
            SubtractComplex(x5, DivideComplex(MultiplyComplex(A10, x4), A00)), pivot5);
        const TComplex y4 = DivideComplex(SubtractComplex(x4, MultiplyComplex(A01, y5)), A00);
        // g is -q y, plus the lever itself: +a in row 4 for column 2, and -a in row 5 for column
        // 1.
        TComplex g4 = ScaleComplex(-q, y4);
        TComplex g5 = ScaleComplex(-q, y5);
        if (c == 2) g4 = AddComplex(g4, lever);
        if (c == 1) g5 = SubtractComplex(g5, lever);
        // Each column becomes C's column plus columns 4 and 5 of C weighted by g4 and g5.
        for (int r = 0; r < 6; ++r)
            N[r][c] = AddComplex(AddComplex(C[r][c], MultiplyComplex(C[r][4], g4)),
                                 MultiplyComplex(C[r][5], g5));
    }
    // Then rows 1 and 2 move by the lever: minus a times row 5, and plus a times row 4.
    for (std::size_t c = 0; c < C[0].size(); ++c) {
        N[1][c] = SubtractComplex(N[1][c], ScaleComplex(a, N[5][c]));
        N[2][c] = AddComplex(N[2][c], ScaleComplex(a, N[4][c]));
    }
    return N;
}

// Without a preload the lever shift is the plain lever: the general path's
// values; with an infinite bending compliance the general path's NaNs stay.
TEST(ComplianceLever, WithoutPreloadTheGeneralPathsValues)
{
    BeamSolver plain;
    plain.PrepareWorkCompliance(6);
    const CMatrix sample = SampleCompliance();
    SetForceBlock(plain.WorkCompliance, sample);
    for (int r = 0; r < 6; ++r)
        plain.WorkCompliance[r][6] = MakeComplex(0.1 * r, -0.2 * r);
    // A zero load entry checks that a zero passes the shift unchanged.
    plain.WorkCompliance[3][6] = MakeComplex(0.0, 0.0);
    // With P = 0, the general path reduces to the plain lever for finite C.
    const ComplianceRows expected = GeneralLeverShift(plain.WorkCompliance, 0.0, 0.3);
    plain.ShiftComplianceByLever(0.0, 0.3);
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c <= 6; ++c) {
            EXPECT_TRUE(SameValue(plain.WorkCompliance[r][c].Re, expected[r][c].Re))
                << r << " " << c;
            EXPECT_TRUE(SameValue(plain.WorkCompliance[r][c].Im, expected[r][c].Im))
                << r << " " << c;
        }

    BeamSolver infinite;
    infinite.PrepareWorkCompliance(6);
    SetForceBlock(infinite.WorkCompliance, sample);
    // An infinite C44 makes q C44 equal 0 times infinity, a NaN, in the general path. The shift
    // must give a NaN too, checked here at entry (0, 0).
    infinite.WorkCompliance[4][4].Re = std::numeric_limits<long double>::infinity();
    infinite.ShiftComplianceByLever(0.0, 0.3);
    EXPECT_TRUE(std::isnan(infinite.WorkCompliance[0][0].Re));
}

} // namespace
