#include "StiffenedSprings.h"

#include <algorithm>

namespace {

void Stiffen(double &stiffness)
{
    if (stiffness > 0.0) stiffness = std::max(stiffness, LeastCheckedStiffness);
}

} // namespace

void StiffenSprings(ElementRecords &records)
{
    for (TLR &record : records) {
        for (auto &axis : record.Support.Axes)
            Stiffen(axis[0]);
        for (auto &turn : record.Support.Turns)
            Stiffen(turn[0]);
        for (auto &axis : record.Foundation.Axes)
            Stiffen(axis[0]);
        for (auto &axis : record.RotFoundation.Axes)
            Stiffen(axis[0]);
    }
}

mR StiffenedJoint(mR compliances)
{
    for (double &compliance : compliances)
        compliance = std::min(compliance, 1.0 / LeastCheckedStiffness);
    return compliances;
}
