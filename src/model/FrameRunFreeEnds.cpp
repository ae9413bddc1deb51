// The free-end springs of a frame (FreeEndShare.h): every member and every
// joint sub-model starts its sweep at both ends with the free-end
// compliance. After the pass whose results count it is measured what their
// forces move and what share of the loads they carry; above the limits
// their forces are given back as loads on their nodes, in both the members'
// flexibility sweeps and the last pass, and the frame is solved again,
// quietly, until they move and carry nothing measurable. What they move is
// told by the step from the solve with loose free ends where the check made
// one at this frequency; elsewhere nothing tells the frame's compliance at
// the springs but a pass that gives their forces back. The pass that left
// the least to them is then solved once more as the one that counts. Springs
// that keep something measurable mean that the joints and supports do not
// hold the structure as modelled: it is refused as too flexible, as a
// mechanism where the mechanism check names one and the solve with loose
// free ends did not carry its loads either, and as a result without bound
// where the frame is held at rest and driven at omega > 0 (an undamped
// resonance).
#include "FiniteResults.h"
#include "FrameRun.h"
#include "FrameRunQuietPass.h"
#include "FrameRunRefusal.h"
#include "Model.h"
#include "RefusalTexts.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace {

const EndValues NoEndValues{};

} // namespace

void FrameRun::ClearFreeEndLoads()
{
    freeEndLoads_.clear();
    freeEndShares_.clear();
}

void FrameRun::StartFreeEndShare(int nAll)
{
    freeEndForces_.assign(static_cast<size_t>(nAll), EndValues{});
    jointFreeEnds_.clear();
    passShare_ = FreeEndShare{};
}

const EndValues &FrameRun::FreeEndLoadsOf(size_t index) const
{
    return index < freeEndLoads_.size() ? freeEndLoads_[index] : NoEndValues;
}

void FrameRun::MeasureMemberEnds(int member, const BeamSolver &solver)
{
    const auto index = static_cast<size_t>(member);
    if (index >= freeEndForces_.size()) freeEndForces_.resize(index + 1);
    freeEndForces_[index] = solver.FreeEndForces;
}

void FrameRun::MeasureJointEnds(int nAll)
{
    // A sub-model is solved only for its flexibility: its end nodes, its two
    // joint nodes, move by its own-load column and by its matrix times the
    // actions on it, those on the members' sides with the sign turned.
    const Model &m = m_;
    const std::vector<TComplex> &solution = m.Solver.JointSolution;
    const size_t joints = jointFreeEnds_.size();
    std::vector<std::array<TComplex, 12>> actions(joints);
    // Every member side names the sub-model and its node it meets, as the
    // joint system pairs them.
    for (const wU &side : m.Solver.JointUnknowns) {
        if (side.Duplicate || side.LastIndex < 5 || side.LastIndex >= solution.size()) continue;
        const int joint = side.Opposite.First - nAll - 1;
        const int node = side.Opposite.Second - 1;
        if (joint < 0 || static_cast<size_t>(joint) >= joints || node < 0 || node > 1) continue;
        for (size_t c = 0; c < 6; ++c) {
            const TComplex &action = solution[side.LastIndex - 5u + c];
            actions[static_cast<size_t>(joint)][6 * static_cast<size_t>(node) + c] =
                TComplex{-action.Re, -action.Im};
        }
    }
    freeEndForces_.resize(static_cast<size_t>(nAll) + joints);
    const std::vector<vPO> &matrices = m.Solver.JointFlexibilityMatrices;
    for (size_t j = 0; j < joints; ++j) {
        const size_t index = static_cast<size_t>(nAll) + j;
        EndValues &forces = freeEndForces_[index];
        forces = {};
        if (index >= matrices.size()) break;
        const vPO &matrix = matrices[index];
        if (matrix.size() != 12 || matrix[0].size() != 13) continue;
        for (size_t end = 0; end < 2; ++end) {
            for (size_t r = 0; r < 6; ++r) {
                if (!jointFreeEnds_[j][end][r]) continue;
                const std::vector<TComplex> &row = matrix[6 * end + r];
                TComplex motion = row[12];
                for (size_t c = 0; c < 12; ++c)
                    motion = AddComplex(motion, MultiplyComplex(row[c], actions[j][c]));
                const long double compliance =
                    r < 3 ? m.Solver.FreeEndCompliance : m.Solver.FreeEndTurnCompliance;
                forces[end][r] = TComplex{motion.Re / compliance, motion.Im / compliance};
            }
        }
    }
}

