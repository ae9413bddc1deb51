// The sweeps along a member: forward to store the compliance at every node,
// backward to cut at every node, and a ring's closure.
#include "ComplianceSweep.h"
#include "RecordChecks.h"
#include "SolverError.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

// Sizes the stored compliances, runs the forward sweep and then the backward one, and for a ring
// solves and writes the closure. Outside ring mode only checkpoints and one block are kept.
// StoredCompliance rebuilds any other block from its checkpoint, which is why the records, last
// element and Omega are remembered.
template <typename T>
void ComplianceSweep<T>::Sweep(ElementRecords &records, int LastElement, bool Ring, double Omega)
{
    const int nodes = LastElement + 1;
    keepAll_ = Ring || RingMode;
    Stride = SmallestStride;
    // Stride grows to the first value whose square reaches the node count, never starting below
    // SmallestStride. With SmallestStride at most 10 and 100 nodes it stops at 10, so 10
    // checkpoints and a block of 10 are stored instead of 100 nodes.
    while (!keepAll_ && static_cast<long long>(Stride) * Stride < nodes)
        ++Stride;
    // A ring keeps every node, and a stride longer than the member is cut to the node count. The
    // max keeps Stride at least 1 for the divisions below.
    if (keepAll_ || Stride > nodes) Stride = std::max(nodes, 1);
    const std::size_t storedColumns =
        static_cast<std::size_t>(LastStateColumn) + (keepAll_ ? 2 : 1);
    const auto sized = [storedColumns](std::vector<Rows> &stored, int count) {
        stored.resize(static_cast<std::size_t>(count));
        for (Rows &node : stored)
            for (auto &row : node)
                row.assign(storedColumns, T{});
    };
    // Checkpoints sit at nodes 0, Stride, 2*Stride and so on, (nodes - 1) / Stride + 1 of them: 10
    // for nodes 0 to 99 with stride 10.
    sized(NodeCompliances, keepAll_ ? nodes : (nodes - 1) / Stride + 1);
    sized(BlockCompliances, keepAll_ ? 0 : std::min(Stride, nodes));
    // The copy gives BackwardCompliance the working rows' shape, so the swaps in SweepBlockAgain
    // exchange like-sized buffers.
    BackwardCompliance = WorkCompliance;
    // A value of -1 means the column is not yet live forward; StoreNodeCompliance records the
    // first node where each column is live.
    liveFrom_.assign(static_cast<std::size_t>(LastStateColumn) + 1, -1);
    // The nodes where connection rows are written: past the last of them
    // forward, and before the first backward, no cut needs a connection's
    // columns any more.
    firstConnection_ = std::numeric_limits<int>::max();
    // With no connection the bounds stay at max and -1, so DropPassedColumns resets the live
    // columns at the first node of either sweep.
    lastConnection_ = -1;
    if (JointInfluenceMode && !keepAll_) {
        const auto connection = [this](int e) {
            firstConnection_ = std::min(firstConnection_, e);
            lastConnection_ = std::max(lastConnection_, e);
        };
        for (int e = 0; e <= LastElement; ++e)
            if (records[static_cast<std::size_t>(e)].Node.IsJoint) connection(e);
        if (EndRows[0] >= 0) connection(0);
        if (EndRows[1] >= 0) connection(LastElement);
    }
    // These are remembered for SweepBlockAgain; a blockFirst_ of -1 means no block is held yet.
    sweptRecords_ = &records;
    sweptLast_ = LastElement;
    sweptOmega_ = Omega;
    blockFirst_ = -1;

    SweepForward(records, LastElement, Omega);
    SweepBackward(records, LastElement, Omega);
    if (Ring) {
        Loads X;
        // X goes to SolveRingClosure starting from zeros and is then read by WriteRingResults.
        X.fill(MakeValue<T>(0.0, 0.0));
        SolveRingClosure(LastElement, X);
        WriteRingResults(records, LastElement, X);
    }
    // The stored compliances are of no use after the sweep.
    NodeCompliances = {};
    BlockCompliances = {};
    // Once sweptRecords_ is null, StoredCompliance throws for any node after the sweep.
    sweptRecords_ = nullptr;
}

