/*
 * Fits a wanted window rectangle into a screen's available area, first shrinking it and then
 * sliding it inside.
 */
#include "WindowPlacement.h"

#include <algorithm>

QRect FitWindowToScreen(const QRect &wanted, const QSize &minimum, const QRect &available)
{
    if (available.isEmpty()) return wanted;
    const QSize size = wanted.size().boundedTo(available.size()).expandedTo(minimum);
    // QRect's right() is inclusive, hence the +1; the outer max keeps the left edge visible when
    // the minimum is wider than the area.
    const int x =
        std::max(available.left(), std::min(wanted.left(), available.right() + 1 - size.width()));
    const int y =
        std::max(available.top(), std::min(wanted.top(), available.bottom() + 1 - size.height()));
    return {QPoint(x, y), size};
}
