// The standard-shape section formulas as the model builder needs them. The
// dialogs layer implements them; while none is attached to the Model, a
// member with a standard-shape ("z") section is refused instead of being
// calculated with zero values.
#pragma once

#include "TJI.h"

#include <vector>

class SectionPropertiesProvider
{
public:
    virtual ~SectionPropertiesProvider() = default;

    // values: a parsed "z" record (0 kind, 1 shape code, 2..11 start
    // dimensions in mm, 12 variable flag, 13..22 end dimensions, 23 k_Jk).
    // mode 1: the start dimensions; 2: the end dimensions; 0: interpolated at
    // distance x along a section of length L. The result is in metres and
    // its torsion value carries no k_Jk.
    virtual TJI ComputeSectionProperties(int mode, const std::vector<double> &values, double L,
                                         double x) = 0;
};