// Records, for each column live now, the first node where it was live. It then copies rows 0 to 5
// and columns 0 to LastStateColumn of the working compliance: at every node in a ring, otherwise
// at checkpoints and throughout the last block.
template <typename T> void ComplianceSweep<T>::StoreNodeCompliance(int E)
{
    for (const int c : liveColumns_)
        if (liveFrom_[static_cast<std::size_t>(c)] < 0) liveFrom_[static_cast<std::size_t>(c)] = E;
    const auto store = [this](Rows &stored) {
        for (int r = 0; r < 6; ++r)
            for (int c = 0; c <= LastStateColumn; ++c)
                stored[r][c] = WorkCompliance[r][c];
    };
    if (keepAll_) {
        store(NodeCompliances[static_cast<std::size_t>(E)]);
        return;
    }
    if (E % Stride == 0) store(NodeCompliances[static_cast<std::size_t>(E / Stride)]);
    // The last block, where the backward sweep starts, is kept as it comes.
    const int lastFirst = sweptLast_ / Stride * Stride;
    if (E >= lastFirst) {
        store(BlockCompliances[static_cast<std::size_t>(E - lastFirst)]);
        blockFirst_ = lastFirst;
    }
}

// Throws for a node outside 0 to sweptLast_ or after the sweep. Node 47 with stride 10 lies in the
// block starting at 40, slot 7, and that block is rebuilt first unless it is the one held.
template <typename T>
const typename ComplianceSweep<T>::Rows &ComplianceSweep<T>::StoredCompliance(int q)
{
    if (q < 0 || q > sweptLast_ || !sweptRecords_)
        throw SolverError("no stored compliance for node " + std::to_string(q));
    if (keepAll_) return NodeCompliances[static_cast<std::size_t>(q)];
    const int first = q / Stride * Stride;
    if (first != blockFirst_) SweepBlockAgain(first);
    return BlockCompliances[static_cast<std::size_t>(q - first)];
}

template <typename T> void ComplianceSweep<T>::SweepBlockAgain(int first)
{
    // The swaps set aside the backward sweep's working rows and live columns, and the swaps at the
    // end restore them. The rebuild therefore reruns forward steps without disturbing the backward
    // state.
    std::swap(WorkCompliance, BackwardCompliance);
    // The forward sweep's live columns at the block's first node.
    std::vector<int> backwardLive;
    std::swap(liveColumns_, backwardLive);
    // The live columns are those whose forward liveness began at or before the block's first node,
    // as liveFrom_ recorded.
    for (int c = 0; c <= LastStateColumn; ++c) {
        const int from = liveFrom_[static_cast<std::size_t>(c)];
        if (from >= 0 && from <= first) liveColumns_.push_back(c);
    }
    // Dropping as the forward sweep did at this node makes the rebuilt steps carry the same
    // columns.
    DropPassedColumns(first, +1);
    const Rows &start = NodeCompliances[static_cast<std::size_t>(first / Stride)];
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c <= LastStateColumn; ++c)
            WorkCompliance[r][c] = start[r][c];
    // While BlockCompliances is being overwritten, no block is marked as held.
    blockFirst_ = -1;
    // The last block may be shorter: with sweptLast_ 95 and stride 10, the block at 90 runs to 95.
    const int last = std::min(first + Stride - 1, sweptLast_);
    for (int e = first; e <= last; ++e) {
        // The block's first node comes from the checkpoint, and each later node takes the same
        // ForwardStep, store and drop as the forward sweep.
        if (e > first) ForwardStep(*sweptRecords_, e, sweptLast_, sweptOmega_);
        Rows &stored = BlockCompliances[static_cast<std::size_t>(e - first)];
        for (int r = 0; r < 6; ++r)
            for (int c = 0; c <= LastStateColumn; ++c)
                stored[r][c] = WorkCompliance[r][c];
        DropPassedColumns(e, +1);
    }
    blockFirst_ = first;
    std::swap(WorkCompliance, BackwardCompliance);
    std::swap(liveColumns_, backwardLive);
}

