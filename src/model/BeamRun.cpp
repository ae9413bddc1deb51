#include "BeamRun.h"

#include "CalculationRefused.h"
#include "FloatFormat.h"
#include "LanguageTexts.h"
#include "Model.h"
#include "NumberHelpers.h"
#include "RecordValueChecks.h"
#include "RefusalTexts.h"

#include <algorithm>
#include <cmath>

RunOutcome BeamRun::Recalculate()
{
    Model &m = m_;
    if (m.Store.FrameMode && m.State.RecalculationBlocked) return {};
    m.Host().setMainWindowEnabled(false);
    if (m.View.viewEditsChangedByUser) m.MarkModified();
    RunOutcome outcome;
    try {
        outcome = m.Store.FrameMode ? m.Frame.CalculateFrame() : CalculateBeam(true, true);
    } catch (...) {
        m.State.Calculated = false;
        m.Host().setMainWindowEnabled(true);
        throw;
    }
    m.State.Calculated = outcome.Done;
    m.Host().setMainWindowEnabled(true);
    return outcome;
}

BeamRun::FrequencyStep BeamRun::IncreasedFrequency()
{
    return SteppedFrequency(+1);
}

BeamRun::FrequencyStep BeamRun::DecreasedFrequency()
{
    return SteppedFrequency(-1);
}

BeamRun::FrequencyStep BeamRun::SteppedFrequency(int sign)
{
    Model &m = m_;
    refusal_.reset();
    for (const QString &text : {m.View.eW, m.View.D_eW}) {
        if (IsValidNumberText(text, m.Locale)) continue;
        RefuseFrequency(text);
        return {std::nullopt, TakeOutcome(false)};
    }
    const double step = std::fabs(ParseNumber(m.View.D_eW, m.Locale));
    if (step > LargestModelValue) {
        RefuseRun(FrequencyTooLargeText(m.State.LanguageIndex, m.View.D_eW));
        return {std::nullopt, TakeOutcome(false)};
    }
    double frequency = ParseNumber(m.View.eW, m.Locale) + sign * step;
    if (sign < 0 && frequency < 0) frequency = 0.0;
    return {FormatGeneral(frequency, m.Locale), RunOutcome::Success()};
}

RunOutcome BeamRun::CalculateAtNewFrequency()
{
    Model &m = m_;
    if (m.Store.FrameMode) {
        m.State.FrameResultsValid = false;
        m.Store.RevertModel();
    }
    RunOutcome outcome = Recalculate();
    m.MarkModified();
    return outcome;
}

bool BeamRun::RefuseFrequency(const QString &text)
{
    return RefuseRun(LanguageText(m_.State.LanguageIndex, TextId::InvalidFrequency).arg(text));
}

bool BeamRun::RefuseRun(const QString &message)
{
    Model &m = m_;
    refusal_ =
        RunOutcome::Refused(message, LanguageText(m.State.LanguageIndex, TextId::PleaseCheck));
    refusal_->Member = m.Store.CurrentMember;
    return false;
}

bool BeamRun::RefuseWith(TextId text)
{
    return RefuseRun(LanguageText(m_.State.LanguageIndex, text));
}

bool BeamRun::RefuseNegativeMass()
{
    if (!m_.Store.FrameMode) RefuseWith(TextId::NegativeMass);
    return false;
}

PromptResult BeamRun::AskNoted(const QString &text, const QString &caption, PromptButtons buttons)
{
    // A run that gives up after the question has told its reason already.
    refusal_ = RunOutcome::Refused(text, caption);
    refusal_->Member = m_.Store.CurrentMember;
    refusal_->Told = true;
    return m_.Host().ask(text, caption, buttons);
}

RunOutcome BeamRun::TakeOutcome(bool calculated)
{
    RunOutcome outcome = calculated ? RunOutcome::Success() : refusal_.value_or(RunOutcome{});
    refusal_.reset();
    return outcome;
}

RunOutcome BeamRun::CalculateBeam(bool Reuse, bool Show, bool Built)
{
    refusal_.reset();
    bool calculated = false;
    try {
        calculated = CalculateBeamRun(Reuse, Show, Built);
    } catch (...) {
        refusal_.reset();
        throw;
    }
    return TakeOutcome(calculated);
}

