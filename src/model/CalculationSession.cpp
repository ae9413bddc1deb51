/*
 * Opens and calculates projects and folds everything that goes wrong into one RunOutcome.
 * OpenAndCalculate empties the store, loads the whole project, refuses an oversized frame before
 * anything is built, then builds a single beam from the read view and calculates it. A frame is
 * never built here: every frame calculation reverts the model, marks the frame's results stale and
 * clears the candidate search first. The caller's SessionSteps hooks run in order ShowRead,
 * ShowRun, ShowCalculated, or ShowRefusedRead alone. OpenedOutcome turns the run, whether its
 * message was shown, and any caught error text into the returned outcome.
 */
#include "CalculationSession.h"

#include "ControlCharacters.h"
#include "Model.h"
#include "RefusalTexts.h"
#include "ResourceBudget.h"

#include <exception>

RunOutcome CalculationSession::CalculateToResultFile(const QString &fileName)
{
    // The batch run mode is set before the load, so OpenedOutcome later judges this run by its
    // result file and not by the run's own Done.
    m_.State.StartResultFileRun(RunBatch, fileName);
    // The base SessionSteps passes the read view on unchanged and reports nothing as shown.
    SessionSteps quiet;
    return OpenAndCalculate(fileName, ViewState{}, quiet);
}

RunOutcome CalculationSession::OpenAndCalculate(const QString &fileName, const ViewState &before,
                                                SessionSteps &steps)
{
    Model &m = m_;
    m.View = before;
    // The member index goes back to 0 and the project is emptied, so the load starts from an empty
    // store.
    m.Store.CurrentMember = 0;
    m.Store.ResetModel(true);
    const ProjectLoadResult read =
        m.Files.LoadProject(fileName, LoadScope::WholeProject, FileFrequency::Apply);
    // A failed read calls no step hook, and Told keeps its default.
    if (!read.Read) {
        // The caption names the file.
        RunOutcome refused =
            RunOutcome::Refused(read.Error ? read.Error->Detail(m.State.LanguageIndex)
                                           : QStringLiteral("the file cannot be read"),
                                {});
        refused.File = fileName;
        return refused;
    }

    // Checked after the read and before any build, so nothing of a too-large frame is ever built.
    if (std::optional<RunOutcome> refused = RefuseOversizedFrame()) {
        refused->File = fileName;
        refused->Told = steps.ShowRefusedRead(*refused);
        return *refused;
    }

    RunOutcome run;
    bool shown = false;
    QString failure;
    // Any std::exception from the hooks, the build or the run is caught here, including
    // CalculationRefused. Its text has its control characters escaped and becomes the failure,
    // while run and shown keep what they held before the throw.
    try {
        const ViewState view = steps.ShowRead(read.View);
        if (!m.Store.FrameMode) {
            // The single beam is drawn as it was read before it is calculated.
            m.View = view;
            m.Beam.BuildMember(view, LoadPass::Harmonic, AfterBuild::DrawScheme);
        }
        run = Calculate(view);
        shown = steps.ShowRun(run);
        steps.ShowCalculated();
    } catch (const std::exception &error) {
        failure = EscapeControlCharacters(QString::fromUtf8(error.what()));
    }
    return OpenedOutcome(run, shown, fileName, failure);
}

std::optional<RunOutcome> CalculationSession::RefuseOversizedFrame()
{
    Model &m = m_;
    if (!m.Store.FrameMode) return std::nullopt;
    const std::optional<QString> problem =
        FrameBudgetProblem(m.Store, m.Locale, m.State.LanguageIndex);
    if (!problem) return std::nullopt;
    RunOutcome refused = RunOutcome::Refused(*problem, m.State.CurrentFileName);
    m.Store.ResetModel(true);
    m.Store.FrameMode = false;
    m.Store.CurrentMember = 0;
    m.State.CurrentFileName.clear();
    m.State.DropChanges();
    return refused;
}

