// Bounds checks on element records, so that a malformed record stops the solve
// with a message instead of a read outside its arrays.
#pragma once

#include "ElementRecord.h"

#include <cstddef>

const TLR &RecordAt(const ElementRecords &records, int E);
TLR &RecordAt(ElementRecords &records, int E);

// The dynamic arrays that the flags of record E put in force hold enough values.
void CheckRecordArrays(const TLR &record, int E);

void RequireCount(std::size_t have, std::size_t need, int E, const char *what);
