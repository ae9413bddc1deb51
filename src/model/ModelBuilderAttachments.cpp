// Supports, loads and masses of a section hung on the element records whose
// nodes they are nearest to.
#include "Model.h"
#include "ModelBuilder.h"
#include "RecordValueAt.h"
#include "RefusalTexts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

namespace {

// Kind codes of the load records.
constexpr double PointForce = 0;
constexpr double PointMoment = 1;
constexpr double Distributed = 2;
constexpr double Displacement = 3;
constexpr double Rotation = 4;

bool IsPointSupport(double kind)
{
    return kind >= 6 && kind <= 8;
}

// A section's end has no neighbour on its far side.
constexpr double NoNeighbour = std::numeric_limits<double>::infinity();

} // namespace

bool ModelBuilder::IsInElementSpan(double a, double b, double h)
{
    return IsInNodeReach(a, b, h, h);
}

bool ModelBuilder::IsInNodeReach(double a, double b, double below, double above)
{
    return a == b || (b - above / 2 < a && a <= b + (below / 2) * 1.0000000001);
}

double ModelBuilder::PlacementTolerance(double L, double R)
{
    constexpr double HalfMillimetre = 0.0005;
    constexpr double HalfLastDecimal = 0.0005; // degrees
    const double arcRounding = std::fabs(R) * HalfLastDecimal * std::numbers::pi / 180.0;
    // A node's position is a sum of element lengths.
    const double sumRounding = 1e-9 * std::fabs(L);
    return std::max({HalfMillimetre, arcRounding, sumRounding});
}

double ModelBuilder::RecordPosition(const std::vector<double> &values) const
{
    // A position below the start is refused before (CheckRecordPositions);
    // one within the tolerance below it counts as the start.
    const double position = std::fabs(RecordValueAt(values, 1));
    if (RecordValueAt(section_.Geometry, 0) == 0.0) return position;
    // Arc sections place their records in degrees of arc.
    return std::fabs(position * std::numbers::pi / 180.0 * RecordValueAt(section_.Geometry, 1));
}

double ModelBuilder::RecordTolerance() const
{
    const bool straight = RecordValueAt(section_.Geometry, 0) == 0.0;
    return PlacementTolerance(section_.Length,
                              straight ? 0.0 : RecordValueAt(section_.Geometry, 1));
}

void ModelBuilder::PlaceSectionRecords()
{
    if (sectionNodes_.empty()) {
        if (lastNode_ >= 0)
            HangOnEarlierNode();
        else
            HangOnNextSection();
        return;
    }
    FindRecordNodes();
    // What the section spreads over its length each node takes over half of
    // each element beside it: a node after a zero-length record (a member
    // that starts at a joint) or beside a piece cut at a joint as well.
    const auto elementBefore = [&](size_t k) {
        return std::max(0.0, built_.Records[static_cast<size_t>(sectionNodes_[k].Index)].Length);
    };
    for (size_t k = 0; k < sectionNodes_.size(); ++k) {
        const NodeSlot &node = sectionNodes_[k];
        const double after = k + 1 < sectionNodes_.size() ? elementBefore(k + 1) : 0.0;
        const double reach = (elementBefore(k) + after) / 2;
        TLR &record = built_.Records[static_cast<size_t>(node.Index)];
        ApplySupportRecords(record, node.Index, node.Position, reach, false);
        ApplyLoadRecords(record, node.Index, node.Position, node.Length, buildMode_, false);
        ApplyMassRecords(record, node.Index, 0);
        ApplyMassRecords(record, node.Index, 1);
    }
    lastNode_ = sectionNodes_.back().Index;
}