template <typename T>
void ComplianceSweep<T>::AttachNodeItems(const ElementRecords &records, int E, double Omega,
                                         int Mode, bool reversed)
{
    const TLR &record = records[static_cast<std::size_t>(E)];
    // Support, foundation, added mass, sprung mass; the backward sweep inside the
    // member meets them in the opposite order.
    const std::array<int, 4> kinds{0, 3, 1, 2};
    // Kind 0 goes to AttachMovedSupport with Mode, the others to AttachNodeStiffness with their
    // kind number. Reversed visits sprung mass, added mass, foundation, support.
    for (int i = 0; i < 4; ++i) {
        const int kind = kinds[reversed ? 3 - i : i];
        const bool present = kind == 0   ? record.Support.Present
                             : kind == 3 ? record.Foundation.Present
                             : kind == 1 ? record.AddedMass.Present
                                         : record.SprungMass.Present;
        if (!present) continue;
        if (kind == 0)
            AttachMovedSupport(records, E, Omega, Mode);
        else
            AttachNodeStiffness(kind, records, E, Omega);
    }
}

template <typename T>
void ComplianceSweep<T>::SweepForward(const ElementRecords &records, int LastElement, double Omega)
{
    // Node 0 is set up and rotated, FreeEnds[0] is read from startedFree_ right after, then items
    // and loads are attached with Mode +1 before the node is stored.
    InitNodeCompliance(records, 0, Omega);
    RotateCompliance(records, 0, +1);
    FreeEnds[0] = startedFree_;
    AttachNodeItems(records, 0, Omega, +1, false);
    AddNodeLoads(records, 0, +1);
    AddFreeEndLoad(0);
    if (JointInfluenceMode && EndRows[0] >= 0) AddUnitColumns(0, 0);
    StoreNodeCompliance(0);
    DropPassedColumns(0, +1);
    // Each step is followed by storing and dropping in this order, which SweepBlockAgain repeats
    // exactly.
    for (int e = 1; e <= LastElement; ++e) {
        ForwardStep(records, e, LastElement, Omega);
        StoreNodeCompliance(e);
        DropPassedColumns(e, +1);
    }
}

// Past the last connection forward (or the first backward) the columns of
// the connections are needed by no cut: the steps carry the node's own
// columns alone.
template <typename T> void ComplianceSweep<T>::DropPassedColumns(int E, int direction)
{
    // Example: with connections at nodes 3 and 12 of 0 to 20, the forward sweep resets from node
    // 12 on and the backward one from node 3 down.
    if (keepAll_ || !JointInfluenceMode) return;
    if (direction > 0 ? E >= lastConnection_ : E <= firstConnection_) ResetLiveColumns(false);
}

// From the stored compliance of node e - 1 to that of node e.
template <typename T>
void ComplianceSweep<T>::ForwardStep(const ElementRecords &records, int e, int LastElement,
                                     double Omega)
{
    // Only a joint sub-model starts with a joint node; its inner elements are
    // visited once instead of twice.
    const bool halves = !records[0].Node.IsJoint;
    if (halves) AddHalfElementCompliance(records, e, LastElement, +1, Omega);
    RotateCompliance(records, e, +1);
    AddHalfElementCompliance(records, e, LastElement, +1, Omega);
    // The last node's items and loads are left to the backward sweep, which attaches them with
    // Mode -1 where it starts.
    if (e < LastElement) {
        AttachNodeStiffness(4, records, e, Omega);
        AttachNodeItems(records, e, Omega, 0, false);
        AddNodeLoads(records, e, 0);
    }
}

