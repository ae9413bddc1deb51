// Members and sections as the member list and the section buttons change
// them: both copies change together, so that a revert never brings back a
// member or section the user removed.
#include "ModelStore.h"

#include "ViewRecords.h"

#include <algorithm>

namespace {

// A joint touches a member through either of its two points.
bool Touches(const TGL &joint, int member)
{
    return joint.PointA.Member == member || joint.PointB.Member == member;
}

void MoveDownAfter(G_Punkt &point, int removed)
{
    if (point.Member > removed) --point.Member;
}

// After a member is erased, every index above it moves down by one in both points of each joint.
void RenumberJointsAfter(std::vector<TGL> &joints, int removed)
{
    for (TGL &joint : joints) {
        MoveDownAfter(joint.PointA, removed);
        MoveDownAfter(joint.PointB, removed);
    }
}

// The position of the n-th ";" (from 1), or -1.
qsizetype NthSeparator(const QString &record, int n)
{
    // Starting at -1 makes the first search begin at position 0. In "0;G;L;30;x", n = 3 gives 5
    // and n = 4 gives 8.
    qsizetype at = -1;
    for (int i = 0; i < n; ++i) {
        at = record.indexOf(u';', at + 1);
        if (at < 0) return -1;
    }
    return at;
}

} // namespace

int ModelStore::AppendSection(int member, const QStringList &records, const SectionProfile &profile)
{
    // Only an index exactly one past the last creates a member, and that member is made in both
    // copies. Any larger index throws at the at() below.
    if (member == MemberCount()) {
        AppendMember();
        MemberViewRecords(member) = DefaultMemberViewRecord;
    }
    ModelMember &target = Members.at(static_cast<size_t>(member));
    const int index = static_cast<int>(target.SectionRecords.size());
    // A member that already has 2 sections gives its new lines the prefix "2;".
    const QString prefix = QString::number(index) + u';';
    QStringList lines;
    for (const QString &record : records)
        lines.append(prefix + record);
    target.SectionRecords.push_back(std::move(lines));
    // Cutting or padding the profiles to the section count first keeps profile k paired with
    // section k, whatever stray entries were there.
    target.SectionProfiles.resize(static_cast<size_t>(index));
    target.SectionProfiles.push_back(profile);
    return index;
}

bool ModelStore::RemoveLastSection(int member)
{
    ModelMember &target = Members.at(static_cast<size_t>(member));
    if (target.SectionRecords.empty()) return false;
    target.SectionRecords.pop_back();
    // The profiles only ever shrink here, never grow.
    if (target.SectionProfiles.size() > target.SectionRecords.size())
        target.SectionProfiles.resize(target.SectionRecords.size());
    return true;
}

bool ModelStore::RemoveEmptyMember(int member)
{
    if (member < 0 || member >= MemberCount()) return false;
    if (!SectionRecords(member).empty()) return false;
    Members.erase(Members.begin() + member);
    // The master copy may be shorter than the working copy, so the member is erased there only
    // when it exists there.
    if (member < MasterMemberCount()) MasterMembers.erase(MasterMembers.begin() + member);
    for (ModelMember &other : Members)
        RenumberJointsAfter(other.Joints, member);
    for (MemberRecords &other : MasterMembers)
        RenumberJointsAfter(other.Joints, member);
    // The current member is kept in range, and it falls to 0 when no member is left.
    if (CurrentMember >= MemberCount()) CurrentMember = std::max(0, MemberCount() - 1);
    return true;
}

bool ModelStore::InvalidateMemberJoints(int member)
{
    bool cleared = false;
    for (ModelMember &other : Members) {
        for (TGL &joint : other.Joints) {
            // Only the working copy is scanned. Since each joint is listed by both of its members,
            // both listings are cleared.
            if (!joint.Active || !Touches(joint, member)) continue;
            joint.Active = false;
            cleared = true;
        }
    }
    return cleared;
}

QString ModelStore::GetMemberStartAngle(int member) const
{
    const QString none = QStringLiteral("0");
    if (member < 0 || member >= MemberCount()) return none;
    const std::vector<QStringList> &sections = SectionRecords(member);
    if (sections.empty() || sections.front().isEmpty()) return none;
    // Section index; kind; L or R; W; ...
    return sections.front().front().section(u';', 3, 3);
}

QString ModelStore::StartRecordWithAngle(int member, const QString &angle) const
{
    // A member without sections throws std::out_of_range here.
    const QString &record = SectionRecords(member).at(0).at(0);
    const qsizetype third = NthSeparator(record, 3);
    const qsizetype fourth = NthSeparator(record, 4);
    // A record with fewer than four separators comes back unchanged.
    if (third < 0 || fourth < 0) return record;
    // For "0;G;L;30;x" with angle "45", this joins "0;G;L;" with "45" and ";x" to give
    // "0;G;L;45;x".
    return record.left(third + 1) + angle + record.mid(fourth);
}
