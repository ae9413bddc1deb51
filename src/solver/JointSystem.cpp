#include "BeamSolver.h"
#include "JointBlocks.h"
#include "SolverError.h"

#include <cstdint>
#include <limits>
#include <string>

namespace {

int16_t ToSmallInt(int value, const char *what)
{
    if (value < std::numeric_limits<int16_t>::min() || value > std::numeric_limits<int16_t>::max())
        throw SolverError(std::string(what) + " " + std::to_string(value) +
                          " does not fit the joint list");
    return static_cast<int16_t>(value);
}

// The side of a connection with the higher tag (the joint sub-model in a frame)
// carries no variables of its own.
bool IsMirrorSide(const wU &entry)
{
    return entry.Opposite.First < entry.Side.First;
}

std::size_t CountConnectionSides(const std::vector<wU> &entries)
{
    std::size_t sides = 0;
    for (const wU &entry : entries)
        if (!IsMirrorSide(entry)) ++sides;
    return sides;
}

std::string SizeMismatch(std::size_t sized, std::size_t collected)
{
    return "the joint system is sized for " + std::to_string(sized) +
           " connection sides, the joints collected give " + std::to_string(collected);
}

std::string SideName(const wU &entry)
{
    return "model " + std::to_string(entry.Side.First) + " joint " +
           std::to_string(entry.Side.Second);
}

} // namespace

int BeamSolver::CollectJointUnknowns(const ElementRecords &records, int Number, int Tag)
{
    for (const TLR &record : records) {
        const TKno &node = record.Node;
        if (!node.IsJoint) continue;
        wU entry;
        entry.Side =
            Zz{ToSmallInt(Tag, "model tag"), ToSmallInt(node.JointIndex + 1, "joint number")};
        entry.Opposite = Zz{ToSmallInt(node.PartnerMember, "partner model"),
                            ToSmallInt(node.PartnerJoint, "partner joint")};
        entry.Duplicate = false;
        entry.Matrices = Zz{ToSmallInt(Number - 1, "matrix index"), -1};
        JointUnknowns.push_back(entry);
    }
    return Number;
}

void BeamSolver::SolveGlobalSystem(int SideCount)
{
    // Variable indices are kept in 16 bits.
    constexpr int maxSides = std::numeric_limits<uint16_t>::max() / 6;
    if (SideCount < 0 || SideCount > maxSides)
        throw SolverError("a joint system of " + std::to_string(SideCount) +
                          " connection sides cannot be solved");
    const std::size_t sides = CountConnectionSides(JointUnknowns);
    if (sides != static_cast<std::size_t>(SideCount))
        throw SolverError(SizeMismatch(static_cast<std::size_t>(SideCount), sides));
    const int n = 6 * SideCount;
    JointSystemMatrix = vPO{};
    JointSolution.assign(static_cast<std::size_t>(n), TComplex{});
    PairJointSides();
    const bool solved = FlexibilitiesReal() ? SolveByBlocks<TReal>(n) : SolveByBlocks<TComplex>(n);
    if (solved) return;
    // A value that is not finite takes part: every update is carried out, so
    // that 0 * inf gives its NaN.
    JointSystemMatrix.assign(static_cast<std::size_t>(n),
                             std::vector<TComplex>(static_cast<std::size_t>(n) + 1, TComplex{}));
    FillJointSystem(
        {n, [this](int row, int column, const TComplex &value) {
             JointSystemMatrix[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] =
                 value;
         }});
    SolveComplexSystem(n - 1);
    JointSystemMatrix = vPO{};
}

template <typename T> bool BeamSolver::SolveByBlocks(int size)
{
    JointBlocks<T> blocks;
    blocks.Reset(size);
    FillJointSystem({size, [&blocks](int row, int column, const TComplex &value) {
                         blocks.Set(row, column, value);
                     }});
    return blocks.Solve(JointSolution);
}

bool BeamSolver::FlexibilitiesReal() const
{
    for (const vPO &matrix : JointFlexibilityMatrices)
        for (const std::vector<TComplex> &row : matrix)
            for (const TComplex &value : row)
                if (value.Im != 0) return false;
    return true;
}

