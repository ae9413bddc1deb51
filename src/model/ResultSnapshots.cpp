/*
 * Keeps copies of element results outside the element records and moves data between the two.
 * AllocateResultArrays sizes the static arrays, ResultSnapshot and the current member's row before
 * a solve. CopyResultSnapshot either turns each record 0..LastElement into a TXYF, whose blocks
 * hold real part, phase and magnitude per component, or writes stored geometry back into the
 * records. ShiftGeometryByStaticDeformation reads the static pass arrays to move the records to
 * the static equilibrium. The member index always comes from the model's store, so CurrentMember
 * must be set before any of these calls.
 */
#include "ResultSnapshots.h"

#include "Model.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Index c holds the real part, 3 + c the phase and 6 + c the magnitude; for example 0 + 1i at c =
// 1 gives block[1] = 0, block[4] = pi/2 and block[7] = 1. The imaginary part survives only through
// phase and magnitude.
TXYFBlock PolarBlock(const TCan &values)
{
    TXYFBlock block{};
    for (size_t c = 0; c < 3; ++c) {
        const auto [phase, magnitude] = ResultSnapshots::ComplexToPolar(values[c]);
        block[c] = static_cast<double>(values[c].Re);
        block[3 + c] = static_cast<double>(phase);
        block[6 + c] = static_cast<double>(magnitude);
    }
    return block;
}

// Only geometry, angles, preload and the turn flag go back; the results held in the record are
// left untouched.
void RestoreGeometry(TLR &record, const TXYF &snapshot)
{
    record.Coordinates = snapshot.Node;
    record.Rotation.Values = snapshot.Angles;
    record.Preload = snapshot.Preload;
    record.Rotation.Present = snapshot.Turned;
}

} // namespace

void ResultSnapshots::AllocateResultArrays(int n, bool staticPass)
{
    // A negative n counts as 0, so the arrays end up empty instead of the size_t cast wrapping
    // round.
    const auto count = static_cast<size_t>(std::max(0, n));
    for (auto *rows : {&StaticForceRotationResults, &StaticMomentDisplacementResults,
                       &StaticNodeLoads, &StaticSpanLoads}) {
        if (staticPass)
            rows->resize(count);
        else
            *rows = {};
    }
    if (staticPass)
        ResultSnapshot.resize(count);
    else
        ResultSnapshot = {};
    // The member row is resized whatever staticPass says; missing rows for lower members are added
    // empty and existing rows keep their entries.
    const auto member = static_cast<size_t>(m_.Store.CurrentMember);
    if (MemberResultSnapshots.size() < member + 1) MemberResultSnapshots.resize(member + 1);
    MemberResultSnapshots[member].resize(count);
    if (count == 0) m_.State.SnapshotGeometry = false;
}

bool ResultSnapshots::MemberRowHasElements() const
{
    const auto member = static_cast<size_t>(m_.Store.CurrentMember);
    return member < MemberResultSnapshots.size() && MemberResultSnapshots[member].size() > 1;
}

void ResultSnapshots::CopyResultSnapshot(BuiltBeam &beam, SnapshotCopy Mode)
{
    ElementRecords &records = beam.Records;
    // At most LastElement + 1 records, never more than the records hold: LastElement 9 with 7
    // records copies 7, and a negative LastElement still copies record 0 if it exists.
    const size_t count =
        std::min(static_cast<size_t>(std::max(0, beam.LastElement)) + 1, records.size());
    const auto member = static_cast<size_t>(m_.Store.CurrentMember);
    switch (Mode) {
    case SnapshotCopy::RecordsToResultSnapshot:
        ResultSnapshot.resize(count);
        for (size_t e = 0; e < count; ++e)
            ResultSnapshot[e] = Snapshot(records[e]);
        break;
    case SnapshotCopy::RecordsToMemberRow: {
        if (MemberResultSnapshots.size() < member + 1) MemberResultSnapshots.resize(member + 1);
        std::vector<TXYF> &row = MemberResultSnapshots[member];
        row.resize(count);
        for (size_t e = 0; e < count; ++e)
            row[e] = Snapshot(records[e]);
        m_.State.SnapshotGeometry = true;
        break;
    }
    case SnapshotCopy::GeometryFromResultSnapshot:
        // Stops at the shorter of the records and the snapshot, so a snapshot with fewer entries
        // leaves the later records as they are.
        for (size_t e = 0; e < count && e < ResultSnapshot.size(); ++e)
            RestoreGeometry(records[e], ResultSnapshot[e]);
        break;
    case SnapshotCopy::GeometryFromMemberRow:
        // With no row for the current member nothing is restored.
        if (member >= MemberResultSnapshots.size()) break;
        for (size_t e = 0; e < count && e < MemberResultSnapshots[member].size(); ++e)
            RestoreGeometry(records[e], MemberResultSnapshots[member][e]);
        break;
    }
}

