/*
 * Each setter of the gauge returns early on an unchanged value, stores the new one and calls
 * repaint(), which paints at once rather than waiting for the event loop. The limits are checked
 * against each other unless the gauge is loading. Progress is kept inside the limits. Painting
 * gathers the stored look with the palette's window colour, the font and the percentage, and draws
 * the image that PaintGaugeImage builds for the widget's size.
 */
#include "TGauge.h"

#include <QPaintEvent>
#include <QPainter>
#include <limits>

TGauge::TGauge(QWidget *parent) : QWidget(parent)
{
    // The gauge paints every pixel itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(100, 100);
}

void TGauge::SetMinValue(std::int32_t value)
{
    if (value == FMinValue) return;
    // With MaxValue 100, a minimum of 150 throws, and the error names the allowed range, which
    // ends at 99. While loading, the limits may be crossed for a time.
    if (value > FMaxValue && !FLoading)
        throw GaugeRangeError(-std::numeric_limits<std::int32_t>::max(),
                              std::int64_t(FMaxValue) - 1);
    FMinValue = value;
    // Progress is raised to the new minimum, so it never lies below the range.
    if (FProgress < value) FProgress = value;
    repaint();
}

void TGauge::SetMaxValue(std::int32_t value)
{
    if (value == FMaxValue) return;
    if (value < FMinValue && !FLoading)
        throw GaugeRangeError(std::int64_t(FMinValue) + 1,
                              std::numeric_limits<std::int32_t>::max());
    FMaxValue = value;
    if (FProgress > value) FProgress = value;
    repaint();
}

void TGauge::SetProgress(std::int32_t value)
{
    // Written out rather than std::clamp: while loading the limits may be crossed.
    if (value < FMinValue) value = FMinValue;
    if (value > FMaxValue) value = FMaxValue;
    if (value == FProgress) return;
    // Only a change of the whole percentage repaints. With the range 0 .. 1000, moving from 3 to 7
    // stays at 0 %, so the gauge costs the running calculation no paint.
    const std::int64_t before = PercentDone();
    FProgress = value;
    if (PercentDone() != before) repaint();
}

std::int64_t TGauge::PercentDone() const
{
    // The span is taken in 64 bits because MaxValue − MinValue can exceed 32 bits. With limits of
    // −2e9 and 2e9 the span is 4e9; multiplying the progress by 100 needs 64 bits as well.
    const std::int64_t span = std::int64_t(FMaxValue) - FMinValue;
    if (span == 0) return 0;
    // Exact in 64 bits, so the truncation never suffers from rounding.
    return 100 * (std::int64_t(FProgress) - FMinValue) / span;
}

void TGauge::SetKind(TGaugeKind kind)
{
    if (kind == FLook.Kind) return;
    FLook.Kind = kind;
    repaint();
}

void TGauge::SetShowText(bool show)
{
    if (show == FLook.ShowText) return;
    FLook.ShowText = show;
    repaint();
}

void TGauge::SetBorderStyle(TBorderStyle style)
{
    if (style == FLook.BorderStyle) return;
    FLook.BorderStyle = style;
    repaint();
}

void TGauge::SetForeColor(const QColor &colour)
{
    if (colour == FLook.ForeColor) return;
    FLook.ForeColor = colour;
    repaint();
}

void TGauge::SetBackColor(const QColor &colour)
{
    if (colour == FLook.BackColor) return;
    FLook.BackColor = colour;
    repaint();
}

GaugeLook TGauge::CurrentLook() const
{
    GaugeLook look = FLook;
    // The look's Color comes from the palette's window colour at the time of painting, not from a
    // stored field.
    look.Color = palette().color(QPalette::Window);
    look.Font = font();
    look.Percent = PercentDone();
    return look;
}

void TGauge::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The image covers the whole widget, which is what the opaque-paint attribute set in the
    // constructor relies on.
    painter.drawImage(0, 0, PaintGaugeImage(CurrentLook(), size()));
}
