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
#include "FreeEndShare.h"
#include "ModelBuilder.h"
#include "NumberLocale.h"
#include "Prompt.h"
#include "RunOutcome.h"
#include "StaticHold.h"
#include "TextId.h"

#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <vector>

class Model;
struct ViewState;

// The motions of a solve with loose free ends and the rounding floor of
// its forces.
struct LooseSolve
{
    NodeMotions Motions;
    MotionFloor Floor;
    // Its springs were left with nothing measurable of the loads: the
    // structure carries them itself, however loosely its ends start.
    bool Carried = true;
    // The loads given back to its springs, and the pass whose motions these
    // are (its net and motions), a step against the normal solve.
    FreeEndSet Loads;
    FreeEndPass Pass;
};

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
    // to a negative value, which nothing can be solved with.
    bool RunBeamSolver(double omega);
    // Back false turns supports, foundations and loads onto the principal
    // axes of the sections; Back true turns the results back.
    void RotateElementVectors(bool Back);

    // RunBeamSolver, then the checks of what it gave: every result finite
    // and, for a single beam, its free-end springs' forces given back and
    // the structure held, checked at rest (BeamRunResults.cpp); the solves of
    // the check come first, so that the results that count need no copy.
    // Throws CalculationRefused when the result is none.
    bool SolveChecked(double omega);
    // The mechanism check of a solve at omega alone: solves with loose free
    // ends, then normally, each with the springs' forces given back, and
    // compares (StaticHold.h); the records end with the results of the
    // normal solve. Throws CalculationRefused for a mechanism.
    void CheckHold(double omega);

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
    // The motions of a solve at omega with loose free ends (LooseFreeEnds),
    // their springs' forces given back; the records hold its results
    // afterwards. None when the solver refuses to run, as RunBeamSolver does.
    std::optional<LooseSolve> SolveLoose(double omega);
    bool CalculateFull(double omega, bool built);
    bool CalculateStaticThenDynamic(double omega);
    void KeepStaticPass();
    void EndRun();
    bool RefuseFrequency(const QString &text);
    bool RefuseNegativeMass();
    void AppendRecord();

    // The solves of a single beam's check (BeamRunResults.cpp): at omega, with
    // the free-end springs' forces given back until they move nothing
    // measurable and carry nothing measurable of the loads (FreeEndShare.h),
    // the passes beginning once more from `fallback` where they end above
    // the limits. The records end with the pass that left the least to them;
    // returns its outcome, none when the solver refuses to run. afterFirst
    // sees the records and the first solve. A solve with loose ends gives
    // back only what its springs carry of the loads (`local` false): it is
    // the check's reference, not the answer.
    struct GivenBack
    {
        FreeEndOutcome Outcome;
        // The pass the records end with.
        FreeEndPass Final;
    };
    std::optional<GivenBack>
    SolveGivingBack(double omega, const std::function<void(const FreeEndPass &)> &afterFirst,
                    const FreeEndSet *fallback = nullptr, bool local = true);
    // Where the springs' forces had to be given back, the same solve with
    // loose free ends, their forces given back too: how much the answer
    // changes (Outcome.Change). The records end with the normal solve's
    // results again.
    void CheckAgainstLoose(double omega, GivenBack &normal);
    // A mechanism where the two solves differ, else a structure too flexible
    // when the normal solve's springs kept something measurable.
    void RefuseMechanism(double omega, const LooseSolve &loose, const GivenBack &normal);
    // The net and the motions of the solve just made.
    FreeEndPass MeasurePass(double omega, const FreeEndShare &applied, bool local) const;
    // The scales of the records' loads and the springs' compliances.
    FreeEndScales ScalesOfLoads() const;
    // The loads that leave the normal springs nothing, from a loose solve
    // that carried its loads.
    static std::optional<FreeEndSet> NormalLoads(const LooseSolve &loose);
    // RunBeamSolver for the check: the records past the last element, which
    // no solve writes, keep what the first solve of the check left them.
    bool SolveOnce(double omega);
    // Whether the harmonic pass's records hold at rest: the normal and the
    // loose solve at omega = 0 show no mechanism and their springs keep
    // nothing; then also the loads given back at rest, from which the
    // passes at omega begin once more where their own end above the limit.
    // Not held: the mechanism the two solves showed, if they showed one.
    // None when the solver refuses to run.
    struct RestHold
    {
        bool Held = false;
        FreeEndSet Loads;
        std::optional<Mechanism> Free;
    };
    std::optional<RestHold> HeldAtRest();
    // The refusal of a solve whose springs keep something measurable.
    [[noreturn]] void RefuseUncarried(double omega, bool heldAtRest, const FreeEndOutcome &outcome);
    // Whether the records, their springs and members made stiff, hold the
    // beam at rest: a mechanism that the check finds then is only a beam
    // held too loosely. Not held: what the stiff check still finds free.
    RestHold HoldWithStiffSprings();

    Model &m_;
    BuiltBeam built_;
    std::optional<RunOutcome> refusal_;
    std::optional<std::vector<std::array<TCan, 4>>> pastLast_;
};
