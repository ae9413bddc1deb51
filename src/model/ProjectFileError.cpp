/*
 * Formats a ProjectFileError for display; a Line of 0 or below drops the line number and the
 * localized template, leaving file and problem only.
 */
#include "ProjectFileError.h"

#include "LanguageTexts.h"

QString ProjectFileError::Message(int language) const
{
    if (Line <= 0) return QStringLiteral("%1: %2").arg(FileName, Problem);
    return LanguageText(language, TextId::FileProblemAtLine)
        .arg(FileName, QString::number(Line), Problem);
}

QString ProjectFileError::Detail(int language) const
{
    if (Line <= 0) return Problem;
    return LanguageText(language, TextId::ProblemAtLine).arg(QString::number(Line), Problem);
}
