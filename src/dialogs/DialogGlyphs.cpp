/*
 * Draws the button icons for sections, supports, loads and cross-section shapes with QPainter at
 * run time, so no picture files are needed. Most icons go through Glyph, which runs a drawing
 * function on a transparent, antialiased image and registers the same pixmap for the normal and
 * the disabled mode. SectionGlyph paints its own two pixmaps instead, dark and grey. The support
 * and load pictures are built from Beam, Hatching, Spring and Arrow on a 32 by 32 grid with y
 * pointing down. The shape pictures are QPainterPath outlines centred on the origin with y
 * pointing up, and a hollow shape is its outer path minus its inner one.
 */
#include "DialogGlyphs.h"

#include "CrossSectionValues.h"
#include "StandardShapes.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>

namespace {

// BeamColour is also the normal colour of the section glyphs, so beams and section buttons match.
const QColor BeamColour(40, 40, 40);
const QColor SupportColour(0, 90, 170);
const QColor LoadColour(200, 30, 30);

// The same picture whether the button is enabled or not: the dialogs show it
// on a disabled panel.
QIcon Glyph(const std::function<void(QPainter &)> &draw, QSize size = {GlyphSize, GlyphSize})
{
    // The transparent fill leaves every unpainted pixel see-through over the button's background.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The painter lives in its own block, so it has ended before the image is turned into a
        // pixmap.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        draw(painter);
    }
    const QPixmap pixmap = QPixmap::fromImage(image);
    QIcon icon;
    icon.addPixmap(pixmap, QIcon::Normal);
    // Giving Qt an explicit Disabled pixmap stops it from deriving a greyed one.
    icon.addPixmap(pixmap, QIcon::Disabled);
    return icon;
}

void Beam(QPainter &painter, double y)
{
    // FlatCap ends the 3-pixel line exactly at x 2 and x 30 instead of half a pen width beyond.
    painter.setPen(QPen(BeamColour, 3, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(2, y), QPointF(30, y));
}

void Hatching(QPainter &painter, double left, double right, double y)
{
    painter.setPen(QPen(SupportColour, 2));
    painter.drawLine(QPointF(left, y), QPointF(right, y));
    painter.setPen(QPen(SupportColour, 1));
    // Ticks start 2 pixels in and come every 5. For left 8 and right 24 they fall at x 10, 15 and
    // 20, each slanting 4 pixels down and to the left.
    for (double x = left + 2; x <= right; x += 5)
        painter.drawLine(QPointF(x, y), QPointF(x - 4, y + 4));
}

void Spring(QPainter &painter, double x, double top, double bottom)
{
    // The height is cut into six steps and the inner vertices alternate 3.5 pixels right and left,
    // while both ends stay on the axis. For top 8 and bottom 24 the step is about 2.67, so the
    // corners lie at y ≈ 10.7, 13.3, 16, 18.7 and 21.3.
    const double step = (bottom - top) / 6;
    QPolygonF zigzag;
    zigzag << QPointF(x, top);
    for (int i = 1; i < 6; ++i)
        zigzag << QPointF(x + (i % 2 ? 3.5 : -3.5), top + i * step);
    zigzag << QPointF(x, bottom);
    painter.setPen(QPen(SupportColour, 1.4));
    painter.drawPolyline(zigzag);
}

void Arrow(QPainter &painter, QPointF from, QPointF to, double head)
{
    painter.setPen(QPen(LoadColour, 2));
    painter.drawLine(from, to);
    // d is the unit direction of the shaft and n is perpendicular to it. The head's tip is at to
    // and its base lies head pixels back, head wide. For (16,2) to (16,24) with head 8, d is (0,1)
    // and the base corners are (12,16) and (20,16).
    const QPointF d = (to - from) / std::hypot(to.x() - from.x(), to.y() - from.y());
    const QPointF n(-d.y(), d.x());
    painter.setPen(Qt::NoPen);
    painter.setBrush(LoadColour);
    painter.drawPolygon(QPolygonF{to, to - d * head + n * head / 2, to - d * head - n * head / 2});
}

void RigidSupport(QPainter &painter)
{
    // A clamped end: the beam held in a wall.
    Beam(painter, 16);
    painter.setPen(QPen(SupportColour, 3));
    painter.drawLine(QPointF(8, 4), QPointF(8, 28));
    painter.setPen(QPen(SupportColour, 1));
    // The wall's ticks fall at y 6, 11, 16, 21 and 26 and slant down to the left, on the side away
    // from the beam.
    for (double y = 6; y <= 28; y += 5)
        painter.drawLine(QPointF(8, y), QPointF(3, y + 4));
}

void PropSupport(QPainter &painter)
{
    // A pendulum: a link with hinges at both ends.
    Beam(painter, 6);
    painter.setPen(QPen(SupportColour, 2));
    painter.drawLine(QPointF(16, 9), QPointF(16, 23));
    // With a white brush the hinge circles are drawn open and cover the link's ends.
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(16, 9), 2.5, 2.5);
    painter.drawEllipse(QPointF(16, 23), 2.5, 2.5);
    Hatching(painter, 8, 24, 26);
}

