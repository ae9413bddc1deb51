#include "TProfil.h"

TProfil::TProfil(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TProfil"));
}
