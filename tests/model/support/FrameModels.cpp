#include "FrameModels.h"

#include "NumberHelpers.h"
#include "ProjectJointMirrors.h"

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
    return Record(section, {"6", Num(position), c, c, c, c, c, c});
}

QString PointLoad(int section, double position, double k, double n, double b)
{
    return Record(section, {"q", Num(position), Num(k), Num(n), Num(b)});
}

int AddMember(Model &model, const std::vector<QStringList> &sectionList)
{
    const int member = model.Store.AppendMember();
    model.Store.SectionRecords(member) = sectionList;
    model.Store.MemberViewRecords(member) = QStringLiteral("E1;0;0;0;300;300;100;90;0;0;");
    return member;
}

TGL Joint(G_Punkt a, G_Punkt b, const mR &E, const mR &U)
{
    TGL joint;
    joint.Active = true;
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

void Commit(Model &model)
{
    CollectJointMirrors(model.Store);
    model.Store.CommitModel(ModelPart::All);
    model.State.JointsCollected = true;
}

TXYF SnapshotAt(Model &model, int member, double station)
{
    model.Store.CurrentMember = member;
    model.Builder.BuildBeamModel(LoadPass::Harmonic, AfterBuild::KeepScheme);
    const std::vector<TXYF> &row =
        model.Results.MemberResultSnapshots.at(static_cast<size_t>(member));
    for (size_t e = 0; e < model.Records.size() && e < row.size(); ++e)
        if (IsSameMagnitude(model.Records[e].Station, station)) return row[e];
    throw std::out_of_range("member " + std::to_string(member) + " has no node at " +
                            std::to_string(station));
}

} // namespace frames
