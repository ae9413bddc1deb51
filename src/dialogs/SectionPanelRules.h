// The rules of the table editor's cross-section panel, without its widgets:
// how a "J" record's values are shown and written back, k_Jk, the values of
// a "z" record, the drawing scale of its outline and the placement line of a
// drawn profile.
#pragma once

#include "NumberLocale.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// The direct values in the order of the edits: S, Iu, Iv, Ip, a, n_CK, b_CK.
inline constexpr int DirectArea = 0;
inline constexpr int DirectPolarMoment = 3;
inline constexpr int DirectPrincipalAngle = 4;

// Fields of a "J" record in the work table (the section index is field 0).
inline constexpr int ValuesAreaField = 2;
inline constexpr int ValuesPolarField = 3;
inline constexpr int ValuesIuField = 4;
inline constexpr int ValuesIvField = 5;
inline constexpr int ValuesAngleField = 6;
inline constexpr int ValuesNckField = 7;
inline constexpr int ValuesBckField = 8;
inline constexpr int ValuesTorsionFactorField = 10;
// Fields of a "z" record.
inline constexpr int ShapeCodeField = 2;
inline constexpr int ShapeStartField = 3;
inline constexpr int ShapeVariableField = 13;
inline constexpr int ShapeEndField = 14;
inline constexpr int ShapeTorsionFactorField = 24;

// Ip "0" stands for Iu + Iv: the sum in "0.00e+0", from the record's Iu and
// Iv; nothing for any other Ip, or when Iu or Iv do not read.
std::optional<QString> PolarMomentText(const QString &ip, const QString &iu, const QString &iv,
                                       const NumberLocale &locale);

// Leaving a direct-value edit: S, Iu, Iv and Ip as their magnitude in
// "0.000e+0", the angle limited to +-90 in "0.00", n_CK and b_CK as typed.
// Nothing when the text is not a number.
std::optional<QString> DirectValueText(int index, const QString &text, const NumberLocale &locale);

// k_Jk of a shape below the builder's threshold becomes 0.001 (" 1.00e-3");
// nothing otherwise. (Direct values fall to 0: ZeroedTorsionFactor.)
std::optional<QString> ShapeTorsionFactorText(double value, const NumberLocale &locale);

// A "z" record's fields read as the section calculation takes them: 0, the
// shape code, the start dimensions, the variable flag, the end dimensions
// and k_Jk; nothing when a field does not read.
std::optional<std::array<double, 24>> ShapeRecordValues(const QStringList &fields,
                                                        const NumberLocale &locale);

// Pixels per mm that fit the outline of the values into an image of the
// given client size: the larger height, and the widest pair of flanges;
// shapes 4 and 10 as squares of 1.42 times their size, and the shapes drawn
// turned with height and width exchanged.
double PanelOutlineScale(int shapeCode, const std::array<double, 24> &values, int clientWidth,
                         int clientHeight);

// The placement line the panel puts in front of a section's profile text:
// "~" angle ";" n_CK ";" b_CK ";" "0" ";" k_Jk from the "J" record.
QString RecordPlacementLine(const QStringList &fields);

// A profile text keeps one placement line: of the "~" lines at its head
// the last stays, the profile's own.
QStringList WithOnePlacementLine(const QStringList &text);
