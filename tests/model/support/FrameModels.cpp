/*
 * Builds frame projects for the tests: steel sections, support and load records, members whose
 * view record holds their start point, and named joints. StartFrame has to come first, because it
 * resets the store and turns frame mode on. FramePoint builds one member alone as a beam and maps
 * its node nearest a station into frame coordinates. PlaceAtJoints uses it to shift members until
 * their joint points meet, and Commit then makes the joint mirrors and commits. SnapshotAt reads a
 * member's result by rebuilding it and matching node stations to its result row.
 */
#include "FrameModels.h"

#include "NumberHelpers.h"
#include "ProjectJointMirrors.h"

#include <cmath>
#include <stdexcept>
#include <string>

using sections::Num;
using sections::Record;

namespace frames {

QStringList SteelSection(int section, double length, double elements, double turn,
                         double principalAngle)
{
    return {sections::Straight(section, length, elements, turn, Steel),
            sections::Values(section, Area, Torsion, InertiaU, InertiaV, 1.0, principalAngle)};
}

QString Clamp(int section, double position, double stiffness)
{
    const QString c = Num(stiffness);
    // Kind "6" is followed by the position and the same stiffness in all six direction fields, so
    // Clamp(0, 0.0) writes six copies of Num(1e12).
    return Record(section, {"6", Num(position), c, c, c, c, c, c});
}

QString PointLoad(int section, double position, double k, double n, double b)
{
    return Record(section, {"q", Num(position), Num(k), Num(n), Num(b)});
}

int AddMember(Model &model, const std::vector<QStringList> &sectionList, double x0, double y0)
{
    const int member = model.Store.AppendMember();
    model.Store.SectionRecords(member) = sectionList;
    // The view record starts with "E1", then x0 and y0, then fixed drawing fields; MemberStart and
    // MoveMember read and write the start at these places.
    model.Store.MemberViewRecords(member) =
        QStringLiteral("E1;%1;%2;0;300;300;100;90;0;0;").arg(Num(x0), Num(y0));
    return member;
}

namespace {

std::array<double, 2> MemberStart(const Model &model, int member)
{
    // Dropping the first character leaves "1;x0;y0;…", so fields 1 and 2 are the start here as in
    // MoveMember; a missing field reads as 0.0.
    const QStringList fields = model.Store.MemberViewRecords(member).mid(1).split(u';');
    return {fields.value(1).toDouble(), fields.value(2).toDouble()};
}

void MoveMember(Model &model, int member, double x0, double y0)
{
    QStringList fields = model.Store.MemberViewRecords(member).split(u';');
    fields[1] = Num(x0);
    fields[2] = Num(y0);
    model.Store.MemberViewRecords(member) = fields.join(u';');
}

} // namespace

std::array<double, 2> FramePoint(Model &model, int member, double station)
{
    // Its geometry records built as a beam of its own, so that neither the
    // frame's joints nor the member's other records take part.
    ModelStore &store = model.Store;
    const bool frame = store.FrameMode;
    const int current = store.CurrentMember;
    // These are copies, restored after the build, because the loop below cuts each section down to
    // its first record.
    const std::vector<QStringList> sections = store.SectionRecords(member);
    for (QStringList &section : store.SectionRecords(member))
        section = section.mid(0, 1);
    // With frame mode off and this member current, BuildMember builds only this member.
    store.FrameMode = false;
    store.CurrentMember = member;
    model.Beam.BuildMember(model.View, LoadPass::Harmonic, AfterBuild::KeepScheme);
    store.FrameMode = frame;
    store.CurrentMember = current;
    store.SectionRecords(member) = sections;
    const TLR *nearest = nullptr;
    // The first record with the smallest distance to the station wins, so ties keep the earlier
    // node.
    for (const TLR &r : model.Beam.Built().Records)
        if (!nearest || std::fabs(r.Station - station) < std::fabs(nearest->Station - station))
            nearest = &r;
    if (!nearest) throw std::out_of_range("member " + std::to_string(member) + " has no node");
    const std::array<double, 2> start = MemberStart(model, member);
    // The x of a node adds to the start and its y subtracts: a node at (0.5, 0.2) of a member
    // starting at (1, 2) lies at (1.5, 1.8).
    return {start[0] + nearest->Coordinates[0], start[1] - nearest->Coordinates[1]};
}

void PlaceAtJoints(Model &model)
{
    const int members = model.Store.MemberCount();
    std::vector<bool> placed(static_cast<size_t>(members), false);
    // Member 0 counts as placed and never moves; the other members are moved relative to it.
    if (members > 0) placed[0] = true;
    for (int m = 0; m < members; ++m) {
        for (const TGL &joint : model.Store.MemberJoints(m)) {
            const int b = joint.PointB.Member;
            // Generated joints, members out of range and members already placed are skipped, so
            // the first joint that reaches a member decides where it goes.
            if (IsGeneratedJoint(joint) || b < 0 || b >= members || placed[size_t(b)]) continue;
            const std::array<double, 2> a =
                FramePoint(model, joint.PointA.Member, joint.PointA.Position);
            const std::array<double, 2> there = FramePoint(model, b, joint.PointB.Position);
            const std::array<double, 2> start = MemberStart(model, b);
            // Shifting b by a − there makes its joint point land on a: if a is (2, 1) and b's
            // point is (0.5, 1), b's start moves by (1.5, 0).
            MoveMember(model, b, start[0] + a[0] - there[0], start[1] + a[1] - there[1]);
            placed[size_t(b)] = true;
        }
    }
    // The built beam left by the last FramePoint call is replaced by an empty one.
    model.Beam.KeepBuilt(BuiltBeam{});
}

TGL Joint(G_Punkt a, G_Punkt b, const mR &E, const mR &U)
{
    TGL joint;
    joint.Active = true;
    // For a = member 0 at 1.5 and b = member 1 at 0 the name reads "L0 = 1.500 m     L1 = 0.000
    // m".
    joint.Name = QStringLiteral("L%1 = %2 m     L%3 = %4 m")
                     .arg(a.Member)
                     .arg(a.Position, 0, 'f', 3)
                     .arg(b.Member)
                     .arg(b.Position, 0, 'f', 3);
    joint.PointA = a;
    joint.PointB = b;
    joint.CompliancesE = E;
    joint.CompliancesU = U;
    return joint;
}

void StartFrame(Model &model, ModelHost &host)
{
    model.SetHost(&host);
    model.Store.ResetModel(true);
    model.Store.FrameMode = true;
    model.Store.FrameViewRecord = QStringLiteral("R;1;0;0;300;300;100;90;0;");
    model.State.LanguageIndex = 2;
    model.View.eW = QStringLiteral("0");
}

void Commit(Model &model, bool placeMembers)
{
    // Placement comes first, so the mirrors and the committed copy see the moved view records.
    if (placeMembers) PlaceAtJoints(model);
    CollectJointMirrors(model.Store);
    model.Store.CommitModel(ModelPart::All);
    model.State.JointsCollected = true;
}

TXYF SnapshotAt(Model &model, int member, double station)
{
    // CurrentMember stays set to this member after the call.
    model.Store.CurrentMember = member;
    model.Beam.BuildMember(model.View, LoadPass::Harmonic, AfterBuild::KeepScheme);
    const std::vector<TXYF> &row =
        model.Results.MemberResultSnapshots.at(static_cast<size_t>(member));
    // Only indices present both in the built records and in the result row are compared; the first
    // station that matches is returned.
    for (size_t e = 0; e < model.Beam.Built().Records.size() && e < row.size(); ++e)
        if (IsSameMagnitude(model.Beam.Built().Records[e].Station, station)) return row[e];
    throw std::out_of_range("member " + std::to_string(member) + " has no node at " +
                            std::to_string(station));
}

} // namespace frames
