// A main window that records what the oscillation player draws on it: every
// scheme's load factor, every diagram's phase and the repaints, in order.
#pragma once

#include "ModelHost.h"

#include <QStringList>
#include <vector>

class PhaseRecorder : public ModelHost
{
public:
    PromptResult ask(const QString &text, const QString &, PromptButtons buttons) override
    {
        Messages.append(text);
        return DefaultAnswer(buttons);
    }
    void drawBeamScheme(double factor) override { Factors.push_back(factor); }
    void drawResults(bool animate, double phase) override
    {
        Animated.push_back(animate);
        Phases.push_back(phase);
    }
    void repaintMainWindow() override { ++Repaints; }

    int Draws() const { return static_cast<int>(Factors.size()); }
    void Clear()
    {
        Factors.clear();
        Phases.clear();
        Animated.clear();
        Repaints = 0;
    }

    std::vector<double> Factors;
    std::vector<double> Phases;
    std::vector<bool> Animated;
    int Repaints = 0;
    QStringList Messages;
};
