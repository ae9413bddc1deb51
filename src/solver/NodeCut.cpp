/*
 * Solves, at the node where two parts of a member are cut apart, a 6 x 6 system for the cut force
 * and the node's motion, and writes both into the node's record. The system joins the work
 * compliance with the compliance stored for that node. SolveNodeCut eliminates once and then
 * back-substitutes column by column: first the load column, then, when joint influences are
 * wanted, each joint column through WriteConnectionRows, which fills six rows of a flexibility
 * matrix. For a ring, ExpressRingNodeState stores each node's motion as a constant plus one
 * coefficient per closure force. SolveRingClosure then picks the six closure forces that make the
 * first and the last node move alike.
 */
#include "ComplianceSweep.h"
#include "RecordChecks.h"
#include "SolverError.h"

#include <algorithm>
#include <string>

namespace {

// Scratch square for the ring node's eliminated coefficients; it holds no load columns.
template <typename T> using Square6 = std::array<std::array<T, 6>, 6>;

// Displacement of the backward part under the cut force F: column - C * F.
template <typename T>
T BackwardDisplacement(const typename ComplianceSweep<T>::Rows &C, int r, int column,
                       const typename ComplianceSweep<T>::Loads &F)
{
    // The sum starts from the j = 0 product rather than a literal zero, so it needs no zero of
    // type T.
    T sum = MultiplyComplex(C[r][0], F[0]);
    for (int j = 1; j < 6; ++j)
        sum = AddComplex(sum, MultiplyComplex(C[r][j], F[j]));
    return SubtractComplex(C[r][column], sum);
}

// Rows 0-2 are translations and rows 3-5 are turns; real values are widened to complex for the
// record.
template <typename T> void WriteNodeResult(TLR &record, int r, T force, T displacement)
{
    if (r < 3) {
        record.NodeForces[r] = ToComplex(force);
        record.NodeDisplacements[r] = ToComplex(displacement);
    } else {
        record.NodeMoments[r - 3] = ToComplex(force);
        record.NodeRotations[r - 3] = ToComplex(displacement);
    }
}

} // namespace

// The cut node is q = E - Mode: with E = 5, Mode 1 solves node 4 and Mode 0 solves node 5.
template <typename T>
void ComplianceSweep<T>::SolveNodeCut(ElementRecords &records, int Mode, int E)
{
    const int q = E - Mode;
    TLR &record = RecordAt(records, q);
    const Rows &N = StoredCompliance(q);
    const Rows &C = WorkCompliance;
    Rows &S = CutMatrix;
    // The connection columns are solved only where the node has rows of the
    // flexibility matrix: at a joint node and at an end of its own.
    const int end = Mode == 1 && q == 0 ? 0 : Mode == 0 && q == sweptLast_ ? 1 : -1;
    // A negative EndRows entry means that end has no rows of its own.
    const bool ownRows = end >= 0 && EndRows[static_cast<std::size_t>(end)] >= 0;
    const bool rows = JointInfluenceMode && (record.Node.IsJoint || ownRows);
    // Without connection rows, only the first six columns and the load column 6 are eliminated.
    // With LastStateColumn 30, last is then 6 rather than 30.
    const int last = rows ? LastStateColumn : std::min(LastStateColumn, 6);

    // The first six columns form the coefficient square C + N. The columns from 6 on are
    // right-hand sides C - N.
    for (int r = 0; r < 6; ++r) {
        for (int c = 0; c < 6; ++c)
            S[r][c] = AddComplex(C[r][c], N[r][c]);
        for (int c = 6; c <= last; ++c)
            S[r][c] = SubtractComplex(C[r][c], N[r][c]);
    }
    // Exact zeros of the multipliers (the in-plane and out-of-plane parts of
    // a straight member do not couple) are passed by while the pivot row is
    // finite: their updates could change only the sign of a zero.
    for (int k = 0; k < 5; ++k) {
        // A pivot row with a value that is not finite anywhere from k to last disables the skip,
        // so that non-finite values spread as they would in full elimination.
        bool finite = true;
        for (int c = k; c <= last && finite; ++c)
            finite = IsFiniteValue(S[k][c]);
        for (int i = k + 1; i < 6; ++i) {
            if (finite && IsZeroValue(S[i][k])) continue;
            const T f = DivideComplex(S[i][k], S[k][k]);
            for (int c = k; c <= last; ++c)
                S[i][c] = SubtractComplex(S[i][c], MultiplyComplex(f, S[k][c]));
        }
    }
    // Solves one right-hand column into F and overwrites that column of S on the way. Each column
    // can therefore be back-substituted only once, while the upper triangle in columns 0-5 stays
    // untouched for every call.
    auto backSubstitute = [&S](int column, Loads &F) {
        for (int k = 5; k >= 0; --k) {
            F[k] = DivideComplex(S[k][column], S[k][k]);
            const bool finite = IsFiniteValue(F[k]);
            for (int i = k - 1; i >= 0; --i) {
                if (finite && IsZeroValue(S[i][k])) continue;
                S[i][column] = SubtractComplex(S[i][column], MultiplyComplex(F[k], S[i][k]));
            }
        }
    };

    Loads F;
    // Column 6 is the load column: its solution is the cut force, and the backward part's
    // displacement under it is the node's motion.
    backSubstitute(6, F);
    for (int r = 0; r < 6; ++r)
        WriteNodeResult(record, r, F[r], BackwardDisplacement<T>(C, r, 6, F));

    if (!rows) return;
    // This must follow the node results, because WriteConnectionRows copies NodeDisplacements and
    // NodeRotations into the last entry of each row.
    if (record.Node.IsJoint)
        WriteConnectionRows(record, q, JointColumnBase(record, q) - FirstJointColumn,
                            backSubstitute);
    // An end that meets no joint node has rows of its own.
    if (ownRows)
        WriteConnectionRows(record, q, 6 * EndRows[static_cast<std::size_t>(end)], backSubstitute);
}

