// What a solve of the beam run gave is checked before it counts: a result
// that is not a number, or the result of a structure that nothing holds, is
// refused.
#include "BeamRun.h"

#include "CalculationRefused.h"
#include "FiniteResults.h"
#include "Model.h"
#include "RefusalTexts.h"
#include "StaticHold.h"

#include <algorithm>
#include <optional>
#include <utility>

bool BeamRun::SolveChecked(double omega)
{
    Model &m = m_;
    // A frame's member is held by its joints: the frame calculation checks
    // the frame. At omega > 0 every node with mass is held by its inertia; a
    // section without density leaves the hold to the supports.
    const bool checkHold =
        !m.Store.FrameMode &&
        (omega == 0.0 ||
         HasSectionWithoutDensity(m.Store.SectionRecords(m.Store.CurrentMember), m.Locale));
    std::optional<LooseSolve> loose;
    if (checkHold && !(loose = SolveLoose(omega))) return false;
    if (!RunBeamSolver(omega)) return false;
    if (const auto problem = NonFiniteResult(m.State.LanguageIndex, built_.Records,
                                             built_.LastElement, m.Store.CurrentMember))
        throw CalculationRefused(*problem);
    if (checkHold) RefuseMechanism(omega, *loose);
    return true;
}

void BeamRun::CheckHold(double omega)
{
    const std::optional<LooseSolve> loose = SolveLoose(omega);
    if (!loose) return;
    RunBeamSolver(omega);
    RefuseMechanism(omega, *loose);
}

std::optional<LooseSolve> BeamRun::SolveLoose(double omega)
{
    Model &m = m_;
    // Only the records the solve writes get the normal solve's results
    // again; the turn back would turn any record past them twice.
    const size_t solved = static_cast<size_t>(std::max(0, built_.LastElement)) + 1;
    std::vector<std::array<TCan, 4>> beyond;
    for (size_t e = solved; e < built_.Records.size(); ++e) {
        const TLR &r = built_.Records[e];
        beyond.push_back({r.NodeForces, r.NodeMoments, r.NodeDisplacements, r.NodeRotations});
    }
    {
        const LooseFreeEnds looseEnds(m.Solver);
        if (!RunBeamSolver(omega)) return std::nullopt;
    }
    LooseSolve solve{RecordMotions(built_.Records, built_.LastElement, omega != 0.0),
                     RecordMotionFloor(built_.Records, built_.LastElement)};
    for (size_t i = 0; i < beyond.size() && solved + i < built_.Records.size(); ++i) {
        TLR &r = built_.Records[solved + i];
        r.NodeForces = beyond[i][0];
        r.NodeMoments = beyond[i][1];
        r.NodeDisplacements = beyond[i][2];
        r.NodeRotations = beyond[i][3];
    }
    return solve;
}

void BeamRun::RefuseMechanism(double omega, const LooseSolve &loose)
{
    Model &m = m_;
    const NodeMotions normal = RecordMotions(built_.Records, built_.LastElement, omega != 0.0);
    const MotionFloor floor =
        LargerFloor(loose.Floor, RecordMotionFloor(built_.Records, built_.LastElement));
    if (const auto mechanism = FindMechanism({normal}, {loose.Motions}, floor))
        throw CalculationRefused(
            MechanismText(m.State.LanguageIndex, m.Store.CurrentMember, mechanism->Component));
}

void BeamRun::ClearRecordResults()
{
    for (TLR &record : built_.Records) {
        record.NodeForces = {};
        record.NodeMoments = {};
        record.NodeDisplacements = {};
        record.NodeRotations = {};
    }
}
