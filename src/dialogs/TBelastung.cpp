#include "TBelastung.h"

TBelastung::TBelastung(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TBelastung"));
}
