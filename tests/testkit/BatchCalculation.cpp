/*
 * Puts the model into batch state with an empty store, loads the whole project, and calculates it
 * either as a frame or as a single beam. Success means the result file was written under the name
 * derived from the project.
 */
#include "BatchCalculation.h"

#include "Model.h"

#include <exception>

bool CalculateAsBatch(Model &model, const QString &projectFile)
{
    model.State.RunMode = RunBatch;
    model.State.ResultFileState = 0;
    model.State.CurrentFileName = projectFile;
    model.Store.CurrentMember = 0;
    model.Store.ResetModel(true);
    try {
        const ProjectLoadResult read =
            model.Files.LoadProject(projectFile, LoadScope::WholeProject, FileFrequency::Apply);
        if (!read.Read) return false;
        // The window shows the controls as the read left them and reads them back.
        model.View = read.View;
        // A frame calculates from its master copy, so RevertModel runs first and the frame flags
        // are reset so that CalculateFrame is allowed to run.
        if (model.Store.FrameMode) {
            model.Store.RevertModel();
            model.State.FrameResultsValid = false;
            model.State.JointsCollected = false;
            model.State.RecalculationBlocked = false;
            model.State.FrameCalculationAllowed = true;
            model.Frame.CalculateFrame();
        } else {
            model.State.Calculated = false;
            model.Beam.BuildMember(model.View, LoadPass::Harmonic, AfterBuild::KeepScheme);
            model.Beam.Recalculate();
        }
    } catch (const std::exception &) {
        return false;
    }
    // A file written under any other name counts as a failure.
    return model.ResultFile.Written() &&
           model.ResultFile.WrittenFileName() == ResultTextFile::ResultFileName(projectFile);
}
