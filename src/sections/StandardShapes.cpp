/*
 * Turns a parsed "z" record into the section properties of a standard shape.
 * ComputeSectionProperties first takes the shape code and the ten dimensions at the start, at the
 * end or at a position between them (ShapeDimensionsAt). ComputeShapeProperties then checks the
 * code, maps it to a formula class and rejects dimensions that give no section. It takes the
 * closed formulas for classes up to 10 and the thin-walled outline for classes 11 to 24. The
 * millimetre result is checked for area and stiffness before it is converted to metres, and the
 * first fault found ends the calculation.
 */
#include "StandardShapes.h"

#include "ProfileOutline.h"
#include "Rounding.h"
#include "ShapeFormulas.h"

#include <cmath>
#include <vector>

namespace {

// An index past the end of the record reads 0 instead of failing; for example, a record of 5
// values gives d1 to d3, and d4 to d10 and every end dimension read 0.
double ValueAt(std::span<const double> values, size_t index)
{
    return index < values.size() ? values[index] : 0.0;
}

// Captions of the ten dimensions of a formula class as the dialog names
// them; a wall thickness is named after the dimension it stands beside.
// Empty: the shape does not use it.
std::array<QString, 10> DimensionNames(int shapeClass)
{
    // Classes above 10 use all ten dimensions as alternating sizes and thicknesses. Shorter lists
    // leave the remaining names empty, so those dimensions are never checked.
    switch (shapeClass) {
    case 1:
        return {"H", "", "B"};
    case 2:
        return {"H", "t(H)", "B", "t(B)"};
    case 3:
        return {"H", "", "B", "", "d"};
    case 4:
        return {"a", "t(a)"};
    case 5:
        return {"D"};
    case 6:
        return {"D", "", "d"};
    case 7:
        return {"H", "t(H)", "D"};
    case 8:
        return {"H", "t(H)", "h2", "t(h2)", "h3", "t(h3)"};
    case 9:
        return {"D", "", "H", "t(H)"};
    case 10:
        return {"H", "t(H)"};
    default:
        return {"h1", "t(h1)", "h2", "t(h2)", "h3", "t(h3)", "h4", "t(h4)", "h5", "t(h5)"};
    }
}

// The sizes of a shape that must not be 0.
std::vector<size_t> OuterSizes(int shapeClass)
{
    // These are indices into d, the two named outer sizes of the class. Classes above 10 list
    // none, so a zero size there is left to the area and stiffness check.
    switch (shapeClass) {
    case 1:
    case 2:
    case 3:
    case 7:
    case 9:
        return {0, 2};
    case 4:
    case 5:
    case 6:
    case 8:
    case 10:
        return {0};
    default:
        return {};
    }
}

bool IsKnownShape(int code)
{
    // Codes 72 and 92 are the quarter-turned classes 7 and 9; any other code above 24 is refused.
    return (code >= 1 && code <= 24) || code == 72 || code == 92;
}

// Dimension stays empty for faults about the whole shape, such as an unknown code or no area.
SectionFault Fault(SectionFaultKind kind, int code, const QString &dimension = {})
{
    SectionFault fault;
    fault.Kind = kind;
    fault.Shape = code;
    fault.Dimension = dimension;
    return fault;
}

// The dimensions that give no section at all, before any formula sees them.
SectionFault CheckDimensions(const ShapeDimensions &shape, int shapeClass)
{
    // The order of the checks decides which fault is reported: first non-finite or negative values
    // in dimension order, then zero outer sizes, then whether the parts fit.
    const std::array<QString, 10> names = DimensionNames(shapeClass);
    const std::array<double, 10> &d = shape.d;
    for (size_t i = 0; i < d.size(); ++i) {
        // Unnamed dimensions are unused by the class and may hold anything.
        if (names[i].isEmpty()) continue;
        if (!std::isfinite(d[i])) return Fault(SectionFaultKind::NotFinite, shape.Code, names[i]);
        if (d[i] < 0) return Fault(SectionFaultKind::NegativeDimension, shape.Code, names[i]);
    }
    for (size_t i : OuterSizes(shapeClass))
        if (d[i] == 0) return Fault(SectionFaultKind::ZeroDimension, shape.Code, names[i]);
    switch (shapeClass) {
    case 3:
        // Example: H 40, B 30 and a hole d of 35 exceed the smaller side of 30 and fail; a d of
        // exactly 30 still passes.
        if (d[4] > std::min(d[0], d[2]))
            return Fault(SectionFaultKind::HoleTooWide, shape.Code, names[4]);
        break;
    case 6:
        // Unlike the hole above, a bore equal to the diameter already fails, since it would leave
        // no wall.
        if (d[2] >= d[0]) return Fault(SectionFaultKind::BoreTooWide, shape.Code, names[2]);
        break;
    case 7:
        if (d[0] < d[2]) return Fault(SectionFaultKind::SlotTooShort, shape.Code, names[0]);
        break;
    case 8:
        // The case where h2 and h3 are both 0 is reported against h2.
        if (d[2] + d[4] == 0) return Fault(SectionFaultKind::ZeroDimension, shape.Code, names[2]);
        break;
    case 9:
        if (d[2] > d[0]) return Fault(SectionFaultKind::FlatsTooFarApart, shape.Code, names[2]);
        break;
    default:
        break;
    }
    // A default SectionFault means no fault; the caller tests it for truth.
    return {};
}

// The values that make no stiffness for a member.
SectionFault CheckValues(const TJI &r, int code)
{
    // f is a long double and is narrowed only for this finiteness test.
    for (double v : {r.S, r.Jx, r.Jy, r.Jxy, r.Ju, r.Jv, r.Jk, r.xM, r.yM, r.xC, r.yC,
                     static_cast<double>(r.f)})
        if (!std::isfinite(v)) return Fault(SectionFaultKind::NotFinite, code);
    // A negative area fails here as well as a zero one.
    if (!(r.S > 0)) return Fault(SectionFaultKind::NoArea, code);
    // A single non-positive principal or torsion value rejects the whole section.
    if (!(r.Ju > 0 && r.Jv > 0 && r.Jk > 0)) return Fault(SectionFaultKind::NoStiffness, code);
    return {};
}

TJI FormulaResult(const ShapeFormulaValues &v)
{
    TJI r;
    r.S = v.S;
    // The axes of the closed formulas are the shape's own: u along x.
    r.Jx = v.Ju;
    r.Jy = v.Jv;
    r.Ju = v.Ju;
    r.Jv = v.Jv;
    // The torsion value is the sum Ju + Jv. f, Jxy and the shear-centre offsets keep their zero
    // defaults.
    r.Jk = v.Ju + v.Jv;
    r.xM = v.HalfX;
    r.yM = v.HalfY;
    r.Valid = true;
    return r;
}

double ShearOffsetInMetres(double mm)
{
    // Example: an offset of 0.004 mm gives exactly 0, while 5 mm gives 0.005 m.
    return std::fabs(mm) < 0.01 ? 0.0 : mm / 1000;
}

TJI InMetres(TJI r)
{
    // Area is divided by 1e6 (mm^2 to m^2), moments by 1e12 (mm^4 to m^4) and lengths by 1000. The
    // angle f is left as it is.
    r.S /= 1e6;
    for (double *moment : {&r.Jx, &r.Jy, &r.Jxy, &r.Ju, &r.Jv, &r.Jk})
        *moment /= 1e12;
    r.xM /= 1000;
    r.yM /= 1000;
    r.yC = ShearOffsetInMetres(r.yC);
    r.xC = ShearOffsetInMetres(r.xC);
    return r;
}

int ShapeCode(double value)
{
    // A non-finite or huge value reads 0, which IsKnownShape refuses, so only values well inside
    // the int range are rounded.
    return std::isfinite(value) && std::fabs(value) < 1e9 ? RoundToInt(value) : 0;
}

} // namespace

