// Section properties of a thin-walled profile, from the point table of its
// one fragment: area, second moments, principal axes, the torsion constant
// sum L t^3 / 3 and the shear centre, in the profile's unit.
#pragma once

#include "ProfileTables.h"
#include "SectionCalculation.h"
#include "ThinWalledWalk.h"

struct NumberLocale;

struct ProfileCalculation
{
    SectionCalculation Section;
    // The walk the values come from; a drawing of the walls shows it.
    ThinWalledWalk Walk;
};

// originX, originY are added to every coordinate for the sums and taken off
// the centroid again; they do not change the values. A table of fewer than
// two rows, or one without area, gives the reset values (centroid at the
// origin arguments) with Valid false; a field that does not convert gives
// them with a fault naming the row. A closed contour has no open-section
// shear centre: its offsets stay 0.
ProfileCalculation ComputeProfileProperties(const f_VS &points, const NumberLocale &locale,
                                            double originX = 0.0, double originY = 0.0);

// Direction of the axis of the larger moment, from +x towards +y, from the
// second moments about the centroid (y upwards).
double PrincipalAngle(double Jx, double Jy, double Jxy);

// Signed distance of P from the line through A and B; 0 for a point on the
// line, 1e9 for a line of no length.
double PointLineDistance(double Px, double Py, double Ax, double Ay, double Bx, double By);
