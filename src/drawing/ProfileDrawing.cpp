/*
 * Draws a cross-section profile from its fragment tables. Each fragment's point rows become a
 * contour of straight and arc pieces in profile units, which is mirrored as the symmetry digit of
 * its code asks, mapped to pixels and filled as polygons. DrawMassive clears the image and draws
 * the axes, then draws the chosen fragments with material before cutouts so that cutouts paint
 * over it. For the editor image it also marks the corners of the box around the drawn pixels,
 * which DrawExtents gathers after being reset.
 */
#include "ProfileDrawing.h"

#include "Canvas.h"
#include "NumberHelpers.h"
#include "SchemeRounding.h"
#include "SchemeStrokes.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

constexpr double TwoPi = 2.0 * std::numbers::pi;

// A field of a point that may read "-" for a value its type does not use.
double ValueOrZero(const QString &text, const NumberLocale &locale)
{
    if (text == u"-") return 0.0;
    return ParseNumber(text, locale);
}

double AngleOf(QPointF v)
{
    if (v.x() == 0.0 && v.y() == 0.0) return 0.0;
    double angle = std::atan2(v.y(), v.x());
    // Maps atan2's range (-pi, pi] onto [0, 2 pi), so (0, -1) gives 3 pi / 2.
    if (angle < 0.0) angle += TwoPi;
    return angle;
}

// A sweep of more than two full turns as one of the same end and the same
// parity of turns: the fill (odd-even) and the outline stay as they were,
// while the chords of every turn no longer fill a polygon that a sweep
// typed with too many digits would make of millions of random edges.
double WithinTwoTurns(double degrees)
{
    const double a = std::fabs(degrees);
    if (!std::isfinite(a) || a <= 720.0) return degrees;
    // For 1000 degrees, two full turns (even) leave 280; for 1100, three turns (odd) leave 20 plus
    // 360, so 380. Values up to 720 and non-finite ones pass through unchanged.
    const double odd = std::fmod(std::floor(a / 360.0), 2.0) == 1.0 ? 360.0 : 0.0;
    return std::copysign(std::fmod(a, 360.0) + odd, degrees);
}

// The arc around centre from the previous point, as chords of at most three
// profile units and three pixels: a small circle drawn in centimetres stays
// round. Returns its end point.
QPointF AppendArc(std::vector<QPointF> &contour, QPointF from, QPointF centre, double sweepDegrees,
                  double scale)
{
    if (std::fabs(sweepDegrees) < 1e-9) return from;
    sweepDegrees = WithinTwoTurns(sweepDegrees);
    // The floor keeps the step finite when the previous point lies on the centre.
    const double r = std::max(std::hypot(from.x() - centre.x(), from.y() - centre.y()), 1e-9);
    const double sweep = sweepDegrees * std::numbers::pi / 180.0;
    const double start = AngleOf(from - centre);
    // A chord of angle step spans step * r profile units and step * r * scale pixels, and the
    // smaller limit wins. For r 2 and scale 10, the limits 1.5 and 0.15 give 0.15, and a 90-degree
    // sweep takes 11 chords.
    const double step = std::min(3.0 / r, 3.0 / (std::max(scale, 1e-9) * r));
    // Far more chords than pixels on any image would only cost time.
    const double steps = std::min(std::ceil(std::fabs(sweep) / step), 100000.0);
    QPointF end = from;
    for (int k = 1; k <= static_cast<int>(steps); ++k) {
        // The last chord ends on the full sweep itself rather than on a quotient of it.
        const double alpha = k == static_cast<int>(steps) ? sweep : sweep * k / steps;
        end = centre + QPointF(r * std::cos(start + alpha), r * std::sin(start + alpha));
        contour.push_back(end);
    }
    return end;
}

std::vector<QPointF> Mirrored(const std::vector<QPointF> &contour, double sx, double sy)
{
    std::vector<QPointF> image;
    image.reserve(contour.size());
    for (const QPointF &p : contour)
        image.emplace_back(sx * p.x(), sy * p.y());
    return image;
}

std::vector<QPoint> Pixels(const std::vector<QPointF> &contour, const ProfilePlacing &placing)
{
    std::vector<QPoint> pixels;
    pixels.reserve(contour.size());
    for (const QPointF &p : contour) {
        const QPoint pixel = placing.Pixel(p);
        // Consecutive points that round to the same pixel are dropped, so short chords add no
        // zero-length edges.
        if (!pixels.empty() && pixels.back() == pixel) continue;
        pixels.push_back(pixel);
    }
    return pixels;
}

