#include "ComplianceSweep.h"
#include "RecordChecks.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Below this modulus a node's own stiffness counts as absent; the node then starts
// with a large compliance (practically free, FreeEndCompliance) instead of an
// infinite one.
constexpr double VanishingStiffness = 1e-99;

} // namespace

template <typename T> void ComplianceSweep<T>::PrepareWorkCompliance(int lastStateColumn)
{
    LastStateColumn = lastStateColumn;
    const std::size_t columns = static_cast<std::size_t>(lastStateColumn) + 1;
    for (int r = 0; r < 6; ++r) {
        WorkCompliance[r].assign(columns, T{});
        TurnCopy[r].assign(columns, T{});
        LeverCopy[r].assign(columns, T{});
        CutMatrix[r].assign(columns, T{});
        RingState[r].assign(columns + 1, T{});
    }
    ResetLiveColumns(true);
    liveFrom_.assign(columns, -1);
}

template <typename T> void ComplianceSweep<T>::ResetLiveColumns(bool all)
{
    const int last =
        all || RingMode ? LastStateColumn : std::min(LastStateColumn, FirstJointColumn - 1);
    liveColumns_.clear();
    for (int c = 0; c <= last; ++c)
        liveColumns_.push_back(c);
}

template <typename T> void ComplianceSweep<T>::MakeLive(int first, int count)
{
    for (int c = first; c < first + count && c <= LastStateColumn; ++c) {
        const auto at = std::lower_bound(liveColumns_.begin(), liveColumns_.end(), c);
        if (at == liveColumns_.end() || *at != c) liveColumns_.insert(at, c);
    }
}

namespace {

// The node's own dynamic stiffness in its six directions: its mass and
// rotary inertia, and its damping.
template <typename T> std::array<T, 6> OwnStiffness(const TLR &record, double Omega)
{
    const double omega2 = Omega * Omega;
    std::array<T, 6> K;
    for (int r = 0; r < 3; ++r) {
        K[r] = AddComplex(ScaleComplex(Omega, MakeValue<T>(0.0, MemberDampingValue(record, r))),
                          ScaleComplex(omega2, MakeValue<T>(-record.LumpedMass, 0.0)));
        K[3 + r] =
            AddComplex(ScaleComplex(Omega, MakeValue<T>(0.0, MemberDampingValue(record, 3 + r))),
                       ScaleComplex(omega2, MakeValue<T>(-record.RotaryInertia[r], 0.0)));
    }
    return K;
}

} // namespace

template <typename T>
std::array<bool, 6> ComplianceSweep<T>::StartsFree(const TLR &record, double Omega)
{
    const std::array<TComplex, 6> K = OwnStiffness<TComplex>(record, Omega);
    std::array<bool, 6> free{};
    for (int r = 0; r < 6; ++r)
        free[r] = GetComplexModulus(K[r]) < VanishingStiffness;
    return free;
}

template <typename T>
void ComplianceSweep<T>::InitNodeCompliance(const ElementRecords &records, int E, double Omega)
{
    const TLR &record = RecordAt(records, E);
    const std::array<T, 6> K = OwnStiffness<T>(record, Omega);
    for (auto &row : WorkCompliance)
        for (int c = 0; c <= LastStateColumn; ++c)
            row[c] = MakeValue<T>(0.0, 0.0);
    ResetLiveColumns(false);
    startedFree_ = StartsFree(record, Omega);
    for (int r = 0; r < 6; ++r) {
        if (startedFree_[r])
            WorkCompliance[r][r] =
                MakeValue<T>(r < 3 ? FreeEndCompliance : FreeEndTurnCompliance, 0.0L);
        else
            WorkCompliance[r][r] = DivideRealByComplex(1.0, K[r]);
    }
}

