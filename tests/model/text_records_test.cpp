/*
 * Tests the helpers that read semicolon-separated text records. They map a record's leading kind
 * character to a number, split and count fields, strip or prepend a section index, append a
 * missing load option, and parse a record into numbers. Parsing runs under both decimal separators
 * and must give the same values under each. Malformed records throw RecordFormatError, and bad
 * numbers throw NumberFormatError, each with a fixed message.
 */
#include "NumberFormatError.h"
#include "QtPrinters.h"
#include "RecordFormatError.h"
#include "TextRecords.h"

#include <gtest/gtest.h>

namespace {

// The two locales differ only in the decimal separator, so "0.5" and "0,5" must parse alike under
// either.
const NumberLocale Point{u'.'};
const NumberLocale Comma{u','};

} // namespace

TEST(TextRecords, KindCodes)
{
    struct Case
    {
        char16_t kind;
        std::optional<int> code;
    };
    // Several characters share a code, as '1', 'J', 'm' and 'A' all give 1; a character with no
    // kind gives nullopt instead of throwing.
    const Case cases[] = {
        {u'0', 0},
        {u'1', 1},
        {u'J', 1},
        {u'z', 0},
        {u's', 0},
        {u'6', 6},
        {u'7', 7},
        {u'8', 8},
        {u'9', 9},
        {u'q', 0},
        {u'm', 1},
        {u'o', 2},
        {u'w', 3},
        {u'v', 4},
        {u'H', 0},
        {u'A', 1},
        {u'3', 3},
        {u'#', std::nullopt},
        {u'p', std::nullopt},
        {u'x', std::nullopt},
        {u'Q', std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(RecordKindCode(QChar(c.kind)), c.code) << static_cast<char>(c.kind);
}

TEST(TextRecords, FieldsAndSectionIndex)
{
    EXPECT_EQ(RecordFields(QStringLiteral("q;1;2;3;4;")), (QStringList{"q", "1", "2", "3", "4"}));
    EXPECT_EQ(RecordFieldCount(QStringLiteral("q;1;2;3;4")), 5);
    // A trailing semicolon adds no field, so "0;;" has two fields, "0" and the empty one between
    // the separators.
    EXPECT_EQ(RecordFieldCount(QStringLiteral("0;;")), 2);
    EXPECT_EQ(RecordFieldCount(QString()), 0);
    // The leading field is the section index; AddSectionIndex puts it back in front.
    EXPECT_EQ(RemoveSectionIndex(QStringLiteral("10;J;1;")), QStringLiteral("J;1;"));
    EXPECT_EQ(AddSectionIndex(10, QStringLiteral("J;1;")), QStringLiteral("10;J;1;"));
}

TEST(TextRecords, LoadWithoutOptionActsInTheHarmonicPass)
{
    const QString twelve = QStringLiteral("1;2;3;4;5;6;1;2;3;4;5;6;");
    struct Case
    {
        QString record;
        QString completed;
    };
    // Kinds q, m, w, v and o get "A;" appended, with a separator added first when missing, as for
    // "v;1;0;0;0". Records already ending in S or /, other kinds and the empty string come back
    // unchanged.
    const Case cases[] = {
        {"q;0.5;0;100;0;", "q;0.5;0;100;0;A;"},
        {"m;0;0;0;10;", "m;0;0;0;10;A;"},
        {"w;1;0;0,01;0;", "w;1;0;0,01;0;A;"},
        {"v;1;0;0;0", "v;1;0;0;0;A;"},
        {"o;0;" + twelve, "o;0;" + twelve + "A;"},
        {"q;0.5;0;100;0;S;", "q;0.5;0;100;0;S;"},
        {"o;0;" + twelve + "/;", "o;0;" + twelve + "/;"},
        {"6;0;1;1;1;1;1;1;", "6;0;1;1;1;1;1;1;"},
        {"H;1;2;3;4;", "H;1;2;3;4;"},
        {"", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CompleteLoadOption(c.record), c.completed) << c.record.toStdString();
}

TEST(TextRecords, ParseRecordValues)
{
    struct Case
    {
        QString record;
        std::vector<double> values;
        bool marksStaticLoads;
    };
    // The first value is the kind code (q gives 0, o gives 2). A final A reads as 1, while S or /
    // read as 0 and set the flag; blank fields read as 0.
    const Case cases[] = {
        {"q;0,5;0;100;0;A;", {0, 0.5, 0, 100, 0, 1}, false},
        {"q;0.5;0;-100;0;S;", {0, 0.5, 0, -100, 0, 0}, true},
        {"o;0;1;2;3;4;5;6;1;2;3;4;5;6;/;", {2, 0, 1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6, 0}, true},
        // A short support: offsets and dampings are simply not there.
        {"6;2;1e99;1e99;1e99;1e99;1e99;1e99;", {6, 2, 1e99, 1e99, 1e99, 1e99, 1e99, 1e99}, false},
        {"7;1,5;0;1e6;2e6;0;0;0;", {7, 1.5, 0, 1e6, 2e6, 0, 0, 0}, false},
        {"J;0,01;0;2e-5;3e-5;0;0;0;0;1;", {1, 0.01, 0, 2e-5, 3e-5, 0, 0, 0, 0, 1}, false},
        {"0;2;0;0;0;0;4;7800;2,1e11;1,6e11;0;0;",
         {0, 2, 0, 0, 0, 0, 4, 7800, 2.1e11, 1.6e11, 0, 0},
         false},
        {"A;1; ;;3;", {1, 1, 0, 0, 3}, false},
    };
    for (const NumberLocale &locale : {Point, Comma}) {
        for (const Case &c : cases) {
            bool flag = false;
            EXPECT_EQ(ParseRecordValues(c.record, locale, flag), c.values)
                << c.record.toStdString();
            EXPECT_EQ(flag, c.marksStaticLoads) << c.record.toStdString();
        }
    }
}

TEST(TextRecords, MalformedRecordsRaiseClearErrors)
{
    bool flag = false;
    // Each of these strings is rejected as a whole record.
    for (const char *record : {"qq;1;", "x;1;", "", "q", "#;1;2;", "p>a.kztp"})
        EXPECT_THROW(ParseRecordValues(QLatin1String(record), Point, flag), RecordFormatError)
            << record;
    // A bad field inside a good record raises NumberFormatError, which quotes only that field.
    try {
        ParseRecordValues(QStringLiteral("q;0.5;abc;0;0;A;"), Point, flag);
        FAIL() << "no error";
    } catch (const NumberFormatError &error) {
        EXPECT_STREQ(error.what(), "\"abc\" is not a valid number");
    }
    try {
        ParseRecordValues(QStringLiteral("qq;1;"), Point, flag);
        FAIL() << "no error";
    } catch (const RecordFormatError &error) {
        EXPECT_STREQ(error.what(), "\"qq;1;\" is not a valid record");
    }
}
