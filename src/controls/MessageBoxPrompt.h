// Questions shown as modal message boxes, answered by the button pressed.
#pragma once

#include "Prompt.h"

#include <QMessageBox>

QMessageBox::StandardButtons MessageBoxButtons(PromptButtons buttons);
// A box closed without one of its buttons answers Cancel, No or Ok, the
// answer that changes nothing.
PromptResult PromptResultOf(QMessageBox::StandardButton pressed, PromptButtons buttons);

PromptResult AskWithMessageBox(QWidget *parent, const QString &text, const QString &caption,
                               PromptButtons buttons);
