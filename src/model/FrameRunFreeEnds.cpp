// The free-end springs of a frame (FreeEndGiveBack.h). Every member and
// every joint sub-model starts its sweep at both ends with the free-end
// compliance. The first solve of the frame (the members' flexibilities, the
// joint system) gives what the springs carry; where it is measurable, their
// forces are given back by GMRES whose probes reuse the joint system's
// elimination: a load given back at an end that lies on a joint node acts
// as one of that joint's actions, at an end that meets none through the
// rows and columns its member's sweep added for it (FreeEndPlaces.h), so
// that a probe is a right-hand side and a substitution. The members are
// then calculated once, with the loads given back on their free ends.
//
// What is refused follows one rule, as for a single beam: a mechanism where
// the nets cannot be brought to zero and the frame with its springs, joints
// and members stiff still moves; too flexible where the rounding, carried
// through how much more compliant the frame is than the springs, or nets
// that the springs keep, could move its answer by more than a tenth of a
// per cent; at resonance where it is held at rest but not at omega.
#include "CalculationRefused.h"
#include "FiniteResults.h"
#include "FrameRun.h"
#include "FrameRunQuietPass.h"
#include "FrameRunRefusal.h"
#include "Model.h"
#include "RefusalTexts.h"
#include "ScopedValue.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

const EndValues NoEndValues{};

// GMRES on the nets of every free end of the frame: a few probes where
// the springs move nothing, as many as the frame has slow directions where
// they do.
constexpr int MostFrameProbes = 1000;

std::vector<NodeMotions> MemberMotions(const Model &model, double omega)
{
    std::vector<NodeMotions> motions;
    for (const std::vector<TXYF> &row : model.Results.MemberResultSnapshots)
        motions.push_back(SnapshotMotions(row, omega != 0.0));
    return motions;
}

} // namespace

const EndValues &FrameRun::FreeEndLoadsOf(size_t index) const
{
    return index < freeEndLoads_.size() ? freeEndLoads_[index] : NoEndValues;
}

void FrameRun::PlaceModelEnds(size_t index, const BuiltBeam &built, double omega, int joints)
{
    if (endPlaces_.size() < index + 1) endPlaces_.resize(index + 1);
    endPlaces_[index] = PlaceFreeEnds(built.Records, built.LastElement, omega, joints);
}

std::vector<TComplex> FrameRun::ModelMotions(size_t index, const FreeEndSet &loads,
                                             const std::vector<TComplex> &solution,
                                             bool actions) const
{
    const vPO &F = m_.Solver.JointFlexibilityMatrices[index];
    const EndValues &given = index < loads.size() ? loads[index] : NoEndValues;
    if (!actions) return ConnectionMotions(F, endPlaces_[index], given);
    // The joint system's actions on the model's joints.
    std::vector<TComplex> acting(F.size());
    for (const SideAction &side : sideActions_[index])
        for (size_t c = 0; c < 6; ++c) {
            const TComplex &x = solution[side.Variable + c];
            TComplex &a = acting[side.Row + c];
            a = side.Sign > 0 ? AddComplex(a, x) : SubtractComplex(a, x);
        }
    return ConnectionMotions(F, endPlaces_[index], given, acting);
}

void FrameRun::PairSideActions(int models)
{
    // Every member side of a connection acts with + on its own model at its
    // joint, and with - on the partner model at the partner's.
    const Model &m = m_;
    sideActions_.assign(static_cast<size_t>(models), {});
    for (const wU &side : m.Solver.JointUnknowns) {
        if (side.Duplicate || side.LastIndex < 5) continue;
        const size_t variable = side.LastIndex - 5u;
        const auto add = [&](int matrix, int joint, int sign) {
            if (matrix < 0 || matrix >= models || joint < 1) return;
            sideActions_[static_cast<size_t>(matrix)].push_back(
                {variable, 6 * static_cast<size_t>(joint - 1), sign});
        };
        add(side.Matrices.First, side.Side.Second, +1);
        add(side.Matrices.Second, side.Opposite.Second, -1);
    }
}

