/*
 * Draws on a QImage held in 32-bit RGB. Each call opens its own painter with antialiasing off,
 * applies the current pen and brush, and clamps or clips coordinates to ±2^24 so that far-off
 * values cannot overflow. Colours arrive as BGR values and are converted at each use. Text calls
 * do nothing without a QGuiApplication, and pixel reads outside the image return kNoColour. lineTo
 * and textOut move the pen position that moveTo sets.
 */
#include "Canvas.h"

#include "Colors.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLine>
#include <QPainter>
#include <QPen>
#include <QPolygon>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace {

// Far beyond any image; coordinates are held inside it so that box sizes and
// the painter's fixed-point arithmetic cannot overflow.
constexpr int kCoordLimit = 1 << 24;

int clampCoord(std::int64_t value)
{
    // Taking a 64-bit value lets sums such as x plus a text width be clamped before they can
    // overflow int.
    return static_cast<int>(std::clamp<std::int64_t>(value, -kCoordLimit, kCoordLimit));
}

QPoint clampPoint(QPoint p)
{
    return {clampCoord(p.x()), clampCoord(p.y())};
}

bool withinLimit(QPoint p)
{
    // The absolute value is taken in 64 bits, so the most negative int does not overflow.
    return std::abs(static_cast<std::int64_t>(p.x())) <= kCoordLimit &&
           std::abs(static_cast<std::int64_t>(p.y())) <= kCoordLimit;
}

// Cuts the line to the coordinate limit (Liang-Barsky); false when it misses.
bool clipToLimit(QPoint &a, QPoint &b)
{
    // Each pair p, q tests one side of the square of half-width kCoordLimit: p is the motion
    // towards that side and q the distance still inside it. Where p is 0 the line runs parallel to
    // the side and misses only when it lies outside. Example: from x = -2^25 to x = 0 with y = 0,
    // the left side gives t = -2^24 / -2^25 = 0.5, so t0 = 0.5 and the start moves to x = -2^24.
    const double x0 = a.x(), y0 = a.y();
    const double dx = static_cast<double>(b.x()) - x0, dy = static_cast<double>(b.y()) - y0;
    double t0 = 0.0, t1 = 1.0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x0 + kCoordLimit, kCoordLimit - x0, y0 + kCoordLimit, kCoordLimit - y0};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0.0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    const auto at = [&](double t) {
        return QPoint(clampCoord(std::llround(x0 + t * dx)), clampCoord(std::llround(y0 + t * dy)));
    };
    const QPoint from = at(t0);
    b = at(t1);
    a = from;
    return true;
}

// A box given by two corners, the second one excluded, in sorted order.
struct Box
{
    int left;
    int top;
    int width;
    int height;

    // The corners are sorted and clamped, so width and height are never negative; (10, 10, 10, 20)
    // gives width 0 and counts as empty.
    Box(int x1, int y1, int x2, int y2)
    {
        const int l = clampCoord(std::min(x1, x2)), r = clampCoord(std::max(x1, x2));
        const int t = clampCoord(std::min(y1, y2)), b = clampCoord(std::max(y1, y2));
        left = l;
        top = t;
        width = r - l;
        height = b - t;
    }

    bool empty() const { return width <= 0 || height <= 0; }
    QRect area() const { return {left, top, width, height}; }
    // The painter draws an outline one pixel beyond the rectangle's size.
    QRect outline() const { return {left, top, width - 1, height - 1}; }
};

bool haveGuiApplication()
{
    // Font metrics and text drawing need a GUI application; a bare core application has none.
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr;
}

