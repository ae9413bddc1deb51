#include "TA_Pause.h"

TA_Pause::TA_Pause(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TA_Pause"));
}
