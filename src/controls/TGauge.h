// Progress gauge: a whole-number percentage shown as text, a bar, a pie or a
// needle. It repaints at once when its look changes, because the calculations
// that advance it keep the event loop waiting.
#pragma once

#include "GaugeImage.h"
#include "GaugeRangeError.h"

#include <QColor>
#include <QWidget>
#include <concepts>
#include <cstdint>

class TGauge : public QWidget
{
    Q_OBJECT

public:
    explicit TGauge(QWidget *parent = nullptr);

    std::int32_t MinValue() const { return FMinValue; }
    // Throws GaugeRangeError when above MaxValue, unless loading.
    void SetMinValue(std::int32_t value);

    std::int32_t MaxValue() const { return FMaxValue; }
    // Throws GaugeRangeError when below MinValue, unless loading.
    void SetMaxValue(std::int32_t value);

    std::int32_t Progress() const { return FProgress; }
    // Clamped to [MinValue, MaxValue].
    void SetProgress(std::int32_t value);

    // The whole percentage shown: 0 when MinValue = MaxValue.
    std::int64_t PercentDone() const;

    TGaugeKind Kind() const { return FLook.Kind; }
    void SetKind(TGaugeKind kind);

    bool ShowText() const { return FLook.ShowText; }
    void SetShowText(bool show);

    TBorderStyle BorderStyle() const { return FLook.BorderStyle; }
    void SetBorderStyle(TBorderStyle style);

    // Colours of the forms written as $BBGGRR go through ColorFromBGR first; a
    // bare integer is refused so that it cannot be taken for an RGB value.
    QColor ForeColor() const { return FLook.ForeColor; }
    void SetForeColor(const QColor &colour);
    void SetForeColor(Qt::GlobalColor colour) { SetForeColor(QColor(colour)); }
    template <std::integral T> void SetForeColor(T) = delete;

    QColor BackColor() const { return FLook.BackColor; }
    void SetBackColor(const QColor &colour);
    void SetBackColor(Qt::GlobalColor colour) { SetBackColor(QColor(colour)); }
    template <std::integral T> void SetBackColor(T) = delete;

    // While a form sets up its gauge, the limits may be set in any order.
    bool IsLoading() const { return FLoading; }
    void SetLoading(bool loading) { FLoading = loading; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    GaugeLook CurrentLook() const;

    std::int32_t FMinValue = 0;
    std::int32_t FMaxValue = 100;
    std::int32_t FProgress = 0;
    bool FLoading = false;
    GaugeLook FLook;
};
