#include "StaticHold.h"

#include <algorithm>
#include <cmath>

NodeMotions RecordMotions(const ElementRecords &records, int last)
{
    NodeMotions motions;
    for (int e = 0; e <= last && e < static_cast<int>(records.size()); ++e) {
        const TLR &r = records[static_cast<size_t>(e)];
        std::array<double, 6> motion{};
        for (size_t c = 0; c < 3; ++c) {
            motion[c] = static_cast<double>(r.NodeDisplacements[c].Re);
            motion[3 + c] = static_cast<double>(r.NodeRotations[c].Re);
        }
        motions.push_back(motion);
    }
    return motions;
}

NodeMotions SnapshotMotions(const std::vector<TXYF> &snapshots)
{
    NodeMotions motions;
    for (const TXYF &snapshot : snapshots) {
        std::array<double, 6> motion{};
        for (size_t c = 0; c < 3; ++c) {
            motion[c] = snapshot.Displacements[c];
            motion[3 + c] = snapshot.Rotations[c];
        }
        motions.push_back(motion);
    }
    return motions;
}

std::optional<Mechanism> FindMechanism(const std::vector<NodeMotions> &normal,
                                       const std::vector<NodeMotions> &loose)
{
    const size_t members = std::min(normal.size(), loose.size());
    // The largest displacement and the largest rotation of either solve.
    std::array<double, 2> largest{};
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
        if (!(scale > 0)) continue;
        std::optional<Mechanism> found;
        double worst = MechanismThreshold;
        for (size_t m = 0; m < members; ++m) {
            const size_t nodes = std::min(normal[m].size(), loose[m].size());
            for (size_t e = 0; e < nodes; ++e) {
                for (size_t c = 3 * kind; c < 3 * kind + 3; ++c) {
                    const double change = std::fabs(loose[m][e][c] - normal[m][e][c]) / scale;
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
