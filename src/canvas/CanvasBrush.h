#pragma once

#include <cstdint>

enum class BrushStyle { Solid, Clear };

// Brush of a Canvas: fills shapes, flood fills and, when solid, the
// background of text.
struct CanvasBrush
{
    uint32_t color = 0xFFFFFF; // $BBGGRR
    BrushStyle style = BrushStyle::Solid;
};
