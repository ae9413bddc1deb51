#include "ProjectJointMirrors.h"

#include "NumberHelpers.h"

#include <algorithm>
#include <unordered_map>

namespace {

// Per member, where in its list the entries lie that point to a member:
// a mirror's slot is looked for among those that point back, in list order.
using EntriesByPartner = std::unordered_map<int, std::vector<size_t>>;

// The first entry of member B's list that a mirror of `joint` replaces.
std::vector<TGL>::iterator FindMirrorSlot(std::vector<TGL> &list,
                                          const std::vector<size_t> &pointingBack, const TGL &joint,
                                          int partner)
{
    for (const size_t k : pointingBack) {
        TGL &entry = list[k];
        if (entry.PointA.Member == partner &&
            IsSameMagnitude(entry.PointA.Position, joint.PointB.Position) &&
            IsSameMagnitude(entry.PointB.Position, joint.PointA.Position))
            return list.begin() + static_cast<std::ptrdiff_t>(k);
    }
    return list.end();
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
    std::vector<EntriesByPartner> byPartner(static_cast<size_t>(count));
    for (int m = 0; m < count; ++m) {
        const std::vector<TGL> &list = store.Members[static_cast<size_t>(m)].Joints;
        for (size_t k = 0; k < list.size(); ++k)
            byPartner[static_cast<size_t>(m)][list[k].PointB.Member].push_back(k);
    }
    for (int i = 0; i < count; ++i) {
        // Mirrors appended to higher members never point back up, so the
        // list of member i does not change while it is walked.
        for (size_t j = 0; j < store.Members[static_cast<size_t>(i)].Joints.size(); ++j) {
            const TGL joint = store.Members[static_cast<size_t>(i)].Joints[j];
            const int partner = joint.PointB.Member;
            if (partner <= i || partner >= count) continue;
            std::vector<TGL> &list = store.Members[static_cast<size_t>(partner)].Joints;
            std::vector<size_t> &pointingBack = byPartner[static_cast<size_t>(partner)][i];
            const TGL mirror = MakeMirrorJoint(joint);
            const auto slot = FindMirrorSlot(list, pointingBack, joint, partner);
            if (slot != list.end()) {
                *slot = mirror;
                continue;
            }
            pointingBack.push_back(list.size());
            list.push_back(mirror);
        }
    }
}
