#include "StiffenedSprings.h"

#include <algorithm>

namespace {

void Stiffen(double &stiffness)
{
    if (stiffness > 0.0) stiffness = std::max(stiffness, LeastCheckedStiffness);
}

bool IsElement(const TLR &record)
{
    return record.Length > 0 && !record.Node.IsJoint;
}

// Young's and the shear modulus of one element raised together, so that
// over the member's length it stretches, shears, bends and twists no more
// than a spring of LeastCheckedStiffness would; a stiffness of 0 stays 0.
void StiffenElement(TLR &record, double length)
{
    const double k = LeastCheckedStiffness;
    // Bending moves the far end by L^3 / 3EI and turns it by L / EI.
    const double bending = k * std::max(length, length * length * length / 3.0);
    double factor = 1.0;
    const auto need = [&factor](double have, double want) {
        if (have > 0.0 && have < want) factor = std::max(factor, want / have);
    };
    const double area = record.Section[0];
    need(record.YoungsModulus * area, k * length);
    need(record.ShearModulus * area, k * length);
    // Torsion takes E times Ik in the sweep.
    need(record.YoungsModulus * record.SectionInertia[0], k * length);
    need(record.YoungsModulus * record.SectionInertia[1], bending);
    need(record.YoungsModulus * record.SectionInertia[2], bending);
    record.YoungsModulus *= factor;
    record.ShearModulus *= factor;
}

} // namespace

void StiffenSprings(ElementRecords &records)
{
    double length = 0.0;
    for (const TLR &record : records)
        if (IsElement(record)) length += record.Length;
    for (TLR &record : records) {
        for (auto &axis : record.Support.Axes)
            Stiffen(axis[0]);
        for (auto &turn : record.Support.Turns)
            Stiffen(turn[0]);
        for (auto &axis : record.Foundation.Axes)
            Stiffen(axis[0]);
        for (auto &axis : record.RotFoundation.Axes)
            Stiffen(axis[0]);
        if (IsElement(record)) StiffenElement(record, length);
    }
}

mR StiffenedJoint(mR compliances)
{
    for (double &compliance : compliances)
        compliance = std::min(compliance, 1.0 / LeastCheckedStiffness);
    return compliances;
}
