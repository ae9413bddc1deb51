#include "BeamSolver.h"
#include "RecordChecks.h"

#include <cmath>

void BeamSolver::RotateCompliance(const ElementRecords &records, int E, int Direction)
{
    const TLR &record = RecordAt(records, E);
    if (!record.Rotation.Present) return;
    const bool forward = Direction > 0;
    for (int step = 0; step < 3; ++step) {
        // Backward applies the exact inverse sequence: reversed order, negated angles.
        const int axis = forward ? step : 2 - step;
        const long double value = record.Rotation.Values[axis];
        const long double theta = forward ? value : -value;
        if (theta == 0.0L) continue;
        RotateComplianceColumns(BuildAxisRotation(theta, -1, axis));
        RotateComplianceRows(BuildAxisRotation(theta, +1, axis));
    }
}

AxisRotation BeamSolver::BuildAxisRotation(long double theta, int Sign, int AxisCode)
{
    const double co = static_cast<double>(std::cos(theta));
    const double si = static_cast<double>(Sign * std::sin(theta));
    switch (AxisCode) {
    case 0: // about b
        return AxisRotation{{{co, -si, 0.0}, {si, co, 0.0}, {0.0, 0.0, 1.0}}};
    case 1: // about n
        return AxisRotation{{{co, 0.0, si}, {0.0, 1.0, 0.0}, {-si, 0.0, co}}};
    default: // about k
        return AxisRotation{{{1.0, 0.0, 0.0}, {0.0, co, -si}, {0.0, si, co}}};
    }
}

void BeamSolver::RotateComplianceColumns(const AxisRotation &R)
{
    ComplianceRows &C = WorkCompliance;
    ComplianceRows &T = TurnCopy;
    for (int r = 0; r < 6; ++r) {
        for (int c = 0; c < 3; ++c) {
            TComplex force = ScaleComplex(R[0][c], C[r][0]);
            TComplex moment = ScaleComplex(R[0][c], C[r][3]);
            for (int j = 1; j < 3; ++j) {
                force = AddComplex(force, ScaleComplex(R[j][c], C[r][j]));
                moment = AddComplex(moment, ScaleComplex(R[j][c], C[r][3 + j]));
            }
            T[r][c] = force;
            T[r][3 + c] = moment;
        }
        for (int c = 6; c <= LastStateColumn; ++c)
            T[r][c] = C[r][c];
    }
}

void BeamSolver::RotateComplianceRows(const AxisRotation &R)
{
    ComplianceRows &C = WorkCompliance;
    const ComplianceRows &T = TurnCopy;
    for (int c = 0; c <= LastStateColumn; ++c) {
        for (int r = 0; r < 3; ++r) {
            TComplex displacement = ScaleComplex(R[r][0], T[0][c]);
            TComplex rotation = ScaleComplex(R[r][0], T[3][c]);
            for (int j = 1; j < 3; ++j) {
                displacement = AddComplex(displacement, ScaleComplex(R[r][j], T[j][c]));
                rotation = AddComplex(rotation, ScaleComplex(R[r][j], T[3 + j][c]));
            }
            C[r][c] = displacement;
            C[3 + r][c] = rotation;
        }
    }
}
