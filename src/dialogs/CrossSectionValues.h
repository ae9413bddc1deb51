// What the cross-section dialog computes without its widgets: the dimension
// rows each standard shape uses, the 24 record values read from the edits,
// the drawing scale, the conversion of a drawn profile's values to metres and
// degrees with its placement line, and the texts of the values.
#pragma once

#include "NumberLocale.h"
#include "SectionFault.h"
#include "SectionRecordLines.h"
#include "TJI.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// The standard shapes are 1 .. 24; 72 and 92 are 7 and 9 turned by a
// quarter turn. Shape 0 is the free-hand button: values typed or drawn.
inline constexpr int ShapeButtonCount = 25;

// Per shape number: the number and the names of its five dimension rows,
// each followed by ","; "-" marks a row the shape does not use. Entry 0 is
// empty.
const std::array<QString, ShapeButtonCount> &ShapeDimensionNameTable();

// The five row names of a shape code (72 and 92 name the rows of 7 and 9);
// all "-" for a code without shape.
std::array<QString, 5> ShapeRowNames(int code);

// The dimension edits: edit j (0 .. 4) is the size of row j, edit j + 5 its
// wall thickness.
inline constexpr int DimensionEditCount = 10;
using DimensionEditTexts = std::array<QString, DimensionEditCount>;
using DimensionEditFlags = std::array<bool, DimensionEditCount>;

// The edits a shape uses: the size of every named row, and its wall
// thickness except where the shape has none (the solid rectangle, the
// rectangle with a hole, the circle and the tube; the slot's width and the
// flatted circle's diameter).
DimensionEditFlags UsedDimensionEdits(int code);

// The record order of the dimensions (each row's size, then its thickness)
// against the order of the edits.
int RecordIndexOfEdit(int edit);
DimensionTexts InRecordOrder(const DimensionEditTexts &edits);
DimensionEditTexts InEditOrder(const DimensionTexts &record);
std::array<bool, 10> FlagsInRecordOrder(const DimensionEditFlags &edits);

// Which sketch of the flange numbers goes with a shape.
enum class FlangeNumbering { None, Upright, Turned };
FlangeNumbering FlangeNumberingOf(int code);

// The 24 values of a "z" record read from the dialog; a text that is not a
// number (an empty one included) stops the reading and is named.
struct UnreadDimension
{
    bool End = false;
    int Edit = -1; // -1: the torsion factor
    QString Text;
};

struct ShapeRecordReading
{
    std::array<double, 24> Values{};
    std::optional<UnreadDimension> Unread;
};

ShapeRecordReading ReadShapeRecord(int sectionMode, const DimensionEditTexts &start, bool variable,
                                   const DimensionEditTexts &end, const QString &torsionFactor,
                                   const NumberLocale &locale);

// Pixels per mm that fit the start and the end outline into an image of
// the given client size: the larger height and twice the widest flange,
// exchanged for the shapes drawn turned; 1 when either is 0.
double OutlineScale(int sectionMode, const std::array<double, 24> &values, int clientWidth,
                    int clientHeight);

// The value labels of a standard shape: S, Iu, Iv, Ik as " 2.000e-2", a in
// degrees as " 0.000", n_CK and b_CK as the moments.
SectionValueTexts ShapeValueTexts(const TJI &metres, const NumberLocale &locale);

// Why a shape's dimensions gave no values, in the language; dimensions that
// give no fault of their own leave no area.
QString ShapeFaultText(int uiLanguage, SectionFault fault, int shapeCode);

// "Ik  =" for a thin-walled torsion constant, "Ip  =" for a polar moment.
QString TorsionCaption(bool thinWalled);

// The picture of a shape code in the icon folder, and the code after a
// quarter turn (7 <-> 72, 9 <-> 92).
QString ShapePictureName(int code);
int TurnedSectionMode(int sectionMode);

// A drawn profile's values.

// The unit index of the profile text's header line (0 m, 1 dm, 2 cm, 3 mm).
std::optional<int> ProfileUnitIndex(const QStringList &profileText);
// 1, 10, 100 or 1000 units per metre.
double ProfileUnitFactor(int unitIndex);

// The editor's result in metres and the angle in degrees: S / k^2, the
// principal moments and the torsion value / k^4, the shear-centre offsets
// / k. The centroid and the moments about x and y stay in profile units.
TJI ProfileResultInMetres(const TJI &result, int unitIndex);

// "~" angle ";" x ";" y ";0;1": the shear centre in metres for a
// thin-walled profile, the centroid in profile units for a massive one.
QString PlacementLine(const TJI &converted, bool thinWalled, const NumberLocale &locale);
// The profile text with the placement line at its head in place of any
// placement lines it held there.
QStringList WithPlacementLine(const QStringList &profileText, const QString &line);

// The direct values of a converted profile: S, Iu, Iv, Ip, a, n_CK, b_CK;
// offsets below 1e-5 m are written as 0, the other values never.
SectionValueTexts ProfileValueTexts(const TJI &converted, const NumberLocale &locale);

// The direct values 0 .. 6 as the edits order them.
inline constexpr int DirectAngle = 4;

// Leaving a direct-value edit: S, Iu, Iv and Ip are magnitudes, so a
// negative one is written as its magnitude; the angle and the offsets keep
// their sign. Nothing when the text stays.
std::optional<QString> DirectValueOnExit(int index, double value, const NumberLocale &locale);
