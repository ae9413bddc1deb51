// The sweeps along a member: forward to store the compliance at every node,
// backward to cut at every node, and a ring's closure.
#include "ComplianceSweep.h"
#include "RecordChecks.h"

template <typename T>
void ComplianceSweep<T>::Sweep(ElementRecords &records, int LastElement, bool Ring, double Omega)
{
    const std::size_t storedColumns = static_cast<std::size_t>(LastStateColumn) + 2;
    NodeCompliances.resize(static_cast<std::size_t>(LastElement) + 1);
    for (Rows &node : NodeCompliances)
        for (auto &row : node)
            row.assign(storedColumns, T{});

    SweepForward(records, LastElement, Omega);
    SweepBackward(records, LastElement, Omega);
    if (!Ring) return;
    Loads X;
    X.fill(MakeValue<T>(0.0, 0.0));
    SolveRingClosure(LastElement, X);
    WriteRingResults(records, LastElement, X);
}

template <typename T> void ComplianceSweep<T>::StoreNodeCompliance(int E)
{
    Rows &stored = NodeCompliances[static_cast<std::size_t>(E)];
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c <= LastStateColumn; ++c)
            stored[r][c] = WorkCompliance[r][c];
}

template <typename T>
void ComplianceSweep<T>::AttachNodeItems(const ElementRecords &records, int E, double Omega,
                                         bool reversed)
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

template <typename T>
void ComplianceSweep<T>::SweepForward(const ElementRecords &records, int LastElement, double Omega)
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

template <typename T>
void ComplianceSweep<T>::SweepBackward(ElementRecords &records, int LastElement, double Omega)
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
    for (int e = 0; e <= LastElement; ++e) {
        const Rows &N = NodeCompliances[static_cast<std::size_t>(e)];
        TLR &record = records[static_cast<std::size_t>(e)];
        for (int r = 0; r < 6; ++r) {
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
template void ComplianceSweep<TComplex>::SweepForward(const ElementRecords &, int, double);
template void ComplianceSweep<TComplex>::SweepBackward(ElementRecords &, int, double);
template void ComplianceSweep<TComplex>::AttachNodeItems(const ElementRecords &, int, double, bool);
template void ComplianceSweep<TComplex>::CutAtNode(ElementRecords &, int, int);
template void ComplianceSweep<TComplex>::WriteRingResults(ElementRecords &, int,
                                                          const ComplianceSweep<TComplex>::Loads &);
template void ComplianceSweep<TReal>::Sweep(ElementRecords &, int, bool, double);
template void ComplianceSweep<TReal>::StoreNodeCompliance(int);
template void ComplianceSweep<TReal>::SweepForward(const ElementRecords &, int, double);
template void ComplianceSweep<TReal>::SweepBackward(ElementRecords &, int, double);
template void ComplianceSweep<TReal>::AttachNodeItems(const ElementRecords &, int, double, bool);
template void ComplianceSweep<TReal>::CutAtNode(ElementRecords &, int, int);
template void ComplianceSweep<TReal>::WriteRingResults(ElementRecords &, int,
                                                       const ComplianceSweep<TReal>::Loads &);
