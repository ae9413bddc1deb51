#include "TBearbeiten.h"

TBearbeiten::TBearbeiten(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TBearbeiten"));
}
