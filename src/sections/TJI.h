// Section properties of a cross-section, as every section calculator returns
// them: the standard-shape formulas in metres, the profile calculators in the
// profile's unit.
#pragma once

struct TJI
{
    double S = 0.0;   // area
    double Jx = 0.0;  // second moment about the centroidal axis parallel to x
    double Jy = 0.0;  // second moment about the centroidal axis parallel to y
    double Jxy = 0.0; // product moment
    double Ju = 0.0;  // larger principal second moment
    double Jv = 0.0;  // smaller principal second moment
    double Jk = 0.0;  // torsion value, without the factor k_Jk
    double xM = 0.0;  // centroid
    double yM = 0.0;
    long double f = 0.0L; // principal angle, radians
    double yC = 0.0;      // shear-centre offsets from the centroid
    double xC = 0.0;
    bool Valid = false;
};
