#include "ProjectJointMirrors.h"

#include "NumberHelpers.h"

#include <algorithm>

namespace {

// The entry of member B's list that a mirror of `joint` replaces.
std::vector<TGL>::iterator FindMirrorSlot(std::vector<TGL> &list, const TGL &joint, int member,
                                          int partner)
{
    return std::find_if(list.begin(), list.end(), [&](const TGL &entry) {
        return entry.PointA.Member == partner &&
               IsSameMagnitude(entry.PointA.Position, joint.PointB.Position) &&
               entry.PointB.Member == member &&
               IsSameMagnitude(entry.PointB.Position, joint.PointA.Position);
    });
}

} // namespace

void CollectJointMirrors(ModelStore &store)
{
    for (ModelMember &member : store.Members) {
        std::erase_if(member.Joints, [](const TGL &joint) {
            return !joint.Active || joint.Name == MirrorJointName;
        });
        for (TGL &joint : member.Joints)
            joint.JointActions = {};
    }
    const int count = store.MemberCount();
    for (int i = 0; i < count; ++i) {
        // Mirrors appended to higher members never point back up, so the
        // list of member i does not change while it is walked.
        for (size_t j = 0; j < store.Members[static_cast<size_t>(i)].Joints.size(); ++j) {
            const TGL joint = store.Members[static_cast<size_t>(i)].Joints[j];
            const int partner = joint.PointB.Member;
            if (partner <= i || partner >= count) continue;
            std::vector<TGL> &list = store.Members[static_cast<size_t>(partner)].Joints;
            const TGL mirror = MakeMirrorJoint(joint);
            const auto slot = FindMirrorSlot(list, joint, i, partner);
            if (slot != list.end())
                *slot = mirror;
            else
                list.push_back(mirror);
        }
    }
}
