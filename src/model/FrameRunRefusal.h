// Raised inside the frame calculation for a frame it will not calculate; the
// message, in the user's language, is shown as it stands.
#pragma once

#include "CalculationRefused.h"

class FrameRunRefusal : public CalculationRefused
{
public:
    using CalculationRefused::CalculationRefused;
};
