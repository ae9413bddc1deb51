// A profile is held as tables of texts, exactly as typed or as a
// transformation wrote them; readers convert the numbers when they need them.
#pragma once

#include <QString>
#include <vector>

// One entry per fragment (number, code, parameter string), or one entry per
// contour point of a fragment (number, type, X, Y, f, t).
using f_VS = std::vector<std::vector<QString>>;
