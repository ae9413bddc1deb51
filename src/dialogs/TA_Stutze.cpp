#include "TA_Stutze.h"

#include "LanguageTexts.h"

TA_Stutze::TA_Stutze(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TA_Stutze"));
}

void TA_Stutze::ApplyLanguage(int lang)
{
    setWindowTitle(LanguageText(lang, TextId::Supports));
}
