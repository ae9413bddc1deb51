#include "TK_Einfluss.h"

TK_Einfluss::TK_Einfluss(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TK_Einfluss"));
}
