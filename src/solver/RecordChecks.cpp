/*
 * Checks before use: an element record's index against the array, and each present part of a
 * record against the rows or values the solver reads from it. Any shortfall throws SolverError
 * with the record's index and the counts it found, so nothing is read past an array's end.
 */
#include "RecordChecks.h"

#include "SolverError.h"

#include <string>

namespace {

// Shared by the const and the non-const RecordAt, so both refuse the same indices.
template <typename Records> auto &RecordAtImpl(Records &records, int E)
{
    // A negative index fails the first test before the cast to size_t could turn it into a huge
    // one.
    if (E < 0 || static_cast<std::size_t>(E) >= records.size())
        throw SolverError("element record " + std::to_string(E) +
                          " does not exist (the array holds " + std::to_string(records.size()) +
                          " records)");
    return records[static_cast<std::size_t>(E)];
}

} // namespace

const TLR &RecordAt(const ElementRecords &records, int E)
{
    return RecordAtImpl(records, E);
}

TLR &RecordAt(ElementRecords &records, int E)
{
    return RecordAtImpl(records, E);
}

// Having more than needed is accepted; only a shortfall throws.
void RequireCount(std::size_t have, std::size_t need, int E, const char *what)
{
    if (have >= need) return;
    throw SolverError("element record " + std::to_string(E) + ": " + what + " holds " +
                      std::to_string(have) + " rows or values, " + std::to_string(need) +
                      " needed");
}

// Parts whose Present flag is off are not checked at all.
void CheckRecordArrays(const TLR &record, int E)
{
    if (record.ShearCentre.Present)
        RequireCount(record.ShearCentre.Values.size(), 2, E, "ShearCentre");
    if (record.Support.Present) {
        RequireCount(record.Support.Axes.size(), 3, E, "Support.Axes");
        RequireCount(record.Support.Turns.size(), 3, E, "Support.Turns");
        // Support motions are checked only together with a support.
        if (record.SupportMotions.Present)
            RequireCount(record.SupportMotions.Values.size(), 6, E, "SupportMotions");
    }
    if (record.AddedMass.Present) {
        RequireCount(record.AddedMass.Axes.size(), 3, E, "AddedMass.Axes");
        RequireCount(record.AddedMass.Turns.size(), 3, E, "AddedMass.Turns");
    }
    if (record.SprungMass.Present)
        RequireCount(record.SprungMass.Axes.size(), 3, E, "SprungMass.Axes");
    if (record.Foundation.Present) {
        RequireCount(record.Foundation.Axes.size(), 3, E, "Foundation.Axes");
        // An empty rotational part is a foundation without rotational stiffness.
        if (!record.RotFoundation.Axes.empty())
            RequireCount(record.RotFoundation.Axes.size(), 3, E, "RotFoundation.Axes");
    }
    // Both load arrays need all six values: three forces and three moments.
    if (record.NodeLoads.Present) RequireCount(record.NodeLoads.Values.size(), 6, E, "NodeLoads");
    if (record.SpanLoads.Present) RequireCount(record.SpanLoads.Values.size(), 6, E, "SpanLoads");
}
