// Joints that connect nothing are refused before the frame is solved: a
// joint from a member to itself, a compliance that is negative or could only
// overflow, and a joint between two points that do not meet.
#include "FrameRun.h"
#include "FrameRunRefusal.h"
#include "Model.h"
#include "NumberFormatError.h"
#include "NumberHelpers.h"
#include "RecordValueChecks.h"
#include "RefusalTexts.h"
#include "StoredPositions.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace {

// Joints the user made: neither a mirror "#" nor a ring's joint "##".
bool IsOwnJoint(const TGL &joint)
{
    return joint.Active && !IsGeneratedJoint(joint);
}

// X0 and Y0 of a member view record ("E" + plane; X0; Y0; ...); the
// project reader has checked them. A member is drawn and searched for joint
// candidates at (X0 + x, Y0 - y) of its node coordinates.
std::array<double, 2> MemberStart(const QString &viewRecord, const NumberLocale &locale)
{
    const QStringList fields = viewRecord.mid(1).split(u';');
    std::array<double, 2> start{};
    for (size_t i = 0; i < 2; ++i) {
        const QString text = fields.value(static_cast<qsizetype>(i) + 1).trimmed();
        if (text.isEmpty()) continue;
        try {
            start[i] = ParseNumber(text, locale);
        } catch (const NumberFormatError &) {
        }
    }
    return start;
}

} // namespace

void FrameRun::CheckJointValues() const
{
    const ModelStore &store = m_.Store;
    const int language = m_.State.LanguageIndex;
    for (int member = 0; member < store.MemberCount(); ++member) {
        for (const TGL &joint : store.MemberJoints(member)) {
            if (!IsOwnJoint(joint)) continue;
            const double position = joint.PointA.Position;
            if (joint.PointB.Member == member || joint.PointA.Member == joint.PointB.Member)
                throw FrameRunRefusal(JointToOwnMemberText(language, member, position));
            for (const auto &[column, values] :
                 {std::pair{u'E', &joint.CompliancesE}, std::pair{u'U', &joint.CompliancesU}}) {
                for (size_t row = 0; row < values->size(); ++row) {
                    const double value = (*values)[row];
                    if (value >= 0 && value <= LargestModelValue) continue;
                    throw FrameRunRefusal(JointComplianceText(
                        language, member, position,
                        QString(QChar(column)) + QString::number(row + 1), value));
                }
            }
        }
    }
}

void FrameRun::RecordJointPoints(int member)
{
    const Model &m = m_;
    const ElementRecords &records = m.Beam.Built().Records;
    const std::array<double, 2> start = MemberStart(m.Store.MemberViewRecords(member), m.Locale);
    for (size_t e = 0; e < records.size(); ++e) {
        const TLR &record = records[e];
        if (!record.Node.IsJoint) continue;
        // The elements beside the joint node, past the zero-length records
        // and further joint nodes at the same place.
        double before = 0.0;
        for (size_t q = e; q-- > 0 && !(before > 0);)
            before = records[q].Length;
        double after = 0.0;
        for (size_t q = e + 1; q < records.size() && !(after > 0); ++q)
            after = records[q].Length;
        const double length = std::max({before, after, 0.0});
        jointPoints_.push_back({member, record.Node.JointIndex + 1,
                                start[0] + record.Coordinates[0], start[1] - record.Coordinates[1],
                                length});
    }
}

void FrameRun::CheckJointGaps() const
{
    const ModelStore &store = m_.Store;
    const int language = m_.State.LanguageIndex;
    const auto pointOf = [&](int member, int number) -> const JointPoint * {
        for (const JointPoint &point : jointPoints_)
            if (point.Member == member && point.Number == number) return &point;
        return nullptr;
    };
    for (int member = 0; member < store.MemberCount(); ++member) {
        for (const TGL &joint : store.MemberJoints(member)) {
            if (!IsOwnJoint(joint)) continue;
            const int partner = joint.PointB.Member;
            if (partner < 0 || partner >= store.MemberCount()) continue;
            const std::vector<TGL> &partnerJoints = store.MemberJoints(partner);
            const auto mirror =
                std::find_if(partnerJoints.begin(), partnerJoints.end(), [&](const TGL &entry) {
                    return entry.Active && entry.Name == MirrorJointName &&
                           IsMirrorOf(entry, joint);
                });
            if (mirror == partnerJoints.end()) continue; // the joint system reports it
            const JointPoint *a = pointOf(member, joint.PointA.Partner);
            const JointPoint *b = pointOf(partner, mirror->PointA.Partner);
            if (!a || !b) continue;
            // Writing a position to the file rounds it to four significant
            // digits, and a joint lands on a node within a hundredth of an
            // element (chords of arc elements, the split of an element at a
            // joint): what these explain is no gap. A billionth of the size
            // of the numbers covers their arithmetic.
            const double tolerance = StoredPositionRounding(joint.PointA.Position) +
                                     StoredPositionRounding(joint.PointB.Position) +
                                     0.01 * (a->ElementLength + b->ElementLength) +
                                     1e-9 * (1.0 + std::fabs(a->X) + std::fabs(a->Y) +
                                             std::fabs(b->X) + std::fabs(b->Y));
            const double gap = std::hypot(a->X - b->X, a->Y - b->Y);
            if (!(gap <= tolerance))
                throw FrameRunRefusal(JointGapText(language, member, joint.PointA.Position, partner,
                                                   joint.PointB.Position, gap, tolerance));
        }
    }
}
