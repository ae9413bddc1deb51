#include "ProjectFileError.h"

QString ProjectFileError::Message() const
{
    if (Line <= 0) return QStringLiteral("%1: %2").arg(FileName, Problem);
    return QStringLiteral("%1, line %2: %3").arg(FileName).arg(Line).arg(Problem);
}

QString ProjectFileError::Detail() const
{
    if (Line <= 0) return Problem;
    return QStringLiteral("line %1: %2").arg(Line).arg(Problem);
}
