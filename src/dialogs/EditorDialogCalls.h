// The table editor's buttons for masses, offset supports, kinematic loads and
// damping, each over the records of one section (the work table's rows, field
// 0 the section index): the dialog is filled from the records, shown through
// the editor's modal call, and what it returns is written back.
#pragma once

#include "MassList.h"
#include "ModalCall.h"
#include "SupportRecordEdits.h"

#include <QStringList>
#include <optional>
#include <vector>

class TA_Stutze;
class TBesonderheiten;
class TK_Einfluss;
class TWiderstand;

// The offset button of a selected support: a point support is lengthened to
// nineteen fields and its fields 3 .. 18 edited in the offset-support
// dialog; a foundation's dampings (fields 15 .. 18) in the damping dialog.
// Nothing for a record that is neither.
RecordEdit EditOffsetSupport(std::vector<QStringList> &records, int record, TA_Stutze &offsets,
                             TWiderstand &damping, const ModalCall &modal);

// The kinematic-load button: the positions of the section's point supports
// are offered; after OK with a choice the "w" and "v" records are appended.
// The records appended.
std::vector<QStringList> AddKinematicLoad(std::vector<QStringList> &records, int section,
                                          TK_Einfluss &dialog, const ModalCall &modal);

// The damping button: the geometry record (record 0) is lengthened to
// nineteen fields and its fields 13 .. 18 edited.
RecordEdit EditSectionDamping(std::vector<QStringList> &records, TWiderstand &dialog,
                              const ModalCall &modal);

// The masses button: the section's masses in the masses dialog, positions
// kept within the section's limits when known; after OK written back into
// the records. None after Cancel.
std::optional<MassWriteBack> EditMasses(std::vector<QStringList> &records, int section,
                                        const std::optional<PositionLimits> &limits,
                                        TBesonderheiten &dialog, const ModalCall &modal);
