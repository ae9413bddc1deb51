// Raised when a gauge's lower limit would pass its upper limit or the reverse.
#pragma once

#include <cstdint>
#include <stdexcept>

class GaugeRangeError : public std::logic_error
{
public:
    // The allowed range is [lowest, highest]; 64-bit so that the limits next
    // to the ends of the 32-bit range stay exact.
    GaugeRangeError(std::int64_t lowest, std::int64_t highest);

    std::int64_t Lowest() const { return FLowest; }
    std::int64_t Highest() const { return FHighest; }

private:
    std::int64_t FLowest;
    std::int64_t FHighest;
};
