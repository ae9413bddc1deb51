/*
 * Reads and writes fields of an editor's work table, which holds one QStringList per record. The
 * readers pad absent fields with "0". Each store function first checks that the record exists and
 * has the right kind, then pads it to FullRecordFields through LengthenRecord, and then overwrites
 * only the fields that differ. It reports Found, Lengthened and Changed in a RecordEdit. Kinematic
 * loads are appended to the table's end and also returned to the caller.
 */
#include "SupportRecordEdits.h"

#include "EditorWorkTables.h"
#include "TextRecords.h"

namespace {

const QString Zero = QStringLiteral("0");
// A position field holding this single character marks a support that KinematicSupportPositions
// skips.
const QString Deleted = QString(QChar(KindDeleted));

// Gives null for a negative index or one past the end, instead of indexing out of range.
QStringList *RecordAt(std::vector<QStringList> &records, int record)
{
    if (record < 0 || static_cast<size_t>(record) >= records.size()) return nullptr;
    return &records[static_cast<size_t>(record)];
}

// Absent fields read as "0". A five-field record read from field 3 with N = 4 gives fields 3 and
// 4, then "0" and "0".
template <size_t N> std::array<QString, N> FieldsFrom(const QStringList &record, int first)
{
    std::array<QString, N> texts;
    for (size_t i = 0; i < N; ++i)
        texts[i] = record.value(first + static_cast<int>(i), Zero);
    return texts;
}

template <size_t N>
RecordEdit Store(std::vector<QStringList> &records, int record, int first,
                 const std::array<QString, N> &texts)
{
    // Lengthened alone does not set Changed; only a field whose text differs does. The row
    // reference is taken after lengthening, which appends to the row only and never resizes the
    // table. Writing row[first + i] needs first + N to be within FullRecordFields.
    RecordEdit edit;
    edit.Found = true;
    edit.Lengthened = LengthenRecord(records, record);
    QStringList &row = records[static_cast<size_t>(record)];
    for (size_t i = 0; i < N; ++i) {
        QString &field = row[first + static_cast<int>(i)];
        if (field == texts[i]) continue;
        field = texts[i];
        edit.Changed = true;
    }
    return edit;
}

} // namespace

bool IsPointSupport(const QStringList &record)
{
    const QString kind = record.value(KindField);
    // Rigid, prop and general supports count as point supports; a foundation does not.
    return kind == QChar(KindRigidSupport) || kind == QChar(KindPropSupport) ||
           kind == QChar(KindSupport);
}

bool IsFoundation(const QStringList &record)
{
    return record.value(KindField) == QChar(KindFoundation);
}

bool LengthenRecord(std::vector<QStringList> &records, int record)
{
    QStringList *row = RecordAt(records, record);
    // A record that is already full or longer is left as it is and gives false.
    if (!row || row->size() >= FullRecordFields) return false;
    while (row->size() < FullRecordFields)
        row->append(Zero);
    return true;
}

OffsetSupportTexts OffsetSupportFields(const QStringList &record)
{
    return FieldsFrom<16>(record, OffsetSupportFirstField);
}

RecordEdit StoreOffsetSupport(std::vector<QStringList> &records, int record,
                              const OffsetSupportTexts &texts)
{
    const QStringList *row = RecordAt(records, record);
    // A missing record or one of another kind gives a default RecordEdit and stays untouched.
    if (!row || !IsPointSupport(*row)) return {};
    return Store(records, record, OffsetSupportFirstField, texts);
}

FoundationDampingTexts FoundationDampingFields(const QStringList &record)
{
    return FieldsFrom<4>(record, FoundationDampingFirstField);
}

RecordEdit StoreFoundationDamping(std::vector<QStringList> &records, int record,
                                  const FoundationDampingTexts &texts)
{
    const QStringList *row = RecordAt(records, record);
    if (!row || !IsFoundation(*row)) return {};
    return Store(records, record, FoundationDampingFirstField, texts);
}

DampingTexts SectionDampingFields(const QStringList &geometry)
{
    return FieldsFrom<6>(geometry, SectionDampingFirstField);
}

RecordEdit StoreSectionDamping(std::vector<QStringList> &records, const DampingTexts &texts)
{
    // Only an empty table is refused here; the geometry record is reached by its fixed index
    // GeometryRecord.
    if (records.empty()) return {};
    return Store(records, GeometryRecord, SectionDampingFirstField, texts);
}

QStringList KinematicSupportPositions(const std::vector<QStringList> &records)
{
    QStringList positions;
    // Positions come in table order with duplicates kept, and a missing position field reads as
    // "0".
    for (const QStringList &record : records)
        if (IsPointSupport(record) && record.value(PositionField) != Deleted)
            positions.append(record.value(PositionField, Zero));
    return positions;
}

std::vector<QStringList> AddKinematicLoads(std::vector<QStringList> &records, int section,
                                           const KinematicInput &input)
{
    std::vector<QStringList> added;
    // A group whose three texts are all exactly "0" adds no record, while "0.0" counts as nonzero.
    // Each new record holds the section number, the kind, the position and three values. It goes
    // to both added and records, with displacements taken from values 0..2 and rotations from
    // 3..5.
    const auto append = [&](QChar kind, int first) {
        const auto &v = input.Values;
        if (v[first] == Zero && v[first + 1] == Zero && v[first + 2] == Zero) return;
        added.push_back({QString::number(section), QString(kind), input.Position, v[first],
                         v[first + 1], v[first + 2]});
        records.push_back(added.back());
    };
    append(QChar(KindSupportDisplacement), 0);
    append(QChar(KindSupportRotation), 3);
    return added;
}
