#include "MechanismMotions.h"

#include <algorithm>
#include <cmath>

NodeMotions RecordMotions(const ElementRecords &records, int last, bool harmonic)
{
    NodeMotions motions;
    motions.reserve(std::min(static_cast<size_t>(std::max(0, last)) + 1, records.size()) *
                    (harmonic ? 2 : 1));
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
    return block[6 + c] * std::sin(block[3 + c]);
}

} // namespace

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

std::optional<Mechanism> FindMechanism(const std::vector<NodeMotions> &held,
                                       const std::vector<NodeMotions> &free, double span)
{
    const size_t members = std::min(held.size(), free.size());
    // The largest displacement and the largest rotation of either solve,
    // each against at least a thousandth of what the other moves over the
    // span: a mechanism that only turns shifts nothing that counts.
    MotionScale most;
    for (const std::vector<NodeMotions> *solve : {&held, &free}) {
        for (size_t m = 0; m < members; ++m) {
            const MotionScale own = LargestMotions((*solve)[m]);
            most.Displacement = std::max(most.Displacement, own.Displacement);
            most.Rotation = std::max(most.Rotation, own.Rotation);
        }
    }
    const MotionScale floored = FlooredMotions(most, span);
    const std::array<double, 2> largest{floored.Displacement, floored.Rotation};
    // A displacement that changed is named before a rotation: a mechanism
    // that turns moves its points too, and where it moves is what a user
    // sees.
    for (const size_t kind : {size_t{0}, size_t{1}}) {
        const double scale = largest[kind];
        if (!(scale > 0)) continue;
        std::optional<Mechanism> found;
        double worst = MechanismThreshold;
        for (size_t m = 0; m < members; ++m) {
            const size_t nodes = std::min(held[m].size(), free[m].size());
            for (size_t e = 0; e < nodes; ++e) {
                for (size_t c = 3 * kind; c < 3 * kind + 3; ++c) {
                    const double change = std::fabs(free[m][e][c] - held[m][e][c]) / scale;
                    if (change > worst) {
                        worst = change;
                        found = Mechanism{static_cast<int>(m), static_cast<int>(c)};
                    }
                }
            }
        }
        if (found) return found;
    }
    return std::nullopt;
}
