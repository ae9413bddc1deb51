#include "FrameRun.h"

#include "CalculationRefused.h"
#include "FrameRunRefusal.h"
#include "LanguageTexts.h"
#include "Model.h"
#include "ModelBuildError.h"
#include "NumberHelpers.h"
#include "RecordValueChecks.h"
#include "RefusalTexts.h"
#include "ResourceBudget.h"
#include "ResultFileError.h"
#include "ScopedValue.h"
#include "WorkerPool.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>
#include <utility>

namespace {

// Blue bars ($BBGGRR).
constexpr uint32_t ProgressColour = 0xFF0000;

// An error that ends the calculation: the user reads the general message,
// the batch mode reports the error.
RunOutcome FrameError(const Model &m, const QString &detail)
{
    const int language = m.State.LanguageIndex;
    RunOutcome outcome = RunOutcome::Refused(LanguageText(language, TextId::FrameError),
                                             LanguageText(language, TextId::FrameErrorCaption));
    outcome.Detail = detail;
    return outcome;
}

RunOutcome Refusal(const Model &m, const QString &message)
{
    return RunOutcome::Refused(message, LanguageText(m.State.LanguageIndex, TextId::PleaseCheck));
}

} // namespace

bool FrameRun::IsListedMember(const QString &viewRecord)
{
    return !viewRecord.startsWith(u'=');
}

int FrameRun::ListedMemberCount() const
{
    int count = 0;
    for (const ModelMember &member : m_.Store.Members)
        count += IsListedMember(member.ViewRecord) ? 1 : 0;
    return count;
}

RunOutcome FrameRun::CalculateFrame()
{
    Model &m = m_;
    ModelState &state = m.State;
    if (!m.Store.FrameMode || state.MemberEditMode || !state.FrameCalculationAllowed) return {};

    state.CalculationIdle = false;
    state.FrequencyStepping = false;
    if (state.RunMode < RunBatch) m.Host().clearScheme();
    m.Solver.JointUnknowns.clear();
    m.Solver.JointFlexibilityMatrices.clear();
    const int nMembers = ListedMemberCount();
    const ScopedValue redrawing(state.RedrawingAllMembers, true);

    RunOutcome outcome = RunOutcome::Success();
    if (state.FrameResultsValid) {
        // Nothing changed since the last calculation: its results are drawn again.
        m.Host().redrawAllMembers();
        m.Host().endProgress();
    } else {
        outcome = RunCalculation(nMembers);
    }

    m.Host().setMainWindowEnabled(true);
    m.Host().enableFrameControls();
    m.Host().repaintMainWindow();
    return outcome;
}

RunOutcome FrameRun::RunCalculation(int nMembers)
{
    Model &m = m_;
    ModelStore &store = m.Store;
    const int language = m.State.LanguageIndex;
    const size_t userMembers = store.Members.size();
    std::vector<int8_t> ringFlags;
    for (const ModelMember &member : store.Members)
        ringFlags.push_back(member.RingFlag);
    const int mode = m.State.RunMode;
    const bool writesFile = mode == RunBatch || mode == RunFrameFile;

    RunOutcome outcome;
    try {
        // A frequency that is no number stops the run before anything changes.
        if (!BeamRun::IsValidNumberText(m.View.eW, m.Locale))
            throw FrameRunRefusal(LanguageText(language, TextId::InvalidFrequency).arg(m.View.eW));
        const double omega = ParseNumber(m.View.eW, m.Locale);
        if (std::fabs(omega) > LargestModelValue)
            throw FrameRunRefusal(FrequencyTooLargeText(language, m.View.eW));
        if (writesFile && ResultTextFile::OverwritesProject(m.State.CurrentFileName))
            throw FrameRunRefusal(OverwritesProjectText(language, m.State.CurrentFileName));
        if (const auto problem = FrameBudgetProblem(store, m.Locale, language))
            throw FrameRunRefusal(*problem);
        CheckJointValues();

        m.Host().setMainWindowEnabled(false);
        m.Host().repaintMainWindow();
        m.Host().processEvents();
        m.Host().startProgress(3 * nMembers, ProgressColour);

        for (int i = 0; i < static_cast<int>(userMembers); ++i) {
            if (store.RingFlags(i) != 1 || !IsListedMember(store.MemberViewRecords(i))) continue;
            SplitRingMember(i);
            store.RingFlags(i) = 0;
        }
        const int nAll = store.MemberCount();
        m.Joints.CollectJoints();

        // The file waits for what the free-end springs keep.
        m.ResultFile.Hold();
        lastFreeEnds_ = SolveAndCheck(nAll, omega);
        if (!lastFreeEnds_.Accepted()) RefuseUnheld(nAll, omega, lastFreeEnds_);
        // A last member whose run was refused never completed the file.
        if (writesFile) m.ResultFile.FinishResultTextFile();
        m.ResultFile.ReleaseHeld();
        RestoreUserModel(userMembers, ringFlags);
        m.Host().endProgress();
        return RunOutcome::Success();
    } catch (const CalculationRefused &refusal) {
        outcome = Refusal(m, refusal.message());
    } catch (const ModelBuildError &error) {
        // A record that makes no structure: the user mends the input.
        outcome = Refusal(m, error.message());
    } catch (const ResultFileError &error) {
        // The result file could not be written: the message says which and why.
        outcome = Refusal(m, error.message());
    } catch (const MemoryBudgetExceeded &refusal) {
        // Too large for its complex values, as the text could not tell: a
        // refusal like the one counted from the text, with its figures.
        outcome = Refusal(m, JointSystemMemoryText(language, refusal));
    } catch (const std::exception &error) {
        outcome = FrameError(m, QString::fromUtf8(error.what()));
    } catch (...) {
        outcome = FrameError(m, LanguageText(language, TextId::FrameError));
    }
    AbortCalculation();
    return outcome;
}

