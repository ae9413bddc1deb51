#include "TWiderstand.h"

#include "LanguageTexts.h"

TWiderstand::TWiderstand(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TWiderstand"));
}

void TWiderstand::ApplyLanguage(int lang)
{
    setWindowTitle(LanguageText(lang, TextId::Supports));
}
