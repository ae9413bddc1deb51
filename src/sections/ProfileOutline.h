// The thin-walled standard shapes 11 to 24 as the point table of one
// thin-walled fragment: a web and four flanges, of which a shape uses those
// with a size, joined by links of thickness 0.
#pragma once

#include "ProfileTables.h"
#include "ThinWalledProfile.h"

#include <array>

struct ProfileOutline
{
    // 12 rows of number, type, X, Y, f, t; numbers written with two decimals.
    f_VS Points;
    // The smallest X written (the smallest Y for a shape turned by a quarter
    // turn); a drawing puts the origin to the right of it.
    double SmallestX = 0.0;
    // The values of the table in mm, mm^2, mm^4 and radians.
    ProfileCalculation Calculation;
};

// d[0] is d1 (web h1), d[1] its thickness, then the outstands h2..h5 of the
// upper left, upper right, lower left and lower right flanges, each followed
// by its thickness. The shapes 12, 15, 16, 19 and 20 are turned by a quarter
// turn. No dimension is checked here.
ProfileOutline BuildProfileOutline(const std::array<double, 10> &d, int shapeClass);