std::pair<long double, long double> ResultSnapshots::ComplexToPolar(TComplex z)
{
    const long double magnitude = std::sqrt(z.Re * z.Re + z.Im * z.Im);
    if (magnitude == 0.0L) return {0.0L, 0.0L};
    // acos of the real part over the magnitude gives a phase in [0, pi], and the clamp keeps
    // rounding from pushing the ratio past plus or minus 1, where acos has no value. A negative
    // imaginary part mirrors it: 1 - 1i gives pi/4, then 2pi - pi/4 = 7pi/4.
    long double phase = std::acos(std::clamp(z.Re / magnitude, -1.0L, 1.0L));
    if (z.Im < 0) phase = 2 * std::numbers::pi_v<long double> - phase;
    // A phase of a whole turn is the phase 0.
    if (phase >= 2 * std::numbers::pi_v<long double>) phase = 0.0L;
    return {phase, magnitude};
}

TXYF ResultSnapshots::Snapshot(const TLR &record)
{
    TXYF snapshot;
    snapshot.Preload = record.Preload;
    snapshot.Turned = record.Rotation.Present;
    snapshot.Node = record.Coordinates;
    snapshot.Angles = record.Rotation.Values;
    snapshot.Forces = PolarBlock(record.NodeForces);
    snapshot.Moments = PolarBlock(record.NodeMoments);
    snapshot.Rotations = PolarBlock(record.NodeRotations);
    snapshot.Displacements = PolarBlock(record.NodeDisplacements);
    return snapshot;
}

void ResultSnapshots::ShiftGeometryByStaticDeformation(BuiltBeam &beam)
{
    ElementRecords &records = beam.Records;
    const size_t last = static_cast<size_t>(std::max(0, beam.LastElement));
    // Capped by the records and both static arrays, so every index used below stays in range.
    const size_t count = std::min({last + 1, records.size(), StaticForceRotationResults.size(),
                                   StaticMomentDisplacementResults.size()});
    for (size_t e = 0; e < count; ++e) {
        TLR &r = records[e];
        const TQTR &forceRotation = StaticForceRotationResults[e];
        for (size_t j = 0; j < 3; ++j)
            r.Coordinates[j] += static_cast<double>(StaticMomentDisplacementResults[e][3 + j]);
        // The turn of element e is the static rotation of record e + 1 minus that of record e,
        // added in reverse order: rotation k (index 3) goes to angle 2 and rotation b to angle 0.
        // The last element in range has no next record and keeps its angles and turn flag.
        if (e < last && e + 1 < count) {
            const TQTR &next = StaticForceRotationResults[e + 1];
            for (size_t j = 0; j < 3; ++j)
                r.Rotation.Values[2 - j] += static_cast<double>(next[3 + j] - forceRotation[3 + j]);
            r.Rotation.Present = true;
        }
        // The cut force of a node is the force between the node, with what
        // is attached to it, and the element that follows it. So the element
        // ending at node e carries the cut force of node e - 1, whatever load
        // or support sits at node e itself.
        r.Preload =
            static_cast<double>(e == 0 ? forceRotation[0] : StaticForceRotationResults[e - 1][0]);

        // A load row counts only if it exists and holds any non-zero value; a missing row reads as
        // no load.
        const auto nonZero = [](const std::vector<TQTR> &rows, size_t row) {
            return row < rows.size() && std::any_of(rows[row].begin(), rows[row].end(),
                                                    [](long double v) { return v != 0.0L; });
        };
        if (nonZero(StaticNodeLoads, e) || nonZero(StaticSpanLoads, e)) {
            r.NodeLoads.Present = true;
            // Marks the record as loaded; a value list of fewer than two entries is replaced by
            // six zeros, while a longer one is kept as it is.
            if (r.NodeLoads.Values.size() < 2) r.NodeLoads.Values.assign(6, TComplex{});
        }
    }
}

void ResultSnapshots::Clear()
{
    // Only the snapshot vectors are emptied; the static arrays and the snapshot geometry flag keep
    // their contents.
    ResultSnapshot.clear();
    MemberResultSnapshots.clear();
}
