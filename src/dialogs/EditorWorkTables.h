// What the table editor holds while it is open: every section record of the
// member being edited, split into its fields, with the copies it hands back
// and the profile references it found. The grids and the cross-section panel
// of the editor show and change these tables; the model itself is touched
// only by the caller after OK.
//
// Field numbers count the section index as field 0, the record kind as
// field 1.
#pragma once

#include "MemberRecords.h"
#include "NumberLocale.h"
#include "SectionRecordLines.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class ModelStore;

inline constexpr int SectionIndexField = 0;
inline constexpr int KindField = 1;
inline constexpr int PositionField = 2;
// A record of the geometry and material of a section comes first.
inline constexpr int GeometryRecord = 0;

// The places of the work table a cell writes into.
enum class EditorGrid {
    Sections,        // the geometry record of a section
    Supports,        // a support record
    Loads,           // a load record; tag OptionTag writes its last field
    DistributedLoad, // the start and end values of a distributed load
};

// The load grid's option cell ("A" or "S").
inline constexpr int OptionTag = 6;

// How leaving a cell ended.
enum class CellCheck {
    Unchanged,  // the text was the record's already
    Written,    // the record holds the text now
    NotANumber, // refused: the record and the cell keep the old text
};

struct CellCommit
{
    CellCheck Check = CellCheck::Unchanged;
    // What the cell shows afterwards: the old text after a refusal, a
    // position clamped to its section, or the text as typed.
    QString Text;
    // Kinematic loads that followed their support to the new position.
    int RenamedKinematicLoads = 0;
};

// The cross-section panel's content as it is written back into a "J" or a
// "z" record.
struct CrossSectionPanel
{
    // 0: values given directly ("J"); else the shape code ("z").
    int ShapeCode = 0;
    // S, Iu, Iv, Ip, a, n_CK, b_CK: the direct-value edits.
    SectionValueTexts Values{};
    // k_Jk of direct values.
    QString DirectTorsionFactor = QStringLiteral("1");
    // The dimensions in record order, the variable flag and k_Jk of a shape.
    DimensionTexts Start{};
    DimensionTexts End{};
    bool Variable = false;
    QString TorsionFactor = QStringLiteral("1");
    // Direct values: the profile the values come from, placement line
    // first; none when they were typed.
    std::optional<QStringList> ProfileText;
};

class EditorWorkTables
{
public:
    // [section][record][field].
    std::vector<std::vector<QStringList>> EditFieldTable;
    // [section][record]: the member's records as loaded; what OK hands back.
    std::vector<QStringList> EditedSectionRecords;
    // [section]: the profile text of each section, changed by the panel.
    std::vector<SectionProfile> EditedSectionProfiles;
    // The pieces of every profile-reference record, in loading order.
    std::vector<QStringList> ProfileRecordLists;
    // Something in the work table differs from what was loaded.
    bool EditorModified = false;

    // Fills the tables from the store's current member. A profile-reference
    // record ("p>a>b;", with or without a section index) becomes the row
    // "p", its list number, "#"; every other record is cut at each ";", an
    // empty or blank piece becoming "0" and the text after the last ";"
    // being dropped.
    void LoadModelRows(const ModelStore &store, const NumberLocale &locale = NumberLocale());
    // Saves each list of ProfileRecordLists as "PoP_Test_" + n + ".kztp" in
    // the folder; the files that could not be written.
    QStringList WriteProfileReferenceFiles(const QString &folder) const;
    // Empties the work table; the copies stay.
    void Discard();

    int SectionCount() const { return static_cast<int>(EditFieldTable.size()); }
    int RecordCount(int section) const;
    bool HasRecord(int section, int record) const;
    // The record's field; "0" for a field it does not reach (a record
    // shorter than its grid), as the grids show it.
    QString Field(int section, int record, int field) const;
    // The record kind, empty when the record has none.
    QString Kind(int section, int record) const;
    bool IsProfileReference(int section, int record) const;
    // Writes one field; a record too short for it gets "0" fields first.
    // True when the record changed, which marks the table modified.
    bool SetField(int section, int record, int field, const QString &text);