std::vector<SpringProbe> FrameRun::ProbesAt(const std::vector<FreeEndSet> &loads, double omega,
                                            const std::vector<TComplex> &first,
                                            std::vector<std::vector<TComplex>> *solutions)
{
    Model &m = m_;
    const size_t models = endPlaces_.size();
    // The own-load columns with each set given back, the joint system's
    // right-hand sides of them, and their solutions by the kept elimination.
    std::vector<std::vector<TComplex>> solved(loads.size(), first);
    std::vector<std::vector<TComplex>> rhs;
    std::vector<size_t> loaded;
    for (size_t i = 0; i < loads.size(); ++i) {
        bool any = false;
        for (const EndValues &ends : loads[i])
            for (const auto &end : ends)
                for (const TComplex &value : end)
                    any = any || !IsZeroValue(value);
        if (!any) continue;
        std::vector<std::vector<TComplex>> own(models);
        for (size_t k = 0; k < models; ++k)
            own[k] = ModelMotions(k, loads[i], first, false);
        rhs.push_back(m.Solver.JointRightHandSide(own));
        loaded.push_back(i);
    }
    if (!rhs.empty()) {
        std::vector<std::vector<TComplex>> again = m.Solver.SolveJointSystemAgain(rhs);
        for (size_t j = 0; j < loaded.size(); ++j)
            solved[loaded[j]] = std::move(again[j]);
    }
    std::vector<SpringProbe> probes;
    for (size_t i = 0; i < loads.size(); ++i) {
        SpringProbe probe;
        probe.Harmonic = omega != 0.0;
        probe.Net.assign(models, EndValues{});
        NodeMotions real;
        NodeMotions imaginary;
        for (size_t k = 0; k < models; ++k) {
            const std::vector<TComplex> motion = ModelMotions(k, loads[i], solved[i], true);
            const NodeMotions re = MotionRows(motion, false);
            real.insert(real.end(), re.begin(), re.end());
            if (probe.Harmonic) {
                const NodeMotions im = MotionRows(motion, true);
                imaginary.insert(imaginary.end(), im.begin(), im.end());
            }
            probe.Net[k] =
                SpringNets(motion, endPlaces_[k], k < loads[i].size() ? loads[i][k] : NoEndValues,
                           m.Solver.FreeEndCompliance, m.Solver.FreeEndTurnCompliance);
        }
        probe.Motions = std::move(real);
        if (probe.Harmonic)
            probe.Motions.insert(probe.Motions.end(), imaginary.begin(), imaginary.end());
        probes.push_back(std::move(probe));
    }
    if (solutions) *solutions = std::move(solved);
    return probes;
}

FreeEndAnswer FrameRun::SolveGivingBack(int nAll, double omega)
{
    Model &m = m_;
    const int resultFileState = m.State.ResultFileState;
    freeEndLoads_.clear();
    SolveJointSystem(nAll, omega);
    const int models = static_cast<int>(m.Solver.JointFlexibilityMatrices.size());
    PairSideActions(models);

    // What the springs act against: the loads, and the joints' actions that
    // hold the frame.
    std::vector<TComplex> first = m.Solver.JointSolution;
    AppliedLoads loads = appliedLoads_;
    for (size_t v = 0; v + 5 < first.size(); v += 6) {
        std::array<TComplex, 6> action{};
        std::copy_n(first.begin() + static_cast<std::ptrdiff_t>(v), 6, action.begin());
        const auto [force, moment] = EndMagnitudes(action);
        loads.CarriedForce = std::max(loads.CarriedForce, force);
        loads.CarriedMoment = std::max(loads.CarriedMoment, moment);
    }
    FreeEndAnswer answer;
    answer.Scales = {loads.ForceScale(), loads.MomentScale(), m.Solver.FreeEndCompliance,
                     m.Solver.FreeEndTurnCompliance};
    answer.Span = loads.Span;
    const SpringProbe start = ProbesAt({FreeEndSet{}}, omega, first).front();
    answer.Net = start.Net;
    answer.FirstShare = SpringShare(start.Net, answer.Scales.Force, answer.Scales.Moment);
    std::vector<TComplex> given;
    const bool carried = WeightedNorm(start.Net, answer.Scales) > 0;
    // Whether giving back could matter at all: judged against the largest
    // motions of the connections, which are no larger than the frame's.
    // Where it cannot, the solve with the loads given back is not needed.
    bool mayMatter = false;
    if (carried) {
        FreeEndFlags free;
        for (const FreeEndPlaces &places : endPlaces_)
            free.push_back(places.Free);
        answer.Back = GiveBackFreeEnds(
            start, free, answer.Scales,
            [&](const std::vector<FreeEndSet> &sets) { return ProbesAt(sets, omega, first); },
            MostFrameProbes);
        answer.KeptNets = answer.Back.Kept;
        mayMatter =
            GivingBackMatters(start.Net, answer.Back, answer.Scales, LargestMotions(start.Motions));
    }
    givenNet_.clear();
    const bool measured = mayMatter || !answer.Back.Free.empty();
    if (measured) {
        std::vector<std::vector<TComplex>> solved;
        givenNet_ = ProbesAt({answer.Back.Loads}, omega, first, &solved).front().Net;
        given = std::move(solved.front());
    }
    // Where the springs keep what they could not give back, or a direction
    // nothing but they hold, what moves when that is given back many times
    // over tells what is free.
    freeSolution_.reset();
    freeLoads_.clear();
    if (measured &&
        (IrreducibleNets(WeightedNorm(givenNet_, answer.Scales), answer.Back.LoadsNorm) ||
         !answer.Back.Free.empty())) {
        freeLoads_ = LoadsMovingFreely(answer.Back, answer.Back.Loads, givenNet_, answer.Scales,
                                       LargestMotions(start.Motions));
        std::vector<std::vector<TComplex>> solved;
        ProbesAt({freeLoads_}, omega, first, &solved);
        freeSolution_ = std::move(solved.front());
    }
    m.Solver.DropJointElimination();
    // The members once, with the loads given back where giving them back
    // could matter. Where it does not matter against the members' largest
    // motions after all, the answer is the first solve's, as where it could
    // not: the members once more as that solve has them.
    freeEndLoads_.clear();
    if (mayMatter) {
        freeEndLoads_ = answer.Back.Loads;
        CalculateMembers(nAll, given);
        if (GivingBackMatters(start.Net, answer.Back, answer.Scales,
                              LargestMotions(AllMotions(MemberMotions(m, omega))))) {
            answer.GaveBack = true;
            answer.Loads = answer.Back.Loads;
            answer.Net = givenNet_;
            answer.KeptNets = givenNet_;
        } else {
            freeEndLoads_.clear();
            WriteAgain(resultFileState);
            CalculateMembers(nAll, first);
        }
    } else {
        CalculateMembers(nAll, first);
    }
    answer.Judge(MemberMotions(m, omega));
    return answer;
}

