/*
 * Small rules over the profile's tables: reading a field with a bounds check, testing the deleted
 * mark, giving the unit label, appending a new fragment's default entries, and telling which
 * points name another point by its row. They keep the fragment table and the point tables at the
 * same index.
 */
#include "ProfileContent.h"

#include "NumberFormatError.h"
#include "NumberParse.h"

namespace {

const QString DeletedMark = QStringLiteral("x");

// Turns the parser's NumberFormatError into an empty result, so callers test the optional instead
// of catching.
std::optional<int> WholeNumber(const QString &text)
{
    try {
        return TextToInteger(text);
    } catch (const NumberFormatError &) {
        return std::nullopt;
    }
}

} // namespace

QString ProfileUnitText(int unitIndex)
{
    static const QString units[] = {QStringLiteral(" m"), QStringLiteral(" dm"),
                                    QStringLiteral(" cm"), QStringLiteral(" mm")};
    // An index outside metre to millimetre gives an empty label rather than reading past the
    // array.
    if (unitIndex < UnitMetre || unitIndex > UnitMillimetre) return {};
    return units[unitIndex];
}

QString EntryField(const std::vector<QString> &entry, int k)
{
    if (k < 0 || static_cast<size_t>(k) >= entry.size()) return {};
    return entry[static_cast<size_t>(k)];
}

bool IsDeletedEntry(const std::vector<QString> &entry)
{
    return EntryField(entry, 0) == DeletedMark;
}

bool IsThinWalledCode(const QString &code)
{
    return code.startsWith(u'L');
}

int AppendNewFragment(ProfileContent &content)
{
    const int index = content.FragmentCount();
    // The parameter string has six fields, so CommitFragmentEdit takes rotation step 5 from field
    // 4 and move step 5 from field 5. The point table is pushed in the same step so that both
    // tables keep the same index.
    content.FragmentTable.push_back(
        {QString::number(index), QStringLiteral("-0"), QStringLiteral("0;0;0;5;5;1")});
    content.PointTables.push_back(
        {{QStringLiteral("0"), QStringLiteral("S"), QStringLiteral("0"), QStringLiteral("0"),
          QStringLiteral("-"), QStringLiteral("-")}});
    return index;
}

int LivePointCount(const f_VS &points)
{
    int count = 0;
    for (const auto &point : points) {
        if (!IsDeletedEntry(point)) ++count;
    }
    return count;
}

bool IsReferencePoint(const f_VS &points, int row, bool thinWalledFragment)
{
    if (row < 0 || static_cast<size_t>(row) >= points.size()) return false;
    const QString type = EntryField(points[static_cast<size_t>(row)], PointTypeField);
    if (type == u"O") return true;
    // Row 0 is the start point, which is also typed S, so it never names another point.
    return type == u"S" && row > 0 && thinWalledFragment;
}

std::optional<int> PointReference(const std::vector<QString> &point)
{
    return WholeNumber(EntryField(point, PointXField));
}

bool IsValidBoxSize(const QString &text)
{
    const std::optional<int> value = WholeNumber(text);
    // Example: "3" passes; "0" and "-2" fail, and so does any text the parser refuses.
    return value && *value >= 1;
}