void FrameRun::SolveJointSystem(int nAll, double omega)
{
    Model &m = m_;
    m.State.FrameResultsValid = false;
    m.Joints.CollectedJoints.clear();
    m.Solver.JointUnknowns.clear();
    m.Results.MemberResultSnapshots.clear();
    m.Solver.JointFlexibilityMatrices.assign(static_cast<size_t>(nAll), vPO{});
    jointPoints_.clear();
    endPlaces_.assign(static_cast<size_t>(nAll), FreeEndPlaces{});
    appliedLoads_ = AppliedLoads{};
    SolveMembersWithJoints(nAll, omega);
    CheckJointGaps();
    const int nJ = static_cast<int>(m.Joints.CollectedJoints.size());
    SolveJointSubModels(nAll, omega);
    m.Solver.SolveGlobalSystem(2 * nJ);
    m.Joints.CollectedJoints.clear();
    // A force lost at one end of the frame changes the moments across it.
    if (!jointPoints_.empty()) {
        const auto [left, right] =
            std::minmax_element(jointPoints_.begin(), jointPoints_.end(),
                                [](const JointPoint &a, const JointPoint &b) { return a.X < b.X; });
        const auto [bottom, top] =
            std::minmax_element(jointPoints_.begin(), jointPoints_.end(),
                                [](const JointPoint &a, const JointPoint &b) { return a.Y < b.Y; });
        appliedLoads_.Span =
            std::max(appliedLoads_.Span, std::hypot(right->X - left->X, top->Y - bottom->Y));
    }
}

void FrameRun::CalculateMembers(int nAll, const std::vector<TComplex> &solution)
{
    Model &m = m_;
    m.Solver.JointSolution = solution;
    m.State.FrameResultsValid = true;
    HandOutJointActions(nAll);
    const int calculated = CalculateListedMembers();
    const int mode = m.State.RunMode;
    if (calculated == 0 && (mode == RunBatch || mode == RunFrameFile))
        throw FrameRunRefusal(UnloadedFrameText(m.State.LanguageIndex));
}

void FrameRun::SolveMembersWithJoints(int nAll, double omega)
{
    Model &m = m_;
    // The members are built, checked and linked in member order on this
    // thread; the sweeps of a few built members at a time run on the pool,
    // each on its own copy of the records with a solver of its own, and
    // their progress is shown in member order afterwards.
    const int threads = WorkerCount(static_cast<size_t>(nAll), MembersPerThread);
    std::optional<WorkerPool> pool;
    if (threads > 1) pool.emplace(threads);
    const size_t batchSize = 2 * static_cast<size_t>(threads);
    std::vector<MemberSweep> batch;
    for (int k = 1; k <= nAll; ++k) {
        const int member = k - 1;
        FreeEndPlaces places;
        try {
            m.Store.CurrentMember = member;
            m.Results.MemberResultSnapshots.resize(static_cast<size_t>(k));
            const int joints = static_cast<int>(m.Store.MemberJoints(member).size());
            m.Beam.BuildMember(m.View, LoadPass::Harmonic, AfterBuild::KeepScheme);
            const BuiltBeam &built = m.Beam.Built();
            appliedLoads_.Add(built.Records, built.LastElement);
            PlaceModelEnds(static_cast<size_t>(member), built, omega, joints);
            places = endPlaces_[static_cast<size_t>(member)];
            // Held at both ends and joined to nothing: only the last pass
            // calculates it.
            if (places.Connections == 0) continue;
            const size_t columns = 6 * static_cast<size_t>(places.Connections);
            m.Solver.JointFlexibilityMatrices[static_cast<size_t>(member)].assign(
                columns, std::vector<TComplex>(columns + 1, TComplex{}));
            if (joints > 0) {
                CheckJointsPlaced(member);
                RecordJointPoints(member);
            }
            // The same axes as the member's own solve in the last pass.
            if (m.State.TurnPending) {
                m.Beam.RotateElementVectors(false);
                m.State.TurnPending = false;
            }
            m.Solver.CollectJointUnknowns(m.Beam.Built().Records, k, k);
        } catch (...) {
            // The members before this one fail first.
            SweepMembers(batch, omega, pool ? &*pool : nullptr);
            throw;
        }
        // The next build makes the working records anew.
        BuiltBeam built = m.Beam.TakeBuilt();
        batch.push_back({member, std::move(built.Records), built.LastElement, places.Own});
        if (batch.size() < batchSize) continue;
        SweepMembers(batch, omega, pool ? &*pool : nullptr);
    }
    SweepMembers(batch, omega, pool ? &*pool : nullptr);
}

