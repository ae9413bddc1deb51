#pragma once

#include "CanvasBrush.h"
#include "CanvasFont.h"
#include "CanvasPen.h"
#include "FloodFill.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <cstdint>
#include <span>

class QPainter;

enum class CopyMode {
    SourceCopy,  // the source replaces the target
    SourceInvert // target and source combined by exclusive or
};

// Drawing surface over an image that someone else owns, in the manner of the
// scheme and profile images: pen, brush and font keep their settings between
// calls, and single pixels are written and read back as a hit-test map.
//
// Everything is drawn without antialiasing, so that the image holds only the
// colours that were drawn; the image is kept in Format_RGB32 for exact colours.
// All colours are $BBGGRR values (Colors.h).
//
// Pixel conventions:
// - lines include both end points; a pen wider than 1 has round ends and
//   joins, and a line of zero length with it leaves a dot;
// - boxes (rectangle, ellipse, pie, fillRect) run from (x1, y1) up to but
//   excluding (x2, y2), so the box (x - 5, y - 5)-(x + 6, y + 6) is centred
//   on (x, y); corners given in any order are sorted;
// - a polygon is filled with the brush and outlined with the pen;
// - text is placed by the top-left corner of its cell; a solid brush paints
//   the cell first, a clear brush leaves the background.
//
// An empty image, coordinates far outside and empty point lists draw nothing
// and never fail. Text needs a QGuiApplication; without one it draws nothing
// and measures 0.
class Canvas
{
public:
    explicit Canvas(QImage &image);
    Canvas(const Canvas &) = delete;
    Canvas &operator=(const Canvas &) = delete;

    QImage &image() { return *image_; }
    const QImage &image() const { return *image_; }
    int width() const { return image_->width(); }
    int height() const { return image_->height(); }
    QRect clipRect() const { return image_->rect(); }

    CanvasPen &pen() { return pen_; }
    const CanvasPen &pen() const { return pen_; }
    CanvasBrush &brush() { return brush_; }
    const CanvasBrush &brush() const { return brush_; }
    CanvasFont &font() { return font_; }
    const CanvasFont &font() const { return font_; }

    QPoint penPos() const { return penPos_; }
    void moveTo(int x, int y);
    // Draws from the pen position to (x, y), which becomes the pen position.
    void lineTo(int x, int y);
    // Lines through the points; the pen position stays.
    void polyline(std::span<const QPoint> points);

    void rectangle(int x1, int y1, int x2, int y2);
    void fillRect(int x1, int y1, int x2, int y2);
    void fillRect(const QRect &rect);
    void ellipse(int x1, int y1, int x2, int y2);
    // The part of the ellipse in the box that runs counter-clockwise from
    // the ray towards (startX, startY) to the ray towards (endX, endY).
    void pie(int x1, int y1, int x2, int y2, int startX, int startY, int endX, int endY);
    void polygon(std::span<const QPoint> points);

    // Paints the area at (x, y) with the brush colour; a clear brush paints
    // nothing. Border: up to pixels of the colour; Surface: the connected
    // pixels of the colour.
    void floodFill(int x, int y, uint32_t color, FillStyle style);

    // Leaves the pen position at the end of the text (x + width, y).
    void textOut(int x, int y, const QString &text);
    // Text at (x, y) clipped to the rectangle; a solid brush paints the
    // whole rectangle first.
    void textRect(const QRect &rect, int x, int y, const QString &text);
    QSize textExtent(const QString &text) const;
    int textWidth(const QString &text) const { return textExtent(text).width(); }
    int textHeight(const QString &text) const { return textExtent(text).height(); }

    // Outside the image: reading gives kNoColour, writing does nothing.
    uint32_t pixel(int x, int y) const;
    void setPixel(int x, int y, uint32_t color);

    // Places the source image with its top-left corner at (x, y).
    void draw(int x, int y, const QImage &source, CopyMode mode = CopyMode::SourceCopy);

private:
    bool ready();
    void preparePainter(QPainter &painter) const;
    void applyPen(QPainter &painter) const;
    void applyBrush(QPainter &painter) const;
    void strokeLine(QPainter &painter, QPoint from, QPoint to) const;
    void drawTextAt(const QRect &clip, int x, int y, const QString &text, const QRect &opaque);

    QImage *image_;
    CanvasPen pen_;
    CanvasBrush brush_;
    CanvasFont font_;
    QPoint penPos_;
};