template <typename T>
void ComplianceSweep<T>::AddHalfElementCompliance(const ElementRecords &records, int E,
                                                  int LastElement, int Direction, double Omega)
{
    const TLR &record = RecordAt(records, E);
    if (record.Node.IsJoint || record.Node.JointIndex < 0) return;
    const double h = record.Length * 0.5;
    if (RecordAt(records, 0).Node.IsJoint && h < 0 && LastElement == 3) {
        // Inner element of a joint sub-model: its compliances are the joint's own.
        RequireCount(record.NodeLoads.Values.size(), 6, E, "NodeLoads (joint compliances)");
        for (int r = 0; r < 6; ++r)
            WorkCompliance[r][r] =
                AddComplex(WorkCompliance[r][r], ValueOf<T>(record.NodeLoads.Values[r]));
        return;
    }
    // A negative length marks a record that is no element: it adds no flexibility.
    if (!(h > 0)) return;

    const double A = record.Section[0];
    const double Emod = record.YoungsModulus;
    const T lossE = MakeValue<T>(1.0, Omega * record.LossE);
    const T lossG = MakeValue<T>(1.0, Omega * record.LossG);
    std::array<T, 6> S;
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
template <typename T> bool ComplianceSweep<T>::ShiftWithoutPreload(double a)
{
    Rows &C = WorkCompliance;
    if (!std::isfinite(a)) return false;
    // x - x is a zero for every finite x and NaN otherwise: one sum holds the
    // finiteness of the bending columns and rows, and of the lever's columns
    // as the general path forms them before it scales them by zero.
    T check = MakeValue<T>(0.0, 0.0);
    const auto add = [&check](const T &x) { check = AddComplex(check, SubtractComplex(x, x)); };
    for (int r = 0; r < 6; ++r) {
        add(C[r][4]);
        add(C[r][5]);
    }
    ForEachLive([&](int c) {
        add(C[4][c]);
        add(C[5][c]);
    });
    for (int r = 4; r < 6; ++r) {
        add(SubtractComplex(C[r][1], ScaleComplex(a, C[r][5])));
        add(AddComplex(C[r][2], ScaleComplex(a, C[r][4])));
    }
    if (!IsZeroValue(check)) return false;
    const T lever = MakeValue<T>(a, 0.0);
    const T minusLever = MakeValue<T>(-a, 0.0);
    for (int r = 0; r < 6; ++r) {
        C[r][1] = AddComplex(C[r][1], MultiplyComplex(C[r][5], minusLever));
        C[r][2] = AddComplex(C[r][2], MultiplyComplex(C[r][4], lever));
    }
    ForEachLive([&](int c) {
        C[1][c] = SubtractComplex(C[1][c], ScaleComplex(a, C[5][c]));
        C[2][c] = AddComplex(C[2][c], ScaleComplex(a, C[4][c]));
    });
    return true;
}

template <typename T> void ComplianceSweep<T>::ShiftComplianceByLever(double P, double a)
{
    const double q = P * a;
    if (q == 0 && P == 0 && ShiftWithoutPreload(a)) return;
    Rows &C = WorkCompliance;
    Rows &N = LeverCopy;
    const T one = MakeValue<T>(1.0, 0.0);
    const T A00 = AddComplex(one, ScaleComplex(q, C[4][4]));
    const T A01 = ScaleComplex(q, C[4][5]);
    const T A10 = ScaleComplex(q, C[5][4]);
    const T A11 = AddComplex(one, ScaleComplex(q, C[5][5]));
    const T pivot5 = SubtractComplex(A11, DivideComplex(MultiplyComplex(A10, A01), A00));
    const T lever = MakeValue<T>(a, 0.0);

    ForEachLive([&](int c) {
        T x4 = C[4][c];
        T x5 = C[5][c];
        if (c == 1) {
            x4 = SubtractComplex(x4, ScaleComplex(a, C[4][5]));
            x5 = SubtractComplex(x5, ScaleComplex(a, C[5][5]));
        } else if (c == 2) {
            x4 = AddComplex(x4, ScaleComplex(a, C[4][4]));
            x5 = AddComplex(x5, ScaleComplex(a, C[5][4]));
        }
        const T y5 = DivideComplex(
            SubtractComplex(x5, DivideComplex(MultiplyComplex(A10, x4), A00)), pivot5);
        const T y4 = DivideComplex(SubtractComplex(x4, MultiplyComplex(A01, y5)), A00);
        T g4 = ScaleComplex(-q, y4);
        T g5 = ScaleComplex(-q, y5);
        if (c == 2) g4 = AddComplex(g4, lever);
        if (c == 1) g5 = SubtractComplex(g5, lever);
        for (int r = 0; r < 6; ++r)
            N[r][c] = AddComplex(AddComplex(C[r][c], MultiplyComplex(C[r][4], g4)),
                                 MultiplyComplex(C[r][5], g5));
    });
    ForEachLive([&](int c) {
        N[1][c] = SubtractComplex(N[1][c], ScaleComplex(a, N[5][c]));
        N[2][c] = AddComplex(N[2][c], ScaleComplex(a, N[4][c]));
    });
    // N holds the live columns: with every column live it takes C's place,
    // otherwise those go back into C.
    if (liveColumns_.size() == static_cast<std::size_t>(LastStateColumn) + 1) {
        for (int r = 0; r < 6; ++r)
            std::swap(C[r], N[r]);
        return;
    }
    for (int r = 0; r < 6; ++r)
        ForEachLive([&](int c) { C[r][c] = N[r][c]; });
}

// The complex sweep and the real one.
template std::array<bool, 6> ComplianceSweep<TComplex>::StartsFree(const TLR &, double);
template void ComplianceSweep<TComplex>::PrepareWorkCompliance(int);
template void ComplianceSweep<TComplex>::ResetLiveColumns(bool);
template void ComplianceSweep<TComplex>::MakeLive(int, int);
template void ComplianceSweep<TComplex>::InitNodeCompliance(const ElementRecords &, int, double);
template void ComplianceSweep<TComplex>::AddHalfElementCompliance(const ElementRecords &, int, int,
                                                                  int, double);
template bool ComplianceSweep<TComplex>::ShiftWithoutPreload(double);
template void ComplianceSweep<TComplex>::ShiftComplianceByLever(double, double);
template std::array<bool, 6> ComplianceSweep<TReal>::StartsFree(const TLR &, double);
template void ComplianceSweep<TReal>::PrepareWorkCompliance(int);
template void ComplianceSweep<TReal>::ResetLiveColumns(bool);
template void ComplianceSweep<TReal>::MakeLive(int, int);
template void ComplianceSweep<TReal>::InitNodeCompliance(const ElementRecords &, int, double);
template void ComplianceSweep<TReal>::AddHalfElementCompliance(const ElementRecords &, int, int,
                                                               int, double);
template bool ComplianceSweep<TReal>::ShiftWithoutPreload(double);
template void ComplianceSweep<TReal>::ShiftComplianceByLever(double, double);
