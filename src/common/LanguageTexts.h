// The one table of texts that the program switches between its three
// languages, and the one lookup.
#pragma once

#include "TextId.h"

#include <QString>
#include <vector>

// Values of the language index UiLanguage; -1 until the user has chosen.
inline constexpr int LanguageGerman = 1;
inline constexpr int LanguageEnglish = 2;
inline constexpr int LanguageRussian = 3;

// True for 1 German, 2 English, 3 Russian; -1 (none chosen yet) and any
// other index are not a language.
inline bool IsUiLanguage(int language)
{
    return language >= LanguageGerman && language <= LanguageRussian;
}

// The text in language 1 German, 2 English, 3 Russian. Any other language
// index (none chosen yet, or a bad stored value) reads the English text; an
// id the table does not hold reads an empty text.
const QString &LanguageText(int uiLanguage, TextId id);

// Every id of the table, in the order of their numbers.
const std::vector<TextId> &AllTextIds();
