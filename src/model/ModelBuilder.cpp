/*
 * Turns the text sections of one member into element records. BuildBeamModel resets the running
 * state, pads old values records through CollectBeamSections, then fills SectionBuffer for each
 * section and calls DiscretizeSection. That call parses the buffer into section_, checks the
 * element count, derives the element length and walks the section adding elements, split elements
 * and joint nodes before hanging supports, loads and masses on them. MemberStation,
 * RunningDirection, the placed joints and the pending point records carry over from one section to
 * the next, so sections must be cut in order. After the last section the masses are lumped, frames
 * share joint damping and store their nodes, and the load rows are filled.
 */
#include "ModelBuilder.h"

#include "LanguageTexts.h"
#include "Model.h"
#include "ModelBuildError.h"
#include "NumberHelpers.h"
#include "RecordValueAt.h"
#include "RecordValueChecks.h"
#include "RefusalTexts.h"
#include "ResourceBudget.h"
#include "Rounding.h"
#include "StoredPositions.h"
#include "TextRecords.h"
#include "TurnAngle.h"
#include "ViewState.h"

#include <climits>
#include <cmath>
#include <numbers>
#include <utility>

namespace {

// Supports and masses get at least 18 values, the missing trailing ones as 0; a longer record
// keeps all of its values.
std::vector<double> PaddedTo18(std::vector<double> values)
{
    if (values.size() < 18) values.resize(18, 0.0);
    return values;
}

} // namespace

BuiltBeam ModelBuilder::BuildBeamModel(int member, const ViewState &view, LoadPass pass,
                                       ElementRecords room)
{
    Model &m = m_;
    // Only the memory of room is reused: its earlier records are dropped before it becomes the
    // storage of built_.
    room.clear();
    built_ = BuiltBeam{std::move(room), 0};
    member_ = member;
    shearCentres_ = view.cb_CK;
    LastPrincipalAngle = 0.0;
    m.State.SnapshotGeometry = false;
    m.State.KinematicLoads = false;
    NodeLoadRows.clear();
    SpanLoadRows.clear();
    Ez.clear();
    // A project without members returns an empty BuiltBeam before joints are sorted or the section
    // state below is reset.
    if (m.Store.MemberCount() == 0) return {};

    m.Joints.SortAndNumberJoints();
    WorkSectionRecords.clear();
    MemberStation = 0.0;
    RunningDirection = 0.0;
    placedJoints_.clear();
    lastNode_ = -1;
    pendingSupports_.clear();
    pendingLoads_.clear();
    pendingMasses_.clear();
    nodeMasses_.clear();
    buildMode_ = static_cast<int>(pass);

    try {
        const int lastSection = CollectBeamSections();
        for (int s = 0; s <= lastSection; ++s) {
            SectionBuffer.clear();
            section_.Index = s;
            // Taken by reference: a completed load option is written back into WorkSectionRecords,
            // with the record's section-index prefix kept by cutting off the text that follows it.
            for (QString &record : WorkSectionRecords[static_cast<size_t>(s)]) {
                if (record.startsWith(KindProfileReferences)) continue;
                const QString withoutIndex = RemoveSectionIndex(record);
                const QString completed = CompleteLoadOption(withoutIndex);
                if (completed != withoutIndex)
                    record = record.left(record.size() - withoutIndex.size()) + completed;
                SectionBuffer.append(completed);
            }
            DiscretizeSection(pass);
            SectionBuffer.clear();
        }
        LumpElementMasses();
        if (m.Store.FrameMode) ShareJointNodeDamping();
    } catch (...) {
        // A member that is only partly cut must not be drawn or solved.
        built_ = BuiltBeam{};
        throw;
    }

    if (m.Store.FrameMode) StoreBeamNodes();
    // With zero or one record the load rows stay as cleared at the start of the build.
    if (built_.Records.size() > 1) FillLoadRows();
    // Hands the member to the caller and leaves built_ empty for the next build.
    return std::exchange(built_, BuiltBeam{});
}

int ModelBuilder::CollectBeamSections()
{
    Model &m = m_;
    std::vector<QStringList> &sections = m.Store.SectionRecords(member_);
    for (QStringList &section : sections) {
        for (QString &record : section) {
            // Values records of old projects end before the torsion factor.
            if (RecordFields(record).value(1) != QStringLiteral("J")) continue;
            // Records that already have 9 fields are left untouched.
            if (RecordFieldCount(record) >= 9) continue;
            // Example: a short "J" record gets a closing ';' and then "0;" fields until it counts
            // 9. sections refers to the stored member, so the project text changes, which is why
            // the model is marked modified.
            if (!record.endsWith(u';')) record.append(u';');
            while (RecordFieldCount(record) < 9)
                record.append(QStringLiteral("0;"));
            m.MarkModified();
        }
    }
    // A copy: the load-option write-backs during the build change WorkSectionRecords, not the
    // store.
    WorkSectionRecords = sections;
    return static_cast<int>(WorkSectionRecords.size()) - 1;
}

