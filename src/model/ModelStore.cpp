/*
 * Works the two copies of the text model: accessors that reach a member of the working or master
 * copy by index, commits from working to master by part, and reverts and resets. Derived data
 * objects registered through AttachDerivedData are reset on every ResetModel call, including the
 * ResetModel(false) that opens RevertModel. CopyPart alone decides which fields each ModelPart
 * covers.
 */
#include "ModelStore.h"

#include <algorithm>

namespace {

// All assigns the whole MemberRecords; every other part copies only its named fields and leaves
// the rest of `to` as it was.
void CopyPart(const MemberRecords &from, MemberRecords &to, ModelPart part)
{
    switch (part) {
    case ModelPart::All:
        to = from;
        break;
    case ModelPart::SectionRecords:
        to.SectionRecords = from.SectionRecords;
        break;
    case ModelPart::CommentsAndViewRecords:
        to.Comments = from.Comments;
        to.ViewRecord = from.ViewRecord;
        break;
    case ModelPart::Joints:
        to.Joints = from.Joints;
        break;
    case ModelPart::RingFlags:
        to.RingFlag = from.RingFlag;
        break;
    }
}

} // namespace

// The master copy is resized to the working copy's full length, not grown by one. With 3 members
// in each copy, both reach 4 and the call returns 3.
int ModelStore::AppendMember()
{
    Members.emplace_back();
    if (MasterMembers.size() < Members.size()) MasterMembers.resize(Members.size());
    return MemberCount() - 1;
}

// The master copy stays shorter, so RevertModel's resize drops this member again.
int ModelStore::AppendWorkingMember()
{
    Members.emplace_back();
    return MemberCount() - 1;
}

// These accessors use at(), so a negative index becomes a huge size_t and throws std::out_of_range
// like any index past the end.
std::vector<QStringList> &ModelStore::SectionRecords(int member)
{
    return Members.at(static_cast<size_t>(member)).SectionRecords;
}

const std::vector<QStringList> &ModelStore::SectionRecords(int member) const
{
    return Members.at(static_cast<size_t>(member)).SectionRecords;
}

std::vector<SectionProfile> &ModelStore::SectionProfiles(int member)
{
    return Members.at(static_cast<size_t>(member)).SectionProfiles;
}

const std::vector<SectionProfile> &ModelStore::SectionProfiles(int member) const
{
    return Members.at(static_cast<size_t>(member)).SectionProfiles;
}

QString &ModelStore::MemberViewRecords(int member)
{
    return Members.at(static_cast<size_t>(member)).ViewRecord;
}

const QString &ModelStore::MemberViewRecords(int member) const
{
    return Members.at(static_cast<size_t>(member)).ViewRecord;
}

QStringList &ModelStore::MemberComments(int member)
{
    return Members.at(static_cast<size_t>(member)).Comments;
}

const QStringList &ModelStore::MemberComments(int member) const
{
    return Members.at(static_cast<size_t>(member)).Comments;
}

int8_t &ModelStore::RingFlags(int member)
{
    return Members.at(static_cast<size_t>(member)).RingFlag;
}

int8_t ModelStore::RingFlags(int member) const
{
    return Members.at(static_cast<size_t>(member)).RingFlag;
}

std::vector<TGL> &ModelStore::MemberJoints(int member)
{
    return Members.at(static_cast<size_t>(member)).Joints;
}

const std::vector<TGL> &ModelStore::MemberJoints(int member) const
{
    return Members.at(static_cast<size_t>(member)).Joints;
}

const std::vector<QStringList> &ModelStore::MasterSectionRecords(int member) const
{
    return MasterMembers.at(static_cast<size_t>(member)).SectionRecords;
}

const QString &ModelStore::MasterMemberViewRecords(int member) const
{
    return MasterMembers.at(static_cast<size_t>(member)).ViewRecord;
}

const QStringList &ModelStore::MasterMemberComments(int member) const
{
    return MasterMembers.at(static_cast<size_t>(member)).Comments;
}

int8_t ModelStore::MasterRingFlags(int member) const
{
    return MasterMembers.at(static_cast<size_t>(member)).RingFlag;
}

const std::vector<TGL> &ModelStore::MasterMemberJoints(int member) const
{
    return MasterMembers.at(static_cast<size_t>(member)).Joints;
}

void ModelStore::ResetModel(bool all)
{
    // Each attachment gets the same `all` flag, and this happens before the early return, so a
    // partial reset clears derived data too.
    for (DerivedModelData *data : derived_.Data)
        data->ResetDerivedData(all);
    NewSectionRecords.clear();
    if (!all) return;
    Members.clear();
    MasterMembers.clear();
    ProjectComments.clear();
    SavedFrameViewRecord.clear();
    FrameViewRecord.clear();
    JointCandidates.clear();
}

void ModelStore::CommitModel(ModelPart part)
{
    // The resize may shrink the master copy, dropping members no longer in the working copy.
    // During a frame calculation it may also grow it, so that auxiliary ring members are
    // committed.
    MasterMembers.resize(Members.size());
    for (size_t i = 0; i < Members.size(); ++i)
        CopyPart(Members[i], MasterMembers[i], part);
}

void ModelStore::RevertModel()
{
    ResetModel(false);
    // This drops the members that exist only in the working copy. The cast assigns just the
    // MemberRecords base, so fields that ModelMember adds keep their current values.
    Members.resize(MasterMembers.size());
    for (size_t i = 0; i < MasterMembers.size(); ++i)
        static_cast<MemberRecords &>(Members[i]) = MasterMembers[i];
}

void ModelStore::RestoreRingFlagsFromMaster()
{
    // Members beyond the master copy's length get flag 0.
    for (size_t i = 0; i < Members.size(); ++i)
        Members[i].RingFlag = i < MasterMembers.size() ? MasterMembers[i].RingFlag : int8_t{0};
}

void ModelStore::AttachDerivedData(DerivedModelData &data)
{
    // A second attach of the same object is ignored, so each object is reset once per ResetModel
    // call.
    if (std::find(derived_.Data.begin(), derived_.Data.end(), &data) == derived_.Data.end())
        derived_.Data.push_back(&data);
}

void ModelStore::DetachDerivedData(DerivedModelData &data)
{
    // This erases every match and does nothing when the object was never attached.
    std::erase(derived_.Data, &data);
}
