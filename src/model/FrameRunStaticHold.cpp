// The mechanism check of a frame (StaticHold.h): a member held only by
// its joints starts from free ends like a member held by nothing, so the
// whole frame calculation (member flexibilities, joint system, last pass) is
// repeated with loose free ends and the two results compared, each with its
// springs' forces given back (FreeEndShare.h), so that the check asks the
// same of a frame however many members and free ends it has. It is a pass of
// its own, before the one whose results count: it draws nothing, asks
// nothing and writes no file.
#include "CalculationRefused.h"
#include "FrameRun.h"
#include "FrameRunQuietPass.h"
#include "FrameRunRefusal.h"
#include "Model.h"
#include "RefusalTexts.h"
#include "ScopedValue.h"
#include "StaticHold.h"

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

FrameRun::LooseFrame FrameRun::SolveWithLooseEnds(int nAll, double omega)
{
    Model &m = m_;
    const QuietPass quiet(m);
    const LooseFreeEnds loose(m.Solver);
    SolveFrame(nAll, omega);
    // Where the springs keep a share, what the passes gave back to a part
    // that nothing holds only moved it further: the first pass counts.
    LooseFrame solve{Motions(omega), true, {}};
    std::vector<NodeMotions> best;
    FreeEndOutcome outcome = GiveBackFreeEnds(nAll, omega, best);
    solve.Carried = outcome.Share <= FreeEndShareLimit;
    solve.Loads = std::move(outcome.Loads);
    if (solve.Carried) solve.Motions = std::move(best);
    // What its springs carried is not the frame's share.
    ClearFreeEndLoads();
    return solve;
}

bool FrameRun::HeldAtRest(int nAll, FreeEndSet &restLoads)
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
        outcome = GiveBackFreeEnds(nAll, 0.0, normal, fallback ? &*fallback : nullptr);
    }
    ClearFreeEndLoads();
    if (!(outcome.Share <= FreeEndShareLimit)) return false;
    if (FindMechanism(normal, loose.Motions, SnapshotFloor(m_))) return false;
    restLoads = std::move(outcome.Loads);
    return true;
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

void FrameRun::RefuseMechanism(const std::vector<NodeMotions> &loose, double omega, double share)
{
    RefuseMechanismOf(MemberMotions(m_, omega), loose, share);
}

void FrameRun::RefuseMechanismOf(const std::vector<NodeMotions> &normal,
                                 const std::vector<NodeMotions> &loose, double share)
{
    const auto mechanism = FindMechanism(normal, loose, SnapshotFloor(m_));
    if (!mechanism) return;
    const int language = m_.State.LanguageIndex;
    if (HeldWithStiffSprings()) throw FrameRunRefusal(TooFlexibleText(language, share));
    throw CalculationRefused(MechanismText(language, mechanism->Member, mechanism->Component));
}

bool FrameRun::HeldWithStiffSprings()
{
    const ScopedValue stiff(m_.Beam.StiffSprings, true);
    FreeEndSet loads;
    try {
        return HeldAtRest(m_.Store.MemberCount(), loads);
    } catch (const CalculationRefused &) {
        // What the stiff springs gave is no answer either: the check's
        // finding stands.
        return false;
    }
}
