// Text to number, strictly: the whole text (blanks around it aside) must be
// the number, otherwise NumberFormatError names the text ("1e", "-", "" fail).
#pragma once

#include "NumberLocale.h"

#include <QString>
#include <cstdint>

// [sign] digits [separator [digits]] or [sign] separator digits, then an
// optional exponent e|E [sign] digits. The decimal point is
// locale.DecimalSeparator and nothing else. Values too small for a double
// read as 0; values too large are an error.
double TextToFloat(const QString &text, const NumberLocale &locale);

// [sign] digits within the 32-bit range.
int32_t TextToInteger(const QString &text);
