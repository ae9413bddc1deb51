/*
 * Finds the section values of a massive profile by counting pixels. ComputeByPixels takes the
 * fragments to draw, measures their contours and sizes a raster with a margin, refusing one that
 * is too large. It draws the raster with ClearImage and DrawFragment and hands it to CountPixels.
 * The integer sums become area, centroid and moments, and PrincipalAxes finishes them. A scope
 * guard resets the placement and shrinks the raster on every return, an exception included.
 */
#include "RasterCount.h"

#include "Canvas.h"
#include "Colors.h"
#include "NumberHelpers.h"
#include "SchemeRounding.h"
#include "ThinWalledProfile.h"

#include <QScopeGuard>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

constexpr int Margin = 16;

// Starts inverted, so Empty holds until the first point is taken.
struct UnitExtents
{
    double MinX = std::numeric_limits<double>::max();
    double MinY = std::numeric_limits<double>::max();
    double MaxX = std::numeric_limits<double>::lowest();
    double MaxY = std::numeric_limits<double>::lowest();

    bool Empty() const { return MaxX < MinX; }
};

// The extents of what will be drawn, taken from the profile itself rather
// than from the last drawing on the editor's image.
UnitExtents ProfileExtents(const ProfileContent &profile, const std::vector<int> &fragments,
                           const NumberLocale &locale)
{
    UnitExtents e;
    for (const int i : fragments) {
        const QString code =
            EntryField(profile.FragmentTable[static_cast<size_t>(i)], FragmentCodeField);
        for (const auto &contour :
             FragmentContours(profile.PointTables[static_cast<size_t>(i)], FragmentSymmetry(code),
                              RasterPixelsPerUnit, locale)) {
            for (const QPointF &p : contour) {
                e.MinX = std::min(e.MinX, p.x());
                e.MinY = std::min(e.MinY, p.y());
                e.MaxX = std::max(e.MaxX, p.x());
                e.MaxY = std::max(e.MaxY, p.y());
            }
        }
    }
    return e;
}

// Sums over the counted pixels by column and row index, exact as integers
// per column.
struct PixelSums
{
    long double N = 0, I = 0, J = 0, II = 0, JJ = 0, IJ = 0;
};

// Counts the pixels equal to either colour; passing one colour twice counts that colour alone.
PixelSums CountPixels(const QImage &image, QRgb first, QRgb second, const RasterProgress &progress)
{
    const int w = image.width();
    const int h = image.height();
    std::vector<const QRgb *> rows(static_cast<size_t>(h));
    for (int j = 0; j < h; ++j)
        rows[static_cast<size_t>(j)] = reinterpret_cast<const QRgb *>(image.constScanLine(j));
    // The top byte is dropped from the colours and from each pixel, so only red, green and blue
    // are compared.
    first &= 0xFFFFFFu;
    second &= 0xFFFFFFu;

    // A band of columns is read row by row, as the image lies in memory; the
    // sums of each column are whole numbers, so that they are the same in
    // any order, and go into the totals column by column.
    constexpr int Band = 64;
    PixelSums sums;
    for (int i0 = 0; i0 < w; i0 += Band) {
        const int columns = std::min(Band, w - i0);
        // Counters for one band, zeroed for each band; in 64 bits the sum of j squared over a
        // column stays exact.
        std::array<std::uint64_t, Band> n{}, sj{}, sjj{};
        for (int j = 0; j < h; ++j) {
            const QRgb *row = rows[static_cast<size_t>(j)] + i0;
            const auto uj = static_cast<std::uint64_t>(j);
            for (int k = 0; k < columns; ++k) {
                const QRgb p = row[k] & 0xFFFFFFu;
                if (p != first && p != second) continue;
                ++n[static_cast<size_t>(k)];
                sj[static_cast<size_t>(k)] += uj;
                sjj[static_cast<size_t>(k)] += uj * uj;
            }
        }
        for (int k = 0; k < columns; ++k) {
            const auto c = static_cast<size_t>(k);
            const long double li = i0 + k;
            sums.N += n[c];
            sums.I += li * n[c];
            sums.II += li * li * n[c];
            sums.J += sj[c];
            sums.JJ += sjj[c];
            sums.IJ += li * sj[c];
            // Called once per column, with done running from 1 to the image width.
            if (progress) progress(i0 + k + 1, w);
        }
    }
    return sums;
}

} // namespace

// Ju and Jv are half the sum of Jx and Jy plus and minus half the root: Jx 5, Jy 3 and Jxy 0 give
// r 2, Ju 5 and Jv 3.
void PrincipalAxes(TJI &s)
{
    const double d = s.Jx - s.Jy;
    const double sum = s.Jx + s.Jy;
    const double r = std::sqrt(4.0 * s.Jxy * s.Jxy + d * d);
    s.Ju = (sum + r) / 2.0;
    s.Jv = (sum - r) / 2.0;
    // Equal moments leave every axis principal; a raster has no shear
    // centre to choose one by.
    const double f = IsSameMagnitude(s.Ju, s.Jv) ? 0.0 : PrincipalAngle(s.Jx, s.Jy, s.Jxy);
    // An angle below 0.001 in size is stored as exactly zero.
    s.f = std::fabs(f) < 0.001 ? 0.0L : static_cast<long double>(f);
}