void MarkExtremes(Canvas &canvas, const DrawExtents &e)
{
    // The extreme marks are drawn with a clear brush, and the brush goes back to solid black
    // afterwards, as the other drawing here leaves it.
    canvas.brush().style = BrushStyle::Clear;
    SetPen(canvas, LowExtremeColour, 1);
    Line(canvas, {e.MinPx - 7, e.MinPy - 2}, {e.MinPx + 15, e.MinPy - 2});
    Line(canvas, {e.MinPx - 2, e.MinPy - 7}, {e.MinPx - 2, e.MinPy + 15});
    SetPen(canvas, HighExtremeColour, 1);
    Line(canvas, {e.MaxPx + 7, e.MaxPy + 2}, {e.MaxPx - 15, e.MaxPy + 2});
    Line(canvas, {e.MaxPx + 2, e.MaxPy + 7}, {e.MaxPx + 2, e.MaxPy - 15});
    canvas.brush() = CanvasBrush{0x000000, BrushStyle::Solid};
}

} // namespace

ProfileOrigin OriginAtPixel(int px, int py, double scale)
{
    // Keeps the pixel and the same point in profile units, px / scale and py / scale.
    return {px, py, px / scale, py / scale};
}

QPoint ProfilePlacing::Pixel(QPointF point) const
{
    // Pixel rows grow downwards while profile y grows upwards, hence the minus. With origin (100,
    // 200), scale 10 and no offset, the point (2, 3) lands at (120, 170).
    return {Origin.Px + Rnd(Scale * (point.x() - Offset.x())),
            Origin.Py - Rnd(Scale * (point.y() - Offset.y()))};
}

void DrawExtents::Reset(int width, int height)
{
    // Minima start at the image size and maxima at 0, so the first Take sets all four pixel
    // bounds.
    MinPx = width;
    MinPy = height;
    MaxPx = 0;
    MaxPy = 0;
    MinX = MinY = std::numeric_limits<double>::max();
    MaxX = MaxY = std::numeric_limits<double>::lowest();
}

void DrawExtents::Take(QPoint pixel, const ProfilePlacing &placing)
{
    MinPx = std::min(MinPx, pixel.x());
    MinPy = std::min(MinPy, pixel.y());
    MaxPx = std::max(MaxPx, pixel.x());
    MaxPy = std::max(MaxPy, pixel.y());
    // The profile extremes come from the rounded pixel measured about the origin, without the
    // placing's offset.
    const double x = (pixel.x() - placing.Origin.Px) / placing.Scale;
    const double y = (placing.Origin.Py - pixel.y()) / placing.Scale;
    MinX = std::min(MinX, x);
    MinY = std::min(MinY, y);
    MaxX = std::max(MaxX, x);
    MaxY = std::max(MaxY, y);
}

FillKind FragmentFillKind(const QString &code)
{
    // A code starting with u is a cutout; any other code, the empty one too, is massive.
    return code.startsWith(u'u') ? FillKind::Cutout : FillKind::Massive;
}

int FragmentSymmetry(const QString &code)
{
    // The second character, 0 to 4, is the symmetry; thin-walled codes, one-character codes and
    // other characters give 0. FragmentContours adds the image across the y axis for 1, across the
    // x axis for 2, through the origin for 3, and all three for 4.
    if (code.size() < 2 || IsThinWalledCode(code)) return 0;
    const int digit = code[1].digitValue();
    return digit >= 0 && digit <= 4 ? digit : 0;
}

void DrawAxes(Canvas &canvas, bool withArrows, const ProfileOrigin &origin)
{
    const int w = canvas.width();
    const int h = canvas.height();
    // With arrows, the axes stop 5 pixels from the edges, where the arrow tips sit.
    const int m = withArrows ? 5 : 0;
    const int ox = origin.Px;
    const int oy = origin.Py;
    SetPen(canvas, ProfileAxisColour, 1);
    Line(canvas, {m, oy}, {w - m, oy});
    Line(canvas, {ox, m}, {ox, h - m});
    if (!withArrows) return;
    Line(canvas, {w - 12, oy - 2}, {w - 5, oy});
    LineTo(canvas, {w - 12, oy + 2});
    Line(canvas, {ox - 2, 12}, {ox, 5});
    LineTo(canvas, {ox + 2, 12});
    canvas.font().size = 7;
    canvas.font().color = ProfileAxisColour;
    canvas.textOut(w - 16, oy - 20, QStringLiteral("x"));
    canvas.textOut(ox + 7, 5, QStringLiteral("y"));
}

void ClearImage(Canvas &canvas, bool withArrows, const ProfileOrigin &origin)
{
    canvas.brush() = CanvasBrush{0x000000, BrushStyle::Solid};
    canvas.fillRect(0, 0, canvas.width(), canvas.height());
    DrawAxes(canvas, withArrows, origin);
}

