#include "JointBlocks.h"

#include "SolverError.h"
#include "WorkerPool.h"

#include <algorithm>
#include <atomic>
#include <optional>
#include <string>

namespace {

TComplex AsComplex(const TComplex &z)
{
    return z;
}

TComplex AsComplex(const TReal &x)
{
    return ToComplex(x);
}

template <typename T> T FromComplex(const TComplex &z);

template <> TComplex FromComplex<TComplex>(const TComplex &z)
{
    return z;
}

template <> TReal FromComplex<TReal>(const TComplex &z)
{
    return TReal{z.Re};
}

// x - f y as the dense elimination writes it.
template <typename T> T Updated(const T &x, const T &f, const T &y)
{
    return SubtractComplex(x, MultiplyComplex(f, y));
}

// The m values of a row of right-hand sides take the updates x - s y of the
// pivots whose factor s is no zero (the bits of `mask`), ascending or
// descending, with the row's values held in locals. Two at a time, the
// values share the walk over the bits and their updates overlap.
template <bool Descending, typename T, typename Op>
void UpdateRow(T *row, std::size_t m, const T *factors, unsigned mask, const T *known, Op &&op)
{
    const auto next = [](unsigned &bits) {
        int kk = 0;
        if constexpr (Descending) {
            kk = 31 - __builtin_clz(bits);
            bits &= ~(1u << kk);
        } else {
            kk = __builtin_ctz(bits);
            bits &= bits - 1;
        }
        return kk;
    };
    std::size_t j = 0;
    for (; j + 1 < m; j += 2) {
        T a = row[j];
        T b = row[j + 1];
        for (unsigned bits = mask; bits != 0;) {
            const int kk = next(bits);
            const T s = factors[kk];
            a = op(a, s, known[static_cast<std::size_t>(kk) * m + j]);
            b = op(b, s, known[static_cast<std::size_t>(kk) * m + j + 1]);
        }
        row[j] = a;
        row[j + 1] = b;
    }
    for (; j < m; ++j) {
        T a = row[j];
        for (unsigned bits = mask; bits != 0;) {
            const int kk = next(bits);
            a = op(a, factors[kk], known[static_cast<std::size_t>(kk) * m + j]);
        }
        row[j] = a;
    }
}

template <typename T> unsigned NonZeroMask(const T *row)
{
    unsigned mask = 0;
    for (int j = 0; j < 6; ++j)
        if (!IsZeroValue(row[j])) mask |= 1u << j;
    return mask;
}

// Columns J... of one row of a block take the updates of the pivots used, in
// their order: row[j] -= f[k] * U[k][j]. The values stay in registers.
template <typename T, int... J>
void UpdateColumns(T *row, const T *U, const T *f, const int *used, int count)
{
    T v[] = {row[J]...};
    for (int q = 0; q < count; ++q) {
        const int kk = used[q];
        const T factor = f[kk];
        const T *u = U + 6 * kk;
        int i = 0;
        ((v[i] = Updated(v[i], factor, u[J]), ++i), ...);
    }
    int i = 0;
    ((row[J] = v[i++]), ...);
}

} // namespace

template <typename T> void JointBlocks<T>::Reset(int size)
{
    if (size < 0) throw SolverError("a joint system cannot have a negative size");
    size_ = size;
    blocks_ = (size + Width - 1) / Width;
    laidOut_ = false;
    values_.clear();
    blockColumn_.clear();
    rows_.assign(static_cast<std::size_t>(blocks_), {});
    where_.clear();
    below_.clear();
    rhs_.assign(static_cast<std::size_t>(size), T{});
}

template <typename T> void JointBlocks<T>::Reset(int size, const JointFillPattern &pattern)
{
    Reset(size);
    if (pattern.Sides() != static_cast<std::size_t>(blocks_) ||
        pattern.Upper.size() != pattern.Lower.size())
        throw SolverError("a pattern of " + std::to_string(pattern.Sides()) +
                          " sides cannot lay out a joint system of " + std::to_string(size) +
                          " equations");
    LayOut(pattern);
}

template <typename T> int JointBlocks<T>::Extent(int block) const
{
    return std::min(Width, size_ - Width * block);
}