void BeamSolver::AssembleGlobalSystem()
{
    PairJointSides();
    const std::size_t sides = CountConnectionSides(JointUnknowns);
    if (6 * sides != JointSystemMatrix.size() || JointSolution.size() != JointSystemMatrix.size())
        throw SolverError(SizeMismatch(JointSystemMatrix.size() / 6, sides));
    const int n = static_cast<int>(JointSystemMatrix.size());
    FillJointSystem(
        {n, [this, n](int row, int column, const TComplex &value) {
             std::vector<TComplex> &line = JointSystemMatrix[static_cast<std::size_t>(row)];
             if (line.size() < static_cast<std::size_t>(n) + 1)
                 throw SolverError("joint system row " + std::to_string(row) + " is too short");
             line[static_cast<std::size_t>(column)] = value;
         }});
}

void BeamSolver::PairJointSides()
{
    std::vector<wU> &U = JointUnknowns;
    const std::size_t count = U.size();
    // Pair the two sides of every connection.
    for (std::size_t i = 0; i < count; ++i) {
        for (std::size_t j = 0; j < count; ++j) {
            if (j == i) continue;
            if (U[j].Side.First == U[i].Opposite.First && U[j].Opposite.First == U[i].Side.First) {
                U[i].Matrices.Second = U[j].Matrices.First;
                U[j].Matrices.Second = U[i].Matrices.First;
            }
        }
        U[i].Duplicate = IsMirrorSide(U[i]);
    }

    std::size_t n = 0;
    for (wU &entry : U) {
        if (entry.Duplicate) continue;
        ++n;
        entry.LastIndex = static_cast<uint16_t>(6 * n - 1);
    }

    for (std::size_t i = 0; i < count; ++i) {
        if (U[i].Duplicate) continue;
        if (U[i].Matrices.Second < 0)
            throw SolverError("the joint node of " + SideName(U[i]) + " has no partner: model " +
                              std::to_string(U[i].Opposite.First) +
                              " collected no joint node that points back");
        const std::string own = "own matrix of " + SideName(U[i]);
        const std::string partner = "partner matrix of " + SideName(U[i]);
        CheckJointMatrixShape(JointMatrixAt(U[i].Matrices.First, own.c_str()), U[i].Matrices.First);
        CheckJointMatrixShape(JointMatrixAt(U[i].Matrices.Second, partner.c_str()),
                              U[i].Matrices.Second);
    }
}

void BeamSolver::FillJointSystem(const JointSink &sink)
{
    const std::vector<wU> &U = JointUnknowns;
    const std::size_t count = U.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (U[i].Duplicate) continue;
        const wU &a = U[i];
        for (std::size_t j = 0; j < count; ++j) {
            if (U[j].Duplicate) continue;
            const wU &b = U[j];
            const bool sameTags =
                b.Side.First == a.Side.First && b.Opposite.First == a.Opposite.First;
            const bool sharesModel =
                b.Side.First == a.Side.First || b.Side.First == a.Opposite.First ||
                b.Opposite.First == a.Side.First || b.Opposite.First == a.Opposite.First;
            if (sameTags) {
                SetJointDiagonalBlock(sink, static_cast<int>(j), b.LastIndex);
            } else if (sharesModel) {
                const bool crossed =
                    b.Side.First == a.Opposite.First || b.Opposite.First == a.Side.First;
                SetJointCouplingBlock(sink, static_cast<int>(j), static_cast<int>(i),
                                      crossed ? -1 : +1);
            }
        }
    }
}

void BeamSolver::SetJointDiagonalBlock(const JointSink &sink, int E, int Last)
{
    const wU &entry = EntryAt(E);
    const int first = Last - 5;
    const vPO &own = JointMatrixAt(entry.Matrices.First, "the own side");
    const vPO &partner = JointMatrixAt(entry.Matrices.Second, "the partner side");
    const int a = 6 * (entry.Side.Second - 1);
    const int b = 6 * (entry.Opposite.Second - 1);
    CheckJointBlock(own, entry.Matrices.First, a, a);
    CheckJointBlock(partner, entry.Matrices.Second, b, b);
    CheckSystemBlock(sink, first, first);
    for (int r = 0; r < 6; ++r) {
        const std::vector<TComplex> &o = own[a + r];
        const std::vector<TComplex> &p = partner[b + r];
        for (int c = 0; c < 6; ++c)
            sink.Put(first + r, first + c, AddComplex(o[a + c], p[b + c]));
        sink.Put(first + r, sink.Size, SubtractComplex(p.back(), o.back()));
    }
}

