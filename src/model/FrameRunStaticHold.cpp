// The mechanism check of a frame (StaticHold.h): a member held only by
// its joints starts from free ends like a member held by nothing, so the
// whole frame calculation (member flexibilities, joint system, last pass) is
// repeated with loose free ends and the two results compared, each with its
// springs' forces given back (FreeEndShare.h), so that the check asks the
// same of a frame however many members and free ends it has. The solve with
// loose free ends also tells what the normal springs' forces move, and an
// answer whose springs had to be given back is checked against one with the
// loose springs given back too. These are passes of their own, before the
// one whose results count: they draw nothing, ask nothing and write no file.
#include "CalculationRefused.h"
#include "FrameRun.h"
#include "FrameRunQuietPass.h"
#include "FrameRunRefusal.h"
#include "Model.h"
#include "RefusalTexts.h"
#include "ScopedValue.h"
#include "StaticHold.h"

#include <algorithm>
#include <limits>

namespace {

std::vector<NodeMotions> MemberMotions(const Model &model, double omega)
{
    std::vector<NodeMotions> motions;
    for (const std::vector<TXYF> &row : model.Results.MemberResultSnapshots)
        motions.push_back(SnapshotMotions(row, omega != 0.0));
    return motions;
}

// Where every node stands on a support or a joint, the two solves differ by
// the rounding of the forces alone: the floor follows the largest.
MotionFloor SnapshotFloor(const Model &model)
{
    MotionFloor floor;
    for (const std::vector<TXYF> &row : model.Results.MemberResultSnapshots)
        floor = LargerFloor(floor, SnapshotMotionFloor(row));
    return floor;
}

} // namespace

bool FrameRun::ChecksHold(double omega) const
{
    if (omega == 0.0) return true;
    // At omega > 0 every node with mass is held by its inertia; a section
    // without density leaves the hold to the supports and joints.
    const ModelStore &store = m_.Store;
    for (int member = 0; member < store.MemberCount(); ++member) {
        if (HasSectionWithoutDensity(store.SectionRecords(member), m_.Locale)) return true;
    }
    return false;
}

FrameRun::LooseFrame FrameRun::SolveWithLooseEnds(int nAll, double omega, const FreeEndSet *start,
                                                  double firstEffect)
{
    Model &m = m_;
    const QuietPass quiet(m);
    const LooseFreeEnds loose(m.Solver);
    freeEndLoads_ = start ? *start : FreeEndSet{};
    SolveFrame(nAll, omega);
    // Where the springs keep a share, what the passes gave back to a part
    // that nothing holds only moved it further: the first pass counts. The
    // loose solve is the check's reference: it gives back what its springs
    // carry of the loads, and what they move only where it gives back.
    std::vector<NodeMotions> first = Motions(omega);
    FreeEndPass firstPass = CurrentPass(first, firstEffect);
    LooseFrame solve{std::move(first), true, {}, std::move(firstPass)};
    std::vector<NodeMotions> best;
    FreeEndPass bestPass;
    FreeEndOutcome outcome =
        GiveBackFreeEnds(nAll, omega, best, nullptr, nullptr, firstEffect, &bestPass);
    solve.Carried = outcome.Carried();
    solve.Loads = std::move(outcome.Loads);
    if (solve.Carried) {
        solve.Motions = std::move(best);
        solve.Pass = std::move(bestPass);
    }
    // What its springs carried is not the frame's share.
    ClearFreeEndLoads();
    return solve;
}

