#include "DialogGlyphs.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <cmath>

namespace {

const QColor BeamColour(40, 40, 40);
const QColor SupportColour(0, 90, 170);
const QColor LoadColour(200, 30, 30);

// The same picture whether the button is enabled or not: the dialogs show it
// on a disabled panel.
QIcon Glyph(void (*draw)(QPainter &))
{
    QImage image(GlyphSize, GlyphSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        draw(painter);
    }
    const QPixmap pixmap = QPixmap::fromImage(image);
    QIcon icon;
    icon.addPixmap(pixmap, QIcon::Normal);
    icon.addPixmap(pixmap, QIcon::Disabled);
    return icon;
}

void Beam(QPainter &painter, double y)
{
    painter.setPen(QPen(BeamColour, 3, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(2, y), QPointF(30, y));
}

void Hatching(QPainter &painter, double left, double right, double y)
{
    painter.setPen(QPen(SupportColour, 2));
    painter.drawLine(QPointF(left, y), QPointF(right, y));
    painter.setPen(QPen(SupportColour, 1));
    for (double x = left + 2; x <= right; x += 5)
        painter.drawLine(QPointF(x, y), QPointF(x - 4, y + 4));
}

void Spring(QPainter &painter, double x, double top, double bottom)
{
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
    for (double y = 6; y <= 28; y += 5)
        painter.drawLine(QPointF(8, y), QPointF(3, y + 4));
}

void PropSupport(QPainter &painter)
{
    // A pendulum: a link with hinges at both ends.
    Beam(painter, 6);
    painter.setPen(QPen(SupportColour, 2));
    painter.drawLine(QPointF(16, 9), QPointF(16, 23));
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
    painter.drawArc(QRectF(22, 2, 8, 8), 30 * 16, 280 * 16);
    Hatching(painter, 8, 24, 25);
}

void Foundation(QPainter &painter)
{
    // Springs all along the beam.
    Beam(painter, 6);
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
    for (double x = 4; x <= 28; x += 8)
        Arrow(painter, QPointF(x, 4), QPointF(x, 24), 5);
}

} // namespace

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