template <typename T> int JointBlocks<T>::FindOrAdd(int row, int column)
{
    const std::uint64_t key =
        static_cast<std::uint64_t>(row) * static_cast<std::uint64_t>(blocks_) +
        static_cast<std::uint64_t>(column);
    const auto found = where_.find(key);
    if (found != where_.end()) return found->second;
    const int block = static_cast<int>(blockColumn_.size());
    blockColumn_.push_back(column);
    values_.resize(values_.size() + 36, T{});
    rows_[static_cast<std::size_t>(row)].push_back({column, block});
    where_.emplace(key, block);
    return block;
}

// A laid-out row holds its blocks in column order.
template <typename T> int JointBlocks<T>::Find(int row, int column) const
{
    const std::vector<Entry> &entries = rows_[static_cast<std::size_t>(row)];
    const auto found = std::lower_bound(entries.begin(), entries.end(), column,
                                        [](const Entry &entry, int c) { return entry.Column < c; });
    return found != entries.end() && found->Column == column ? found->Block : -1;
}

template <typename T> void JointBlocks<T>::Set(int row, int column, const TComplex &value)
{
    if (row < 0 || row >= size_ || column < 0 || column > size_)
        throw SolverError("joint system entry " + std::to_string(row) + " / " +
                          std::to_string(column) + " lies outside its " + std::to_string(size_) +
                          " equations");
    if (column == size_) {
        rhs_[static_cast<std::size_t>(row)] = FromComplex<T>(value);
        return;
    }
    int block = -1;
    if (!laidOut_) {
        block = FindOrAdd(row / Width, column / Width);
    } else {
        block = Find(row / Width, column / Width);
        if (block < 0)
            throw SolverError("joint system entry " + std::to_string(row) + " / " +
                              std::to_string(column) + " lies in no block of its pattern");
    }
    BlockAt(block)[Width * (row % Width) + column % Width] = FromComplex<T>(value);
}

template <typename T> TComplex JointBlocks<T>::Get(int row, int column) const
{
    if (row < 0 || row >= size_ || column < 0 || column > size_) return TComplex{};
    if (column == size_) return AsComplex(rhs_[static_cast<std::size_t>(row)]);
    for (const Entry &entry : rows_[static_cast<std::size_t>(row / Width)]) {
        if (entry.Column != column / Width) continue;
        const T *values = values_.data() + static_cast<std::size_t>(entry.Block) * 36;
        return AsComplex(values[Width * (row % Width) + column % Width]);
    }
    return TComplex{};
}

// Block (I, J) or (J, I) set joins the two sides; the elimination of such a
// symmetric pattern fills in every block an unsymmetric one would.
template <typename T> JointFillPattern JointBlocks<T>::SetPattern() const
{
    JointGraph graph(static_cast<std::size_t>(blocks_));
    for (int I = 0; I < blocks_; ++I) {
        for (const Entry &entry : rows_[static_cast<std::size_t>(I)]) {
            if (entry.Column < I)
                graph[static_cast<std::size_t>(I)].push_back(entry.Column);
            else if (entry.Column > I)
                graph[static_cast<std::size_t>(entry.Column)].push_back(I);
        }
    }
    return FillJointPattern(graph);
}

