// Mass symbols and the elastic-foundation mark, anchored at a node and
// turned with the element's angle (radians, counter-clockwise).
#pragma once

class Canvas;

// A zigzag spring carrying a filled box (sprung mass, record kind "A").
void DrawSprungMassSymbol(Canvas &canvas, int X, int Y, double Angle);
// A rod carrying a filled box (added mass, record kind "H").
void DrawAddedMassSymbol(Canvas &canvas, int X, int Y, double Angle);
// A short stroke beside the member.
void DrawFoundationMark(Canvas &canvas, int X, int Y, double Angle);