void MultiPurposeSupport(QPainter &painter)
{
    // A point spring that may hold in every direction.
    Beam(painter, 6);
    Spring(painter, 16, 8, 24);
    painter.setPen(QPen(SupportColour, 1.4));
    // Angles are in sixteenths of a degree. Starting at 30° and running 280° counter-clockwise
    // leaves a gap around 3 o'clock, which marks the rotational spring.
    painter.drawArc(QRectF(22, 2, 8, 8), 30 * 16, 280 * 16);
    Hatching(painter, 8, 24, 25);
}

void Foundation(QPainter &painter)
{
    // Springs all along the beam.
    Beam(painter, 6);
    // Three springs stand at x 7, 16 and 25 over one long hatching.
    for (double x = 7; x <= 25; x += 9)
        Spring(painter, x, 8, 22);
    Hatching(painter, 2, 30, 23);
}

void PointForce(QPainter &painter)
{
    Beam(painter, 26);
    Arrow(painter, QPointF(16, 2), QPointF(16, 24), 8);
}

void PointMoment(QPainter &painter)
{
    Beam(painter, 22);
    painter.setPen(QPen(LoadColour, 2));
    painter.setBrush(Qt::NoBrush);
    const QRectF circle(6, 6, 20, 20);
    // The negative span runs clockwise, from 200° over the top to 340°.
    painter.drawArc(circle, 200 * 16, -220 * 16);
    // The arrow head at the arc's end, pointing along the turn.
    const QPointF tip(6.6, 19.4);
    painter.setPen(Qt::NoPen);
    painter.setBrush(LoadColour);
    painter.drawPolygon(
        QPolygonF{tip + QPointF(-1, 5), tip + QPointF(-4.5, -3), tip + QPointF(4, -1.5)});
}

void DistributedLoad(QPainter &painter)
{
    Beam(painter, 27);
    painter.setPen(QPen(LoadColour, 1.5));
    painter.drawLine(QPointF(3, 4), QPointF(29, 4));
    // Four arrows at x 4, 12, 20 and 28 hang from the line at y 4 down to just above the beam at y
    // 27.
    for (double x = 4; x <= 28; x += 8)
        Arrow(painter, QPointF(x, 4), QPointF(x, 24), 5);
}

const QColor ShapeColour(150, 150, 150);
const QColor ShapeEdgeColour(40, 40, 40);

// The shapes are drawn about the middle of the glyph, y up, in units of
// about a pixel.
void ShapePen(QPainter &painter)
{
    painter.setPen(QPen(ShapeEdgeColour, 1.2));
    painter.setBrush(ShapeColour);
}

