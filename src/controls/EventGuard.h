// Every event handler's work runs inside one guard, so that no exception
// reaches the event loop: the error is shown with its message, as for any
// failed command, and the program goes on.
#pragma once

#include "Prompt.h"

#include <QString>
#include <exception>

inline constexpr char ErrorCaption[] = "Strevik";

// True when the work ran through without an error.
template <class Work> bool RunGuarded(Prompt &prompt, Work &&work)
{
    QString message;
    try {
        work();
        return true;
    } catch (const std::exception &error) {
        message = QString::fromUtf8(error.what());
    } catch (...) {
        message = QStringLiteral("Unknown error");
    }
    prompt.ask(message, QLatin1String(ErrorCaption), PromptButtons::Ok);
    return false;
}
