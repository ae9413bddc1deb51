// The one calculation path of the program: open a project, calculate it,
// calculate it to its result file, and find a frame's joint candidates anew.
// The main window, the batch mode, the tests and the benchmarks all go
// through here; each call returns its outcome and shows nothing of it.
//
// The view a call is given (the window's controls, or the one the project
// read) is the one its run reads.
#pragma once

#include "RunOutcome.h"
#include "ViewState.h"

#include <QPoint>
#include <QString>
#include <optional>
#include <vector>

class Model;

// What a caller does between the steps of opening and calculating a project:
// the window shows what was read and the calculated frame; the batch mode
// of the tests and benchmarks shows nothing.
class SessionSteps
{
public:
    virtual ~SessionSteps() = default;
    // The project has been read with this view; returns the view the
    // calculation reads.
    virtual ViewState ShowRead(const ViewState &read) { return read; }
    // The run has ended with its outcome; true when the caller put its
    // message in front of the user.
    virtual bool ShowRun(const RunOutcome &run)
    {
        (void)run;
        return false;
    }
    // Then what was calculated is shown (the frame's list and candidates).
    virtual void ShowCalculated() {}
    // The project read was refused before anything of it was built (a frame
    // too large for a calculation); true when the caller put its message in
    // front of the user.
    virtual bool ShowRefusedRead(const RunOutcome &run)
    {
        (void)run;
        return false;
    }
};

class CalculationSession
{
public:
    explicit CalculationSession(Model &model) : m_(model) {}

    // Reads the whole project with its frequency in place of the open one (the
    // view of the controls before, which the read starts from) and
    // calculates it: a frame from its master copy, a single beam built anew.
    // In batch run mode the outcome is done only when the result file beside
    // the project was written. A refusal names the file when it was not read.
    RunOutcome OpenAndCalculate(const QString &fileName, const ViewState &before,
                                SessionSteps &steps);
    // OpenAndCalculate in batch run mode, as the command line with "&" does
    // it, from the controls as the program starts.
    RunOutcome CalculateToResultFile(const QString &fileName);

    // F11: the open project calculated anew with the view, writing its result
    // file beside it; the run mode stays until the caller has shown the
    // results and ends it (ModelState::EndResultFileRun).
    RunOutcome CalculateOpenToResultFile(const ViewState &view);
    // The open project calculated with the view: a frame from its master
    // copy, a single beam (built already) with the results it holds reused.
    RunOutcome Calculate(const ViewState &view);
    // The window's calculations with its controls' view: again, reusing
    // what still holds (a frame only redrawn while its results are valid);
    // the single beam as built, reusing its results; at the new frequency
    // of the view (a frame from its master copy).
    RunOutcome Recalculate(const ViewState &view);
    RunOutcome CalculateBuiltBeam(const ViewState &view);
    RunOutcome CalculateAtNewFrequency(const ViewState &view);
    // A frame calculated anew from its master copy.
    RunOutcome RecalculateFrame(const ViewState &view);
    // The frame's joint candidates found anew; where their marks go on the
    // scheme of the view.
    std::vector<QPoint> RefreshJointCandidates(const ViewState &view);

    // A frame just read that is too large for a calculation, counted from
    // its text: nothing of it is kept (no project stays open whose save could
    // write over its file), and the refusal says why under the file's name.
    std::optional<RunOutcome> RefuseOversizedFrame();

private:
    RunOutcome OpenedOutcome(const RunOutcome &run, bool shown, const QString &fileName,
                             const QString &failure) const;

    Model &m_;
};
