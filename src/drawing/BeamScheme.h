// The scheme of one member: in a frame the axes at the screen origin, the
// member's polyline, the closing line of a ring, distributed loads,
// foundation marks, supports, point loads, masses and the star at its start,
// and in a frame the joint marks. Built from the element records of the
// member built last and, after a calculation, from its result snapshots.
#pragma once

#include "BuiltBeam.h"

#include "NumberLocale.h"
#include "SchemeView.h"
#include "TGL.h"

#include <QString>
#include <array>
#include <vector>

class Canvas;
class Model;
struct TQij;
struct ViewState;

// A drawn joint's state for the joint candidate at Index of the list the
// drawing was handed.
struct JointCandidateUpdate
{
    size_t Index = 0;
    bool Active = false;
    mR CompliancesE{};
    mR CompliancesU{};
};

// What the joint pass of a scheme drawing found, for its caller to apply:
// the candidates' updates in drawing order (a later one wins) and the joint
// nodes drawn at a pixel that shows none yet.
struct SchemeJointUpdates
{
    std::vector<JointCandidateUpdate> Candidates;
    std::vector<TPix_2> DisplayPoints;
};

// False while nothing may be drawn: in the batch and result-file runs, and
// for a member whose ring flag is above 1 in a project of several members.
bool SchemeIsDrawn(const Model &model);

// Draws the current member, as built in beam, with the view of the edits Ox, Oy and m, which
// it keeps in the scheme view with the member's origin for the result
// diagrams. Unless all members of a frame are being redrawn, the scheme is
// cleared first. Factor scales the load symbols (1 for a still picture, the
// cosine of the phase in the oscillation player). The joint pass marks the
// candidates of JointCandidates that a drawn joint matches and returns the
// joints' state for them, with the joint nodes drawn; ApplyJointUpdates
// hands them over.
//
// A view edit that is not a number raises NumberFormatError; what was drawn
// so far stays. A scale m of 0 or a member without elements draws no member.
SchemeJointUpdates DrawBeamScheme(Canvas &canvas, const Model &model, const BuiltBeam &beam,
                                  const ViewState &view, SchemeView &scheme, double Factor,
                                  const std::vector<TQij> &JointCandidates);

// Each updated candidate takes its joint's active flag and compliances;
// each display point not shown yet joins the scheme view's list.
void ApplyJointUpdates(const SchemeJointUpdates &updates, std::vector<TQij> &JointCandidates,
                       SchemeView &scheme);

// The x, y and z axes of a frame at the screen origin.
void DrawFrameAxes(Canvas &canvas, int Ox, int Oy);
