/*
 * Turns the collected joint list into the frame's joint system and solves it. CollectJointUnknowns
 * appends one entry per joint node. PairJointSides then gives each entry its partner's matrix,
 * marks mirror sides and numbers the variables; it must run before FillJointSystem, which reads
 * LastIndex and Matrices.Second. JointSideGraph derives which sides are coupled, and
 * FillJointSystem sends the diagonal and coupling blocks to a sink. SolveGlobalSystem checks the
 * block count against the memory budget, solves by blocks, and falls back to a dense solve when a
 * value that is not finite takes part. The kept elimination_ lets SolveJointSystemAgain solve
 * further right-hand sides.
 */
#include "BeamSolver.h"
#include "JointBlocks.h"
#include "SolverError.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <unordered_map>

namespace {

// Throws instead of truncating: anything outside -32768..32767, for example 40000, is refused.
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
    // Example: an entry with Side.First 3 and Opposite.First 1 is a mirror, and its counterpart (1
    // toward 3) carries the variables. An entry whose two tags are equal is never a mirror.
    return entry.Opposite.First < entry.Side.First;
}

// The count of non-mirror entries is the number of 6-variable block rows.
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

std::string Megabytes(std::uint64_t bytes)
{
    // Rounds up to whole megabytes: 1 byte gives "1 MB", 1048577 bytes give "2 MB" and 0 gives "0
    // MB".
    return std::to_string((bytes + (1u << 20) - 1) >> 20) + " MB";
}

std::string TooManyBlocks(int sides, std::uint64_t blocks, std::uint64_t budget)
{
    return "the joint system of " + std::to_string(sides) +
           " connection sides is too large for the memory a calculation may take: its "
           "elimination stores more than " +
           std::to_string(blocks) +
           " blocks of 6 x 6 values, which with the flexibility "
           "matrices exceed " +
           Megabytes(budget);
}

std::string NotFiniteTooLarge(int sides, std::uint64_t bytes, std::uint64_t budget)
{
    return "the joint system of " + std::to_string(sides) +
           " connection sides holds a value that is not a finite number, and solving it as a "
           "whole would need " +
           Megabytes(bytes) + ", more than the " + Megabytes(budget) +
           " a calculation may take: the values of the model are too large for a calculation";
}

// Side goes in the high half, so the pair is ordered: (1, 3) gives 65539 and (3, 1) gives 196609.
// The uint16_t casts keep negative tags within 16 bits each.
std::uint32_t TagPair(int16_t side, int16_t opposite)
{
    return (std::uint32_t{static_cast<uint16_t>(side)} << 16) | static_cast<uint16_t>(opposite);
}

std::string SideName(const wU &entry)
{
    return "model " + std::to_string(entry.Side.First) + " joint " +
           std::to_string(entry.Side.Second);
}

} // namespace