bool FrameRun::HeldAtRest(int nAll, FreeEndSet &restLoads, std::optional<Mechanism> *free)
{
    // The records of the harmonic pass at omega = 0, where no mass holds
    // anything; the last pass takes its frequency from eW.
    const ScopedValue rest(m_.View.eW, QStringLiteral("0"));
    const LooseFrame loose = SolveWithLooseEnds(nAll, 0.0);
    std::vector<NodeMotions> normal;
    FreeEndOutcome outcome;
    {
        const QuietPass quiet(m_);
        SolveFrame(nAll, 0.0);
        const std::optional<FreeEndSet> fallback = loose.NormalLoads();
        FreeEndPass best;
        outcome = GiveBackFreeEnds(nAll, 0.0, normal, fallback ? &*fallback : nullptr, &loose.Pass,
                                   -1.0, &best);
        if (outcome.ToCheck()) CheckAgainstLoose(nAll, 0.0, outcome, best, &loose);
    }
    ClearFreeEndLoads();
    const auto moving = [&] {
        const auto mechanism = FindMechanism(normal, loose.Motions, SnapshotFloor(m_));
        if (mechanism && free) *free = mechanism;
        return mechanism.has_value();
    };
    // Not held: what the two solves show moving, if anything.
    if (!outcome.Accepted()) {
        moving();
        return false;
    }
    // Given back until they keep nothing, the springs leave the frame's own
    // answer, the same with looser springs: it holds, however loosely its
    // ends start.
    if (!outcome.Needed && moving()) return false;
    restLoads = std::move(outcome.Loads);
    return true;
}

void FrameRun::CheckAgainstLoose(int nAll, double omega, FreeEndOutcome &outcome,
                                 const FreeEndPass &normal, const LooseFrame *solved)
{
    // Its passes go on from those of the check's loose solve where that
    // carried its loads, never from loads scaled from the normal ones, which
    // would only give the same motions again; only a pass tells what they
    // left.
    const FreeEndSet *start =
        solved && solved->Carried && !solved->Loads.empty() ? &solved->Loads : nullptr;
    const LooseFrame loose =
        SolveWithLooseEnds(nAll, omega, start, std::numeric_limits<double>::infinity());
    outcome.Change = MotionChange(normal.Motions, loose.Pass.Motions);
}

std::optional<FreeEndSet> FrameRun::LooseFrame::NormalLoads() const
{
    if (!Carried) return std::nullopt;
    return ScaledEndValues(Loads, LooseFreeEndFactor, LooseFreeEndTurnFactor);
}

std::vector<NodeMotions> FrameRun::Motions(double omega) const
{
    return MemberMotions(m_, omega);
}

FreeEndPass FrameRun::CurrentPass(const std::vector<NodeMotions> &motions, double effect) const
{
    FreeEndPass pass{NetFreeEndForces(), freeEndShares_.back().Share(), effect, {}};
    for (const NodeMotions &member : motions)
        pass.Motions.Nodes.insert(pass.Motions.Nodes.end(), member.begin(), member.end());
    // The rounding of the forces through the normal springs (the mechanism
    // check's floor is that of the loose ones).
    const MotionFloor floor = SnapshotFloor(m_);
    pass.Motions.DisplacementFloor = floor.Displacement / static_cast<double>(LooseFreeEndFactor);
    pass.Motions.RotationFloor = floor.Rotation / static_cast<double>(LooseFreeEndTurnFactor);
    pass.Motions.Span = freeEndShares_.back().Span;
    return pass;
}

void FrameRun::RefuseMechanism(const std::vector<NodeMotions> &loose, double omega,
                               const FreeEndOutcome &springs)
{
    RefuseMechanismOf(MemberMotions(m_, omega), loose, springs);
}

void FrameRun::RefuseMechanismOf(const std::vector<NodeMotions> &normal,
                                 const std::vector<NodeMotions> &loose,
                                 const FreeEndOutcome &springs)
{
    const auto mechanism = FindMechanism(normal, loose, SnapshotFloor(m_));
    if (!mechanism) return;
    const int language = m_.State.LanguageIndex;
    std::optional<Mechanism> free;
    if (HeldWithStiffSprings(free))
        throw FrameRunRefusal(TooFlexibleText(language, m_.Solver.FreeEndCompliance, springs));
    // What stays free with every spring and member stiff is what moves.
    const Mechanism named = free.value_or(*mechanism);
    throw CalculationRefused(MechanismText(language, named.Member, named.Component));
}

bool FrameRun::HeldWithStiffSprings(std::optional<Mechanism> &free)
{
    const ScopedValue stiff(m_.Beam.StiffSprings, true);
    FreeEndSet loads;
    try {
        return HeldAtRest(m_.Store.MemberCount(), loads, &free);
    } catch (const CalculationRefused &) {
        // What the stiff springs gave is no answer either: the check's
        // finding stands.
        return false;
    }
}
