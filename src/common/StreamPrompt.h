// Questions for a run that nobody watches: each is written as "caption: text"
// to a stream (standard error in batch mode) and takes its default answer.
#pragma once

#include "Prompt.h"

#include <ostream>

class StreamPrompt : public Prompt
{
public:
    explicit StreamPrompt(std::ostream &out);

    PromptResult ask(const QString &text, const QString &caption, PromptButtons buttons) override;

private:
    std::ostream &out_;
};
