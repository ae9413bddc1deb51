// The section history: what the build of each section started from, so that
// removing the last section needs no new build to show what is left.
#include "ModelBuilder.h"

#include "Model.h"

bool ModelBuilder::RemoveLastSectionHistory()
{
    if (Ez.empty()) return false;
    const SectionHistoryEntry last = Ez.back();
    Ez.pop_back();
    Model &m = m_;
    m.LastElement = last.LastRecord;
    RunningDirection = last.Direction;
    // The records of the sections before it, or none before the first.
    const size_t kept = m.LastElement > 0 ? static_cast<size_t>(m.LastElement) + 1 : 0;
    if (m.Records.size() > kept) m.Records.resize(kept);
    if (NodeLoadRows.size() > kept) NodeLoadRows.resize(kept);
    if (SpanLoadRows.size() > kept) SpanLoadRows.resize(kept);
    return true;
}
