// The joints of a frame as the builder and the frame calculation number them.
#pragma once

#include "TGL.h"

#include <vector>

class Model;

// The joint sub-model a joint node refers to: its equation number and the
// side of the joint (1 the joint itself, 2 its mirror); 0, 0 when none.
struct JointEquation
{
    int Equation = 0;
    int Side = 0;
};

class JointModel
{
public:
    explicit JointModel(Model &model) : m_(model) {}
    JointModel(const JointModel &) = delete;
    JointModel &operator=(const JointModel &) = delete;

    // Sorts every member's joint list by position (stable), numbers the active
    // entries from 1 in PointA.Partner and links each joint with its mirror
    // through PointB.Partner.
    void SortAndNumberJoints();

    // Makes the mirror entries of the frame's joints again (mirrors and
    // inactive entries dropped, joint actions cleared); nothing while the
    // joints collected flag is set, which it sets.
    void CollectJoints();

    // Entry c of member t's list := the mirror of entry a of member s's list:
    // a copy with the two points exchanged, named "#", active as the joint.
    void MirrorJoint(int s, int a, int t, int c);

    // The equation of entry `index` of `member`'s joint list. An own joint is
    // appended to CollectedJoints; a mirror "#" finds its joint there, which
    // the build of the lower member has collected before.
    JointEquation LookupJointEquation(int member, int index);

    // One copy per own joint, in the order the member builds meet them; the
    // index numbers the joint sub-models.
    std::vector<TGL> CollectedJoints;

private:
    Model &m_;
};
