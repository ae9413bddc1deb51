/*
 * Turns a section result into marks on an image and into label texts. DrawThinWalledProfile clears
 * the image, runs the profile calculator and draws its walls. When the result is valid, it calls
 * DrawSectionResults, which maps the centroid and shear centre to pixels and draws the cross, the
 * centroid lines and the axes. The label builders pass every value through one exponent format and
 * add the unit with a power suffix. The Empty variants return the captions without values.
 */
#include "SectionResultDisplay.h"

#include "Canvas.h"
#include "NumberHelpers.h"
#include "SchemeRounding.h"
#include "SchemeStrokes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

QString Value(double value, const NumberLocale &locale)
{
    // Every quantity uses the same exponent pattern and field width 8.
    return FormatNumberField(QStringLiteral("0.00e+0"), 8, value, locale);
}

QString Area(const QString &name, double value, const QString &unit, const NumberLocale &locale)
{
    // The unit gets "^2". For example, a unit of " mm" reads " mm^2".
    return name + Value(value, locale) + unit + QStringLiteral("^2");
}

QString Moment(const QString &name, double value, const QString &unit, const NumberLocale &locale)
{
    // Second moments get the unit to the fourth power, "^4".
    return name + Value(value, locale) + unit + QStringLiteral("^4");
}

QString Length(const QString &name, double value, const QString &unit, const NumberLocale &locale)
{
    return name + Value(value, locale) + unit;
}

} // namespace

double ShownAngle(long double f)
{
    const double a = static_cast<double>(f);
    // An angle with a magnitude below 0.001 is shown and drawn as exactly 0. Example: 0.0004 gives
    // 0, while -0.002 is kept.
    return std::fabs(a) < 0.001 ? 0.0 : a;
}

SectionResultPixels DrawSectionResults(Canvas &canvas, const TJI &result, double scale,
                                       const ProfileOrigin &origin)
{
    // Pixel x grows right from origin.Px and pixel y is subtracted because the screen's y grows
    // downward. Example: scale 2, xM 10, yM 5 at origin (100, 200) give (120, 190).
    const QPoint c(origin.Px + Rnd(scale * result.xM), origin.Py - Rnd(scale * result.yM));
    const QPoint s(origin.Px + Rnd((result.xC + result.xM) * scale),
                   origin.Py - Rnd((result.yC + result.yM) * scale));

    // The cross is drawn first, so the centroid lines and axes drawn afterwards paint over it
    // where they meet.
    SetPen(canvas, ShearCentreColour, 2);
    Line(canvas, s - QPoint(3, 3), s + QPoint(3, 3));
    Line(canvas, {s.x() - 3, s.y() + 3}, {s.x() + 3, s.y() - 3});

    SetPen(canvas, CentroidLineColour, 1);
    // Each centroid line reaches 50 pixels beyond whichever of the centroid and shear centre is
    // further out, so both lie on the drawn span.
    Line(canvas, {std::min(c.x(), s.x()) - 50, c.y()}, {std::max(c.x(), s.x()) + 50, c.y()});
    Line(canvas, {c.x(), std::min(c.y(), s.y()) - 50}, {c.x(), std::max(c.y(), s.y()) + 50});

    const double a = ShownAngle(result.f);
    // The principal axis is 15 pixels each side of the centroid; the minor axis below is 10 pixels
    // each side, turned a quarter turn.
    const int A = Rnd(15 * std::cos(a));
    const int B = Rnd(15 * std::sin(a));
    SetPen(canvas, PrincipalAxisColour, 1);
    Line(canvas, {c.x() - A, c.y() + B}, {c.x() + A, c.y() - B});
    const int A2 = Rnd(10 * std::cos(a));
    const int B2 = Rnd(10 * std::sin(a));
    SetPen(canvas, MinorAxisColour, 1);
    Line(canvas, {c.x() + B2, c.y() + A2}, {c.x() - B2, c.y() - A2});

    // The brush is reset to solid black before returning the two pixels.
    canvas.brush() = CanvasBrush{0x000000, BrushStyle::Solid};
    return {c, s};
}

ProfileCalculation DrawThinWalledProfile(Canvas &canvas, const f_VS &points,
                                         const ProfileOrigin &origin, double scale,
                                         ProfileImage target, const NumberLocale &locale)
{
    ClearImage(canvas, target == ProfileImage::Editor, origin);
    // The origin's unit coordinates go to the calculator, while the walls are drawn at the pixel
    // origin.
    ProfileCalculation calculation = ComputeProfileProperties(points, locale, origin.X, origin.Y);
    DrawThinWalledWalls(canvas, calculation.Walk, {scale, origin.Px, origin.Py}, target);
    // The result marks are drawn only for a valid result; the walls are drawn in every case.
    if (calculation.Section.Result.Valid)
        DrawSectionResults(canvas, calculation.Section.Result, scale, origin);
    return calculation;
}

