// The element record: one node of the member being solved, the element ending
// there, everything attached to the node and, after a solve, its twelve results.
#pragma once

#include "SolverTypes.h"

#include <array>
#include <cstdint>
#include <vector>

struct TLR
{
    int32_t ElementIndex = 0;
    TKno Node;
    // Element length; 0 marks a bare node, negative values mark joint nodes and
    // the inner elements of a joint sub-model.
    double Length = 0.0;
    double Station = 0.0;
    double Radius = 0.0;
    TA_3 Coordinates{};
    // Turn from the previous record's axes: [0] about b, [1] about n, [2] about k.
    TF_3 Rotation;
    double LumpedMass = 0.0;
    // n_CK, b_CK: shear centre relative to the centroid.
    Td_R ShearCentre;
    TA_3 RotaryInertia{};
    // Torsion constant Ik, second moments Iu and Iv.
    TA_3 SectionInertia{};
    // Area, principal-axis angle, copy of Rotation.Values[0].
    TA_3 Section{};
    double YoungsModulus = 0.0;
    double ShearModulus = 0.0;
    // c0, c1, c2 along k, n, b and c3, c4, c5 about k, n, b.
    std::array<TA_3, 2> MemberDamping{};
    double LossE = 0.0;
    double LossG = 0.0;
    TD_C Support;
    TD_A SprungMass;
    TD_M AddedMass;
    TD_U Foundation;
    // Applied whenever Foundation.Present; its own flag stays false.
    TD_U RotFoundation;
    // Node loads; in a joint sub-model the inner elements' six compliances.
    Td_Q NodeLoads;
    Td_R SpanLoads;
    Td_R SupportMotions;
    double Preload = 0.0;
    TCan NodeForces{};
    TCan NodeMoments{};
    TCan NodeDisplacements{};
    TCan NodeRotations{};
};

using ElementRecords = std::vector<TLR>;

// Damping value c0 .. c5 of a record.
inline double MemberDampingValue(const TLR &record, int index)
{
    return record.MemberDamping[index / 3][index % 3];
}