void FrameRun::MeasureUnlistedMembers(int nAll, double omega)
{
    // The closing members of rings are not calculated as beams in the last
    // pass; their ends are measured by a solve of their own with the joint
    // actions on their joint nodes.
    Model &m = m_;
    bool built = false;
    for (int member = 0; member < nAll; ++member) {
        if (IsListedMember(m.Store.MemberViewRecords(member))) continue;
        if (m.Store.MemberJoints(member).empty()) continue;
        m.Store.CurrentMember = member;
        m.Beam.BuildMember(m.View, LoadPass::Harmonic, AfterBuild::KeepScheme);
        built = true;
        if (m.State.TurnPending) {
            m.Beam.RotateElementVectors(false);
            m.State.TurnPending = false;
        }
        BeamSolver solver;
        solver.FreeEndCompliance = m.Solver.FreeEndCompliance;
        solver.FreeEndTurnCompliance = m.Solver.FreeEndTurnCompliance;
        solver.FreeEndLoads = FreeEndLoadsOf(static_cast<size_t>(member));
        BuiltBeam &beam = m.Beam.Working();
        solver.ComputeBeamResponse(beam.Records, beam.LastElement, 0, false, omega);
        MeasureMemberEnds(member, solver);
    }
    // The builds collected their members' joints again; the last pass
    // starts from the empty list the joint system left.
    if (built) m.Joints.CollectedJoints.clear();
}

FreeEndSet FrameRun::NetFreeEndForces() const
{
    return CombinedEndValues(freeEndForces_, -1.0L, freeEndLoads_);
}

void FrameRun::FinishFreeEndShare()
{
    FreeEndShare &share = passShare_;
    share.AddCarried(NetFreeEndForces());
    // A force lost at one end of the frame changes the moments across it.
    if (!jointPoints_.empty()) {
        const auto [left, right] =
            std::minmax_element(jointPoints_.begin(), jointPoints_.end(),
                                [](const JointPoint &a, const JointPoint &b) { return a.X < b.X; });
        const auto [bottom, top] =
            std::minmax_element(jointPoints_.begin(), jointPoints_.end(),
                                [](const JointPoint &a, const JointPoint &b) { return a.Y < b.Y; });
        share.Span = std::max(share.Span, std::hypot(right->X - left->X, top->Y - bottom->Y));
    }
    freeEndShares_.push_back(share);
}

FreeEndScales FrameRun::SpringScales() const
{
    const FreeEndShare &share = freeEndShares_.back();
    return {share.ForceScale(), share.MomentScale(), m_.Solver.FreeEndCompliance,
            m_.Solver.FreeEndTurnCompliance};
}

FreeEndOutcome FrameRun::GiveBackFreeEnds(int nAll, double omega,
                                          std::vector<std::vector<std::array<double, 6>>> &best,
                                          const FreeEndSet *fallback, const FreeEndPass *reference,
                                          double firstEffect, FreeEndPass *bestPass)
{
    best = Motions(omega);
    FreeEndPass first = CurrentPass(best, firstEffect);
    double lowest = first.Share;
    if (bestPass) *bestPass = first;
    const QuietPass quiet(m_);
    const auto solve = [&](const FreeEndSet &loads) {
        freeEndLoads_ = loads;
        SolveFrame(nAll, omega);
        std::vector<std::vector<std::array<double, 6>>> motions = Motions(omega);
        FreeEndPass pass = CurrentPass(motions, -1.0);
        if (pass.Share < lowest) {
            lowest = pass.Share;
            best = std::move(motions);
            if (bestPass) *bestPass = pass;
        }
        return pass;
    };
    return ::TakeOutFreeEndShare(freeEndLoads_, std::move(first), SpringScales(), MostFreeEndPasses,
                                 solve, LeastShareChange(m_.Solver.FreeEndCompliance), fallback,
                                 reference);
}

