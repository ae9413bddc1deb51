// Ring members in a frame: a ring has no joint flexibility matrix of its own,
// so for the joint system it is opened and its two ends are joined through an
// auxiliary member, which only the working copy holds while the frame is solved.
#include "FrameRun.h"
#include "Model.h"
#include "NumberHelpers.h"

#include <algorithm>

namespace {

// A straight section of the auxiliary length with infinite moduli, and a
// record of a kind the builder passes by.
const QStringList AuxiliarySection{QStringLiteral("0;0;0.000987;0;0;0;0;3;1;1e99;1e99;0;0;"),
                                   QStringLiteral("0;s;21;99;0;0;0;0;0;0;99;0;0;0;0;0;")};

// An entry of the split: active, no compliances, no angles, no actions.
TGL GeneratedJoint(const QString &name, G_Punkt a, G_Punkt b)
{
    TGL joint;
    joint.Active = true;
    joint.Name = name;
    joint.PointA = a;
    joint.PointB = b;
    return joint;
}

// Removes the rows at `rows` (ascending) that the vector holds.
template <typename T> void EraseRows(std::vector<T> &values, const std::vector<size_t> &rows)
{
    for (auto row = rows.rbegin(); row != rows.rend(); ++row)
        if (*row < values.size()) values.erase(values.begin() + static_cast<std::ptrdiff_t>(*row));
}

} // namespace

void FrameRun::SplitRingMember(int i)
{
    Model &m = m_;
    ModelStore &store = m.Store;
    store.CurrentMember = i;
    m.Beam.BuildMember(m.View, LoadPass::Harmonic, AfterBuild::KeepScheme);
    const ElementRecords &built = m.Beam.Built().Records;
    const double length = built.empty() ? 0.0 : built.back().Station;
    const std::vector<std::vector<XuY>> &nodes = m.Builder.NodeRecords;
    const auto own = static_cast<size_t>(i);
    const double firstStation =
        own < nodes.size() && !nodes[own].empty() ? nodes[own].front().Station : 0.0;

    for (TGL &joint : store.MemberJoints(i))
        joint.PointA.Partner += 1;
    const auto n = static_cast<int32_t>(store.MemberJoints(i).size());
    const int aux = AddAuxiliaryMember();

    // Rigid joints at the ring's two ends, and their mirrors at the closing
    // member's position 0.
    std::vector<TGL> &ring = store.MemberJoints(i);
    ring.push_back(GeneratedJoint(RingJointName, {i, 0.0, 0.0, 1}, {aux, 0.0, 0.0, 2}));
    ring.push_back(GeneratedJoint(RingJointName, {i, length, 0.0, n + 2}, {aux, 0.0, 0.0, 1}));
    store.MemberJoints(aux) = {
        GeneratedJoint(MirrorJointName, {aux, 0.0, 0.0, 1}, {i, firstStation, 0.0, n + 2}),
        GeneratedJoint(MirrorJointName, {aux, 0.0, 0.0, 2}, {i, length, 0.0, 1})};
}

int FrameRun::AddAuxiliaryMember()
{
    ModelStore &store = m_.Store;
    const int aux = store.AppendWorkingMember();
    store.SectionRecords(aux) = {AuxiliarySection};
    store.MemberViewRecords(aux) = AuxiliaryViewRecord;
    return aux;
}

void FrameRun::RestoreUserModel(size_t userMembers, const std::vector<int8_t> &ringFlags)
{
    Model &m = m_;
    ModelStore &store = m.Store;
    // Auxiliary members are appended after the user's members.
    if (store.Members.size() > userMembers) store.Members.resize(userMembers);
    for (size_t i = 0; i < store.Members.size(); ++i) {
        ModelMember &member = store.Members[i];
        std::erase_if(member.Joints, [](const TGL &joint) { return joint.Name == RingJointName; });
        if (i < ringFlags.size()) member.RingFlag = ringFlags[i];
    }
    std::vector<std::vector<TXYF>> &snapshots = m.Results.MemberResultSnapshots;
    if (snapshots.size() > userMembers) snapshots.resize(userMembers);
    std::vector<std::vector<XuY>> &nodes = m.Builder.NodeRecords;
    if (nodes.size() > userMembers) nodes.resize(userMembers);
}

void FrameRun::DropRingJointNodes(int member)
{
    Model &m = m_;
    const std::vector<TGL> &joints = m.Store.MemberJoints(member);
    BuiltBeam &beam = m.Beam.Working();
    ElementRecords &records = beam.Records;
    std::vector<size_t> rows;
    for (size_t e = 0; e < records.size(); ++e) {
        const TKno &node = records[e].Node;
        if (!node.IsJoint) continue;
        const auto ring = std::find_if(joints.begin(), joints.end(), [&](const TGL &joint) {
            return joint.Active && joint.Name == RingJointName &&
                   joint.PointA.Partner == node.JointIndex + 1;
        });
        if (ring == joints.end()) continue;
        rows.push_back(e);
        // Before the node of the ring's start lies the open end of the
        // member; in the closed ring the force of the closing member passes
        // there too.
        if (e > 0 && IsSameMagnitude(ring->PointA.Position, 0.0)) AddClosingForce(e);
    }
    if (rows.empty()) return;

    // Without the nodes of its two ring joints the member's results line up
    // with the member's own build, which draws and lists them.
    EraseRows(records, rows);
    for (size_t e = 0; e < records.size(); ++e)
        records[e].ElementIndex = static_cast<int32_t>(e);
    beam.LastElement = std::max(0, static_cast<int>(records.size()) - 1);
    EraseRows(m.Builder.NodeLoadRows, rows);
    EraseRows(m.Builder.SpanLoadRows, rows);
    ResultSnapshots &results = m.Results;
    EraseRows(results.ResultSnapshot, rows);
    EraseRows(results.StaticForceRotationResults, rows);
    EraseRows(results.StaticMomentDisplacementResults, rows);
    EraseRows(results.StaticNodeLoads, rows);
    EraseRows(results.StaticSpanLoads, rows);
    results.CopyResultSnapshot(beam, SnapshotCopy::RecordsToMemberRow);
    const auto own = static_cast<size_t>(member);
    if (own < m.Builder.NodeRecords.size()) {
        std::vector<XuY> &nodes = m.Builder.NodeRecords[own];
        EraseRows(nodes, rows);
        for (size_t e = 0; e < nodes.size(); ++e)
            nodes[e].ElementIndex = static_cast<int32_t>(e);
    }
}

void FrameRun::AddClosingForce(size_t node)
{
    ElementRecords &records = m_.Beam.Working().Records;
    const TLR &after = records[node];
    const TLR &before = records[node - 1];
    TCan forces{};
    TCan moments{};
    for (size_t c = 0; c < 3; ++c) {
        forces[c] = SubtractComplex(after.NodeForces[c], before.NodeForces[c]);
        moments[c] = SubtractComplex(after.NodeMoments[c], before.NodeMoments[c]);
    }
    for (size_t q = node; q-- > 0 && IsSameMagnitude(records[q].Station, after.Station);) {
        for (size_t c = 0; c < 3; ++c) {
            records[q].NodeForces[c] = AddComplex(records[q].NodeForces[c], forces[c]);
            records[q].NodeMoments[c] = AddComplex(records[q].NodeMoments[c], moments[c]);
        }
    }
}