void Ring(QPainter &painter, const QPainterPath &outer, const QPainterPath &inner)
{
    // Subtracting the inner path leaves a real hole, so the hollow stays transparent whatever fill
    // rule applies.
    ShapePen(painter);
    painter.drawPath(outer.subtracted(inner));
}

QPainterPath Rect(double width, double height)
{
    QPainterPath path;
    path.addRect(QRectF(-width / 2, -height / 2, width, height));
    return path;
}

QPainterPath Circle(double diameter)
{
    QPainterPath path;
    path.addEllipse(QPointF(0, 0), diameter / 2, diameter / 2);
    return path;
}

// A rectangle with two half circles across its width, upright.
QPainterPath Slot(double width, double length)
{
    QPainterPath path;
    // Corner radii of half the width turn both short ends into full half circles.
    path.addRoundedRect(QRectF(-width / 2, -length / 2, width, length), width / 2, width / 2);
    return path;
}

QPainterPath Polygon(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(points));
    path.closeSubpath();
    return path;
}

QPainterPath Hexagon(double acrossFlats)
{
    // For a regular hexagon the across-flats width is its corner radius times √3. Corners at 30°,
    // 90°, … put a point at the top and the flats at the sides, so across-flats is measured
    // horizontally; 28 gives a radius of about 16.2.
    const double r = acrossFlats / std::sqrt(3.0);
    QPolygonF points;
    for (int i = 0; i < 6; ++i)
        points << QPointF(r * std::cos((i + 0.5) * std::numbers::pi / 3),
                          r * std::sin((i + 0.5) * std::numbers::pi / 3));
    QPainterPath path;
    path.addPolygon(points);
    path.closeSubpath();
    return path;
}

// A circle of the diameter cut by two flats at +-half across x.
QPainterPath Flatted(double diameter, double half)
{
    // The rectangle is 2 taller than the circle, so it trims only the sides.
    return Circle(diameter).intersected(Rect(2 * half, diameter + 2));
}

// A thin-walled shape: the web up the middle and, by the rows the shape
// names, the flanges upper left, upper right, lower left and lower right.
void ThinWalled(QPainter &painter, const std::array<QString, 5> &rows)
{
    // The web is 30 high and 3 thick, and each flange is 11 long and 3 thick.
    constexpr double h = 30, flange = 11, t = 3;
    QPainterPath walls = Rect(t, h);
    const std::array<QPointF, 4> corners{QPointF(-1, 1), QPointF(1, 1), QPointF(-1, -1),
                                         QPointF(1, -1)};
    for (int row = 1; row < 5; ++row) {
        // Row 0 is never read; a "-" in rows 1 to 4 leaves out that flange.
        if (rows[row] == u'-') continue;
        const QPointF c = corners[row - 1];
        // Each flange is widened by 0.01 into the web, so simplified() merges it with the web into
        // one outline without a hairline seam. With y up, the upper-left flange spans x −12.5 to
        // −1.49 and y 12 to 15.
        const double x = c.x() < 0 ? -t / 2 - flange : t / 2 - 0.01;
        const double y = c.y() > 0 ? h / 2 - t : -h / 2;
        walls.addRect(QRectF(x, y, flange + 0.01, t));
    }
    ShapePen(painter);
    painter.drawPath(walls.simplified());
}

void Shape(QPainter &painter, int code)
{
    // Classes 1 to 10 are drawn at fixed sizes; any other class is drawn thin-walled from the
    // code's row names.
    switch (ShapeClass(code)) {
    case 1:
        ShapePen(painter);
        painter.drawPath(Rect(18, 30));
        break;
    case 2:
        Ring(painter, Rect(18, 30), Rect(10, 22));
        break;
    case 3:
        Ring(painter, Rect(20, 30), Circle(12));
        break;
    case 4:
        Ring(painter, Rect(26, 26), Rect(16, 16));
        break;
    case 5:
        ShapePen(painter);
        painter.drawPath(Circle(28));
        break;
    case 6:
        Ring(painter, Circle(28), Circle(18));
        break;
    case 7:
        Ring(painter, Slot(16, 30), Slot(8, 22));
        break;
    case 8:
        // Because y points up here, the trapezoid is wider at the top.
        Ring(painter, Polygon({{-14, 13}, {14, 13}, {7, -13}, {-7, -13}}),
             Polygon({{-8, 8}, {8, 8}, {4, -8}, {-4, -8}}));
        break;
    case 9:
        Ring(painter, Flatted(30, 10), Flatted(22, 6));
        break;
    case 10:
        Ring(painter, Hexagon(28), Hexagon(18));
        break;
    default:
        ThinWalled(painter, ShapeRowNames(code));
        break;
    }
}