// The joint number is stored 1-based (JointIndex + 1) and the matrix index 0-based (Number - 1).
// Matrices.Second stays -1 until PairJointSides finds the partner. Returns Number unchanged.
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
    ++JointSolves.Eliminations;
    // Variable indices are kept in 16 bits.
    constexpr int maxSides = std::numeric_limits<uint16_t>::max() / 6;
    if (SideCount < 0 || SideCount > maxSides)
        throw SolverError("a joint system of " + std::to_string(SideCount) +
                          " connection sides cannot be solved");
    // The count must agree with the caller's, or the system would be sized wrongly.
    const std::size_t sides = CountConnectionSides(JointUnknowns);
    if (sides != static_cast<std::size_t>(SideCount))
        throw SolverError(SizeMismatch(static_cast<std::size_t>(SideCount), sides));
    const int n = 6 * SideCount;
    // All earlier results are cleared first, so a throw further on leaves no stale elimination or
    // block count behind.
    JointSystemMatrix = vPO{};
    JointSolution.assign(static_cast<std::size_t>(n), TComplex{});
    LastJointBlockCount = 0;
    DropJointElimination();
    // Assigns LastIndex and the partner matrices that the pattern and the fill below read.
    PairJointSides();
    // A system with no imaginary part anywhere is solved in real arithmetic at a smaller block
    // size.
    const bool real = FlexibilitiesReal();

    // The blocks the elimination will store are counted before one is: what
    // the budget leaves beside the flexibility matrices must hold them.
    const std::uint64_t flexibilities = FlexibilityBytes();
    // Example: with a 100 MB budget and 30 MB of flexibility matrices, 70 MB remain. The per-side
    // storage is taken off that, and the rest is divided by the bytes of one block. Nothing left
    // gives a limit of 0.
    const std::uint64_t available =
        JointSystemBudget > flexibilities ? JointSystemBudget - flexibilities : 0;
    const std::uint64_t sideBytes = JointBlockSystemBytes(0, sides, !real);
    const std::uint64_t limit =
        available > sideBytes ? (available - sideBytes) / JointBlockBytes(!real) : 0;
    JointFillPattern pattern;
    {
        const JointGraph graph = JointSideGraph();
        // CountJointBlocks stops at limit + 1, so an oversized system is refused without walking
        // all of it.
        if (CountJointBlocks(graph, limit) > limit)
            throw MemoryBudgetExceeded(TooManyBlocks(SideCount, limit, JointSystemBudget),
                                       MemoryBudgetExceeded::Kind::Blocks, SideCount, limit,
                                       JointSystemBudget);
        // The graph lives only in this scope, so it is freed before the blocks are allocated.
        pattern = FillJointPattern(graph);
    }
    // False only when a value that is not finite would take part in the block elimination.
    const bool solved = real ? SolveByBlocks<TReal>(n, pattern, elimination_.Real)
                             : SolveByBlocks<TComplex>(n, pattern, elimination_.Complex);
    if (solved) return;
    // The pattern is released before the dense square is allocated.
    DropJointElimination();
    pattern = JointFillPattern{};
    // A value that is not finite takes part: every update is carried out, so
    // that 0 * inf gives its NaN. That takes the whole square.
    const std::uint64_t dense = DenseJointSystemBytes(sides);
    if (flexibilities + dense > JointSystemBudget)
        throw MemoryBudgetExceeded(
            NotFiniteTooLarge(SideCount, flexibilities + dense, JointSystemBudget),
            MemoryBudgetExceeded::Kind::Dense, SideCount, flexibilities + dense, JointSystemBudget);
    // n rows of n + 1 columns: column n holds the right-hand side.
    JointSystemMatrix.assign(static_cast<std::size_t>(n),
                             std::vector<TComplex>(static_cast<std::size_t>(n) + 1, TComplex{}));
    FillJointSystem(
        {n, [this](int row, int column, const TComplex &value) {
             JointSystemMatrix[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] =
                 value;
         }});
    // M = n - 1, so the right-hand side sits in column M + 1 = n. With n = 0, M is -1 and nothing
    // is solved.
    SolveComplexSystem(n - 1);
    JointSystemMatrix = vPO{};
    // Its elimination overwrote the multipliers: another right-hand side is
    // eliminated again, as a whole.
    elimination_.Dense = true;
}

// Set receives column size for the right-hand side, which JointBlocks takes as its right-hand
// column. LastJointBlockCount is recorded even if the solve fails. kept is assigned only on
// success, so a failed run leaves elimination_ empty.
template <typename T>
bool BeamSolver::SolveByBlocks(int size, const JointFillPattern &pattern,
                               std::unique_ptr<JointBlocks<T>> &kept)
{
    auto blocks = std::make_unique<JointBlocks<T>>();
    blocks->Reset(size, pattern);
    FillJointSystem({size, [&blocks](int row, int column, const TComplex &value) {
                         blocks->Set(row, column, value);
                     }});
    LastJointBlockCount = blocks->BlockCount();
    if (!blocks->Solve(JointSolution)) return false;
    kept = std::move(blocks);
    return true;
}

void BeamSolver::DropJointElimination()
{
    elimination_ = KeptElimination{};
}

