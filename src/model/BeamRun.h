// The calculation of one member at the frequency of eW: build, checks, the
// solve on the sections' principal axes, the static-then-dynamic sequence and
// the result snapshots.
//
// What a caller sees:
// - The runs return their outcome: done when results of the current build
//   exist afterwards; refused when nothing was calculated: no member, a
//   refused frequency text or model, or a check that failed (in a single
//   beam with its message, which the run does not show). Then no result file
//   is written, the calculated flag is clear and no member snapshot looks
//   calculated. Questions that steer a run are asked through the host.
// - An error inside a run (NumberFormatError or RecordFormatError from a
//   record field, ModelBuildError from a section that cannot be cut,
//   SolverError) propagates after the run has ended properly: eW enabled
//   (unless a frame member is being edited), the calculation-idle flag set,
//   the calculated flag clear and, in a single beam, the main window enabled.
#pragma once

#include "BuiltBeam.h"
#include "FreeEndGiveBack.h"
#include "MechanismMotions.h"
#include "ModelBuilder.h"
#include "NumberLocale.h"
#include "Prompt.h"
#include "RunOutcome.h"
#include "TextId.h"

#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <vector>

class Model;
struct ViewState;

class BeamRun
{
public:
    explicit BeamRun(Model &model) : m_(model) {}
    BeamRun(const BeamRun &) = delete;
    BeamRun &operator=(const BeamRun &) = delete;

    // The member built last, with what the runs left in it: the one the
    // scheme, the diagrams and the results list show, and the one a run that
    // reuses its build solves again.
    const BuiltBeam &Built() const { return built_; }
    // Builds the current member with the loads of the pass and keeps it as
    // the member built last (none when the build fails), then has the
    // results box laid out and, as `after` says, the scheme drawn; a member
    // without elements is drawn as it is (cleared first while all members are
    // redrawn), except a frame's outside member edit mode.
    void BuildMember(const ViewState &view, LoadPass pass, AfterBuild after);
    // The member built last for the frame run, which solves it, closes its
    // ring and drops its ring joint nodes in place.
    BuiltBeam &Working() { return built_; }
    // For a run that works on the member built last elsewhere (a frame's
    // sweeps on the pool): takes it, leaving none, and keeps the one the run
    // hands back (a sweep's member, a joint sub-model).
    BuiltBeam TakeBuilt();
    void KeepBuilt(BuiltBeam beam);
    // The member built last as it was before its last section was built
    // (ModelBuilder::RemoveLastSectionHistory); false without a history.
    bool RemoveLastSection();

    // The main window's entry: disables the main window, calculates (a frame
    // through the frame calculation) and enables it again, whatever happened.
    RunOutcome Recalculate();

    // The frequency steps of the keyboard: the text of eW +/- |D_eW| (not
    // below 0 when decreasing), which the window shows in eW before it calls
    // CalculateAtNewFrequency. The caller checks that eW is enabled and sent
    // the key. A step or frequency that is not a number is refused: no text,
    // the refusal in Refusal.
    struct FrequencyStep
    {
        std::optional<QString> Text;
        RunOutcome Refusal;
    };
    FrequencyStep IncreasedFrequency();
    FrequencyStep DecreasedFrequency();
    // A frame goes back to its master copy; then Recalculate. The project is
    // modified.
    RunOutcome CalculateAtNewFrequency();

    // Reuse false builds the member again; Reuse true with the calculated
    // flag set only solves again. Show draws the result diagrams. Built: the
    // caller has just built the member for the harmonic pass, and that build
    // is the one calculated.
    RunOutcome CalculateBeam(bool Reuse, bool Show, bool Built = false);

    // Whether eW holds a frequency: a number, "," or "." as separator.
    static bool IsValidNumberText(const QString &text, const NumberLocale &locale);

