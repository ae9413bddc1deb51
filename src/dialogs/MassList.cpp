/*
 * Holds the mass entries a dialog edits for one section. FromRecords copies every undeleted added
 * or sprung mass record, with its record index in front as a key. Add appends new entries, and
 * Delete only marks one. CommitField refuses non-numbers and clamps positions, and FirstNotANumber
 * finds the first shown field that still is not a number. WriteInto then overwrites each table
 * record from its entry and appends the surviving new entries to the records.
 */
#include "MassList.h"

#include "NumberHelpers.h"
#include "TextRecords.h"

namespace {

// Field returns this for an entry or field it cannot reach, and Lengthen pads with it.
const QString Zero = QStringLiteral("0");
const QString Deleted = QString(QChar(KindDeleted));
const QString Added = QStringLiteral("N");

bool IsMassKind(const QString &kind)
{
    return kind == QChar(KindAddedMass) || kind == QChar(KindSprungMass);
}

// Pads with "0" up to count fields and leaves a longer list as it is.
void Lengthen(QStringList &fields, int count)
{
    while (fields.size() < count)
        fields.append(Zero);
}

} // namespace

// Any kind other than a sprung mass, including a non-mass kind, gets the added-mass texts; both
// sets are built once, on the first call.
const MassKindTexts &MassTextsOf(const QString &kind)
{
    static const MassKindTexts sprung{
        {QStringLiteral("Mak"), QStringLiteral("Man"), QStringLiteral("Mab"), QStringLiteral("Cak"),
         QStringLiteral("Can"), QStringLiteral("Cab")},
        {QStringLiteral("b_Mak"), QStringLiteral("b_Cak"), QStringLiteral("b_Man"),
         QStringLiteral("b_Can"), QStringLiteral("b_Mab"), QStringLiteral("b_Cab")},
        QStringLiteral("RF_8.bmp"),
        TextId::SprungMassCaption};
    // The dampers of an added mass: of each mass and of each rotary inertia.
    static const MassKindTexts added{
        {QStringLiteral("Mhk"), QStringLiteral("Mhn"), QStringLiteral("Mhb"), QStringLiteral("Jhk"),
         QStringLiteral("Jhn"), QStringLiteral("Jhb")},
        {QStringLiteral("b_Mhk"), QStringLiteral("b_Jhk"), QStringLiteral("b_Mhn"),
         QStringLiteral("b_Jhn"), QStringLiteral("b_Mhb"), QStringLiteral("b_Jhb")},
        QStringLiteral("RF_7.bmp"),
        TextId::AddedMassCaption};
    return kind == QChar(KindSprungMass) ? sprung : added;
}

MassList MassList::FromRecords(const std::vector<QStringList> &records)
{
    MassList list;
    for (size_t r = 0; r < records.size(); ++r) {
        const QStringList &record = records[r];
        if (record.value(PositionField) == Deleted || !IsMassKind(record.value(KindField)))
            continue;
        // The key is the record's index, for example "4" for records[4]; WriteInto finds the
        // record by it, so the records must keep their order in between.
        QStringList entry{QString::number(r)};
        entry.append(record);
        Lengthen(entry, MassEntryFields);
        list.Entries.push_back(entry);
        list.fromTable_.push_back(true);
    }
    return list;
}

int MassList::Add(const QString &kind)
{
    // An added entry's key is its place in the list, not a record index; WriteInto never looks it
    // up because fromTable_ is false.
    const int index = Count();
    QStringList entry;
    Lengthen(entry, MassEntryFields);
    entry[MassKeyField] = QString::number(index);
    entry[MassStateField] = Added;
    entry[MassKindField] = kind;
    Entries.push_back(entry);
    fromTable_.push_back(false);
    return index;
}

bool MassList::Delete(int entry)
{
    if (entry < 0 || entry >= Count()) return false;
    // Only the state field is marked, so the entry keeps its place and later entries keep their
    // indices.
    Entries[static_cast<size_t>(entry)][MassStateField] = Deleted;
    return true;
}

