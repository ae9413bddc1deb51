/*
 * Forwards the provider's query unchanged to the free standard-shape section calculation.
 */
#include "StandardShapeSections.h"

SectionCalculation StandardShapeSections::ComputeSectionProperties(
    SectionDimensions mode, const std::vector<double> &values, double L, double x) const
{
    return ::ComputeSectionProperties(mode, values, L, x);
}
