// A ModelHost for tests: records every message and every call to the screen,
// and answers messages from a script (then with the default answer).
#pragma once

#include "ModelHost.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <vector>

struct HostMessage
{
    QString Text;
    QString Caption;
    PromptButtons Buttons = PromptButtons::Ok;
    PromptResult Answer = PromptResult::Ok;
};

class ScriptedHost : public ModelHost
{
public:
    // Answers in the order the messages come.
    std::deque<PromptResult> Answers;

    std::vector<HostMessage> Messages;
    QStringList MessageTexts() const;

    PromptResult ask(const QString &text, const QString &caption, PromptButtons buttons) override;

    void clearScheme() override { ++SchemeClears; }
    void drawBeamScheme(double deflectionFactor) override;
    void drawResults(bool animate, double phase) override;
    void layoutResultsBox() override { ++ResultsBoxLayouts; }
    void setMainWindowEnabled(bool enabled) override;
    void processEvents() override { ++EventPasses; }
    void repaintMainWindow() override { ++Repaints; }
    void setFrequencyEditEnabled(bool enabled) override;
    void resetOscillationPhase() override { ++PhaseResets; }
    void startProgress(int maximum, uint32_t barColour) override;
    void stepProgress() override { ++ProgressSteps; }
    void endProgress() override { ++ProgressEnds; }
    void terminate() override { ++Terminations; }

    int SchemeClears = 0;
    std::vector<double> SchemeDraws; // deflection factors
    struct ResultDraw
    {
        bool Animate;
        double Phase;
    };
    std::vector<ResultDraw> ResultDraws;
    int ResultsBoxLayouts = 0;
    // Every change, in order; the last one is the window's state.
    std::vector<bool> MainWindowEnabled;
    std::vector<bool> FrequencyEditEnabled;
    int EventPasses = 0;
    int Repaints = 0;
    int PhaseResets = 0;
    int ProgressMaximum = 0;
    int ProgressSteps = 0;
    int ProgressEnds = 0;
    int Terminations = 0;

    bool MainWindowIsEnabled() const;
};
