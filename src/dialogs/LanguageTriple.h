// Texts that the dialogs set by the language index themselves, in German,
// English and Russian.
#pragma once

#include <QString>

struct LanguageTriple
{
    const char16_t *German;
    const char16_t *English;
    const char16_t *Russian;
};

// True for 1 German, 2 English, 3 Russian; -1 (none chosen yet) and any
// other index are not a language.
bool IsUiLanguage(int language);

// The text of the language; English for an index that is not a language.
QString InLanguage(int language, const LanguageTriple &texts);