void ModelBuilder::FindRecordNodes()
{
    const std::vector<NodeSlot> &nodes = sectionNodes_;
    const auto place = [&](PointRecord &record) {
        const double b = RecordPosition(record.Values);
        record.Node = -1;
        for (size_t k = 0; k < nodes.size(); ++k) {
            const double below = k == 0 ? NoNeighbour : nodes[k].Length;
            const double above = k + 1 == nodes.size() ? NoNeighbour : nodes[k + 1].Length;
            if (IsInNodeReach(nodes[k].Position, b, below, above)) {
                record.Node = nodes[k].Index;
                return;
            }
        }
        // Between two reaches by a rounding: the nearest node, the later one
        // of two as near.
        double nearest = NoNeighbour;
        for (const NodeSlot &node : nodes) {
            const double distance = std::fabs(node.Position - b);
            if (distance > nearest) continue;
            nearest = distance;
            record.Node = node.Index;
        }
    };
    for (PointRecord &support : section_.Supports) {
        if (IsPointSupport(support.Values[0])) place(support);
    }
    for (PointRecord &load : section_.Loads) {
        if (load.Values[0] != Distributed) place(load);
    }
    for (PointRecord &mass : section_.Masses)
        place(mass);
}

void ModelBuilder::HangOnEarlierNode()
{
    // A section of length 0 ends where the member's last node stands: its
    // point records go there, after that node's own. What it spreads over its
    // length is nothing.
    for (std::vector<PointRecord> *list : {&section_.Supports, &section_.Loads, &section_.Masses}) {
        for (PointRecord &record : *list)
            record.Node = lastNode_;
    }
    TLR &record = built_.Records[static_cast<size_t>(lastNode_)];
    ApplySupportRecords(record, lastNode_, 0.0, 0.0, true);
    ApplyLoadRecords(record, lastNode_, 0.0, 0.0, buildMode_, true);
    ApplyMassRecords(record, lastNode_, 0);
    ApplyMassRecords(record, lastNode_, 1);
}

void ModelBuilder::HangOnNextSection()
{
    // No node yet: the point records wait for the first node of the next
    // section, which stands at their position. What the section spreads over
    // its length is nothing.
    const auto keep = [](const std::vector<PointRecord> &list, std::vector<PointRecord> &pending,
                         auto isPoint) {
        for (PointRecord record : list) {
            if (!isPoint(record.Values[0])) continue;
            if (record.Values.size() > 1) record.Values[1] = 0.0;
            record.Node = -1;
            pending.push_back(record);
        }
    };
    keep(section_.Supports, pendingSupports_, IsPointSupport);
    keep(section_.Loads, pendingLoads_, [](double code) { return code != Distributed; });
    keep(section_.Masses, pendingMasses_, [](double) { return true; });
}

void ModelBuilder::CheckRecordPositions() const
{
    const double end = section_.Length + RecordTolerance();
    const bool straight = RecordValueAt(section_.Geometry, 0) == 0.0;
    const int language = m_.State.LanguageIndex;
    for (const std::vector<PointRecord> *list :
         {&section_.Supports, &section_.Loads, &section_.Masses}) {
        for (const PointRecord &record : *list) {
            // The dialogs write no negative position: one in a file lies
            // outside the section, as one beyond its end does.
            const double stored = RecordValueAt(record.Values, 1);
            const double below = straight ? -stored
                                          : -stored * std::numbers::pi / 180.0 *
                                                std::fabs(RecordValueAt(section_.Geometry, 1));
            if (below > RecordTolerance())
                RefuseRecord(record.Text, BeforeStartText(language, stored, straight));
            if (RecordPosition(record.Values) <= end) continue;
            const double position = std::fabs(RecordValueAt(record.Values, 1));
            RefuseRecord(record.Text,
                         straight ? BeyondSectionText(language, position, section_.Length)
                                  : BeyondArcText(language, position,
                                                  std::fabs(RecordValueAt(section_.Geometry, 5))));
        }
    }
}

