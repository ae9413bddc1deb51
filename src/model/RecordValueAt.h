// Reading a parsed record: a field beyond the end of the record reads as 0.
#pragma once

#include <cstddef>
#include <vector>

inline double RecordValueAt(const std::vector<double> &values, size_t index)
{
    return index < values.size() ? values[index] : 0.0;
}