RasterOutcome ComputeByPixels(QImage &raster, RasterPlacement &placement,
                              const ProfileContent &profile, bool all, int current,
                              const NumberLocale &locale, const RasterProgress &progress,
                              long long pixelLimit)
{
    RasterOutcome outcome;
    const auto restore = qScopeGuard([&] {
        placement.DrawOffset = QPointF(0.0, 0.0);
        raster = QImage(9, 9, QImage::Format_RGB32);
        raster.fill(Qt::black);
    });

    const std::vector<int> fragments = FragmentsToDraw(profile, all, current);
    const UnitExtents e = ProfileExtents(profile, fragments, locale);
    // Empty looks at x alone; y follows because each point sets both. A span that is not finite is
    // refused as well.
    if (e.Empty() || !std::isfinite(e.MaxX - e.MinX) || !std::isfinite(e.MaxY - e.MinY)) {
        outcome.Problem = QStringLiteral("The profile has no area to count.");
        return outcome;
    }
    // One unit spans 11 pixels, plus the 16-pixel margin: a profile of 10 by 4 units gives 126 x
    // 60.
    const double width = std::ceil((e.MaxX - e.MinX) * RasterPixelsPerUnit) + Margin;
    const double height = std::ceil((e.MaxY - e.MinY) * RasterPixelsPerUnit) + Margin;
    // The product is tested in double, before any image is made.
    if (width * height > static_cast<double>(pixelLimit)) {
        outcome.Problem =
            QStringLiteral("The raster of this profile would need %1 x %2 pixels, more than "
                           "the %3 million it may use. Draw the profile in a larger unit.")
                .arg(width, 0, 'f', 0)
                .arg(height, 0, 'f', 0)
                .arg(static_cast<double>(pixelLimit) / 1e6);
        return outcome;
    }
    outcome.Width = static_cast<int>(width);
    outcome.Height = static_cast<int>(height);

    raster = QImage(outcome.Width, outcome.Height, QImage::Format_RGB32);
    if (raster.isNull()) {
        outcome.Problem = QStringLiteral("No memory for the raster of %1 x %2 pixels.")
                              .arg(outcome.Width)
                              .arg(outcome.Height);
        return outcome;
    }
    const double scale = RasterPixelsPerUnit;
    const int rx = Rnd(outcome.Width * 0.5);
    const int ry = Rnd(outcome.Height * 0.5);
    placement.RasterOrigin = OriginAtPixel(rx, ry, scale);
    // The offset cancels the origin, so x maps to about 11 (x - MinX + 1) pixels. In the 126 x 60
    // example MinX lies at column 11, MinY at row 49 and MaxY at row 5.
    placement.DrawOffset =
        QPointF(placement.RasterOrigin.X + e.MinX - 1.0, placement.RasterOrigin.Y + e.MinY - 1.0);

    Canvas canvas(raster);
    ClearImage(canvas, false, placement.RasterOrigin);
    const ProfilePlacing placing{scale, placement.RasterOrigin, placement.DrawOffset};
    bool cutoutAlone = false;
    for (const int i : fragments) {
        const QString code =
            EntryField(profile.FragmentTable[static_cast<size_t>(i)], FragmentCodeField);
        const FillKind fill = FragmentFillKind(code);
        // Only the last fragment decides, and without all only `current` is drawn, so this is that
        // fragment's kind.
        cutoutAlone = !all && fill == FillKind::Cutout;
        DrawFragment(canvas, profile.PointTables[static_cast<size_t>(i)], code, fill, placing,
                     locale, nullptr);
    }

    // A cutout alone is measured by its own fill; material is the massive
    // fill with every contour.
    const PixelSums sums = cutoutAlone ? CountPixels(raster, RgbFromBGR(CutoutFillColour),
                                                     RgbFromBGR(CutoutFillColour), progress)
                                       : CountPixels(raster, RgbFromBGR(MassiveFillColour),
                                                     RgbFromBGR(ContourColour), progress);
    outcome.Pixels = static_cast<long long>(sums.N);
    // No pixel has the counted colours, so there is no area.
    if (sums.N <= 0) {
        outcome.Problem = QStringLiteral("The profile has no area to count.");
        return outcome;
    }

    // Each pixel is a square of side d = 1/11 unit; is and js are the mean column and the mean
    // row.
    const long double d = 1.0L / RasterPixelsPerUnit;
    const long double dA = d * d;
    const long double n = sums.N;
    const long double is = sums.I / n;
    const long double js = sums.J / n;
    TJI &s = outcome.Section;
    // A 2 by 1 unit rectangle is 22 x 11 = 242 pixels, so S = 242 / 121 = 2.
    s.S = static_cast<double>(n * dA);
    // Central moments of the pixel indexes, each pixel with its own square.
    const long double own = n * dA * d * d / 12.0L;
    // JJ - J js is the sum of squared row distances from the mean row; Jx measures spread along y,
    // so it takes rows, and Jy takes columns.
    s.Jx = static_cast<double>(dA * d * d * (sums.JJ - sums.J * js) + own);
    s.Jy = static_cast<double>(dA * d * d * (sums.II - sums.I * is) + own);
    // Rows count downwards; the profile's y points up.
    s.Jxy = static_cast<double>(-dA * d * d * (sums.IJ - sums.I * js));
    PrincipalAxes(s);
    s.Jk = s.Ju + s.Jv;
    // Inverts the drawing: column i is x = i/scale + DrawOffset.x - Px/scale, and row j is y =
    // Py/scale + DrawOffset.y - j/scale.
    s.xM =
        static_cast<double>(is * d + placement.DrawOffset.x() - placement.RasterOrigin.Px / scale);
    s.yM =
        static_cast<double>(placement.RasterOrigin.Py / scale + placement.DrawOffset.y() - js * d);
    // A raster gives no shear centre, so it is left at the origin.
    s.xC = 0.0;
    s.yC = 0.0;
    s.Valid = true;
    return outcome;
}