// For each side this is the same difference as the diagonal block's right-hand entries, partner
// minus own, but taken from the given own-load columns. Example: the second side has LastIndex 11,
// so it fills rows 6..11. Joint 2 reads rows 6..11 of its column (a = 6).
std::vector<TComplex>
BeamSolver::JointRightHandSide(const std::vector<std::vector<TComplex>> &own) const
{
    const std::vector<wU> &U = JointUnknowns;
    std::vector<TComplex> rhs(JointSolution.size());
    const auto column = [&own](int index) -> const std::vector<TComplex> & {
        if (index < 0 || static_cast<std::size_t>(index) >= own.size())
            throw SolverError("no own-load column for flexibility matrix " + std::to_string(index));
        return own[static_cast<std::size_t>(index)];
    };
    for (const int e : SideEntries()) {
        const wU &entry = U[static_cast<std::size_t>(e)];
        const std::vector<TComplex> &o = column(entry.Matrices.First);
        const std::vector<TComplex> &p = column(entry.Matrices.Second);
        const int first = entry.LastIndex - 5;
        const std::size_t a = 6 * static_cast<std::size_t>(entry.Side.Second - 1);
        const std::size_t b = 6 * static_cast<std::size_t>(entry.Opposite.Second - 1);
        if (a + 6 > o.size() || b + 6 > p.size() || first < 0 ||
            static_cast<std::size_t>(first) + 6 > rhs.size())
            throw SolverError("the own-load columns do not fit the joint system");
        for (std::size_t r = 0; r < 6; ++r)
            rhs[static_cast<std::size_t>(first) + r] = SubtractComplex(p[b + r], o[a + r]);
    }
    return rhs;
}

std::vector<std::vector<TComplex>>
BeamSolver::SolveJointSystemAgain(const std::vector<std::vector<TComplex>> &rhs)
{
    JointSolves.RightHandSides += static_cast<int>(rhs.size());
    const std::size_t n = JointSolution.size();
    std::vector<std::vector<TComplex>> solutions(rhs.size(), std::vector<TComplex>(n));
    // With no equations, each solution is empty; with no right-hand sides, the result is empty.
    if (n == 0 || rhs.empty()) return solutions;
    for (const std::vector<TComplex> &column : rhs)
        if (column.size() < n)
            throw SolverError("a right-hand side of the joint system holds fewer values than it "
                              "has equations");
    const auto solve = [](const auto &elimination, const std::vector<std::vector<TComplex>> &in,
                          std::vector<std::vector<TComplex>> &out) {
        if (!elimination.SolveAgain(in, out))
            throw SolverError("the joint system gave a value that is not a finite number");
    };
    // Example: two right-hand sides, the first real and the second complex, give parts = [re0,
    // re1, im1] and imaginary = [0, 2]. A 0 in imaginary can mean "none", because index 0 is
    // always the first real part.
    if (elimination_.Real) {
        // A real system solves the real and the imaginary parts of a complex
        // right-hand side each on its own, all of them together.
        std::vector<std::vector<TComplex>> parts;
        std::vector<std::size_t> imaginary(rhs.size(), 0);
        for (std::size_t j = 0; j < rhs.size(); ++j) {
            std::vector<TComplex> part(n);
            bool complex = false;
            for (std::size_t k = 0; k < n; ++k) {
                part[k] = TComplex{rhs[j][k].Re, 0.0L};
                complex = complex || rhs[j][k].Im != 0;
            }
            parts.push_back(std::move(part));
            if (!complex) continue;
            std::vector<TComplex> im(n);
            for (std::size_t k = 0; k < n; ++k)
                im[k] = TComplex{rhs[j][k].Im, 0.0L};
            imaginary[j] = parts.size();
            parts.push_back(std::move(im));
        }
        std::vector<std::vector<TComplex>> solved;
        solve(*elimination_.Real, parts, solved);
        // p walks parts: it advances once per right-hand side, plus once more where an imaginary
        // part follows. The real solution of that extra part becomes the imaginary part of the
        // result.
        for (std::size_t j = 0, p = 0; j < rhs.size(); ++j, ++p) {
            solutions[j] = std::move(solved[p]);
            if (imaginary[j] == 0) continue;
            ++p;
            for (std::size_t k = 0; k < n; ++k)
                solutions[j][k].Im = solved[p][k].Re;
        }
        return solutions;
    }
    if (elimination_.Complex) {
        solve(*elimination_.Complex, rhs, solutions);
        return solutions;
    }
    // The dense elimination overwrote its matrix, so the system is rebuilt and eliminated again
    // for every right-hand side.
    if (!elimination_.Dense) throw SolverError("the joint system has not been solved");
    const std::vector<TComplex> first = JointSolution;
    const int size = static_cast<int>(n);
    for (std::size_t j = 0; j < rhs.size(); ++j) {
        JointSystemMatrix.assign(n, std::vector<TComplex>(n + 1, TComplex{}));
        FillJointSystem({size, [this](int row, int column, const TComplex &value) {
                             JointSystemMatrix[static_cast<std::size_t>(row)]
                                              [static_cast<std::size_t>(column)] = value;
                         }});
        for (std::size_t r = 0; r < n; ++r)
            JointSystemMatrix[r][n] = rhs[j][r];
        SolveComplexSystem(size - 1);
        JointSystemMatrix = vPO{};
        // SolveComplexSystem writes into JointSolution. The result is swapped out and the first
        // solution restored, so JointSolution still holds the solve from SolveGlobalSystem.
        solutions[j].swap(JointSolution);
        JointSolution = first;
    }
    return solutions;
}

