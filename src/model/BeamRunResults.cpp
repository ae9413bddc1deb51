// The solves of a single beam whose results count, and what is checked of
// them before they do: every result finite, and the free-end springs' forces
// given back (FreeEndGiveBack.h): one linear problem, solved by GMRES whose
// probes are solves with loads given back on the free ends.
//
// What is refused follows one rule. Where the nets cannot be brought to zero
// (a direction the loads drive that nothing but the springs holds) the beam
// is a mechanism; where the rounding of the solve, carried through how much
// more compliant the beam is than the springs, could change its answer by
// more than a tenth of a per cent, it is too flexible. Which of the two a
// refusal names is told by the beam with its springs and members stiff
// (StiffenedSprings.h): what stays free then is a mechanism, what is held
// only too flexible. A beam held at rest but refused at omega > 0 is driven
// at or near its resonance.
#include "BeamRun.h"

#include "CalculationRefused.h"
#include "FiniteResults.h"
#include "Model.h"
#include "RefusalTexts.h"
#include "ScopedValue.h"
#include "StiffenedSprings.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace {

// A single beam has at most twelve free directions; GMRES ends in as many
// probes, and a few more take up the rounding.
constexpr int MostBeamProbes = 24;

// The largest inner force and moment of the records: the least scale of a
// beam moved by its supports alone.
void AddCarried(AppliedLoads &loads, const ElementRecords &records, int last)
{
    for (int e = 0; e <= last && e < static_cast<int>(records.size()); ++e) {
        const TLR &r = records[static_cast<size_t>(e)];
        for (size_t c = 0; c < 3; ++c) {
            loads.CarriedForce = std::max(loads.CarriedForce, GetComplexModulus(r.NodeForces[c]));
            loads.CarriedMoment =
                std::max(loads.CarriedMoment, GetComplexModulus(r.NodeMoments[c]));
        }
    }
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
    std::optional<FreeEndAnswer> answer = SolveGivingBack(omega);
    if (!answer) return false;
    // Directions nothing but the springs holds: where the beam with its
    // springs and members stiff holds some of them, something holds them,
    // only too loosely to be told.
    if (!answer->Back.Free.empty() && FreeWithStiffSprings(omega) < answer->Back.Free.size()) {
        answer->FreeHeldLoosely = true;
        answer->Judge({RecordMotions(built_.Records, built_.LastElement, omega != 0.0)});
    }
    lastFreeEnds_ = *answer;
    if (const auto problem = NonFiniteResult(m.State.LanguageIndex, built_.Records,
                                             built_.LastElement, m.Store.CurrentMember))
        throw CalculationRefused(*problem);
    if (!answer->Accepted()) RefuseUnheld(omega, *answer);
    return true;
}

SpringProbe BeamRun::MeasureSolve(double omega) const
{
    const BeamSolver &solver = m_.Solver;
    SpringProbe probe;
    probe.Net = CombinedEndValues({solver.FreeEndForces}, -1.0L, {solver.FreeEndLoads});
    probe.Harmonic = omega != 0.0;
    probe.Motions = RecordMotions(built_.Records, built_.LastElement, probe.Harmonic);
    return probe;
}

namespace {

// The motions of a beam's end connections, real parts then imaginary.
NodeMotions EndMotions(const std::vector<TComplex> &motion, bool harmonic)
{
    NodeMotions motions = MotionRows(motion, false);
    if (harmonic) {
        const NodeMotions imaginary = MotionRows(motion, true);
        motions.insert(motions.end(), imaginary.begin(), imaginary.end());
    }
    return motions;
}

} // namespace

