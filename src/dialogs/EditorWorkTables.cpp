/*
 * Holds the table editor's working copy of one member's section records. LoadModelRows splits each
 * record line at ';' into a row of fields per section, moves each profile reference into
 * ProfileRecordLists with a three-field placeholder in its place, and notes which foundations vary
 * along the section. The grids read and change the rows through Field, Kind, CommitCell and the
 * Add and Delete methods, which check section and record bounds. A deleted record only gets "#" in
 * a field and is dropped when JoinModelLines rebuilds the lines. EditorModified makes
 * JoinModelLines leave the loaded lines untouched when nothing was edited.
 */
#include "EditorWorkTables.h"

#include "ModelStore.h"
#include "NumberFormatError.h"
#include "NumberHelpers.h"
#include "SectionPanelRules.h"
#include "TextFileLines.h"
#include "TextRecords.h"

#include <algorithm>

namespace {

// Zero stands in for absent fields: Field returns it for fields outside a row, and SplitRecord
// writes it into empty fields.
const QString Zero = QStringLiteral("0");
// "#" in the position field marks a deleted record; it is also the third field of a
// profile-reference placeholder.
const QString Deleted = QStringLiteral("#");
const QString ProfileReferenceKind = QStringLiteral("p");

// The option field's place in a load written with it.
constexpr int PointLoadOptionField = 6;
constexpr int DistributedLoadOptionField = 15;
// A multi-purpose support lists its offsets and dampings from this field.
constexpr int SupportHintField = 9;
// A support hint shorter than 20 characters counts as none.
constexpr int ShortestSupportHint = 20;

// A foundation's start values, then its end values.
constexpr int FoundationStartField = 3;
constexpr int FoundationEndField = 9;
constexpr int FoundationValues = 6;
// A foundation row needs 15 fields to hold both its start values (fields 3 to 8) and its end
// values (fields 9 to 14).
constexpr int SupportFields = 15;
constexpr int DistributedLoadFields = 15;
constexpr int PointLoadFields = 6;

// The geometry fields the position limit reads.
constexpr int LengthOrRadiusField = 2;
constexpr int ArcAngleField = 6;

bool IsKindOf(const QString &kind, std::u16string_view kinds)
{
    // Only a one-character kind can match, so "6" is a support kind while "66" is no kind at all.
    return kind.size() == 1 && kinds.find(kind[0].unicode()) != std::u16string_view::npos;
}

bool IsSupportKind(const QString &kind)
{
    return IsKindOf(kind, u"6789");
}

bool IsLoadKind(const QString &kind)
{
    return IsKindOf(kind, u"qmowv");
}

bool IsKinematicLoadKind(const QString &kind)
{
    return IsKindOf(kind, u"wv");
}

// Two fields hold the same value: "1e6" and "1000000" do.
bool SameValue(const QString &a, const QString &b, const NumberLocale &locale)
{
    if (a == b) return true;
    // Texts that differ but parse to the same number count as equal; a text that does not parse
    // makes the pair unequal.
    try {
        return ParseNumber(a, locale) == ParseNumber(b, locale);
    } catch (const NumberFormatError &) {
        return false;
    }
}

bool VaryingFoundation(const QStringList &row, const NumberLocale &locale)
{
    // A foundation with fewer than 15 fields is never taken as varying.
    if (row.value(KindField) != QChar(KindFoundation) || row.size() < SupportFields) return false;
    for (int i = 0; i < FoundationValues; ++i)
        if (!SameValue(row[FoundationStartField + i], row[FoundationEndField + i], locale))
            return true;
    return false;
}

// The record line of a row: every field followed by ";".
QString RecordLine(const QStringList &row)
{
    QString line;
    for (const QString &field : row)
        line += field + u';';
    return line;
}

// The text of a profile-reference record from its "p" on, or nothing for
// any other record. The commit writes it without a section index, the
// first opening found it with one.
std::optional<QString> ProfileReferenceText(const QString &record)
{
    // A record that starts with "p" is taken whole; otherwise it counts only if it has a ';' and
    // what RemoveSectionIndex leaves starts with "p".
    if (record.startsWith(ProfileReferenceKind)) return record;
    const QString rest = RemoveSectionIndex(record);
    if (record.contains(u';') && rest.startsWith(ProfileReferenceKind)) return rest;
    return std::nullopt;
}

// "p>a>b;" -> "a", "b;": the tail keeps what follows its last ">".
QStringList ProfileReferencePieces(const QString &text)
{
    const qsizetype first = text.indexOf(u'>');
    // A text without '>' gives no pieces, and empty pieces are skipped, so "p>a>>b;" also gives
    // "a" and "b;".
    if (first < 0) return {};
    QStringList pieces;
    for (const QString &piece : text.mid(first + 1).split(u'>'))
        if (!piece.isEmpty()) pieces.append(piece);
    return pieces;
}

// Cut at every ";"; the text after the last one is dropped.
QStringList SplitRecord(const QString &record)
{
    QStringList fields = record.split(u';');
    // "0;a;3;" splits into four parts, the last one empty, and keeps three. A record without any
    // ';' gives no fields.
    fields.removeLast();
    for (QString &field : fields)
        if (field.isEmpty() || field == u' ') field = Zero;
    return fields;
}

} // namespace