template <typename T>
void ComplianceSweep<T>::SweepBackward(ElementRecords &records, int LastElement, double Omega)
{
    const bool halves = !records[0].Node.IsJoint;
    // Unlike node 0 forward, the last node is not rotated before its items are attached.
    InitNodeCompliance(records, LastElement, Omega);
    FreeEnds[1] = startedFree_;
    AttachNodeItems(records, LastElement, Omega, -1, false);
    AddNodeLoads(records, LastElement, -1);
    AddFreeEndLoad(1);
    if (JointInfluenceMode && EndRows[1] >= 0) AddUnitColumns(1, LastElement);
    // The end node is cut with Mode 0, and each step's node with Mode 1.
    CutAtNode(records, 0, LastElement);
    DropPassedColumns(LastElement, -1);
    for (int d = LastElement; d >= 1; --d) {
        // Each step mirrors ForwardStep in reverse: loads, items in reversed order and the kind-4
        // stiffness at node d, then the halves around the rotation, carrying the state from node d
        // to node d - 1.
        if (d < LastElement) {
            AddNodeLoads(records, d, 0);
            AttachNodeItems(records, d, Omega, 0, true);
            AttachNodeStiffness(4, records, d, Omega);
        }
        AddHalfElementCompliance(records, d, LastElement, -1, Omega);
        RotateCompliance(records, d, -1);
        if (halves) AddHalfElementCompliance(records, d, LastElement, -1, Omega);
        CutAtNode(records, 1, d);
        // Dropping is checked at d - 1, the node the step has reached.
        DropPassedColumns(d - 1, -1);
    }
}

// Where the end starts free, its load acts on the node like a node load.
template <typename T> void ComplianceSweep<T>::AddFreeEndLoad(int end)
{
    const std::array<TComplex, 6> &loads = FreeEndLoads[static_cast<std::size_t>(end)];
    Loads P;
    bool loaded = false;
    for (std::size_t r = 0; r < 6; ++r) {
        // A row loads the node only where the end starts free in that direction and its load is
        // nonzero; AddLoadDisplacement is skipped when no row does.
        const bool acts = FreeEnds[static_cast<std::size_t>(end)][r] && !IsZeroValue(loads[r]);
        P[r] = acts ? ValueOf<T>(loads[r]) : MakeValue<T>(0.0, 0.0);
        loaded = loaded || acts;
    }
    if (loaded) AddLoadDisplacement(P, 0);
}

// An end that meets no joint node is a connection of its own: unit loads
// there are unit forces at the current point, as at a joint node. Only the
// directions the end starts free in take loads there; the others' columns
// stay zeros.
template <typename T> void ComplianceSweep<T>::AddUnitColumns(int end, int E)
{
    const int connection = EndRows[static_cast<std::size_t>(end)];
    // Example: connection 2 owns six columns from FirstJointColumn + 12. A connection whose sixth
    // column would pass LastStateColumn is refused.
    const int base = FirstJointColumn + 6 * connection;
    if (connection < 0 || base + 5 > LastStateColumn)
        throw SolverError("the end at element record " + std::to_string(E) + " has connection " +
                          std::to_string(connection) + ", outside the " +
                          std::to_string((LastStateColumn - FirstJointColumn + 1) / 6) +
                          " connections of its flexibility matrix");
    Rows &C = WorkCompliance;
    for (int j = 0; j < 6; ++j) {
        if (!FreeEnds[static_cast<std::size_t>(end)][static_cast<std::size_t>(j)]) continue;
        // After the column is made live, column j of every row is added into column base + j, on
        // top of what it held.
        MakeLive(base + j, 1);
        for (int r = 0; r < 6; ++r)
            C[r][base + j] = AddComplex(C[r][base + j], C[r][j]);
    }
}

template <typename T> void ComplianceSweep<T>::CutAtNode(ElementRecords &records, int Mode, int E)
{
    if (RingMode)
        ExpressRingNodeState(Mode, E);
    else
        SolveNodeCut(records, Mode, E);
}