std::optional<FreeEndAnswer> BeamRun::SolveGivingBack(double omega)
{
    Model &m = m_;
    BeamSolver &solver = m.Solver;
    ElementRecords &records = built_.Records;
    const int last = built_.LastElement;
    const bool ring = m.Store.RingFlags(m.Store.CurrentMember) == 1;
    const FreeEndPlaces places = PlaceFreeEnds(records, last, omega, 0);
    // An open beam's ends are connections of their own: one sweep gives
    // their motions under unit loads there, and a probe is a product with
    // them. A ring is probed by solving it again.
    const bool direct = !ring && places.Connections > 0;
    vPO ends;
    {
        const ScopedValue loads(solver.FreeEndLoads, EndValues{});
        const ScopedValue matrices(solver.JointFlexibilityMatrices,
                                   std::vector<vPO>(direct ? 1 : 0));
        const ScopedValue rows(solver.EndRows, places.Own);
        if (direct) {
            const size_t size = 6 * static_cast<size_t>(places.Connections);
            solver.JointFlexibilityMatrices[0].assign(size, std::vector<TComplex>(size + 1));
        }
        if (!SolveOnce(omega, direct)) return std::nullopt;
        if (direct) ends = std::move(solver.JointFlexibilityMatrices[0]);
    }

    AppliedLoads applied;
    applied.Add(records, last);
    AddCarried(applied, records, last);
    FreeEndAnswer answer;
    answer.Scales = {applied.ForceScale(), applied.MomentScale(), solver.FreeEndCompliance,
                     solver.FreeEndTurnCompliance};
    answer.Span = applied.Span;
    const bool harmonic = omega != 0.0;
    const auto probeEnds = [&](const FreeEndSet &given) {
        const EndValues &loads = given.empty() ? EndValues{} : given.front();
        const std::vector<TComplex> motion = ConnectionMotions(ends, places, loads);
        SpringProbe probe;
        probe.Net = {SpringNets(motion, places, loads, answer.Scales.Compliance,
                                answer.Scales.TurnCompliance)};
        probe.Motions = EndMotions(motion, harmonic);
        probe.Harmonic = harmonic;
        return probe;
    };
    const auto probeRing = [&](const FreeEndSet &given) {
        const ScopedValue loads(solver.FreeEndLoads, given.empty() ? EndValues{} : given.front());
        SolveOnce(omega);
        return MeasureSolve(omega);
    };
    SpringProbe first = direct ? probeEnds({}) : MeasureSolve(omega);
    answer.Net = first.Net;
    answer.FirstShare = SpringShare(first.Net, answer.Scales.Force, answer.Scales.Moment);
    if (!(WeightedNorm(first.Net, answer.Scales) > 0)) {
        answer.Judge({RecordMotions(records, last, harmonic)});
        return answer;
    }

    // A ring's probes overwrite the first solve's results, which count where
    // the springs move and carry nothing measurable.
    std::vector<std::array<TCan, 4>> kept;
    if (!direct) {
        kept.reserve(static_cast<size_t>(last) + 1);
        for (int e = 0; e <= last; ++e) {
            const TLR &r = records[static_cast<size_t>(e)];
            kept.push_back({r.NodeForces, r.NodeMoments, r.NodeDisplacements, r.NodeRotations});
        }
    }
    const FreeEndFlags free{direct ? places.Free : solver.FreeEnds};
    answer.Back =
        direct
            ? GiveBackFreeEnds(first, free, answer.Scales, OneAtATime(probeEnds), MostBeamProbes)
            : GiveBackFreeEnds(first, free, answer.Scales, OneAtATime(probeRing), MostBeamProbes);
    answer.KeptNets = answer.Back.Kept;
    if (GivingBackMatters(first.Net, answer.Back, answer.Scales,
                          LargestMotions(RecordMotions(records, last, harmonic)))) {
        answer.GaveBack = true;
        answer.Loads = answer.Back.Loads;
        const ScopedValue loads(solver.FreeEndLoads,
                                answer.Loads.empty() ? EndValues{} : answer.Loads.front());
        SolveOnce(omega);
        answer.Net = MeasureSolve(omega).Net;
        answer.KeptNets = answer.Net;
    } else if (!direct) {
        for (int e = 0; e <= last; ++e) {
            TLR &r = records[static_cast<size_t>(e)];
            const auto &[forces, moments, displacements, rotations] = kept[static_cast<size_t>(e)];
            r.NodeForces = forces;
            r.NodeMoments = moments;
            r.NodeDisplacements = displacements;
            r.NodeRotations = rotations;
        }
    }
    answer.Judge({RecordMotions(records, last, harmonic)});
    return answer;
}

void BeamRun::RefuseUnheld(double omega, const FreeEndAnswer &answer)
{
    Model &m = m_;
    const int language = m.State.LanguageIndex;
    // Held at rest, what nothing carries at omega is a resonance: its
    // answer grows without bound, as the solve at omega shows it.
    if (omega != 0.0) {
        const QString unbounded =
            UnboundedResult(language, built_.Records, built_.LastElement, m.Store.CurrentMember);
        const std::optional<FreeEndAnswer> rest = SolveGivingBack(0.0);
        if (rest && rest->Accepted()) throw CalculationRefused(unbounded);
    }
    if (answer.HeldByNothing()) {
        // What the springs keep, nothing else may hold: with every spring
        // and member stiff, what is still free is a mechanism.
        const std::optional<Mechanism> free = MechanismWithStiffSprings();
        if (free)
            throw CalculationRefused(
                MechanismText(language, m.Store.CurrentMember, free->Component));
    }
    throw CalculationRefused(TooFlexibleText(language, m.Solver.FreeEndCompliance,
                                             answer.Back.ComplianceRatio, answer.Change()));
}

std::optional<Mechanism> BeamRun::MechanismWithStiffSprings()
{
    const ElementRecords kept = built_.Records;
    StiffenSprings(built_.Records);
    std::optional<Mechanism> free;
    const std::optional<FreeEndAnswer> stiff = SolveGivingBack(0.0);
    if (stiff && stiff->HeldByNothing()) free = MechanismOf(0.0, *stiff);
    built_.Records = kept;
    return free;
}

size_t BeamRun::FreeWithStiffSprings(double omega)
{
    const ElementRecords kept = built_.Records;
    StiffenSprings(built_.Records);
    const std::optional<FreeEndAnswer> stiff = SolveGivingBack(omega);
    built_.Records = kept;
    return stiff ? stiff->Back.Free.size() : 0;
}

std::optional<Mechanism> BeamRun::MechanismOf(double omega, const FreeEndAnswer &answer)
{
    // What the springs keep, given back many times over, moves what only
    // they hold, as springs that much looser would.
    BeamSolver &solver = m_.Solver;
    const NodeMotions held = RecordMotions(built_.Records, built_.LastElement, omega != 0.0);
    const FreeEndSet looser = LoadsMovingFreely(answer.Back, answer.Loads, answer.KeptNets,
                                                answer.Scales, LargestMotions(held));
    const ScopedValue loads(solver.FreeEndLoads, looser.empty() ? EndValues{} : looser.front());
    if (!SolveOnce(omega)) return std::nullopt;
    const NodeMotions free = RecordMotions(built_.Records, built_.LastElement, omega != 0.0);
    return FindMechanism({held}, {free}, answer.Span);
}

bool BeamRun::SolveOnce(double omega, bool ends)
{
    // The solve writes records 0 .. last; the turn back turns every record.
    if (!RunBeamSolver(omega, ends)) return false;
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