void EditorWorkTables::LoadModelRows(const ModelStore &store, const NumberLocale &locale)
{
    const int member = store.CurrentMember;
    const std::vector<QStringList> &records = store.SectionRecords(member);
    const std::vector<SectionProfile> &profiles = store.SectionProfiles(member);
    const size_t sections = records.size();

    // Only the member's sections: profiles kept beyond them stay in the model.
    EditedSectionProfiles.assign(sections, std::nullopt);
    for (size_t i = 0; i < sections && i < profiles.size(); ++i)
        EditedSectionProfiles[i] = profiles[i];

    // The list is cleared so the placeholder indices start again at 0 for this opening.
    ProfileRecordLists.clear();
    EditedSectionRecords = records;
    EditFieldTable.assign(sections, {});
    varyingFoundations_.assign(sections, {});
    for (size_t s = 0; s < sections; ++s) {
        std::vector<QStringList> &rows = EditFieldTable[s];
        rows.reserve(static_cast<size_t>(records[s].size()));
        for (const QString &record : records[s]) {
            if (const std::optional<QString> text = ProfileReferenceText(record)) {
                const int list = static_cast<int>(ProfileRecordLists.size());
                ProfileRecordLists.push_back(ProfileReferencePieces(*text));
                // The placeholder's second field is the index of its pieces in ProfileRecordLists.
                rows.push_back({ProfileReferenceKind, QString::number(list), Deleted});
            } else {
                rows.push_back(SplitRecord(record));
            }
            // There is one flag per row, pushed in step with the rows, so a flag's index is the
            // same as its record's index.
            varyingFoundations_[s].push_back(VaryingFoundation(rows.back(), locale));
        }
    }
    // Every opening starts unchanged: OK without a change hands the records
    // back as they were.
    EditorModified = false;
}

QStringList EditorWorkTables::WriteProfileReferenceFiles(const QString &folder) const
{
    QStringList failed;
    for (size_t q = 0; q < ProfileRecordLists.size(); ++q) {
        // Each list gets its own file named by its index; list 2 goes to PoP_Test_2.kztp in the
        // folder.
        const QString path = folder + QStringLiteral("/PoP_Test_%1.kztp").arg(q);
        // Complete or not at all: a full disk leaves no empty profile behind.
        if (WriteTextFileLines(path, ProfileRecordLists[q])) failed.append(path);
    }
    return failed;
}

