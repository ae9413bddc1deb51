// Whether a structure that the mechanism check cannot tell from a mechanism
// is held by its own records: with every support, foundation and joint
// spring and every member made stiff it would stand. A spring far softer than
// the members next to it is lost in the rounding of their stiffness, and a
// member far more compliant than the free ends' springs leaves its joints
// resting on them, so the check sees a mechanism where the user modelled a
// structure that holds, only far too loosely to be calculated: that one is
// refused as too flexible.
#pragma once

#include "ComplianceSweep.h"
#include "ElementRecord.h"
#include "TGL.h"

// The stiffness a spring gets at least: a million times that of the free
// ends' weak springs, so that the check sees what it holds, and no more, so
// that the loads still move measurably what it leaves free. Per metre for a
// foundation, per radian for a turn.
inline constexpr double LeastCheckedStiffness =
    1e6 / static_cast<double>(ComplianceSweep<TComplex>::DefaultFreeEndCompliance);

// Every spring of the supports and foundations that holds something (a
// stiffness above 0) at least that stiff, and every element of the member
// at least as stiff as a member that, clamped at one end of the member's
// length, gives that stiffness at the other: along and across its axis and
// about it. What is free stays free.
void StiffenSprings(ElementRecords &records);
// A joint's compliances at most those of that stiffness.
mR StiffenedJoint(mR compliances);
