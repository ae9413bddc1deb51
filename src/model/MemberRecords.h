// The text of one member of the model.
#pragma once

#include "TGL.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

// The profile text of a section drawn in the profile editor; none for others.
using SectionProfile = std::optional<QStringList>;

// The parts of a member that exist twice, in the working and the master copy.
// Held together so that a member never has, say, joints without a view record.
struct MemberRecords
{
    // [section][line]: every line starts with its section index.
    std::vector<QStringList> SectionRecords;
    // Starts with "E"; a first character "=" marks a member that is being
    // deleted or an auxiliary closing member: such members are never saved.
    QString ViewRecord;
    // Each line is stored with one blank in front of its text.
    QStringList Comments;
    // 1 = closed into a ring, 0 = open.
    int8_t RingFlag = 0;
    // Own joints under their names, mirrors "#" of joints of lower members.
    std::vector<TGL> Joints;
};

// A member of the working copy.
struct ModelMember : MemberRecords
{
    // Held once, indexed like SectionRecords; it may hold fewer entries than
    // there are sections (none for the sections after the last profile).
    std::vector<SectionProfile> SectionProfiles;
};
