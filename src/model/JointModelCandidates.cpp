// The joint candidates of a frame and the joints made from them.
#include "JointCandidates.h"
#include "JointModel.h"
#include "Model.h"
#include "NumberHelpers.h"
#include "NumberParse.h"
#include "ScopedValue.h"
#include "ViewRecords.h"

#include <algorithm>
#include <exception>
#include <optional>

// The pieces of the members one refresh has met, by member.
struct JointModel::SearchPieces
{
    struct Member
    {
        std::vector<MemberElementPieces> Elements;
        PiecesExtent Extent;
    };
    // Indexed by member number; a slot stays empty until the refresh first meets that member.
    std::vector<std::optional<Member>> Members;
};

bool JointModel::FindJointCandidates(int m, std::vector<QPoint> &markers)
{
    // With no shared pieces, each call rebuilds the pieces of every member it meets.
    return SearchJointCandidates(m, markers, nullptr);
}

bool JointModel::SearchJointCandidates(int m, std::vector<QPoint> &markers, SearchPieces *refresh)
{
    Model &model = m_;
    // The view text is parsed before the node check, so bad view text throws even when member m
    // has no node records.
    const CandidateView view{TextToInteger(model.View.e_01), TextToInteger(model.View.e_02),
                             ParseNumber(model.View.e_03, model.Locale)};
    const std::vector<std::vector<XuY>> &nodes = model.Builder.NodeRecords;
    // A member outside the node table, or one with an empty list, counts as having no nodes.
    const auto nodesOf = [&nodes](int member) -> const std::vector<XuY> * {
        if (member < 0 || static_cast<size_t>(member) >= nodes.size()) return nullptr;
        const std::vector<XuY> &list = nodes[static_cast<size_t>(member)];
        return list.empty() ? nullptr : &list;
    };
    if (!nodesOf(m)) return false;

    ModelStore &store = model.Store;
    std::vector<TQij> &candidates = store.JointCandidates;
    std::optional<SearchPieces::Member> single;
    // During a refresh the member's slot keeps its pieces for the whole refresh. Otherwise every
    // member shares `single`, which each call overwrites, so the returned reference is only good
    // until the next call.
    const auto piecesOf = [&](int member) -> const SearchPieces::Member & {
        std::optional<SearchPieces::Member> &slot =
            refresh ? refresh->Members.at(static_cast<size_t>(member)) : single;
        if (refresh && slot) return *slot;
        const std::array<double, 3> origin =
            ParseBeamOrigin(store.MemberViewRecords(member), model.Locale);
        std::vector<MemberElementPieces> elements =
            MemberSegmentPieces(*nodesOf(member), origin[0], origin[1]);
        const PiecesExtent extent = ExtentOf(elements);
        slot = SearchPieces::Member{std::move(elements), extent};
        return *slot;
    };
    // A copy: without a refresh the next member takes the same slot.
    const SearchPieces::Member piecesA = piecesOf(m);
    for (int i = m + 1; i < store.MemberCount(); ++i) {
        // Outside a refresh, and once a search has run, a pair is skipped when it already has
        // candidates or was searched before. A refresh clears both, so this check is left out
        // there.
        if (CandidateSearchRan && !refresh) {
            const bool listed =
                std::any_of(candidates.begin(), candidates.end(), [m, i](const TQij &candidate) {
                    return candidate.PointA.Member == m && candidate.PointB.Member == i;
                });
            const bool searched =
                std::find(ProcessedMemberPairs.begin(), ProcessedMemberPairs.end(),
                          std::pair{m, i}) != ProcessedMemberPairs.end();
            if (listed || searched) continue;
        }
        // A member with no node records is still marked as searched below, so later calls skip the
        // pair until ProcessedMemberPairs is cleared.
        if (nodesOf(i)) {
            const SearchPieces::Member &piecesB = piecesOf(i);
            // The cheap box test comes before the element pairs.
            if (MayMeet(piecesA.Extent, piecesB.Extent)) {
                for (const auto &[a, b] : NearElementPairs(piecesA.Elements, piecesB.Elements)) {
                    const ElementCrossing crossing =
                        IntersectMemberElements(piecesA.Elements[a], piecesB.Elements[b]);
                    // A crossing gives none, one or two points. AddJointCandidate does not add a
                    // duplicate again but still returns its pixel, so the markers can repeat.
                    for (const SegmentPoint &point : crossing.Points)
                        markers.push_back(AddJointCandidate(candidates, view, m, i, point,
                                                            crossing.SnapRadius, model.Locale));
                }
            }
        }
        ProcessedMemberPairs.emplace_back(m, i);
        CandidateSearchRan = true;
    }
    return true;
}