// Angle in sixteenths of a degree of the point on the ellipse's radius
// towards (x, y), counter-clockwise from three o'clock as on the screen.
int ellipseAngle(const QRect &r, int x, int y)
{
    // Dividing by the radii maps the ellipse onto a circle before atan2, and y is negated because
    // screen y grows downwards; each radius is at least half a pixel, so neither divisor is zero.
    // A point straight above the centre gives 90 degrees, that is 1440.
    const double cx = r.left() + r.width() / 2.0, cy = r.top() + r.height() / 2.0;
    const double rx = std::max(r.width() / 2.0, 0.5), ry = std::max(r.height() / 2.0, 0.5);
    const double a = std::atan2(-(y - cy) / ry, (x - cx) / rx);
    return static_cast<int>(std::lround(a * 180.0 / std::numbers::pi * 16.0));
}

} // namespace

Canvas::Canvas(QImage &image) : image_(&image)
{
    // The image is converted once here; every drawing call checks again through ready(), because
    // the image is held by pointer.
    ready();
}

bool Canvas::ready()
{
    if (image_->isNull()) return false;
    // setPixel and draw write QRgb words straight into scan lines, which relies on this format.
    if (image_->format() != QImage::Format_RGB32)
        *image_ = image_->convertToFormat(QImage::Format_RGB32);
    return true;
}

void Canvas::preparePainter(QPainter &painter) const
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
}

void Canvas::applyPen(QPainter &painter) const
{
    if (pen_.style == PenStyle::Clear) {
        painter.setPen(Qt::NoPen);
        return;
    }
    // A zero or negative width is drawn as 1 pixel, and widths over 1000 are capped.
    const int width = std::clamp(pen_.width, 1, 1000);
    QPen pen(ColorFromBGR(pen_.color));
    pen.setWidth(width);
    // A thin square-ended line covers exactly its two end points; wide lines
    // get round ends so that strokes meeting at a point join cleanly.
    pen.setCapStyle(width == 1 ? Qt::SquareCap : Qt::RoundCap);
    pen.setJoinStyle(width == 1 ? Qt::MiterJoin : Qt::RoundJoin);
    if (pen_.style == PenStyle::Dash)
        pen.setStyle(Qt::DashLine);
    else if (pen_.style == PenStyle::Dot)
        pen.setStyle(Qt::DotLine);
    painter.setPen(pen);
}

void Canvas::applyBrush(QPainter &painter) const
{
    if (brush_.style == BrushStyle::Clear)
        painter.setBrush(Qt::NoBrush);
    else
        painter.setBrush(ColorFromBGR(brush_.color));
}

void Canvas::strokeLine(QPainter &painter, QPoint from, QPoint to) const
{
    // Clipping runs only when an end lies past the limit; a line that misses the square entirely
    // draws nothing.
    if ((!withinLimit(from) || !withinLimit(to)) && !clipToLimit(from, to)) return;
    // A line of no length is drawn as a single point.
    if (from == to)
        painter.drawPoint(from);
    else
        painter.drawLine(from, to);
}

void Canvas::moveTo(int x, int y)
{
    penPos_ = {x, y};
}

void Canvas::lineTo(int x, int y)
{
    const QPoint from = penPos_;
    penPos_ = {x, y};
    // The pen position moves even when nothing is drawn, so the next lineTo starts from here.
    if (pen_.style == PenStyle::Clear || !ready()) return;
    QPainter painter(image_);
    preparePainter(painter);
    applyPen(painter);
    strokeLine(painter, from, penPos_);
}

void Canvas::polyline(std::span<const QPoint> points)
{
    if (points.empty() || pen_.style == PenStyle::Clear || !ready()) return;
    QPainter painter(image_);
    preparePainter(painter);
    applyPen(painter);
    // A single point draws one dot; with more points each segment is stroked in turn, all with one
    // painter.
    if (points.size() == 1) strokeLine(painter, points[0], points[0]);
    for (std::size_t i = 1; i < points.size(); ++i)
        strokeLine(painter, points[i - 1], points[i]);
}

