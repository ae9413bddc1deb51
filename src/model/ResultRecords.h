// What a solve leaves behind for drawing, animation, the results list and the
// result text file, kept after the element records have been rebuilt.
#pragma once

#include <array>

// Six extended values per element: static results of the static pass, or the
// node and span loads of an element.
using TQTR = std::array<long double, 6>;

// For the components k, n, b: the three real parts, then the three phases,
// then the three magnitudes.
using TXYFBlock = std::array<double, 9>;

// The snapshot of one element record.
struct TXYF
{
    double Preload = 0.0;
    bool Turned = false; // Rotation.Present
    std::array<double, 3> Node{};
    std::array<double, 3> Angles{};
    // In this order, which is not the order of the results in the record.
    TXYFBlock Forces{};
    TXYFBlock Moments{};
    TXYFBlock Rotations{};
    TXYFBlock Displacements{};
};
