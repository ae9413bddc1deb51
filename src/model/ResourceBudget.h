// What a calculation may take of the memory, counted from the text of the
// model before anything is allocated: a model that would not fit is refused
// with a message instead of taking gigabytes until the system stops it.
#pragma once

#include "ModelStore.h"
#include "NumberLocale.h"

#include <QString>
#include <cstdint>
#include <optional>

inline constexpr uint64_t CalculationMemoryBudget = uint64_t{1} << 30; // 1 GiB

// Bytes an element record costs while its member is built and solved: the
// record with its attachments, the node's compliance in the sweep (six rows
// of eight complex columns, six more per joint of the member), the load
// rows, the result snapshots and node record kept for it, and the copy the
// mechanism check of a static run keeps.
uint64_t ElementRecordBytes(int joints);
// The most element records a member with `joints` joint entries may have.
int64_t LargestElementCount(int joints);

// The element records a build of `member` makes at most, from its text: per
// section its element count (the largest of its geometry records) and the
// section's two start records, and three
// per joint entry of the member (a zero-length record, the joint node and
// the piece a split adds). A section whose count does not read counts as
// none: its build reports it.
double EstimatedElementRecords(const ModelStore &store, int member, const NumberLocale &locale);

// Why a frame does not fit: a member with too many element records, or a
// joint system (dense, twelve equations per joint) that together with the
// results of every member exceeds the budget or numbers more members and
// joints than the solver can, in the language with that index. nullopt when
// it fits.
std::optional<QString> FrameBudgetProblem(const ModelStore &store, const NumberLocale &locale,
                                          int language);