// Summed row by row, so rows of unequal length are counted as they are.
std::uint64_t BeamSolver::FlexibilityBytes() const
{
    std::uint64_t bytes = 0;
    for (const vPO &matrix : JointFlexibilityMatrices)
        for (const std::vector<TComplex> &row : matrix)
            bytes += ComplexMatrixBytes(1, row.size());
    return bytes;
}

// A -0 imaginary part compares equal to 0 and keeps the system real. A NaN imaginary part does
// not, and makes the system complex.
bool BeamSolver::FlexibilitiesReal() const
{
    for (const vPO &matrix : JointFlexibilityMatrices)
        for (const std::vector<TComplex> &row : matrix)
            for (const TComplex &value : row)
                if (value.Im != 0) return false;
    return true;
}

// Writes into a JointSystemMatrix that the caller has already sized 6 * sides square. Every write
// checks that its row also has room for the right-hand column.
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
    // The two sides of every connection: an entry's partner is the last other
    // entry whose tags are its own exchanged, as pairing every entry with
    // every other in list order leaves it.
    struct LastTwo
    {
        int Last = -1;
        int Before = -1;
    };
    std::unordered_map<std::uint32_t, LastTwo> byTags;
    // For each ordered (side, opposite) tag pair, the last two entry indices in list order are
    // kept.
    for (std::size_t i = 0; i < count; ++i) {
        LastTwo &last = byTags[TagPair(U[i].Side.First, U[i].Opposite.First)];
        last.Before = last.Last;
        last.Last = static_cast<int>(i);
    }
    for (std::size_t i = 0; i < count; ++i) {
        const auto found = byTags.find(TagPair(U[i].Opposite.First, U[i].Side.First));
        if (found != byTags.end()) {
            const int self = static_cast<int>(i);
            // When both tags are equal, the pair looks up its own key. If the last entry is this
            // entry itself, the one before it is taken. Example: entries 0, 2 and 5 with tags (4,
            // 4): entry 5 gets 2, while entries 0 and 2 get 5.
            const int partner =
                found->second.Last != self ? found->second.Last : found->second.Before;
            if (partner >= 0)
                U[i].Matrices.Second = U[static_cast<std::size_t>(partner)].Matrices.First;
        }
        U[i].Duplicate = IsMirrorSide(U[i]);
    }

    std::size_t n = 0;
    for (wU &entry : U) {
        if (entry.Duplicate) continue;
        ++n;
        // Side n (1-based, mirror entries skipped) owns variables 6n - 6 .. 6n - 1. The first side
        // gets 5, the second 11.
        entry.LastIndex = static_cast<uint16_t>(6 * n - 1);
    }

    // Only sides that carry variables need a partner. Both of their matrices must be 6J x (6J +
    // 1).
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

// The position in the returned list is the side's block row; the value is its index in
// JointUnknowns.
std::vector<int> BeamSolver::SideEntries() const
{
    std::vector<int> sides;
    for (std::size_t i = 0; i < JointUnknowns.size(); ++i)
        if (!JointUnknowns[i].Duplicate) sides.push_back(static_cast<int>(i));
    return sides;
}

