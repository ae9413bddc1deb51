// Readable failure messages for the colours the control tests compare.
#pragma once

#include <QColor>
#include <ostream>

inline void PrintTo(const QColor &colour, std::ostream *os)
{
    *os << "rgb(" << colour.red() << ", " << colour.green() << ", " << colour.blue() << ")";
}
