// The per-kind character filter of the entry control: which typed characters
// a number, date or time field takes, and what it makes of the rest.
#pragma once

#include <QChar>
#include <QString>
#include <cstdint>

// Input kind of an entry field.
enum T_Ein : std::uint8_t { e_String, e_Integer, e_Real, e_Date, e_Time, e_PLZ };

// The locale's separators. The main window derives them once at start-up and
// hands them to every entry field; the defaults are those before that happens.
struct EntrySeparators
{
    QChar DecimalSeparatorChar = u'.';
    QChar DateSeparatorChar = u'.';
    QChar TimeSeparatorChar = u':';

    bool operator==(const EntrySeparators &) const = default;
};

// The character that a typed key becomes in a field of the given kind;
// 0 means the key is discarded.
char32_t FilterEntryKey(T_Ein kind, const EntrySeparators &separators, char32_t key);

// FilterEntryKey applied to every character of a typed text; discarded
// characters are left out.
QString FilterEntryText(T_Ein kind, const EntrySeparators &separators, const QString &text);