bool BeamRun::CalculateBeamRun(bool Reuse, bool Show, bool Built)
{
    Model &m = m_;
    const int mode = m.State.RunMode;
    // A run that writes the result file must say why it writes none.
    const bool writesFile = mode == RunFrameFile || mode == RunBatch || mode == RunBeamFile;
    if (built_.LastElement <= 0) {
        if (writesFile && !m.Store.FrameMode)
            return RefuseRun(NoElementText(m.State.LanguageIndex, m.Store.CurrentMember));
        return false;
    }
    if (!IsValidNumberText(m.View.eW, m.Locale)) return RefuseFrequency(m.View.eW);
    const double omega = ParseNumber(m.View.eW, m.Locale);
    if (std::fabs(omega) > LargestModelValue)
        return RefuseRun(FrequencyTooLargeText(m.State.LanguageIndex, m.View.eW));
    if (writesFile && !m.Store.FrameMode &&
        ResultTextFile::OverwritesProject(m.State.CurrentFileName))
        return RefuseRun(OverwritesProjectText(m.State.LanguageIndex, m.State.CurrentFileName));

    m.State.CalculationIdle = false;
    m.Host().setMainWindowEnabled(false);
    bool calculated = false;
    try {
        // Static-only loads take part in single beams only.
        if (m.Store.FrameMode) m.State.StaticLoadsPresent = false;
        if (!Reuse) m.State.Calculated = false;
        const bool full = !m.State.Calculated;
        if (full && !CalculateFull(omega, Built)) {
            // Nothing solved: no result arrays, and the diagrams of an
            // earlier run must not stay on the screen.
            m.Results.AllocateResultArrays(0);
            if (!m.Store.FrameMode) m.Host().drawBeamScheme(1.0);
            EndRun();
            return false;
        }
        // The build marks static-only loads again; a frame ignores them.
        if (m.Store.FrameMode) m.State.StaticLoadsPresent = false;
        // A full calculation has just solved the member as it stands: its
        // results are still valid and are not solved for again.
        if (!m.State.StaticLoadsPresent) {
            calculated = full || SolveChecked(omega);
            if (calculated) m.Results.CopyResultSnapshot(built_, SnapshotCopy::RecordsToMemberRow);
        } else if (m.View.rG_R != 1) {
            // "A und S" and "nur A": the response about the static position
            // (which a full calculation has just solved, its geometry and
            // results in the records and the result snapshot) and on the
            // undeformed member, each at the new frequency.
            if (full) {
                calculated = true;
            } else {
                m.Results.CopyResultSnapshot(built_, SnapshotCopy::GeometryFromResultSnapshot);
                calculated = SolveChecked(omega);
                if (calculated)
                    m.Results.CopyResultSnapshot(built_, SnapshotCopy::RecordsToResultSnapshot);
            }
            if (calculated) {
                m.Results.CopyResultSnapshot(built_, SnapshotCopy::GeometryFromMemberRow);
                calculated = SolveChecked(omega);
                if (calculated)
                    m.Results.CopyResultSnapshot(built_, SnapshotCopy::RecordsToMemberRow);
            }
        } else {
            calculated = true; // "nur S" shows the static pass, which stays
        }
        if (!calculated) {
            m.State.Calculated = false;
            RefuseNegativeMass();
        }
        m.Host().drawBeamScheme(1.0);
    } catch (const CalculationRefused &refusal) {
        // What was solved is no result: nothing of it stays to be drawn,
        // listed or written.
        m.State.Calculated = false;
        ClearRecordResults();
        m.Results.AllocateResultArrays(0);
        EndRun();
        if (m.Store.FrameMode) throw; // the frame calculation says why
        m.Host().drawBeamScheme(1.0);
        return RefuseRun(refusal.message());
    } catch (...) {
        m.State.Calculated = false;
        EndRun();
        throw;
    }
    EndRun();

    if (Show && calculated && m.Results.MemberRowHasElements()) m.Host().drawResults(!Reuse, 0.0);
    m.Host().resetOscillationPhase();
    m.State.BeamResults = Reuse;
    if (Reuse) m.Host().repaintMainWindow();
    return calculated;
}

void BeamRun::EndRun()
{
    Model &m = m_;
    m.Host().setFrequencyEditEnabled(!(m.Store.FrameMode && m.State.MemberEditMode));
    m.State.CalculationIdle = true;
    // A frame calculation keeps the main window disabled over all its member
    // runs and enables it at its end; a single beam's run does it here.
    if (!m.Store.FrameMode) m.Host().setMainWindowEnabled(true);
}

