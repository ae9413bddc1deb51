#include "ResourceBudget.h"

#include "BeamSolver.h"
#include "BuilderRecords.h"
#include "NumberFormatError.h"
#include "NumberHelpers.h"
#include "RefusalTexts.h"
#include "ResultRecords.h"
#include "TextRecords.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// Measured: a static batch run of a member of 10^5 elements without joints
// takes about 6 kB per element record, the mechanism check's copy and the
// lines of the result file included. Counted with a third more: 8 kB with
// the sweep's compliance below.
constexpr uint64_t RecordBytes = 6656;
constexpr uint64_t ComplexBytes = sizeof(TComplex);
// What stays per element record of every member of a frame: its snapshot
// and node record.
constexpr uint64_t KeptRecordBytes = sizeof(TXYF) + sizeof(XuY) + 64;
// Tags of the joint system's sides are 16-bit numbers: members, auxiliary
// ring members and joints together stay below this.
constexpr int LargestSlot = std::numeric_limits<int16_t>::max();

uint64_t MatrixBytes(uint64_t rows, uint64_t columns)
{
    return rows * columns * ComplexBytes;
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

std::optional<QString> FrameBudgetProblem(const ModelStore &store, const NumberLocale &locale,
                                          int language)
{
    const int members = store.MemberCount();
    std::vector<int> entries(static_cast<size_t>(members), 0);
    int joints = 0;
    int rings = 0;
    for (int m = 0; m < members; ++m) {
        if (store.RingFlags(m) == 1) {
            ++rings;
            entries[static_cast<size_t>(m)] += 2;
        }
        for (const TGL &joint : store.MemberJoints(m)) {
            if (!joint.Active || joint.Name == MirrorJointName) continue;
            ++joints;
            ++entries[static_cast<size_t>(m)];
            const int partner = joint.PointB.Member;
            if (partner >= 0 && partner < members) ++entries[static_cast<size_t>(partner)];
        }
    }
    joints += 2 * rings;
    if (static_cast<int64_t>(members) + rings + joints + 1 > LargestSlot)
        return JointSystemBudgetText(language, joints, members);

    // The joint system, the members' flexibility matrices and the joints'
    // sub-models live at once, with the member being solved and the results
    // of every member.
    const uint64_t equations = 12 * static_cast<uint64_t>(joints);
    uint64_t bytes = MatrixBytes(equations, equations + 1) + joints * MatrixBytes(12, 13);
    double largestWorking = 0.0;
    for (int m = 0; m < members; ++m) {
        const auto columns = 6 * static_cast<uint64_t>(entries[static_cast<size_t>(m)]);
        bytes += MatrixBytes(columns, columns + 1);
        const double records = EstimatedElementRecords(store, m, locale);
        if (records > static_cast<double>(LargestElementCount(entries[static_cast<size_t>(m)])))
            return ElementBudgetText(language, m, records,
                                     LargestElementCount(entries[static_cast<size_t>(m)]));
        largestWorking = std::max(largestWorking, records * static_cast<double>(ElementRecordBytes(
                                                                entries[static_cast<size_t>(m)])));
        bytes += static_cast<uint64_t>(records) * KeptRecordBytes;
    }
    if (static_cast<double>(bytes) + largestWorking > static_cast<double>(CalculationMemoryBudget))
        return JointSystemBudgetText(language, joints, members);
    return std::nullopt;
}
