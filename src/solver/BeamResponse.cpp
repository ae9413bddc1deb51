#include "BeamSolver.h"
#include "RecordChecks.h"
#include "SolverError.h"

#include <string>

void BeamSolver::ComputeBeamResponse(ElementRecords &records, int LastElement, int MemberNumber,
                                     bool Ring, double Omega)
{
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

    JointInfluenceMode = jointMode;
    RingMode = Ring;
    FirstJointColumn = (Ring ? 12 : 6) + 1;
    MemberMatrixIndex = MemberNumber - 1;
    PrepareWorkCompliance(FirstJointColumn - 1 + jointColumns);
    const std::size_t storedColumns = static_cast<std::size_t>(LastStateColumn) + 2;
    NodeCompliances.resize(static_cast<std::size_t>(LastElement) + 1);
    for (ComplianceRows &node : NodeCompliances)
        for (auto &row : node)
            row.assign(storedColumns, TComplex{});

    SweepForward(records, LastElement, Omega);
    SweepBackward(records, LastElement, Omega);
    if (!Ring) return;
    LoadVector X;
    X.fill(MakeComplex(0.0, 0.0));
    SolveRingClosure(LastElement, X);
    WriteRingResults(records, LastElement, X);
}

int BeamSolver::CheckJointMatrixForMember(const ElementRecords &records, int LastElement,
                                          int matrixIndex) const
{
    const vPO &matrix = JointMatrixAt(matrixIndex, "the member being solved");
    const int joints = CheckJointMatrixShape(matrix, matrixIndex);
    for (int e = 0; e <= LastElement; ++e) {
        const TKno &node = records[e].Node;
        if (node.IsJoint && (node.JointIndex < 0 || node.JointIndex >= joints))
            throw SolverError("joint node at element record " + std::to_string(e) +
                              " has joint index " + std::to_string(node.JointIndex) +
                              ", outside the " + std::to_string(joints) +
                              " joints of flexibility matrix " + std::to_string(matrixIndex));
    }
    return 6 * joints;
}

void BeamSolver::StoreNodeCompliance(int E)
{
    ComplianceRows &stored = NodeCompliances[static_cast<std::size_t>(E)];
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c <= LastStateColumn; ++c)
            stored[r][c] = WorkCompliance[r][c];
}

void BeamSolver::AttachNodeItems(const ElementRecords &records, int E, double Omega, bool reversed)
{
    const TLR &record = records[static_cast<std::size_t>(E)];
    // Support, foundation, added mass, sprung mass; the backward sweep inside the
    // member meets them in the opposite order.
    const std::array<int, 4> kinds{0, 3, 1, 2};
    for (int i = 0; i < 4; ++i) {
        const int kind = kinds[reversed ? 3 - i : i];
        const bool present = kind == 0   ? record.Support.Present
                             : kind == 3 ? record.Foundation.Present
                             : kind == 1 ? record.AddedMass.Present
                                         : record.SprungMass.Present;
        if (present) AttachNodeStiffness(kind, records, E, Omega);
    }
}

void BeamSolver::SweepForward(const ElementRecords &records, int LastElement, double Omega)
{
    // Only a joint sub-model starts with a joint node; its inner elements are
    // visited once instead of twice.
    const bool halves = !records[0].Node.IsJoint;
    InitNodeCompliance(records, 0, Omega);
    RotateCompliance(records, 0, +1);
    AttachNodeItems(records, 0, Omega, false);
    AddNodeLoads(records, 0, +1);
    StoreNodeCompliance(0);
    for (int e = 1; e <= LastElement; ++e) {
        if (halves) AddHalfElementCompliance(records, e, LastElement, +1, Omega);
        RotateCompliance(records, e, +1);
        AddHalfElementCompliance(records, e, LastElement, +1, Omega);
        if (e < LastElement) {
            AttachNodeStiffness(4, records, e, Omega);
            AttachNodeItems(records, e, Omega, false);
            AddNodeLoads(records, e, 0);
        }
        StoreNodeCompliance(e);
    }
}

void BeamSolver::SweepBackward(ElementRecords &records, int LastElement, double Omega)
{
    const bool halves = !records[0].Node.IsJoint;
    InitNodeCompliance(records, LastElement, Omega);
    AttachNodeItems(records, LastElement, Omega, false);
    AddNodeLoads(records, LastElement, -1);
    CutAtNode(records, 0, LastElement);
    for (int d = LastElement; d >= 1; --d) {
        if (d < LastElement) {
            AddNodeLoads(records, d, 0);
            AttachNodeItems(records, d, Omega, true);
            AttachNodeStiffness(4, records, d, Omega);
        }
        AddHalfElementCompliance(records, d, LastElement, -1, Omega);
        RotateCompliance(records, d, -1);
        if (halves) AddHalfElementCompliance(records, d, LastElement, -1, Omega);
        CutAtNode(records, 1, d);
    }
}

void BeamSolver::CutAtNode(ElementRecords &records, int Mode, int E)
{
    if (RingMode)
        ExpressRingNodeState(Mode, E);
    else
        SolveNodeCut(records, Mode, E);
}

void BeamSolver::WriteRingResults(ElementRecords &records, int LastElement, const LoadVector &X)
{
    for (int e = 0; e <= LastElement; ++e) {
        const ComplianceRows &N = NodeCompliances[static_cast<std::size_t>(e)];
        TLR &record = records[static_cast<std::size_t>(e)];
        for (int r = 0; r < 6; ++r) {
            TComplex du = MultiplyComplex(X[0], N[r][1]);
            TComplex df = MultiplyComplex(X[0], N[r][8]);
            for (int k = 1; k < 6; ++k) {
                du = AddComplex(du, MultiplyComplex(X[k], N[r][1 + k]));
                df = AddComplex(df, MultiplyComplex(X[k], N[r][8 + k]));
            }
            const TComplex u = AddComplex(N[r][0], du);
            const TComplex f = AddComplex(N[r][7], df);
            if (r < 3) {
                record.NodeDisplacements[r] = u;
                record.NodeForces[r] = f;
            } else {
                record.NodeRotations[r - 3] = u;
                record.NodeMoments[r - 3] = f;
            }
        }
    }
}
