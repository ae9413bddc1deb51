// The empty scheme: black, with the legend of the local axes in its corner.
#pragma once

class Canvas;

// Fills the whole image black and draws the two axis triads k, n, b. Leaves
// the brush black and solid, the pen and font in the legend's colour.
void ClearScheme(Canvas &canvas);
