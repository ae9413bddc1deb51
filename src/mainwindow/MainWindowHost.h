// The main window as the screen the model's runs talk to: every call goes to
// the handler of the same concern on TF_1.
#pragma once

#include "ModelHost.h"

class TF_1;

class MainWindowHost : public ModelHost
{
public:
    explicit MainWindowHost(TF_1 &form) : form_(form) {}
    MainWindowHost(const MainWindowHost &) = delete;
    MainWindowHost &operator=(const MainWindowHost &) = delete;

    PromptResult ask(const QString &text, const QString &caption, PromptButtons buttons) override;
    void clearScheme() override;
    void drawBeamScheme(double deflectionFactor) override;
    void drawResults(bool animate, double phase) override;
    void layoutResultsBox() override;
    void setMainWindowEnabled(bool enabled) override;
    void processEvents() override;
    void repaintMainWindow() override;
    void setFrequencyEditEnabled(bool enabled) override;
    void resetOscillationPhase() override;
    void startProgress(int maximum, uint32_t barColour) override;
    void stepProgress() override;
    void endProgress() override;
    void redrawAllMembers() override;
    void setMemberColours(bool highlight) override;
    void enableFrameControls() override;
    void terminate() override;

private:
    TF_1 &form_;
};
