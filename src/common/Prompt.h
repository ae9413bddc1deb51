// Message boxes that return the button pressed. The main window shows them
// modally; the batch mode prints them and takes the default answer; tests
// script the answers.
#pragma once

#include <QString>

// YesNoCloseCancels shows Yes and No alone; a box closed without either (Esc,
// its close button) answers Cancel, so that the command that asked does not
// go on.
enum class PromptButtons { Ok, OkCancel, YesNo, YesNoCloseCancels };

enum class PromptResult { Ok, Cancel, Yes, No };

class Prompt
{
public:
    virtual ~Prompt() = default;
    virtual PromptResult ask(const QString &text, const QString &caption,
                             PromptButtons buttons) = 0;
};

// The answer a box takes when nobody is there to press a button.
inline PromptResult DefaultAnswer(PromptButtons buttons)
{
    switch (buttons) {
    case PromptButtons::Ok:
    case PromptButtons::OkCancel:
        return PromptResult::Ok;
    case PromptButtons::YesNo:
    case PromptButtons::YesNoCloseCancels:
        return PromptResult::Yes;
    }
    return PromptResult::Ok;
}
