/*
 * Paints a gauge into a 32-bit image in two passes, each drawn on a black overlay and combined
 * into the image by exclusive-or. Since the image starts black, the first pass, the figure of the
 * gauge's kind, keeps its own colours. The second pass, the percentage in white, inverts the
 * figure under each letter. A single border insets the painting edges by one pixel on every side.
 */
#include "GaugeImage.h"

#include "TBltBitmap.h"

#include <QFontMetrics>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Edges as left, top, right, bottom; right and bottom lie just outside.
struct Edges
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

QRect ToRect(const Edges &e)
{
    return QRect(e.left, e.top, e.right - e.left, e.bottom - e.top);
}

void FillEdges(QPainter &painter, const Edges &e, const QColor &colour)
{
    if (e.right <= e.left || e.bottom <= e.top) return;
    painter.fillRect(ToRect(e), colour);
}

// The outline of a shape drawn with a one-pixel pen stays inside its edges.
QRect OutlineRect(const Edges &e)
{
    return QRect(e.left, e.top, e.right - e.left - 1, e.bottom - e.top - 1);
}

int Nearest(double value)
{
    return int(std::nearbyint(value));
}

// Angle of a point seen from the centre of the bounding edges, in degrees
// counter-clockwise from the positive x axis (screen y grows downwards).
double AngleOf(const Edges &e, int x, int y)
{
    const double cx = (e.left + e.right) / 2.0;
    const double cy = (e.top + e.bottom) / 2.0;
    return std::atan2(cy - y, x - cx) * 180.0 / std::numbers::pi;
}

// Pie of the ellipse within the edges, counter-clockwise from the ray through
// (x1, y1) to the ray through (x2, y2); equal rays give the whole ellipse.
void DrawPie(QPainter &painter, const Edges &e, int x1, int y1, int x2, int y2)
{
    const double start = AngleOf(e, x1, y1);
    double span = AngleOf(e, x2, y2) - start;
    // Whole turns are added until the span is positive: going from 90 to 0 degrees gives -90, then
    // 270, a counter-clockwise sweep through the left side.
    while (span <= 0.0)
        span += 360.0;
    // QPainter takes angles in sixteenths of a degree.
    painter.drawPie(OutlineRect(e), Nearest(start * 16.0), Nearest(span * 16.0));
}

void DrawBar(QPainter &painter, const GaugeLook &look, const Edges &r)
{
    const int w = r.right - r.left + 1;
    const int h = r.bottom - r.top + 1;
    FillEdges(painter, r, look.BackColor);
    if (look.Kind == gkHorizontalBar) {
        // A percent over 100 is capped at the bar's length; a negative percent gives a fill that
        // is skipped.
        const auto fill = std::min<std::int64_t>(ScaleByPercent(look.Percent, w), w);
        if (fill > 0) FillEdges(painter, {r.left, r.top, int(fill), h}, look.ForeColor);
        return;
    }
    auto fill = ScaleByPercent(look.Percent, h);
    // The fill is capped one short of the height so that its top, h - fill, stays at least 1: with
    // h 20, 40 percent gives fill 8 and top 12, and 100 percent gives fill 19.
    if (fill >= h) fill = h - 1;
    if (fill > 0) FillEdges(painter, {r.left, int(h - fill), w, h}, look.ForeColor);
}

void DrawPieFigure(QPainter &painter, const GaugeLook &look, const Edges &r, int extra)
{
    const int w = r.right - r.left + extra;
    const int h = r.bottom - r.top + extra;
    const Edges ellipse{r.left, r.top, w, h};
    FillEdges(painter, r, look.Color);
    painter.setPen(QPen(look.ForeColor, 1));
    painter.setBrush(look.BackColor);
    painter.drawEllipse(OutlineRect(ellipse));
    if (look.Percent <= 0) return;
    painter.setBrush(look.ForeColor);
    // The point moves clockwise on screen from the ellipse's top: 25 percent gives a = pi and the
    // point (w, h/2) at the right, 50 percent the bottom and 75 percent the left. The pie then
    // sweeps counter-clockwise from that point back to the top. At 100 percent the point equals
    // the end ray, which fills the whole ellipse.
    const double a = (double(look.Percent) / 50.0 + 0.5) * std::numbers::pi;
    const int x = Nearest((w / 2) * (1.0 - std::cos(a)));
    const int y = Nearest((h / 2) * (1.0 - std::sin(a)));
    DrawPie(painter, ellipse, x, y, w / 2, 0);
}