void EditorWorkTables::Discard()
{
    // Only the field rows go; EditedSectionRecords, the profiles and EditorModified are left as
    // they are.
    EditFieldTable.clear();
}

int EditorWorkTables::RecordCount(int section) const
{
    // For a section out of range the count is 0, which makes HasRecord false for every record
    // there; the accessors below rely on this.
    if (section < 0 || section >= SectionCount()) return 0;
    return static_cast<int>(EditFieldTable[static_cast<size_t>(section)].size());
}

bool EditorWorkTables::HasRecord(int section, int record) const
{
    return record >= 0 && record < RecordCount(section);
}

QStringList *EditorWorkTables::Row(int section, int record)
{
    if (!HasRecord(section, record)) return nullptr;
    return &EditFieldTable[static_cast<size_t>(section)][static_cast<size_t>(record)];
}

QString EditorWorkTables::Field(int section, int record, int field) const
{
    // A missing record and a missing field both read as "0".
    if (!HasRecord(section, record)) return Zero;
    return EditFieldTable[static_cast<size_t>(section)][static_cast<size_t>(record)].value(field,
                                                                                           Zero);
}

QString EditorWorkTables::Kind(int section, int record) const
{
    if (!HasRecord(section, record)) return {};
    return EditFieldTable[static_cast<size_t>(section)][static_cast<size_t>(record)].value(
        KindField);
}

bool EditorWorkTables::IsProfileReference(int section, int record) const
{
    if (!HasRecord(section, record)) return false;
    const QStringList &row =
        EditFieldTable[static_cast<size_t>(section)][static_cast<size_t>(record)];
    // A placeholder is recognised by exactly three fields, "p" first and "#" last.
    return row.size() == 3 && row[0] == ProfileReferenceKind && row[2] == Deleted;
}

bool EditorWorkTables::SetField(int section, int record, int field, const QString &text)
{
    QStringList *row = Row(section, record);
    if (!row || field < 0) return false;
    // Writing the text a field already holds is no change and leaves EditorModified as it is.
    if (field < row->size() && (*row)[field] == text) return false;
    // A field past the row's end pads the gap with "0"; writing field 9 of a six-field row adds
    // fields 6 to 8 as "0".
    while (row->size() <= field)
        row->append(Zero);
    (*row)[field] = text;
    EditorModified = true;
    return true;
}

std::vector<int> EditorWorkTables::SupportRecords(int section) const
{
    std::vector<int> found;
    // The results are record indices in table order; a grid row number is mapped back to one
    // through ShownSupportRecord.
    for (int r = 0; r < RecordCount(section); ++r)
        if (!IsProfileReference(section, r) && Field(section, r, PositionField) != Deleted &&
            IsSupportKind(Kind(section, r)))
            found.push_back(r);
    return found;
}

std::vector<int> EditorWorkTables::LoadRecords(int section) const
{
    std::vector<int> found;
    for (int r = 0; r < RecordCount(section); ++r)
        if (!IsProfileReference(section, r) && Field(section, r, PositionField) != Deleted &&
            IsLoadKind(Kind(section, r)))
            found.push_back(r);
    return found;
}

bool EditorWorkTables::HasFoundation(int section) const
{
    for (const int r : SupportRecords(section))
        if (Kind(section, r) == QChar(KindFoundation)) return true;
    return false;
}

int EditorWorkTables::DistributedLoadRecord(int section) const
{
    // When several distributed loads exist, the one with the highest index wins.
    int last = -1;
    for (const int r : LoadRecords(section))
        if (Kind(section, r) == QChar(KindDistributedLoad)) last = r;
    return last;
}

void EditorWorkTables::CompleteLoadOptions(int section)
{
    for (const int r : LoadRecords(section)) {
        // Row cannot be null here, because LoadRecords lists only existing records.
        QStringList &row = *Row(section, r);
        const int without = Kind(section, r) == QChar(KindDistributedLoad)
                                ? DistributedLoadOptionField
                                : PointLoadOptionField;
        // Only a row ending exactly before its option field gets "A"; a point load of 6 fields
        // gains field 6, and a longer row is left alone.
        if (row.size() == without) row.append(QStringLiteral("A"));
    }
}

