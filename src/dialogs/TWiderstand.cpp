#include "TWiderstand.h"

TWiderstand::TWiderstand(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TWiderstand"));
}
