// The text records that hold a member's sections: geometry and material,
// cross-section, supports, loads and masses. Every field ends with ";"; in
// the model every record starts with its 0-based section index.
#pragma once

#include "NumberLocale.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// Record kinds: the kind field's single character.
inline constexpr char16_t KindStraight = u'0';
inline constexpr char16_t KindArc = u'1';
inline constexpr char16_t KindSectionValues = u'J';
inline constexpr char16_t KindStandardShape = u'z';
inline constexpr char16_t KindLegacyShape = u's';
inline constexpr char16_t KindRigidSupport = u'6';
inline constexpr char16_t KindPropSupport = u'7';
inline constexpr char16_t KindSupport = u'8';
inline constexpr char16_t KindFoundation = u'9';
inline constexpr char16_t KindPointForce = u'q';
inline constexpr char16_t KindPointMoment = u'm';
inline constexpr char16_t KindDistributedLoad = u'o';
inline constexpr char16_t KindSupportDisplacement = u'w';
inline constexpr char16_t KindSupportRotation = u'v';
inline constexpr char16_t KindAddedMass = u'H';
inline constexpr char16_t KindSprungMass = u'A';
inline constexpr char16_t KindProfileReferences = u'p';
// Marks a support, load or mass deleted in the table editor.
inline constexpr char16_t KindDeleted = u'#';

// The numeric code a kind reads as: a digit kind its digit; J 1, z 0, s 0,
// q 0, m 1, o 2, w 3, v 4, H 0, A 1; none for any other character.
std::optional<int> RecordKindCode(QChar kind);

// The fields of a record, each without its ";". Text after the last ";" is
// a field of its own only when it is not empty.
QStringList RecordFields(const QString &record);
int RecordFieldCount(const QString &record);

// "3;J;..." -> "J;...": the record without its section index.
QString RemoveSectionIndex(const QString &record);
// "J;..." -> "3;J;...".
QString AddSectionIndex(int section, const QString &record);

// A load record ("q", "m", "o", "w", "v", without section index) written
// without its option field (5 or 14 fields, kind included) acts in the
// harmonic pass: "A;" is appended. Any other record is returned unchanged.
QString CompleteLoadOption(const QString &record);

// A record without its section index as numbers: element 0 the kind code,
// then every field after the kind read by ParseFieldValue. The kind must be
// one character followed by ";" (RecordFormatError otherwise); a field that
// is not a number raises NumberFormatError.
std::vector<double> ParseRecordValues(const QString &record, const NumberLocale &locale,
                                      bool &staticLoadsPresent);
