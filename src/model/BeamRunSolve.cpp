// The solve of the built member on the principal axes of its sections.
#include "BeamRun.h"

#include "Model.h"

#include <cmath>

namespace {

// (n, b) turned by the principal angle: onto the principal axes, or back.
template <typename T> void TurnPair(T &n, T &b, double c, double s, bool back)
{
    const T n0 = n;
    const T b0 = b;
    if (back) {
        n = b0 * s + n0 * c;
        b = b0 * c - n0 * s;
    } else {
        n = n0 * c - b0 * s;
        b = n0 * s + b0 * c;
    }
}

void TurnComplexPair(TComplex &n, TComplex &b, double c, double s, bool back)
{
    TurnPair(n.Re, b.Re, c, s, back);
    TurnPair(n.Im, b.Im, c, s, back);
}

// Stiffnesses along n and b spread onto the principal axes.
void TurnStiffnessPair(double &n, double &b, double c, double s)
{
    const double n0 = n;
    const double b0 = b;
    n = n0 * c + b0 * std::fabs(s);
    b = b0 * c + n0 * std::fabs(s);
}

template <typename Rows> void TurnStiffnessRows(Rows &rows, double c, double s)
{
    if (rows.size() >= 3) TurnStiffnessPair(rows[1][0], rows[2][0], c, s);
}

// The results of a record from the principal axes back to the section axes.
void TurnResultsBack(TLR &r, double psi)
{
    if (std::fabs(psi) < 1e-9) return;
    const double c = std::cos(psi);
    const double s = std::sin(psi);
    for (TCan *result : {&r.NodeForces, &r.NodeMoments, &r.NodeRotations, &r.NodeDisplacements})
        TurnComplexPair((*result)[1], (*result)[2], c, s, true);
}

void TurnValues(std::vector<double> &values, double c, double s)
{
    if (values.size() < 6) return;
    TurnPair(values[1], values[2], c, s, false);
    TurnPair(values[4], values[5], c, s, false);
}

} // namespace

bool BeamRun::RunBeamSolver(double omega, bool ends)
{
    Model &m = m_;
    double mass = 0.0;
    for (const TLR &r : built_.Records)
        mass += r.LumpedMass;
    if (mass < 0) return false;
    if (m.State.TurnPending) {
        RotateElementVectors(false);
        m.State.TurnPending = false;
    }
    const bool ring = m.Store.RingFlags(m.Store.CurrentMember) == 1;
    m.Solver.ComputeBeamResponse(built_.Records, built_.LastElement, ends ? 1 : 0, ring, omega);
    RotateElementVectors(true);
    return true;
}

void BeamRun::RotateElementVectors(bool Back)
{
    ElementRecords &records = built_.Records;
    double elementPsi = 0.0; // of the last record that is no joint node
    for (size_t i = 0; i < records.size(); ++i) {
        TLR &r = records[i];
        if (r.Node.IsJoint) {
            // A joint node lies in the axes of the element before it: the
            // frame's joint actions are given in them, its results turn back
            // with that element's.
            if (Back) TurnResultsBack(r, elementPsi);
            continue;
        }
        const bool takesPrevious = i + 1 == records.size() && i > 0 && r.Length <= 0;
        const double psi = takesPrevious ? elementPsi : r.Section[1];
        elementPsi = psi;
        if (std::fabs(psi) < 1e-9) continue;
        const double c = std::cos(psi);
        const double s = std::sin(psi);
        if (Back) {
            TurnResultsBack(r, psi);
            continue;
        }
        if (r.Support.Present) {
            TurnStiffnessRows(r.Support.Axes, c, s);
            TurnStiffnessRows(r.Support.Turns, c, s);
        }
        if (r.Foundation.Present) {
            TurnStiffnessRows(r.Foundation.Axes, c, s);
            TurnStiffnessRows(r.RotFoundation.Axes, c, s);
        }
        if (r.NodeLoads.Present && r.NodeLoads.Values.size() >= 6) {
            TurnComplexPair(r.NodeLoads.Values[1], r.NodeLoads.Values[2], c, s, false);
            TurnComplexPair(r.NodeLoads.Values[4], r.NodeLoads.Values[5], c, s, false);
        }
        if (r.SpanLoads.Present) TurnValues(r.SpanLoads.Values, c, s);
        if (r.SupportMotions.Present) TurnValues(r.SupportMotions.Values, c, s);
    }
}