void FrameRun::SweepMembers(std::vector<MemberSweep> &batch, double omega, WorkerPool *pool)
{
    if (batch.empty()) return;
    Model &m = m_;
    std::vector<vPO> &matrices = m.Solver.JointFlexibilityMatrices;
    // Each sweep fills its member's joint rows in a solver of its own.
    std::vector<BeamSolver> solvers(batch.size());
    for (size_t b = 0; b < batch.size(); ++b) {
        const auto member = static_cast<size_t>(batch[b].Member);
        solvers[b].FreeEndCompliance = m.Solver.FreeEndCompliance;
        solvers[b].FreeEndTurnCompliance = m.Solver.FreeEndTurnCompliance;
        solvers[b].EndRows = batch[b].EndRows;
        solvers[b].JointFlexibilityMatrices.resize(member + 1);
        solvers[b].JointFlexibilityMatrices[member].swap(matrices[member]);
    }
    const auto sweep = [&](size_t b) {
        MemberSweep &item = batch[b];
        solvers[b].ComputeBeamResponse(item.Records, item.LastElement, item.Member + 1, false,
                                       omega);
    };
    const auto handBack = [&] {
        for (size_t b = 0; b < batch.size(); ++b) {
            const auto member = static_cast<size_t>(batch[b].Member);
            solvers[b].JointFlexibilityMatrices[member].swap(matrices[member]);
        }
    };
    try {
        if (pool)
            pool->Run(batch.size(), sweep);
        else
            for (size_t b = 0; b < batch.size(); ++b)
                sweep(b);
    } catch (...) {
        handBack();
        throw;
    }
    handBack();
    for (size_t b = 0; b < batch.size(); ++b)
        m.Host().stepProgress();
    // The records of the last member swept stay as its sweep left them, until
    // the next build.
    m.Beam.KeepBuilt({std::move(batch.back().Records), batch.back().LastElement});
    batch.clear();
}

void FrameRun::SolveJointSubModels(int nAll, double omega)
{
    Model &m = m_;
    const int nJ = static_cast<int>(m.Joints.CollectedJoints.size());
    m.Solver.JointFlexibilityMatrices.resize(static_cast<size_t>(nAll + nJ));
    for (int j = 0; j < nJ; ++j) {
        CopyJointNodeAngles(j);
        m.Solver.JointFlexibilityMatrices[static_cast<size_t>(nAll + j)].assign(
            12, std::vector<TComplex>(13, TComplex{}));
        m.Beam.KeepBuilt(BuildJointSubModel(j));
        BuiltBeam &subModel = m.Beam.Working();
        const int slot = nAll + j + 1;
        m.Solver.CollectJointUnknowns(subModel.Records, slot, slot);
        // Its two ends are its two joint nodes.
        PlaceModelEnds(static_cast<size_t>(nAll + j), subModel, omega, 2);
        {
            const ScopedValue loads(m.Solver.FreeEndLoads, EndValues{});
            const ScopedValue rows(m.Solver.EndRows, std::array<int, 2>{-1, -1});
            m.Solver.ComputeBeamResponse(subModel.Records, subModel.LastElement, slot, false,
                                         omega);
        }
        m.Host().stepProgress();
    }
}

int FrameRun::CalculateListedMembers()
{
    Model &m = m_;
    int calculated = 0;
    for (int member = 0; member < m.Store.MemberCount(); ++member) {
        if (!IsListedMember(m.Store.MemberViewRecords(member))) continue;
        m.Store.CurrentMember = member;
        m.Host().setMemberColours(true);
        m.Beam.BuildMember(m.View, LoadPass::Harmonic, AfterBuild::DrawScheme);
        bool solved = false;
        {
            const ScopedValue loads(m.Solver.FreeEndLoads,
                                    FreeEndLoadsOf(static_cast<size_t>(member)));
            solved = m.Beam.CalculateBeam(false, false, true).Done;
        }
        if (solved) ++calculated;
        DropRingJointNodes(member);
        m.Host().stepProgress();
    }
    return calculated;
}

void FrameRun::AbortCalculation()
{
    Model &m = m_;
    m.Store.RevertModel();
    m.State.FrameResultsValid = false;
    m.State.Calculated = false;
    m.State.CalculationIdle = true;
    // The reverted joints may lack their mirrors: the next run makes them.
    m.State.JointsCollected = false;
    m.Joints.CollectedJoints.clear();
    m.Solver.JointUnknowns.clear();
    m.Solver.DropJointElimination();
    // A file completed before the refusal is no result file.
    m.ResultFile.DropHeld();
    m.Host().endProgress();
}