void ModelBuilder::ParseSectionBuffer()
{
    Model &m = m_;
    const int index = section_.Index;
    // Every value of the previous section is dropped; only the index set by the caller survives.
    section_ = SectionValues{};
    section_.Index = index;
    bool &staticLoads = m.State.StaticLoadsPresent;
    for (const QString &record : SectionBuffer) {
        if (record.isEmpty()) continue;
        // Values that make no structure are refused before anything is cut.
        const auto parse = [&] {
            std::vector<double> values = ParseRecordValues(record, m.Locale, staticLoads);
            if (const auto problem = RecordValueProblem(m.State.LanguageIndex, record[0], values))
                RefuseRecord(record, *problem);
            return values;
        };
        // The first character of a record names its kind; a kind missing from this switch is
        // ignored.
        switch (record[0].unicode()) {
        case KindStraight:
        case KindArc:
            section_.Geometry = parse();
            break;
        case KindSectionValues:
            section_.Values = parse();
            break;
        case KindStandardShape:
            section_.Standard = parse();
            section_.StandardRecord = record;
            // A new "z" record makes the cached start cross-section stale.
            startSection_.reset();
            break;
        case KindRigidSupport:
        case KindPropSupport:
        case KindSupport:
        case KindFoundation:
            // Node stays -1 until PlaceSectionRecords hangs the record on an element record.
            section_.Supports.push_back({PaddedTo18(parse()), record, -1, index});
            break;
        case KindSupportDisplacement:
        case KindSupportRotation:
            // Support displacements and rotations are loads as well; they also mark the model as
            // having kinematic loads.
            m.State.KinematicLoads = true;
            [[fallthrough]];
        case KindPointForce:
        case KindPointMoment:
        case KindDistributedLoad:
            section_.Loads.push_back({parse(), record, -1, index});
            break;
        case KindAddedMass:
        case KindSprungMass:
            section_.Masses.push_back({PaddedTo18(parse()), record, -1, index});
            break;
        default:
            break; // deleted items, old shape records and kinds the builder does not use
        }
    }
    // Records of sections before without a node of their own come first, at
    // this section's start.
    const auto prepend = [](std::vector<PointRecord> &pending, std::vector<PointRecord> &list) {
        list.insert(list.begin(), pending.begin(), pending.end());
        pending.clear();
    };
    // Records waiting from node-less sections come before this section's own records.
    prepend(pendingSupports_, section_.Supports);
    prepend(pendingLoads_, section_.Loads);
    prepend(pendingMasses_, section_.Masses);
}

void ModelBuilder::RefuseRecord(const QString &record, const QString &problem) const
{
    // The refused record is shown with its section index put back, as the user wrote it.
    throw ModelBuildError(RecordRefusalText(m_.State.LanguageIndex, member_, section_.Index,
                                            AddSectionIndex(section_.Index, record), problem));
}

void ModelBuilder::Refuse(TextId message, const QString &reason) const
{
    // The message text takes the section index first and the member second.
    QString text = LanguageText(m_.State.LanguageIndex, message).arg(section_.Index).arg(member_);
    if (!reason.isEmpty()) text += QStringLiteral(": ") + reason;
    throw ModelBuildError(text);
}

double ModelBuilder::CheckedElementCount() const
{
    // A count below 1 would cut nothing or never reach the section's end.
    const double count = RoundHalfEven(RecordValueAt(section_.Geometry, 6) + 0.01);
    // Written as !(count >= 1) so that a NaN count is refused too.
    if (!(count >= 1)) Refuse(TextId::ElementCount);
    // Refused before a record is allocated: the member's records so far, the
    // section's, its two start records and three per joint of the member.
    const Model &m = m_;
    const int member = member_;
    const size_t joints = m.Store.MemberJoints(member).size();
    // Example: 10 records so far, a count of 4 and 2 joints give 10 + 4 + 2 + 6 = 22, which must
    // not exceed LargestElementCount(2).
    const double records = static_cast<double>(built_.Records.size()) + count + 2 + 3.0 * joints;
    const int64_t largest = LargestElementCount(static_cast<int>(joints));
    if (records > static_cast<double>(largest))
        throw ModelBuildError(ElementBudgetText(m.State.LanguageIndex, member, records, largest));
    return count;
}

