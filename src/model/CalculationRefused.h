// Raised inside a calculation run for a model that has no answer the program
// could write: a mechanism, a result that is not a number, values that make
// no structure, a joint whose points do not meet, a model too large for the
// memory it may take. The message names what is wrong and where. A single
// beam's run shows it and calculates nothing; a frame's run shows it and
// stops the frame calculation.
#pragma once

#include <QString>
#include <stdexcept>

class CalculationRefused : public std::runtime_error
{
public:
    explicit CalculationRefused(const QString &message)
        : std::runtime_error(message.toStdString()), message_(message)
    {
    }

    const QString &message() const { return message_; }

private:
    QString message_;
};
