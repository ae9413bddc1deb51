// The pictures on the section, support and load buttons, drawn by the program. The
// support and load dialogs show the picture of the button that opened them.
#pragma once

#include "SectionRecordLines.h"

#include <QIcon>
#include <QSize>

inline constexpr int GlyphSize = 32;

// The main window's section buttons: a straight section (kind 0) or an arc (1).
QIcon SectionGlyph(int kind);
QIcon SupportGlyph(SupportButton button);
QIcon LoadGlyph(LoadButton button);

// The glyphs of the cross-section dialog's shape buttons: the shape's
// outline for a shape code (1 .. 24, 72, 92), a line drawn by hand for 0.
inline constexpr QSize ShapeGlyphSize{32, 38};
QIcon ShapeGlyph(int code);
