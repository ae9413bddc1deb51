// What a build of one member gives: its element records, which the solver
// fills with results, and the index of the last record the solver takes.
#pragma once

#include "ElementRecord.h"

struct BuiltBeam
{
    ElementRecords Records;
    // 0 when nothing is built; a run may append records beyond it.
    int LastElement = 0;
};