int ShapeClass(int code)
{
    // Example: 72 / 10.0 = 7.2 rounds to 7, and 92 gives 9.
    return code <= 60 ? code : RoundToInt(code / 10.0);
}

ShapeDimensions ShapeDimensionsAt(SectionDimensions mode, std::span<const double> values, double L,
                                  double x)
{
    ShapeDimensions shape;
    shape.Code = ShapeCode(ValueAt(values, 1));
    for (size_t i = 0; i < shape.d.size(); ++i) {
        const double start = ValueAt(values, 2 + i);
        const double end = ValueAt(values, 13 + i);
        switch (mode) {
        case SectionDimensions::Start:
            shape.d[i] = start;
            break;
        case SectionDimensions::End:
            shape.d[i] = end;
            break;
        case SectionDimensions::AtPosition:
            // Example: start 100, end 200, x 2.5 and L 10 give 125.
            shape.d[i] = L == 0 ? start : start + (end - start) * x / L;
            break;
        }
    }
    return shape;
}

SectionCalculation ComputeShapeProperties(const ShapeDimensions &shape)
{
    SectionCalculation calculation;
    // This runs before ShapeClass, so a code such as 73, which would map to class 7, is still
    // refused.
    if (!IsKnownShape(shape.Code)) {
        calculation.Fault = Fault(SectionFaultKind::UnknownShape, shape.Code);
        return calculation;
    }
    const int shapeClass = ShapeClass(shape.Code);
    calculation.Fault = CheckDimensions(shape, shapeClass);
    if (calculation.Fault) return calculation;

    TJI mm;
    // Classes 1 to 10 use the closed formulas in mm. The others go through the profile outline,
    // and their torsion is marked as thin-walled.
    if (shapeClass <= 10) {
        mm = FormulaResult(ShapeFormula(shape.Code, shapeClass, shape.d));
    } else {
        mm = BuildProfileOutline(shape.d, shapeClass).Calculation.Section.Result;
        calculation.ThinWalledTorsion = true;
    }
    calculation.Fault = CheckValues(mm, shape.Code);
    if (calculation.Fault) {
        // A rejected result must not keep the thin-walled flag that was set just above.
        calculation.ThinWalledTorsion = false;
        return calculation;
    }
    // On every fault path Result keeps its defaults; only here does the converted result go in.
    calculation.Result = InMetres(mm);
    return calculation;
}

SectionCalculation ComputeSectionProperties(SectionDimensions mode, std::span<const double> values,
                                            double L, double x)
{
    return ComputeShapeProperties(ShapeDimensionsAt(mode, values, L, x));
}
