#include "StreamPrompt.h"

StreamPrompt::StreamPrompt(std::ostream &out) : out_(out) {}

PromptResult StreamPrompt::ask(const QString &text, const QString &caption, PromptButtons buttons)
{
    out_ << caption.toStdString() << ": " << text.toStdString() << std::endl;
    return DefaultAnswer(buttons);
}
