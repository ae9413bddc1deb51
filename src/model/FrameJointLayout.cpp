#include "FrameJointLayout.h"

#include "FrameRun.h"
#include "NumberFormatError.h"
#include "NumberHelpers.h"
#include "TextRecords.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <unordered_map>

namespace {

// An entry of a member's joint list: its point and its partner's, and the
// joint sub-model it belongs to.
struct Entry
{
    int Member = 0;
    double Position = 0.0;
    int Partner = 0;
    double PartnerPosition = 0.0;
    int Joint = 0;
};

bool IsRingMember(const ModelStore &store, int member)
{
    return store.RingFlags(member) == 1 &&
           FrameRun::IsListedMember(store.MemberViewRecords(member));
}

// Mirrors and inactive entries are made again or dropped by the calculation.
bool IsOwnJoint(const TGL &joint)
{
    return joint.Active && joint.Name != MirrorJointName;
}

// The length of a section by its last geometry record, as the builder cuts
// it: L of a straight one, R times the angle of an arc.
double SectionLength(const QStringList &section, const NumberLocale &locale)
{
    double length = 0.0;
    for (const QString &record : section) {
        const QStringList fields = RecordFields(record);
        if (fields.size() < 7 || (fields[1] != u"0" && fields[1] != u"1")) continue;
        bool staticLoads = false;
        const double size = ParseFieldValue(fields[2], locale, staticLoads);
        length = fields[1] == u"0" ? size
                                   : size * ParseFieldValue(fields[6], locale, staticLoads) *
                                         std::numbers::pi / 180.0;
    }
    return length;
}

// Where a ring's last joint lies; a length that does not read puts it
// after every other joint.
double MemberLength(const ModelStore &store, int member, const NumberLocale &locale)
{
    try {
        double length = 0.0;
        for (const QStringList &section : store.SectionRecords(member))
            length += SectionLength(section, locale);
        if (std::isfinite(length)) return length;
    } catch (const NumberFormatError &) {
    }
    return std::numeric_limits<double>::infinity();
}

// The lists of every member of the calculation after the joints are
// collected: own joints and ring joints first, then the mirrors of the
// joints of lower members, each in place of an entry that already joins
// the same two points.
std::vector<std::vector<Entry>> CollectedLists(const ModelStore &store, const NumberLocale &locale)
{
    const int members = store.MemberCount();
    std::vector<std::vector<Entry>> lists(static_cast<size_t>(members));
    int joint = 0;
    for (int m = 0; m < members; ++m)
        for (const TGL &entry : store.MemberJoints(m))
            if (IsOwnJoint(entry))
                lists[static_cast<size_t>(m)].push_back({entry.PointA.Member, entry.PointA.Position,
                                                         entry.PointB.Member, entry.PointB.Position,
                                                         joint++});
    for (int m = 0; m < members; ++m) {
        if (!IsRingMember(store, m)) continue;
        // The closing member joins the ring's two ends.
        const int closing = static_cast<int>(lists.size());
        lists.emplace_back();
        std::vector<Entry> &ring = lists[static_cast<size_t>(m)];
        ring.push_back({m, 0.0, closing, 0.0, joint++});
        ring.push_back({m, MemberLength(store, m, locale), closing, 0.0, joint++});
    }

    const int all = static_cast<int>(lists.size());
    // Per member, where its entries that point to a member are.
    std::vector<std::unordered_map<int, std::vector<size_t>>> byPartner(lists.size());
    for (size_t m = 0; m < lists.size(); ++m)
        for (size_t k = 0; k < lists[m].size(); ++k)
            byPartner[m][lists[m][k].Partner].push_back(k);
    for (int i = 0; i < all; ++i) {
        // Mirrors go to higher members only, so this list stays as it is.
        for (const Entry &entry : lists[static_cast<size_t>(i)]) {
            const int partner = entry.Partner;
            if (partner <= i || partner >= all) continue;
            const Entry mirror{partner, entry.PartnerPosition, i, entry.Position, entry.Joint};
            std::vector<Entry> &list = lists[static_cast<size_t>(partner)];
            std::vector<size_t> &places = byPartner[static_cast<size_t>(partner)][i];
            bool replaced = false;
            for (const size_t slot : places) {
                Entry &old = list[slot];
                if (old.Member == partner && IsSameMagnitude(old.Position, entry.PartnerPosition) &&
                    IsSameMagnitude(old.PartnerPosition, entry.Position)) {
                    old = mirror;
                    replaced = true;
                    break;
                }
            }
            if (replaced) continue;
            places.push_back(list.size());
            list.push_back(mirror);
        }
    }
    return lists;
}

// As the joint numbering sorts: an entry moves before its predecessor while
// that lies strictly further along.
void SortByPosition(std::vector<Entry> &list)
{
    for (size_t k = 1; k < list.size(); ++k)
        for (size_t j = k; j > 0 && list[j - 1].Position > list[j].Position; --j)
            std::swap(list[j - 1], list[j]);
}

} // namespace

FrameJointLayout CountFrameJoints(const ModelStore &store)
{
    FrameJointLayout layout;
    int rings = 0;
    int joints = 0;
    for (int m = 0; m < store.MemberCount(); ++m) {
        if (IsRingMember(store, m)) ++rings;
        for (const TGL &entry : store.MemberJoints(m))
            if (IsOwnJoint(entry)) ++joints;
    }
    layout.Members = store.MemberCount() + rings;
    layout.Joints = joints + 2 * rings;
    return layout;
}

FrameJointLayout LayOutFrameJoints(const ModelStore &store, const NumberLocale &locale)
{
    std::vector<std::vector<Entry>> lists = CollectedLists(store, locale);
    FrameJointLayout layout = CountFrameJoints(store);
    layout.JointNodes.reserve(lists.size());
    layout.NodeJoints.reserve(lists.size());
    for (std::vector<Entry> &list : lists) {
        SortByPosition(list);
        layout.JointNodes.push_back(static_cast<int>(list.size()));
        std::vector<int> joints;
        joints.reserve(list.size());
        for (const Entry &entry : list)
            joints.push_back(entry.Joint);
        layout.NodeJoints.push_back(std::move(joints));
    }
    return layout;
}

JointGraph FrameJointGraph(const FrameJointLayout &layout)
{
    size_t sides = 0;
    for (const std::vector<int> &joints : layout.NodeJoints)
        sides += joints.size();
    JointGraph graph(sides);
    // The side a joint met first.
    std::vector<int> firstSide(static_cast<size_t>(layout.Joints), -1);
    int side = 0;
    for (const std::vector<int> &joints : layout.NodeJoints) {
        const int start = side;
        for (const int joint : joints) {
            std::vector<int> &earlier = graph[static_cast<size_t>(side)];
            // The member's matrix joins its sides; two sides of one joint on
            // one member share both models and are not joined.
            for (int t = start; t < side; ++t)
                if (joints[static_cast<size_t>(t - start)] != joint) earlier.push_back(t);
            // The joint's sub-model joins its two sides.
            if (joint >= 0 && joint < layout.Joints) {
                int &first = firstSide[static_cast<size_t>(joint)];
                if (first < 0)
                    first = side;
                else if (first < start)
                    earlier.push_back(first);
            }
            ++side;
        }
    }
    return graph;
}
