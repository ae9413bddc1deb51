// A point where two members meet on the scheme, offered for a joint.
#pragma once

#include "NumberLocale.h"
#include "TGL.h"

#include <QString>
#include <cstdint>

struct TQij
{
    // A joint exists at this candidate.
    bool Active = false;
    // Member A (the member searched) with member B as Partner, and the reverse.
    G_Punkt PointA;
    G_Punkt PointB;
    int32_t PixelX = 0;
    int32_t PixelY = 0;
    mR CompliancesE{};
    mR CompliancesU{};
    QString Label;
    // The longer of the two element pieces (m) at which the candidate was found.
    double SnapRadius = 0.0;
};

// "L0 = 1.500 m     L1 = 0.750 m": member indices from 0, positions in metres
// with three decimals.
QString JointCandidateLabel(int32_t memberA, double positionA, int32_t memberB, double positionB,
                            const NumberLocale &locale);
