#include "LanguageTexts.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

TEST(LanguageTexts, EntriesInTheThreeLanguages)
{
    EXPECT_EQ(LanguageText(LanguageGerman, 13), QStringLiteral("A und S"));
    EXPECT_EQ(LanguageText(LanguageEnglish, 13), QStringLiteral("A and S"));
    // Blank and Cyrillic capital A in front of the Latin S.
    EXPECT_EQ(LanguageText(LanguageRussian, 13), QStringLiteral(" \u0410 \u0438 S"));
    EXPECT_EQ(LanguageText(LanguageGerman, 48), QStringLiteral(" speichern ?"));
    EXPECT_EQ(LanguageText(LanguageEnglish, 48), QStringLiteral(" ?"));
    EXPECT_EQ(LanguageText(LanguageRussian, 48), QStringLiteral(" ?"));
    EXPECT_EQ(LanguageText(LanguageGerman, 6), QStringLiteral("Zur\u044Cck"));
    EXPECT_EQ(LanguageText(LanguageGerman, 47), QStringLiteral("\u0414nderungen in "));
    // The English "Correct" begins with a Cyrillic capital Es.
    EXPECT_EQ(LanguageText(LanguageEnglish, 69), QStringLiteral(" \u0421orrect ."));
    EXPECT_EQ(LanguageText(LanguageEnglish, 54),
              QStringLiteral("The bar is not correct, the term \"ring\". To make corrections."));
    EXPECT_EQ(LanguageText(LanguageEnglish, 64),
              QStringLiteral(" The file version used (*.kztr) is too outdated.  You will have to "
                             "update all GL."));
    EXPECT_EQ(LanguageText(LanguageRussian, 70), QStringLiteral("Участок"));
}

TEST(LanguageTexts, EveryUsedEntryExistsInEveryLanguage)
{
    for (int entry = 0; entry < LanguageTextCount; ++entry) {
        const bool unused = entry == 41 || entry == 46 || entry == 68;
        for (int language = LanguageGerman; language <= LanguageRussian; ++language)
            EXPECT_EQ(LanguageText(language, entry).isEmpty(), unused) << entry << " " << language;
    }
}

TEST(LanguageTexts, UnknownLanguageReadsEnglish)
{
    for (int language : {-1, 0, 4, 99, -2147483647}) {
        EXPECT_EQ(LanguageText(language, 6), QStringLiteral("Back")) << language;
        EXPECT_EQ(LanguageText(language, 51), QStringLiteral("Beam has no load ")) << language;
    }
    EXPECT_TRUE(LanguageText(LanguageEnglish, -1).isEmpty());
    EXPECT_TRUE(LanguageText(LanguageEnglish, LanguageTextCount).isEmpty());
}