void DrawRasterAxes(Canvas &canvas, QPoint c, long double f)
{
    const double a = static_cast<double>(f);
    const double cs = std::cos(a);
    const double sn = std::sin(a);
    SetPen(canvas, PrincipalAxisColour, 1);
    // Unlike the thin-walled axes, this one is asymmetric: it runs 10 pixels behind the centroid
    // and 30 ahead. With f = 0 it runs from c.x - 10 to c.x + 30.
    Line(canvas, {c.x() - Rnd(10 * cs), c.y() + Rnd(10 * sn)},
         {c.x() + Rnd(30 * cs), c.y() - Rnd(30 * sn)});
    SetPen(canvas, MinorAxisColour, 1);
    Line(canvas, {c.x() + Rnd(10 * sn), c.y() + Rnd(10 * cs)},
         {c.x() - Rnd(10 * sn), c.y() - Rnd(10 * cs)});
}

QString AngleLabelText(long double f, const NumberLocale &locale)
{
    // ShownAngle is applied before both numbers, so a tiny angle reads 0 in radians and in
    // degrees.
    const double a = ShownAngle(f);
    return QStringLiteral("  f =") + FormatNumberField(QStringLiteral("0.000"), 0, a, locale) +
           QStringLiteral(" (") +
           FormatNumberField(QStringLiteral("0.0"), 0, a * 180.0 / std::numbers::pi, locale) +
           QStringLiteral("°)");
}

ThinWalledLabels ThinWalledLabelTexts(const TJI &r, const QString &u, const NumberLocale &locale)
{
    ThinWalledLabels labels;
    labels.S = Area(QStringLiteral("  S ="), r.S, u, locale);
    labels.Jx = Moment(QStringLiteral(" Jx ="), r.Jx, u, locale);
    labels.Jy = Moment(QStringLiteral(" Jy ="), r.Jy, u, locale);
    labels.Jxy = Moment(QStringLiteral("Jxy ="), r.Jxy, u, locale);
    labels.xM = Length(QStringLiteral(" xM ="), r.xM, u, locale);
    labels.yM = Length(QStringLiteral(" yM ="), r.yM, u, locale);
    labels.xC = Length(QStringLiteral(" xC ="), r.xC, u, locale);
    labels.yC = Length(QStringLiteral(" yC ="), r.yC, u, locale);
    labels.f = AngleLabelText(r.f, locale);
    labels.Ju = Moment(QStringLiteral(" Ju ="), r.Ju, u, locale);
    labels.Jv = Moment(QStringLiteral(" Jv ="), r.Jv, u, locale);
    labels.Jk = Moment(QStringLiteral(" Jk ="), r.Jk, u, locale);
    return labels;
}

// The Jp label is filled from the result's Jk field. The Total caption shows the pixel count as a
// plain integer.
RasterLabels RasterLabelTexts(const TJI &r, long long pixels, const QString &u,
                              const NumberLocale &locale)
{
    RasterLabels labels;
    labels.Total =
        QStringLiteral(" Total - ") + QString::number(pixels) + QStringLiteral(" pixels.");
    labels.S = Area(QStringLiteral("  S ="), r.S, u, locale);
    labels.Jx = Moment(QStringLiteral(" Jx ="), r.Jx, u, locale);
    labels.Jy = Moment(QStringLiteral(" Jy ="), r.Jy, u, locale);
    labels.Jxy = Moment(QStringLiteral("Jxy ="), r.Jxy, u, locale);
    labels.f = AngleLabelText(r.f, locale);
    labels.Ju = Moment(QStringLiteral(" Ju ="), r.Ju, u, locale);
    labels.Jv = Moment(QStringLiteral(" Jv ="), r.Jv, u, locale);
    labels.Jp = Moment(QStringLiteral(" Jp ="), r.Jk, u, locale);
    labels.xM = Length(QStringLiteral(" xM ="), r.xM, u, locale);
    labels.yM = Length(QStringLiteral(" yM ="), r.yM, u, locale);
    return labels;
}

RasterLabels EmptyRasterLabels()
{
    // The braced values bind to the fields in declaration order, so this list must follow
    // RasterLabels' order. Total, last, stays empty.
    return {QStringLiteral("  S ="),
            QStringLiteral(" Jx ="),
            QStringLiteral(" Jy ="),
            QStringLiteral("Jxy ="),
            QStringLiteral("  f ="),
            QStringLiteral(" Ju ="),
            QStringLiteral(" Jv ="),
            QStringLiteral(" Jp ="),
            QStringLiteral(" xM ="),
            QStringLiteral(" yM ="),
            QString()};
}

ThinWalledLabels EmptyThinWalledLabels()
{
    // Like the raster list, these twelve captions follow ThinWalledLabels' field order from S to
    // yC.
    return {QStringLiteral("  S ="), QStringLiteral(" Jx ="), QStringLiteral(" Jy ="),
            QStringLiteral("Jxy ="), QStringLiteral("  f ="), QStringLiteral(" Ju ="),
            QStringLiteral(" Jv ="), QStringLiteral(" Jk ="), QStringLiteral(" xM ="),
            QStringLiteral(" yM ="), QStringLiteral(" xC ="), QStringLiteral(" yC =")};
}
