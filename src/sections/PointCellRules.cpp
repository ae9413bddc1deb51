/*
 * Turns a point's type into the enabled, grey and shown-text states of its row's cells, filters
 * what the type cell accepts, and checks a point's field texts against the number format.
 * ApplyPointTypeToCells starts every row with the angle and thickness cells shut and opens only
 * those that the type and the profile kind call for. The X cell is never touched there. Every
 * field check in PointFieldProblem decides what counts as a number through IsNumber.
 */
#include "PointCellRules.h"

#include "LanguageTexts.h"
#include "NumberFormatError.h"
#include "NumberHelpers.h"
#include "ProfileContent.h"

namespace {

// Cells of a point row: type 0, X 1, Y 2, angle 3, thickness 4.
constexpr int TypeCell = 0;
constexpr int YCell = 2;
constexpr int AngleCell = 3;
constexpr int ThicknessCell = 4;

// Shown in a cell that the type leaves without a value, and accepted by PointFieldProblem in Y, f
// and t.
const QString Dash = QStringLiteral("-");

// Disable and Enable keep the grey fill opposite to the enabled state, but the type cell of row 0
// is only disabled, not greyed.
void Disable(PointCellState &cell)
{
    cell.Enabled = false;
    cell.Grey = true;
}

void Enable(PointCellState &cell)
{
    cell.Enabled = true;
    cell.Grey = false;
}

// Only a NumberFormatError means "not a number"; any other exception from ParseNumber passes out
// of this function.
bool IsNumber(const QString &text, const NumberLocale &locale)
{
    try {
        ParseNumber(text, locale);
        return true;
    } catch (const NumberFormatError &) {
        return false;
    }
}

} // namespace

PointRowCells ApplyPointTypeToCells(int row, const QString &type, bool thinWalled)
{
    PointRowCells result;
    auto &cells = result.Cells;
    // Both cells start disabled for every type, so a type not matched below, such as "O" outside a
    // thin-walled profile, leaves them shut and the text red.
    Disable(cells[AngleCell]);
    Disable(cells[ThicknessCell]);
    // The first row is always the start point.
    if (row == 0) cells[TypeCell].Enabled = false;

    if (type == u"S") {
        if (!thinWalled) return result;
        result.TextColour = PointTextColour::Navy;
        cells[AngleCell].Text = Dash;
        if (row == 0) {
            cells[ThicknessCell].Text = Dash;
            return result;
        }
        cells[YCell].Text = Dash;
        Disable(cells[YCell]);
        Enable(cells[ThicknessCell]);
    } else if (type == u"G") {
        cells[AngleCell].Text = Dash;
        // At row 0 of a thin-walled profile the thickness cell stays disabled and keeps its text.
        if (thinWalled && row > 0)
            Enable(cells[ThicknessCell]);
        else if (!thinWalled)
            cells[ThicknessCell].Text = Dash;
    } else if (type == u"D") {
        Enable(cells[AngleCell]);
        if (thinWalled)
            Enable(cells[ThicknessCell]);
        else
            cells[ThicknessCell].Text = Dash;
    } else if (type == u"O" && thinWalled) {
        result.TextColour = PointTextColour::Green;
        Disable(cells[YCell]);
        cells[YCell].Text = Dash;
        cells[AngleCell].Text = Dash;
        // A return point's thickness is shown as 0 while its cell stays disabled.
        cells[ThicknessCell].Text = QStringLiteral("0");
    }
    return result;
}

std::optional<QString> AcceptedPointType(const QString &text, bool thinWalled)
{
    const QString type = text.toUpper();
    if (type == u"G" || type == u"D") return type;
    if (thinWalled && (type == u"O" || type == u"S")) return type;
    return std::nullopt;
}

bool ReturnNamesEarlierPoint(const f_VS &points, int row)
{
    if (row < 0 || static_cast<size_t>(row) >= points.size()) return false;
    // For example, row 3 naming row 1 passes while row 1 is live, and row 3 naming row 3 or row 5
    // fails.
    const std::optional<int> target = PointReference(points[static_cast<size_t>(row)]);
    return target && *target >= 0 && *target < row &&
           !IsDeletedEntry(points[static_cast<size_t>(*target)]);
}

std::optional<QString> PointFieldProblem(const f_VS &points, int row, int field,
                                         bool thinWalledFragment, const NumberLocale &locale,
                                         int language)
{
    if (row < 0 || static_cast<size_t>(row) >= points.size()) return std::nullopt;
    const std::vector<QString> &point = points[static_cast<size_t>(row)];
    const QString text = EntryField(point, field);
    if (field == PointXField) {
        if (IsReferencePoint(points, row, thinWalledFragment)) {
            const std::optional<int> target = PointReference(point);
            if (target && *target >= 0) return std::nullopt;
            return LanguageText(language, TextId::PointXNotPointNumber)
                .arg(QString::number(row), EntryField(point, PointTypeField), text);
        }
        if (IsNumber(text, locale)) return std::nullopt;
        return LanguageText(language, TextId::PointXNotNumber).arg(QString::number(row), text);
    }
    if (field < PointYField || field > PointThicknessField) return std::nullopt;
    if (text == Dash || IsNumber(text, locale)) return std::nullopt;
    // Indexed from PointYField, so the Y field picks "Y".
    static const char *const names[] = {"Y", "f", "t"};
    return LanguageText(language, TextId::PointFieldNotNumber)
        .arg(QString::number(row), QLatin1String(names[field - PointYField]), text);
}
