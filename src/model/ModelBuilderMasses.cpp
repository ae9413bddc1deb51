// The member's own mass lumped at its nodes.
#include "Model.h"
#include "ModelBuilder.h"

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
