// Section properties of the standard shapes of a "z" record, in metres:
// closed formulas for the solid and closed shapes 1 to 10 (and 72, 92, the
// shapes 7 and 9 turned by a quarter turn), the thin-walled calculator on the
// outline of the shapes 11 to 24.
#pragma once

#include "SectionCalculation.h"

#include <array>
#include <span>

// Which dimensions of the record a calculation takes.
enum class SectionDimensions {
    AtPosition = 0, // interpolated at a distance along the section
    Start = 1,      // the start dimensions
    End = 2,        // the end dimensions
};

// The shape code and the ten dimensions d1..d10 in mm (d[0] is d1).
struct ShapeDimensions
{
    int Code = 0;
    std::array<double, 10> d{};
};

// values: a parsed "z" record (0 kind, 1 shape code, 2..11 start dimensions,
// 12 variable flag, 13..22 end dimensions, 23 k_Jk); a value beyond its end
// reads 0. AtPosition takes start + (end - start) x / L, the start for L = 0.
ShapeDimensions ShapeDimensionsAt(SectionDimensions mode, std::span<const double> values, double L,
                                  double x);

// The formula class of a code: the code itself up to 60, else the code / 10.
int ShapeClass(int code);

// The values in m, m^2, m^4 and radians; shear-centre offsets below 0.01 mm
// are 0. The torsion value carries no k_Jk. Dimensions that give no section
// (an unknown code, a negative or missing size, parts that do not fit, no
// area or stiffness) give Valid false with a fault naming shape and dimension.
SectionCalculation ComputeShapeProperties(const ShapeDimensions &shape);

SectionCalculation ComputeSectionProperties(SectionDimensions mode, std::span<const double> values,
                                            double L, double x);
