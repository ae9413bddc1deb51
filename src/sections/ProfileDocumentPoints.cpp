// The points of the current fragment: editing the cells of the point table,
// adding, inserting, deleting and restoring points.
#include "ProfileDocument.h"

namespace {

const QString Dash = QStringLiteral("-");
const QString Zero = QStringLiteral("0");

// A null table has no valid row, so callers need no separate null test.
bool ValidRow(const f_VS *points, int row)
{
    return points && row >= 0 && static_cast<size_t>(row) < points->size();
}

// Live points are numbered by their row.
void NumberLivePoints(f_VS &points)
{
    // Deleted rows keep their "x", and each live row gets its row index as its number.
    for (size_t j = 0; j < points.size(); ++j) {
        if (!IsDeletedEntry(points[j])) points[j][PointNumberField] = QString::number(j);
    }
}

} // namespace

PointCellCommit ProfileDocument::CommitPointCell(int row, int column, const QString &text)
{
    PointCellCommit result;
    f_VS *points = CurrentPoints();
    // An invalid row or column gives the default result: accepted, with nothing to show.
    if (!ValidRow(points, row) || column < PointTypeField || column > PointThicknessField)
        return result;
    std::vector<QString> &point = (*points)[static_cast<size_t>(row)];
    if (IsDeletedEntry(point)) return result;
    point.resize(PointFieldCount);
    CurrentPoint = row;
    // Cells hold fields 1 to 5, so field k is cell k - 1.
    const int cell = column - 1;
    // An empty cell is read as "0".
    const QString typed = text.isEmpty() ? Zero : text;

    if (column != PointTypeField) {
        // The check runs on a copy of the table holding the new text, so a refused text never
        // reaches the profile.
        f_VS candidate = *points;
        candidate[static_cast<size_t>(row)][static_cast<size_t>(column)] = typed;
        if (auto problem = PointFieldProblem(candidate, row, column, CurrentFragmentIsThinWalled(),
                                             Locale, UiLanguage)) {
            result.Accepted = false;
            result.Problem = *problem;
            return result;
        }
        // A return names a point walked before it; typed otherwise it would
        // silently go back somewhere else.
        if (column == PointXField && EntryField(point, PointTypeField) == u"O" &&
            !ReturnNamesEarlierPoint(candidate, row)) {
            result.Accepted = false;
            result.OldTextKept = true;
            result.Problem =
                MessageText(TextId::ReturnToMissingPoint).arg(row).arg(typed).arg(row - 1);
            result.Cells[static_cast<size_t>(cell)] = point[static_cast<size_t>(column)];
            return result;
        }
        result.Cells[static_cast<size_t>(cell)] = typed;
        // Accepted text equal to the stored text changes nothing and leaves the profile
        // unmodified.
        if (typed == point[static_cast<size_t>(column)]) return result;
        point[static_cast<size_t>(column)] = typed;
        ProfileModified = true;
        result.TableChanged = true;
        return result;
    }

    // The first row is always the start point.
    if (row == 0) {
        // The start point keeps its type; the cell is reset to the stored type and may be left.
        result.Cells[0] = point[PointTypeField];
        return result;
    }
    // The allowed types follow ThinWalledMode, not the fragment's code.
    const std::optional<QString> type = AcceptedPointType(typed, ThinWalledMode);
    if (!type) {
        result.Accepted = false;
        result.Cells[0] = QStringLiteral("?");
        return result;
    }

    bool changed = false;
    const QString stored = point[PointTypeField];
    if (*type == u"O") {
        // A return point has thickness 0 even when its type was already O.
        changed = point[PointThicknessField] != Zero;
        point[PointThicknessField] = Zero;
        result.Cells[PointThicknessField - 1] = Zero;
    }
    if (*type == u"S") {
        if (stored != u"S") result.Cells[PointXField - 1] = Zero;
        // The warning is shown each time S is accepted, including when the type stays the same.
        Host().ShowMessage(MessageText(TextId::ClosedAreasMessage),
                           MessageText(TextId::TypeNotRecommendedMessage));
    }
    result.Cells[0] = *type;

    if (*type != stored) {
        point[PointTypeField] = *type;
        changed = true;
        if (*type == u"S") {
            point[PointXField] = Zero;
            point[PointYField] = Dash;
            point[PointAngleField] = Dash;
            // A new closure point takes the previous row's thickness. Example: row 3 becomes S
            // while row 2 has thickness "2", so row 3 gets "2".
            point[PointThicknessField] =
                EntryField((*points)[static_cast<size_t>(row - 1)], PointThicknessField);
            result.Cells[PointThicknessField - 1] = point[PointThicknessField];
        }
        // A return point names a point and lies nowhere: the table holds what
        // its disabled cells show, so no move takes its X for a coordinate.
        if (*type == u"O") {
            point[PointXField] = Zero;
            point[PointYField] = Dash;
            point[PointAngleField] = Dash;
            result.Cells[PointXField - 1] = Zero;
        }
    }
    if (changed) {
        ProfileModified = true;
        result.TableChanged = true;
    }
    return result;
}

