// Frames for the tests of the frame calculation: members written as section
// records, joints as joint records, a host that also counts the frame's calls
// to the screen, and the results of a member at a point along it.
#pragma once

#include "Model.h"
#include "ScriptedHost.h"
#include "SectionText.h"

#include <QString>
#include <QStringList>
#include <array>
#include <stdexcept>
#include <vector>

class FrameHost : public ScriptedHost
{
public:
    void redrawAllMembers() override
    {
        ++MemberRedraws;
        if (FailRedraw) throw std::runtime_error("the screen failed");
    }
    void setMemberColours(bool highlight) override { MemberColours.push_back(highlight); }
    void enableFrameControls() override { ++FrameControlEnables; }

    int MemberRedraws = 0;
    bool FailRedraw = false;
    std::vector<bool> MemberColours;
    int FrameControlEnables = 0;
};

namespace frames {

// The section of the solver's worked examples: A = 1e-3 m2, Ik = 1e-7 m4,
// Iu = 2e-6 m4 (bending by loads along b), Iv = 3e-6 m4 (loads along n),
// E = 2.1e11, G = 1.6e11.
inline constexpr double Area = 1e-3;
inline constexpr double Torsion = 1e-7;
inline constexpr double InertiaU = 2e-6;
inline constexpr double InertiaV = 3e-6;
inline constexpr double Young = 2.1e11;
inline constexpr double Shear = 1.6e11;
inline const sections::Material Steel{7850.0, Young, Shear};

// A straight section of the example steel and its values record.
QStringList SteelSection(int section, double length, double elements, double turn = 0.0,
                         double principalAngle = 0.0);

// Support kind 6 at `position` with this stiffness in all six directions.
QString Clamp(int section, double position, double stiffness = 1e12);
// Point load "q" (forces k, n, b) and point moment "m" (about k, n, b).
QString PointLoad(int section, double position, double k, double n, double b);

// A member of the working copy (a frame project's member view record), its
// start at (x0, y0) of the frame.
int AddMember(Model &model, const std::vector<QStringList> &sections, double x0 = 0.0,
              double y0 = 0.0);
// Where the node of `member` nearest to `station` lies in the frame: (X0 + x,
// Y0 - y) of the node coordinates, as the drawing places it.
std::array<double, 2> FramePoint(Model &model, int member, double station);

// A joint from point a to point b, named like a joint candidate.
TGL Joint(G_Punkt a, G_Punkt b, const mR &E = {}, const mR &U = {});

// A frame project with English messages at frequency "0"; the host is
// attached. The caller adds members and joints, then calls Commit.
void StartFrame(Model &model, ModelHost &host);
// Moves members by their start point (X0, Y0 of the view record) so that the
// two points of every joint meet where the model builder puts them: member 0
// stays, joints are followed in member order, and a member is moved by the
// first joint that reaches it.
void PlaceAtJoints(Model &model);

// The user's model as the project reader leaves it: the mirrors of the
// joints made, the master copy committed, the joints collected. With
// placeMembers the members are first moved to meet at their joints.
void Commit(Model &model, bool placeMembers = true);

// The result snapshot of `member` at the first node at `station` along it.
TXYF SnapshotAt(Model &model, int member, double station);

} // namespace frames
