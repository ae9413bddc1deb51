// The compliance sweep of one member, for complex values (TComplex) and for
// members whose values are all real (TReal: static or undamped), which take
// the real parts alone through the same operations in the same order.
#pragma once

#include "ElementRecord.h"
#include "SolverTypes.h"

#include <array>
#include <functional>
#include <vector>

using AxisRotation = std::array<std::array<double, 3>, 3>;

// A value of the sweep from its real and imaginary part; a real sweep keeps
// only the real one (the imaginary part of its inputs is zero).
template <typename T> T MakeValue(long double re, long double im);
template <> inline TComplex MakeValue<TComplex>(long double re, long double im)
{
    return TComplex{re, im};
}
template <> inline TReal MakeValue<TReal>(long double re, long double)
{
    return TReal{re};
}

template <typename T> T ValueOf(const TComplex &z)
{
    return MakeValue<T>(z.Re, z.Im);
}

inline TComplex ToComplex(const TComplex &z)
{
    return z;
}

// Six values (forces k, n, b, moments about k, n, b, or the six directions)
// at each end of a member: [0] node 0, [1] node LastElement.
using EndValues = std::array<std::array<TComplex, 6>, 2>;
using EndFlags = std::array<std::array<bool, 6>, 2>;

template <typename T> class ComplianceSweep
{
public:
    // Rows: displacements k, n, b and rotations about k, n, b at the current
    // point. Columns 0-5: unit forces k, n, b and moments k, n, b; 6: loads;
    // then ring and joint columns.
    using Rows = std::array<std::vector<T>, 6>;
    using Loads = std::array<T, 6>;

    // The sweeps and the ring closure of records 0 .. LastElement; the state
    // (modes, columns, matrices) is set by the caller.
    void Sweep(ElementRecords &records, int LastElement, bool Ring, double Omega);

    // Running compliance and its moves along the member.
    void PrepareWorkCompliance(int lastStateColumn);
    void InitNodeCompliance(const ElementRecords &records, int E, double Omega);
    void RotateCompliance(const ElementRecords &records, int E, int Direction);
    void AddHalfElementCompliance(const ElementRecords &records, int E, int LastElement,
                                  int Direction, double Omega);
    void ShiftComplianceByLever(double P, double a);
    bool ShiftWithoutPreload(double a);
    static AxisRotation BuildAxisRotation(long double theta, int Sign, int AxisCode);
    void RotateComplianceColumns(const AxisRotation &R);
    void RotateComplianceRows(const AxisRotation &R);

    // Items and loads at a node.
    void AttachNodeStiffness(int Kind, const ElementRecords &records, int E, double Omega);
    static double GetSignFactor(double x);
    void AddNodeLoads(const ElementRecords &records, int E, int Mode);
    // The node's support (attachment kind 0) with the motion of its ground
    // (SupportMotions) in the directions it holds; Mode as for AddNodeLoads.
    void AttachMovedSupport(const ElementRecords &records, int E, double Omega, int Mode);
    void AddLoadDisplacement(const Loads &P, int Mode);

    // Joining the forward and backward sweeps.
    void SolveNodeCut(ElementRecords &records, int Mode, int E);
    void ExpressRingNodeState(int Mode, int E);
    void SolveRingClosure(int LastElement, Loads &X);

    // Compliance an end node starts with when nothing of its own holds it (no
    // mass, damping or frequency): a weak spring to the ground, for its
    // displacements and for its rotations. A static result that changes with
    // them is held by nothing else.
    static constexpr long double DefaultFreeEndCompliance = 333.0L;
    long double FreeEndCompliance = DefaultFreeEndCompliance;
    long double FreeEndTurnCompliance = DefaultFreeEndCompliance;
    // Per end and direction: whether the last sweep started it with the
    // free-end compliance.
    EndFlags FreeEnds{};
    // The directions in which a node starts a sweep with the free-end
    // compliance: where nothing of its own (mass, damping) holds it.
    static std::array<bool, 6> StartsFree(const TLR &record, double Omega);
    // Loads on the two end nodes, each component taken only where that end
    // starts with the free-end compliance: what those springs carried is
    // given back through them (FreeEndGiveBack.h).
    EndValues FreeEndLoads{};
    // In joint-influence mode, the connection of each end that meets no
    // joint node: its unit loads enter the columns, and its motions the
    // rows, of that connection in the flexibility matrix, as a joint node's
    // do; -1 for none.
    std::array<int, 2> EndRows{-1, -1};

    bool RingMode = false;
    bool JointInfluenceMode = false;
    int LastStateColumn = 6;
    int FirstJointColumn = 7;
    int MemberMatrixIndex = -1;
    Rows WorkCompliance;
    // The forward compliance of a node as the backward sweep needs it: a
    // ring keeps every node's (LastStateColumn + 2 columns, the node states
    // written back); otherwise every Stride-th node's is kept and a block of
    // Stride nodes is swept forward again from it when the backward sweep
    // reaches it, through the same operations, so the values are the same.
    // Only during a sweep.
    const Rows &StoredCompliance(int q);
    std::vector<Rows> NodeCompliances;
    std::vector<Rows> BlockCompliances;
    int Stride = 1;
    // A member of up to this many nodes is kept whole and swept once.
    int SmallestStride = 64;
    // Where joint-influence mode writes the member's joint rows: the solver's
    // JointFlexibilityMatrices, set before every sweep.
    std::vector<vPO> *JointMatrices = nullptr;

protected:
    int JointColumnBase(const TLR &record, int E) const;

private:
    void ApplyAttachment(const std::array<T, 6> &K, double oa, double ob, double e1, double e2);
    void StoreNodeCompliance(int E);
    void ForwardStep(const ElementRecords &records, int e, int LastElement, double Omega);
    void SweepBlockAgain(int first);
    void SweepForward(const ElementRecords &records, int LastElement, double Omega);
    void SweepBackward(ElementRecords &records, int LastElement, double Omega);
    void AttachNodeItems(const ElementRecords &records, int E, double Omega, int Mode,
                         bool reversed);
    void CutAtNode(ElementRecords &records, int Mode, int E);
    void AddFreeEndLoad(int end);
    void AddUnitColumns(int end, int E);
    void WriteConnectionRows(TLR &record, int q, int connection,
                             const std::function<void(int, Loads &)> &backSubstitute);
    void WriteRingResults(ElementRecords &records, int LastElement, const Loads &X);

    // Whether the last InitNodeCompliance started each direction free.
    std::array<bool, 6> startedFree_{};
    // The columns of WorkCompliance that may hold a value other than a zero,
    // ascending: those before the first joint column, and the columns of the
    // joints and free ends the sweep has passed. The others are zeros, which
    // every step would leave zeros, so the steps pass them by. A ring keeps
    // every column.
    std::vector<int> liveColumns_;
    // Per column, the node where the forward sweep made it live (-1: not
    // yet), so that a block swept again starts with the columns live there.
    std::vector<int> liveFrom_;
    void ResetLiveColumns(bool all);
    void MakeLive(int first, int count);
    // Runs f(c) for every live column c, ascending.
    template <typename F> void ForEachLive(F &&f) const
    {
        const int count = static_cast<int>(liveColumns_.size());
        if (count > 0 && liveColumns_.back() == count - 1) {
            for (int c = 0; c < count; ++c)
                f(c);
            return;
        }
        for (const int c : liveColumns_)
            f(c);
    }
    // The first and the last node with rows of the flexibility matrix.
    int firstConnection_ = 0;
    int lastConnection_ = 0;
    void DropPassedColumns(int E, int direction);
    // Work copies kept between steps so that a sweep does not allocate per node.
    Rows TurnCopy;
    Rows LeverCopy;
    Rows CutMatrix;
    Rows RingState;
    std::vector<int> NonZeroColumns;
    // The backward sweep's running compliance while a block is swept again.
    Rows BackwardCompliance;
    // What the block sweeps need of the sweep in progress.
    const ElementRecords *sweptRecords_ = nullptr;
    int sweptLast_ = -1;
    double sweptOmega_ = 0.0;
    bool keepAll_ = true;
    int blockFirst_ = -1;
};
