#include "TGelenk.h"

TGelenk::TGelenk(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TGelenk"));
}
