/*
 * Checks the mapping that decides what a typed character becomes in an entry field. FilterEntryKey
 * takes a field kind, the separators and one code point, and returns the character to insert, or 0
 * to discard it. FilterEntryText applies the same mapping to each code point of a string. The
 * table pins the rules kind by kind, and separate tests cover control keys and characters outside
 * the basic plane.
 */
#include "EntryFilter.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

const EntrySeparators Point{u'.', u'.', u':'};       // e.g. en_GB
const EntrySeparators Comma{u',', u'.', u':'};       // e.g. de_DE
// The three fields are the decimal, date and time separators, in that order.
const EntrySeparators Slash{u'.', u'/', u'.'};       // a locale with "/" dates and "." times
const EntrySeparators Arabic{u'\u066B', u'/', u':'}; // a separator that is neither

struct FilterCase
{
    T_Ein kind;
    const EntrySeparators *separators;
    char32_t typed;
    char32_t expected; // 0: discarded
    const char *why;
};

const std::vector<FilterCase> FilterCases = {
    {e_String, &Point, U'#', U'#', "free text takes everything"},
    {e_String, &Point, U'x', U'x', "free text takes letters"},
    {e_String, &Comma, U'\u00A7', U'\u00A7', "free text keeps the paragraph sign"},

    {e_Real, &Point, U'.', U'.', "the locale's decimal separator"},
    {e_Real, &Point, U',', U'.', "a comma is the separator the locale uses"},
    {e_Real, &Point, U'$', 0, "comma stand-in where the point is the separator"},
    {e_Real, &Point, U'#', 0, "comma stand-in where the point is the separator"},
    {e_Real, &Point, U'\u00A7', 0, "comma stand-in where the point is the separator"},
    {e_Real, &Point, U'7', U'7', "digit"},
    {e_Real, &Point, U'e', U'e', "exponent"},
    {e_Real, &Point, U'E', U'E', "exponent"},
    {e_Real, &Point, U'+', U'+', "sign"},
    {e_Real, &Point, U'-', U'-', "sign"},
    {e_Real, &Point, U'x', 0, "letter"},
    {e_Real, &Point, U' ', 0, "blank"},
    {e_Real, &Point, U'\u0436', 0, "Cyrillic letter"},
    {e_Real, &Point, U'\u0663', 0, "a digit of another script is no digit 0 to 9"},
    {e_Real, &Comma, U',', U',', "the locale's decimal separator"},
    {e_Real, &Comma, U'.', U',', "a point is the separator the locale uses"},
    {e_Real, &Comma, U'#', U',', "comma stand-in"},
    {e_Real, &Comma, U'(', U',', "comma stand-in"},
    {e_Real, &Comma, U'&', U',', "comma stand-in"},
    {e_Real, &Comma, U'%', U',', "comma stand-in"},
    {e_Real, &Comma, U'$', U',', "comma stand-in"},
    {e_Real, &Comma, U'\u00A7', U',', "comma stand-in"},
    {e_Real, &Comma, U'\'', U',', "comma stand-in"},
    {e_Real, &Arabic, U',', U'\u066B', "a comma is the separator the locale uses"},
    {e_Real, &Arabic, U'.', U'\u066B', "a point is the separator the locale uses"},
    {e_Real, &Arabic, U'\u066B', U'\u066B', "the locale's decimal separator"},
    {e_Real, &Arabic, U'#', 0, "comma stand-in where the comma is no separator"},

    {e_Integer, &Point, U'0', U'0', "digit"},
    {e_Integer, &Point, U'9', U'9', "digit"},
    {e_Integer, &Point, U'-', U'-', "sign"},
    {e_Integer, &Point, U'+', U'+', "sign"},
    {e_Integer, &Point, U'e', 0, "no exponent in whole numbers"},
    {e_Integer, &Point, U'.', 0, "no decimal separator in whole numbers"},
    {e_Integer, &Comma, U',', 0, "no decimal separator in whole numbers"},
    {e_Integer, &Comma, U'#', 0, "comma stand-in is still no digit"},
    {e_Integer, &Point, U',', 0, "no decimal separator in whole numbers"},
    {e_Integer, &Comma, U'.', 0, "no decimal separator in whole numbers"},

    {e_Date, &Point, U'/', U'.', "other separators become the date separator"},
    {e_Date, &Point, U':', U':', "colon stays"},
    {e_Date, &Point, U'3', U'3', "digit"},
    {e_Date, &Point, U'a', U'.', "any other key is a separator"},
    {e_Date, &Slash, U'.', U'/', "the locale's date separator"},
    {e_Date, &Slash, U'#', U'/', "comma stand-in, then a separator"},
    {e_Date, &Comma, U',', U'.', "a comma is a date separator, not a decimal one"},

    {e_Time, &Point, U'.', U':', "other separators become the time separator"},
    {e_Time, &Point, U'5', U'5', "digit"},
    {e_Time, &Slash, U':', U':', "colon stays even where the time separator differs"},
    {e_Time, &Slash, U'-', U'.', "the locale's time separator"},
    {e_Time, &Comma, U',', U':', "a comma is a time separator, not a decimal one"},

    {e_PLZ, &Point, U'#', U',', "comma stand-in"},
    {e_PLZ, &Point, U'%', U',', "comma stand-in"},
    {e_PLZ, &Point, U'A', U'A', "letters stay"},
    {e_PLZ, &Point, U',', U',', "a comma stays"},
    {e_PLZ, &Comma, U'.', U'.', "a point stays"},
    {e_String, &Point, U',', U',', "free text keeps the comma"},
    {e_String, &Comma, U'.', U'.', "free text keeps the point"},
    {e_PLZ, &Point, U'\u0436', U'\u0436', "letters of any script stay"},
};

