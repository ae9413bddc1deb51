// The joint line of a frame file: one joint of the list of its member A.
//   *1;name;A;L= posA;F= offsetA;B;L= posB;F= offsetB;Ek;En;Eb;Uk;Un;Ub;Ek;...;Ub;
// Positions and offsets in FormatNumberField("0.000e+00", 8) (a sign column
// after "="), the twelve compliances in "0.000e+00".
#pragma once

#include "NumberLocale.h"
#include "TGL.h"

#include <QString>
#include <optional>

// The line of an active joint; an empty string for an inactive one.
QString FormatJointLine(const TGL &joint, const NumberLocale &locale);

// The joint of a line written by this or an older version (without the "F="
// fields, offsets 0). A joint named "##" (made for a ring by the frame
// calculation) gives nullopt. Partners, node angles and joint actions stay 0.
// Throws RecordFormatError for a line that ends before its last compliance,
// NumberFormatError for a member index or number that does not convert.
std::optional<TGL> ParseJointLine(const QString &line, const NumberLocale &locale);

// Lines of the joint format before the current one hold "_"; they cannot be read.
bool IsObsoleteJointLine(const QString &line);
