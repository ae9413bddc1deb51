// The table of texts that the program switches between its three languages.
#pragma once

#include <QString>

// Values of the language index UiLanguage; -1 until the user has chosen.
inline constexpr int LanguageGerman = 1;
inline constexpr int LanguageEnglish = 2;
inline constexpr int LanguageRussian = 3;

inline constexpr int LanguageTextCount = 71;

// Entry 0..70 in the language 1..3. Any other language index (none chosen
// yet, or a bad stored value) reads the English text; an entry outside the
// table reads an empty text.
const QString &LanguageText(int uiLanguage, int entry);
