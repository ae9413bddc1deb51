#include "ComplianceSweep.h"
#include "RecordChecks.h"
#include "SolverError.h"

#include <cmath>
#include <string>

template <typename T>
void ComplianceSweep<T>::AddNodeLoads(const ElementRecords &records, int E, int Mode)
{
    const TLR &record = RecordAt(records, E);
    CheckRecordArrays(record, E);
    double e1 = 0.0;
    double e2 = 0.0;
    if (record.ShearCentre.Present) {
        e1 = record.ShearCentre.Values[0];
        e2 = record.ShearCentre.Values[1];
    }
    const double h = std::fabs(record.Length * 0.5);
    Loads P;
    P.fill(MakeValue<T>(0.0, 0.0));

    if (record.NodeLoads.Present) {
        for (int i = 0; i < 6; ++i)
            P[i] = ValueOf<T>(record.NodeLoads.Values[i]);
        // Transverse forces act at the shear centre and twist the section.
        P[3].Re = P[3].Re + e1 * P[2].Re - e2 * P[1].Re;
    }
    if (record.SpanLoads.Present) {
        const std::vector<double> &R = record.SpanLoads.Values;
        for (int i = 0; i < 6; ++i) {
            const double value = i == 3 ? R[3] + e1 * R[2] - e2 * R[1] : R[i];
            P[i] = AddComplex(P[i], MakeValue<T>(value, 0.0));
        }
        // The span's resultant acts half an element back from the node.
        P[4] = SubtractComplex(P[4], MakeValue<T>(h * R[2], 0.0));
        P[5] = AddComplex(P[5], MakeValue<T>(h * R[1], 0.0));
    }
    if (record.NodeLoads.Present || record.SpanLoads.Present) AddLoadDisplacement(P, Mode);

    Rows &C = WorkCompliance;
    if (JointInfluenceMode && record.Node.IsJoint) {
        // A unit joint force at this node is a unit force at the current point.
        const int base = JointColumnBase(record, E);
        MakeLive(base, 6);
        for (int r = 0; r < 6; ++r)
            for (int j = 0; j < 6; ++j)
                C[r][base + j] = AddComplex(C[r][base + j], C[r][j]);
    }
    if (RingMode && Mode != 0) {
        if (LastStateColumn < 12)
            throw SolverError("ring closure columns are missing from the compliance matrix");
        for (int r = 0; r < 6; ++r)
            for (int j = 0; j < 6; ++j)
                C[r][7 + j] = AddComplex(C[r][7 + j], ScaleComplex(Mode, C[r][j]));
    }
}

template <typename T>
void ComplianceSweep<T>::AttachMovedSupport(const ElementRecords &records, int E, double Omega,
                                            int Mode)
{
    const TLR &record = RecordAt(records, E);
    CheckRecordArrays(record, E);
    // Only the directions the support holds move with it; at a ring's first
    // node nothing reaches the load column.
    Loads w;
    bool moves = false;
    const bool loadable = !(RingMode && Mode > 0);
    for (int i = 0; i < 6; ++i) {
        const bool held = record.Support.Present &&
                          (i < 3 ? record.Support.Axes[i][0] : record.Support.Turns[i - 3][0]) != 0;
        const double motion = loadable && held && record.SupportMotions.Present
                                  ? record.SupportMotions.Values[i]
                                  : 0.0;
        w[i] = MakeValue<T>(motion, 0.0);
        moves = moves || motion != 0.0;
    }
    // The support pulls its node with K (w - u). With C' = (I + C K)^-1 C
    // the compliance it leaves, that load moves the node by C' K w =
    // w - (I + C K)^-1 w: the load column less w is attached like every
    // other column, and w added back. C' times K w itself would be a
    // difference of numbers near the support's 1e99 times the motion, of
    // which no precision keeps the motion.
    Rows &C = WorkCompliance;
    const auto shift = [&](int sign) {
        for (int r = 0; r < 6; ++r)
            C[r][6] = AddComplex(C[r][6], ScaleComplex(sign, w[r]));
    };
    if (moves) shift(-1);
    AttachNodeStiffness(0, records, E, Omega);
    if (moves) shift(+1);
}

template <typename T> void ComplianceSweep<T>::AddLoadDisplacement(const Loads &P, int Mode)
{
    // At a ring's first node the loads are carried by the closing element instead.
    if (RingMode && Mode > 0) return;
    Rows &C = WorkCompliance;
    for (int r = 0; r < 6; ++r) {
        T sum = MultiplyComplex(C[r][0], P[0]);
        for (int j = 1; j < 6; ++j)
            sum = AddComplex(sum, MultiplyComplex(C[r][j], P[j]));
        C[r][6] = AddComplex(C[r][6], sum);
    }
}

template <typename T> int ComplianceSweep<T>::JointColumnBase(const TLR &record, int E) const
{
    const int jointIndex = record.Node.JointIndex;
    const int base = FirstJointColumn + 6 * jointIndex;
    if (jointIndex < 0 || base < FirstJointColumn || base + 5 > LastStateColumn)
        throw SolverError("joint node at element record " + std::to_string(E) +
                          " has joint index " + std::to_string(jointIndex) + ", outside the " +
                          std::to_string((LastStateColumn - FirstJointColumn + 1) / 6) +
                          " joints of its flexibility matrix");
    return base;
}

// The complex sweep and the real one.
template void ComplianceSweep<TComplex>::AddNodeLoads(const ElementRecords &, int, int);
template void ComplianceSweep<TComplex>::AttachMovedSupport(const ElementRecords &, int, double,
                                                            int);
template void
ComplianceSweep<TComplex>::AddLoadDisplacement(const ComplianceSweep<TComplex>::Loads &, int);
template int ComplianceSweep<TComplex>::JointColumnBase(const TLR &, int) const;
template void ComplianceSweep<TReal>::AddNodeLoads(const ElementRecords &, int, int);
template void ComplianceSweep<TReal>::AttachMovedSupport(const ElementRecords &, int, double, int);
template void ComplianceSweep<TReal>::AddLoadDisplacement(const ComplianceSweep<TReal>::Loads &,
                                                          int);
template int ComplianceSweep<TReal>::JointColumnBase(const TLR &, int) const;