RunOutcome CalculationSession::OpenedOutcome(const RunOutcome &run, bool shown,
                                             const QString &fileName, const QString &failure) const
{
    const Model &m = m_;
    const ModelState &state = m.State;
    // A caught failure keeps the outcome from counting as done, whatever the run said.
    bool done = run.Done && failure.isEmpty();
    if (state.RunMode == RunBatch) {
        // The file beside this project, complete: nothing less counts.
        const ResultTextFile &file = m.ResultFile;
        // In batch mode only the result file counts: it must have been written under the name
        // derived from the current project's file name.
        done = file.Written() &&
               file.WrittenFileName() == ResultTextFile::ResultFileName(state.CurrentFileName);
    }
    if (done) return RunOutcome::Success();

    RunOutcome outcome = run;
    outcome.Done = false;
    outcome.File = fileName;
    // A general message the user read leaves the error behind it to be told.
    outcome.Told = run.Told || (shown && run.Detail.isEmpty());
    // A frame that gave up says why, whatever failed after it; a single
    // beam's error says more than what its run said before.
    const bool frameRefused = m.Store.FrameMode && !run.Done && !run.Message.isEmpty();
    if (frameRefused) return outcome;
    // A caught error was never shown, so Told survives only when nothing was caught.
    outcome.Told = outcome.Told && failure.isEmpty();
    outcome.Detail.clear();
    if (!failure.isEmpty()) {
        outcome.Message = failure;
        outcome.Caption.clear();
        return outcome;
    }
    // The run's own message is kept together with its detail. The detail is cleared just above on
    // every path past the frame refusal.
    if (!run.Message.isEmpty()) {
        outcome.Detail = run.Detail;
        return outcome;
    }
    outcome.Caption.clear();
    // LastElement <= 0 means a beam that was built without any element.
    if (!run.Done && !m.Store.FrameMode && m.Beam.Built().LastElement <= 0) {
        // The one run that ends without a word: a beam without elements.
        outcome.Message = NoElementText(state.LanguageIndex, m.Store.CurrentMember);
    } else {
        outcome.Message = run.Done ? QStringLiteral("no result file written")
                                   : QStringLiteral("the project could not be calculated");
    }
    return outcome;
}

RunOutcome CalculationSession::CalculateOpenToResultFile(const ViewState &view)
{
    Model &m = m_;
    if (m.Store.FrameMode) {
        m.State.StartRun(RunFrameFile);
        return RecalculateFrame(view);
    }
    m.State.StartRun(RunBeamFile);
    m.State.Calculated = false;
    m.View = view;
    return m.Beam.CalculateBeam(true, true);
}

RunOutcome CalculationSession::Calculate(const ViewState &view)
{
    if (m_.Store.FrameMode) return RecalculateFrame(view);
    m_.View = view;
    return m_.Beam.Recalculate();
}

RunOutcome CalculationSession::Recalculate(const ViewState &view)
{
    m_.View = view;
    return m_.Beam.Recalculate();
}

RunOutcome CalculationSession::CalculateBuiltBeam(const ViewState &view)
{
    m_.View = view;
    return m_.Beam.CalculateBeam(true, true);
}

RunOutcome CalculationSession::CalculateAtNewFrequency(const ViewState &view)
{
    m_.View = view;
    return m_.Beam.CalculateAtNewFrequency();
}

RunOutcome CalculationSession::RecalculateFrame(const ViewState &view)
{
    Model &m = m_;
    // The working model is taken back from the master copy before every frame calculation.
    m.Store.RevertModel();
    m.State.MarkFrameResultsStale();
    // The candidates are searched anew after the calculation.
    m.Joints.CandidateSearchRan = false;
    m.Host().setMemberColours(true);
    m.View = view;
    return m.Frame.CalculateFrame();
}

std::vector<QPoint> CalculationSession::RefreshJointCandidates(const ViewState &view)
{
    m_.View = view;
    return m_.Joints.RefreshJointCandidates();
}
