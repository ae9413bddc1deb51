/*
 * Numbers each member's joints, links joints with their mirrors, and maps joint entries to joint
 * sub-model equations. SortAndNumberJoints rewrites PointA.Partner and PointB.Partner and keeps a
 * snapshot of the fields it reads and writes (numbered_, numberedEnds_), so a repeat call on
 * unchanged lists returns at once. LookupJointEquation depends on call order: own joints are
 * appended to CollectedJoints as they are met, and a mirror only finds a joint that was collected
 * before it.
 */
#include "JointModel.h"

#include "Model.h"
#include "ProjectJointMirrors.h"

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

void JointModel::SortAndNumberJoints()
{
    // Sorted, numbered and linked lists come out of it as they go in.
    if (StillNumbered()) return;
    ModelStore &store = m_.Store;
    const int members = store.MemberCount();
    for (int member = 0; member < members; ++member) {
        std::vector<TGL> &joints = store.MemberJoints(member);
        // Insertion sort: joints at one position keep their order.
        for (size_t k = 1; k < joints.size(); ++k) {
            // Entries are swapped only when strictly greater, which keeps the sort stable.
            for (size_t j = k; j > 0 && joints[j - 1].PointA.Position > joints[j].PointA.Position;
                 --j)
                std::swap(joints[j - 1], joints[j]);
        }
        // Inactive entries get 0 and use up no number. Active, inactive and active entries at
        // positions 1, 2 and 3 get 1, 0 and 2.
        int32_t number = 1;
        for (TGL &joint : joints)
            joint.PointA.Partner = joint.Active ? number++ : 0;
    }

    // Every build numbers the joints again: a joint's mirrors are looked up by
    // their member pair instead of among all entries, and met in member and
    // entry order as a search through all entries meets them.
    std::unordered_map<std::uint64_t, std::vector<std::pair<int, TGL *>>> mirrorsByMembers;
    // Packs the two 32-bit member numbers into one 64-bit key; the unsigned casts keep negative
    // numbers distinct as bit patterns.
    const auto key = [](int32_t a, int32_t b) {
        return (std::uint64_t{static_cast<std::uint32_t>(a)} << 32) | static_cast<std::uint32_t>(b);
    };
    // Entries are keyed by (B, A), reversed, so a lookup with a joint's (A, B) finds the entries
    // on the other member that point back at it. Every active entry is indexed, and IsMirrorOf
    // does the filtering.
    for (int k = 0; k < members; ++k)
        for (TGL &entry : store.MemberJoints(k))
            if (entry.Active)
                mirrorsByMembers[key(entry.PointB.Member, entry.PointA.Member)].push_back(
                    {k, &entry});
    for (int i = 0; i < members; ++i) {
        for (TGL &joint : store.MemberJoints(i)) {
            if (!joint.Active || joint.Name == RingJointName) continue;
            const auto found = mirrorsByMembers.find(key(joint.PointA.Member, joint.PointB.Member));
            if (found == mirrorsByMembers.end()) continue;
            for (const auto &[k, mirror] : found->second) {
                // Only entries of later members are linked. They are met in member order and then
                // entry order, so when several match, the last one met decides
                // joint.PointB.Partner.
                if (k <= i || !IsMirrorOf(*mirror, joint)) continue;
                mirror->PointB.Partner = joint.PointA.Partner;
                joint.PointB.Partner = mirror->PointA.Partner;
            }
        }
    }
    // The snapshot is taken after numbering, so an unchanged list compares equal to the output and
    // the next call skips.
    KeepNumbered();
}

JointModel::NumberedEntry JointModel::Numbered(const TGL &joint)
{
    return {joint.Active,          joint.Name == RingJointName, joint.PointA.Member,
            joint.PointB.Member,   joint.PointA.Partner,        joint.PointB.Partner,
            joint.PointA.Position, joint.PointB.Position};
}

bool JointModel::StillNumbered() const
{
    const ModelStore &store = m_.Store;
    const int members = store.MemberCount();
    // A change in member count forces a new numbering.
    if (numberedEnds_.size() != static_cast<size_t>(members)) return false;
    size_t k = 0;
    for (int member = 0; member < members; ++member) {
        const std::vector<TGL> &joints = store.MemberJoints(member);
        // numberedEnds_ holds running totals, so any change in a member's entry count shows up
        // here. Only the fields of NumberedEntry are compared; changes to other fields of a joint
        // do not trigger numbering.
        if (numberedEnds_[static_cast<size_t>(member)] != k + joints.size()) return false;
        for (const TGL &joint : joints)
            if (!(numbered_[k++] == Numbered(joint))) return false;
    }
    return true;
}

void JointModel::KeepNumbered()
{
    const ModelStore &store = m_.Store;
    numbered_.clear();
    numberedEnds_.clear();
    for (int member = 0; member < store.MemberCount(); ++member) {
        for (const TGL &joint : store.MemberJoints(member))
            numbered_.push_back(Numbered(joint));
        numberedEnds_.push_back(numbered_.size());
    }
}

JointEquation JointModel::LookupJointEquation(int member, int index)
{
    const int members = m_.Store.MemberCount();
    // at() throws on an index outside the list.
    const TGL &joint = m_.Store.MemberJoints(member).at(static_cast<size_t>(index));
    if (joint.Name != MirrorJointName) {
        CollectedJoints.push_back(joint);
        // Equation numbers follow the member equations. With 5 members, the first joint collected
        // gets 6 and the second gets 7.
        return {members + static_cast<int>(CollectedJoints.size()), 1};
    }
    for (size_t q = 0; q < CollectedJoints.size(); ++q) {
        // members + q + 1 is the same number the joint got when it was appended at position q; the
        // first match wins.
        if (IsMirrorOf(joint, CollectedJoints[q])) return {members + static_cast<int>(q) + 1, 2};
    }
    // Stays {0, 0} when no collected joint matches, for example when the lower member's build has
    // not run yet.
    return {};
}

void JointModel::CollectJoints()
{
    if (m_.State.JointsCollected) return;
    m_.State.JointsCollected = true;
    ProcessedMemberPairs.clear();
    CollectJointMirrors(m_.Store);
}

void JointModel::MirrorJoint(int s, int a, int t, int c)
{
    ModelStore &store = m_.Store;
    // The source is copied first, so it stays intact even when it is the very entry being
    // overwritten.
    const TGL source = store.MemberJoints(s).at(static_cast<size_t>(a));
    store.MemberJoints(t).at(static_cast<size_t>(c)) = MakeMirrorJoint(source);
}
