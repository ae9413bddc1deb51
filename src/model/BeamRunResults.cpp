// The solves of a single beam whose results count, and what is checked of
// them before they do: every result finite, the free-end springs carrying
// nothing measurable of the loads (their forces are given back until they
// do, FreeEndShare.h), and the structure held (StaticHold.h).
//
// What holds a structure does not change with the frequency. A beam solved
// at rest is checked at rest; a beam solved at omega > 0 with a section
// without density is checked at rest with the records of its harmonic pass,
// and only where nothing holds it at rest at omega, where the inertia of
// its masses may hold it. A beam held at rest whose springs keep a share at
// omega is at an undamped resonance: its answer grows without bound. A
// mechanism that the check finds is looked at once more with the beam's
// springs stiff (StiffenedSprings.h): one that they hold is only too
// flexible.
#include "BeamRun.h"

#include "CalculationRefused.h"
#include "FiniteResults.h"
#include "FreeEndShare.h"
#include "Model.h"
#include "RefusalTexts.h"
#include "ScopedValue.h"
#include "StaticHold.h"
#include "StiffenedSprings.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

namespace {

bool Carried(double share)
{
    return share <= FreeEndShareLimit;
}

} // namespace

bool BeamRun::SolveChecked(double omega)
{
    Model &m = m_;
    if (m.Store.FrameMode) {
        // A frame's member is held by its joints, and its free ends get
        // their loads from the frame: the frame calculation checks the frame.
        if (!RunBeamSolver(omega)) return false;
        if (const auto problem = NonFiniteResult(m.State.LanguageIndex, built_.Records,
                                                 built_.LastElement, m.Store.CurrentMember))
            throw CalculationRefused(*problem);
        return true;
    }
    const ScopedValue past(pastLast_, {});
    std::optional<RestHold> rest;
    std::optional<LooseSolve> loose;
    if (omega == 0.0) {
        if (!(loose = SolveLoose(0.0))) return false;
    } else if (HasSectionWithoutDensity(m.Store.SectionRecords(m.Store.CurrentMember), m.Locale)) {
        if (!(rest = HeldAtRest())) return false;
        if (!rest->Held && !(loose = SolveLoose(omega))) return false;
    }
    const bool heldAtRest = rest && rest->Held;
    std::optional<FreeEndSet> fallback = loose ? NormalLoads(*loose) : std::nullopt;
    if (heldAtRest) fallback = std::move(rest->Loads);
    std::optional<GivenBack> solve = SolveGivingBack(omega, {}, fallback ? &*fallback : nullptr);
    if (!solve) return false;
    if (heldAtRest && !Carried(solve->Share)) {
        // Far beyond the springs' compliance the loose springs at omega
        // still tell where the passes end; at a resonance nothing carries
        // the loads, however loosely.
        const std::optional<LooseSolve> atOmega = SolveLoose(omega);
        if (!atOmega) return false;
        const std::optional<FreeEndSet> again = NormalLoads(*atOmega);
        if (!again) RefuseUncarried(omega, true, solve->Share);
        if (!(solve = SolveGivingBack(omega, {}, &*again))) return false;
    }
    if (const auto problem = NonFiniteResult(m.State.LanguageIndex, built_.Records,
                                             built_.LastElement, m.Store.CurrentMember))
        throw CalculationRefused(*problem);
    if (loose)
        RefuseMechanism(omega, *loose, solve->Share);
    else if (!Carried(solve->Share))
        RefuseUncarried(omega, heldAtRest, solve->Share);
    return true;
}

void BeamRun::CheckHold(double omega)
{
    const ScopedValue past(pastLast_, {});
    const std::optional<LooseSolve> loose = SolveLoose(omega);
    if (!loose) return;
    const std::optional<FreeEndSet> fallback = NormalLoads(*loose);
    if (const auto solve = SolveGivingBack(omega, {}, fallback ? &*fallback : nullptr))
        RefuseMechanism(omega, *loose, solve->Share);
}

std::optional<BeamRun::RestHold> BeamRun::HeldAtRest()
{
    const std::optional<LooseSolve> loose = SolveLoose(0.0);
    if (!loose) return std::nullopt;
    const std::optional<FreeEndSet> fallback = NormalLoads(*loose);
    std::optional<GivenBack> solve = SolveGivingBack(0.0, {}, fallback ? &*fallback : nullptr);
    if (!solve) return std::nullopt;
    if (!Carried(solve->Share)) return RestHold{};
    const NodeMotions normal = RecordMotions(built_.Records, built_.LastElement, false);
    const MotionFloor floor =
        LargerFloor(loose->Floor, RecordMotionFloor(built_.Records, built_.LastElement));
    if (FindMechanism({normal}, {loose->Motions}, floor)) return RestHold{};
    return RestHold{true, std::move(solve->Loads)};
}

