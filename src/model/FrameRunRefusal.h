// Raised inside the frame calculation for a frame it will not calculate; the
// message, in the user's language, is shown as it stands.
#pragma once

#include <QString>
#include <stdexcept>

class FrameRunRefusal : public std::runtime_error
{
public:
    explicit FrameRunRefusal(const QString &message)
        : std::runtime_error(message.toStdString()), message_(message)
    {
    }

    const QString &message() const { return message_; }

private:
    QString message_;
};
