// Support symbols of the scheme and the mark of a prescribed support motion.
// Each is anchored at a node (X, Y) and turned with the element's angle
// (radians, counter-clockwise); the colours come from the scheme view.
#pragma once

class Canvas;
class SchemeView;

// Clamped support: a post across the member with a foot and two hatch
// strokes at its lower end. Size 0..3 chooses the proportions.
void DrawSupportSymbolA(Canvas &canvas, const SchemeView &view, int X, int Y, int Size,
                        bool Excited, double Angle);
// Pinned support: a triangle on two hatch strokes. Drawn at one size.
void DrawSupportSymbolB(Canvas &canvas, const SchemeView &view, int X, int Y, int Size,
                        bool Excited, double Angle);
// Hinged support: a filled hinge circle on a rod. Drawn at one size.
void DrawSupportSymbolC(Canvas &canvas, const SchemeView &view, int X, int Y, int Size,
                        bool Excited, double Angle);
// Two yellow triangles, the anchor at the tip nearest the support.
void DrawExcitationMark(Canvas &canvas, int X, int Y, double Angle);