void ModelBuilder::DiscretizeSection(LoadPass pass)
{
    Model &m = m_;
    buildMode_ = static_cast<int>(pass);
    ParseSectionBuffer();
    // The history entry is taken before anything is cut: the last element so far and the direction
    // before this section's turn W, which RemoveLastSectionHistory restores.
    Ez.push_back({built_.LastElement, static_cast<int32_t>(WorkSectionRecords.size()),
                  RunningDirection, 0.0});

    const std::vector<double> &g = section_.Geometry;
    if (g.empty()) Refuse(TextId::MissingGeometry);
    const double n = CheckedElementCount();
    const double W = NormalizeTurnAngle(RecordValueAt(g, 2));
    // A first geometry field of 0 marks a straight section; any other value is cut as an arc.
    const bool straight = RecordValueAt(g, 0) == 0.0;

    double L = 0.0;
    double h = 0.0;
    double delta = 0.0;
    section_.Factor = 1.0;
    if (straight) {
        L = RecordValueAt(g, 1);
        if (L < 0) Refuse(TextId::NegativeLength);
        // Example: L = 6 with n = 4 gives h = 1.5.
        h = L / n;
    } else {
        const double R = RecordValueAt(g, 1);
        const double A = RecordValueAt(g, 5) * std::numbers::pi / 180.0;
        delta = A / n;
        section_.Factor = std::fabs(1.0 / std::cos(delta / 2));
        // delta takes the sign of R, so h = delta * R stays positive. Example: R = -5, A = 90°, n
        // = 3 gives delta = -π/6, h ≈ 2.618 and L ≈ 7.854.
        delta = R < 0 ? -std::fabs(delta) : std::fabs(delta);
        h = delta * R;
        L = std::fabs(R * A);
    }
    section_.Length = L;
    // Runs after section_.Length is set, against which record positions are checked.
    CheckRecordPositions();

    MaxNodeX = 0.0;
    MinNodeY = 0.0;
    m.State.TurnPending = true;
    PendingIncrement = W;
    RunningDirection += W;

    // The first section has no earlier axes to turn back, so it gets no start element.
    if (!built_.Records.empty()) StartElement();
    if (m.Store.FrameMode) CollectSectionJoints(L, h);

    const int first = static_cast<int>(built_.Records.size());
    int i = first;
    SectionPosition = 0.0;
    sectionNodes_.clear();
    size_t nextJoint = 0;
    const std::vector<SectionJoint> &joints = section_.Joints;
    const bool auxiliary = IsSameMagnitude(L, AuxiliarySectionLength);
    // The 0.1h margin keeps a rounded-down position inside the loop, so the end-of-section check
    // below decides.
    while (SectionPosition < L + 0.1 * h) {
        bool sectionEnds = false;
        bool nextPass = false;
        while (nextJoint < joints.size()) {
            const SectionJoint &joint = joints[nextJoint];
            const double p = SectionPosition;
            const double t = joint.Position - MemberStation;
            // A joint left behind (just before the section start, or a
            // second one inside one element) goes to the current node rather
            // than holding up the joints after it.
            if (JointLandsOnNode(joint.Position, MemberStation + p, h) || t < p) {
                if (i == first && !auxiliary) i = AddElement(i, first, true, 0.0, 0.0);
                i = AddJointNode(i, joint);
                ++nextJoint;
                // In the auxiliary ring section the joint node at record 2 ends the section.
                if (auxiliary && i == 2)
                    sectionEnds = true;
                else
                    nextPass = true;
                break;
            }
            // A joint on the next node gets the full element first; continue lets further joints
            // at that node follow before another element.
            if (JointLandsOnNode(joint.Position, MemberStation + p + h, h) && i > first) {
                i = AddElement(i, first, straight, h, delta);
                i = AddJointNode(i, joint);
                ++nextJoint;
                // Further joints at the same node follow before the next element.
                continue;
            }
            // A joint strictly inside the next element splits it, and the loop starts over from
            // the new position.
            if (p < t && t < p + h) {
                i = SplitElementAtJoint(i, first, straight, t, h, delta, joint);
                ++nextJoint;
                nextPass = true;
            }
            break;
        }
        if (sectionEnds) break;
        if (nextPass) continue;
        // The section ends once the position is within 0.01h of L: with L = 6 and h = 1.5, 5.99
        // ends it, while 4.5 adds another element.
        if (SectionPosition > L - 0.01 * h) break;
        i = AddElement(i, first, straight, h, delta);
    }
    // Runs after every node of the section exists, since records are hung on the nearest node.
    PlaceSectionRecords();

    MemberStation += SectionPosition;
    // 0 when no record was built.
    built_.LastElement = std::max(0, static_cast<int>(built_.Records.size()) - 1);
}

