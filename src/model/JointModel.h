// The joints of a frame as the builder and the frame calculation number them.
#pragma once

#include "TGL.h"
#include "TQij.h"

#include <QPoint>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

class Model;

// The joint sub-model a joint node refers to: its equation number and the
// side of the joint (1 the joint itself, 2 its mirror); 0, 0 when none.
struct JointEquation
{
    int Equation = 0;
    int Side = 0;
};

class JointModel
{
public:
    explicit JointModel(Model &model) : m_(model) {}
    JointModel(const JointModel &) = delete;
    JointModel &operator=(const JointModel &) = delete;

    // Sorts every member's joint list by position (stable), numbers the active
    // entries from 1 in PointA.Partner and links each joint with its mirror
    // through PointB.Partner. Every member's build asks for it: lists that
    // are still as the last call left them are not walked again.
    void SortAndNumberJoints();

    // Makes the mirror entries of the frame's joints again (mirrors and
    // inactive entries dropped, joint actions cleared) and forgets which
    // member pairs were searched for candidates; nothing while the joints
    // collected flag is set, which it sets.
    void CollectJoints();

    // Entry c of member t's list := the mirror of entry a of member s's list:
    // a copy with the two points exchanged, named "#", active as the joint.
    void MirrorJoint(int s, int a, int t, int c);

    // The equation of entry `index` of `member`'s joint list. An own joint is
    // appended to CollectedJoints; a mirror "#" finds its joint there, which
    // the build of the lower member has collected before.
    JointEquation LookupJointEquation(int member, int index);

    // One copy per own joint, in the order the member builds meet them; the
    // index numbers the joint sub-models.
    std::vector<TGL> CollectedJoints;

    // Appends to Store.JointCandidates the points where member m meets a
    // member of higher index that has node records, on the scheme of the
    // view's Ox, Oy and m; the pixel of every point found goes to markers.
    // A pair searched before, or with candidates already, is skipped. False
    // when member m has no node records. A view text that is not a number
    // raises NumberFormatError.
    bool FindJointCandidates(int m, std::vector<QPoint> &markers);
    // The candidates of the whole frame anew, searched from every member;
    // returns the pixels of their markers.
    std::vector<QPoint> RefreshJointCandidates();
    // Builds the listed members that have no node records (a refused
    // calculation leaves none), so that a frame waiting for the joint that
    // holds it still offers where its members meet. The current member stays.
    void BuildMissingNodeRecords();

    // Writes the joint of the candidate with these compliance columns into
    // entry Index of member A's list (its node angles and actions stay), gives
    // member B's mirror the flag and the columns, and puts the candidate with
    // them back into JointCandidates. Index must name an entry.
    void StoreJoint(int Index, bool Active, TQij Candidate, const mR &E, const mR &U);
    // A new joint at the candidate: over the entry of member A named like it,
    // or appended.
    void CreateJoint(const TQij &Candidate, const mR &E, const mR &U);
    // The joint of member A named like the candidate, or at its positions,
    // gets the columns; false when there is none.
    bool EditJoint(const TQij &Candidate, const mR &E, const mR &U);

    // The member pairs searched for candidates since the joints were last
    // collected, and whether a search has run.
    std::vector<std::pair<int, int>> ProcessedMemberPairs;
    bool CandidateSearchRan = false;

private:
    // What the numbering reads and writes of an entry.
    struct NumberedEntry
    {
        bool Active = false;
        bool Ring = false;
        int32_t MemberA = 0;
        int32_t MemberB = 0;
        int32_t PartnerA = 0;
        int32_t PartnerB = 0;
        double PositionA = 0.0;
        double PositionB = 0.0;
        bool operator==(const NumberedEntry &) const = default;
    };
    // Every member's entries as the last numbering left them, and where each
    // member's entries end.
    std::vector<NumberedEntry> numbered_;
    std::vector<size_t> numberedEnds_;
    static NumberedEntry Numbered(const TGL &joint);
    bool StillNumbered() const;
    void KeepNumbered();

    struct SearchPieces;
    // FindJointCandidates; with the pieces of every member kept between the
    // calls of one refresh, which starts from no candidates and no searched
    // pairs, so that it needs not look for them.
    bool SearchJointCandidates(int m, std::vector<QPoint> &markers, SearchPieces *refresh);

    Model &m_;
};
