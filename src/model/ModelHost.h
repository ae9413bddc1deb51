// Everything the model's runs ask of the screen. The main window implements
// it; the batch mode and the tests use their own.
#pragma once

#include "Prompt.h"

#include <QString>
#include <cstdint>

class ModelHost : public Prompt
{
public:
    // Scheme and result drawing of the current member.
    virtual void clearScheme() {}
    virtual void drawBeamScheme(double deflectionFactor) { (void)deflectionFactor; }
    virtual void drawResults(bool animate, double phase)
    {
        (void)animate;
        (void)phase;
    }
    virtual void layoutResultsBox() {}

    virtual void setMainWindowEnabled(bool enabled) { (void)enabled; }
    virtual void processEvents() {}
    virtual void repaintMainWindow() {}
    // The frequency edit eW; every beam run enables it again at its end.
    virtual void setFrequencyEditEnabled(bool enabled) { (void)enabled; }
    // A new calculation starts the oscillation player at phase 0 again.
    virtual void resetOscillationPhase() {}

    // Progress gauge of the frame calculation; colours are $BBGGRR.
    virtual void startProgress(int maximum, uint32_t barColour)
    {
        (void)maximum;
        (void)barColour;
    }
    virtual void stepProgress() {}
    virtual void endProgress() {}

    // Frames: build and draw every member of the frame with its results (the
    // frame overview), the drawing colours of the member built next
    // (highlighted or normal), and the member list and frequency edit enabled
    // again once a frame calculation has ended.
    virtual void redrawAllMembers() {}
    virtual void setMemberColours(bool highlight) { (void)highlight; }
    virtual void enableFrameControls() {}

    // Ends the program once control returns to the event loop.
    virtual void terminate() {}
};