std::vector<std::vector<QPointF>> FragmentContours(const f_VS &points, int symmetry, double scale,
                                                   const NumberLocale &locale)
{
    std::vector<QPointF> contour;
    // Where each row left the contour, for a return point that names it.
    std::vector<QPointF> rowEnds(points.size());
    QPointF previous;
    bool started = false;
    for (size_t j = 0; j < points.size(); ++j) {
        const std::vector<QString> &point = points[j];
        if (IsDeletedEntry(point)) continue;
        const QString type = EntryField(point, PointTypeField);
        // A return point (O) after the start adds no vertex; it moves the arc start back to where
        // an earlier row, named by its reference, left off. A reference to its own or a later row,
        // or no reference at all, keeps the current point.
        if (started && type == u"O") {
            const std::optional<int> target = PointReference(point);
            if (target && *target >= 0 && static_cast<size_t>(*target) < j)
                previous = rowEnds[static_cast<size_t>(*target)];
            rowEnds[j] = previous;
            continue;
        }
        const QPointF at(ParseNumber(EntryField(point, PointXField), locale),
                         ValueOrZero(EntryField(point, PointYField), locale));
        // The first row that is not deleted opens the contour whatever its type, a return point
        // included.
        if (!started) {
            started = true;
            contour.push_back(at);
            previous = at;
        } else if (type == u"G") {
            contour.push_back(at);
            previous = at;
        } else if (type == u"D" || type == u"S") {
            const double sweep = ValueOrZero(EntryField(point, PointAngleField), locale);
            previous = AppendArc(contour, previous, at, sweep, scale);
        } else {
            // Any other type adds no vertex and only sets where a following arc starts.
            previous = at;
        }
        rowEnds[j] = previous;
    }
    if (contour.empty()) return {};

    std::vector<std::vector<QPointF>> images{contour};
    if (symmetry == 1 || symmetry == 4) images.push_back(Mirrored(contour, -1.0, 1.0));
    if (symmetry == 2 || symmetry == 4) images.push_back(Mirrored(contour, 1.0, -1.0));
    if (symmetry == 3 || symmetry == 4) images.push_back(Mirrored(contour, -1.0, -1.0));
    return images;
}

void DrawFragment(Canvas &canvas, const f_VS &points, const QString &code, FillKind fill,
                  const ProfilePlacing &placing, const NumberLocale &locale, DrawExtents *extents)
{
    const auto contours = FragmentContours(points, FragmentSymmetry(code), placing.Scale, locale);
    SetPen(canvas, ContourColour, 1);
    canvas.brush() = CanvasBrush{fill == FillKind::Cutout ? CutoutFillColour : MassiveFillColour,
                                 BrushStyle::Solid};
    for (const auto &contour : contours) {
        const std::vector<QPoint> pixels = Pixels(contour, placing);
        if (extents) {
            for (const QPoint &pixel : pixels)
                extents->Take(pixel, placing);
        }
        // A contour that rounds to a single pixel is not filled, yet it still counts in the
        // extents.
        if (pixels.size() >= 2) canvas.polygon(pixels);
    }
    canvas.brush() = CanvasBrush{0x000000, BrushStyle::Solid};
}

std::vector<int> FragmentsToDraw(const ProfileContent &profile, bool all, int current)
{
    std::vector<int> material;
    std::vector<int> cutouts;
    for (int i = 0; i < profile.FragmentCount(); ++i) {
        if (!all && i != current) continue;
        const std::vector<QString> &fragment = profile.FragmentTable[static_cast<size_t>(i)];
        if (IsDeletedEntry(fragment) || static_cast<size_t>(i) >= profile.PointTables.size())
            continue;
        const QString code = EntryField(fragment, FragmentCodeField);
        (FragmentFillKind(code) == FillKind::Cutout ? cutouts : material).push_back(i);
    }
    // Cutouts follow the material, each group in table order, so fragments 0 cutout, 1 massive and
    // 2 massive are drawn as 1, 2, 0.
    material.insert(material.end(), cutouts.begin(), cutouts.end());
    return material;
}

void DrawMassive(Canvas &canvas, const ProfileContent &profile, bool all, int current,
                 const ProfilePlacing &placing, bool editorImage, const NumberLocale &locale,
                 DrawExtents &extents)
{
    extents.Reset(canvas.width(), canvas.height());
    ClearImage(canvas, editorImage, placing.Origin);
    for (const int i : FragmentsToDraw(profile, all, current)) {
        const QString code =
            EntryField(profile.FragmentTable[static_cast<size_t>(i)], FragmentCodeField);
        DrawFragment(canvas, profile.PointTables[static_cast<size_t>(i)], code,
                     FragmentFillKind(code), placing, locale, &extents);
    }
    // Extremes are marked only for the editor image and only when the extents are not empty.
    if (editorImage && !extents.Empty()) MarkExtremes(canvas, extents);
}
