// Supports, loads and masses of a section hung on the element records whose
// nodes they are nearest to.
#include "Model.h"
#include "ModelBuilder.h"
#include "RecordValueAt.h"

#include <array>
#include <cmath>
#include <numbers>
#include <optional>

namespace {

// A record hung on a node is not hung on another one.
constexpr double Assigned = -1.0;

// Kind codes of the load records.
constexpr double PointForce = 0;
constexpr double PointMoment = 1;
constexpr double Distributed = 2;
constexpr double Displacement = 3;
constexpr double Rotation = 4;

} // namespace

bool ModelBuilder::IsInElementSpan(double a, double b, double h)
{
    return a == b || (b - h / 2 < a && a <= b + (h / 2) * 1.0000000001);
}

double ModelBuilder::RecordPosition(const std::vector<double> &values) const
{
    const double position = std::fabs(RecordValueAt(values, 1));
    if (RecordValueAt(section_.Geometry, 0) == 0.0) return position;
    // Arc sections place their records in degrees of arc.
    return std::fabs(position * std::numbers::pi / 180.0 * RecordValueAt(section_.Geometry, 1));
}

void ModelBuilder::ApplySupportRecords(TLR &record, double p, double h)
{
    std::optional<std::vector<double>> point;
    std::optional<std::vector<double>> foundation;
    std::array<double, 6> moduli{};
    const double L = section_.Length;
    for (std::vector<double> &support : section_.Supports) {
        const double kind = support[0];
        if (kind >= 6 && kind <= 8) {
            if (!IsInElementSpan(p, RecordPosition(support), h)) continue;
            point = support;
            support[0] = Assigned;
        } else if (kind == 9) {
            // A foundation covers the whole section: every node takes the
            // moduli at its position over the length it stands for.
            const double weight = (p == 0.0 || p > L - h / 2) ? h / 2 : h;
            for (size_t j = 0; j < 6; ++j) {
                const double start = support[2 + j];
                const double end = support[8 + j];
                moduli[j] = (start + (end - start) * p / L) * weight;
            }
            foundation = support;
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

void ModelBuilder::ApplyLoadRecords(TLR &record, double p, double h, int Mode)
{
    std::array<double, 6> point{};
    std::array<double, 6> span{};
    std::array<double, 6> motion{};
    bool loads = false;
    bool kinematic = false;
    bool matched = false;
    const double L = section_.Length;
    for (std::vector<double> &load : section_.Loads) {
        const double code = load[0];
        if (code == PointForce || code == PointMoment) {
            loads = true;
            if (!IsInElementSpan(p, RecordPosition(load), h) || RecordValueAt(load, 5) != Mode)
                continue;
            const size_t offset = code == PointForce ? 0 : 3;
            for (size_t j = 0; j < 3; ++j)
                point[offset + j] += RecordValueAt(load, 2 + j);
            load[0] = Assigned;
            matched = true;
        } else if (code == Distributed) {
            const double middle = p - h / 2;
            if (middle < 0) continue;
            loads = true;
            matched = true;
            if (RecordValueAt(load, 14) != Mode) continue;
            // The intensity at the element's middle times its length.
            for (size_t j = 0; j < 6; ++j) {
                const double start = RecordValueAt(load, 2 + j);
                const double end = RecordValueAt(load, 8 + j);
                span[j] = (start - middle * (start - end) / L) * h;
            }
        } else if (code == Displacement || code == Rotation) {
            kinematic = true;
            if (!IsInElementSpan(p, RecordPosition(load), h) || RecordValueAt(load, 5) != Mode)
                continue;
            const size_t offset = code == Displacement ? 0 : 3;
            for (size_t j = 0; j < 3; ++j)
                motion[offset + j] = RecordValueAt(load, 2 + j);
            load[0] = Assigned;
            matched = true;
        }
    }
    if (!matched) return;

    record.NodeLoads.Present = loads;
    record.NodeLoads.Values.resize(6);
    for (size_t j = 0; j < 6; ++j)
        record.NodeLoads.Values[j] = TComplex{point[j], 0.0L};
    record.SpanLoads.Present = loads;
    record.SpanLoads.Values.assign(span.begin(), span.end());
    record.SupportMotions.Present = kinematic;
    record.SupportMotions.Values.assign(motion.begin(), motion.end());
}

void ModelBuilder::ApplyMassRecords(TLR &record, int kind, double p, double h)
{
    std::optional<std::vector<double>> hit;
    for (std::vector<double> &mass : section_.Masses) {
        if (mass[0] != kind || !IsInElementSpan(p, RecordPosition(mass), h)) continue;
        hit = mass;
        mass[0] = Assigned;
    }
    if (!hit) return;
    const std::vector<double> &v = *hit;
    if (kind == 0) {
        record.AddedMass.Present = true;
        record.AddedMass.Axes = {{v[2], 0.0, v[8], v[9], v[10]},
                                 {v[3], 0.0, 0.0, v[12], v[13]},
                                 {v[4], 0.0, v[15], 0.0, v[16]}};
        record.AddedMass.Turns = {{v[5], v[11]}, {v[6], v[14]}, {v[7], v[17]}};
    } else {
        record.SprungMass.Present = true;
        record.SprungMass.Axes = {{v[2], v[5], v[8], v[9], v[10], v[11]},
                                  {v[3], v[6], 0.0, v[12], v[13], v[14]},
                                  {v[4], v[7], v[15], 0.0, v[16], v[17]}};
    }
}
