// Records of older program versions as the reader brings them up to date.
// Number fields are read by the program's rules; a field that is not a number
// raises NumberFormatError.
#pragma once

#include "NumberLocale.h"

#include <QString>

// A member view record with 20 or more ";" after its first character is
// returned unchanged; a shorter one (the header of a single-beam file) gets
// plane 1 and the start point X0 = Y0 = W0 = 0: "E1;0;0;0;" + the rest.
QString NormalizeMemberViewRecord(const QString &record);

// A section-values record ("i;J;...") with up to ten ";" is padded with "0;"
// fields to ten and gets the torsion factor "1;"; a longer one keeps its last
// field unless that is below 1e-5, which becomes "1".
QString NormalizeSectionValuesRecord(const QString &record, const NumberLocale &locale);

// The standard-shape record ("i;z;code;...", 25 fields ending in the torsion
// factor 1) that an old profile record ("i;s;oldcode;...") stands for. A
// record ending in "#" (deleted) gives an empty string. Numbers formatted
// here use the locale's decimal separator. Throws NumberFormatError for an
// old code or a dimension that is not a number, and RecordFormatError when
// the record holds fewer than its 16 fields.
QString ConvertLegacyProfileRecord(const QString &record, const NumberLocale &locale);

// A position or arc angle offset of a joint line; magnitudes of 1e-9 or less
// read as 0.
double ParseJointNumber(const QString &text, const NumberLocale &locale);
