// A joint between two members of a frame, as each member's joint list holds it.
#pragma once

#include "SolverTypes.h"

#include <QString>
#include <array>

// Three cumulative node angles.
using G_f = std::array<double, 3>;
// Six compliances: Ek, En, Eb in m/N, then Uk, Un, Ub in rad/(N·m).
using mR = std::array<double, 6>;
// Six complex joint actions: forces k, n, b, then moments about k, n, b.
using mRC = std::array<TComplex, 6>;

// Name of a mirror entry in the list of member B.
inline const QString MirrorJointName = QStringLiteral("#");
// Name of a joint that the frame calculation makes for a ring member.
inline const QString RingJointName = QStringLiteral("##");

struct TGL
{
    bool Active = false;
    // The label of the candidate the joint was made from, or one of the names above.
    QString Name;
    G_Punkt PointA;
    G_Punkt PointB;
    G_f NodeAnglesA{};
    G_f NodeAnglesB{};
    mR CompliancesE{};
    mR CompliancesU{};
    mRC JointActions{};
};

// The mirror of a joint for the list of its member B: a copy with the two
// points exchanged and the name "#".
TGL MakeMirrorJoint(const TGL &joint);

// True when `mirror` (an entry of member B's list) belongs to `joint` (an
// entry of member A's list): the member pair matches crosswise and the
// positions agree by IsSameMagnitude.
bool IsMirrorOf(const TGL &mirror, const TGL &joint);

// Mirrors ("#") and ring joints ("##") are made again by every frame
// calculation and never written to a project file.
bool IsGeneratedJoint(const TGL &joint);
