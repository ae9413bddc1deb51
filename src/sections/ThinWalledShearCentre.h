// The shear centre of an open thin-walled profile: a second walk along the
// way of the first integrates the static moment about both principal axes.
#pragma once

#include "TJI.h"
#include "ThinWalledWalk.h"

// Sets the offsets xC, yC of the shear centre from the centroid (xM, yM) of
// r, whose principal angle f and moments Ju, Jv are computed.
void ShearCentre(const ThinWalledWalk &walk, TJI &r);
