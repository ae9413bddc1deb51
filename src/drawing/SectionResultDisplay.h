// A computed section on the image and in the result labels: the centroid
// with the principal axes, the shear-centre cross, and the label texts of
// the thin-walled and the raster results.
#pragma once

#include "NumberLocale.h"
#include "ProfileDrawing.h"
#include "ProfileWalls.h"
#include "TJI.h"
#include "ThinWalledProfile.h"

#include <QPoint>
#include <QString>
#include <cstdint>

// The axis of Ju in PrincipalAxisColour, the shear centre in ShearCentreColour.
inline constexpr uint32_t CentroidLineColour = 0xA79A27;
inline constexpr uint32_t MinorAxisColour = 0x46E8FF;

// Where the result was drawn.
struct SectionResultPixels
{
    QPoint Centroid;
    QPoint ShearCentre;
};

// The principal angle as shown: below 0.001 in magnitude it counts as 0.
double ShownAngle(long double f);

// The shear-centre cross, the lines through the centroid and the principal
// axes of a thin-walled result.
SectionResultPixels DrawSectionResults(Canvas &canvas, const TJI &result, double scale,
                                       const ProfileOrigin &origin);

// A thin-walled profile on a cleared image: its walls as the calculator
// walks them and, when it has values, the marks of its result. The origin's
// unit values go to the calculator as its origin, which changes no value.
ProfileCalculation DrawThinWalledProfile(Canvas &canvas, const f_VS &points,
                                         const ProfileOrigin &origin, double scale,
                                         ProfileImage target, const NumberLocale &locale);

// The principal axes of a raster result at the centroid pixel.
void DrawRasterAxes(Canvas &canvas, QPoint centroid, long double f);

// "  f = 0.524 ( 30.0°)": radians and degrees with their sign columns.
QString AngleLabelText(long double f, const NumberLocale &locale);

// The texts of the result labels; unit is the unit box's text (" mm").
struct ThinWalledLabels
{
    QString S, Jx, Jy, Jxy, f, Ju, Jv, Jk, xM, yM, xC, yC;
};
ThinWalledLabels ThinWalledLabelTexts(const TJI &result, const QString &unit,
                                      const NumberLocale &locale);

struct RasterLabels
{
    QString S, Jx, Jy, Jxy, f, Ju, Jv, Jp, xM, yM;
    QString Total; // the caption of the results group
};
RasterLabels RasterLabelTexts(const TJI &result, long long pixels, const QString &unit,
                              const NumberLocale &locale);
// The labels before anything was computed.
RasterLabels EmptyRasterLabels();
ThinWalledLabels EmptyThinWalledLabels();