// A free line drawn by hand, with the pen that draws it.
void FreeHand(QPainter &painter)
{
    QPainterPath curve;
    curve.moveTo(-12, -10);
    curve.cubicTo(-6, 14, 2, -16, 12, 10);
    painter.setPen(QPen(ShapeEdgeColour, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(curve);
    // The short round-capped red stroke at the curve's end stands for the pen.
    painter.setPen(QPen(LoadColour, 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(12, 10), QPointF(4, 2));
}

// A straight piece or a quarter circle, in the colour given.
QPixmap SectionPicture(int kind, const QColor &colour)
{
    // SectionPicture paints directly instead of going through Glyph, because the normal and
    // disabled pictures differ in colour.
    QImage image(GlyphSize, GlyphSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(colour, 3, Qt::SolidLine, Qt::RoundCap));
        painter.setBrush(Qt::NoBrush);
        // The quarter from 90° to 180° of the circle centred at (28,28) with radius 24 runs from
        // (28,4) to (4,28), so it stays inside the 32-pixel image.
        if (kind == ArcSection)
            painter.drawArc(QRectF(4, 4, 48, 48), 90 * 16, 90 * 16);
        else
            painter.drawLine(QPointF(4, 26), QPointF(28, 6));
    }
    return QPixmap::fromImage(image);
}

} // namespace

QIcon ShapeGlyph(int code)
{
    return Glyph(
        [code](QPainter &painter) {
            // The origin moves to the middle of the 32 by 38 glyph, (16,19), and y is flipped so
            // the shape paths can use y up.
            painter.translate(ShapeGlyphSize.width() / 2.0, ShapeGlyphSize.height() / 2.0);
            painter.scale(1, -1);
            // The turned shapes lie a quarter turn counter-clockwise.
            const bool turned = code == 72 || code == 92 || code == 12 || code == 15 ||
                                code == 16 || code == 19 || code == 20;
            if (turned) painter.rotate(90);
            // Code 0 draws the hand-drawn line; every other code goes to Shape, including codes
            // that are also turned.
            if (code == 0)
                FreeHand(painter);
            else
                Shape(painter, code);
        },
        ShapeGlyphSize);
}

QIcon SectionGlyph(int kind)
{
    // Greyed while the button is disabled, as the window's captions are.
    QIcon icon;
    icon.addPixmap(SectionPicture(kind, BeamColour), QIcon::Normal);
    icon.addPixmap(SectionPicture(kind, QColor(160, 160, 160)), QIcon::Disabled);
    return icon;
}

QIcon SupportGlyph(SupportButton button)
{
    switch (button) {
    case SupportButton::Rigid:
        return Glyph(RigidSupport);
    case SupportButton::Prop:
        return Glyph(PropSupport);
    case SupportButton::MultiPurpose:
        return Glyph(MultiPurposeSupport);
    case SupportButton::Foundation:
        return Glyph(Foundation);
    }
    // A button value outside the cases falls through to an empty icon.
    return {};
}

QIcon LoadGlyph(LoadButton button)
{
    switch (button) {
    case LoadButton::PointForce:
        return Glyph(PointForce);
    case LoadButton::PointMoment:
        return Glyph(PointMoment);
    case LoadButton::Distributed:
        return Glyph(DistributedLoad);
    }
    return {};
}
