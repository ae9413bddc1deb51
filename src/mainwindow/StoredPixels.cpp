/*
 * Moves stored pixel positions from one view to another. The offset from the old origin is scaled
 * by the ratio of the scales, then the new origin is added. Moved handles one coordinate;
 * RescaleStoredPixels applies it to x and y of every candidate and marker.
 */
#include "StoredPixels.h"

#include "Rounding.h"

#include <algorithm>
#include <cstdint>

namespace {

// Far beyond any screen, and inside the 32-bit range a pixel is kept in.
constexpr double PixelLimit = 1e9;

int32_t Moved(int32_t pixel, int fromOrigin, int toOrigin, double a)
{
    const double moved = RoundHalfEven((static_cast<double>(pixel) - fromOrigin) * a) +
                         static_cast<double>(toOrigin);
    // Example: pixel 150, old origin 100, new origin 40, a = 2 gives (150 − 100) · 2 + 40 = 140.
    // The clamp keeps the cast to int32_t defined when a huge ratio overshoots.
    return static_cast<int32_t>(std::clamp(moved, -PixelLimit, PixelLimit));
}

} // namespace

void RescaleStoredPixels(std::vector<TQij> &candidates, std::vector<TPix> &markers,
                         const PixelView &from, const PixelView &to)
{
    // The negated comparisons also reject NaN scales.
    if (!(from.M > 0.0) || !(to.M > 0.0)) return;
    const double a = to.M / from.M;
    for (TQij &candidate : candidates) {
        candidate.PixelX = Moved(candidate.PixelX, from.Ox, to.Ox, a);
        candidate.PixelY = Moved(candidate.PixelY, from.Oy, to.Oy, a);
    }
    for (TPix &marker : markers) {
        marker.X = Moved(marker.X, from.Ox, to.Ox, a);
        marker.Y = Moved(marker.Y, from.Oy, to.Oy, a);
    }
}