// The rows of one connection of the flexibility matrix: the node's motions
// under each unit joint (and end) load, and under the member's own loads.
template <typename T>
void ComplianceSweep<T>::WriteConnectionRows(
    TLR &record, int q, int base, const std::function<void(int, Loads &)> &backSubstitute)
{
    // Both a missing matrix list and an index outside it are refused before anything is written.
    if (MemberMatrixIndex < 0 || !JointMatrices ||
        static_cast<std::size_t>(MemberMatrixIndex) >= JointMatrices->size())
        throw SolverError("flexibility matrix " + std::to_string(MemberMatrixIndex) +
                          " does not exist");
    vPO &matrix = (*JointMatrices)[static_cast<std::size_t>(MemberMatrixIndex)];
    // Each row needs one entry per joint column plus one more. For example, columns 7 to 30 give
    // 24 entries plus 1, so at least 25.
    const int jointColumns = LastStateColumn - FirstJointColumn + 1;
    for (int r = 0; r < 6; ++r) {
        const std::size_t row = static_cast<std::size_t>(base + r);
        if (row >= matrix.size() || matrix[row].size() < static_cast<std::size_t>(jointColumns) + 1)
            throw SolverError("flexibility matrix " + std::to_string(MemberMatrixIndex) +
                              " has no room for the rows of node " + std::to_string(q));
    }
    const Rows &C = WorkCompliance;
    Loads G;
    // Each joint column is a unit joint load. Its entry is the node's motion under it, stored in
    // the row's column c - FirstJointColumn.
    for (int c = FirstJointColumn; c <= LastStateColumn; ++c) {
        backSubstitute(c, G);
        for (int r = 0; r < 6; ++r)
            matrix[base + r][c - FirstJointColumn] = ToComplex(BackwardDisplacement<T>(C, r, c, G));
    }
    // The last entry of each row carries the node's motion under the member's own loads, as
    // SolveNodeCut wrote it.
    for (int r = 0; r < 6; ++r) {
        std::vector<TComplex> &row = matrix[base + r];
        row.back() = r < 3 ? record.NodeDisplacements[r] : record.NodeRotations[r - 3];
    }
}

