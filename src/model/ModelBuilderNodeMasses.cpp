// The added and sprung masses of the records hung on the nodes they land on.
#include "Model.h"
#include "ModelBuildError.h"
#include "ModelBuilder.h"
#include "NumberHelpers.h"
#include "RefusalTexts.h"
#include "TextRecords.h"

#include <array>

namespace {

// Kind codes of the mass records.
constexpr int Added = 0;
constexpr int Sprung = 1;

// An added mass acts through its offsets nk, bk (the k mass), bn (the n
// mass) and nb (the b mass); two act as one only where these are the same.
bool SameOffsets(const std::vector<double> &a, const std::vector<double> &b)
{
    for (const size_t field : std::array<size_t, 4>{8, 9, 12, 15}) {
        if (!IsSameMagnitude(a[field], b[field])) return false;
    }
    return true;
}

void SetAddedMass(TD_M &mass, const std::vector<double> &v)
{
    mass.Present = true;
    mass.Axes = {{v[2], 0.0, v[8], v[9], v[10]},
                 {v[3], 0.0, 0.0, v[12], v[13]},
                 {v[4], 0.0, v[15], 0.0, v[16]}};
    mass.Turns = {{v[5], v[11]}, {v[6], v[14]}, {v[7], v[17]}};
}

// Masses, rotary inertias and dampers enter the node's stiffness linearly
// (-omega^2 m + i omega c) through the same offsets, so at one set of
// offsets they add.
void AddToAddedMass(TD_M &mass, const std::vector<double> &v)
{
    for (size_t a = 0; a < 3; ++a) {
        mass.Axes[a][0] += v[2 + a];
        mass.Turns[a][0] += v[5 + a];
    }
    mass.Axes[0][4] += v[10];
    mass.Axes[1][4] += v[13];
    mass.Axes[2][4] += v[16];
    mass.Turns[0][1] += v[11];
    mass.Turns[1][1] += v[14];
    mass.Turns[2][1] += v[17];
}

void SetSprungMass(TD_A &mass, const std::vector<double> &v)
{
    mass.Present = true;
    mass.Axes = {{v[2], v[5], v[8], v[9], v[10], v[11]},
                 {v[3], v[6], 0.0, v[12], v[13], v[14]},
                 {v[4], v[7], v[15], 0.0, v[16], v[17]}};
}

} // namespace

void ModelBuilder::ApplyMassRecords(TLR &record, int node, int kind)
{
    // A node gathers masses from its own section, from sections of length 0
    // before it at the member's start and from those after it.
    for (const PointRecord &mass : section_.Masses) {
        if (mass.Values[0] != kind || mass.Node != node) continue;
        const auto [first, isFirst] = nodeMasses_.try_emplace({node, kind}, mass);
        if (isFirst) {
            if (kind == Added)
                SetAddedMass(record.AddedMass, mass.Values);
            else
                SetSprungMass(record.SprungMass, mass.Values);
            continue;
        }
        // The node holds one oscillator, and one set of offsets for its
        // added mass.
        if (kind == Sprung || !SameOffsets(first->second.Values, mass.Values))
            RefuseSharedNode(first->second, mass, record.Station);
        AddToAddedMass(record.AddedMass, mass.Values);
    }
}

void ModelBuilder::RefuseSharedNode(const PointRecord &first, const PointRecord &second,
                                    double station) const
{
    throw ModelBuildError(SharedNodeText(m_.State.LanguageIndex, member_, first.Section,
                                         AddSectionIndex(first.Section, first.Text), second.Section,
                                         AddSectionIndex(second.Section, second.Text), station,
                                         second.Values[0] == Sprung));
}
