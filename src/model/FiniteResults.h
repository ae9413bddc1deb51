// A result that is not a finite number is no result: the run that produced
// it fails instead of writing NAN or INF.
#pragma once

#include "ElementRecord.h"
#include "ResultRecords.h"

#include <QString>
#include <optional>
#include <vector>

// The refusal text (in the language with that index) for the first result of records 0..last that
// is not finite (real or imaginary part), naming the member, the quantity and its station; nullopt
// when every result is finite.
std::optional<QString> NonFiniteResult(int language, const ElementRecords &records, int last,
                                       int member);

// The refusal text for an answer that grows without bound (a structure held
// at rest, driven at an undamped resonance): its largest displacement named
// as a result that is not finite, in records 0..last of this member, or in
// the members' snapshots (the station summed along the nodes).
QString UnboundedResult(int language, const ElementRecords &records, int last, int member);
QString UnboundedResult(int language, const std::vector<std::vector<TXYF>> &members);
