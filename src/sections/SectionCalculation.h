// What every section calculator hands back: the values, whether the torsion
// value is the thin-walled constant, and why there are none.
#pragma once

#include "SectionFault.h"
#include "TJI.h"

struct SectionCalculation
{
    // Result.Valid is false when there are no values (with or without a
    // fault: a profile without area simply has none yet).
    TJI Result;
    // True: Jk is the thin-walled torsion constant, the sum of L t^3 / 3
    // ("Ik  ="); false: it is the polar moment Ju + Jv ("Ip  =").
    bool ThinWalledTorsion = false;
    SectionFault Fault;
};
