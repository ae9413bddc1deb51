// What a calculation may take of the memory, counted from the text of the
// model before anything is built: a model that would not fit is refused
// with a message instead of taking gigabytes until the system stops it.
#pragma once

#include "MemoryBudget.h"
#include "ModelStore.h"
#include "NumberLocale.h"

#include <QString>
#include <cstdint>
#include <optional>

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

// The members and joints a frame calculation numbers with 16-bit tags (the
// members with the rings' closing members and the joints together), and the
// joints whose two sides' six equations each it numbers with 16-bit indices.
inline constexpr int LargestFrameSlots = 32766;
inline constexpr int LargestFrameJoints = 5461;

enum class FrameSizeProblem { None, Numbering, Elements, Memory };

struct FrameSizeEstimate
{
    FrameSizeProblem Problem = FrameSizeProblem::None;
    // The user's members and joints.
    int Members = 0;
    int Joints = 0;
    // The member with too many element records, its records and the most that fit.
    int Member = -1;
    double MemberRecords = 0;
    int64_t LargestRecords = 0;
    // The blocks of 6 x 6 values the joint system's elimination stores.
    uint64_t JointBlocks = 0;
    // What the calculation takes at its peak; a refusal for memory may stop
    // counting early, so that this is at least what it would take.
    uint64_t Bytes = 0;
};

// The frame's peak from its text: the joint flexibility matrices of its
// members and joints, and the largest of the members' sweeps (records of the
// members a step shares among the cores), the joint system by blocks (its
// fill counted by the solver's symbolic elimination, real or complex
// values) and the last pass (every member's results with the records of the
// largest one).
FrameSizeEstimate EstimateFrameSize(const ModelStore &store, const NumberLocale &locale,
                                    bool complexJointSystem);

// Why a frame does not fit, in the language with that index; nullopt when it
// fits. The joint system counts with real values, the least it can take: a
// frame is refused here only when it cannot fit, and the solver counts a
// system that turns out complex again before it stores a number.
std::optional<QString> FrameBudgetProblem(const ModelStore &store, const NumberLocale &locale,
                                          int language);

// The solver's refusal of a joint system that it counted too large before
// storing a number, in the language with that index, with its figures.
QString JointSystemMemoryText(int language, const MemoryBudgetExceeded &refusal);
