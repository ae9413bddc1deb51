/*
 * Computes one member's harmonic response. It first checks the records and, in joint mode, the
 * member's flexibility matrix, then copies the solver's settings into a compliance sweep and runs
 * it. A member with only real loads and no damping that counts is swept first by the real sweep.
 * Those results are kept only if every node value, and in joint mode every entry of the member's
 * matrix, is finite; otherwise the solver's own complex sweep runs again over the same records.
 * Either way, the forces in the free-end springs are then measured from the end nodes' motions.
 */
#include "BeamSolver.h"
#include "RecordChecks.h"
#include "SolverError.h"

#include <cmath>
#include <string>

void BeamSolver::ComputeBeamResponse(ElementRecords &records, int LastElement, int MemberNumber,
                                     bool Ring, double Omega)
{
    // With LastElement below 1 the call returns before any check and leaves the records and
    // FreeEndForces untouched.
    if (LastElement < 1) return;
    if (records.size() < static_cast<std::size_t>(LastElement) + 1)
        throw SolverError("the element array holds " + std::to_string(records.size()) +
                          " records, the solve needs " + std::to_string(LastElement + 1));
    if (Ring && MemberNumber >= 1)
        throw SolverError("a ring member has no joint flexibility matrix; split the ring first");
    for (int e = 0; e <= LastElement; ++e)
        CheckRecordArrays(records[e], e);

    const bool jointMode = MemberNumber >= 1;
    const int jointColumns =
        jointMode ? CheckJointMatrixForMember(records, LastElement, MemberNumber - 1) : 0;

    // Both sweeps get the same settings, so the real one is set up exactly as the complex one
    // would be. Example: no ring and a matrix of 2 joints give FirstJointColumn 7 and
    // PrepareWorkCompliance(6 + 12 = 18), that is, columns 0 to 18.
    const auto prepare = [&](auto &sweep) {
        sweep.FreeEndCompliance = FreeEndCompliance;
        sweep.FreeEndTurnCompliance = FreeEndTurnCompliance;
        sweep.FreeEndLoads = FreeEndLoads;
        sweep.JointInfluenceMode = jointMode;
        sweep.RingMode = Ring;
        sweep.FirstJointColumn = (Ring ? 12 : 6) + 1;
        sweep.MemberMatrixIndex = MemberNumber - 1;
        sweep.EndRows = EndRows;
        sweep.JointMatrices = &JointFlexibilityMatrices;
        sweep.PrepareWorkCompliance(sweep.FirstJointColumn - 1 + jointColumns);
    };
    // A member whose values are all real takes the real parts alone. Should a
    // value that is not finite arise there, the complex sweep, where 0 * inf
    // makes its NaN, runs as well and its results count.
    bool realLoads = true;
    // Any free-end load with a nonzero imaginary part sends the member straight to the complex
    // sweep.
    for (const auto &end : FreeEndLoads)
        for (const TComplex &value : end)
            realLoads = realLoads && value.Im == 0;
    if (realLoads && IsRealMember(records, LastElement, Omega)) {
        prepare(realSweep_);
        realSweep_.Sweep(records, LastElement, Ring, Omega);
        // FreeEnds is copied from the real sweep because MeasureFreeEndForces reads this object's
        // FreeEnds, which the real sweep never sets.
        if (ResultsFinite(records, LastElement, jointMode ? MemberNumber - 1 : -1)) {
            FreeEnds = realSweep_.FreeEnds;
            MeasureFreeEndForces(records, LastElement);
            return;
        }
    }
    prepare(*this);
    Sweep(records, LastElement, Ring, Omega);
    MeasureFreeEndForces(records, LastElement);
}

void BeamSolver::MeasureFreeEndForces(const ElementRecords &records, int LastElement)
{
    for (std::size_t end = 0; end < 2; ++end) {
        // End 0 is record 0 and end 1 is record LastElement. Rows 0 to 2 divide by the
        // translational free-end compliance, rows 3 to 5 by the turn compliance.
        const TLR &record = records[end == 0 ? 0 : static_cast<std::size_t>(LastElement)];
        for (std::size_t r = 0; r < 6; ++r) {
            const long double compliance = r < 3 ? FreeEndCompliance : FreeEndTurnCompliance;
            const TComplex &motion =
                r < 3 ? record.NodeDisplacements[r] : record.NodeRotations[r - 3];
            FreeEndForces[end][r] = FreeEnds[end][r]
                                        ? TComplex{motion.Re / compliance, motion.Im / compliance}
                                        : TComplex{};
        }
    }
}

