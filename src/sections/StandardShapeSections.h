// The standard-shape formulas of the cross-section dialog's shapes, as the
// model calculates its "z" sections with them.
#pragma once

#include "SectionPropertiesProvider.h"

class StandardShapeSections : public SectionPropertiesProvider
{
public:
    SectionCalculation ComputeSectionProperties(SectionDimensions mode,
                                                const std::vector<double> &values, double L,
                                                double x) const override;
};
