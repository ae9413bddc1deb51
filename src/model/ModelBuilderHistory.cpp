// The section history: what the build of each section started from, so that
// removing the last section needs no new build to show what is left.
#include "ModelBuilder.h"

bool ModelBuilder::RemoveLastSectionHistory(BuiltBeam &beam)
{
    if (Ez.empty()) return false;
    const SectionHistoryEntry last = Ez.back();
    Ez.pop_back();
    beam.LastElement = last.LastRecord;
    RunningDirection = last.Direction;
    // The records of the sections before it, or none before the first.
    const size_t kept = beam.LastElement > 0 ? static_cast<size_t>(beam.LastElement) + 1 : 0;
    if (beam.Records.size() > kept) beam.Records.resize(kept);
    if (NodeLoadRows.size() > kept) NodeLoadRows.resize(kept);
    if (SpanLoadRows.size() > kept) SpanLoadRows.resize(kept);
    return true;
}
