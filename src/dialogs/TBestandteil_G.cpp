#include "TBestandteil_G.h"

TBestandteil_G::TBestandteil_G(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TBestandteil_G"));
}
