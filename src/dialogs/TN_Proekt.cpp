#include "TN_Proekt.h"

TN_Proekt::TN_Proekt(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TN_Proekt"));
}
