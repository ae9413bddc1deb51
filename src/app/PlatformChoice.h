// Which windowing platform the program asks Qt for, decided before the
// application object exists.
#pragma once

#include <QString>

struct PlatformEnvironment
{
    QString QtPlatform;     // QT_QPA_PLATFORM
    QString Display;        // DISPLAY
    QString WaylandDisplay; // WAYLAND_DISPLAY
};

PlatformEnvironment CurrentPlatformEnvironment();

// Without a display, and unless a platform was chosen explicitly, the
// program runs on the offscreen platform.
bool NeedsOffscreenPlatform(const PlatformEnvironment &environment);
