// The solves of a single beam whose results count, and what is checked of
// them before they do: every result finite, the free-end springs moving and
// carrying nothing measurable (their forces are given back until they do,
// FreeEndShare.h, judged by the compliance the sweep measures past each
// spring), an answer whose springs had to be given back the same with
// looser springs, and the structure held (StaticHold.h).
//
// What holds a structure does not change with the frequency. A beam solved
// at rest is checked at rest; a beam solved at omega > 0 with a section
// without density is checked at rest with the records of its harmonic pass,
// and only where nothing holds it at rest at omega, where the inertia of
// its masses may hold it. A beam held at rest whose springs keep something
// at omega is at an undamped resonance: its answer grows without bound. A
// mechanism that the check finds is looked at once more with the beam's
// springs and members stiff (StiffenedSprings.h): one that they hold is
// only too flexible, and what stays free with them stiff is what moves.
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
#include <cmath>
#include <functional>
#include <optional>
#include <utility>

namespace {

// The records' motions and the rounding below which they tell nothing: that
// of the forces through the normal springs (the mechanism check's floor is
// that of the loose ones).
PassMotions MotionsOf(const ElementRecords &records, int last, bool harmonic,
                      const FreeEndShare &applied)
{
    const MotionFloor floor = RecordMotionFloor(records, last);
    return {RecordMotions(records, last, harmonic),
            floor.Displacement / static_cast<double>(LooseFreeEndFactor),
            floor.Rotation / static_cast<double>(LooseFreeEndTurnFactor), applied.Span};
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
    if (heldAtRest && !solve->Outcome.Carried()) {
        // Far beyond the springs' compliance the loose springs at omega
        // still tell where the passes end; at a resonance nothing carries
        // the loads, however loosely.
        const std::optional<LooseSolve> atOmega = SolveLoose(omega);
        if (!atOmega) return false;
        const std::optional<FreeEndSet> again = NormalLoads(*atOmega);
        if (!again) RefuseUncarried(omega, true, solve->Outcome);
        if (!(solve = SolveGivingBack(omega, {}, &*again))) return false;
    }
    if (solve->Outcome.ToCheck()) CheckAgainstLoose(omega, *solve);
    if (const auto problem = NonFiniteResult(m.State.LanguageIndex, built_.Records,
                                             built_.LastElement, m.Store.CurrentMember))
        throw CalculationRefused(*problem);
    if (loose)
        RefuseMechanism(omega, *loose, *solve);
    else if (!solve->Outcome.Accepted())
        // Held at rest, what nothing carries at omega is a resonance; what
        // only looser springs change is a structure too flexible.
        RefuseUncarried(omega, heldAtRest && !solve->Outcome.Carried(), solve->Outcome);
    return true;
}

void BeamRun::CheckHold(double omega)
{
    const ScopedValue past(pastLast_, {});
    const std::optional<LooseSolve> loose = SolveLoose(omega);
    if (!loose) return;
    const std::optional<FreeEndSet> fallback = NormalLoads(*loose);
    std::optional<GivenBack> solve = SolveGivingBack(omega, {}, fallback ? &*fallback : nullptr);
    if (!solve) return;
    if (solve->Outcome.ToCheck()) CheckAgainstLoose(omega, *solve);
    RefuseMechanism(omega, *loose, *solve);
}

std::optional<BeamRun::RestHold> BeamRun::HeldAtRest()
{
    const std::optional<LooseSolve> loose = SolveLoose(0.0);
    if (!loose) return std::nullopt;
    const std::optional<FreeEndSet> fallback = NormalLoads(*loose);
    std::optional<GivenBack> solve = SolveGivingBack(0.0, {}, fallback ? &*fallback : nullptr);
    if (!solve) return std::nullopt;
    if (solve->Outcome.ToCheck()) CheckAgainstLoose(0.0, *solve);
    const auto mechanism = [&] {
        const NodeMotions normal = RecordMotions(built_.Records, built_.LastElement, false);
        const MotionFloor floor =
            LargerFloor(loose->Floor, RecordMotionFloor(built_.Records, built_.LastElement));
        return FindMechanism({normal}, {loose->Motions}, floor);
    };
    // Not held: what the two solves show moving, if anything.
    if (!solve->Outcome.Accepted()) return RestHold{false, {}, mechanism()};
    // Given back until they keep nothing, the springs leave the beam's own
    // answer, the same with looser springs: it holds, however loosely its
    // ends start.
    if (!solve->Outcome.Needed) {
        if (const auto free = mechanism()) return RestHold{false, {}, free};
    }
    return RestHold{true, std::move(solve->Outcome.Loads), {}};
}

std::optional<LooseSolve> BeamRun::SolveLoose(double omega)
{
    Model &m = m_;
    // The motions of a pass and the mechanism check's floor, that of the
    // loose springs, which the pass's own floor is over their factors.
    const auto loose = [](FreeEndPass pass, bool carried) {
        const MotionFloor floor{
            pass.Motions.DisplacementFloor * static_cast<double>(LooseFreeEndFactor),
            pass.Motions.RotationFloor * static_cast<double>(LooseFreeEndTurnFactor)};
        NodeMotions motions = pass.Motions.Nodes;
        return LooseSolve{std::move(motions), floor, carried, {}, std::move(pass)};
    };
    // Where the springs keep a share, what the passes gave back to a part
    // that nothing holds only moved it further: the first solve counts.
    std::optional<FreeEndPass> first;
    std::optional<GivenBack> solve;
    {
        const LooseFreeEnds looseEnds(m.Solver);
        solve = SolveGivingBack(
            omega,
            [&](const FreeEndPass &pass) {
                if (!(pass.Share <= FreeEndShareLimit)) first = pass;
            },
            nullptr, false);
    }
    if (!solve) return std::nullopt;
    const bool carried = solve->Outcome.Carried();
    LooseSolve result = !carried && first ? loose(std::move(*first), false)
                                          : loose(std::move(solve->Final), carried);
    result.Loads = std::move(solve->Outcome.Loads);
    return result;
}

std::optional<FreeEndSet> BeamRun::NormalLoads(const LooseSolve &loose)
{
    // The same motions over the normal springs' compliances.
    if (!loose.Carried) return std::nullopt;
    return ScaledEndValues(loose.Loads, LooseFreeEndFactor, LooseFreeEndTurnFactor);
}

void BeamRun::RefuseMechanism(double omega, const LooseSolve &loose, const GivenBack &normal)
{
    Model &m = m_;
    const FreeEndOutcome &outcome = normal.Outcome;
    // Given back until they keep nothing, the springs leave the structure's
    // own answer, the same with looser springs: it holds.
    if (outcome.Accepted() && outcome.Needed) return;
    // With loose ends the structure carried its loads itself: it holds, only
    // too loosely for the springs' forces to be given back in full. Where
    // they were given back and only the looser springs' answer differs, the
    // two solves tell whether it is a mechanism.
    if (!(outcome.Share <= FreeEndShareLimit) && loose.Carried)
        RefuseUncarried(omega, false, outcome);
    const NodeMotions motions = RecordMotions(built_.Records, built_.LastElement, omega != 0.0);
    const MotionFloor floor =
        LargerFloor(loose.Floor, RecordMotionFloor(built_.Records, built_.LastElement));
    if (const auto mechanism = FindMechanism({motions}, {loose.Motions}, floor)) {
        const RestHold stiff = HoldWithStiffSprings();
        if (stiff.Held) {
            // Too loosely held for the passes to tell it: the two solves tell
            // how compliant it is where the springs act, and how much they
            // change its answer.
            FreeEndOutcome figures = outcome;
            SpringCompliance compliance(ScalesOfLoads());
            compliance.AddStep(loose.Pass, normal.Final);
            figures.Compliance = std::max(figures.Compliance, compliance.Ratio());
            if (figures.Change < 0)
                figures.Change = MotionChange(normal.Final.Motions, loose.Pass.Motions);
            RefuseUncarried(omega, false, figures);
        }
        // What stays free with every spring and member stiff is what moves.
        throw CalculationRefused(MechanismText(m.State.LanguageIndex, m.Store.CurrentMember,
                                               stiff.Free.value_or(*mechanism).Component));
    }
    if (!outcome.Accepted()) RefuseUncarried(omega, false, outcome);
}

void BeamRun::CheckAgainstLoose(double omega, GivenBack &normal)
{
    BeamSolver &solver = m_.Solver;
    // Its passes begin from nothing given back: loads scaled from the normal
    // ones would only give the same motions again.
    std::optional<GivenBack> loose;
    {
        const LooseFreeEnds looseEnds(solver);
        loose = SolveGivingBack(omega, {}, nullptr, true);
    }
    FreeEndOutcome &outcome = normal.Outcome;
    if (!loose) {
        outcome.Change = std::numeric_limits<double>::infinity();
    } else {
        outcome.Change = MotionChange(normal.Final.Motions, loose->Final.Motions);
        outcome.Compliance = std::max(outcome.Compliance, loose->Outcome.Compliance);
    }
    const ScopedValue loads(solver.FreeEndLoads,
                            outcome.Loads.empty() ? EndValues{} : outcome.Loads.front());
    SolveOnce(omega);
}

BeamRun::RestHold BeamRun::HoldWithStiffSprings()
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
    if (!rest) return {};
    rest->Loads.clear();
    return std::move(*rest);
}