bool BeamRun::CalculateFull(double omega, bool built)
{
    Model &m = m_;
    m.Results.AllocateResultArrays(0);
    if (m.State.StaticLoadsPresent) return CalculateStaticThenDynamic(omega);

    // The build reads nothing of what the runs change; a fresh one stays.
    if (!built) BuildMember(m.View, LoadPass::Harmonic, AfterBuild::KeepScheme);
    if (!CheckBeamBeforeCalculation(omega)) return false;
    if (!SolveChecked(omega)) return RefuseNegativeMass();
    ResultSnapshots &results = m.Results;
    if (results.MemberRowHasElements()) {
        // No static pass: its rows stay zero (or empty, where the build found
        // no static loads).
        for (auto *rows :
             {&results.StaticForceRotationResults, &results.StaticMomentDisplacementResults,
              &results.StaticNodeLoads, &results.StaticSpanLoads})
            std::fill(rows->begin(), rows->end(), TQTR{});
        results.CopyResultSnapshot(built_, SnapshotCopy::RecordsToMemberRow);
    }
    const int mode = m.State.RunMode;
    if (mode == RunFrameFile || mode == RunBatch || mode == RunBeamFile)
        m.ResultFile.WriteResultTextFile(built_, m.State.ResultFileState);
    m.State.Calculated = true;
    return true;
}

bool BeamRun::CalculateStaticThenDynamic(double omega)
{
    Model &m = m_;
    const int mode = m.State.RunMode;
    const bool writesFile = mode == RunBatch || mode == RunBeamFile;
    // The file is whole only with both passes: the static block waits in
    // memory for the harmonic one, and a pass that gives up leaves the old
    // file as it was.
    struct UnfinishedFile
    {
        ResultTextFile &File;
        ~UnfinishedFile() { File.AbandonResultTextFile(); }
    } const unfinished{m.ResultFile};

    BuildMember(m.View, LoadPass::Static, AfterBuild::KeepScheme);
    if (!CheckBeamBeforeCalculation(omega)) return false;
    if (!SolveChecked(0.0)) return RefuseNegativeMass();
    if (writesFile)
        m.ResultFile.WriteResultTextFile(built_, m.State.ResultFileState, BlocksToCome::More);
    KeepStaticPass();

    BuildMember(m.View, LoadPass::Harmonic, AfterBuild::KeepScheme);
    const BeamCheck check = CheckBeam(omega);
    if (check == BeamCheck::Unloaded && writesFile) {
        // Static-only loads alone: the harmonic pass has nothing to solve,
        // and the static pass is the whole answer.
        m.ResultFile.FinishResultTextFile();
    }
    if (check != BeamCheck::Solve) return false;
    if (!SolveChecked(omega)) return RefuseNegativeMass();
    m.Results.CopyResultSnapshot(built_, SnapshotCopy::RecordsToMemberRow);
    m.Results.ShiftGeometryByStaticDeformation(built_);
    SolveChecked(omega);
    if (writesFile) m.ResultFile.WriteResultTextFile(built_, m.State.ResultFileState);
    m.Results.CopyResultSnapshot(built_, SnapshotCopy::RecordsToResultSnapshot);
    m.State.Calculated = true;
    return true;
}

void BeamRun::KeepStaticPass()
{
    Model &m = m_;
    ResultSnapshots &results = m.Results;
    const size_t count = static_cast<size_t>(built_.LastElement) + 1;
    if (results.StaticForceRotationResults.size() < count)
        results.AllocateResultArrays(static_cast<int>(count));
    for (size_t e = 0; e < count && e < built_.Records.size(); ++e) {
        const TLR &r = built_.Records[e];
        TQTR &forceRotation = results.StaticForceRotationResults[e];
        TQTR &momentDisplacement = results.StaticMomentDisplacementResults[e];
        for (size_t j = 0; j < 3; ++j) {
            forceRotation[j] = r.NodeForces[j].Re;
            forceRotation[3 + j] = r.NodeRotations[j].Re;
            momentDisplacement[j] = r.NodeMoments[j].Re;
            momentDisplacement[3 + j] = r.NodeDisplacements[j].Re;
        }
    }
    results.StaticNodeLoads = m.Builder.NodeLoadRows;
    results.StaticSpanLoads = m.Builder.SpanLoadRows;
}
