// A result that is not a finite number is no result: the run that produced
// it fails instead of writing NAN or INF.
#pragma once

#include "ElementRecord.h"

#include <QString>
#include <optional>

// The refusal text (in the language with that index) for the first result of records 0..last that
// is not finite (real or imaginary part), naming the member, the quantity and its station; nullopt
// when every result is finite.
std::optional<QString> NonFiniteResult(int language, const ElementRecords &records, int last,
                                       int member);