// R gets one column more than the work matrix, because the right-hand sides move one place to the
// right.
template <typename T> void ComplianceSweep<T>::ExpressRingNodeState(int Mode, int E)
{
    const int q = E - Mode;
    const Rows &N = StoredCompliance(q);
    const Rows &C = WorkCompliance;
    Rows &R = RingState;
    const int last = LastStateColumn + 1;
    Square6<T> A;
    // The shift runs from the right, so each read of R[r][c] still finds N[r][c] before that
    // column is overwritten.
    for (int r = 0; r < 6; ++r) {
        for (int c = 0; c <= last; ++c)
            R[r][c] = N[r][c];
        for (int j = 0; j < 6; ++j)
            A[r][j] = AddComplex(C[r][j], R[r][j]);
        // Backward minus forward of the load and closure columns, one column to the right.
        for (int c = LastStateColumn; c >= 6; --c)
            R[r][c + 1] = SubtractComplex(C[r][c], R[r][c]);
    }
    // Unlike SolveNodeCut, no zero multipliers are skipped here and no pivot is chosen.
    for (int k = 0; k < 5; ++k) {
        for (int i = k + 1; i < 6; ++i) {
            const T f = DivideComplex(A[i][k], A[k][k]);
            for (int j = k; j < 6; ++j)
                A[i][j] = SubtractComplex(A[i][j], MultiplyComplex(f, A[k][j]));
            for (int c = 7; c <= last; ++c)
                R[i][c] = SubtractComplex(R[i][c], MultiplyComplex(f, R[k][c]));
        }
    }
    // Columns 7..last become the cut force for the load (7) and for each closure force (8-13).
    // This needs LastStateColumn of at least 12.
    for (int c = 7; c <= last; ++c) {
        for (int k = 5; k >= 0; --k) {
            R[k][c] = DivideComplex(R[k][c], A[k][k]);
            for (int i = k - 1; i >= 0; --i)
                R[i][c] = SubtractComplex(R[i][c], MultiplyComplex(R[k][c], A[i][k]));
        }
    }
    // The node's displacements as a constant plus one coefficient per closure force.
    for (int c = 0; c <= 6; ++c) {
        // Writing columns 0-6 leaves the solved columns 7 and up unread-over, since c + 7 is
        // always greater than c.
        for (int r = 0; r < 6; ++r) {
            T sum = MultiplyComplex(C[r][0], R[0][7 + c]);
            for (int j = 1; j < 6; ++j)
                sum = AddComplex(sum, MultiplyComplex(C[r][j], R[j][7 + c]));
            R[r][c] = SubtractComplex(C[r][6 + c], sum);
        }
    }
    // Columns 7..last, holding the cut forces, are stored too.
    Rows &target = NodeCompliances[static_cast<std::size_t>(q)];
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c <= last; ++c)
            target[r][c] = R[r][c];
}

// Reads column 0 as a constant motion and columns 1-6 as the coefficients of the six closure
// forces, for both the first node and the last node.
template <typename T> void ComplianceSweep<T>::SolveRingClosure(int LastElement, Loads &X)
{
    const Rows &first = StoredCompliance(0);
    const Rows &lastNode = StoredCompliance(LastElement);
    std::array<std::array<T, 7>, 6> B;
    // Last + lastCoeff * X = first + firstCoeff * X, which is rearranged into B X = first0 -
    // last0.
    for (int r = 0; r < 6; ++r) {
        for (int k = 0; k < 6; ++k)
            B[r][k] = SubtractComplex(lastNode[r][1 + k], first[r][1 + k]);
        B[r][6] = SubtractComplex(first[r][0], lastNode[r][0]);
    }
    // Plain elimination without pivoting; a zero pivot goes straight to DivideComplex.
    for (int k = 0; k < 5; ++k) {
        for (int i = k + 1; i < 6; ++i) {
            const T f = DivideComplex(B[i][k], B[k][k]);
            for (int j = k; j < 7; ++j)
                B[i][j] = SubtractComplex(B[i][j], MultiplyComplex(f, B[k][j]));
        }
    }
    for (int k = 5; k >= 0; --k) {
        X[k] = DivideComplex(B[k][6], B[k][k]);
        for (int i = k - 1; i >= 0; --i)
            B[i][6] = SubtractComplex(B[i][6], MultiplyComplex(B[i][k], X[k]));
    }
}

// The complex sweep and the real one.
template void ComplianceSweep<TComplex>::SolveNodeCut(ElementRecords &, int, int);
template void ComplianceSweep<TComplex>::ExpressRingNodeState(int, int);
template void ComplianceSweep<TComplex>::WriteConnectionRows(
    TLR &, int, int, const std::function<void(int, ComplianceSweep<TComplex>::Loads &)> &);
template void ComplianceSweep<TComplex>::SolveRingClosure(int, ComplianceSweep<TComplex>::Loads &);
template void ComplianceSweep<TReal>::SolveNodeCut(ElementRecords &, int, int);
template void ComplianceSweep<TReal>::ExpressRingNodeState(int, int);
template void ComplianceSweep<TReal>::WriteConnectionRows(
    TLR &, int, int, const std::function<void(int, ComplianceSweep<TReal>::Loads &)> &);
template void ComplianceSweep<TReal>::SolveRingClosure(int, ComplianceSweep<TReal>::Loads &);
