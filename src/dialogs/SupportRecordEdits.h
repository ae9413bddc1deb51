// What the table editor's offset-support, kinematic-load and damping
// buttons do to a section's records (the work table's rows of one section,
// field 0 the section index): the offsets and dampings of a point support,
// the dampings of a foundation or of the section, and the prescribed
// displacements and rotations bound to a support. No widgets: the dialogs
// hand in and take the texts.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

// A support record, and a geometry record with the section's own dampings,
// hold nineteen fields.
inline constexpr int FullRecordFields = 19;

// Fields 3 .. 18 of a point support: Ck, Cn, Cb, Uk, Un, Ub, then the
// offsets nk, bk of the k spring, b_Ck, bn, b_Cn, nb, b_Cb, b_Uk, b_Un, b_Ub.
using OffsetSupportTexts = std::array<QString, 16>;
inline constexpr int OffsetSupportFirstField = 3;
// Fields 15 .. 18 of a foundation: b_Ck, b_Cn, b_Cb, b_Uk.
using FoundationDampingTexts = std::array<QString, 4>;
inline constexpr int FoundationDampingFirstField = 15;
// Fields 13 .. 18 of the geometry record: b_Ck, b_Cn, b_Cb, b_Uk, b_Un, b_Ub.
using DampingTexts = std::array<QString, 6>;
inline constexpr int SectionDampingFirstField = 13;

// What a change did to one record.
struct RecordEdit
{
    bool Found = false;      // the record exists and is of the kind asked for
    bool Lengthened = false; // it got "0" fields up to nineteen
    bool Changed = false;    // a value took another text
};

// Kinds "6", "7", "8": the supports a prescribed motion acts through.
bool IsPointSupport(const QStringList &record);
bool IsFoundation(const QStringList &record);

// A record shorter than nineteen fields gets "0" fields up to nineteen; one
// out of the list or already long enough is left. True when it grew.
bool LengthenRecord(std::vector<QStringList> &records, int record);

// The texts of fields 3 .. 18 ("0" where the record is shorter); fields
// beyond 18 are no business of the dialog.
OffsetSupportTexts OffsetSupportFields(const QStringList &record);
// Lengthens a point support and writes fields 3 .. 18; any field beyond
// stays as it was.
RecordEdit StoreOffsetSupport(std::vector<QStringList> &records, int record,
                              const OffsetSupportTexts &texts);

FoundationDampingTexts FoundationDampingFields(const QStringList &record);
// Lengthens a foundation and writes fields 15 .. 18.
RecordEdit StoreFoundationDamping(std::vector<QStringList> &records, int record,
                                  const FoundationDampingTexts &texts);

// Fields 13 .. 18 of the section's geometry record (record 0).
DampingTexts SectionDampingFields(const QStringList &geometry);
// Lengthens the geometry record (record 0) and writes fields 13 .. 18.
RecordEdit StoreSectionDamping(std::vector<QStringList> &records, const DampingTexts &texts);

// The positions a kinematic load may be bound to: the position text of every
// point support not deleted, in record order (a position held by two
// supports is listed twice).
QStringList KinematicSupportPositions(const std::vector<QStringList> &records);

// A prescribed motion of a support: its position text, Wk, Wn, Wb, Vk, Vn, Vb.
struct KinematicInput
{
    QString Position;
    std::array<QString, 6> Values;
};

// Appends [section, "w", position, Wk, Wn, Wb] unless the three read exactly
// "0", and [section, "v", position, Vk, Vn, Vb] likewise; the records it
// appended, in order.
std::vector<QStringList> AddKinematicLoads(std::vector<QStringList> &records, int section,
                                           const KinematicInput &input);
