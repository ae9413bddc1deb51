// A run's outcome in a test: done, or the message that says why not.
#pragma once

#include "Prompt.h"
#include "RunOutcome.h"

#include <gtest/gtest.h>

inline testing::AssertionResult Done(const RunOutcome &outcome)
{
    if (outcome.Done) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "refused: " << outcome.Reason().toStdString();
}

// A refusal shown as the main window shows it: in a box under its caption,
// unless the run told it already or leaves it to its caller.
inline RunOutcome ShownAsWindow(Prompt &prompt, RunOutcome outcome)
{
    if (!outcome.Done && !outcome.Told && !outcome.Message.isEmpty() && !outcome.Caption.isEmpty())
        prompt.ask(outcome.Message, outcome.Caption, PromptButtons::Ok);
    return outcome;
}
