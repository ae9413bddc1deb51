// Questions shown as modal message boxes, answered by the button pressed.
#pragma once

#include "Prompt.h"

#include <QMessageBox>

QMessageBox::StandardButtons MessageBoxButtons(PromptButtons buttons);
// A box closed without one of its buttons answers Cancel, No or Ok, the
// answer that changes nothing; a YesNoCloseCancels box answers Cancel.
PromptResult PromptResultOf(QMessageBox::StandardButton pressed, PromptButtons buttons);

PromptResult AskWithMessageBox(QWidget *parent, const QString &text, const QString &caption,
                               PromptButtons buttons);

// A form's own questions, in boxes over the form.
class MessageBoxPrompt : public Prompt
{
public:
    explicit MessageBoxPrompt(QWidget *parent) : parent_(parent) {}

    PromptResult ask(const QString &text, const QString &caption, PromptButtons buttons) override
    {
        return AskWithMessageBox(parent_, text, caption, buttons);
    }

private:
    QWidget *parent_;
};
