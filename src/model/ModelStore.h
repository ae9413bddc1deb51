// The project held as text: a working copy that editing, drawing, saving and
// calculation use, and a master copy that edits commit and that frame
// operations restore before they act (the frame calculation adds auxiliary
// ring members and joints to the working copy only).
#pragma once

#include "DerivedModelData.h"
#include "MemberRecords.h"
#include "TQij.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

// The parts of the model that a commit copies.
enum class ModelPart : int {
    All = 0,
    SectionRecords = 1,
    CommentsAndViewRecords = 2,
    Joints = 3,
    RingFlags = 4,
};

class ModelStore
{
public:
    // Working copy, one entry per member (member k is item k + 1 of the member list).
    std::vector<ModelMember> Members;
    // Master copy; may be shorter than the working copy while the frame
    // calculation's auxiliary members exist.
    std::vector<MemberRecords> MasterMembers;

    // Held once.
    QStringList ProjectComments;
    // "R;..." for a frame, empty for a single beam.
    QString FrameViewRecord;
    // While not empty, the record applied to the frame overview.
    QString SavedFrameViewRecord;

    int32_t CurrentMember = 0;
    bool FrameMode = false;
    // The view record of the member shown is up to date with the controls.
    bool ViewRecordStored = true;
    // Records of the section the new-section dialog built, without section index.
    QStringList NewSectionRecords;
    std::vector<TQij> JointCandidates;

    int MemberCount() const { return static_cast<int>(Members.size()); }

    // A new empty member at the end of both copies (the master copy grows to
    // the working copy's length first), so a revert before its first commit
    // keeps it. Returns its index.
    int AppendMember();
    // A new empty member in the working copy only, as the frame calculation
    // adds for a ring; the next revert removes it. Returns its index.
    int AppendWorkingMember();

    // The working copy under the names the model uses; a member index out of
    // range throws std::out_of_range. Appending a member moves the members,
    // so references taken before are no longer valid.
    std::vector<QStringList> &SectionRecords(int member);
    const std::vector<QStringList> &SectionRecords(int member) const;
    std::vector<SectionProfile> &SectionProfiles(int member);
    const std::vector<SectionProfile> &SectionProfiles(int member) const;
    QString &MemberViewRecords(int member);
    const QString &MemberViewRecords(int member) const;
    QStringList &MemberComments(int member);
    const QStringList &MemberComments(int member) const;
    int8_t &RingFlags(int member);
    int8_t RingFlags(int member) const;
    std::vector<TGL> &MemberJoints(int member);
    const std::vector<TGL> &MemberJoints(int member) const;

    // The master copy: read only, it changes by CommitModel alone.
    int MasterMemberCount() const { return static_cast<int>(MasterMembers.size()); }
    const std::vector<QStringList> &MasterSectionRecords(int member) const;
    const QString &MasterMemberViewRecords(int member) const;
    const QStringList &MasterMemberComments(int member) const;
    int8_t MasterRingFlags(int member) const;
    const std::vector<TGL> &MasterMemberJoints(int member) const;

    // Always drops the derived data and NewSectionRecords; with all, also the
    // whole text model (both copies, profiles, project comments, the frame
    // view records and the joint candidates).
    void ResetModel(bool all);
    // Working -> master for one part or all; the master copy takes the
    // working copy's shape (members, sections, lines) for that part.
    void CommitModel(ModelPart part);
    // ResetModel(false), then master -> working for section records, joints,
    // comments, view records and ring flags; the working copy takes the
    // master's member count. Profiles of the remaining members, project
    // comments and the frame view records stay as they are.
    void RevertModel();
    // The ring flags of the master copy back into the working copy, as the
    // frame calculation ends; members only in the working copy become open.
    void RestoreRingFlagsFromMaster();

    // --- Members and sections as the member list and the section buttons
    // change them.

    // Appends `records` (without section index) as the new last section of
    // `member`, every line starting with the section's index ("0;" ... "10;"
    // ...); `profile` becomes the section's profile. A member one past the
    // last is made first, in both copies, with the default view record.
    // Returns the index of the section.
    int AppendSection(int member, const QStringList &records, const SectionProfile &profile);
    // Removes the last section of `member` with its profile, so that a
    // section appended there later has only its own. False when it had none.
    bool RemoveLastSection(int member);
    // Removes `member` from both copies when it has no section (a new member
    // whose first section was not entered); the joints of later members
    // count one member less. False when it has sections or does not exist.
    bool RemoveEmptyMember(int member);
    // Clears the Active flag of every joint, mirrors included, that touches
    // `member`. True when any was cleared.
    bool InvalidateMemberJoints(int member);
    // The member's start angle: the turn field of its first section's
    // geometry record; "0" for a member without sections or none at all.
    QString GetMemberStartAngle(int member) const;
    // The member's first section record with `angle` as its turn field.
    QString StartRecordWithAngle(int member, const QString &angle) const;

    // The data must stay alive while attached. Copies of a store do not
    // carry attachments, so a staging copy never resets the live data.
    void AttachDerivedData(DerivedModelData &data);
    void DetachDerivedData(DerivedModelData &data);

private:
    class DerivedDataLinks
    {
    public:
        DerivedDataLinks() = default;
        DerivedDataLinks(const DerivedDataLinks &) {}
        DerivedDataLinks &operator=(const DerivedDataLinks &) { return *this; }

        std::vector<DerivedModelData *> Data;
    };

    DerivedDataLinks derived_;
};
