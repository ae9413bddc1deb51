#include "BeamSolver.h"
#include "RecordChecks.h"

#include <cmath>
#include <utility>

namespace {

// Below this modulus a node's own stiffness counts as absent; the node then starts
// with a large compliance (practically free, FreeEndCompliance) instead of an
// infinite one.
constexpr double VanishingStiffness = 1e-99;

} // namespace

void BeamSolver::PrepareWorkCompliance(int lastStateColumn)
{
    LastStateColumn = lastStateColumn;
    const std::size_t columns = static_cast<std::size_t>(lastStateColumn) + 1;
    for (int r = 0; r < 6; ++r) {
        WorkCompliance[r].assign(columns, TComplex{});
        TurnCopy[r].assign(columns, TComplex{});
        LeverCopy[r].assign(columns, TComplex{});
        CutMatrix[r].assign(columns, TComplex{});
        RingState[r].assign(columns + 1, TComplex{});
    }
}

void BeamSolver::InitNodeCompliance(const ElementRecords &records, int E, double Omega)
{
    const TLR &record = RecordAt(records, E);
    const double omega2 = Omega * Omega;
    std::array<TComplex, 6> K;
    for (int r = 0; r < 3; ++r) {
        K[r] = AddComplex(ScaleComplex(Omega, MakeComplex(0.0, MemberDampingValue(record, r))),
                          ScaleComplex(omega2, MakeComplex(-record.LumpedMass, 0.0)));
        K[3 + r] =
            AddComplex(ScaleComplex(Omega, MakeComplex(0.0, MemberDampingValue(record, 3 + r))),
                       ScaleComplex(omega2, MakeComplex(-record.RotaryInertia[r], 0.0)));
    }
    for (auto &row : WorkCompliance)
        for (int c = 0; c <= LastStateColumn; ++c)
            row[c] = MakeComplex(0.0, 0.0);
    for (int r = 0; r < 6; ++r) {
        if (GetComplexModulus(K[r]) < VanishingStiffness)
            WorkCompliance[r][r] = TComplex{FreeEndCompliance, 0.0L};
        else
            WorkCompliance[r][r] = DivideRealByComplex(1.0, K[r]);
    }
}

void BeamSolver::AddHalfElementCompliance(const ElementRecords &records, int E, int LastElement,
                                          int Direction, double Omega)
{
    const TLR &record = RecordAt(records, E);
    if (record.Node.IsJoint || record.Node.JointIndex < 0) return;
    const double h = record.Length * 0.5;
    if (RecordAt(records, 0).Node.IsJoint && h < 0 && LastElement == 3) {
        // Inner element of a joint sub-model: its compliances are the joint's own.
        RequireCount(record.NodeLoads.Values.size(), 6, E, "NodeLoads (joint compliances)");
        for (int r = 0; r < 6; ++r)
            WorkCompliance[r][r] = AddComplex(WorkCompliance[r][r], record.NodeLoads.Values[r]);
        return;
    }
    // A negative length marks a record that is no element: it adds no flexibility.
    if (!(h > 0)) return;

    const double A = record.Section[0];
    const double Emod = record.YoungsModulus;
    const TComplex lossE = MakeComplex(1.0, Omega * record.LossE);
    const TComplex lossG = MakeComplex(1.0, Omega * record.LossG);
    std::array<TComplex, 6> S;
    S[0] = ScaleComplex(A * Emod, lossE);
    S[1] = ScaleComplex(A * record.ShearModulus, lossG);
    S[2] = S[1];
    // Torsion takes E times Ik, as the program always has.
    S[3] = ScaleComplex(record.SectionInertia[0] * Emod, lossE);
    S[4] = ScaleComplex(record.SectionInertia[1] * Emod, lossE);
    S[5] = ScaleComplex(record.SectionInertia[2] * Emod, lossE);

    const double P = Direction * record.Preload;
    const double a = Direction * h * 0.5;
    ShiftComplianceByLever(P, a);
    for (int r = 0; r < 6; ++r)
        WorkCompliance[r][r] = AddComplex(WorkCompliance[r][r], DivideRealByComplex(h, S[r]));
    ShiftComplianceByLever(P, a);
}