int EditorWorkTables::OptionField(int section, int record) const
{
    // For a missing record Kind is empty, so the point-load field 6 is returned.
    const int option = Kind(section, record) == QChar(KindDistributedLoad)
                           ? DistributedLoadOptionField
                           : PointLoadOptionField;
    if (!HasRecord(section, record)) return option;
    const int fields = static_cast<int>(
        EditFieldTable[static_cast<size_t>(section)][static_cast<size_t>(record)].size());
    // The last field is the option, but never a field before the default one: a distributed load
    // of 17 fields gives 16, and one of 15 gives 15.
    return std::max(option, fields - 1);
}

QString EditorWorkTables::SupportHint(int section, int record) const
{
    // Kind is empty for a missing record, so the table is only indexed once the record is known to
    // exist.
    if (Kind(section, record) != QChar(KindSupport)) return {};
    const QStringList &row =
        EditFieldTable[static_cast<size_t>(section)][static_cast<size_t>(record)];
    if (row.size() <= SupportHintField) return {};
    QString hint;
    // Fields 9 onward are joined with ';' after each, in the way they stand in the record line.
    for (qsizetype f = SupportHintField; f < row.size(); ++f)
        hint += row[f] + u';';
    return hint.size() < ShortestSupportHint ? QString() : hint;
}

std::optional<PositionLimits> EditorWorkTables::SectionLimits(int section,
                                                              const NumberLocale &locale) const
{
    if (!HasRecord(section, GeometryRecord)) return std::nullopt;
    PositionLimits limits;
    try {
        // Straight only when its kind says so.
        if (Kind(section, GeometryRecord) != QChar(KindStraight)) {
            limits.Kind = ArcSection;
            limits.R = ParseNumber(Field(section, GeometryRecord, LengthOrRadiusField), locale);
            limits.A = ParseNumber(Field(section, GeometryRecord, ArcAngleField), locale);
        } else {
            limits.L = ParseNumber(Field(section, GeometryRecord, LengthOrRadiusField), locale);
        }
    } catch (const NumberFormatError &) {
        return std::nullopt;
    }
    return limits;
}

CellCommit EditorWorkTables::CommitCell(EditorGrid grid, int section, int record, int tag,
                                        const QString &text, const NumberLocale &locale)
{
    // The sections grid always edits the geometry record, whichever row is passed.
    if (grid == EditorGrid::Sections) record = GeometryRecord;
    const bool option = grid == EditorGrid::Loads && tag == OptionTag;
    // In the loads grid the option tag resolves to the row's option field; every other tag is
    // itself the field number.
    const int field = option ? OptionField(section, record) : tag;
    CellCommit commit;
    // The old text is read before the record check, so a missing record returns "0" with Check
    // left as set by CellCommit.
    const QString old = Field(section, record, field);
    commit.Text = old;
    if (!HasRecord(section, record) || text == old) return commit;
    // Option texts are not checked as numbers; every other field must parse.
    if (!option && !IsNumberText(text, locale)) {
        commit.Check = CellCheck::NotANumber;
        return commit;
    }
    QString written = text;
    const bool position =
        field == PositionField && (grid == EditorGrid::Supports || grid == EditorGrid::Loads);
    if (position) {
        const std::optional<PositionLimits> limits = SectionLimits(section, locale);
        if (limits) {
            // When ClampedPosition returns a text, it replaces the typed one.
            if (const std::optional<QString> clamped =
                    ClampedPosition(ParseNumber(text, locale), *limits, locale))
                written = *clamped;
        }
    }
    commit.Text = written;
    // When clamping gives back the old text, nothing is written and the shown text returns to it.
    if (written == old) return commit;
    // The kinematic loads follow their support before its position changes.
    if (position && grid == EditorGrid::Supports)
        commit.RenamedKinematicLoads = UpdateKinematicSupportRefs(section, old, written);
    SetField(section, record, field, written);
    commit.Check = CellCheck::Written;
    return commit;
}

