// A profile as the editor holds it: the fragment table, one point table per
// fragment, the size of the drawing box and the unit. Deleted fragments and
// points stay in the tables, marked "x" in their number field.
#pragma once

#include "ProfileTables.h"

#include <QString>
#include <optional>
#include <vector>

// Fields of a fragment entry.
inline constexpr int FragmentNumberField = 0;
inline constexpr int FragmentCodeField = 1;
inline constexpr int FragmentParameterField = 2;

// Fields of a point entry; the point table's cells show fields 1 to 5.
inline constexpr int PointNumberField = 0;
inline constexpr int PointTypeField = 1;
inline constexpr int PointXField = 2;
inline constexpr int PointYField = 3;
inline constexpr int PointAngleField = 4;
inline constexpr int PointThicknessField = 5;
inline constexpr int PointFieldCount = 6;

// Unit indexes of the profile header and the unit box.
inline constexpr int UnitMetre = 0;
inline constexpr int UnitMillimetre = 3;

struct ProfileContent
{
    f_VS FragmentTable;
    std::vector<f_VS> PointTables; // same index as FragmentTable
    QString BMax = QStringLiteral("100");
    QString HMax = QStringLiteral("200");
    int UnitIndex = UnitMillimetre;

    int FragmentCount() const { return static_cast<int>(FragmentTable.size()); }
};

// The unit box's items: " m", " dm", " cm", " mm".
QString ProfileUnitText(int unitIndex);

// Field k of an entry, empty when the entry is shorter.
QString EntryField(const std::vector<QString> &entry, int k);
// Number field "x".
bool IsDeletedEntry(const std::vector<QString> &entry);
// Kind letter "L".
bool IsThinWalledCode(const QString &code);

// Appends a fragment that has only its start point at the origin; returns
// its index. A new fragment's number field is its index; the start point
// is numbered by its row like every live point.
int AppendNewFragment(ProfileContent &content);

// Number of live points (not marked deleted) of a fragment.
int LivePointCount(const f_VS &points);

// True when the point's X names another point of its fragment by its row: a
// return point "O", and in a thin-walled fragment a closure point "S" after
// the first row.
bool IsReferencePoint(const f_VS &points, int row, bool thinWalledFragment);
// The row that X of a reference point names, when X is a whole number.
std::optional<int> PointReference(const std::vector<QString> &point);

// B max and H max divide the drawing: a whole number of at least 1.
bool IsValidBoxSize(const QString &text);
