/*
 * Connects the table editor's buttons to their dialogs. Each function reads the fields it needs
 * from the section's records, shows the dialog through the given ModalCall, and writes back the
 * returned texts only when the dialog returns some. A record index out of range, a record that is
 * no suitable support, an empty record list, or a section without support positions ends a
 * function before any dialog opens.
 */
#include "EditorDialogCalls.h"

#include "TA_Stutze.h"
#include "TBesonderheiten.h"
#include "TK_Einfluss.h"
#include "TWiderstand.h"

RecordEdit EditOffsetSupport(std::vector<QStringList> &records, int record, TA_Stutze &offsets,
                             TWiderstand &damping, const ModalCall &modal)
{
    if (record < 0 || static_cast<size_t>(record) >= records.size()) return {};
    const QStringList &row = records[static_cast<size_t>(record)];
    const bool foundation = IsFoundation(row);
    if (!foundation && !IsPointSupport(row)) return {};
    RecordEdit edit;
    edit.Found = true;
    // The record is lengthened before the dialog opens, so after Cancel Found and Lengthened are
    // still reported while Changed stays false.
    edit.Lengthened = LengthenRecord(records, record);
    // The record is read again after lengthening, so the dialog is filled from the full-length
    // record.
    const QStringList &full = records[static_cast<size_t>(record)];
    RecordEdit stored;
    if (foundation) {
        const auto texts = damping.EditFoundation(FoundationDampingFields(full), modal);
        if (texts) stored = StoreFoundationDamping(records, record, *texts);
    } else {
        const auto texts = offsets.Edit(OffsetSupportFields(full), modal);
        if (texts) stored = StoreOffsetSupport(records, record, *texts);
    }
    // Only Changed is taken from the store's result; Found and Lengthened describe the lengthening
    // above.
    edit.Changed = stored.Changed;
    return edit;
}

std::vector<QStringList> AddKinematicLoad(std::vector<QStringList> &records, int section,
                                          TK_Einfluss &dialog, const ModalCall &modal)
{
    const QStringList positions = KinematicSupportPositions(records);
    // Without a support there is nothing to bind a motion to.
    if (positions.isEmpty()) return {};
    const std::optional<KinematicInput> input = dialog.Edit(positions, modal);
    if (!input) return {};
    return AddKinematicLoads(records, section, *input);
}

RecordEdit EditSectionDamping(std::vector<QStringList> &records, TWiderstand &dialog,
                              const ModalCall &modal)
{
    if (records.empty()) return {};
    RecordEdit edit;
    edit.Found = true;
    edit.Lengthened = LengthenRecord(records, GeometryRecord);
    const auto texts = dialog.Edit(SectionDampingFields(records.front()), modal);
    if (texts) edit.Changed = StoreSectionDamping(records, *texts).Changed;
    return edit;
}

std::optional<MassWriteBack> EditMasses(std::vector<QStringList> &records, int section,
                                        const std::optional<PositionLimits> &limits,
                                        TBesonderheiten &dialog, const ModalCall &modal)
{
    MassList masses = MassList::FromRecords(records);
    // After Cancel the records stay untouched and no write-back is made.
    if (!dialog.Edit(masses, limits, modal)) return std::nullopt;
    return masses.WriteInto(records, section);
}
