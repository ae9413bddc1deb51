/*
 * Builds the two-member label for a joint candidate, with both positions written to three decimals
 * in the given number locale.
 */
#include "TQij.h"

#include "FloatFormat.h"

QString JointCandidateLabel(int32_t memberA, double positionA, int32_t memberB, double positionB,
                            const NumberLocale &locale)
{
    const QString pattern = QStringLiteral("0.000");
    return QStringLiteral("L%1 = %2 m     L%3 = %4 m")
        .arg(QString::number(memberA), FormatFloat(pattern, positionA, locale),
             QString::number(memberB), FormatFloat(pattern, positionB, locale));
}