std::optional<LooseSolve> BeamRun::SolveLoose(double omega)
{
    Model &m = m_;
    const auto motions = [&](bool carried) {
        return LooseSolve{RecordMotions(built_.Records, built_.LastElement, omega != 0.0),
                          RecordMotionFloor(built_.Records, built_.LastElement),
                          carried,
                          {}};
    };
    // Where the springs keep a share, what the passes gave back to a part
    // that nothing holds only moved it further: the first solve counts.
    std::optional<LooseSolve> first;
    std::optional<GivenBack> solve;
    {
        const LooseFreeEnds looseEnds(m.Solver);
        solve = SolveGivingBack(omega, [&](double firstShare) {
            if (!Carried(firstShare)) first = motions(false);
        });
    }
    if (!solve) return std::nullopt;
    LooseSolve loose =
        !Carried(solve->Share) && first ? std::move(*first) : motions(Carried(solve->Share));
    loose.Loads = std::move(solve->Loads);
    return loose;
}

std::optional<FreeEndSet> BeamRun::NormalLoads(const LooseSolve &loose)
{
    // The same motions over the normal springs' compliances.
    if (!loose.Carried) return std::nullopt;
    return ScaledEndValues(loose.Loads, LooseFreeEndFactor, LooseFreeEndTurnFactor);
}

void BeamRun::RefuseMechanism(double omega, const LooseSolve &loose, double share)
{
    Model &m = m_;
    // With loose ends the structure carried its loads itself: it holds, only
    // too loosely for the springs' forces to be given back in full.
    if (!Carried(share) && loose.Carried) RefuseUncarried(omega, false, share);
    const NodeMotions normal = RecordMotions(built_.Records, built_.LastElement, omega != 0.0);
    const MotionFloor floor =
        LargerFloor(loose.Floor, RecordMotionFloor(built_.Records, built_.LastElement));
    if (const auto mechanism = FindMechanism({normal}, {loose.Motions}, floor)) {
        if (HeldWithStiffSprings()) RefuseUncarried(omega, false, share);
        throw CalculationRefused(
            MechanismText(m.State.LanguageIndex, m.Store.CurrentMember, mechanism->Component));
    }
    if (!Carried(share)) RefuseUncarried(omega, false, share);
}

bool BeamRun::HeldWithStiffSprings()
{
    const ElementRecords kept = built_.Records;
    StiffenSprings(built_.Records);
    std::optional<RestHold> rest;
    try {
        rest = HeldAtRest();
    } catch (const CalculationRefused &) {
        // What the stiff springs gave is no answer either: the check's
        // finding stands.
    }
    built_.Records = kept;
    return rest && rest->Held;
}

void BeamRun::RefuseUncarried(double omega, bool heldAtRest, double share)
{
    Model &m = m_;
    const int language = m.State.LanguageIndex;
    if (omega != 0.0 && heldAtRest)
        throw CalculationRefused(
            UnboundedResult(language, built_.Records, built_.LastElement, m.Store.CurrentMember));
    throw CalculationRefused(TooFlexibleText(language, share));
}

std::optional<BeamRun::GivenBack>
BeamRun::SolveGivingBack(double omega, const std::function<void(double)> &afterFirst,
                         const FreeEndSet *fallback)
{
    Model &m = m_;
    BeamSolver &solver = m.Solver;
    const ScopedValue loads(solver.FreeEndLoads, EndValues{});
    if (!SolveOnce(omega)) return std::nullopt;
    // The loads, as the records hold them, stay the same in every pass.
    FreeEndShare applied;
    applied.AddApplied(built_.Records, built_.LastElement);
    const auto pass = [&] {
        FreeEndSet net{CombinedEndValues({solver.FreeEndForces}, -1.0L, {solver.FreeEndLoads})};
        FreeEndShare share = applied;
        share.AddCarried(net);
        return FreeEndPass{std::move(net), share.Share()};
    };
    FreeEndPass first = pass();
    if (afterFirst) afterFirst(first.Share);
    if (Carried(first.Share)) return GivenBack{first.Share, {EndValues{}}};
    const auto solve = [&](const FreeEndSet &given) {
        solver.FreeEndLoads = given.empty() ? EndValues{} : given.front();
        SolveOnce(omega);
        return pass();
    };
    FreeEndOutcome outcome = TakeOutFreeEndShare(
        {EndValues{}}, std::move(first), applied.ForceScale(), applied.MomentScale(),
        MostFreeEndPasses, solve, LeastShareChange(solver.FreeEndCompliance), fallback);
    if (!outcome.LastWasBest) solve(outcome.Loads);
    return GivenBack{outcome.Share, std::move(outcome.Loads)};
}

bool BeamRun::SolveOnce(double omega)
{
    // The solve writes records 0 .. last; the turn back turns every record.
    if (!RunBeamSolver(omega)) return false;
    const size_t solved = static_cast<size_t>(std::max(0, built_.LastElement)) + 1;
    const bool first = !pastLast_;
    if (first) pastLast_.emplace();
    for (size_t e = solved; e < built_.Records.size(); ++e) {
        TLR &r = built_.Records[e];
        const size_t i = e - solved;
        if (first) {
            pastLast_->push_back(
                {r.NodeForces, r.NodeMoments, r.NodeDisplacements, r.NodeRotations});
        } else if (i < pastLast_->size()) {
            r.NodeForces = (*pastLast_)[i][0];
            r.NodeMoments = (*pastLast_)[i][1];
            r.NodeDisplacements = (*pastLast_)[i][2];
            r.NodeRotations = (*pastLast_)[i][3];
        }
    }
    return true;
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
