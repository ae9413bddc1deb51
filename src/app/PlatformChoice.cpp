/*
 * Reads the three environment variables that decide the platform; offscreen is called for only
 * when all three are empty or unset, so an explicit QT_QPA_PLATFORM always wins.
 */
#include "PlatformChoice.h"

#include <QtGlobal>

PlatformEnvironment CurrentPlatformEnvironment()
{
    return {qEnvironmentVariable("QT_QPA_PLATFORM"), qEnvironmentVariable("DISPLAY"),
            qEnvironmentVariable("WAYLAND_DISPLAY")};
}

bool NeedsOffscreenPlatform(const PlatformEnvironment &environment)
{
    return environment.QtPlatform.isEmpty() && environment.Display.isEmpty() &&
           environment.WaylandDisplay.isEmpty();
}