// The blocks are laid out row by row in column order, so that a row's
// blocks, which one step of the elimination updates together, lie side by
// side.
template <typename T> void JointBlocks<T>::LayOut(const JointFillPattern &pattern)
{
    const std::size_t count = static_cast<std::size_t>(pattern.BlockCount());
    std::vector<T> values(count * 36, T{});
    std::vector<int> blockColumn;
    blockColumn.reserve(count);
    std::vector<int> oldBlock(static_cast<std::size_t>(blocks_), -1);
    for (int I = 0; I < blocks_; ++I) {
        std::vector<Entry> &row = rows_[static_cast<std::size_t>(I)];
        for (const Entry &entry : row)
            oldBlock[static_cast<std::size_t>(entry.Column)] = entry.Block;
        const std::vector<int> &lower = pattern.Lower[static_cast<std::size_t>(I)];
        const std::vector<int> &upper = pattern.Upper[static_cast<std::size_t>(I)];
        std::vector<Entry> laidOut;
        laidOut.reserve(lower.size() + 1 + upper.size());
        const auto place = [&](int column) {
            const int block = static_cast<int>(blockColumn.size());
            blockColumn.push_back(column);
            laidOut.push_back({column, block});
            int &old = oldBlock[static_cast<std::size_t>(column)];
            if (old >= 0)
                std::copy_n(values_.data() + static_cast<std::size_t>(old) * 36, 36,
                            values.data() + static_cast<std::size_t>(block) * 36);
            old = -1;
        };
        for (const int column : lower)
            place(column);
        place(I);
        for (const int column : upper)
            place(column);
        for (const Entry &entry : row)
            if (oldBlock[static_cast<std::size_t>(entry.Column)] >= 0)
                throw SolverError("block " + std::to_string(I) + " / " +
                                  std::to_string(entry.Column) +
                                  " of the joint system lies outside its pattern");
        row = std::move(laidOut);
    }
    values_ = std::move(values);
    blockColumn_ = std::move(blockColumn);
    where_.clear();
    laidOut_ = true;
}

// Every value of pivot row kk of block row K from the diagonal on, and its
// right-hand side, is finite.
template <typename T>
bool JointBlocks<T>::PivotRowFinite(int K, int kk, const std::vector<Entry> &upper)
{
    const int k = Width * K + kk;
    if (!IsFiniteValue(rhs_[static_cast<std::size_t>(k)])) return false;
    for (const Entry &entry : upper) {
        const T *row = BlockAt(entry.Block) + Width * kk;
        const int from = entry.Column == K ? kk : 0;
        for (int jj = from; jj < Extent(entry.Column); ++jj)
            if (!IsFiniteValue(row[jj])) return false;
    }
    return true;
}

// The steps of the pivots in block column K, on every row below them.
template <typename T> bool JointBlocks<T>::EliminateBlockColumn(int K, WorkerPool *pool)
{
    // Row K's blocks from the diagonal on; the diagonal block comes first.
    const std::vector<Entry> &rowK = rows_[static_cast<std::size_t>(K)];
    const auto diagonal =
        std::lower_bound(rowK.begin(), rowK.end(), K,
                         [](const Entry &entry, int column) { return entry.Column < column; });
    const std::vector<Entry> upper(diagonal, rowK.end());
    T *D = BlockAt(upper.front().Block);
    const int width = Extent(K);
    const int last = size_ - 1;

    // The rows of block K among themselves: every pivot row becomes final.
    for (int kk = 0; kk < width; ++kk) {
        const int k = Width * K + kk;
        if (k >= last) break;
        if (!PivotRowFinite(K, kk, upper)) return false;
        const T pivot = D[Width * kk + kk];
        for (int ii = kk + 1; ii < width; ++ii) {
            const T x = D[Width * ii + kk];
            if (IsZeroValue(x)) continue;
            const T f = DivideComplex(x, pivot);
            if (!IsFiniteValue(f)) return false;
            // No step reads this entry again: it keeps the multiplier.
            D[Width * ii + kk] = f;
            for (const Entry &entry : upper) {
                T *target = BlockAt(entry.Block) + Width * ii;
                const T *source = BlockAt(entry.Block) + Width * kk;
                const int from = entry.Column == K ? kk + 1 : 0;
                for (int jj = from; jj < Extent(entry.Column); ++jj)
                    target[jj] = Updated(target[jj], f, source[jj]);
            }
            T &r = rhs_[static_cast<std::size_t>(Width * K + ii)];
            r = Updated(r, f, rhs_[static_cast<std::size_t>(k)]);
        }
    }

    // Which entries of each pivot row are no zero: an update with a zero
    // changes nothing, and the blocks of a planar frame are half zeros, the
    // in-plane and the out-of-plane ones.
    std::vector<unsigned> masks(upper.size() * Width, 0);
    for (std::size_t b = 1; b < upper.size(); ++b) {
        const T *U = BlockAt(upper[b].Block);
        for (int kk = 0; kk < width; ++kk) {
            const unsigned mask = NonZeroMask(U + Width * kk);
            masks[b * Width + static_cast<std::size_t>(kk)] = mask;
            rowMasks_[static_cast<std::size_t>(upper[b].Block)][static_cast<std::size_t>(kk)] =
                static_cast<std::uint8_t>(mask);
        }
    }

    // Every block row below with a block in column K takes its steps alone:
    // it reads row K and writes only its own blocks and right-hand sides, so
    // the rows can run on several threads with the same results.
    const std::vector<Below> &rows = below_[static_cast<std::size_t>(K)];
    if (pool == nullptr || rows.size() < 2 || rows.size() * upper.size() < stepWork_) {
        for (const Below &below : rows)
            if (!EliminateRowBelow(K, below, upper, masks)) return false;
        return true;
    }
    std::atomic<bool> finite{true};
    pool->Run(rows.size(), [&](std::size_t r) {
        if (finite.load(std::memory_order_relaxed) && !EliminateRowBelow(K, rows[r], upper, masks))
            finite.store(false);
    });
    return finite.load();
}