void BeamRun::RefuseUncarried(double omega, bool heldAtRest, const FreeEndOutcome &outcome)
{
    Model &m = m_;
    const int language = m.State.LanguageIndex;
    if (omega != 0.0 && heldAtRest)
        throw CalculationRefused(
            UnboundedResult(language, built_.Records, built_.LastElement, m.Store.CurrentMember));
    throw CalculationRefused(TooFlexibleText(language, m.Solver.FreeEndCompliance, outcome));
}

FreeEndScales BeamRun::ScalesOfLoads() const
{
    FreeEndShare applied;
    applied.AddApplied(built_.Records, built_.LastElement);
    return {applied.ForceScale(), applied.MomentScale(), m_.Solver.FreeEndCompliance,
            m_.Solver.FreeEndTurnCompliance};
}

FreeEndPass BeamRun::MeasurePass(double omega, const FreeEndShare &applied, bool local) const
{
    const BeamSolver &solver = m_.Solver;
    FreeEndPass pass;
    pass.Net = CombinedEndValues({solver.FreeEndForces}, -1.0L, {solver.FreeEndLoads});
    FreeEndShare share = applied;
    share.AddCarried(pass.Net);
    pass.Share = share.Share();
    pass.Motions = MotionsOf(built_.Records, built_.LastElement, omega != 0.0, applied);
    if (local) {
        const std::array<EndCompliance, 2> compliances = solver.EndCompliances();
        pass.Effect = LocalFreeEndEffect(pass.Net.front(), compliances, ScaleOf(pass.Motions));
        pass.Compliance = LocalComplianceRatio(
            compliances, solver.FreeEnds, solver.FreeEndCompliance, solver.FreeEndTurnCompliance);
    }
    return pass;
}

