/*
 * Writes and reads the joint line of a frame file. FormatJointLine builds the line from the two
 * joint points and the compliances, each field followed by ';'. ParseJointLine splits a line back
 * into a TGL: it fetches every field through a bounds-checked accessor and steps a running index
 * past the "F=" fields only where they are present, so lines with and without arc angle offsets
 * both read. The reader calls IsObsoleteJointLine before it calls ParseJointLine.
 */
#include "ProjectJointLine.h"

#include "FloatFormat.h"
#include "NumberHelpers.h"
#include "NumberParse.h"
#include "ProjectRecordUpgrades.h"
#include "RecordFormatError.h"
#include "TextRecords.h"

#include <QStringList>

namespace {

const QString PositionPattern = QStringLiteral("0.000e+00");
const QString PositionPrefix = QStringLiteral("L=");
const QString OffsetPrefix = QStringLiteral("F=");

QString PointFields(const G_Punkt &point, const NumberLocale &locale)
{
    // Gives "member;L=pos;F=offset;" for one point, with the position and the offset formatted to
    // a width of 8.
    return QString::number(point.Member) + u';' + PositionPrefix +
           FormatNumberField(PositionPattern, 8, point.Position, locale) + u';' + OffsetPrefix +
           FormatNumberField(PositionPattern, 8, point.AngleOffset, locale) + u';';
}

void AppendCompliance(QString &line, double value, const NumberLocale &locale)
{
    // The first "--" anywhere in the line built so far loses one of its two minus signs.
    line += FormatFloat(PositionPattern, value, locale) + u';';
    const qsizetype doubleMinus = line.indexOf(QStringLiteral("--"));
    if (doubleMinus >= 0) line.remove(doubleMinus, 1);
}

QString WithoutPrefix(const QString &field, const QString &prefix)
{
    return field.startsWith(prefix) ? field.mid(prefix.size()) : field;
}

} // namespace

QString FormatJointLine(const TGL &joint, const NumberLocale &locale)
{
    if (!joint.Active) return {};
    QString line = QStringLiteral("*1;") + joint.Name + u';' + PointFields(joint.PointA, locale) +
                   PointFields(joint.PointB, locale);
    for (const double value : joint.CompliancesE)
        AppendCompliance(line, value, locale);
    for (const double value : joint.CompliancesU)
        AppendCompliance(line, value, locale);
    return line;
}

std::optional<TGL> ParseJointLine(const QString &line, const NumberLocale &locale)
{
    const QStringList fields = RecordFields(line.mid(1));
    // Every field is fetched through this accessor, so a short line throws with the number of
    // fields it had instead of indexing past the list.
    const auto field = [&](qsizetype i) -> const QString & {
        if (i >= fields.size())
            throw RecordFormatError(TextId::JointLineTooShort, QString::number(fields.size()));
        return fields[i];
    };

    TGL joint;
    joint.Active = field(0) == u"1";
    joint.Name = field(1);
    if (joint.Name == RingJointName) return std::nullopt;
    joint.PointA.Member = TextToInteger(field(2));
    joint.PointA.Position = ParseJointNumber(WithoutPrefix(field(3), PositionPrefix), locale);
    // next moves on only over fields that are present. In "*1;n;2;L= 1;3;L= 2;..." field 4 is "3"
    // and has no "F=", so member B is read from field 4; with offsets it is read from field 5.
    qsizetype next = 4;
    // Lines of older versions have no arc angle offsets.
    if (field(next).startsWith(OffsetPrefix))
        joint.PointA.AngleOffset = ParseJointNumber(field(next++).mid(OffsetPrefix.size()), locale);
    joint.PointB.Member = TextToInteger(field(next++));
    joint.PointB.Position = ParseJointNumber(WithoutPrefix(field(next++), PositionPrefix), locale);
    if (field(next).startsWith(OffsetPrefix))
        joint.PointB.AngleOffset = ParseJointNumber(field(next++).mid(OffsetPrefix.size()), locale);
    for (double &value : joint.CompliancesE)
        value = ParseNumber(field(next++), locale);
    for (double &value : joint.CompliancesU)
        value = ParseNumber(field(next++), locale);
    return joint;
}

bool IsObsoleteJointLine(const QString &line)
{
    // Any underscore counts, whether it stands in the joint name or anywhere else in the line.
    return line.contains(u'_');
}