void FrameRun::RefuseUnheld(int nAll, double omega, const FreeEndAnswer &answer)
{
    Model &m = m_;
    const int language = m.State.LanguageIndex;
    // Held at rest, what nothing carries at omega is a resonance: its
    // answer grows without bound, as the solve at omega shows it.
    if (omega != 0.0) {
        const QString unbounded = UnboundedResult(language, m.Results.MemberResultSnapshots);
        const QuietPass quiet(m);
        const ScopedValue rest(m.View.eW, QStringLiteral("0"));
        if (SolveGivingBack(nAll, 0.0).Accepted()) throw FrameRunRefusal(unbounded);
    }
    if (answer.HeldByNothing()) {
        // What the springs keep, nothing else may hold: with every spring,
        // joint and member stiff, what is still free is a mechanism.
        const std::optional<Mechanism> free = MechanismWithStiffSprings(nAll);
        if (free) throw CalculationRefused(MechanismText(language, free->Member, free->Component));
    }
    throw FrameRunRefusal(TooFlexibleText(language, m.Solver.FreeEndCompliance,
                                          answer.Back.ComplianceRatio, answer.Change()));
}

void FrameRun::WriteAgain(int resultFileState)
{
    Model &m = m_;
    const int mode = m.State.RunMode;
    if (mode != RunBatch && mode != RunFrameFile) return;
    m.ResultFile.DropHeld();
    m.ResultFile.Hold();
    m.State.ResultFileState = resultFileState;
}

FreeEndAnswer FrameRun::SolveAndCheck(int nAll, double omega)
{
    Model &m = m_;
    const int resultFileState = m.State.ResultFileState;
    FreeEndAnswer answer = SolveGivingBack(nAll, omega);
    if (answer.Back.Free.empty()) return answer;
    // Directions nothing but the springs holds: where the frame with its
    // springs, joints and members stiff holds some of them, something holds
    // them, only too loosely to be told.
    const std::vector<NodeMotions> motions = MemberMotions(m, omega);
    const std::vector<std::vector<TXYF>> snapshots = m.Results.MemberResultSnapshots;
    const size_t stiff = FreeWithStiffSprings(nAll, omega);
    if (stiff < answer.Back.Free.size()) {
        answer.FreeHeldLoosely = true;
        answer.Judge(motions);
        m.Results.MemberResultSnapshots = snapshots;
        return answer;
    }
    // Free as modelled: the frame's own answer once more, as it counts.
    WriteAgain(resultFileState);
    return SolveGivingBack(nAll, omega);
}

size_t FrameRun::FreeWithStiffSprings(int nAll, double omega)
{
    Model &m = m_;
    const QuietPass quiet(m);
    const ScopedValue stiff(m.Beam.StiffSprings, true);
    try {
        return SolveGivingBack(nAll, omega).Back.Free.size();
    } catch (const CalculationRefused &) {
        // What the stiff springs gave is no answer either: nothing is told
        // held.
        return std::numeric_limits<size_t>::max();
    }
}

std::optional<Mechanism> FrameRun::MechanismWithStiffSprings(int nAll)
{
    Model &m = m_;
    const QuietPass quiet(m);
    const ScopedValue stiff(m.Beam.StiffSprings, true);
    const ScopedValue rest(m.View.eW, QStringLiteral("0"));
    const FreeEndAnswer answer = SolveGivingBack(nAll, 0.0);
    if (!answer.HeldByNothing() || !freeSolution_) return std::nullopt;
    // The frame as it holds, and with what the springs keep given back
    // many times over.
    const std::vector<NodeMotions> held = MemberMotions(m, 0.0);
    freeEndLoads_ = freeLoads_;
    CalculateMembers(nAll, *freeSolution_);
    return FindMechanism(held, MemberMotions(m, 0.0), answer.Span);
}