namespace {

bool Finite(const TCan &values)
{
    for (const TComplex &value : values)
        if (!IsFiniteValue(value)) return false;
    return true;
}

} // namespace

bool BeamSolver::IsRealMember(const ElementRecords &records, int LastElement, double Omega)
{
    // The sweep's imaginary parts are the frequency times a damping, so an infinite or NaN
    // frequency could make a NaN even from a zero damping.
    if (!std::isfinite(Omega)) return false;
    for (int e = 0; e <= LastElement; ++e) {
        const TLR &r = records[static_cast<std::size_t>(e)];
        // Loads, and a joint sub-model's compliances, kept whether present or not.
        for (const TComplex &value : r.NodeLoads.Values)
            if (value.Im != 0) return false;
        // Every imaginary part the sweep makes is the frequency times a damping.
        const auto undamped = [Omega](double factor) {
            // At frequency 0 any finite factor gives the imaginary part 0 * factor = 0; at any
            // other frequency only a zero factor does.
            return Omega == 0 ? std::isfinite(factor) : factor == 0;
        };
        if (!undamped(r.LossE) || !undamped(r.LossG)) return false;
        for (const TA_3 &values : r.MemberDamping)
            for (const double value : values)
                if (!undamped(value)) return false;
        const auto rowsUndamped = [&](const auto &rows, std::size_t column) {
            for (const auto &row : rows)
                if (row.size() > column && !undamped(row[column])) return false;
            return true;
        };
        if (!rowsUndamped(r.Support.Axes, 4) || !rowsUndamped(r.Support.Turns, 1) ||
            !rowsUndamped(r.AddedMass.Axes, 4) || !rowsUndamped(r.AddedMass.Turns, 1) ||
            !rowsUndamped(r.SprungMass.Axes, 4) || !rowsUndamped(r.SprungMass.Axes, 5) ||
            !rowsUndamped(r.Foundation.Axes, 1) || !rowsUndamped(r.RotFoundation.Axes, 1))
            return false;
    }
    return true;
}

bool BeamSolver::ResultsFinite(const ElementRecords &records, int LastElement,
                               int matrixIndex) const
{
    for (int e = 0; e <= LastElement; ++e) {
        const TLR &r = records[static_cast<std::size_t>(e)];
        if (!Finite(r.NodeForces) || !Finite(r.NodeMoments) || !Finite(r.NodeDisplacements) ||
            !Finite(r.NodeRotations))
            return false;
    }
    if (matrixIndex < 0) return true;
    // In joint mode the member's filled flexibility matrix must be finite as well.
    for (const std::vector<TComplex> &row :
         JointFlexibilityMatrices[static_cast<std::size_t>(matrixIndex)])
        for (const TComplex &value : row)
            if (!IsFiniteValue(value)) return false;
    return true;
}

int BeamSolver::CheckJointMatrixForMember(const ElementRecords &records, int LastElement,
                                          int matrixIndex) const
{
    const vPO &matrix = JointMatrixAt(matrixIndex, "the member being solved");
    const int joints = CheckJointMatrixShape(matrix, matrixIndex);
    // Each end row and each joint node's index must lie in 0 .. joints - 1, or the sweep would
    // address a connection the matrix lacks.
    for (const int row : EndRows)
        if (row >= joints)
            throw SolverError("an end's connection " + std::to_string(row) + " lies outside the " +
                              std::to_string(joints) + " connections of flexibility matrix " +
                              std::to_string(matrixIndex));
    for (int e = 0; e <= LastElement; ++e) {
        const TKno &node = records[e].Node;
        if (node.IsJoint && (node.JointIndex < 0 || node.JointIndex >= joints))
            throw SolverError("joint node at element record " + std::to_string(e) +
                              " has joint index " + std::to_string(node.JointIndex) +
                              ", outside the " + std::to_string(joints) +
                              " joints of flexibility matrix " + std::to_string(matrixIndex));
    }
    // The joint columns the work compliance needs: 3 joints give 18 columns after the fixed ones.
    return 6 * joints;
}
