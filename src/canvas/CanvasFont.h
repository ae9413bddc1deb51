#pragma once

#include <QFont>
#include <QString>
#include <cstdint>

// Font of a Canvas. The size is in points at 96 pixels per inch, so that a
// drawing has the same pixel layout on every screen.
struct CanvasFont
{
    QString name;              // empty: the application's default family
    int size = 8;              // points; below 1 counts as 1
    uint32_t color = 0x000000; // $BBGGRR
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;

    // Takes family, size and style of a widget's font; the colour stays.
    void assignFace(const QFont &font);

    // Glyphs are drawn without antialiasing so that text adds no colour
    // other than its own to the image.
    QFont toQFont() const;
};
