// What the type of a point enables in its row of the point table, and which
// texts the cells of a row accept.
#pragma once

#include "NumberLocale.h"
#include "ProfileTables.h"

#include <QString>
#include <array>
#include <optional>

// The cells of a point row, left to right; cell k shows field k + 1 of the point.
inline constexpr int PointCellCount = 5;

enum class PointTextColour { Red, Navy, Green };

struct PointCellState
{
    bool Enabled = true;
    bool Grey = false;           // light grey instead of the window colour
    std::optional<QString> Text; // the text the cell shows from now on
};

struct PointRowCells
{
    PointTextColour TextColour = PointTextColour::Red;
    std::array<PointCellState, PointCellCount> Cells;
};

// The cell states of row `row` for a type, applied when the row is built and
// whenever its type changes. Only the cells change; the table takes a cell's
// text when the cell is left.
PointRowCells ApplyPointTypeToCells(int row, const QString &type, bool thinWalled);

// The type as it is stored (upper case), or nothing when the type cell
// refuses it: "G" and "D" always, "O" and "S" only in a thin-walled profile.
std::optional<QString> AcceptedPointType(const QString &text, bool thinWalled);

// Why a field of point `row` cannot hold its text, or nothing when it can:
// X a number, for a point that names another point (a return point, a
// closure point after the first row of a thin-walled fragment) a whole number
// of at least 0; Y, f and t a number or "-". The texts are read after their
// decimal separator was normalised. Said in the language with that index.
std::optional<QString> PointFieldProblem(const f_VS &points, int row, int field,
                                         bool thinWalledFragment, const NumberLocale &locale,
                                         int language);

// True when the return point ("O") of row `row` names a point that the walk
// has passed when it comes to the return: a live point before its row. A
// return that names any other goes back where the previous return went,
// which is never what was typed; stored profiles keep that reading.
bool ReturnNamesEarlierPoint(const f_VS &points, int row);
