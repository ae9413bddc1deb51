// Records the model builder keeps beside the element records: the section
// history, the per-member node records of a frame and the joints of the
// section being cut.
#pragma once

#include "SolverTypes.h"

#include <array>
#include <cstdint>

// One entry per built section; removing the last section restores from it.
struct SectionHistoryEntry
{
    int32_t LastRecord = 0;   // LastElement before the section
    int32_t SectionCount = 0; // sections of the member
    double Direction = 0.0;   // running direction before the section, radians
    double Unused = 0.0;
};

using XeY = std::array<double, 3>;

// A node of a frame member, as the joint candidates, the joint records and the
// drawing read it.
struct XuY
{
    int32_t ElementIndex = 0;
    bool SectionStart = false;
    double Station = 0.0;
    double Radius = 0.0;
    XeY Node{};
    // Sums of the Rotation values of every record up to this one.
    XeY Angles{};
};

// A joint of the member that falls into the section being cut.
struct SectionJoint
{
    double Position = 0.0; // along the member
    int32_t Index = 0;     // in the member's joint list
    bool OwnJoint = true;  // neither a mirror "#" nor a ring joint "##"
    G_Punkt PointA;
    G_Punkt PointB;
};
