// Colours of controls in the forms' terms: a control's font colour and its
// own colour, as $BBGGRR values.
#pragma once

#include <cstdint>

class QWidget;

void SetFontColour(QWidget &widget, uint32_t bgr);
uint32_t FontColour(const QWidget &widget);

// The control paints its background in the colour.
void SetBackgroundColour(QWidget &widget, uint32_t bgr);
uint32_t BackgroundColour(const QWidget &widget);

// An edit field's own colour, behind its text.
void SetEditColour(QWidget &widget, uint32_t bgr);
uint32_t EditColour(const QWidget &widget);
// The edit's own colour and its font colour in one change of its palette.
void SetEditColours(QWidget &widget, uint32_t background, uint32_t text);

// The colours of the application's palette that the forms' panels and edits
// start from: the button face and the window (an edit's own colour).
uint32_t ButtonFaceColour();
uint32_t PaletteWindowColour();
