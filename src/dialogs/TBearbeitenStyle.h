// Colours ($BBGGRR), sizes and the columns of the table editor's grids.
#pragma once

#include "EntryFilter.h"

#include <QObject>
#include <QVariant>
#include <array>
#include <cstdint>

namespace bearbeiten_style {

inline constexpr uint32_t Olive = 0x008080;
inline constexpr uint32_t Red = 0x0000FF;
inline constexpr uint32_t White = 0xFFFFFF;
inline constexpr uint32_t Navy = 0x800000;
inline constexpr uint32_t Maroon = 0x000080;
inline constexpr uint32_t StaticOptionColour = 0xFF0080;
inline constexpr uint32_t Silver = 0xC0C0C0;
// A dimension edit the shape does not use.
inline constexpr uint32_t UnusedEditColour = 0xEEEEEE;

inline constexpr int RowHeight = 22;
inline constexpr int FirstCellLeft = 10;
// A grid shows three rows; with more it needs room for its scroll bar.
inline constexpr int VisibleRows = 3;
inline constexpr int ScrollBarRoom = 19;
inline constexpr int SectionPanelWidth = 740;
inline constexpr int SupportPanelWidth = 605;
inline constexpr int LoadPanelWidth = 395;
// The pictures of the start and the end of a section.
inline constexpr int ImageWidth = 165;
inline constexpr int ImageHeight = 210;

struct GridColumn
{
    const char *Header;
    int Width;
    T_Ein Kind;
};

inline constexpr std::array<GridColumn, 10> SectionColumns{{
    {"Nr.", 35, e_Integer},
    {"L / R", 80, e_Real},
    {"Wende um", 80, e_Real},
    {"Kreisbogen", 80, e_Real},
    {"n", 50, e_Integer},
    {"d", 80, e_Real},
    {"E", 80, e_Real},
    {"D", 80, e_Real},
    {"b_E", 80, e_Real},
    {"b_D", 80, e_Real},
}};
// The field of the geometry record that each section column shows.
inline constexpr std::array<int, 10> SectionColumnFields{0, 2, 3, 6, 7, 8, 9, 10, 11, 12};

inline constexpr std::array<GridColumn, 8> SupportColumns{{
    {"Nr.", 30, e_Integer},
    {"L / W", 80, e_Real},
    {"Ck", 80, e_Real},
    {"Cn", 80, e_Real},
    {"Cb", 80, e_Real},
    {"Uk", 80, e_Real},
    {"Un", 80, e_Real},
    {"Ub", 80, e_Real},
}};

inline constexpr std::array<GridColumn, 6> LoadColumns{{
    {"Nr.", 30, e_String},
    {"L / W", 80, e_Real},
    {"_k", 80, e_Real},
    {"_n", 80, e_Real},
    {"_b", 80, e_Real},
    {"A", 30, e_String},
}};

// The distributed load's six values at each end.
inline constexpr std::array<const char *, 6> DistributedCaptions{"qk", "qn", "qb",
                                                                 "mk", "mn", "mb"};

// The left of a column's cell within its row.
template <size_t N> int ColumnLeft(const std::array<GridColumn, N> &columns, int column)
{
    int left = FirstCellLeft;
    for (int c = 0; c < column; ++c)
        left += columns[static_cast<size_t>(c)].Width;
    return left;
}

// A grid's panel is wider when it has more rows than it shows.
inline int PanelWidth(int width, int rows)
{
    return rows > VisibleRows ? width + ScrollBarRoom : width;
}

// The Tag and HelpContext that the cells, rows and buttons carry; -1 for none.
inline int Tag(const QObject *object)
{
    return object ? object->property("Tag").toInt() : -1;
}

inline int HelpContext(const QObject *object)
{
    return object ? object->property("HelpContext").toInt() : -1;
}

} // namespace bearbeiten_style
