// Questions for a run that nobody watches: each is written as "caption: text"
// to a stream (standard error in batch mode) and takes its default answer.
#pragma once

#include "Prompt.h"

#include <ostream>
#include <string>

class StreamPrompt : public Prompt
{
public:
    // HoldLast: each line waits until the next one comes or Flush is
    // called, so that the batch mode can say a notice that turns out to be
    // its run's reason once, in the words it ends with (DropHeld).
    enum class Lines { Written, HoldLast };
    explicit StreamPrompt(std::ostream &out, Lines lines = Lines::Written);
    ~StreamPrompt() override;
    StreamPrompt(const StreamPrompt &) = delete;
    StreamPrompt &operator=(const StreamPrompt &) = delete;

    PromptResult ask(const QString &text, const QString &caption, PromptButtons buttons) override;

    // Writes the line held back, if any.
    void Flush();
    // Forgets the line held back.
    void DropHeld();

private:
    std::ostream &out_;
    const Lines lines_;
    std::string held_;
    bool holding_ = false;
};
