#include "ResourceBudget.h"

#include "BeamSolver.h"
#include "BuilderRecords.h"
#include "FrameJointLayout.h"
#include "LanguageTexts.h"
#include "NumberFormatError.h"
#include "NumberHelpers.h"
#include "RefusalTexts.h"
#include "ResultRecords.h"
#include "TextRecords.h"
#include "WorkerPool.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace {

// Measured: a static batch run of a member of 10^5 elements without joints
// takes about 6 kB per element record, the mechanism check's copy and the
// lines of the result file included. Counted with a third more: 8 kB with
// the sweep's compliance below.
constexpr uint64_t RecordBytes = 6656;
constexpr uint64_t ComplexBytes = sizeof(TComplex);
// What stays per element record of every member of a frame until its last
// pass is done: its snapshot and node record, and its motions of the
// mechanism check's first pass (472 bytes), with what the arrays and the
// allocator take beside them. Measured on frames of 4 to 60 columns of
// 20,000 to 100,000 elements, static and harmonic: 650 to 680 bytes.
constexpr uint64_t KeptRecordBytes = 640;
// A record of the member the last pass solves, with its sweep and its
// results on their way to the file; measured on the same frames: 1.6 kB.
constexpr uint64_t SolvedRecordBytes = 1536;
// What stays per element record while the members are swept and the joint
// system is solved: its node record and motions.
constexpr uint64_t NodeRecordBytes = 2 * sizeof(XuY) + 6 * sizeof(double);
// A record of a member waiting for its sweep or in it, with its attachments
// and its share of the sweep's compliances.
constexpr uint64_t SweepRecordBytes = 2 * sizeof(TLR);
// Members per thread of the frame run's shared sweeps; a step builds two
// members per thread before they are swept.
constexpr size_t MembersPerThread = 16;

uint64_t Megabytes(uint64_t bytes)
{
    return (bytes + (uint64_t{1} << 20) - 1) >> 20;
}

QString NumberingText(int language, const FrameSizeEstimate &estimate)
{
    return LanguageText(language, TextId::FrameTooManyToNumber)
        .arg(estimate.Members)
        .arg(estimate.Joints)
        .arg(LargestFrameSlots)
        .arg(LargestFrameJoints);
}

QString MemoryText(int language, const FrameSizeEstimate &estimate)
{
    return LanguageText(language, TextId::FrameNeedsMemory)
        .arg(estimate.Members)
        .arg(estimate.Joints)
        .arg(Megabytes(estimate.Bytes))
        .arg(Megabytes(CalculationMemoryBudget));
}

// The user's joints: those of the calculation less two per ring.
int UserJoints(const ModelStore &store)
{
    int joints = 0;
    for (int m = 0; m < store.MemberCount(); ++m)
        for (const TGL &joint : store.MemberJoints(m))
            if (joint.Active && joint.Name != MirrorJointName) ++joints;
    return joints;
}

// The element records of a member from its sections' counts, with three per
// joint node.
double MemberElementRecords(const ModelStore &store, int member, int jointNodes,
                            const NumberLocale &locale)
{
    if (member >= store.MemberCount()) {
        // A ring's closing member: one section of three elements.
        return 2 + 3 + 3.0 * jointNodes;
    }
    return EstimatedElementRecords(store, member, locale) -
           3.0 * static_cast<double>(store.MemberJoints(member).size()) + 3.0 * jointNodes;
}

} // namespace

uint64_t ElementRecordBytes(int joints)
{
    const uint64_t columns = 8 + 6 * static_cast<uint64_t>(std::max(joints, 0));
    return RecordBytes + 6 * columns * ComplexBytes;
}

int64_t LargestElementCount(int joints)
{
    return static_cast<int64_t>(CalculationMemoryBudget / ElementRecordBytes(joints));
}

double EstimatedElementRecords(const ModelStore &store, int member, const NumberLocale &locale)
{
    double records = 3.0 * static_cast<double>(store.MemberJoints(member).size());
    for (const QStringList &section : store.SectionRecords(member)) {
        records += 2;
        // The builder cuts by the section's last geometry record: the largest
        // count of them all is counted.
        double largest = 0.0;
        for (const QString &record : section) {
            const QStringList fields = RecordFields(record);
            // Section index, kind, L or R, W, 0, 0, arc angle, element count.
            if (fields.size() < 8 || (fields[1] != u"0" && fields[1] != u"1")) continue;
            bool staticLoads = false;
            try {
                largest = std::max(largest, ParseFieldValue(fields[7], locale, staticLoads));
            } catch (const NumberFormatError &) {
            }
        }
        if (largest > 0) records += std::nearbyint(largest + 0.01);
    }
    return records;
}

