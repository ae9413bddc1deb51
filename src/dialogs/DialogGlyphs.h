// The pictures on the support and load buttons, drawn by the program. The
// support and load dialogs show the picture of the button that opened them.
#pragma once

#include "SectionRecordLines.h"

#include <QIcon>

inline constexpr int GlyphSize = 32;

QIcon SupportGlyph(SupportButton button);
QIcon LoadGlyph(LoadButton button);