// Without a preload the lever's second-order part vanishes: the 2 x 2 system
// is the identity and the shift is the plain lever a. The general path then
// multiplies the bending columns and rows by zeros and divides by one, which
// leaves every finite value as it was but the sign of a zero; with a value
// that is not finite among them it makes the NaN that refuses the run, so it
// is taken then.
bool BeamSolver::ShiftWithoutPreload(double a)
{
    ComplianceRows &C = WorkCompliance;
    if (!std::isfinite(a)) return false;
    for (int r = 0; r < 6; ++r)
        if (!IsFiniteValue(C[r][4]) || !IsFiniteValue(C[r][5])) return false;
    for (int c = 0; c <= LastStateColumn; ++c)
        if (!IsFiniteValue(C[4][c]) || !IsFiniteValue(C[5][c])) return false;
    // The lever's columns as the general path forms them before it scales them by zero.
    for (int r = 4; r < 6; ++r) {
        if (!IsFiniteValue(SubtractComplex(C[r][1], ScaleComplex(a, C[r][5]))) ||
            !IsFiniteValue(AddComplex(C[r][2], ScaleComplex(a, C[r][4]))))
            return false;
    }
    for (int r = 0; r < 6; ++r) {
        C[r][1] = AddComplex(C[r][1], MultiplyComplex(C[r][5], MakeComplex(-a, 0.0)));
        C[r][2] = AddComplex(C[r][2], MultiplyComplex(C[r][4], MakeComplex(a, 0.0)));
    }
    for (int c = 0; c <= LastStateColumn; ++c) {
        C[1][c] = SubtractComplex(C[1][c], ScaleComplex(a, C[5][c]));
        C[2][c] = AddComplex(C[2][c], ScaleComplex(a, C[4][c]));
    }
    return true;
}

void BeamSolver::ShiftComplianceByLever(double P, double a)
{
    const double q = P * a;
    if (q == 0 && P == 0 && ShiftWithoutPreload(a)) return;
    ComplianceRows &C = WorkCompliance;
    ComplianceRows &N = LeverCopy;
    const TComplex one = MakeComplex(1.0, 0.0);
    const TComplex A00 = AddComplex(one, ScaleComplex(q, C[4][4]));
    const TComplex A01 = ScaleComplex(q, C[4][5]);
    const TComplex A10 = ScaleComplex(q, C[5][4]);
    const TComplex A11 = AddComplex(one, ScaleComplex(q, C[5][5]));
    const TComplex pivot5 = SubtractComplex(A11, DivideComplex(MultiplyComplex(A10, A01), A00));
    const TComplex lever = MakeComplex(a, 0.0);

    for (int c = 0; c <= LastStateColumn; ++c) {
        TComplex x4 = C[4][c];
        TComplex x5 = C[5][c];
        if (c == 1) {
            x4 = SubtractComplex(x4, ScaleComplex(a, C[4][5]));
            x5 = SubtractComplex(x5, ScaleComplex(a, C[5][5]));
        } else if (c == 2) {
            x4 = AddComplex(x4, ScaleComplex(a, C[4][4]));
            x5 = AddComplex(x5, ScaleComplex(a, C[5][4]));
        }
        const TComplex y5 = DivideComplex(
            SubtractComplex(x5, DivideComplex(MultiplyComplex(A10, x4), A00)), pivot5);
        const TComplex y4 = DivideComplex(SubtractComplex(x4, MultiplyComplex(A01, y5)), A00);
        TComplex g4 = ScaleComplex(-q, y4);
        TComplex g5 = ScaleComplex(-q, y5);
        if (c == 2) g4 = AddComplex(g4, lever);
        if (c == 1) g5 = SubtractComplex(g5, lever);
        for (int r = 0; r < 6; ++r)
            N[r][c] = AddComplex(AddComplex(C[r][c], MultiplyComplex(C[r][4], g4)),
                                 MultiplyComplex(C[r][5], g5));
    }
    for (int c = 0; c <= LastStateColumn; ++c) {
        N[1][c] = SubtractComplex(N[1][c], ScaleComplex(a, N[5][c]));
        N[2][c] = AddComplex(N[2][c], ScaleComplex(a, N[4][c]));
    }
    for (int r = 0; r < 6; ++r)
        std::swap(C[r], N[r]);
}
