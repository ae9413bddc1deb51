// Colours ($BBGGRR) and the type of the editor's run-time rows.
#pragma once

#include <QFont>
#include <cstdint>

namespace profile_style {

inline constexpr uint32_t ButtonFace = 0xF0F0F0;
inline constexpr uint32_t WindowColour = 0xFFFFFF;
inline constexpr uint32_t LightGrey = 0xD7D7D7;
inline constexpr uint32_t Grey = 0x808080;
inline constexpr uint32_t Navy = 0x800000;
inline constexpr uint32_t Maroon = 0x000080;
inline constexpr uint32_t Red = 0x0000FF;
inline constexpr uint32_t Green = 0x008000;
inline constexpr uint32_t White = 0xFFFFFF;
inline constexpr uint32_t Yellow = 0x00FFFF;
inline constexpr int RowHeight = 21;

// Cells and number labels of the fragment list and the point table.
inline QFont RowFont()
{
    QFont font(QStringLiteral("Courier 10 Pitch"));
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSize(10);
    return font;
}

} // namespace profile_style
