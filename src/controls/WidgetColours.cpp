/*
 * Converts between the forms' $BBGGRR integers and QColor with ColorFromBGR and BGRFromColor. Each
 * setter copies the widget's palette, changes only the roles it concerns and sets the palette
 * back, so the widget's other colours stay as they were.
 */
#include "WidgetColours.h"

#include "Colors.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace {

// The font colour goes into all three text roles, so labels, edits and buttons all show it.
// FontColour reads back only WindowText.
void SetTextColours(QPalette &palette, uint32_t bgr)
{
    const QColor colour = ColorFromBGR(bgr);
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    palette.setColor(QPalette::ButtonText, colour);
}

} // namespace

void SetFontColour(QWidget &widget, uint32_t bgr)
{
    QPalette palette = widget.palette();
    SetTextColours(palette, bgr);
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
    // Without auto-fill, most widgets do not paint their Window role, and the colour would not
    // show behind them.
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

void SetEditColours(QWidget &widget, uint32_t background, uint32_t text)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Base, ColorFromBGR(background));
    SetTextColours(palette, text);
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

// Reads the Base role, the same role that EditColour and the edit setters use for an edit's own
// colour.
uint32_t PaletteWindowColour()
{
    return BGRFromColor(QApplication::palette().color(QPalette::Base));
}
