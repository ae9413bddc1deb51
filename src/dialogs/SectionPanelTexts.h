// What the cross-section dialog and the table editor's panel both show
// beside a section's values: the rows' captions and units in the order S,
// Iu, Iv, Ik, a, n_CK, b_CK, the number in the names of their labels and
// edits, and the sketches of the flange numbers of the thin-walled shapes.
#pragma once

#include <QString>
#include <array>

inline constexpr std::array<const char *, 7> ValueCaptions{
    "S    =", "Iu   =", "Iv   =", "Ik   =", "a    =", "n_CK =", "b_CK ="};
inline constexpr std::array<const char *, 7> ValueUnits{"m²", "m⁴", "m⁴", "m⁴", "Grad", "m", "m"};
inline constexpr std::array<int, 7> ValueNumbers{1, 2, 3, 7, 4, 5, 6};

inline QString UprightFlangesSketch()
{
    return QStringLiteral("2 - | - 3\n    |\n  1 |\n    |\n4 - | - 5");
}

inline QString TurnedFlangesSketch()
{
    return QStringLiteral(
        "3           5\n|           |\n-------------\n|     1     |\n2           4");
}