template <typename T>
void ComplianceSweep<T>::WriteRingResults(ElementRecords &records, int LastElement, const Loads &X)
{
    // A ring keeps every node, so StoredCompliance returns each one without a rebuild. This has to
    // run before Sweep clears the stored compliances.
    for (int e = 0; e <= LastElement; ++e) {
        const Rows &N = StoredCompliance(e);
        TLR &record = records[static_cast<std::size_t>(e)];
        for (int r = 0; r < 6; ++r) {
            // u = N[r][0] + sum of X[k]·N[r][1 + k], and f = N[r][7] + sum of X[k]·N[r][8 + k],
            // for k from 0 to 5. Rows 0 to 2 go to displacements and forces, rows 3 to 5 to
            // rotations and moments.
            T du = MultiplyComplex(X[0], N[r][1]);
            T df = MultiplyComplex(X[0], N[r][8]);
            for (int k = 1; k < 6; ++k) {
                du = AddComplex(du, MultiplyComplex(X[k], N[r][1 + k]));
                df = AddComplex(df, MultiplyComplex(X[k], N[r][8 + k]));
            }
            const T u = AddComplex(N[r][0], du);
            const T f = AddComplex(N[r][7], df);
            if (r < 3) {
                record.NodeDisplacements[r] = ToComplex(u);
                record.NodeForces[r] = ToComplex(f);
            } else {
                record.NodeRotations[r - 3] = ToComplex(u);
                record.NodeMoments[r - 3] = ToComplex(f);
            }
        }
    }
}

// The complex sweep and the real one.
template void ComplianceSweep<TComplex>::Sweep(ElementRecords &, int, bool, double);
template void ComplianceSweep<TComplex>::StoreNodeCompliance(int);
template const ComplianceSweep<TComplex>::Rows &ComplianceSweep<TComplex>::StoredCompliance(int);
template void ComplianceSweep<TComplex>::SweepBlockAgain(int);
template void ComplianceSweep<TComplex>::ForwardStep(const ElementRecords &, int, int, double);
template void ComplianceSweep<TComplex>::SweepForward(const ElementRecords &, int, double);
template void ComplianceSweep<TComplex>::SweepBackward(ElementRecords &, int, double);
template void ComplianceSweep<TComplex>::AttachNodeItems(const ElementRecords &, int, double, int,
                                                         bool);
template void ComplianceSweep<TComplex>::CutAtNode(ElementRecords &, int, int);
template void ComplianceSweep<TComplex>::AddFreeEndLoad(int);
template void ComplianceSweep<TComplex>::AddUnitColumns(int, int);
template void ComplianceSweep<TComplex>::DropPassedColumns(int, int);
template void ComplianceSweep<TComplex>::WriteRingResults(ElementRecords &, int,
                                                          const ComplianceSweep<TComplex>::Loads &);
template void ComplianceSweep<TReal>::Sweep(ElementRecords &, int, bool, double);
template void ComplianceSweep<TReal>::StoreNodeCompliance(int);
template const ComplianceSweep<TReal>::Rows &ComplianceSweep<TReal>::StoredCompliance(int);
template void ComplianceSweep<TReal>::SweepBlockAgain(int);
template void ComplianceSweep<TReal>::ForwardStep(const ElementRecords &, int, int, double);
template void ComplianceSweep<TReal>::SweepForward(const ElementRecords &, int, double);
template void ComplianceSweep<TReal>::SweepBackward(ElementRecords &, int, double);
template void ComplianceSweep<TReal>::AttachNodeItems(const ElementRecords &, int, double, int,
                                                      bool);
template void ComplianceSweep<TReal>::CutAtNode(ElementRecords &, int, int);
template void ComplianceSweep<TReal>::AddFreeEndLoad(int);
template void ComplianceSweep<TReal>::AddUnitColumns(int, int);
template void ComplianceSweep<TReal>::DropPassedColumns(int, int);
template void ComplianceSweep<TReal>::WriteRingResults(ElementRecords &, int,
                                                       const ComplianceSweep<TReal>::Loads &);