    // The records each grid shows, in record order: supports "6".."9" and
    // loads "q", "m", "o", "w", "v" that are not deleted ("#" at field 2).
    std::vector<int> SupportRecords(int section) const;
    std::vector<int> LoadRecords(int section) const;
    // A section gets one foundation and one distributed load through the
    // editor; the last distributed load fills its panel (-1: none).
    bool HasFoundation(int section) const;
    int DistributedLoadRecord(int section) const;
    // Loads written without their option field get "A" (harmonic), as the
    // model builder reads them.
    void CompleteLoadOptions(int section);
    // The field the option cell of a load shows: the last one, at the
    // option's place at least.
    int OptionField(int section, int record) const;
    // The offsets and dampings of a multi-purpose support, for its row's
    // hint; empty when there are none worth showing.
    QString SupportHint(int section, int record) const;

    // The section's extent, as the support and load dialogs limit a
    // position; none when the geometry is not readable.
    std::optional<PositionLimits> SectionLimits(int section, const NumberLocale &locale) const;

    // Leaving a cell: a text that is not a number is refused; a position is
    // clamped to its section; a support's new position renames the
    // kinematic loads bound to the old one. `tag` is the field, or OptionTag
    // for a load's option.
    CellCommit CommitCell(EditorGrid grid, int section, int record, int tag, const QString &text,
                          const NumberLocale &locale);
    // The "w" and "v" records of the section bound to a support by its
    // position text (exactly equal) take the new text; how many did.
    int UpdateKinematicSupportRefs(int section, const QString &oldText, const QString &newText);

    // Ip "0" of a "J" record stands for Iu + Iv: the record takes the sum as
    // the panel shows it. The record means the same, so the table does not
    // count as modified.
    void CompletePolarMoment(int section, int record, const NumberLocale &locale);

    // The first "z" or "J" record of the section; -1 when it has none.
    int CrossSectionRecordIndex(int section) const;
    // Writes the panel into the section's cross-section record; a section
    // without one gets it right after its geometry record, and `record`
    // becomes its index. A direct-values section keeps the panel's profile
    // text (one placement line), a shape section none. True when anything
    // changed.
    bool StoreSectionLine(int section, int &record, const CrossSectionPanel &panel);

    // --- adding, deleting, masses and the commit ---

    // A support from the support dialog's texts (Ck, Cn, Cb, Uk, Un, Ub),
    // appended to the section: 15 fields, the position empty for a
    // foundation, a prop with Cn and Cb only, fields 9-14 "0". Its index.
    int AddSupport(int section, SupportButton button, const QString &position,
                   const SixValueTexts &values);
    // A load from the load dialog's texts, appended to the section: a force
    // with Qk, Qn, Qb, a moment with Mk, Mn, Mb, a distributed load at "0"
    // with its start and end values. The option comes with the load grid.
    int AddLoad(int section, LoadButton button, const QString &position, const SixValueTexts &start,
                const SixValueTexts &end);
    // The record of the row-th row of a grid (from 0); -1 when none.
    int ShownSupportRecord(int section, int row) const;
    int ShownLoadRecord(int section, int row) const;
    // Marks a support or load deleted ("#" in its position field).
    bool DeleteRecord(int section, int record);
    // Marks the "w" and "v" records bound to a support's position text
    // deleted; how many.
    int DeleteKinematicLoadsOfSupport(int section, const QString &position);
    // Marks a support deleted, and the kinematic loads bound to it unless
    // another point support at the same position text still holds them (a
    // foundation holds none); how many kinematic loads went with it.
    int DeleteSupport(int section, int record);

    // EditedSectionRecords from the work table once anything changed:
    // deleted records dropped, a profile reference as "p>..." without
    // section index, a foundation's end values from its start values unless
    // it varied along its section when opened.
    void JoinModelLines();

private:
    QStringList *Row(int section, int record);
    // The record is a foundation whose end values differed from its start
    // values when the member was loaded.
    bool LoadedAsVaryingFoundation(int section, int record) const;
    // True when the section's profile changed.
    bool SetProfile(int section, const std::optional<QStringList> &profile);

    // [section][record] as loaded; records inserted later shift it along.
    std::vector<std::vector<bool>> varyingFoundations_;
};
