#include "TQuerschnitt.h"

TQuerschnitt::TQuerschnitt(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TQuerschnitt"));
}