void ModelBuilder::ApplySupportRecords(TLR &record, int node, double p, double reach,
                                       bool pointsOnly)
{
    std::optional<std::vector<double>> point;
    std::optional<std::vector<double>> foundation;
    std::array<double, 6> moduli{};
    const double L = section_.Length;
    for (const PointRecord &support : section_.Supports) {
        const std::vector<double> &values = support.Values;
        const double kind = values[0];
        if (IsPointSupport(kind)) {
            // Of two supports at one node the last one holds.
            if (support.Node == node) point = values;
        } else if (kind == 9 && !pointsOnly) {
            // A foundation covers the whole section: every node takes the
            // moduli at its position over the length it stands for.
            for (size_t j = 0; j < 6; ++j) {
                const double start = values[2 + j];
                const double end = values[8 + j];
                moduli[j] = (start + (end - start) * p / L) * reach;
            }
            foundation = values;
        }
    }

    if (point) {
        const std::vector<double> &v = *point;
        record.Support.Present = true;
        record.Support.Axes = {{v[2], 0.0, v[8], v[9], v[10]},
                               {v[3], 0.0, 0.0, v[11], v[12]},
                               {v[4], 0.0, v[13], 0.0, v[14]}};
        record.Support.Turns = {{v[5], v[15]}, {v[6], v[16]}, {v[7], v[17]}};
    }
    if (foundation) {
        const std::vector<double> &v = *foundation;
        record.Foundation.Present = true;
        record.Foundation.Axes = {{moduli[0], v[14]}, {moduli[1], v[15]}, {moduli[2], v[16]}};
        record.RotFoundation.Axes = {{moduli[3], v[17]}, {moduli[4], 0.0}, {moduli[5], 0.0}};
    }
}

void ModelBuilder::ApplyLoadRecords(TLR &record, int node, double p, double h, int Mode,
                                    bool pointsOnly)
{
    std::array<double, 6> point{};
    std::array<double, 6> span{};
    std::array<double, 6> motion{};
    std::array<bool, 6> moved{};
    bool loads = false;
    bool kinematic = false;
    bool matched = false;
    const double L = section_.Length;
    for (const PointRecord &load : section_.Loads) {
        const std::vector<double> &values = load.Values;
        const double code = values[0];
        const bool thisPass = RecordValueAt(values, 5) == Mode;
        // A point record of this pass hung on an earlier node is done with.
        const bool earlier = load.Node >= 0 && load.Node < node;
        if (code == PointForce || code == PointMoment) {
            if (thisPass && earlier) continue;
            loads = true;
            if (load.Node != node || !thisPass) continue;
            const size_t offset = code == PointForce ? 0 : 3;
            for (size_t j = 0; j < 3; ++j)
                point[offset + j] += RecordValueAt(values, 2 + j);
            matched = true;
        } else if (code == Distributed) {
            if (pointsOnly) continue;
            const double middle = p - h / 2;
            if (middle < 0) continue;
            loads = true;
            matched = true;
            if (RecordValueAt(values, 14) != Mode) continue;
            // The intensity at the element's middle times its length.
            for (size_t j = 0; j < 6; ++j) {
                const double start = RecordValueAt(values, 2 + j);
                const double end = RecordValueAt(values, 8 + j);
                span[j] = (start - middle * (start - end) / L) * h;
            }
        } else if (code == Displacement || code == Rotation) {
            if (thisPass && earlier) continue;
            kinematic = true;
            if (load.Node != node || !thisPass) continue;
            const size_t offset = code == Displacement ? 0 : 3;
            for (size_t j = 0; j < 3; ++j) {
                motion[offset + j] = RecordValueAt(values, 2 + j);
                moved[offset + j] = true;
            }
            matched = true;
        }
    }
    if (!matched) return;

    // A node that already carries loads (a section of length 0 ending on it)
    // keeps them: forces and moments add, a prescribed motion is replaced.
    record.NodeLoads.Present = record.NodeLoads.Present || loads;
    if (record.NodeLoads.Values.size() < 6) record.NodeLoads.Values.resize(6);
    for (size_t j = 0; j < 6; ++j) {
        TComplex &value = record.NodeLoads.Values[j];
        value = TComplex{value.Re + point[j], value.Im};
    }
    record.SpanLoads.Present = record.SpanLoads.Present || loads;
    if (record.SpanLoads.Values.size() < 6) record.SpanLoads.Values.resize(6, 0.0);
    for (size_t j = 0; j < 6; ++j)
        record.SpanLoads.Values[j] += span[j];
    record.SupportMotions.Present = record.SupportMotions.Present || kinematic;
    if (record.SupportMotions.Values.size() < 6) record.SupportMotions.Values.resize(6, 0.0);
    for (size_t j = 0; j < 6; ++j) {
        if (moved[j]) record.SupportMotions.Values[j] = motion[j];
    }
}