// The steps of the pivots of block column K on block row below.Row.
template <typename T>
bool JointBlocks<T>::EliminateRowBelow(int K, const Below &below, const std::vector<Entry> &upper,
                                       const std::vector<unsigned> &masks)
{
    const T *D = BlockAt(upper.front().Block);
    const int width = Extent(K);
    T f[Width][Width];
    int used[Width][Width]; // the pivots whose factor is no zero, in order
    int usedCount[Width];
    const std::vector<Entry> &rowI = rows_[static_cast<std::size_t>(below.Row)];
    const auto lower = rowI.begin() + below.Position;
    T *L = BlockAt(lower->Block);
    const int height = Extent(below.Row);
    bool anyFactor = false;
    for (int ii = 0; ii < height; ++ii) {
        T *row = L + Width * ii;
        usedCount[ii] = 0;
        for (int kk = 0; kk < width; ++kk) {
            if (IsZeroValue(row[kk])) continue;
            const T factor = DivideComplex(row[kk], D[Width * kk + kk]);
            if (!IsFiniteValue(factor)) return false;
            f[ii][kk] = factor;
            row[kk] = factor;
            used[ii][usedCount[ii]++] = kk;
            anyFactor = true;
            for (int jj = kk + 1; jj < width; ++jj)
                row[jj] = Updated(row[jj], factor, D[Width * kk + jj]);
        }
        std::uint8_t mask = 0;
        for (int q = 0; q < usedCount[ii]; ++q)
            mask = static_cast<std::uint8_t>(mask | (1u << used[ii][q]));
        rowMasks_[static_cast<std::size_t>(lower->Block)][static_cast<std::size_t>(ii)] = mask;
    }
    if (!anyFactor) return true;
    // Row K's blocks right of the diagonal block meet the blocks of row I
    // in the same columns, which the fill-in made. Each entry takes its
    // updates in pivot order.
    auto target = lower + 1;
    for (auto source = upper.begin() + 1; source != upper.end(); ++source) {
        while (target->Column < source->Column)
            ++target;
        T *B = BlockAt(target->Block);
        const T *U = BlockAt(source->Block);
        const int columns = Extent(source->Column);
        for (int ii = 0; ii < height; ++ii) {
            if (usedCount[ii] == 0) continue;
            T *row = B + Width * ii;
            if (columns == Width) {
                // The columns any pivot row of this row's factors holds
                // a value in; an update with a zero changes nothing.
                unsigned m = 0;
                for (int q = 0; q < usedCount[ii]; ++q)
                    m |= masks[(source - upper.begin()) * Width + used[ii][q]];
                if (m == 0x23u) {
                    // k, n and about b: in the plane
                    UpdateColumns<T, 0, 1, 5>(row, U, f[ii], used[ii], usedCount[ii]);
                } else if (m == 0x1Cu) {
                    // b, about k and about n: out of the plane
                    UpdateColumns<T, 2, 3, 4>(row, U, f[ii], used[ii], usedCount[ii]);
                } else if (m != 0) {
                    UpdateColumns<T, 0, 1, 2, 3, 4, 5>(row, U, f[ii], used[ii], usedCount[ii]);
                }
                continue;
            }
            for (int jj = 0; jj < columns; ++jj) {
                T value = row[jj];
                for (int q = 0; q < usedCount[ii]; ++q) {
                    const int kk = used[ii][q];
                    value = Updated(value, f[ii][kk], U[Width * kk + jj]);
                }
                row[jj] = value;
            }
        }
    }
    for (int ii = 0; ii < height; ++ii) {
        T &r = rhs_[static_cast<std::size_t>(Width * below.Row + ii)];
        for (int q = 0; q < usedCount[ii]; ++q) {
            const int kk = used[ii][q];
            r = Updated(r, f[ii][kk], rhs_[static_cast<std::size_t>(Width * K + kk)]);
        }
    }
    return true;
}

