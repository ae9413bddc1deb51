/*
 * Tests the per-language text table read through LanguageText(language, TextId): exact texts for
 * chosen entries, German spelling with umlauts, no Cyrillic letter in German or English, which
 * entry numbers are empty, and English for unknown language numbers. Entry turns a plain table
 * number into a TextId so that entries can be addressed by number, including numbers that
 * AllTextIds does not list. AllTextIds must list only non-empty entries, in ascending order.
 */
#include "LanguageTexts.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TextId Entry(int number)
{
    return static_cast<TextId>(number);
}

// Entries 41, 46 and 68 are empty in every language. Every other number from 0 to 70 must hold
// text in each language.
bool IsUnusedEntry(int number)
{
    return number == 41 || number == 46 || number == 68;
}

// The Cyrillic block: letters that stand in for German umlauts when a text
// was written in one 8-bit code page and read in another.
bool HasCyrillic(const QString &text)
{
    // One character anywhere in U+0400 to U+04FF is enough to make the text count as Cyrillic.
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() >= 0x0400 && c.unicode() <= 0x04FF; });
}

TEST(LanguageTexts, EntriesInTheThreeLanguages)
{
    EXPECT_EQ(LanguageText(LanguageGerman, Entry(13)), QStringLiteral("A und S"));
    EXPECT_EQ(LanguageText(LanguageEnglish, Entry(13)), QStringLiteral("A and S"));
    // Blank and Cyrillic capital A in front of the Latin S.
    EXPECT_EQ(LanguageText(LanguageRussian, Entry(13)), QStringLiteral(" \u0410 \u0438 S"));
    EXPECT_EQ(LanguageText(LanguageGerman, Entry(48)), QStringLiteral(" speichern ?"));
    // Entry 48 differs in length by language: German keeps the verb before the question mark,
    // while English and Russian hold only a blank and the mark.
    EXPECT_EQ(LanguageText(LanguageEnglish, Entry(48)), QStringLiteral(" ?"));
    EXPECT_EQ(LanguageText(LanguageRussian, Entry(48)), QStringLiteral(" ?"));
    EXPECT_EQ(LanguageText(LanguageEnglish, Entry(54)),
              QStringLiteral("The bar is not correct, the term \"ring\". To make corrections."));
    EXPECT_EQ(LanguageText(LanguageEnglish, Entry(64)),
              QStringLiteral(" The file version used (*.kztr) is too outdated.  You will have to "
                             "update all GL."));
    EXPECT_EQ(LanguageText(LanguageRussian, Entry(70)), QStringLiteral("Участок"));
}

// German umlauts that the table held as Cyrillic letters or without their
// dots are written in German; the English "Correct" begins with a Latin C.
TEST(LanguageTexts, GermanSpellingAndLatinLetters)
{
    struct Case
    {
        int language;
        int entry;
        const char *text;
    };
    const Case cases[] = {
        {LanguageGerman, 6, "Zurück"},
        {LanguageGerman, 9, "Öffnen"},
        {LanguageGerman, 20, "Löschen"},
        {LanguageGerman, 22, "Einfügen"},
        {LanguageGerman, 26, "Stützen"},
        {LanguageGerman, 28, "Dämpfung"},
        {LanguageGerman, 33, "Länge"},
        {LanguageGerman, 47, "Änderungen in "},
        {LanguageGerman, 49, "Daten sind geändert"},
        {LanguageGerman, 53, "Bitte prüfen"},
        {LanguageGerman, 55, "Überprüfen Sie die übereinstimmung der Start- und Endpunkte"},
        {LanguageGerman, 61, " Scharnierdaten können verloren gehen."},
        {LanguageGerman, 63,
         "Die Verwendung von negativen Werten für die Längen von Teilen der Konstruktion ist "
         "nicht zulässig und kann zu Fehlern führen. Eine mögliche Korrektur wird durchgeführt."},
        {LanguageGerman, 64,
         " Die verwendete Dateiversion (*.kztr) ist zu veraltet. Sie müssen alle GL "
         "aktualisieren."},
        {LanguageEnglish, 69, " Correct ."},
    };
    for (const Case &c : cases)
        EXPECT_EQ(LanguageText(c.language, Entry(c.entry)), QString::fromUtf8(c.text)) << c.entry;
    // Named ids whose texts carry %1 and %2 are read with the placeholders unfilled, so the table
    // keeps them for a later arg call.
    EXPECT_EQ(LanguageText(LanguageGerman, TextId::InvalidFrequency),
              QStringLiteral("\"%1\" ist keine gültige Frequenz"));
    EXPECT_EQ(LanguageText(LanguageGerman, TextId::NegativeLength),
              QStringLiteral("Bestandteil %1 des Balkens %2: die Länge darf nicht negativ sein"));
}

TEST(LanguageTexts, NoGermanOrEnglishTextHasACyrillicLetter)
{
    // Requiring more than 70 ids keeps an empty or short list from letting the loop below pass
    // without checking anything.
    ASSERT_GT(AllTextIds().size(), 70u);
    for (const TextId id : AllTextIds()) {
        for (const int language : {LanguageGerman, LanguageEnglish}) {
            const QString &text = LanguageText(language, id);
            EXPECT_FALSE(HasCyrillic(text)) << static_cast<int>(id) << " " << text.toStdString();
        }
    }
}

TEST(LanguageTexts, EveryUsedEntryExistsInEveryLanguage)
{
    // Walks every number 0 to 70 against every language number from LanguageGerman through
    // LanguageRussian. Emptiness must match IsUnusedEntry exactly, so a gap or an extra text both
    // fail.
    for (int entry = 0; entry <= 70; ++entry) {
        for (int language = LanguageGerman; language <= LanguageRussian; ++language)
            EXPECT_EQ(LanguageText(language, Entry(entry)).isEmpty(), IsUnusedEntry(entry))
                << entry << " " << language;
    }
    // No listed id may be one of the empty entries, and each must have text in all languages.
    for (const TextId id : AllTextIds()) {
        EXPECT_FALSE(IsUnusedEntry(static_cast<int>(id)));
        for (int language = LanguageGerman; language <= LanguageRussian; ++language)
            EXPECT_FALSE(LanguageText(language, id).isEmpty()) << static_cast<int>(id);
    }
    EXPECT_TRUE(std::is_sorted(AllTextIds().begin(), AllTextIds().end()));
}

TEST(LanguageTexts, UnknownLanguageReadsEnglish)
{
    // Zero, numbers just past either end, a large value and a value near the int minimum must all
    // read the English text.
    for (int language : {-1, 0, 4, 99, -2147483647}) {
        EXPECT_EQ(LanguageText(language, TextId::Back), QStringLiteral("Back")) << language;
        EXPECT_EQ(LanguageText(language, TextId::MemberWithoutLoad),
                  QStringLiteral("Beam has no load "))
            << language;
    }
    // Numbers outside 0 to 70, and the unused entry 41, read as an empty text rather than failing.
    EXPECT_TRUE(LanguageText(LanguageEnglish, Entry(-1)).isEmpty());
    EXPECT_TRUE(LanguageText(LanguageEnglish, Entry(71)).isEmpty());
    EXPECT_TRUE(LanguageText(LanguageEnglish, Entry(41)).isEmpty());
}

} // namespace
