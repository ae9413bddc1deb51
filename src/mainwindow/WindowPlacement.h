// Where the main window opens on its screen.
#pragma once

#include <QRect>
#include <QSize>

// The wanted geometry made to fit the screen's available area: no larger
// than the area (but never below the window's minimum) and moved inside it.
QRect FitWindowToScreen(const QRect &wanted, const QSize &minimum, const QRect &available);