int EditorWorkTables::UpdateKinematicSupportRefs(int section, const QString &oldText,
                                                 const QString &newText)
{
    int renamed = 0;
    for (int r = 0; r < RecordCount(section); ++r) {
        if (IsProfileReference(section, r) || !IsKinematicLoadKind(Kind(section, r))) continue;
        // Positions are compared as text, so a load at "2.0" does not follow a support at "2".
        if (Field(section, r, PositionField) != oldText) continue;
        if (SetField(section, r, PositionField, newText)) ++renamed;
    }
    return renamed;
}

void EditorWorkTables::CompletePolarMoment(int section, int record, const NumberLocale &locale)
{
    QStringList *row = Row(section, record);
    // Only section-values records get the polar moment, and a missing sum leaves the row as it is.
    if (!row || Kind(section, record) != QChar(KindSectionValues)) return;
    const std::optional<QString> sum = PolarMomentText(
        Field(section, record, ValuesPolarField), Field(section, record, ValuesIuField),
        Field(section, record, ValuesIvField), locale);
    if (!sum) return;
    while (row->size() <= ValuesPolarField)
        row->append(Zero);
    (*row)[ValuesPolarField] = *sum;
}

int EditorWorkTables::CrossSectionRecordIndex(int section) const
{
    for (int r = 0; r < RecordCount(section); ++r) {
        if (IsProfileReference(section, r)) continue;
        const QString kind = Kind(section, r);
        // The first standard-shape or section-values record is the section's cross-section; -1
        // when there is none.
        if (kind == QChar(KindStandardShape) || kind == QChar(KindSectionValues)) return r;
    }
    return -1;
}

bool EditorWorkTables::SetProfile(int section, const std::optional<QStringList> &profile)
{
    // The profile list grows to reach the section, with empty entries between.
    if (EditedSectionProfiles.size() <= static_cast<size_t>(section))
        EditedSectionProfiles.resize(static_cast<size_t>(section) + 1);
    SectionProfile &entry = EditedSectionProfiles[static_cast<size_t>(section)];
    const QStringList lines = profile.value_or(QStringList());
    // An empty list and none are the same section without a profile.
    const bool changed = entry.value_or(QStringList()) != lines;
    entry = lines;
    return changed;
}

bool EditorWorkTables::StoreSectionLine(int section, int &record, const CrossSectionPanel &panel)
{
    if (section < 0 || section >= SectionCount()) return false;
    QStringList fields{QString::number(section)};
    // Shape code 0 means the values were typed in directly.
    if (panel.ShapeCode == 0) {
        const SectionValueTexts &v = panel.Values;
        // The edits list Ip fourth; the record holds it right after S.
        fields << QString(QChar(KindSectionValues)) << v[0] << v[3] << v[1] << v[2] << v[4] << v[5]
               << v[6] << Zero << panel.DirectTorsionFactor;
    } else {
        fields << QString(QChar(KindStandardShape)) << QString::number(panel.ShapeCode);
        for (const QString &d : panel.Start)
            fields << d;
        // The variable flag "1" or "0" stands between the start dimensions and the end dimensions.
        fields << (panel.Variable ? QStringLiteral("1") : Zero);
        for (const QString &d : panel.End)
            fields << d;
        fields << panel.TorsionFactor;
    }

    bool changed = false;
    std::vector<QStringList> &rows = EditFieldTable[static_cast<size_t>(section)];
    if (!HasRecord(section, record)) {
        // Right after the geometry record, where the dialogs write it.
        const size_t at = std::min<size_t>(1, rows.size());
        rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(at), fields);
        if (static_cast<size_t>(section) < varyingFoundations_.size()) {
            std::vector<bool> &varying = varyingFoundations_[static_cast<size_t>(section)];
            // A false flag is inserted at the same place, so the varying flags stay aligned with
            // the record indices.
            varying.insert(
                varying.begin() + static_cast<std::ptrdiff_t>(std::min(at, varying.size())), false);
        }
        record = static_cast<int>(at);
        changed = true;
    } else {
        QStringList &row = rows[static_cast<size_t>(record)];
        // The section index the record was loaded with stays.
        fields[SectionIndexField] = row.value(SectionIndexField, QString::number(section));
        changed = row != fields;
        row = fields;
    }
    // Only a values record keeps profile text; a standard shape, or values without text, clears
    // the section's profile, which may itself count as a change.
    const bool values = panel.ShapeCode == 0 && panel.ProfileText;
    if (SetProfile(section,
                   values ? std::optional(WithOnePlacementLine(*panel.ProfileText)) : std::nullopt))
        changed = true;
    if (changed) EditorModified = true;
    return changed;
}