void Canvas::rectangle(int x1, int y1, int x2, int y2)
{
    const Box box(x1, y1, x2, y2);
    if (box.empty() || !ready()) return;
    QPainter painter(image_);
    preparePainter(painter);
    // The fill covers the whole box. The outline then goes on its border with the brush removed,
    // so it does not fill a second time.
    if (brush_.style == BrushStyle::Solid) painter.fillRect(box.area(), ColorFromBGR(brush_.color));
    if (pen_.style == PenStyle::Clear) return;
    applyPen(painter);
    painter.setBrush(Qt::NoBrush);
    // A 1x1 box has an outline of size 0, so it is drawn as a point instead.
    if (box.width == 1 && box.height == 1)
        painter.drawPoint(box.left, box.top);
    else
        painter.drawRect(box.outline());
}

void Canvas::fillRect(int x1, int y1, int x2, int y2)
{
    const Box box(x1, y1, x2, y2);
    if (box.empty() || brush_.style == BrushStyle::Clear || !ready()) return;
    QPainter painter(image_);
    preparePainter(painter);
    painter.fillRect(box.area(), ColorFromBGR(brush_.color));
}

void Canvas::fillRect(const QRect &rect)
{
    fillRect(rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height());
}

void Canvas::ellipse(int x1, int y1, int x2, int y2)
{
    const Box box(x1, y1, x2, y2);
    if (box.empty() || !ready()) return;
    QPainter painter(image_);
    preparePainter(painter);
    applyPen(painter);
    applyBrush(painter);
    // The painter draws nothing for an ellipse of no extent.
    if (box.width == 1 && box.height == 1 && pen_.style != PenStyle::Clear)
        painter.drawPoint(box.left, box.top);
    else
        painter.drawEllipse(box.outline());
}

void Canvas::pie(int x1, int y1, int x2, int y2, int startX, int startY, int endX, int endY)
{
    const Box box(x1, y1, x2, y2);
    if (box.empty() || !ready()) return;
    const QRect rect = box.outline();
    // The start and end angles come from the rays out to the two given points; the pie runs
    // counter-clockwise from the start to the end.
    const int start = ellipseAngle(rect, startX, startY);
    int span = ellipseAngle(rect, endX, endY) - start;
    // A zero or negative span gets a full turn (5760) added: equal points draw the whole ellipse,
    // and an end before the start still runs counter-clockwise.
    if (span <= 0) span += 360 * 16;
    QPainter painter(image_);
    preparePainter(painter);
    applyPen(painter);
    applyBrush(painter);
    painter.drawPie(rect, start, span);
}

void Canvas::polygon(std::span<const QPoint> points)
{
    if (points.empty() || !ready()) return;
    QPainter painter(image_);
    preparePainter(painter);
    // The fill needs at least three points and uses the odd-even rule on clamped points; fewer
    // points get only the outline.
    if (brush_.style == BrushStyle::Solid && points.size() > 2) {
        QPolygon shape;
        shape.reserve(static_cast<qsizetype>(points.size()));
        for (const QPoint &p : points)
            shape.append(clampPoint(p));
        painter.setPen(Qt::NoPen);
        applyBrush(painter);
        painter.drawPolygon(shape, Qt::OddEvenFill);
    }
    if (pen_.style == PenStyle::Clear) return;
    // The outline is stroked edge by edge: the painter's own closed outline
    // may leave a corner pixel out.
    applyPen(painter);
    // The modulo joins the last point back to the first, closing the outline.
    for (std::size_t i = 0; i < points.size(); ++i)
        strokeLine(painter, points[i], points[(i + 1) % points.size()]);
}

void Canvas::floodFill(int x, int y, uint32_t color, FillStyle style)
{
    if (brush_.style == BrushStyle::Clear || !ready()) return;
    // The target colour and the brush colour are both converted from BGR before the image's own
    // fill routine runs.
    FloodFillImage(*image_, x, y, RgbFromBGR(color), style, RgbFromBGR(brush_.color));
}

