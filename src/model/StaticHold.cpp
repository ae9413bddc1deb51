/*
 * Turns a member's results into rows of node motions and compares a normal solve with one whose
 * free-end springs are looser, to find a mechanism. RecordMotions and SnapshotMotions read the
 * rows from element records or from snapshots: real parts first and, for a harmonic result,
 * imaginary parts after. RecordMotionFloor and SnapshotMotionFloor derive a floor from forces,
 * loads and the length along the nodes, and LargerFloor joins two. FindMechanism takes both
 * solves' rows with that floor and names the first component whose change passes the threshold.
 * HasSectionWithoutDensity decides whether a harmonic result needs the check at all.
 */
#include "StaticHold.h"

#include "NumberFormatError.h"
#include "RecordFormatError.h"
#include "RecordValueAt.h"
#include "TextRecords.h"

#include <algorithm>
#include <cmath>

NodeMotions RecordMotions(const ElementRecords &records, int last, bool harmonic)
{
    NodeMotions motions;
    // Rows for records 0..last, clipped to the list, and twice that for a harmonic result.
    // Example: last 4 with 3 records, harmonic, reserves 6 rows. A negative last reserves and
    // reads nothing.
    motions.reserve(std::min(static_cast<size_t>(std::max(0, last)) + 1, records.size()) *
                    (harmonic ? 2 : 1));
    // The real pass runs over every node first, so in a harmonic result row i + n is the imaginary
    // part of row i, n being the node count.
    for (const bool imaginary : {false, true}) {
        if (imaginary && !harmonic) break;
        for (int e = 0; e <= last && e < static_cast<int>(records.size()); ++e) {
            const TLR &r = records[static_cast<size_t>(e)];
            std::array<double, 6> motion{};
            for (size_t c = 0; c < 3; ++c) {
                const TComplex &d = r.NodeDisplacements[c];
                const TComplex &t = r.NodeRotations[c];
                motion[c] = static_cast<double>(imaginary ? d.Im : d.Re);
                motion[3 + c] = static_cast<double>(imaginary ? t.Im : t.Re);
            }
            motions.push_back(motion);
        }
    }
    return motions;
}

namespace {

// A snapshot block holds the real parts, the phases and the magnitudes.
double ImaginaryPart(const TXYFBlock &block, size_t c)
{
    // Magnitude at 6 + c times the sine of the phase at 3 + c. Example: magnitude 2 at phase pi/2
    // gives 2.
    return block[6 + c] * std::sin(block[3 + c]);
}

} // namespace

// Unlike RecordMotions, every snapshot is taken, with no last index; the row layout is the same.
NodeMotions SnapshotMotions(const std::vector<TXYF> &snapshots, bool harmonic)
{
    NodeMotions motions;
    for (const bool imaginary : {false, true}) {
        if (imaginary && !harmonic) break;
        for (const TXYF &snapshot : snapshots) {
            std::array<double, 6> motion{};
            for (size_t c = 0; c < 3; ++c) {
                motion[c] = imaginary ? ImaginaryPart(snapshot.Displacements, c)
                                      : snapshot.Displacements[c];
                motion[3 + c] =
                    imaginary ? ImaginaryPart(snapshot.Rotations, c) : snapshot.Rotations[c];
            }
            motions.push_back(motion);
        }
    }
    return motions;
}

bool HasSectionWithoutDensity(const std::vector<QStringList> &sections, const NumberLocale &locale)
{
    for (const QStringList &section : sections) {
        for (const QString &record : section) {
            const QString fields = RemoveSectionIndex(record);
            // Only straight and arc records carry the value tested; index 7 of their parsed values
            // is the one compared with 0.
            if (fields.isEmpty() || (fields[0] != KindStraight && fields[0] != KindArc)) continue;
            try {
                bool staticLoads = false;
                if (RecordValueAt(ParseRecordValues(fields, locale, staticLoads), 7) == 0.0)
                    return true;
            } catch (const NumberFormatError &) {
            } catch (const RecordFormatError &) {
            }
        }
    }
    return false;
}