int EditorWorkTables::AddSupport(int section, SupportButton button, const QString &position,
                                 const SixValueTexts &values)
{
    if (section < 0 || section >= SectionCount()) return -1;
    QStringList row(SupportFields, Zero);
    row[SectionIndexField] = QString::number(section);
    row[KindField] = SupportRecordKind(button);
    // A foundation runs along the section, so its position field stays empty.
    row[PositionField] = button == SupportButton::Foundation ? QString() : position;
    // A prop holds only across its axis: Cn and Cb.
    const int first = button == SupportButton::Prop ? 1 : 0;
    const int last = button == SupportButton::Prop ? 2 : 5;
    for (int i = first; i <= last; ++i)
        row[FoundationStartField + i] = values[static_cast<size_t>(i)];
    std::vector<QStringList> &rows = EditFieldTable[static_cast<size_t>(section)];
    rows.push_back(row);
    EditorModified = true;
    return static_cast<int>(rows.size()) - 1;
}

int EditorWorkTables::AddLoad(int section, LoadButton button, const QString &position,
                              const SixValueTexts &start, const SixValueTexts &end)
{
    if (section < 0 || section >= SectionCount()) return -1;
    const bool distributed = button == LoadButton::Distributed;
    // A point force takes the first three values as fields 3 to 5, and a point moment takes values
    // 3 to 5; a distributed load has no position and fills fields 3 to 14.
    QStringList row(distributed ? DistributedLoadFields : PointLoadFields, Zero);
    row[SectionIndexField] = QString::number(section);
    switch (button) {
    case LoadButton::PointForce:
        row[KindField] = QChar(KindPointForce);
        row[PositionField] = position;
        for (int i = 0; i < 3; ++i)
            row[3 + i] = start[static_cast<size_t>(i)];
        break;
    case LoadButton::PointMoment:
        row[KindField] = QChar(KindPointMoment);
        row[PositionField] = position;
        for (int i = 0; i < 3; ++i)
            row[3 + i] = start[static_cast<size_t>(3 + i)];
        break;
    case LoadButton::Distributed:
        row[KindField] = QChar(KindDistributedLoad);
        for (int i = 0; i < FoundationValues; ++i) {
            row[FoundationStartField + i] = start[static_cast<size_t>(i)];
            row[FoundationEndField + i] = end[static_cast<size_t>(i)];
        }
        break;
    }
    std::vector<QStringList> &rows = EditFieldTable[static_cast<size_t>(section)];
    rows.push_back(row);
    EditorModified = true;
    return static_cast<int>(rows.size()) - 1;
}

int EditorWorkTables::ShownSupportRecord(int section, int row) const
{
    const std::vector<int> shown = SupportRecords(section);
    // -1 for a grid row that no existing record backs.
    return row >= 0 && row < static_cast<int>(shown.size()) ? shown[static_cast<size_t>(row)] : -1;
}

