#include "TA_Stutze.h"

TA_Stutze::TA_Stutze(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TA_Stutze"));
}
