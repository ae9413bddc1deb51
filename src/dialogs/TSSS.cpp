#include "TSSS.h"

TSSS::TSSS(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TSSS"));
}