void Canvas::drawTextAt(const QRect &clip, int x, int y, const QString &text, const QRect &opaque)
{
    QPainter painter(image_);
    preparePainter(painter);
    painter.setClipRect(clip);
    if (brush_.style == BrushStyle::Solid) painter.fillRect(opaque, ColorFromBGR(brush_.color));
    const QFont font = font_.toQFont();
    painter.setFont(font);
    painter.setPen(ColorFromBGR(font_.color));
    // Callers give the top of the text; adding the ascent gives the baseline the painter draws
    // from.
    painter.drawText(QPoint(x, y + QFontMetrics(font).ascent()), text);
}

void Canvas::textOut(int x, int y, const QString &text)
{
    x = clampCoord(x);
    y = clampCoord(y);
    const QSize extent = textExtent(text);
    // The pen moves to the right end of the text even when nothing is drawn, so the next textOut
    // continues from there.
    penPos_ = {clampCoord(static_cast<std::int64_t>(x) + extent.width()), y};
    if (text.isEmpty() || !haveGuiApplication() || !ready()) return;
    // With a solid brush, the box the text covers is filled first.
    drawTextAt(image_->rect(), x, y, text, QRect(QPoint(x, y), extent));
}

void Canvas::textRect(const QRect &rect, int x, int y, const QString &text)
{
    if (!haveGuiApplication() || !ready()) return;
    const Box box(rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height());
    // The box is cut to the image; an empty result draws nothing, and with a solid brush the whole
    // remaining box is filled.
    const QRect clip = box.area() & image_->rect();
    if (box.empty() || clip.isEmpty()) return;
    drawTextAt(clip, clampCoord(x), clampCoord(y), text, clip);
}

QSize Canvas::textExtent(const QString &text) const
{
    if (!haveGuiApplication()) return {0, 0};
    const QFontMetrics metrics(font_.toQFont());
    return {metrics.horizontalAdvance(text), metrics.height()};
}

uint32_t Canvas::pixel(int x, int y) const
{
    // Reads outside the image return kNoColour and never touch memory.
    if (x < 0 || y < 0 || x >= image_->width() || y >= image_->height()) return kNoColour;
    return BGRFromRgb(image_->pixel(x, y));
}

void Canvas::setPixel(int x, int y, uint32_t color)
{
    if (x < 0 || y < 0 || x >= image_->width() || y >= image_->height() || !ready()) return;
    reinterpret_cast<QRgb *>(image_->scanLine(y))[x] = RgbFromBGR(color);
}

void Canvas::draw(int x, int y, const QImage &source, CopyMode mode)
{
    if (source.isNull() || !ready()) return;
    const QImage src = source.convertToFormat(QImage::Format_RGB32);
    // Only the overlap of the source, placed at (x, y), with the image is copied; for example x =
    // -5 with a source 20 wide copies source columns 5 to 19 to target columns 0 to 14.
    const std::int64_t left = std::max<std::int64_t>(0, x);
    const std::int64_t top = std::max<std::int64_t>(0, y);
    const std::int64_t right =
        std::min<std::int64_t>(image_->width(), static_cast<std::int64_t>(x) + src.width());
    const std::int64_t bottom =
        std::min<std::int64_t>(image_->height(), static_cast<std::int64_t>(y) + src.height());
    for (std::int64_t ty = top; ty < bottom; ++ty) {
        auto *target = reinterpret_cast<QRgb *>(image_->scanLine(static_cast<int>(ty)));
        const auto *from =
            reinterpret_cast<const QRgb *>(src.constScanLine(static_cast<int>(ty - y)));
        for (std::int64_t tx = left; tx < right; ++tx) {
            const QRgb s = from[tx - x];
            // Any mode other than SourceCopy XORs the source into the target and forces full
            // alpha.
            target[tx] = mode == CopyMode::SourceCopy ? s : (0xFF000000u | (target[tx] ^ s));
        }
    }
}
