/*
 * Picks one of three fixed texts for a dialog by the language index.
 */
#include "LanguageTriple.h"

#include "LanguageTexts.h"

bool IsUiLanguage(int language)
{
    return language == LanguageGerman || language == LanguageEnglish || language == LanguageRussian;
}

QString InLanguage(int language, const LanguageTriple &texts)
{
    switch (language) {
    case LanguageGerman:
        return QString::fromUtf16(texts.German);
    case LanguageRussian:
        return QString::fromUtf16(texts.Russian);
    // Any index that is not a language, including -1 before a choice, falls back to English.
    default:
        return QString::fromUtf16(texts.English);
    }
}
