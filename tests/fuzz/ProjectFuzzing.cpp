#include "ProjectFuzzing.h"

#include "Model.h"
#include "ResourceBudget.h"

#include <QFileInfo>
#include <exception>

namespace {

bool SmallEnough(const Model &model)
{
    const ModelStore &store = model.Store;
    double records = 0;
    int joints = 0;
    for (int m = 0; m < store.MemberCount(); ++m) {
        records += EstimatedElementRecords(store, m, model.Locale);
        joints += static_cast<int>(store.MemberJoints(m).size());
    }
    return records <= LargestFuzzedElementRecords && joints <= LargestFuzzedJointCount;
}

// As the main window does after a read: a single beam is built and
// calculated, a frame calculated from its master copy.
void Calculate(Model &model)
{
    try {
        model.State.ResultFileState = 0;
        if (model.Store.FrameMode) {
            model.Store.RevertModel();
            model.State.FrameResultsValid = false;
            model.State.JointsCollected = false;
            model.Frame.CalculateFrame();
        } else {
            model.State.Calculated = false;
            model.Beam.BuildMember(model.View, LoadPass::Harmonic, AfterBuild::KeepScheme);
            model.Beam.Recalculate();
        }
    } catch (const std::exception &) {
        // Reported to the user; the run is over.
    }
}

} // namespace

void ReadAndCalculateProject(const QString &fileName)
{
    Model model;
    model.State.ServiceDir = QFileInfo(fileName).absolutePath() + QStringLiteral("/ServiceFiles");
    model.State.RunMode = RunBatch;
    model.State.CurrentFileName = fileName;
    const ProjectLoadResult read = model.Files.OpenProject(fileName);
    if (!read.Read || !SmallEnough(model)) return;
    Calculate(model);
    // At rest too: the mechanism check and the static-then-dynamic sequence.
    model.View.eW = QStringLiteral("0");
    Calculate(model);
}