int EditorWorkTables::ShownLoadRecord(int section, int row) const
{
    const std::vector<int> shown = LoadRecords(section);
    return row >= 0 && row < static_cast<int>(shown.size()) ? shown[static_cast<size_t>(row)] : -1;
}

bool EditorWorkTables::DeleteRecord(int section, int record)
{
    if (!HasRecord(section, record) || IsProfileReference(section, record)) return false;
    // Placeholders cannot be deleted, and a record already marked "#" reports false.
    return SetField(section, record, PositionField, Deleted);
}

int EditorWorkTables::DeleteKinematicLoadsOfSupport(int section, const QString &position)
{
    int deleted = 0;
    for (int r = 0; r < RecordCount(section); ++r) {
        if (IsProfileReference(section, r) || !IsKinematicLoadKind(Kind(section, r))) continue;
        if (Field(section, r, PositionField) != position) continue;
        if (DeleteRecord(section, r)) ++deleted;
    }
    return deleted;
}

int EditorWorkTables::DeleteSupport(int section, int record)
{
    // The kind is checked first, so a missing record or a non-support deletes nothing.
    if (!IsSupportKind(Kind(section, record))) return 0;
    const QString position = Field(section, record, PositionField);
    if (!DeleteRecord(section, record)) return 0;
    // A foundation has no position that kinematic loads could refer to.
    if (Kind(section, record) == QChar(KindFoundation)) return 0;
    // When another live point support stands at the same position, its kinematic loads stay.
    for (const int other : SupportRecords(section))
        if (Kind(section, other) != QChar(KindFoundation) &&
            Field(section, other, PositionField) == position)
            return 0;
    return DeleteKinematicLoadsOfSupport(section, position);
}

bool EditorWorkTables::LoadedAsVaryingFoundation(int section, int record) const
{
    if (section < 0 || static_cast<size_t>(section) >= varyingFoundations_.size()) return false;
    const std::vector<bool> &varying = varyingFoundations_[static_cast<size_t>(section)];
    return record >= 0 && static_cast<size_t>(record) < varying.size() &&
           varying[static_cast<size_t>(record)];
}

void EditorWorkTables::JoinModelLines()
{
    // Nothing changed: the records go back exactly as they were loaded.
    if (!EditorModified) return;
    // Every section is rebuilt from the rows, replacing the lines that were loaded.
    EditedSectionRecords.assign(EditFieldTable.size(), {});
    for (int s = 0; s < SectionCount(); ++s) {
        QStringList &lines = EditedSectionRecords[static_cast<size_t>(s)];
        for (int r = 0; r < RecordCount(s); ++r) {
            QStringList row = EditFieldTable[static_cast<size_t>(s)][static_cast<size_t>(r)];
            if (IsProfileReference(s, r)) {
                QString line = ProfileReferenceKind;
                // An index outside ProfileRecordLists writes a bare "p" without pieces.
                const int list = row[1].toInt();
                if (list >= 0 && static_cast<size_t>(list) < ProfileRecordLists.size())
                    for (const QString &piece : ProfileRecordLists[static_cast<size_t>(list)])
                        line += u'>' + piece;
                lines.append(line);
                continue;
            }
            // A "#" in any field drops the row, not only one in the position field.
            if (row.contains(Deleted)) continue;
            // The grid edits a foundation's start values; its end follows
            // unless it varied along the section.
            if (row.value(KindField) == QChar(KindFoundation) && !LoadedAsVaryingFoundation(s, r)) {
                while (row.size() < SupportFields)
                    row.append(Zero);
                for (int i = 0; i < FoundationValues; ++i)
                    row[FoundationEndField + i] = row[FoundationStartField + i];
            }
            // Each field is followed by ';', the same form SplitRecord read.
            lines.append(RecordLine(row));
        }
    }
}