int ProfileDocument::AppendPointCopy()
{
    f_VS *points = CurrentPoints();
    if (!points) return -1;
    const int row = static_cast<int>(points->size());
    // An empty table gets a straight segment at the origin. Otherwise the last point is copied
    // with its type and fields.
    std::vector<QString> point =
        points->empty() ? std::vector<QString>{{}, QStringLiteral("G"), Zero, Zero, Dash, Dash}
                        : points->back();
    point.resize(PointFieldCount);
    // The number is set to the row, so a copy of a deleted last point is live.
    point[PointNumberField] = QString::number(row);
    points->push_back(point);
    ProfileModified = true;
    return row;
}

int ProfileDocument::InsertPointRow(int row)
{
    f_VS *points = CurrentPoints();
    if (!ValidRow(points, row)) return -1;
    const bool thinWalled = CurrentFragmentIsThinWalled();
    // References keep naming their points: those behind the new row move on.
    for (int j = 0; j < static_cast<int>(points->size()); ++j) {
        if (!IsReferencePoint(*points, j, thinWalled)) continue;
        std::vector<QString> &point = (*points)[static_cast<size_t>(j)];
        const std::optional<int> target = PointReference(point);
        // Example: inserting after row 3 turns a reference to 5 into 6, while references to rows 0
        // to 3 stay.
        if (target && *target > row) point[PointXField] = QString::number(*target + 1);
    }
    const std::vector<QString> &before = (*points)[static_cast<size_t>(row)];
    // The new straight segment starts at the position of the row before it, with angle "-" and
    // thickness "0".
    std::vector<QString> point{{},
                               QStringLiteral("G"),
                               EntryField(before, PointXField),
                               EntryField(before, PointYField),
                               Dash,
                               Zero};
    points->insert(points->begin() + row + 1, point);
    // Every live row after the insertion shifts by one, so all of them are numbered again.
    NumberLivePoints(*points);
    ProfileModified = true;
    return row + 1;
}

int ProfileDocument::AddPointAfter(int row)
{
    const f_VS *points = CurrentPoints();
    if (!ValidRow(points, row)) return -1;
    // The last row takes a copy of itself, and any other row gets an inserted straight segment.
    if (static_cast<size_t>(row) + 1 == points->size()) return AppendPointCopy();
    return InsertPointRow(row);
}

bool ProfileDocument::CanDeletePoint(int row) const
{
    const f_VS *points = CurrentPoints();
    // Row 0, the start point, is never deleted.
    return ValidRow(points, row) && row > 0 && !IsDeletedEntry((*points)[static_cast<size_t>(row)]);
}

bool ProfileDocument::DeletePoint(int row)
{
    if (!CanDeletePoint(row)) return false;
    f_VS &points = *CurrentPoints();
    const bool thinWalled = CurrentFragmentIsThinWalled();
    // Only live references count; a deleted point that names the row does not block it.
    for (int j = 0; j < static_cast<int>(points.size()); ++j) {
        if (j == row || IsDeletedEntry(points[static_cast<size_t>(j)])) continue;
        if (!IsReferencePoint(points, j, thinWalled)) continue;
        if (PointReference(points[static_cast<size_t>(j)]) != row) continue;
        Host().ShowMessage(MessageText(TextId::ReturnPointMessage),
                           MessageText(TextId::CorrectTableMessage));
        return false;
    }
    // The row stays in the table, so the row numbers that references use keep their meaning.
    points[static_cast<size_t>(row)][PointNumberField] = QStringLiteral("x");
    ProfileModified = true;
    return true;
}

bool ProfileDocument::RestorePoint(int row)
{
    f_VS *points = CurrentPoints();
    if (!ValidRow(points, row)) return false;
    std::vector<QString> &point = (*points)[static_cast<size_t>(row)];
    if (!IsDeletedEntry(point)) return false;
    // A restored point takes its row as its number, like every live point.
    point[PointNumberField] = QString::number(row);
    ProfileModified = true;
    return true;
}