FreeEndOutcome FrameRun::TakeOutFreeEndShare(int nAll, double omega, int resultFileState,
                                             const LooseFrame *loose, const FreeEndSet *restLoads,
                                             const LooseFrame *told)
{
    if (freeEndShares_.empty()) return {};

    Model &m = m_;
    // Should the passes not end, the mechanism check of the pass that left
    // the least to the springs names what moves.
    std::vector<std::vector<std::array<double, 6>>> bestMotions;
    // A frame of many free ends that holds its loads only loosely gives the
    // normal springs' forces back slowly; where the loose solve carried its
    // loads, its given-back loads tell where the passes end, and near them
    // lie those at rest of a frame held at rest.
    std::optional<FreeEndSet> fallback = told ? told->NormalLoads() : std::nullopt;
    if (restLoads) fallback = *restLoads;
    FreeEndPass bestPass;
    FreeEndOutcome outcome =
        GiveBackFreeEnds(nAll, omega, bestMotions, fallback ? &*fallback : nullptr,
                         told ? &told->Pass : nullptr, told ? -1.0 : 0.0, &bestPass);
    // The first pass counts: it was solved and written as such.
    if (!outcome.GaveBack) return outcome;
    const int language = m.State.LanguageIndex;
    if (restLoads && !outcome.Carried()) {
        outcome = GiveBackFromLooseEnds(nAll, omega, bestMotions, bestPass);
        if (!outcome.Carried())
            throw FrameRunRefusal(UnboundedResult(language, m.Results.MemberResultSnapshots));
    }
    if (outcome.ToCheck()) {
        // The passes of the check are no passes of this frame's.
        const std::vector<FreeEndShare> shares = freeEndShares_;
        CheckAgainstLoose(nAll, omega, outcome, bestPass, told);
        freeEndShares_ = shares;
    }
    if (!outcome.Accepted()) {
        // With loose ends the frame carried its loads itself: it holds, only
        // too loosely for the springs' forces to be given back in full.
        // Where they were given back and only the looser springs' answer
        // differs, the two solves tell whether it is a mechanism.
        if (loose && (!loose->Carried || outcome.Share <= FreeEndShareLimit))
            RefuseMechanismOf(bestMotions, loose->Motions, outcome);
        throw FrameRunRefusal(TooFlexibleText(language, m.Solver.FreeEndCompliance, outcome));
    }
    // The pass whose results count, drawn and written as the first one was.
    m.ResultFile.DropHeld();
    m.ResultFile.Hold();
    freeEndLoads_ = outcome.Loads;
    m.State.ResultFileState = resultFileState;
    SolveFrame(nAll, omega);
    return outcome;
}

FreeEndOutcome
FrameRun::GiveBackFromLooseEnds(int nAll, double omega,
                                std::vector<std::vector<std::array<double, 6>>> &best,
                                FreeEndPass &bestPass)
{
    // Far beyond the springs' compliance the loose springs at omega still
    // tell where the passes end; at a resonance nothing carries the loads,
    // however loosely.
    const LooseFrame loose = SolveWithLooseEnds(nAll, omega);
    const std::optional<FreeEndSet> fallback = loose.NormalLoads();
    if (!fallback) return {{}, 1.0, 1.0, 0.0, false, true};
    const QuietPass quiet(m_);
    freeEndLoads_ = *fallback;
    SolveFrame(nAll, omega);
    FreeEndOutcome outcome =
        GiveBackFreeEnds(nAll, omega, best, nullptr, &loose.Pass, -1.0, &bestPass);
    // From loads given back elsewhere: checked as any passes are.
    outcome.Needed = true;
    return outcome;
}
