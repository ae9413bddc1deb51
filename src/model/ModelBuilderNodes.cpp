// Node records of frame members and the node angles of their joints.
#include "Model.h"
#include "ModelBuilder.h"
#include "NumberHelpers.h"
#include "NumberParse.h"
#include "TextRecords.h"

#include <cmath>

void ModelBuilder::StoreBeamNodes()
{
    Model &m = m_;
    const auto member = static_cast<size_t>(member_);
    if (NodeRecords.size() < member + 1) NodeRecords.resize(member + 1);
    std::vector<XuY> &nodes = NodeRecords[member];
    nodes.assign(built_.Records.size(), XuY{});
    for (size_t k = 0; k < built_.Records.size(); ++k) {
        const TLR &r = built_.Records[k];
        XuY &node = nodes[k];
        node.ElementIndex = r.ElementIndex;
        node.SectionStart = r.Node.JointIndex == -1;
        node.Station = k == 0 ? 0.0 : r.Station;
        node.Radius = r.Radius;
        node.Node = r.Coordinates;
        node.Angles = r.Rotation.Values;
        if (k > 0) {
            for (size_t j = 0; j < 3; ++j)
                node.Angles[j] += nodes[k - 1].Angles[j];
        }
    }
    const size_t joints = m.Store.MemberJoints(member_).size();
    for (size_t j = 0; j < joints; ++j)
        LinkJointNodes(member_, static_cast<int>(j));
}

void ModelBuilder::LinkJointNodes(int member, int jointIndex)
{
    Model &m = m_;
    TGL &joint = m.Store.MemberJoints(member).at(static_cast<size_t>(jointIndex));
    const int memberA = joint.PointA.Member;
    if (memberA < 0 || static_cast<size_t>(memberA) >= NodeRecords.size()) return;
    const std::vector<XuY> &nodes = NodeRecords[static_cast<size_t>(memberA)];
    // The node nearest to the joint's station, the first of several at one
    // place: on a finely divided member a match relative to the station
    // would take a node one element early.
    const XuY *node = nullptr;
    double nearest = 0.0;
    for (const XuY &candidate : nodes) {
        const double distance = std::fabs(candidate.Station - joint.PointA.Position);
        if (!node || distance < nearest) {
            node = &candidate;
            nearest = distance;
        }
    }
    if (!node || !IsSameMagnitude(node->Station, joint.PointA.Position)) return;
    joint.NodeAnglesA = node->Angles;

    const G_f angles = joint.NodeAnglesA;
    const G_Punkt pointA = joint.PointA;
    const int memberB = joint.PointB.Member;
    if (memberB < 0 || memberB >= m.Store.MemberCount()) return;
    for (TGL &entry : m.Store.MemberJoints(memberB)) {
        if (IsSameMagnitude(entry.PointB.Position, pointA.Position) &&
            entry.PointB.Member == pointA.Member && entry.PointB.Partner == pointA.Partner) {
            entry.NodeAnglesB = angles;
            return;
        }
    }
}

int ModelBuilder::GetBeamRingFlag(const QString &viewRecord)
{
    if (!viewRecord.startsWith(u'E')) return 0;
    // Plane, X0, Y0, W0, Ox, Oy, m, q, eW, ring.
    const QStringList fields = RecordFields(viewRecord.mid(1));
    if (fields.size() < 10) return 0;
    return TextToInteger(fields[9]);
}