template <typename T>
bool JointBlocks<T>::SubstituteBack(std::vector<T> &r, std::size_t m, std::vector<T> &x) const
{
    for (int K = blocks_ - 1; K >= 0; --K) {
        const T *D = BlockAt(diagonal_[static_cast<std::size_t>(K)]);
        const int width = Extent(K);
        // The rows of block K take their updates as the unknowns come, k
        // descending, as in the dense substitution.
        for (int kk = width - 1; kk >= 0; --kk) {
            const std::size_t k = static_cast<std::size_t>(Width * K + kk);
            for (std::size_t j = 0; j < m; ++j) {
                const T value = DivideComplex(r[k * m + j], D[Width * kk + kk]);
                // 0 * inf is NaN: a value that is not finite reaches every row above.
                if (!IsFiniteValue(value)) return false;
                x[k * m + j] = value;
            }
            for (int ii = kk - 1; ii >= 0; --ii) {
                const T s = D[Width * ii + kk];
                if (IsZeroValue(s)) continue;
                const std::size_t row = static_cast<std::size_t>(Width * K + ii);
                for (std::size_t j = 0; j < m; ++j)
                    r[row * m + j] =
                        SubtractComplex(r[row * m + j], MultiplyComplex(s, x[k * m + j]));
            }
        }
        // Every row above takes the updates of block K's unknowns in the
        // same order, one block at a time; the order of the rows does not
        // matter.
        const T *known = x.data() + static_cast<std::size_t>(Width * K) * m;
        for (const Entry &entry : above_[static_cast<std::size_t>(K)]) {
            const T *B = BlockAt(entry.Block);
            const auto &masks = rowMasks_[static_cast<std::size_t>(entry.Block)];
            for (int ii = 0; ii < Width; ++ii)
                UpdateRow<true>(r.data() + static_cast<std::size_t>(Width * entry.Column + ii) * m,
                                m, B + Width * ii, masks[static_cast<std::size_t>(ii)], known,
                                [](const T &value, const T &s, const T &y) {
                                    return SubtractComplex(value, MultiplyComplex(s, y));
                                });
        }
    }
    return true;
}

template <typename T> bool JointBlocks<T>::Solve(std::vector<TComplex> &x)
{
    if (x.size() < static_cast<std::size_t>(size_))
        throw SolverError("the joint solution holds fewer values than the system has equations");
    solved_ = false;
    // Every diagonal block is laid out: a missing one is one of zero pivots,
    // which divide through the floor.
    if (!laidOut_) LayOut(SetPattern());
    below_.assign(static_cast<std::size_t>(blocks_), {});
    above_.assign(static_cast<std::size_t>(blocks_), {});
    diagonal_.assign(static_cast<std::size_t>(blocks_), 0);
    for (int I = 0; I < blocks_; ++I) {
        const std::vector<Entry> &row = rows_[static_cast<std::size_t>(I)];
        for (std::size_t p = 0; p < row.size(); ++p) {
            const Entry &entry = row[p];
            if (entry.Column < I)
                below_[static_cast<std::size_t>(entry.Column)].push_back(
                    {I, static_cast<std::ptrdiff_t>(p)});
            else if (entry.Column > I)
                above_[static_cast<std::size_t>(entry.Column)].push_back({I, entry.Block});
            else
                diagonal_[static_cast<std::size_t>(I)] = entry.Block;
        }
    }
    rowMasks_.assign(values_.size() / 36, {});
    // The rows below a pivot block share its step among the cores when the
    // system is large enough to make up for the threads.
    std::size_t work = 0;
    for (int K = 0; K < blocks_; ++K)
        work +=
            below_[static_cast<std::size_t>(K)].size() * rows_[static_cast<std::size_t>(K)].size();
    const int threads = WorkerCount(work, ThreadWork);
    stepWork_ = WorkerThreadsForced() ? 0 : ParallelStepWork;
    std::optional<WorkerPool> pool;
    if (threads > 1) pool.emplace(threads);
    for (int K = 0; K < blocks_; ++K)
        if (!EliminateBlockColumn(K, pool ? &*pool : nullptr)) return false;
    if (!Substituted(x)) return false;
    solved_ = true;
    return true;
}

