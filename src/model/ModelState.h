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
    // The model changed: the results of its build, and a frame's, no longer
    // belong to it.
    void ResultsNoLongerHold()
    {
        Calculated = false;
        FrameResultsValid = false;
    }
    // The member was changed or is built anew: its results are gone.
    void MarkBuildChanged() { Calculated = false; }
    // The frame's results are dropped; it calculates anew from its master copy.
    void DropFrameResults() { FrameResultsValid = false; }
    // An edit that the frame must be rebuilt for before it calculates again.
    void BlockRecalculation() { RecalculationBlocked = true; }
    // The next build marks the loads it meets anew.
    void ForgetBuiltLoads()
    {
        StaticLoadsPresent = false;
        KinematicLoads = false;
    }
    void EnterMemberEditMode() { MemberEditMode = true; }
    void LeaveMemberEditMode() { MemberEditMode = false; }
    // A project that was never saved is new.
    void MarkNewIfUnnamed()
    {
        if (CurrentFileName.isEmpty()) NewProject = true;
    }
    // The flags as the save prompt found them, when what it guarded was cancelled.
    void RestoreDocumentFlags(bool newProject, bool modified)
    {
        NewProject = newProject;
        Modified = modified;
    }
    // The table editor's geometry change has been dealt with.
    void ClearGeometryChange()
    {
        GeometryChangeCode = 0;
        GeometryChangeMember = 0;
    }
    // The changes are dropped or saved: nothing asks to save them.
    void DropChanges() { Modified = false; }
    void DropChangesAndNew()
    {
        Modified = false;
        NewProject = false;
    }
    // The frequency keys act again.
    void AllowFrequencySteps() { FrequencyStepping = true; }
    // A frame calculation solves at this frequency; none when its text is no
    // frequency.
    void NoteFrameFrequency(std::optional<double> frequency) { FrameResultsFrequency = frequency; }
    // No project: nothing named, built, calculated or changed.
    void StartEmpty()
    {
        FrequencyStepping = true;
        Calculated = false;
        NewProject = false;
        CurrentFileName.clear();
        FrameCalculationAllowed = true;
        RedrawingAllMembers = false;
        MemberEditMode = false;
        Modified = false;
    }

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