bool MassList::IsDeleted(int entry) const
{
    return Field(entry, MassStateField) == Deleted;
}

bool MassList::FromTable(int entry) const
{
    return entry >= 0 && static_cast<size_t>(entry) < fromTable_.size() &&
           fromTable_[static_cast<size_t>(entry)];
}

std::vector<int> MassList::Shown() const
{
    std::vector<int> shown;
    for (int e = 0; e < Count(); ++e)
        if (!IsDeleted(e) && IsMassKind(Field(e, MassKindField))) shown.push_back(e);
    return shown;
}

QString MassList::Field(int entry, int field) const
{
    if (entry < 0 || entry >= Count()) return Zero;
    return Entries[static_cast<size_t>(entry)].value(field, Zero);
}

bool MassList::SetField(int entry, int field, const QString &text)
{
    if (entry < 0 || entry >= Count() || field < MassPositionField || field >= MassEntryFields)
        return false;
    QStringList &fields = Entries[static_cast<size_t>(entry)];
    Lengthen(fields, MassEntryFields);
    // Returning false here leaves CommitField's check at Unchanged.
    if (fields[field] == text) return false;
    fields[field] = text;
    return true;
}

CellCommit MassList::CommitField(int entry, int field, const QString &text,
                                 const NumberLocale &locale,
                                 const std::optional<PositionLimits> &limits)
{
    CellCommit commit;
    // Starting from the old text means every early return hands the cell back its previous
    // content.
    commit.Text = Field(entry, field);
    if (entry < 0 || entry >= Count() || field < MassPositionField || field >= MassEntryFields ||
        text == commit.Text)
        return commit;
    if (!IsNumberText(text, locale)) {
        commit.Check = CellCheck::NotANumber;
        return commit;
    }
    QString written = text;
    // Without limits, or when ClampedPosition yields nothing, the position is written as typed.
    if (field == MassPositionField && limits) {
        // The builder finds no node for a mass beyond its section.
        if (const std::optional<QString> clamped =
                ClampedPosition(ParseNumber(text, locale), *limits, locale))
            written = *clamped;
    }
    commit.Text = written;
    // If clamping lands on the old text, the check stays Unchanged while the cell still shows the
    // clamped text.
    if (SetField(entry, field, written)) commit.Check = CellCheck::Written;
    return commit;
}

std::optional<MassList::FieldPlace> MassList::FirstNotANumber(const NumberLocale &locale) const
{
    // Deleted and non-mass entries are skipped; the search goes in entry order, then in field
    // order.
    for (const int e : Shown())
        for (int f = MassPositionField; f < MassEntryFields; ++f)
            if (!IsNumberText(Field(e, f), locale)) return FieldPlace{e, f};
    return std::nullopt;
}

MassWriteBack MassList::WriteInto(std::vector<QStringList> &records, int section) const
{
    MassWriteBack done;
    for (int e = 0; e < Count(); ++e) {
        const QStringList &entry = Entries[static_cast<size_t>(e)];
        QStringList fields = entry.mid(1);
        if (!FromTable(e)) {
            // Added in the dialog; one deleted again was never in the table.
            if (IsDeleted(e)) continue;
            // A new record takes the section passed in as its index field.
            fields[SectionIndexField] = QString::number(section);
            records.push_back(fields);
            ++done.Appended;
            done.Changed = true;
            continue;
        }
        bool ok = false;
        const int key = entry.value(MassKeyField).toInt(&ok);
        // An unreadable key, or one past the end of the records, is skipped and not counted.
        if (!ok || key < 0 || static_cast<size_t>(key) >= records.size()) continue;
        QStringList &record = records[static_cast<size_t>(key)];
        if (record != fields) {
            record = fields;
            done.Changed = true;
        }
        // This counts every table record reached, whether it differed or not; Changed tells
        // whether any did.
        ++done.Overwritten;
    }
    return done;
}
