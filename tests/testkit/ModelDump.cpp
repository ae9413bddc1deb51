/*
 * Writes a Model out as a list of text lines in a fixed order: store flags and frame view records,
 * project comments, each member's records and its non-empty section profiles, each master member's
 * records, the view's fields and check boxes, and the state's file and edit flags. JointText and
 * DumpRecords serve members and master members alike. Doubles are written with 17 significant
 * digits, which is enough to tell any two distinct doubles apart.
 */
#include "ModelDump.h"

#include "Model.h"

namespace {

QString JointText(const TGL &joint)
{
    QStringList values;
    // The E compliances come first, then the U compliances, all joined by spaces inside the
    // brackets.
    for (const double value : joint.CompliancesE)
        values.append(QString::number(value, 'g', 17));
    for (const double value : joint.CompliancesU)
        values.append(QString::number(value, 'g', 17));
    return QStringLiteral("joint %1 '%2' %3@%4/%5 -> %6@%7/%8 [%9]")
        .arg(joint.Active)
        .arg(joint.Name)
        .arg(joint.PointA.Member)
        .arg(joint.PointA.Position, 0, 'g', 17)
        .arg(joint.PointA.AngleOffset, 0, 'g', 17)
        .arg(joint.PointB.Member)
        .arg(joint.PointB.Position, 0, 'g', 17)
        .arg(joint.PointB.AngleOffset, 0, 'g', 17)
        .arg(values.join(u' '));
}

void DumpRecords(const MemberRecords &member, QStringList &dump)
{
    dump.append(QStringLiteral("view ") + member.ViewRecord);
    dump.append(QStringLiteral("ring %1").arg(member.RingFlag));
    // Each section record is prefixed with its section index k, so the same record under another
    // section shows up as a difference.
    for (size_t k = 0; k < member.SectionRecords.size(); ++k)
        for (const QString &record : member.SectionRecords[k])
            dump.append(QStringLiteral("section %1: ").arg(k) + record);
    for (const QString &comment : member.Comments)
        dump.append(QStringLiteral("comment '") + comment + u'\'');
    for (const TGL &joint : member.Joints)
        dump.append(JointText(joint));
}

} // namespace

QStringList DumpModel(const Model &model)
{
    const ModelStore &store = model.Store;
    QStringList dump;
    dump.append(QStringLiteral("frame %1 current %2 stored %3")
                    .arg(store.FrameMode)
                    .arg(store.CurrentMember)
                    .arg(store.ViewRecordStored));
    dump.append(QStringLiteral("frame view ") + store.FrameViewRecord);
    dump.append(QStringLiteral("saved frame view ") + store.SavedFrameViewRecord);
    for (const QString &comment : store.ProjectComments)
        dump.append(QStringLiteral("project comment '") + comment + u'\'');
    for (int m = 0; m < store.MemberCount(); ++m) {
        dump.append(QStringLiteral("member %1").arg(m));
        DumpRecords(store.Members[static_cast<size_t>(m)], dump);
        const std::vector<SectionProfile> &profiles = store.SectionProfiles(m);
        // Null profiles are skipped but k still counts them, so each printed index keeps its
        // profile's place.
        for (size_t k = 0; k < profiles.size(); ++k)
            if (profiles[k])
                dump.append(QStringLiteral("profile %1: ").arg(k) + profiles[k]->join(u'|'));
    }
    for (int m = 0; m < store.MasterMemberCount(); ++m) {
        dump.append(QStringLiteral("master %1").arg(m));
        DumpRecords(store.MasterMembers[static_cast<size_t>(m)], dump);
    }

    const ViewState &view = model.View;
    QString boxes;
    // The boxes become a single string of 1s and 0s in the order of ResultCheckBoxes.
    for (const bool ticked : view.ResultCheckBoxes)
        boxes += ticked ? u'1' : u'0';
    dump.append(QStringList{view.eW, view.e_01, view.e_02, view.e_03, view.e_04, view.e_0x,
                            view.e_0y, view.e_0z}
                    .join(u' '));
    dump.append(QStringLiteral("plane %1 results %2 ring %3 ck %4 k %5 boxes %6 item %7")
                    .arg(view.rg_P)
                    .arg(view.rG_R)
                    .arg(view.cbR)
                    .arg(view.cb_CK)
                    .arg(view.cb_K)
                    .arg(boxes)
                    .arg(view.BT_ListIndex));

    const ModelState &state = model.State;
    // The two-argument arg fills %1 and %2 at once, so a % sign inside the file name cannot be
    // taken as a later placeholder.
    dump.append(QStringLiteral("file '%1' dir '%2' modified %3 new %4 edit %5")
                    .arg(state.CurrentFileName, state.WorkDir)
                    .arg(state.Modified)
                    .arg(state.NewProject)
                    .arg(state.MemberEditMode));
    return dump;
}