// Builds the failure note from the kind's number, the decimal separator as a Latin-1 character,
// the typed code point and the case's reason, so a failing row can be found in the table.
std::string Describe(const FilterCase &c)
{
    return "kind " + std::to_string(int(c.kind)) + ", decimal '" +
           c.separators->DecimalSeparatorChar.toLatin1() + "', typed U+" +
           std::to_string(std::uint32_t(c.typed)) + ": " + c.why;
}

} // namespace

TEST(EntryFilter, MapsTypedCharactersByKindAndSeparators)
{
    // EXPECT rather than ASSERT, so every row is checked and each failure reports its own reason.
    for (const FilterCase &c : FilterCases)
        EXPECT_EQ(FilterEntryKey(c.kind, *c.separators, c.typed), c.expected) << Describe(c);
}

TEST(EntryFilter, BackspaceEnterAndEscapePassInEveryKind)
{
    // Backspace, carriage return and escape come back unchanged in all six kinds, even in date and
    // time fields, where any other unlisted key becomes a separator.
    for (T_Ein kind : {e_String, e_Integer, e_Real, e_Date, e_Time, e_PLZ})
        for (char32_t key : {U'\b', U'\r', U'\x1b'})
            EXPECT_EQ(FilterEntryKey(kind, Slash, key), key)
                << "kind " << int(kind) << ", key " << std::uint32_t(key);
}

TEST(EntryFilter, TextIsFilteredCharacterByCharacter)
{
    // Traced: under Comma '#' becomes ',', 'e' stays and the trailing 'x' is dropped.
    EXPECT_EQ(FilterEntryText(e_Real, Comma, "-1#5e3x"), "-1,5e3");
    // G as the program's defaults write it, typed on either locale.
    EXPECT_EQ(FilterEntryText(e_Real, Point, "8,1e10"), "8.1e10");
    EXPECT_EQ(FilterEntryText(e_Real, Comma, "8.1e10"), "8,1e10");
    EXPECT_EQ(FilterEntryText(e_Real, Point, "4$5"), "45");
    EXPECT_EQ(FilterEntryText(e_Integer, Point, "a"), "");
    // A character outside the basic plane is one typed character, not two.
    EXPECT_EQ(FilterEntryText(e_Date, Point,
                              QString::fromUtf8("1\U0001F600"
                                                "2")),
              "1.2");
    // The same code point is dropped once by a real field, just as the date field above turns it
    // into a single separator.
    EXPECT_EQ(FilterEntryText(e_Real, Point,
                              QString::fromUtf8("1\U0001F600"
                                                "2")),
              "12");
}