void BeamSolver::SetJointCouplingBlock(const JointSink &sink, int A, int B, int Sign)
{
    if (A > B) return;
    const wU &ea = EntryAt(A);
    const wU &eb = EntryAt(B);
    const bool sameSide = ea.Side.First == eb.Side.First;
    const int index = Sign < 0 || sameSide ? eb.Matrices.First : eb.Matrices.Second;
    const vPO &m = JointMatrixAt(index, "the shared model");
    const int a = 6 * ((sameSide ? ea.Side.Second : ea.Opposite.Second) - 1);
    const int b = 6 * ((sameSide ? eb.Side.Second : eb.Opposite.Second) - 1);
    CheckJointBlock(m, index, a, b);
    const int rowA = ea.LastIndex - 5;
    const int rowB = eb.LastIndex - 5;
    CheckSystemBlock(sink, rowA, rowB);
    CheckSystemBlock(sink, rowB, rowA);
    for (int r = 0; r < 6; ++r) {
        for (int c = 0; c < 6; ++c) {
            const TComplex value = ScaleComplex(Sign, m[a + r][b + c]);
            sink.Put(rowA + r, rowB + c, value);
            sink.Put(rowB + c, rowA + r, value);
        }
    }
}

const wU &BeamSolver::EntryAt(int index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= JointUnknowns.size())
        throw SolverError("joint list entry " + std::to_string(index) + " does not exist");
    return JointUnknowns[static_cast<std::size_t>(index)];
}

const vPO &BeamSolver::JointMatrixAt(int index, const char *role) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= JointFlexibilityMatrices.size())
        throw SolverError("flexibility matrix " + std::to_string(index) + " (" + role +
                          ") does not exist; " + std::to_string(JointFlexibilityMatrices.size()) +
                          " matrices are sized");
    return JointFlexibilityMatrices[static_cast<std::size_t>(index)];
}

int BeamSolver::CheckJointMatrixShape(const vPO &matrix, int index) const
{
    // The number of joints comes from the first row, as the frame run sizes it.
    const std::size_t columns = matrix.empty() || matrix[0].empty() ? 0 : matrix[0].size() - 1;
    bool wellSized = columns > 0 && columns % 6 == 0 && matrix.size() == columns;
    for (std::size_t r = 0; wellSized && r < matrix.size(); ++r)
        wellSized = matrix[r].size() == columns + 1;
    if (!wellSized)
        throw SolverError("flexibility matrix " + std::to_string(index) + " is " +
                          std::to_string(matrix.size()) + " x " +
                          std::to_string(matrix.empty() ? 0 : matrix[0].size()) +
                          "; a model with J joints needs 6J rows of 6J + 1 columns");
    return static_cast<int>(columns / 6);
}

void BeamSolver::CheckJointBlock(const vPO &matrix, int index, int row, int column) const
{
    bool fits = row >= 0 && column >= 0 && static_cast<std::size_t>(row) + 6 <= matrix.size();
    for (int r = 0; fits && r < 6; ++r)
        fits = static_cast<std::size_t>(column) + 6 < matrix[row + r].size();
    if (!fits)
        throw SolverError("joint numbers " + std::to_string(row / 6 + 1) + " and " +
                          std::to_string(column / 6 + 1) + " lie outside flexibility matrix " +
                          std::to_string(index) + ", which holds " +
                          std::to_string(matrix.size() / 6) + " joints");
}

void BeamSolver::CheckSystemBlock(const JointSink &sink, int rowFirst, int columnFirst) const
{
    const bool fits = rowFirst >= 0 && columnFirst >= 0 && rowFirst + 6 <= sink.Size &&
                      columnFirst + 6 <= sink.Size;
    if (!fits)
        throw SolverError("joint variables " + std::to_string(rowFirst) + " / " +
                          std::to_string(columnFirst) + " lie outside the joint system of " +
                          std::to_string(sink.Size) + " equations");
}
