#include "EntryFilter.h"

#include <QList>

namespace {

bool IsDigit(char32_t key)
{
    return key >= U'0' && key <= U'9';
}

// Typed instead of a comma on many keyboards, so number fields read them as one.
bool IsCommaStandIn(char32_t key)
{
    switch (key) {
    case U'#':
    case U'(':
    case U'&':
    case U'%':
    case U'$':
    case U'\u00A7': // §
    case U'\'':
        return true;
    default:
        return false;
    }
}

// Backspace, Enter and Escape keep their meaning in every field.
bool IsEditingKey(char32_t key)
{
    return key == 8 || key == 13 || key == 27;
}

} // namespace

char32_t FilterEntryKey(T_Ein kind, const EntrySeparators &separators, char32_t key)
{
    if (kind == e_String) return key;
    // A typed comma or point is meant as the decimal separator, whichever the
    // locale uses; the comma stand-ins count only where the comma is it.
    if (kind == e_Real && (key == U',' || key == U'.'))
        return separators.DecimalSeparatorChar.unicode();
    if (IsCommaStandIn(key)) key = U',';
    if (IsEditingKey(key)) return key;

    switch (kind) {
    case e_Integer:
        return IsDigit(key) || key == U'+' || key == U'-' ? key : 0;
    case e_Real:
        return IsDigit(key) || key == U'e' || key == U'E' || key == U'+' || key == U'-' ||
                       key == separators.DecimalSeparatorChar.unicode()
                   ? key
                   : 0;
    case e_Date:
        return IsDigit(key) || key == U':' ? key : separators.DateSeparatorChar.unicode();
    case e_Time:
        return IsDigit(key) || key == U':' ? key : separators.TimeSeparatorChar.unicode();
    case e_String:
    case e_PLZ:
        break;
    }
    return key;
}

QString FilterEntryText(T_Ein kind, const EntrySeparators &separators, const QString &text)
{
    QString filtered;
    for (char32_t key : text.toUcs4()) {
        const char32_t kept = FilterEntryKey(kind, separators, key);
        if (kept != 0) filtered.append(QString::fromUcs4(&kept, 1));
    }
    return filtered;
}
