/*
 * Inverts 6×6 complex matrices by Gauss–Jordan elimination, and uses that to combine the two
 * compliances kept at an end cut into the end's compliance with its free-end spring removed.
 * CompliancePastSpring works on copies, so the cut it is given is left unchanged.
 */
#include "EndCompliance.h"

#include <cmath>
#include <utility>

namespace {

bool IsFinite(const std::complex<long double> &z)
{
    return std::isfinite(z.real()) && std::isfinite(z.imag());
}

} // namespace

// m is changed in place either way. On success it holds the inverse; on false it holds a partly
// reduced, row-swapped matrix rather than the input, so a caller that still needs the input must
// pass a copy.
bool InvertMatrix6(Matrix6 &m)
{
    // Gauss-Jordan with the largest pivot of each column: compliances of a
    // rigid support (1e-99) and of a soft one share a matrix. No floor on the
    // divisor, unlike the sweep's division: such a pivot is a value here.
    Matrix6 inverse{};
    for (std::size_t i = 0; i < 6; ++i)
        inverse[i][i] = 1.0L;
    for (std::size_t k = 0; k < 6; ++k) {
        std::size_t pivot = k;
        for (std::size_t i = k + 1; i < 6; ++i)
            if (std::abs(m[i][k]) > std::abs(m[pivot][k])) pivot = i;
        // A zero or non-finite pivot means no remaining row can clear this column: the matrix is
        // singular or holds a NaN or infinity, and no inverse is given.
        if (!(std::abs(m[pivot][k]) > 0.0L) || !IsFinite(m[pivot][k])) return false;
        std::swap(m[k], m[pivot]);
        std::swap(inverse[k], inverse[pivot]);
        const std::complex<long double> scale = 1.0L / m[k][k];
        for (std::size_t c = 0; c < 6; ++c) {
            m[k][c] *= scale;
            inverse[k][c] *= scale;
        }
        for (std::size_t i = 0; i < 6; ++i) {
            // A row that is already zero in this column needs no elimination.
            if (i == k || m[i][k] == 0.0L) continue;
            const std::complex<long double> f = m[i][k];
            for (std::size_t c = 0; c < 6; ++c) {
                m[i][c] -= f * m[k][c];
                inverse[i][c] -= f * inverse[k][c];
            }
        }
    }
    // A very small pivot can still leave entries that are not finite, so every entry is checked
    // before m is overwritten.
    for (const auto &row : inverse)
        for (const auto &value : row)
            if (!IsFinite(value)) return false;
    m = inverse;
    return true;
}

EndCompliance CompliancePastSpring(const EndCut &cut, const std::array<bool, 6> &free,
                                   long double compliance, long double turnCompliance)
{
    EndCompliance result;
    if (!cut.Kept) return result;
    Matrix6 forward = cut.Forward;
    Matrix6 backward = cut.Backward;
    // If either part cannot be inverted, Known stays false and Values stay zero.
    if (!InvertMatrix6(forward) || !InvertMatrix6(backward)) return result;
    Matrix6 stiffness{};
    for (std::size_t r = 0; r < 6; ++r)
        for (std::size_t c = 0; c < 6; ++c)
            stiffness[r][c] = forward[r][c] + backward[r][c];
    for (std::size_t r = 0; r < 6; ++r)
        if (free[r]) stiffness[r][r] -= 1.0L / (r < 3 ? compliance : turnCompliance);
    if (!InvertMatrix6(stiffness)) return result;
    result.Known = true;
    for (std::size_t r = 0; r < 6; ++r)
        for (std::size_t c = 0; c < 6; ++c)
            result.Values[r][c] = TComplex{stiffness[r][c].real(), stiffness[r][c].imag()};
    return result;
}
