/*
 * Uses two Models. A throwaway one only sizes the project, checking that it reads and that its
 * estimated element records and joints stay within the fuzzing bounds. A fresh one is then
 * calculated through a CalculationSession, so nothing from the sizing read carries over.
 */
#include "ProjectFuzzing.h"

#include "CalculationSession.h"
#include "Model.h"
#include "ResourceBudget.h"

#include <QFileInfo>
#include <exception>

namespace {

// Sums over every member, so a project with no members passes with 0 records and 0 joints.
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

} // namespace

void ReadAndCalculateProject(const QString &fileName)
{
    const QString serviceDir = QFileInfo(fileName).absolutePath() + QStringLiteral("/ServiceFiles");
    {
        Model sizing;
        sizing.State.ServiceDir = serviceDir;
        const ProjectLoadResult read = sizing.Files.OpenProject(fileName);
        if (!read.Read || !SmallEnough(sizing)) return;
    }
    Model model;
    model.State.ServiceDir = serviceDir;
    CalculationSession session(model);
    try {
        session.CalculateToResultFile(fileName);
        // At rest too, as F11 calculates it anew: the mechanism check and the
        // static-then-dynamic sequence.
        ViewState atRest = model.View;
        atRest.eW = QStringLiteral("0");
        session.CalculateOpenToResultFile(atRest);
    } catch (const std::exception &) {
        // Reported to the user; the run is over.
    }
    // This line is reached after a caught exception as well, so the result file run ends either
    // way.
    model.State.EndResultFileRun();
}
