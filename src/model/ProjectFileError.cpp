#include "ProjectFileError.h"

QString ProjectFileError::Message() const
{
    if (Line <= 0) return QStringLiteral("%1: %2").arg(FileName, Problem);
    return QStringLiteral("%1, line %2: %3").arg(FileName).arg(Line).arg(Problem);
}
