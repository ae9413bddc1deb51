#include "WidgetColours.h"

#include "Colors.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

void SetFontColour(QWidget &widget, uint32_t bgr)
{
    QPalette palette = widget.palette();
    const QColor colour = ColorFromBGR(bgr);
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    palette.setColor(QPalette::ButtonText, colour);
    widget.setPalette(palette);
}

uint32_t FontColour(const QWidget &widget)
{
    return BGRFromColor(widget.palette().color(QPalette::WindowText));
}

void SetBackgroundColour(QWidget &widget, uint32_t bgr)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, ColorFromBGR(bgr));
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

uint32_t BackgroundColour(const QWidget &widget)
{
    return BGRFromColor(widget.palette().color(QPalette::Window));
}

void SetEditColour(QWidget &widget, uint32_t bgr)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Base, ColorFromBGR(bgr));
    widget.setPalette(palette);
}

uint32_t EditColour(const QWidget &widget)
{
    return BGRFromColor(widget.palette().color(QPalette::Base));
}

uint32_t ButtonFaceColour()
{
    return BGRFromColor(QApplication::palette().color(QPalette::Button));
}

uint32_t PaletteWindowColour()
{
    return BGRFromColor(QApplication::palette().color(QPalette::Base));
}
