// The compliance of a structure at a member's end node without the weak
// spring its sweep starts that end with (ComplianceSweep::FreeEndCompliance):
// what a force given back there moves. The cut at an end node joins the
// forward part and the backward part; their stiffnesses add, and the
// spring's is taken off again.
#pragma once

#include "ComplexArithmetic.h"

#include <array>
#include <complex>

using Matrix6 = std::array<std::array<std::complex<long double>, 6>, 6>;

struct EndCompliance
{
    // False where a part's compliance could not be inverted (a value that is
    // not finite, or nothing left to hold the end once its spring is gone).
    bool Known = false;
    // Displacements k, n, b and rotations about k, n, b per unit force and
    // moment, in the end node's axes.
    std::array<std::array<TComplex, 6>, 6> Values{};
};

// The two parts a cut at an end node joins, as the sweep left them: their
// compliances there (rows and columns 0-5), kept where the end started free.
struct EndCut
{
    bool Kept = false;
    Matrix6 Forward{};
    Matrix6 Backward{};
};

// The inverse; none where a pivot vanishes or a value is not finite.
bool InvertMatrix6(Matrix6 &m);

// From the two parts of the cut and the directions that started free with
// these springs.
EndCompliance CompliancePastSpring(const EndCut &cut, const std::array<bool, 6> &free,
                                   long double compliance, long double turnCompliance);