void JointModel::BuildMissingNodeRecords()
{
    Model &model = m_;
    ModelStore &store = model.Store;
    // Holds the current member, which the loop changes for each build, so that it is set back when
    // the function leaves.
    const ScopedValue current(store.CurrentMember, store.CurrentMember);
    for (int m = 0; m < store.MemberCount(); ++m) {
        const std::vector<std::vector<XuY>> &nodes = model.Builder.NodeRecords;
        // Members that already have node records are left alone.
        if (static_cast<size_t>(m) < nodes.size() && !nodes[static_cast<size_t>(m)].empty())
            continue;
        if (!FrameRun::IsListedMember(store.MemberViewRecords(m))) continue;
        store.CurrentMember = m;
        try {
            // On an exception the member keeps no node records, and the search then treats it as
            // meeting nothing.
            model.Beam.BuildMember(model.View, LoadPass::Harmonic, AfterBuild::KeepScheme);
        } catch (const std::exception &) {
            // A member that cannot be built meets nothing; drawing it says why.
        }
    }
}

std::vector<QPoint> JointModel::RefreshJointCandidates()
{
    std::vector<QPoint> markers;
    m_.Store.JointCandidates.clear();
    // A refresh searches every pair again, also when no calculation has
    // collected the joints since the last one.
    ProcessedMemberPairs.clear();
    BuildMissingNodeRecords();
    // Only members within the node table can have node records, so the loop stops there.
    const int members = static_cast<int>(m_.Builder.NodeRecords.size());
    SearchPieces pieces;
    pieces.Members.resize(static_cast<size_t>(std::max(members, m_.Store.MemberCount())));
    for (int m = 0; m < members; ++m)
        SearchJointCandidates(m, markers, &pieces);
    return markers;
}

void JointModel::StoreJoint(int Index, bool Active, TQij Candidate, const mR &E, const mR &U)
{
    ModelStore &store = m_.Store;
    // Candidate is taken by value, and this changed copy is what goes back into the candidate
    // list.
    Candidate.CompliancesE = E;
    Candidate.CompliancesU = U;
    Candidate.Active = Active;

    // at() throws when Index names no entry; CreateJoint appends an entry first when needed.
    TGL &joint = store.MemberJoints(Candidate.PointA.Member).at(static_cast<size_t>(Index));
    joint.Active = Active;
    joint.Name = Candidate.Label;
    joint.PointA = Candidate.PointA;
    joint.PointB = Candidate.PointB;
    joint.CompliancesE = E;
    joint.CompliancesU = U;

    const int memberB = Candidate.PointB.Member;
    if (memberB >= 0 && memberB < store.MemberCount()) {
        for (TGL &mirror : store.MemberJoints(memberB)) {
            // Only the first matching mirror is updated; when there is none, no mirror is made
            // here.
            if (mirror.Name != MirrorJointName || !IsMirrorOf(mirror, joint)) continue;
            mirror.Active = Active;
            mirror.CompliancesE = E;
            mirror.CompliancesU = U;
            break;
        }
    }

    for (TQij &candidate : store.JointCandidates) {
        const bool sameLabel = candidate.Label == Candidate.Label;
        const bool samePixel = candidate.PointA.Member == Candidate.PointA.Member &&
                               candidate.PointB.Member == Candidate.PointB.Member &&
                               candidate.PixelX == Candidate.PixelX &&
                               candidate.PixelY == Candidate.PixelY;
        // The first candidate with the same label, or with the same members and pixel, is
        // replaced. When none matches, the list is left unchanged.
        if (!sameLabel && !samePixel) continue;
        candidate = Candidate;
        break;
    }
}

void JointModel::CreateJoint(const TQij &Candidate, const mR &E, const mR &U)
{
    std::vector<TGL> &joints = m_.Store.MemberJoints(Candidate.PointA.Member);
    const auto named = std::find_if(joints.begin(), joints.end(), [&Candidate](const TGL &joint) {
        return joint.Name == Candidate.Label;
    });
    // The slot is taken before emplace_back, which can invalidate `named`. When no name matches,
    // the slot equals the old size, which is the index of the new entry.
    const size_t slot = static_cast<size_t>(named - joints.begin());
    if (named == joints.end()) joints.emplace_back();
    StoreJoint(static_cast<int>(slot), true, Candidate, E, U);
}

bool JointModel::EditJoint(const TQij &Candidate, const mR &E, const mR &U)
{
    const std::vector<TGL> &joints = m_.Store.MemberJoints(Candidate.PointA.Member);
    for (size_t index = 0; index < joints.size(); ++index) {
        const TGL &joint = joints[index];
        const bool samePlace = joint.PointA.Member == Candidate.PointA.Member &&
                               joint.PointB.Member == Candidate.PointB.Member &&
                               IsSameMagnitude(joint.PointA.Position, Candidate.PointA.Position) &&
                               IsSameMagnitude(joint.PointB.Position, Candidate.PointB.Position);
        // An entry matches by name or by place, and the first match in list order is the one
        // changed.
        if (joint.Name != Candidate.Label && !samePlace) continue;
        StoreJoint(static_cast<int>(index), true, Candidate, E, U);
        return true;
    }
    return false;
}
