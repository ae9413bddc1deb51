/*
 * Turns a member's running compliance into the axes of the next record, using the three axis turns
 * stored on that record. For each nonzero angle the columns are turned first, into the work copy
 * TurnCopy, and then the rows are turned from that copy back into WorkCompliance. The two calls
 * must come in that order and share that buffer. Together they give R C Rᵀ on the six unit-load
 * columns and R times every other live column.
 */
#include "ComplianceSweep.h"
#include "RecordChecks.h"

#include <cmath>

template <typename T>
void ComplianceSweep<T>::RotateCompliance(const ElementRecords &records, int E, int Direction)
{
    const TLR &record = RecordAt(records, E);
    if (!record.Rotation.Present) return;
    const bool forward = Direction > 0;
    for (int step = 0; step < 3; ++step) {
        // Backward applies the exact inverse sequence: reversed order, negated angles.
        const int axis = forward ? step : 2 - step;
        const long double value = record.Rotation.Values[axis];
        const long double theta = forward ? value : -value;
        // An angle of exactly zero is skipped, since its turn would be the identity.
        if (theta == 0.0L) continue;
        // Sign −1 negates the sines, which gives the transpose of the Sign +1 matrix, so the pair
        // below applies Rᵀ to the columns and R to the rows.
        RotateComplianceColumns(BuildAxisRotation(theta, -1, axis));
        RotateComplianceRows(BuildAxisRotation(theta, +1, axis));
    }
}

template <typename T>
AxisRotation ComplianceSweep<T>::BuildAxisRotation(long double theta, int Sign, int AxisCode)
{
    const double co = static_cast<double>(std::cos(theta));
    const double si = static_cast<double>(Sign * std::sin(theta));
    switch (AxisCode) {
    case 0: // about b
        // For theta = π/2 about b with Sign +1, co ≈ 0 and si = 1. The row step then sets the new
        // k row to minus the old n row and the new n row to the old k row.
        return AxisRotation{{{co, -si, 0.0}, {si, co, 0.0}, {0.0, 0.0, 1.0}}};
    case 1: // about n
        return AxisRotation{{{co, 0.0, si}, {0.0, 1.0, 0.0}, {-si, 0.0, co}}};
    default: // about k
        return AxisRotation{{{1.0, 0.0, 0.0}, {0.0, co, -si}, {0.0, si, co}}};
    }
}

template <typename T> void ComplianceSweep<T>::RotateComplianceColumns(const AxisRotation &R)
{
    Rows &C = WorkCompliance;
    Rows &turned = TurnCopy;
    // In each row, the force columns 0-2 and the moment columns 3-5 are mixed separately by the
    // same 3×3 matrix, with new column c = sum over j of C[r][j]·R[j][c].
    for (int r = 0; r < 6; ++r) {
        for (int c = 0; c < 3; ++c) {
            T force = ScaleComplex(R[0][c], C[r][0]);
            T moment = ScaleComplex(R[0][c], C[r][3]);
            for (int j = 1; j < 3; ++j) {
                force = AddComplex(force, ScaleComplex(R[j][c], C[r][j]));
                moment = AddComplex(moment, ScaleComplex(R[j][c], C[r][3 + j]));
            }
            turned[r][c] = force;
            turned[r][3 + c] = moment;
        }
        // Columns from 6 on are not turned here; they are only copied over so that the row step
        // can turn their rows. Columns that are not live are neither written nor read later.
        ForEachLive([&](int c) {
            if (c >= 6) turned[r][c] = C[r][c];
        });
    }
}

template <typename T> void ComplianceSweep<T>::RotateComplianceRows(const AxisRotation &R)
{
    Rows &C = WorkCompliance;
    const Rows &turned = TurnCopy;
    // Every live column, the load and joint columns included, has its displacement rows 0-2 and
    // rotation rows 3-5 turned by R. It reads only from TurnCopy, so no entry is overwritten
    // before it is used.
    ForEachLive([&](int c) {
        for (int r = 0; r < 3; ++r) {
            T displacement = ScaleComplex(R[r][0], turned[0][c]);
            T rotation = ScaleComplex(R[r][0], turned[3][c]);
            for (int j = 1; j < 3; ++j) {
                displacement = AddComplex(displacement, ScaleComplex(R[r][j], turned[j][c]));
                rotation = AddComplex(rotation, ScaleComplex(R[r][j], turned[3 + j][c]));
            }
            C[r][c] = displacement;
            C[3 + r][c] = rotation;
        }
    });
}

// The complex sweep and the real one.
template void ComplianceSweep<TComplex>::RotateCompliance(const ElementRecords &, int, int);
template AxisRotation ComplianceSweep<TComplex>::BuildAxisRotation(long double, int, int);
template void ComplianceSweep<TComplex>::RotateComplianceColumns(const AxisRotation &);
template void ComplianceSweep<TComplex>::RotateComplianceRows(const AxisRotation &);
// These members are defined only in this file, so each one is instantiated here for both value
// types; a call for any other T would not link.
template void ComplianceSweep<TReal>::RotateCompliance(const ElementRecords &, int, int);
template AxisRotation ComplianceSweep<TReal>::BuildAxisRotation(long double, int, int);
template void ComplianceSweep<TReal>::RotateComplianceColumns(const AxisRotation &);
template void ComplianceSweep<TReal>::RotateComplianceRows(const AxisRotation &);
