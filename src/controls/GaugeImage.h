// Drawing of the progress gauge as an image: the figure of its kind, and the
// percentage over it in the inverse of the colours beneath.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QSize>
#include <cstdint>

enum TGaugeKind : std::uint8_t { gkText, gkHorizontalBar, gkVerticalBar, gkPie, gkNeedle };

enum class TBorderStyle : std::uint8_t { bsNone, bsSingle };

// Everything the picture of a gauge depends on.
struct GaugeLook
{
    TGaugeKind Kind = gkHorizontalBar;
    TBorderStyle BorderStyle = TBorderStyle::bsSingle;
    bool ShowText = true;
    QColor ForeColor = Qt::black;
    QColor BackColor = Qt::white;
    QColor Color = Qt::lightGray; // the control's own colour around pie and needle
    QFont Font;
    std::int64_t Percent = 0;
};

// Trunc(percent · 0.01 · length) in exact integer arithmetic.
std::int64_t ScaleByPercent(std::int64_t percent, std::int64_t length);

QImage PaintGaugeImage(const GaugeLook &look, QSize size);