namespace {

// The largest force and moment of a member and the length along its nodes.
struct ForceScale
{
    double Force = 0.0;
    double Moment = 0.0;
    double Length = 0.0;
};

// Uses the solver's default free-end compliance, not its current value, times the same factors
// LooseFreeEnds applies. Example: Force 10 N, Moment 50 N·m, Length 2 m gives a force scale of
// max(10, 25) = 25 and a moment scale of max(50, 20) = 50.
MotionFloor FloorOf(const ForceScale &scale)
{
    const long double free = BeamSolver::DefaultFreeEndCompliance;
    const double compliance = static_cast<double>(free * LooseFreeEndFactor);
    const double turnCompliance = static_cast<double>(free * LooseFreeEndTurnFactor);
    // A length of 0 leaves the moment out, so there is no division by zero.
    const double force =
        std::max(scale.Force, scale.Length > 0 ? scale.Moment / scale.Length : 0.0);
    const double moment = std::max(scale.Moment, scale.Force * scale.Length);
    MotionFloor floor;
    floor.Displacement = RoundingShare * compliance * force;
    floor.Rotation = RoundingShare * turnCompliance * moment;
    // A solve that overflowed has no rounding to speak of.
    if (!std::isfinite(floor.Displacement)) floor.Displacement = 0.0;
    if (!std::isfinite(floor.Rotation)) floor.Rotation = 0.0;
    return floor;
}

double Distance(const std::array<double, 3> &a, const std::array<double, 3> &b)
{
    return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

} // namespace

MotionFloor RecordMotionFloor(const ElementRecords &records, int last)
{
    ForceScale scale;
    // Records past last, or past the end of the list, are not read.
    for (int e = 0; e <= last && e < static_cast<int>(records.size()); ++e) {
        const TLR &r = records[static_cast<size_t>(e)];
        for (size_t c = 0; c < 3; ++c) {
            scale.Force = std::max(scale.Force, GetComplexModulus(r.NodeForces[c]));
            scale.Moment = std::max(scale.Moment, GetComplexModulus(r.NodeMoments[c]));
        }
        // A load taken by the support it stands on leaves the member without
        // inner forces; the load itself still sets the scale.
        if (r.NodeLoads.Present) {
            for (size_t c = 0; c < 6 && c < r.NodeLoads.Values.size(); ++c) {
                // Values 0..2 of a load raise the force scale, 3..5 the moment scale.
                double &bound = c < 3 ? scale.Force : scale.Moment;
                bound = std::max(bound, GetComplexModulus(r.NodeLoads.Values[c]));
            }
        }
        if (r.SpanLoads.Present) {
            for (size_t c = 0; c < 6 && c < r.SpanLoads.Values.size(); ++c) {
                double &bound = c < 3 ? scale.Force : scale.Moment;
                bound = std::max(bound, std::fabs(r.SpanLoads.Values[c]));
            }
        }
        // The length is the sum of straight distances between consecutive node coordinates, so a
        // curved member counts its chords.
        if (e > 0)
            scale.Length +=
                Distance(r.Coordinates, records[static_cast<size_t>(e) - 1].Coordinates);
    }
    return FloorOf(scale);
}

// Only the magnitudes of forces and moments set the scale here; snapshots bring no loads.
MotionFloor SnapshotMotionFloor(const std::vector<TXYF> &snapshots)
{
    ForceScale scale;
    for (size_t e = 0; e < snapshots.size(); ++e) {
        const TXYF &snapshot = snapshots[e];
        // The magnitudes follow the real parts and the phases.
        for (size_t c = 0; c < 3; ++c) {
            scale.Force = std::max(scale.Force, std::fabs(snapshot.Forces[6 + c]));
            scale.Moment = std::max(scale.Moment, std::fabs(snapshot.Moments[6 + c]));
        }
        if (e > 0) scale.Length += Distance(snapshot.Node, snapshots[e - 1].Node);
    }
    return FloorOf(scale);
}

MotionFloor LargerFloor(const MotionFloor &a, const MotionFloor &b)
{
    return {std::max(a.Displacement, b.Displacement), std::max(a.Rotation, b.Rotation)};
}

std::optional<Mechanism> FindMechanism(const std::vector<NodeMotions> &normal,
                                       const std::vector<NodeMotions> &loose)
{
    // With a zero floor only the largest motions of the two solves set the scale.
    return FindMechanism(normal, loose, MotionFloor{});
}

std::optional<Mechanism> FindMechanism(const std::vector<NodeMotions> &normal,
                                       const std::vector<NodeMotions> &loose,
                                       const MotionFloor &floor)
{
    // Members beyond the shorter list, and nodes beyond the shorter row list, are not compared.
    const size_t members = std::min(normal.size(), loose.size());
    // The largest displacement and the largest rotation of either solve, at
    // least the floor.
    std::array<double, 2> largest{floor.Displacement, floor.Rotation};
    // Both solves feed the same maxima, so a mechanism that grows in the loose solve also sets the
    // scale its change is measured against; c / 3 sends components 0..2 to displacement, 3..5 to
    // rotation.
    for (const std::vector<NodeMotions> *solve : {&normal, &loose}) {
        for (size_t m = 0; m < members; ++m) {
            for (const auto &motion : (*solve)[m]) {
                for (size_t c = 0; c < 6; ++c)
                    largest[c / 3] = std::max(largest[c / 3], std::fabs(motion[c]));
            }
        }
    }
    // A displacement that changed is named before a rotation: a mechanism
    // that turns moves its points too, and where it moves is what a user
    // sees.
    for (const size_t kind : {size_t{0}, size_t{1}}) {
        const double scale = largest[kind];
        // A scale of 0 or NaN skips the kind.
        if (!(scale > 0)) continue;
        std::optional<Mechanism> found;
        // Only a change strictly above the threshold counts, and the largest wins; on a tie the
        // first in member, node, component order stays. Example: scale 2e-3 m, normal 1e-3, loose
        // 1.5e-3 gives a change of 0.25, a mechanism.
        double worst = MechanismThreshold;
        for (size_t m = 0; m < members; ++m) {
            const size_t nodes = std::min(normal[m].size(), loose[m].size());
            for (size_t e = 0; e < nodes; ++e) {
                for (size_t c = 3 * kind; c < 3 * kind + 3; ++c) {
                    const double change = std::fabs(loose[m][e][c] - normal[m][e][c]) / scale;
                    if (change > worst) {
                        worst = change;
                        // Only the member and the component are kept, not the node.
                        found = Mechanism{static_cast<int>(m), static_cast<int>(c)};
                    }
                }
            }
        }
        // A rotation is reported only when no displacement passed the threshold.
        if (found) return found;
    }
    return std::nullopt;
}
