// The thin-walled calculator as it was before a return stopped copying the
// walk: every return ("O") appends copies of the nodes it walks back over,
// of thickness 0, and the shear centre walk runs along all of them. The
// nodes double with every return that goes back past an earlier one, so it
// is only fit for small tables. Kept here alone, as the reference that the
// calculator's values are compared with.
#pragma once

#include "NumberLocale.h"
#include "ProfileTables.h"
#include "TJI.h"

#include <cstddef>

struct CopyingWalkResult
{
    TJI Result;
    // The nodes the shear centre walk ran along, copies included.
    size_t Nodes = 0;
    // A wall or an arc ended on a node walked before, or a closure row was
    // walked: every walked node scanned for each.
    bool Closed = false;
    // A field did not convert or a value is not finite: no values.
    bool Fault = false;
};

CopyingWalkResult ComputeWithCopyingWalk(const f_VS &points, const NumberLocale &locale);