FrameSizeEstimate EstimateFrameSize(const ModelStore &store, const NumberLocale &locale,
                                    bool complexJointSystem)
{
    FrameSizeEstimate estimate;
    estimate.Members = store.MemberCount();
    estimate.Joints = UserJoints(store);
    const FrameJointLayout counted = CountFrameJoints(store);
    if (counted.Members + counted.Joints > LargestFrameSlots ||
        counted.Joints > LargestFrameJoints) {
        estimate.Problem = FrameSizeProblem::Numbering;
        return estimate;
    }

    const FrameJointLayout layout = LayOutFrameJoints(store, locale);
    const auto refuse = [&estimate](uint64_t bytes) {
        estimate.Problem = FrameSizeProblem::Memory;
        estimate.Bytes = bytes;
        return estimate;
    };
    // Per member: its records, and its flexibility matrix, over its joint
    // nodes and the ends that meet no joint, where its free-end springs are
    // given back: two, to be sure.
    uint64_t flexibilities = layout.Joints * ComplexMatrixBytes(12, 13);
    double records = 0;
    double largest = 0;
    std::vector<double> swept;
    for (int m = 0; m < layout.Members; ++m) {
        const int nodes = layout.JointNodes[static_cast<size_t>(m)];
        const double count = MemberElementRecords(store, m, nodes, locale);
        if (count > static_cast<double>(LargestElementCount(nodes))) {
            estimate.Problem = FrameSizeProblem::Elements;
            estimate.Member = m;
            estimate.MemberRecords = count;
            estimate.LargestRecords = LargestElementCount(nodes);
            return estimate;
        }
        records += count;
        largest = std::max(largest, count);
        const uint64_t connections = static_cast<uint64_t>(nodes) + 2;
        flexibilities += ComplexMatrixBytes(6 * connections, 6 * connections + 1);
        // A member joined to nothing is swept for its free ends alone: on
        // four columns of 100,000 elements that raised no peak above what
        // the last pass keeps.
        if (nodes > 0) swept.push_back(count);
    }
    // Records counted as bytes, capped where a sum of a few cannot overflow.
    const auto bytesOf = [](double count, uint64_t each) {
        constexpr double cap = 1e15;
        const double bytes = count * static_cast<double>(each);
        return static_cast<uint64_t>(bytes < cap ? bytes : cap);
    };
    const uint64_t nodes = bytesOf(records, NodeRecordBytes);
    const uint64_t lastPass =
        bytesOf(records, KeptRecordBytes) + bytesOf(largest, SolvedRecordBytes);
    // The members one step of the sweeps holds: the largest ones, to be sure.
    const size_t sharing =
        2 * static_cast<size_t>(WorkerCount(static_cast<size_t>(layout.Members), MembersPerThread));
    std::sort(swept.begin(), swept.end(), std::greater<>());
    double sweptRecords = 0;
    for (size_t k = 0; k < std::min(sharing, swept.size()); ++k)
        sweptRecords += swept[k];
    const uint64_t sweeps = nodes + bytesOf(sweptRecords, SweepRecordBytes);
    uint64_t bytes = flexibilities + std::max(sweeps, lastPass);
    if (bytes > CalculationMemoryBudget) return refuse(bytes);

    // The joint system's blocks, all of them: the sides are few enough for
    // their square to be walked in a moment, and the figure tells how far
    // the frame is from fitting.
    const uint64_t sides = 2 * static_cast<uint64_t>(layout.Joints);
    estimate.JointBlocks = CountJointBlocks(FrameJointGraph(layout));
    const uint64_t system =
        nodes + JointBlockSystemBytes(estimate.JointBlocks, sides, complexJointSystem);
    bytes = flexibilities + std::max({sweeps, system, lastPass});
    if (bytes > CalculationMemoryBudget) return refuse(bytes);
    estimate.Bytes = bytes;
    return estimate;
}

std::optional<QString> FrameBudgetProblem(const ModelStore &store, const NumberLocale &locale,
                                          int language)
{
    const FrameSizeEstimate estimate = EstimateFrameSize(store, locale, false);
    switch (estimate.Problem) {
    case FrameSizeProblem::None:
        return std::nullopt;
    case FrameSizeProblem::Numbering:
        return NumberingText(language, estimate);
    case FrameSizeProblem::Elements:
        return ElementBudgetText(language, estimate.Member, estimate.MemberRecords,
                                 estimate.LargestRecords);
    case FrameSizeProblem::Memory:
        break;
    }
    return MemoryText(language, estimate);
}

QString JointSystemMemoryText(int language, const MemoryBudgetExceeded &refusal)
{
    const int joints = refusal.Sides / 2;
    if (refusal.What == MemoryBudgetExceeded::Kind::Blocks)
        return LanguageText(language, TextId::JointSystemBlocksTooLarge)
            .arg(joints)
            .arg(refusal.Amount)
            .arg(Megabytes(refusal.Budget));
    return LanguageText(language, TextId::JointSystemDenseTooLarge)
        .arg(joints)
        .arg(Megabytes(refusal.Amount))
        .arg(Megabytes(refusal.Budget));
}