template <typename T> bool JointBlocks<T>::Substituted(std::vector<TComplex> &x)
{
    std::vector<T> solution(static_cast<std::size_t>(size_));
    if (!SubstituteBack(rhs_, 1, solution)) return false;
    for (int k = 0; k < size_; ++k)
        x[static_cast<std::size_t>(k)] = AsComplex(solution[static_cast<std::size_t>(k)]);
    return true;
}

template <typename T>
bool JointBlocks<T>::SolveAgain(const std::vector<std::vector<TComplex>> &rhs,
                                std::vector<std::vector<TComplex>> &x) const
{
    if (!solved_) throw SolverError("the joint system has no elimination to solve again with");
    const std::size_t m = rhs.size();
    const std::size_t n = static_cast<std::size_t>(size_);
    for (const std::vector<TComplex> &column : rhs)
        if (column.size() < n)
            throw SolverError("a right-hand side of the joint system holds fewer values than it "
                              "has equations");
    // Row by row, the right-hand sides side by side: the blocks are read
    // once for all of them.
    std::vector<T> r(n * m);
    for (std::size_t k = 0; k < n; ++k)
        for (std::size_t j = 0; j < m; ++j)
            r[k * m + j] = FromComplex<T>(rhs[j][k]);
    EliminateRightHandSides(r, m);
    std::vector<T> solution(n * m);
    if (!SubstituteBack(r, m, solution)) return false;
    x.assign(m, std::vector<TComplex>(n));
    for (std::size_t k = 0; k < n; ++k)
        for (std::size_t j = 0; j < m; ++j)
            x[j][k] = AsComplex(solution[k * m + j]);
    return true;
}

// The right-hand sides' part of every step of the elimination, in its order,
// with the multipliers it left below the diagonal: every update is the one
// the elimination made.
template <typename T>
void JointBlocks<T>::EliminateRightHandSides(std::vector<T> &r, std::size_t m) const
{
    const int last = size_ - 1;
    for (int K = 0; K < blocks_; ++K) {
        const T *D = BlockAt(diagonal_[static_cast<std::size_t>(K)]);
        const int width = Extent(K);
        for (int kk = 0; kk < width; ++kk) {
            const int k = Width * K + kk;
            if (k >= last) break;
            for (int ii = kk + 1; ii < width; ++ii) {
                const T f = D[Width * ii + kk];
                if (IsZeroValue(f)) continue;
                const std::size_t row = static_cast<std::size_t>(Width * K + ii);
                for (std::size_t j = 0; j < m; ++j)
                    r[row * m + j] =
                        Updated(r[row * m + j], f, r[static_cast<std::size_t>(k) * m + j]);
            }
        }
        const T *pivots = r.data() + static_cast<std::size_t>(Width * K) * m;
        for (const Below &below : below_[static_cast<std::size_t>(K)]) {
            const std::vector<Entry> &rowI = rows_[static_cast<std::size_t>(below.Row)];
            const T *L = BlockAt((rowI.begin() + below.Position)->Block);
            const int height = Extent(below.Row);
            const auto &masks =
                rowMasks_[static_cast<std::size_t>((rowI.begin() + below.Position)->Block)];
            for (int ii = 0; ii < height; ++ii)
                UpdateRow<false>(
                    r.data() + static_cast<std::size_t>(Width * below.Row + ii) * m, m,
                    L + Width * ii, masks[static_cast<std::size_t>(ii)], pivots,
                    [](const T &value, const T &f, const T &y) { return Updated(value, f, y); });
        }
    }
}

template class JointBlocks<TComplex>;
template class JointBlocks<TReal>;
