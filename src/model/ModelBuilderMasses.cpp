// The member's own mass lumped at its nodes, and its damping at the nodes
// that joints join.
#include "Model.h"
#include "ModelBuilder.h"
#include "StoredPositions.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

// A node that can carry mass: joint nodes and the records that turn the axes
// back between sections only mark a place on a node that is there anyway.
bool CarriesMass(const TLR &record)
{
    return !record.Node.IsJoint && record.Node.JointIndex >= 0;
}

} // namespace

void ModelBuilder::LumpElementMasses()
{
    // Each element was built with its whole mass at its end node. Half of it
    // goes to the node it starts from, the nearest record before it that can
    // carry mass: the section's first record, an element's end, or the record
    // before a joint node. So every node carries half of each element beside
    // it, whatever sections, joints and zero-length records lie between, and
    // the member weighs density times area times length.
    ElementRecords &records = built_.Records;
    TLR *start = nullptr;
    for (TLR &record : records) {
        if (!CarriesMass(record)) continue;
        if (record.Length > 0 && start) {
            record.LumpedMass *= 0.5;
            start->LumpedMass += record.LumpedMass;
            for (size_t a = 0; a < record.RotaryInertia.size(); ++a) {
                record.RotaryInertia[a] *= 0.5;
                start->RotaryInertia[a] += record.RotaryInertia[a];
            }
        }
        start = &record;
    }
}

void ModelBuilder::ShareJointNodeDamping()
{
    ElementRecords &records = built_.Records;
    for (size_t e = 0; e < records.size(); ++e) {
        if (!records[e].Node.IsJoint || KeepsJointNodeDamping(records[e].Node.Point)) continue;
        // The member's node at the joint: the records before the joint node
        // at its place, back to the end of the element that leads there.
        for (size_t q = e; q-- > 0;) {
            TLR &record = records[q];
            if (record.Node.IsJoint) continue;
            record.MemberDamping = {};
            if (record.Length > 0) break;
        }
    }
}

bool ModelBuilder::KeepsJointNodeDamping(const G_Punkt &point) const
{
    // Two joint positions of a member name one node when no more than the
    // rounding of a stored position lies between them.
    const auto samePlace = [](double a, double b) {
        return std::fabs(a - b) <=
               std::max({StoredPositionRounding(a), StoredPositionRounding(b), 1e-9});
    };
    // Every member node that joints join to this one, directly or through
    // others at the same point; each joint is listed by both its members.
    const ModelStore &store = m_.Store;
    std::vector<std::pair<int, double>> reached{{point.Member, point.Position}};
    for (size_t k = 0; k < reached.size(); ++k) {
        const auto [member, station] = reached[k];
        if (member < 0 || member >= store.MemberCount()) continue;
        for (const TGL &joint : store.MemberJoints(member)) {
            if (!joint.Active || !samePlace(joint.PointA.Position, station)) continue;
            const int other = joint.PointB.Member;
            const double at = joint.PointB.Position;
            if (other < point.Member ||
                (other == point.Member && at < point.Position && !samePlace(at, point.Position)))
                return false;
            const bool known = std::any_of(reached.begin(), reached.end(), [&](const auto &node) {
                return node.first == other && samePlace(node.second, at);
            });
            if (!known) reached.emplace_back(other, at);
        }
    }
    return true;
}
