// A static member that its supports only move as a whole has no stresses
// worth a diagram: its force and moment diagrams would show rounding noise
// scaled up to full size. Such a member shows a reduced set of quantities.
#pragma once

#include "ElementRecord.h"
#include "ProgramSettings.h"

#include <array>

// Which quantities 1..12 (index 0..11) a static member shows. A member moved
// rigidly by its supports (every point support prescribes one and the same
// non-zero motion, and neither loads nor a foundation act on the member) shows its displacements
// and the rotations that its supports prescribe; every other member shows all.
std::array<bool, ResultQuantityCount> StaticShownQuantities(const ElementRecords &records,
                                                            int lastElement);
