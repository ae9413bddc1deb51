/*
 * Forwards each call the model makes on its host to the TF_1 form it was built with, one form
 * method per call. Only processEvents bypasses the form and drains the application's event queue
 * itself. Two calls also record state on the form before or after forwarding:
 * resetOscillationPhase marks that a run ended, and startProgress notes the frequency the frame's
 * results will belong to.
 */
#include "MainWindowHost.h"

#include "TDEingabe.h"
#include "TF_1.h"

#include <QCoreApplication>

PromptResult MainWindowHost::ask(const QString &text, const QString &caption, PromptButtons buttons)
{
    return form_.Ask(text, caption, buttons);
}

void MainWindowHost::clearScheme()
{
    // Always passes true, so the scheme image is recreated at Im's size before it is cleared.
    form_.ClearScheme(true);
}

void MainWindowHost::drawBeamScheme(double deflectionFactor)
{
    form_.DrawBeamScheme(deflectionFactor);
}

void MainWindowHost::drawResults(bool animate, double phase)
{
    form_.DrawResults(animate, phase);
}

void MainWindowHost::layoutResultsBox()
{
    form_.LayoutResultsBox();
}

void MainWindowHost::setMainWindowEnabled(bool enabled)
{
    form_.SetFormEnabled(enabled);
}

void MainWindowHost::processEvents()
{
    // Lets queued events run while a long calculation holds the handler, so the gauge and window
    // can repaint.
    QCoreApplication::processEvents();
}

void MainWindowHost::repaintMainWindow()
{
    form_.repaint();
}

void MainWindowHost::setFrequencyEditEnabled(bool enabled)
{
    form_.eW->setEnabled(enabled);
}

void MainWindowHost::resetOscillationPhase()
{
    // Every beam run that solved ends here.
    form_.ResetOscillationPhase();
    // The phase is reset first; the note only marks the results list as due, and the refill waits
    // until the handler that ran the beam returns.
    form_.NoteRunEnded();
}

void MainWindowHost::startProgress(int maximum, uint32_t barColour)
{
    // Only a frame calculation that solves shows its gauge: the results it
    // leaves belong to the frequency it reads.
    form_.NoteFrameFrequency();
    // The frequency is recorded before the gauge appears, so FrameResultsAtShownFrequency can
    // later compare the frame's results against what eW reads.
    form_.StartProgress(maximum, barColour);
}

void MainWindowHost::stepProgress()
{
    form_.StepProgress();
}

void MainWindowHost::endProgress()
{
    form_.EndProgress();
}

void MainWindowHost::redrawAllMembers()
{
    form_.RedrawAllMembers();
}

void MainWindowHost::setMemberColours(bool highlight)
{
    form_.SetMemberColours(highlight);
}

void MainWindowHost::enableFrameControls()
{
    form_.EnableFrameControls();
}

void MainWindowHost::terminate()
{
    form_.RequestExit();
}
