// The mechanism check of a frame (StaticHold.h): a member held only by
// its joints starts from free ends like a member held by nothing, so the
// whole frame calculation (member flexibilities, joint system, last pass) is
// repeated with loose free ends and the two results compared. It is a pass of
// its own, before the one whose results count: it draws nothing, asks
// nothing and writes no file.
#include "CalculationRefused.h"
#include "FrameRun.h"
#include "FrameRunQuietPass.h"
#include "Model.h"
#include "RefusalTexts.h"
#include "StaticHold.h"

namespace {

std::vector<NodeMotions> MemberMotions(const Model &model, double omega)
{
    std::vector<NodeMotions> motions;
    for (const std::vector<TXYF> &row : model.Results.MemberResultSnapshots)
        motions.push_back(SnapshotMotions(row, omega != 0.0));
    return motions;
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

std::vector<NodeMotions> FrameRun::SolveWithLooseEnds(int nAll, double omega)
{
    Model &m = m_;
    const QuietPass quiet(m);
    const LooseFreeEnds loose(m.Solver);
    SolveFrame(nAll, omega);
    // What its springs carried is not the frame's share.
    ClearFreeEndLoads();
    return MemberMotions(m, omega);
}

std::vector<NodeMotions> FrameRun::Motions(double omega) const
{
    return MemberMotions(m_, omega);
}

void FrameRun::RefuseMechanism(const std::vector<NodeMotions> &loose, double omega) const
{
    RefuseMechanismOf(MemberMotions(m_, omega), loose);
}

void FrameRun::RefuseMechanismOf(const std::vector<NodeMotions> &normal,
                                 const std::vector<NodeMotions> &loose) const
{
    // Where every node stands on a support or a joint, the two solves differ
    // by the rounding of the forces alone: the floor follows the largest.
    MotionFloor floor;
    for (const std::vector<TXYF> &row : m_.Results.MemberResultSnapshots)
        floor = LargerFloor(floor, SnapshotMotionFloor(row));
    if (const auto mechanism = FindMechanism(normal, loose, floor))
        throw CalculationRefused(
            MechanismText(m_.State.LanguageIndex, mechanism->Member, mechanism->Component));
}
