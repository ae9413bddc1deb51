#include "BeamSolver.h"
#include "SolverError.h"

#include <cmath>
#include <string>

namespace {

bool IsZero(const TComplex &z)
{
    return z.Re == 0 && z.Im == 0;
}

bool IsFinite(const TComplex &z)
{
    return std::isfinite(z.Re) && std::isfinite(z.Im);
}

int NegativeZeros(const TComplex &z)
{
    return (z.Re == 0 && std::signbit(z.Re) ? 1 : 0) + (z.Im == 0 && std::signbit(z.Im) ? 1 : 0);
}

} // namespace

void BeamSolver::SolveComplexSystem(int M)
{
    if (M < 0) return;
    vPO &S = JointSystemMatrix;
    const std::size_t size = static_cast<std::size_t>(M) + 1;
    bool fits = S.size() >= size && JointSolution.size() >= size;
    for (std::size_t r = 0; fits && r < size; ++r)
        fits = S[r].size() >= size + 1;
    if (!fits)
        throw SolverError("the joint system matrix does not hold " + std::to_string(size) +
                          " equations");
    EliminateJointSystem(M);
    for (int k = M; k >= 0; --k) {
        JointSolution[k] = DivideComplex(S[k][M + 1], S[k][k]);
        for (int i = k - 1; i >= 0; --i)
            S[i][M + 1] = SubtractComplex(S[i][M + 1], MultiplyComplex(S[i][k], JointSolution[k]));
    }
}

// Gaussian elimination without pivoting, row i -= (S[i][k] / S[k][k]) row k. A
// frame's system is banded and almost all zeros, so most updates subtract a
// product of zeros. Such an update x - f y is left out only where it cannot
// change a single bit: f or y is (+-0, +-0), both are finite, and x holds no -0
// (the one value that subtracting a zero could turn into +0). The -0 entries of
// every row from the current column on are counted to know that.
void BeamSolver::EliminateJointSystem(int M)
{
    vPO &S = JointSystemMatrix;
    const int rhs = M + 1;
    std::vector<int> negativeZeros(static_cast<std::size_t>(M) + 1, 0);
    for (int i = 0; i <= M; ++i)
        for (int j = 0; j <= rhs; ++j)
            negativeZeros[i] += NegativeZeros(S[i][j]);

    for (int k = 0; k < M; ++k) {
        const std::vector<TComplex> &pivotRow = S[k];
        bool pivotFinite = true;
        int lastNonZero = k;
        for (int j = k; j <= rhs; ++j) {
            pivotFinite = pivotFinite && IsFinite(pivotRow[j]);
            if (j < rhs && !IsZero(pivotRow[j])) lastNonZero = j;
        }
        for (int i = k + 1; i <= M; ++i) {
            std::vector<TComplex> &row = S[i];
            const TComplex f = DivideComplex(row[k], pivotRow[k]);
            auto update = [&](int j) {
                negativeZeros[i] -= NegativeZeros(row[j]);
                row[j] = SubtractComplex(row[j], MultiplyComplex(f, pivotRow[j]));
                negativeZeros[i] += NegativeZeros(row[j]);
            };
            const bool exactSkips = negativeZeros[i] == 0 && pivotFinite && IsFinite(f);
            if (exactSkips && IsZero(f)) continue;
            const int end = exactSkips ? lastNonZero : rhs;
            for (int j = k; j <= end; ++j)
                update(j);
            if (end < rhs) update(rhs);
        }
        // Column k takes no further part in the elimination.
        for (int i = k + 1; i <= M; ++i)
            negativeZeros[i] -= NegativeZeros(S[i][k]);
    }
}
