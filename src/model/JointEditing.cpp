/*
 * Finds the candidates a click hits, turns them into the entries of the joint dialog's list, and
 * finds or moves the stored joints at a scheme point. CandidatesAtPixel returns indices into the
 * candidate list, and JointChoices keeps those indices in each entry's Candidate, so the list must
 * not change between the two calls. JointsAtPoint walks every member's joints through
 * IsJointAtPoint. MatchJointPointToCorrect chooses the candidate a joint is moved to, and
 * CorrectJoint then copies that candidate's label and positions into it.
 */
#include "JointEditing.h"

#include "FloatFormat.h"
#include "NumberHelpers.h"
#include "Rounding.h"

#include <cmath>
#include <cstdlib>
#include <set>
#include <utility>

// The pixel must match exactly, with no tolerance, so every candidate at that pixel is returned,
// for example those of two member pairs that cross at one point.
std::vector<int> CandidatesAtPixel(const std::vector<TQij> &candidates, bool active, int x, int y)
{
    std::vector<int> found;
    for (size_t c = 0; c < candidates.size(); ++c) {
        const TQij &candidate = candidates[c];
        if (candidate.Active == active && candidate.PixelX == x && candidate.PixelY == y)
            found.push_back(static_cast<int>(c));
    }
    return found;
}

QString JointChoiceText(const TQij &candidate, const NumberLocale &locale)
{
    // Each member number is padded to width 3 on its side of the dash, so members 0 and 1 give "
    // 0-1  ". The length shown is member A's position, to three decimals in the locale's format.
    QString text = QString::number(candidate.PointA.Member).rightJustified(3, u' ') + u'-' +
                   QString::number(candidate.PointB.Member).leftJustified(3, u' ') +
                   QStringLiteral("  L= ") +
                   FormatFloat(QStringLiteral("0.000"), candidate.PointA.Position, locale);
    if (candidate.Active) text += QStringLiteral(" *");
    return text;
}

std::vector<JointChoice> JointChoices(int mode, const std::vector<TQij> &candidates,
                                      const std::vector<int> &clicked, const NumberLocale &locale)
{
    std::vector<JointChoice> choices;
    std::set<std::pair<int, int>> listed;
    for (const int index : clicked) {
        // Clicked indices outside the list are skipped without notice.
        if (index < 0 || static_cast<size_t>(index) >= candidates.size()) continue;
        const TQij &chosen = candidates[static_cast<size_t>(index)];
        // In edit mode each click gives exactly one entry, with no pair expansion and no duplicate
        // check.
        if (mode == EditJointMode) {
            choices.push_back({chosen.Label + u'*', index});
            continue;
        }
        const std::pair pair{chosen.PointA.Member, chosen.PointB.Member};
        // The set refuses a pair it already holds, so a second click on the same member pair adds
        // nothing.
        if (!listed.insert(pair).second) continue;
        std::vector<JointChoice> block;
        for (size_t c = 0; c < candidates.size(); ++c) {
            const TQij &candidate = candidates[c];
            if (candidate.PointA.Member == pair.first && candidate.PointB.Member == pair.second)
                block.push_back({JointChoiceText(candidate, locale), static_cast<int>(c)});
        }
        // Each block goes to the front, so the last new pair clicked comes first. Clicks on pairs
        // (0,1) and then (2,3) give the (2,3) entries followed by the (0,1) entries, each block in
        // candidate order.
        choices.insert(choices.begin(), block.begin(), block.end());
    }
    return choices;
}

bool IsJointAtPoint(const TGL &joint, const G_Punkt &point)
{
    // Partner is the running number that SortAndNumberJoints writes, so the match is only right
    // while that numbering is current. Point B is not compared.
    return !joint.Name.startsWith(MirrorJointName) && joint.PointA.Member == point.Member &&
           joint.PointA.Partner == point.Partner &&
           IsSameMagnitude(joint.PointA.Position, point.Position) &&
           IsSameMagnitude(joint.PointA.AngleOffset, point.AngleOffset);
}

std::vector<JointRef> JointsAtPoint(const ModelStore &store, const G_Punkt &point)
{
    std::vector<JointRef> found;
    for (int member = 0; member < store.MemberCount(); ++member) {
        const std::vector<TGL> &joints = store.MemberJoints(member);
        for (size_t index = 0; index < joints.size(); ++index)
            if (IsJointAtPoint(joints[index], point))
                found.push_back({member, static_cast<int>(index)});
    }
    return found;
}

bool IsWithinPixelTolerance(const TQij &candidate, int x, int y, double scale)
{
    // The tolerance in pixels is half the snap radius times the scale, rounded half to even. For
    // example, 100 px/m and a radius of 0.25 m give 12.5, which rounds to 12, so offsets of up to
    // 11 pixels each way match. A tolerance of 0 matches nothing.
    const double t = RoundHalfEven(scale * candidate.SnapRadius * 0.5);
    return std::fabs(static_cast<double>(candidate.PixelX) - x) < t &&
           std::fabs(static_cast<double>(candidate.PixelY) - y) < t;
}

std::optional<size_t> MatchJointPointToCorrect(const std::vector<TQij> &candidates,
                                               const TGL &joint, int x, int y, double scale)
{
    for (size_t c = 0; c < candidates.size(); ++c) {
        const TQij &candidate = candidates[c];
        // A candidate of another member pair would move the joint onto
        // members it does not join.
        if (candidate.PointA.Member != joint.PointA.Member ||
            candidate.PointB.Member != joint.PointB.Member)
            continue;
        // The first candidate in list order wins, not the nearest one.
        if (IsWithinPixelTolerance(candidate, x, y, scale)) return c;
    }
    return std::nullopt;
}

void CorrectJoint(TGL &joint, const TQij &candidate)
{
    // Only the label and the two positions change; the members, arc offsets, active flag and
    // compliances stay as they were.
    joint.Name = candidate.Label;
    joint.PointA.Position = candidate.PointA.Position;
    joint.PointB.Position = candidate.PointB.Position;
}
