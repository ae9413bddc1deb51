#include "TStutze.h"

TStutze::TStutze(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TStutze"));
}