void DrawNeedleFigure(QPainter &painter, const GaugeLook &look, const Edges &r, int extra,
                      int imageWidth)
{
    const int w = r.right - r.left + extra;
    const int h = r.bottom - r.top + extra;
    FillEdges(painter, r, look.Color);
    painter.setPen(QPen(look.ForeColor, 1));
    painter.setBrush(look.BackColor);
    // The upper half of an ellipse twice as high as the painting area.
    DrawPie(painter, {r.left, r.top, w, 2 * h - 1}, r.left + w, r.bottom - 1, r.left, r.bottom - 1);
    painter.drawLine(r.left, r.bottom, r.left + w, r.bottom);
    if (look.Percent <= 0) return;
    // The needle pivots at the middle of the image's width on the last row inside the edges: 50
    // percent gives a = pi/2 and points straight up to y 0, and 100 percent lies flat to the right
    // at x 2m.
    const double a = double(look.Percent) / 100.0 * std::numbers::pi;
    const int m = imageWidth / 2;
    const int x = Nearest(m * (1.0 - std::cos(a)));
    const int y = Nearest((r.bottom - 1) * (1.0 - std::sin(a)));
    painter.drawLine(m, r.bottom - 1, x, y);
}

void DrawFigure(QImage &overlay, const GaugeLook &look, const Edges &r)
{
    QPainter painter(&overlay);
    // Without antialiasing every pixel of the overlay is either black or a solid colour, so the
    // exclusive-or blends nothing.
    painter.setRenderHint(QPainter::Antialiasing, false);
    const int extra = look.BorderStyle == TBorderStyle::bsSingle ? 1 : 0;
    switch (look.Kind) {
    case gkText:
        FillEdges(painter, r, look.BackColor);
        break;
    case gkHorizontalBar:
    case gkVerticalBar:
        DrawBar(painter, look, r);
        break;
    case gkPie:
        DrawPieFigure(painter, look, r, extra);
        break;
    case gkNeedle:
        DrawNeedleFigure(painter, look, r, extra, overlay.width());
        break;
    }
}

// White text on black; combined by exclusive-or it inverts what lies beneath.
void DrawText(QImage &overlay, const GaugeLook &look, const Edges &r)
{
    const QString text = QStringLiteral("%1%").arg(look.Percent);
    QFont font = look.Font;
    font.setStyleStrategy(QFont::NoAntialias); // keeps every pixel an exact inversion
    const QFontMetrics metrics(font, &overlay);
    // The text is centred in the edges; text wider than them gets a negative x and is cut by the
    // clip below.
    const int x = ((r.right - r.left + 1) - metrics.horizontalAdvance(text)) / 2;
    const int y = ((r.bottom - r.top + 1) - metrics.height()) / 2;
    QPainter painter(&overlay);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.setClipRect(ToRect(r));
    painter.drawText(x, y + metrics.ascent(), text);
}

void XorInto(QImage &image, const QImage &overlay)
{
    for (int y = 0; y < image.height(); ++y) {
        auto *target = reinterpret_cast<QRgb *>(image.scanLine(y));
        const auto *source = reinterpret_cast<const QRgb *>(overlay.constScanLine(y));
        // Two opaque pixels cancel each other's alpha to 0, which the OR restores: 0xFF000000 ^
        // 0xFF336699 gives 0x00336699, stored as 0xFF336699.
        for (int x = 0; x < image.width(); ++x)
            target[x] = (target[x] ^ source[x]) | 0xFF000000u;
    }
}

} // namespace

std::int64_t ScaleByPercent(std::int64_t percent, std::int64_t length)
{
    // C++ integer division truncates toward zero: 33 percent of 10 gives 3, and -33 percent gives
    // -3.
    return percent * length / 100;
}

QImage PaintGaugeImage(const GaugeLook &look, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull()) return image;
    image.fill(Qt::black);
    Edges r{0, 0, size.width(), size.height()};
    if (look.BorderStyle == TBorderStyle::bsSingle) r = {1, 1, r.right - 1, r.bottom - 1};

    TBltBitmap figure;
    figure.MakeLike(image);
    figure.fill(Qt::black);
    DrawFigure(figure, look, r);
    XorInto(image, figure);

    if (look.ShowText) {
        TBltBitmap text;
        text.MakeLike(image);
        text.fill(Qt::black);
        DrawText(text, look, r);
        XorInto(image, text);
    }
    return image;
}
