// The mechanism check of a frame (StaticHold.h): a member held only by
// its joints starts from free ends like a member held by nothing, so the
// whole frame calculation (member flexibilities, joint system, last pass) is
// repeated with loose free ends and the two results compared. It is a pass of
// its own, before the one whose results count: it draws nothing, asks
// nothing and writes no file.
#include "CalculationRefused.h"
#include "FrameRun.h"
#include "Model.h"
#include "RefusalTexts.h"
#include "StaticHold.h"

namespace {

// Quiet for the length of the check's pass: a silent screen, and a run mode
// that writes no result file.
class QuietPass
{
public:
    explicit QuietPass(Model &model)
        : model_(model), host_(&model.Host()), runMode_(model.State.RunMode)
    {
        model_.SetHost(&silent_);
        model_.State.RunMode = RunInteractive;
    }
    ~QuietPass()
    {
        model_.SetHost(host_);
        model_.State.RunMode = runMode_;
    }
    QuietPass(const QuietPass &) = delete;
    QuietPass &operator=(const QuietPass &) = delete;

private:
    Model &model_;
    ModelHost *host_;
    int runMode_;
    SilentModelHost silent_;
};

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
    return MemberMotions(m, omega);
}

void FrameRun::RefuseMechanism(const std::vector<NodeMotions> &loose, double omega) const
{
    if (const auto mechanism = FindMechanism(MemberMotions(m_, omega), loose))
        throw CalculationRefused(
            MechanismText(m_.State.LanguageIndex, mechanism->Member, mechanism->Component));
}
