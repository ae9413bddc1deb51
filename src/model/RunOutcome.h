// What a run of the model gives its caller: done, or refused with the
// message that says why and what it names. The run shows nothing of it; the
// window puts the message in a box, the batch mode on standard error.
#pragma once

#include <QString>

struct RunOutcome
{
    bool Done = false;
    // Why not, as the user reads it; empty when the run ends without a word.
    QString Message;
    // The caption the message is shown under.
    QString Caption;
    // What the batch mode reports, where it says more than the message (the
    // error behind a general one); empty: the message.
    QString Detail;
    // The file or the member the refusal names; -1 no member.
    QString File;
    int Member = -1;
    // The run told the user already, as a notice ahead of a question that
    // steered it; the message is not shown again.
    bool Told = false;

    explicit operator bool() const { return Done; }
    const QString &Reason() const { return Detail.isEmpty() ? Message : Detail; }

    static RunOutcome Success() { return RunOutcome{true, {}, {}, {}, {}, -1, false}; }
    static RunOutcome Refused(const QString &message, const QString &caption)
    {
        return RunOutcome{false, message, caption, {}, {}, -1, false};
    }
};
