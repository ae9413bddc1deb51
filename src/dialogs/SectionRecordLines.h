// The record lines that the new-section, support and load dialogs write, the
// position limit of the support and load dialogs, the torsion-factor rule and
// the number check of their OK buttons. No widgets: the dialogs hand in the
// texts of their edits.
#pragma once

#include "NumberLocale.h"

#include <QString>
#include <array>
#include <optional>

// The kind of the section being entered.
inline constexpr int StraightSection = 0;
inline constexpr int ArcSection = 1;

struct SectionGeometryTexts
{
    int Kind = StraightSection;
    QString LengthOrRadius; // L of a straight section, R of an arc
    QString Turn;           // W
    QString ArcAngle;       // arc only
    QString Elements;
};

// Density, E, G and the two damping values.
using MaterialTexts = std::array<QString, 5>;

// "0;" L ";" W ";0;0;0;" n ";" or "1;" R ";" W ";0;0;" arc ";" n ";", then
// the five material texts, each followed by ";". Texts stay as typed.
QString GeometryRecordLine(const SectionGeometryTexts &geometry, const MaterialTexts &material);

// The seven section values in the dialog's order: S, Iu, Iv, Ip, a, n_CK, b_CK.
using SectionValueTexts = std::array<QString, 7>;

// "J;" S, Ip, Iu, Iv, a, n_CK, b_CK, "0", k_Jk, each followed by ";".
QString DirectSectionRecordLine(const SectionValueTexts &values, const QString &torsionFactor);

// Ten dimensions of a standard shape in record order: each row's size
// followed by its wall thickness, five rows.
using DimensionTexts = std::array<QString, 10>;

// "z;" code ";", the ten start dimensions, "1;" or "0;" for a section that
// varies along its length, the ten end dimensions and k_Jk.
QString ShapeSectionRecordLine(int shapeCode, const DimensionTexts &start, bool variable,
                               const DimensionTexts &end, const QString &torsionFactor);

// The support buttons sZ_1 .. sZ_4.
enum class SupportButton : int { Rigid = 1, Prop = 2, MultiPurpose = 3, Foundation = 4 };

// Ck, Cn, Cb, Uk, Un, Ub; for a foundation the six moduli.
using SixValueTexts = std::array<QString, 6>;

// The record kind "6", "7", "8" or "9".
QString SupportRecordKind(SupportButton button);

// "6" and "8": kind, position and the six stiffnesses; "7": only Cn and Cb,
// the rest "0"; "9": position "0" and the six moduli twice (equal ends).
QString SupportRecordLine(SupportButton button, const QString &position,
                          const SixValueTexts &stiffnesses);

// The load buttons sL_1 .. sL_3.
enum class LoadButton : int { PointForce = 1, PointMoment = 2, Distributed = 3 };

// "q" with the forces, "m" with the moments (5 fields each), "o" with
// position "0", the six start and the six end values (14 fields). The option
// field is left to the model builder.
QString LoadRecordLine(LoadButton button, const QString &position, const SixValueTexts &start,
                       const SixValueTexts &end);

// What the support and load dialogs know of the section for the position
// check: its kind, and L (straight) or R and the arc angle A in degrees.
struct PositionLimits
{
    int Kind = StraightSection;
    double L = 0.0;
    double R = 0.0;
    double A = 0.0;
};

// A position beyond the section's end becomes its end (" 3.000" on a
// straight piece of 3 m, " 90.000" on an arc of 90 degrees), a negative one
// "0"; a position within the section stands and gives nothing. On an arc the
// arc lengths are compared, so an arc of radius 0 corrects nothing.
std::optional<QString> ClampedPosition(double position, const PositionLimits &limits,
                                       const NumberLocale &locale);

// The torsion factor below which k_Jk counts as "use the polar moment" in
// the model builder; a smaller factor typed in becomes 0 when its edit is left.
inline constexpr double SmallestTorsionFactor = 1e-5;

// The text k_Jk takes when its edit is left with this value: " 0.00e+0" for
// a value below SmallestTorsionFactor (negative included); nothing otherwise.
std::optional<QString> ZeroedTorsionFactor(double value, const NumberLocale &locale);

// Whether a field's text is a number after the separator is normalised
// (strictly: "", "-", "1e" and other text are not).
bool IsNumberText(const QString &text, const NumberLocale &locale);

// The message of an OK that finds a field that is not a number, in the
// language 1 German, 2 English, 3 Russian (English for any other index).
QString NotANumberMessage(int uiLanguage, const QString &fieldName, const QString &text);