std::optional<BeamRun::GivenBack>
BeamRun::SolveGivingBack(double omega, const std::function<void(const FreeEndPass &)> &afterFirst,
                         const FreeEndSet *fallback, bool local)
{
    BeamSolver &solver = m_.Solver;
    const ScopedValue loads(solver.FreeEndLoads, EndValues{});
    if (!SolveOnce(omega)) return std::nullopt;
    // The loads, as the records hold them, stay the same in every pass.
    FreeEndShare applied;
    applied.AddApplied(built_.Records, built_.LastElement);
    FreeEndPass first = MeasurePass(omega, applied, local);
    // The check's loose solve gives back what its springs carry of the
    // loads; what they move is told by its passes, where there are any.
    if (!local) first.Effect = 0.0;
    std::optional<FreeEndPass> reference;
    if (std::isinf(first.Effect) && first.Share > FreeEndRoundingShare) {
        // The sweep knew nothing of the compliance at a spring (a ring's
        // closing node): the step from a solve with loose free ends tells
        // what the springs move. Then the first pass once more.
        {
            const LooseFreeEnds looseEnds(solver);
            const ScopedValue none(solver.FreeEndLoads, EndValues{});
            if (!SolveOnce(omega)) return std::nullopt;
            reference = MeasurePass(omega, applied, false);
        }
        SolveOnce(omega);
        first.Effect = -1.0;
    }
    if (afterFirst) afterFirst(first);
    const auto solve = [&](const FreeEndSet &given) {
        solver.FreeEndLoads = given.empty() ? EndValues{} : given.front();
        SolveOnce(omega);
        return MeasurePass(omega, applied, local);
    };
    const FreeEndScales scales{applied.ForceScale(), applied.MomentScale(),
                               solver.FreeEndCompliance, solver.FreeEndTurnCompliance};
    GivenBack result;
    result.Outcome = TakeOutFreeEndShare({EndValues{}}, first, scales, MostFreeEndPasses, solve,
                                         LeastShareChange(solver.FreeEndCompliance), fallback,
                                         reference ? &*reference : nullptr);
    if (!result.Outcome.GaveBack) {
        result.Final = std::move(first);
        return result;
    }
    result.Final = result.Outcome.LastWasBest ? MeasurePass(omega, applied, local)
                                              : solve(result.Outcome.Loads);
    return result;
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
