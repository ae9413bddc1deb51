#include "TEinstellungen.h"

TEinstellungen::TEinstellungen(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TEinstellungen"));
}
