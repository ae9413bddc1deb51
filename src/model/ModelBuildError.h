// Raised when a member cannot be built into elements (no geometry, an element
// count below 1, a cross-section that cannot be computed); the message says
// which section and why, in the user's language.
#pragma once

#include <QString>
#include <stdexcept>

class ModelBuildError : public std::runtime_error
{
public:
    explicit ModelBuildError(const QString &message)
        : std::runtime_error(message.toStdString()), message_(message)
    {
    }

    const QString &message() const { return message_; }

private:
    QString message_;
};
