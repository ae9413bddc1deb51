// Closed formulas of the solid and closed standard shapes, in millimetres.
#pragma once

#include <array>

struct ShapeFormulaValues
{
    double S = 0.0;  // mm^2
    double Ju = 0.0; // mm^4, about the shape's u axis
    double Jv = 0.0; // mm^4, about its v axis
    double HalfX = 0.0;
    double HalfY = 0.0;
};

// Formula class 1 to 10 of the dimensions d1..d10 (d[0] is d1), with the
// walls limited to half the shape; code 72 and 92 exchange Ju and Jv of the
// classes 7 and 9. The dimensions must have passed the shape's checks.
ShapeFormulaValues ShapeFormula(int code, int shapeClass, const std::array<double, 10> &d);
