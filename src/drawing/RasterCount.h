// Section properties of a massive profile by counting pixels: the profile is
// drawn at 11 pixels per unit on a scratch image and every pixel of the
// material's colours counts as a square of side 1/11 unit.
#pragma once

#include "NumberLocale.h"
#include "ProfileContent.h"
#include "ProfileDrawing.h"
#include "TJI.h"

#include <QImage>
#include <QPointF>
#include <QString>
#include <functional>

inline constexpr int RasterPixelsPerUnit = 11;
// 256 MB of image; a 2,000 mm square drawn in millimetres would need 484
// million pixels.
inline constexpr long long RasterPixelLimit = 64'000'000;

// Where the raster lies while it is drawn and counted. The offset is
// subtracted from every point so that the drawing starts about one unit from
// the image's left and bottom edges; it is (0, 0) whenever no count runs.
struct RasterPlacement
{
    ProfileOrigin RasterOrigin;
    QPointF DrawOffset;
};

struct RasterOutcome
{
    // In the profile's unit, y upwards; Valid false when nothing was counted.
    TJI Section;
    long long Pixels = 0;
    int Width = 0;
    int Height = 0;
    // Why there is no result; empty when there is one.
    QString Problem;
};

// Called after every column with the columns done and the columns in all;
// the editor steps its gauge and lets pending events through.
using RasterProgress = std::function<void(int done, int columns)>;

// Counts the live fragments (all) or fragment `current` alone. A cutout
// counted alone is measured by its fill; otherwise material is the massive
// fill and every contour. The scratch image is left at 9 x 9 pixels. A
// raster of more than pixelLimit pixels is refused before it is made.
// Throws NumberFormatError for a field that is not a number.
RasterOutcome ComputeByPixels(QImage &raster, RasterPlacement &placement,
                              const ProfileContent &profile, bool all, int current,
                              const NumberLocale &locale, const RasterProgress &progress,
                              long long pixelLimit = RasterPixelLimit);

// The principal moments and angle from Jx, Jy and Jxy (y upwards): the axis
// of Ju at f from +x towards +y; f = 0 for equal moments and below 0.001.
void PrincipalAxes(TJI &section);
