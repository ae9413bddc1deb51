// The joints of a frame as its calculation will meet them, found from the
// text before anything is built: the members in their order with the closing
// member of every ring after them; on every member its own joints, its ring
// joints and the mirrors of the joints of lower members, sorted by position
// as the joint numbering sorts them; one joint node (one side of the joint
// system) per entry. From it the joint system's sides are joined as the
// solver joins them: the sides of one member with each other, and the two
// sides of every joint.
#pragma once

#include "JointFill.h"
#include "ModelStore.h"
#include "NumberLocale.h"

#include <vector>

struct FrameJointLayout
{
    // The members of the calculation: the store's and the rings' closing members.
    int Members = 0;
    // The joint sub-models: every active joint and two per ring.
    int Joints = 0;
    // Per member of the calculation, its joint nodes.
    std::vector<int> JointNodes;

    // Per member, its entries in joint node order: the joint each belongs to.
    std::vector<std::vector<int>> NodeJoints;
};

// Counts the members, rings and joints only: cheap for any size.
FrameJointLayout CountFrameJoints(const ModelStore &store);

// The joint nodes of every member in order. A ring's length, where its last
// ring joint lies, comes from its sections' geometry records.
FrameJointLayout LayOutFrameJoints(const ModelStore &store, const NumberLocale &locale);

// The sides of the joint system in the solver's order, each with the earlier
// sides it shares a model with.
JointGraph FrameJointGraph(const FrameJointLayout &layout);
