/*
 * Reads and rewrites the semicolon-terminated text records of a member's sections. RecordFields is
 * the common splitter: field counts, the load-option completion and the numeric parse all go
 * through it, so a trailing empty piece is never a field. Section indexes are taken off or put on
 * as a leading field, and ParseRecordValues turns a record without its index into its kind code
 * followed by each field's number.
 */
#include "TextRecords.h"

#include "ControlCharacters.h"
#include "NumberHelpers.h"
#include "RecordFormatError.h"

std::optional<int> RecordKindCode(QChar kind)
{
    // Digits map to their own value before the letter kinds are looked at, so "6" to "9" give 6 to
    // 9.
    if (kind >= u'0' && kind <= u'9') return kind.unicode() - u'0';
    switch (kind.unicode()) {
    case KindSectionValues:
    case KindPointMoment:
    case KindSprungMass:
        return 1;
    case KindStandardShape:
    case KindLegacyShape:
    case KindPointForce:
    case KindAddedMass:
        return 0;
    case KindDistributedLoad:
        return 2;
    case KindSupportDisplacement:
        return 3;
    case KindSupportRotation:
        return 4;
    default:
        return std::nullopt;
    }
}

QStringList RecordFields(const QString &record)
{
    // "J;1;;2;" splits into J, 1, an empty field, 2 and a trailing empty piece; only that last
    // piece is dropped, so the inner empty field still counts. An empty record gives no fields at
    // all.
    QStringList fields = record.split(u';');
    // The terminator of the last field leaves an empty piece behind.
    if (fields.last().isEmpty()) fields.removeLast();
    return fields;
}

int RecordFieldCount(const QString &record)
{
    return static_cast<int>(RecordFields(record).size());
}

QString RemoveSectionIndex(const QString &record)
{
    const qsizetype separator = record.indexOf(u';');
    // A record with no ";" has no kind after an index and gives an empty string.
    return separator < 0 ? QString() : record.mid(separator + 1);
}

QString AddSectionIndex(int section, const QString &record)
{
    return QString::number(section) + u';' + record;
}

QString CompleteLoadOption(const QString &record)
{
    if (record.isEmpty()) return record;
    switch (record[0].unicode()) {
    case KindPointForce:
    case KindPointMoment:
    case KindDistributedLoad:
    case KindSupportDisplacement:
    case KindSupportRotation:
        break;
    default:
        return record;
    }
    const int fields = RecordFieldCount(record);
    // "q;1;2;3;4" has 5 fields and becomes "q;1;2;3;4;A;"; a record with 6 fields already carries
    // its option and is left alone.
    if (fields != 5 && fields != 14) return record;
    QString completed = record;
    // A last field without its terminator gets one before the option.
    if (!completed.endsWith(u';')) completed.append(u';');
    return completed + QStringLiteral("A;");
}

std::vector<double> ParseRecordValues(const QString &record, const NumberLocale &locale,
                                      bool &staticLoadsPresent)
{
    const std::optional<int> code = record.isEmpty() ? std::nullopt : RecordKindCode(record[0]);
    if (!code || record.size() < 2 || record[1] != u';')
        throw RecordFormatError(TextId::NotAValidRecord, EscapeControlCharacters(record));

    const QStringList fields = RecordFields(record);
    std::vector<double> values;
    values.reserve(static_cast<size_t>(fields.size()));
    // The kind code stands in for field 0, so the loop starts at 1 and each value keeps its
    // field's position.
    values.push_back(*code);
    for (qsizetype i = 1; i < fields.size(); ++i)
        values.push_back(ParseFieldValue(fields[i], locale, staticLoadsPresent));
    return values;
}