    // Checks the built member, tells a single beam's user what is missing,
    // closes a ring or adds the end-spring record and sizes the result arrays.
    // Solve: the member can be solved. Unloaded: the check ran through and
    // found neither a load nor a kinematic load of this pass, nothing to
    // solve. Stop: nothing built, a section without elasticity, a question
    // cancelled, or the results of the build still hold.
    enum class BeamCheck { Solve, Unloaded, Stop };
    BeamCheck CheckBeam(double omega);
    // True when the member can be solved.
    bool CheckBeamBeforeCalculation(double omega) { return CheckBeam(omega) == BeamCheck::Solve; }
    bool IsRingClosed() const;
    bool AppendRingClosingElement();
    void AppendEndSpringElement();

    // Solves the element records at omega; false when their masses add up
    // to a negative value, which nothing can be solved with. With `ends`,
    // the solve also fills the solver's first flexibility matrix with the
    // rows of the ends' own connections (ComplianceSweep::EndRows).
    bool RunBeamSolver(double omega, bool ends = false);
    // Back false turns supports, foundations and loads onto the principal
    // axes of the sections; Back true turns the results back.
    void RotateElementVectors(bool Back);

    // RunBeamSolver, then the checks of what it gave: every result finite
    // and, for a single beam, its free-end springs' forces given back
    // (BeamRunResults.cpp). Throws CalculationRefused when the result is
    // none: a mechanism, a beam too flexible, or one driven at resonance.
    bool SolveChecked(double omega);
    // How the last checked solve of a single beam gave its free-end springs'
    // forces back.
    const FreeEndAnswer &LastFreeEnds() const { return lastFreeEnds_; }

    // Set while a check asks whether the records hold with their springs
    // stiff (StiffenedSprings.h): every member built meanwhile gets them so,
    // and so does every joint of a frame.
    bool StiffSprings = false;

private:
    FrequencyStep SteppedFrequency(int sign);
    bool CalculateBeamRun(bool Reuse, bool Show, bool Built);
    // Why the run under way gives up; taken into its outcome when it returns.
    bool RefuseRun(const QString &message);
    bool RefuseWith(TextId text);
    PromptResult AskNoted(const QString &text, const QString &caption, PromptButtons buttons);
    RunOutcome TakeOutcome(bool calculated);
    void ClearRecordResults();
    bool CalculateFull(double omega, bool built);
    bool CalculateStaticThenDynamic(double omega);
    void KeepStaticPass();
    void EndRun();
    bool RefuseFrequency(const QString &text);
    bool RefuseNegativeMass();
    void AppendRecord();

    // A single beam's solve at omega with its free-end springs' forces given
    // back (BeamRunResults.cpp); the records hold its results. None when the
    // solver refuses to run (RunBeamSolver).
    std::optional<FreeEndAnswer> SolveGivingBack(double omega);
    SpringProbe MeasureSolve(double omega) const;
    // The refusal of an answer that is not accepted: at resonance, a
    // mechanism or too flexible.
    [[noreturn]] void RefuseUnheld(double omega, const FreeEndAnswer &answer);
    // What stays free at rest with every spring and member of the beam stiff
    // (StiffenedSprings.h); none where that beam is held.
    std::optional<Mechanism> MechanismWithStiffSprings();
    // How many directions nothing but the springs holds at omega with every
    // spring and member of the beam stiff. The records are as they were.
    size_t FreeWithStiffSprings(double omega);
    // What moves where the answer's kept nets are given back many times
    // over: what nothing but the springs holds.
    std::optional<Mechanism> MechanismOf(double omega, const FreeEndAnswer &answer);
    // RunBeamSolver for the give-back: the records past the last element,
    // which no solve writes, keep what the first solve left them.
    bool SolveOnce(double omega, bool ends = false);

    Model &m_;
    BuiltBeam built_;
    std::optional<RunOutcome> refusal_;
    std::optional<std::vector<std::array<TCan, 4>>> pastLast_;
    FreeEndAnswer lastFreeEnds_;
};
