// Flags and names of the open project that the main window, the runs and
// the project files share. Owned by the Model; the main window reads them.
#pragma once

#include "ProgramSettings.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

enum RunModes : int {
    RunInteractive = 0,
    RunBatch = 2,     // command line with "&": result text file, then end
    RunFrameFile = 3, // F11 on a frame
    RunBeamFile = 9,  // F11 on a single beam
};

struct ModelState
{
    // A run in this mode starts; a run that writes the result file creates it
    // anew at its first write.
    void StartRun(int mode)
    {
        RunMode = mode;
        ResultFileState = 0;
    }
    // A run that writes the result file beside this project.
    void StartResultFileRun(int mode, const QString &projectFile)
    {
        StartRun(mode);
        CurrentFileName = projectFile;
    }
    // Back to the window's own runs, nothing pending for the result file.
    void EndResultFileRun() { StartRun(RunInteractive); }
    // The frame changed or goes back to its master copy: its results and
    // collected joints no longer hold, and the next calculation may run.
    void MarkFrameResultsStale()
    {
        FrameResultsValid = false;
        JointsCollected = false;
        RecalculationBlocked = false;
        FrameCalculationAllowed = true;
    }

    int RunMode = RunInteractive;
    int ResultFileState = 0; // 0 the next result file write creates, 1 appends

    QString CurrentFileName;
    QString WorkDir;        // folder of the last project opened, with its trailing "/"
    QString ServiceDir;     // program folder + "/ServiceFiles"
    int LanguageIndex = -1; // 1 German, 2 English, 3 Russian; -1 not chosen yet

    // View defaults eA_0..eA_6: X0, Y0, W0, Ox, Oy, m, q.
    ViewDefaultTexts ViewDefaults = DefaultViewTexts();

    bool Modified = false;
    bool NewProject = false;

    bool Calculated = false;         // results of the current build exist
    bool CalculationIdle = true;     // false while a run is under way
    bool BeamResults = false;        // last run started from the main window
    bool TurnPending = false;        // element vectors still to be turned once
    bool KinematicLoads = false;     // a "w" or "v" record was built
    bool StaticLoadsPresent = false; // static-only loads ("S", "/") were parsed
    bool SnapshotGeometry = false;   // the member's snapshot row was written

    // Frames.
    bool MemberEditMode = false;
    bool RecalculationBlocked = false;
    bool FrameResultsValid = false;
    // The frequency (rad/s) the frame's results were calculated at: they
    // belong to the frequency eW shows only while it reads this value.
    std::optional<double> FrameResultsFrequency;
    bool FrameCalculationAllowed = true;
    bool JointsCollected = false;
    bool FrequencyStepping = false;
    bool RedrawingAllMembers = false;
    // Left by the table editor's OK for the member list (GeometryChange): 1
    // the member's joints no longer fit, 2 only its element count changed.
    int GeometryChangeCode = 0;
    int GeometryChangeMember = 0;
};
