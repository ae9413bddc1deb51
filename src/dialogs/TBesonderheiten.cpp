#include "TBesonderheiten.h"

TBesonderheiten::TBesonderheiten(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TBesonderheiten"));
}
