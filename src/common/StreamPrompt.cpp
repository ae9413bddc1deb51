/*
 * Each question goes to the stream as "caption: text" and gets its default answer; in HoldLast
 * mode the newest line waits until the next question, Flush or destruction writes it, unless
 * DropHeld discards it.
 */
#include "StreamPrompt.h"

StreamPrompt::StreamPrompt(std::ostream &out, Lines lines) : out_(out), lines_(lines) {}

StreamPrompt::~StreamPrompt()
{
    Flush();
}

PromptResult StreamPrompt::ask(const QString &text, const QString &caption, PromptButtons buttons)
{
    // The line held before is written first, so the lines keep their order.
    Flush();
    const std::string line = caption.toStdString() + ": " + text.toStdString();
    if (lines_ == Lines::HoldLast) {
        held_ = line;
        holding_ = true;
    } else {
        out_ << line << std::endl;
    }
    return DefaultAnswer(buttons);
}

void StreamPrompt::Flush()
{
    if (!holding_) return;
    holding_ = false;
    out_ << held_ << std::endl;
    held_.clear();
}

void StreamPrompt::DropHeld()
{
    holding_ = false;
    held_.clear();
}
