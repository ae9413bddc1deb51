// The rules of joint editing on the scheme that need no window: which
// candidates a click offers, the entries of the joint dialog's list, and
// which joint a delete or a correction at a joint circle acts on.
#pragma once

#include "ModelStore.h"
#include "NumberLocale.h"
#include "TQij.h"

#include <QString>
#include <optional>
#include <vector>

// What the joint dialog is shown for.
enum JointDialogModes : int { CreateJointMode = 1, EditJointMode = 2 };

// Indices of the candidates at pixel (x, y) whose joint flag is `active`,
// in list order.
std::vector<int> CandidatesAtPixel(const std::vector<TQij> &candidates, bool active, int x, int y);

// An entry of the joint dialog's list and the candidate it stands for.
struct JointChoice
{
    QString Text;
    int Candidate = -1;
};

// "  0-1    L= 1.500", with " *" when the candidate has a joint.
QString JointChoiceText(const TQij &candidate, const NumberLocale &locale);

// The list for the clicked candidates. Edit: each clicked candidate's label
// with "*". Create: for each clicked candidate every candidate of its member
// pair, the pair's entries put on top of the list in their order; a pair
// is listed once.
std::vector<JointChoice> JointChoices(int mode, const std::vector<TQij> &candidates,
                                      const std::vector<int> &clicked, const NumberLocale &locale);

// Where a joint sits in the joint lists.
struct JointRef
{
    int Member = 0;
    int Index = 0;
};

// A joint (not a mirror or ring joint) drawn at the joint node of this point:
// its point A has the same member and number, position and arc offset.
bool IsJointAtPoint(const TGL &joint, const G_Punkt &point);
// Every such joint of the frame, members in order.
std::vector<JointRef> JointsAtPoint(const ModelStore &store, const G_Punkt &point);

// The candidate's pixel lies within half its snap radius on the scheme of
// `scale` pixels per metre from (x, y), each way.
bool IsWithinPixelTolerance(const TQij &candidate, int x, int y, double scale);
// The first candidate of the joint's own two members near the joint's node
// at (x, y).
std::optional<size_t> MatchJointPointToCorrect(const std::vector<TQij> &candidates,
                                               const TGL &joint, int x, int y, double scale);
// The joint takes the candidate's label and positions.
void CorrectJoint(TGL &joint, const TQij &candidate);
