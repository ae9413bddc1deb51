#pragma once

#include <cstdint>

enum class PenStyle { Solid, Dash, Dot, Clear };

// Pen of a Canvas; it keeps its settings between drawing calls.
struct CanvasPen
{
    uint32_t color = 0x000000; // $BBGGRR
    int width = 1;             // pixels; below 1 counts as 1
    PenStyle style = PenStyle::Solid;
};
