// The section properties of a standard-shape ("z") record, as the model
// builder needs them. The model owns the program's own; a test may hand it
// another.
#pragma once

#include "SectionCalculation.h"
#include "StandardShapes.h"

#include <vector>

class SectionPropertiesProvider
{
public:
    virtual ~SectionPropertiesProvider() = default;

    // values: a parsed "z" record (0 kind, 1 shape code, 2..11 start
    // dimensions in mm, 12 variable flag, 13..22 end dimensions, 23 k_Jk).
    // The result is in metres and its torsion value carries no k_Jk; without
    // values its fault says why.
    virtual SectionCalculation ComputeSectionProperties(SectionDimensions mode,
                                                        const std::vector<double> &values, double L,
                                                        double x) const = 0;
};
