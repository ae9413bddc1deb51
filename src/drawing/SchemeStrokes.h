// Small drawing steps that the symbol and scheme routines share.
#pragma once

#include "Canvas.h"

#include <QPoint>
#include <cstdint>

inline void SetPen(Canvas &canvas, uint32_t colour, int width)
{
    canvas.pen().color = colour;
    canvas.pen().width = width;
    canvas.pen().style = PenStyle::Solid;
}

inline void Line(Canvas &canvas, QPoint from, QPoint to)
{
    canvas.moveTo(from.x(), from.y());
    canvas.lineTo(to.x(), to.y());
}

inline void LineTo(Canvas &canvas, QPoint to)
{
    canvas.lineTo(to.x(), to.y());
}

// The point mirrored through the anchor (X, Y).
inline QPoint Reflected(QPoint p, int X, int Y)
{
    return {2 * X - p.x(), 2 * Y - p.y()};
}
