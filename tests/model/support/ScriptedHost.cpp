/*
 * Records every host call: each message with its text, caption, buttons and the answer it got, and
 * each screen call as a count or an appended value.
 */
#include "ScriptedHost.h"

#include <QStringList>

QStringList ScriptedHost::MessageTexts() const
{
    QStringList texts;
    for (const HostMessage &message : Messages)
        texts.append(message.Text);
    return texts;
}

PromptResult ScriptedHost::ask(const QString &text, const QString &caption, PromptButtons buttons)
{
    PromptResult answer = DefaultAnswer(buttons);
    // Scripted answers are used front first; once the queue is empty, every message gets the
    // default answer for its buttons.
    if (!Answers.empty()) {
        answer = Answers.front();
        Answers.pop_front();
    }
    Messages.push_back({text, caption, buttons, answer});
    return answer;
}

void ScriptedHost::drawBeamScheme(double deflectionFactor)
{
    SchemeDraws.push_back(deflectionFactor);
}

void ScriptedHost::drawResults(bool animate, double phase)
{
    ResultDraws.push_back({animate, phase});
}

void ScriptedHost::setMainWindowEnabled(bool enabled)
{
    MainWindowEnabled.push_back(enabled);
}

void ScriptedHost::setFrequencyEditEnabled(bool enabled)
{
    FrequencyEditEnabled.push_back(enabled);
}

void ScriptedHost::startProgress(int maximum, uint32_t barColour)
{
    (void)barColour;
    // Only the maximum is kept, and each call overwrites it; the colour is ignored.
    ProgressMaximum = maximum;
}

bool ScriptedHost::MainWindowIsEnabled() const
{
    // With no change recorded yet, the window counts as enabled.
    return MainWindowEnabled.empty() || MainWindowEnabled.back();
}