int ModelBuilder::SplitElementAtJoint(int i, int first, bool straight, double t, double h,
                                      double delta, const SectionJoint &joint)
{
    const double p = SectionPosition;
    double d = t - p;
    if (straight) {
        // Pieces shorter than 0.01h vanish. Example: h = 1 and a joint 0.005 past p give d = 0, so
        // the joint takes the node at p and a single piece of 1 follows.
        if (d < 0.01 * h || JointLandsOnNode(joint.Position, MemberStation + p, h)) d = 0.0;
        double e = h - d;
        if (e < 0.01 * h || JointLandsOnNode(joint.Position, MemberStation + p + h, h)) {
            e = 0.0;
            // A joint at the element's far end gives one piece of length h before the joint node.
            d = h;
        }
        // The section's first record comes before any piece, so that the
        // first piece keeps its length.
        if (i == first) i = AddElement(i, first, true, 0.0, 0.0);
        if (d > 0) i = AddElement(i, first, true, d, 0.0);
        i = AddJointNode(i, joint);
        if (e > 0) i = AddElement(i, first, true, e, 0.0);
        return i;
    }
    // The arc element becomes a straight piece, a shorter arc and a straight
    // piece of the same length, with the joint on the side it lies on. a is
    // the arc length of one element, also inside the section's first span.
    const double a = h;
    const bool beyondMiddle = d >= h / 2;
    // Measured from the nearer end. Example: h = 1 and a joint at p + 0.7 give d = 0.3 and c =
    // 0.4: a straight piece of 0.3, an arc of 0.4, the joint node, then a straight piece of 0.3.
    if (beyondMiddle) d = (p + h) - t;
    if (d < 0.01 * a ||
        JointLandsOnNode(joint.Position, MemberStation + (beyondMiddle ? p + h : p), h))
        d = 0.0;
    const double c = a - 2 * d;
    if (i == first) i = AddElement(i, first, true, 0.0, 0.0);
    if (d > 0) i = AddElement(i, first, true, d, 0.0);
    if (!beyondMiddle) i = AddJointNode(i, joint);
    i = AddElement(i, first, false, c, delta);
    if (beyondMiddle) i = AddJointNode(i, joint);
    if (d > 0) i = AddElement(i, first, true, d, 0.0);
    return i;
}

void ModelBuilder::CollectSectionJoints(double sectionLength, double h)
{
    Model &m = m_;
    section_.Joints.clear();
    const std::vector<TGL> &joints = m.Store.MemberJoints(member_);
    // A margin of 1e-4h on both sides catches joints at either section boundary. placedJoints_
    // keeps a joint at a shared boundary from getting a second node.
    const double from = MemberStation - 1e-4 * h;
    const double to = MemberStation + sectionLength + 1e-4 * h;
    for (size_t index = 0; index < joints.size(); ++index) {
        const TGL &joint = joints[index];
        if (!joint.Active || placedJoints_.count(static_cast<int>(index))) continue;
        const double position = joint.PointA.Position;
        if (position < from || position > to) continue;
        SectionJoint entry;
        entry.Position = position;
        entry.Index = static_cast<int32_t>(index);
        // Mirror and ring joints are placed like the others but are not counted as the member's
        // own.
        entry.OwnJoint = joint.Name != MirrorJointName && joint.Name != RingJointName;
        entry.PointA = joint.PointA;
        entry.PointB = joint.PointB;
        section_.Joints.push_back(entry);
    }
}

void ModelBuilder::FillLoadRows()
{
    const ElementRecords &records = built_.Records;
    // Rows of records without node or span loads stay all zero.
    NodeLoadRows.assign(records.size(), TQTR{});
    SpanLoadRows.assign(records.size(), TQTR{});
    for (size_t e = 0; e < records.size(); ++e) {
        const TLR &r = records[e];
        if (r.NodeLoads.Present) {
            for (size_t j = 0; j < 6 && j < r.NodeLoads.Values.size(); ++j)
                NodeLoadRows[e][j] = r.NodeLoads.Values[j].Re;
        }
        if (r.SpanLoads.Present) {
            for (size_t j = 0; j < 6 && j < r.SpanLoads.Values.size(); ++j)
                SpanLoadRows[e][j] = r.SpanLoads.Values[j];
        }
    }
}

void ModelBuilder::ResetDerivedData()
{
    Ez.clear();
    NodeRecords.clear();
    NodeLoadRows.clear();
    SpanLoadRows.clear();
    WorkSectionRecords.clear();
    SectionBuffer.clear();
    startSection_.reset();
}