JointGraph BeamSolver::JointSideGraph() const
{
    const std::vector<wU> &U = JointUnknowns;
    const std::vector<int> sides = SideEntries();
    const auto entry = [&](int side) -> const wU & {
        return U[static_cast<std::size_t>(sides[static_cast<std::size_t>(side)])];
    };
    // The sides of every model, ascending.
    std::unordered_map<int, std::vector<int>> byModel;
    for (std::size_t s = 0; s < sides.size(); ++s) {
        const wU &e = entry(static_cast<int>(s));
        byModel[e.Side.First].push_back(static_cast<int>(s));
        if (e.Opposite.First != e.Side.First)
            byModel[e.Opposite.First].push_back(static_cast<int>(s));
    }
    // Sides that share a model are coupled through its matrix; two of the
    // same model and the same partner model are not.
    JointGraph graph(sides.size());
    std::vector<int> met(sides.size(), -1);
    for (std::size_t s = 0; s < sides.size(); ++s) {
        const wU &a = entry(static_cast<int>(s));
        met[s] = static_cast<int>(s);
        for (const int tag : {static_cast<int>(a.Side.First), static_cast<int>(a.Opposite.First)}) {
            for (const int t : byModel.at(tag)) {
                // Each list is ascending, so every earlier side has been seen once t reaches s.
                // Edges therefore go only to lower sides, as JointGraph requires.
                if (t >= static_cast<int>(s)) break;
                // met keeps a side that shares both models with s from being added twice.
                if (met[static_cast<std::size_t>(t)] == static_cast<int>(s)) continue;
                met[static_cast<std::size_t>(t)] = static_cast<int>(s);
                const wU &b = entry(t);
                const bool sameTags =
                    b.Side.First == a.Side.First && b.Opposite.First == a.Opposite.First;
                if (!sameTags) graph[s].push_back(t);
            }
        }
    }
    return graph;
}

void BeamSolver::FillJointSystem(const JointSink &sink)
{
    const std::vector<wU> &U = JointUnknowns;
    const std::vector<int> sides = SideEntries();
    for (const int e : sides)
        SetJointDiagonalBlock(sink, e, U[static_cast<std::size_t>(e)].LastIndex);
    // sides[s] increases with s, so every edge has earlier < later. SetJointCouplingBlock's A > B
    // return is not reached from here.
    const JointGraph graph = JointSideGraph();
    for (std::size_t s = 0; s < graph.size(); ++s) {
        const int later = sides[s];
        const wU &a = U[static_cast<std::size_t>(later)];
        for (const int t : graph[s]) {
            const int earlier = sides[static_cast<std::size_t>(t)];
            const wU &b = U[static_cast<std::size_t>(earlier)];
            // The coupling is subtracted (-1) when b's own model is a's partner model, or a's own
            // model is b's partner model. Otherwise it is added (+1).
            const bool crossed =
                b.Side.First == a.Opposite.First || b.Opposite.First == a.Side.First;
            SetJointCouplingBlock(sink, earlier, later, crossed ? -1 : +1);
        }
    }
}

// Adds the own and the partner flexibility diagonal blocks at the two joints. The right-hand entry
// is the partner row's last column minus the own row's last column.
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
    // The shared model's matrix is B's own one when the two sides share their own model or the
    // sign is negative. Otherwise it is B's partner matrix. a and b choose the joints of that
    // model from the same case.
    const int index = Sign < 0 || sameSide ? eb.Matrices.First : eb.Matrices.Second;
    const vPO &m = JointMatrixAt(index, "the shared model");
    const int a = 6 * ((sameSide ? ea.Side.Second : ea.Opposite.Second) - 1);
    const int b = 6 * ((sameSide ? eb.Side.Second : eb.Opposite.Second) - 1);
    CheckJointBlock(m, index, a, b);
    const int rowA = ea.LastIndex - 5;
    const int rowB = eb.LastIndex - 5;
    CheckSystemBlock(sink, rowA, rowB);
    CheckSystemBlock(sink, rowB, rowA);
    // Each value is written both at (rowA + r, rowB + c) and at its mirrored place (rowB + c, rowA
    // + r), so the system stays symmetric.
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

// Example: 12 rows of 13 values give 2 joints. Rows of unequal length, an empty first row, or a
// width that is not a multiple of 6 are refused.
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
    // The strict < means each row must hold one value past the block: the right-hand column. With
    // column 6 and rows of 13 values, 12 < 13 passes.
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
    // The block must lie inside Size x Size; the right-hand column is not counted.
    const bool fits = rowFirst >= 0 && columnFirst >= 0 && rowFirst + 6 <= sink.Size &&
                      columnFirst + 6 <= sink.Size;
    if (!fits)
        throw SolverError("joint variables " + std::to_string(rowFirst) + " / " +
                          std::to_string(columnFirst) + " lie outside the joint system of " +
                          std::to_string(sink.Size) + " equations");
}
