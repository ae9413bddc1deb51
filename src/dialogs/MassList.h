// The masses of one section while the masses dialog edits them: one entry
// per added ("H") or sprung ("A") mass, made of the key of its record, the
// record's fields from the section index on, lengthened to twenty fields.
// The key is the record's index for an entry taken from the work table and
// the entry's own index for one added in the dialog, whose state field then
// reads "N"; a deleted entry reads "#" there and stays in the list. No
// widgets: the dialog shows and edits what this holds.
#pragma once

#include "EditorWorkTables.h"
#include "NumberLocale.h"
#include "SectionRecordLines.h"
#include "TextId.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

inline constexpr int MassKeyField = 0;
inline constexpr int MassStateField = 1;
inline constexpr int MassKindField = 2;
inline constexpr int MassPositionField = 3;
// Fields 4 .. 9 are the row's masses and stiffnesses or inertias, 10 .. 19
// the offsets and dampings of the detail edits.
inline constexpr int MassFirstDetailField = 10;
inline constexpr int MassDetailCount = 10;
inline constexpr int MassEntryFields = 20;

// The captions of a kind: the six value columns (Label1 .. Label6), the six
// detail labels (Label11, Label12, Label21, Label22, Label31, Label32), the
// picture in the icon folder and the caption of the detail group.
struct MassKindTexts
{
    std::array<QString, 6> Columns;
    std::array<QString, 6> Details;
    QString Picture;
    TextId Caption;
};

// "A" gives the sprung mass's texts, any other kind the added mass's.
const MassKindTexts &MassTextsOf(const QString &kind);

// What the write-back did to a section's records.
struct MassWriteBack
{
    int Appended = 0;    // masses added in the dialog
    int Overwritten = 0; // records of the work table written over (deleted ones get "#")
    bool Changed = false;
};

class MassList
{
public:
    std::vector<QStringList> Entries;

    // An entry for every mass record of the section that is not deleted
    // ("#" in field 2), in record order.
    static MassList FromRecords(const std::vector<QStringList> &records);

    int Count() const { return static_cast<int>(Entries.size()); }
    // Appends a mass of kind "H" or "A": twenty fields "0", its index as key,
    // state "N". Its index.
    int Add(const QString &kind);
    // Marks the entry deleted; false for an index out of the list.
    bool Delete(int entry);
    bool IsDeleted(int entry) const;
    // The entry was taken from the work table (so its record is written over).
    bool FromTable(int entry) const;
    // The entries the dialog shows: not deleted, kind "H" or "A", in order.
    std::vector<int> Shown() const;

    // "0" for a field beyond the entry or an entry out of the list.
    QString Field(int entry, int field) const;
    // Writes a field of entries 3 .. 19; false when nothing changed.
    bool SetField(int entry, int field, const QString &text);
    // A cell or detail edit left with this text: a text that is not a number
    // is refused; the position is clamped to the section when its limits
    // are known.
    CellCommit CommitField(int entry, int field, const QString &text, const NumberLocale &locale,
                           const std::optional<PositionLimits> &limits);

    // The first field of a shown entry (3 .. 19) that is not a number.
    struct FieldPlace
    {
        int Entry = -1;
        int Field = -1;
    };
    std::optional<FieldPlace> FirstNotANumber(const NumberLocale &locale) const;

    // After OK: masses added in the dialog are appended to the section's
    // records with the section index; entries of the work table write their
    // fields over the record their key names, a deleted one with "#" in the
    // section index so that the commit drops it. A mass added and deleted in
    // the same showing leaves no trace.
    MassWriteBack WriteInto(std::vector<QStringList> &records, int section) const;

private:
    std::vector<bool> fromTable_;
};
