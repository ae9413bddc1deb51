#include "TK_Einfluss.h"

#include "LanguageTexts.h"

TK_Einfluss::TK_Einfluss(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TK_Einfluss"));
}

void TK_Einfluss::ApplyLanguage(int lang)
{
    setWindowTitle(LanguageText(lang, TextId::Load));
}
