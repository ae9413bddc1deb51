// The joints in the frame calculation: their sub-models, the check that every
// joint has its node, and the solved actions handed to the joint entries.
#include "FloatFormat.h"
#include "FrameRun.h"
#include "FrameRunRefusal.h"
#include "LanguageTexts.h"
#include "Model.h"
#include "NumberHelpers.h"
#include "SolverError.h"
#include "StiffenedSprings.h"

#include <string>

namespace {

// Each compliance becomes a complex value with zero imaginary part, kept in order; the column's
// Present flag stays false.
Td_Q ComplianceColumn(const mR &compliances)
{
    Td_Q column;
    column.Present = false;
    for (double value : compliances)
        column.Values.push_back(MakeComplex(value, 0.0));
    return column;
}

// End record of a joint sub-model: joint index 0 sits at element 0 and any other index at element
// 3, the two ends BuildJointSubModel lays out. The partner member is written one higher than
// point.Member, the partner joint as given, and the six node loads start at zero.
TLR SubModelJointNode(int jointIndex, const G_Punkt &point)
{
    TLR record;
    record.ElementIndex = jointIndex == 0 ? 0 : 3;
    record.Node.IsJoint = true;
    record.Node.JointIndex = static_cast<int16_t>(jointIndex);
    record.Node.PartnerMember = static_cast<uint16_t>(point.Member + 1);
    record.Node.PartnerJoint = static_cast<uint16_t>(point.Partner);
    record.NodeLoads.Values.assign(6, TComplex{});
    return record;
}

} // namespace

// Copies onto collected joint j the node angles of every member joint entry with the same
// position, member and partner; mirror entries are passed over. When several entries match, the
// last one scanned wins; with no match the collected angles stay as they were.
void FrameRun::CopyJointNodeAngles(int j)
{
    Model &m = m_;
    TGL &collected = m.Joints.CollectedJoints.at(static_cast<size_t>(j));
    for (const ModelMember &member : m.Store.Members) {
        for (const TGL &entry : member.Joints) {
            if (entry.Name == MirrorJointName) continue;
            if (!IsSameMagnitude(entry.PointA.Position, collected.PointA.Position)) continue;
            if (entry.PointA.Member != collected.PointA.Member ||
                entry.PointA.Partner != collected.PointA.Partner)
                continue;
            collected.NodeAnglesA = entry.NodeAnglesA;
            collected.NodeAnglesB = entry.NodeAnglesB;
        }
    }
}

// Four records: the node at PointA, a spring of CompliancesE, a spring of CompliancesU that also
// carries the turn between the members' node axes, and the node at PointB.
BuiltBeam FrameRun::BuildJointSubModel(int j)
{
    Model &m = m_;
    const TGL &joint = m.Joints.CollectedJoints.at(static_cast<size_t>(j));
    ElementRecords records(4);
    records[0] = SubModelJointNode(0, joint.PointA);
    for (int i : {1, 2}) {
        TLR &inner = records[static_cast<size_t>(i)];
        inner.ElementIndex = i;
        inner.Length = -1.0;
        const mR &compliances = i == 1 ? joint.CompliancesE : joint.CompliancesU;
        // A joint made stiff for the check of what the records hold.
        inner.NodeLoads =
            ComplianceColumn(m.Beam.StiffSprings ? StiffenedJoint(compliances) : compliances);
    }
    // From member A's node axes to member B's.
    TF_3 &turn = records[2].Rotation;
    turn.Present = true;
    for (size_t k = 0; k < 3; ++k)
        turn.Values[k] = joint.NodeAnglesB[k] - joint.NodeAnglesA[k];
    records[3] = SubModelJointNode(1, joint.PointB);
    return {std::move(records), 3};
}

// Joint entries count partners from 1 and built nodes count joint indices from 0, hence Partner -
// 1 against every record of the current build; inactive joints are not checked.
void FrameRun::CheckJointsPlaced(int member) const
{
    const Model &m = m_;
    const std::vector<TGL> &joints = m.Store.MemberJoints(member);
    for (const TGL &joint : joints) {
        if (!joint.Active) continue;
        bool placed = false;
        for (const TLR &record : m.Beam.Built().Records)
            placed = placed ||
                     (record.Node.IsJoint && record.Node.JointIndex == joint.PointA.Partner - 1);
        // Without its node the joint would take the actions of another one.
        if (!placed)
            throw FrameRunRefusal(LanguageText(m.State.LanguageIndex, TextId::JointOffMember)
                                      .arg(FormatGeneral(joint.PointA.Position, m.Locale))
                                      .arg(member));
    }
}

// All joint actions are cleared first, so a joint that no side reaches ends with empty actions.
// Side.First counts members from 1, and sides outside 0..nAll-1 are skipped. The first active
// joint of the member whose partner equals Side.Second takes the six values ending at LastIndex,
// e.g. LastIndex 17 gives solution[12] to solution[17].
void FrameRun::HandOutJointActions(int nAll)
{
    Model &m = m_;
    for (ModelMember &member : m.Store.Members)
        for (TGL &joint : member.Joints)
            joint.JointActions = {};
    const std::vector<TComplex> &solution = m.Solver.JointSolution;
    // Every member side of a connection carries six variables of the system;
    // its entry is the joint of that member with the node's joint number.
    for (const wU &side : m.Solver.JointUnknowns) {
        if (side.Duplicate) continue;
        const int member = side.Side.First - 1;
        if (member < 0 || member >= nAll) continue;
        TGL *entry = nullptr;
        for (TGL &joint : m.Store.MemberJoints(member)) {
            if (joint.Active && joint.PointA.Partner == side.Side.Second) {
                entry = &joint;
                break;
            }
        }
        const size_t last = side.LastIndex;
        // A LastIndex below 5 would wrap last - 5 around as an unsigned value, and one at or past
        // the solution's end would read outside it, so both end the run like a missing entry.
        if (!entry || last < 5 || last >= solution.size())
            throw SolverError("the joint system holds no actions for joint " +
                              std::to_string(side.Side.Second) + " of member " +
                              std::to_string(member));
        for (size_t c = 0; c < 6; ++c)
            entry->JointActions[c] = solution[last - 5 + c];
    }
}
