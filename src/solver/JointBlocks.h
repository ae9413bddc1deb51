// The frame's joint system stored by 6 x 6 blocks: only the blocks the
// assembly fills and those the elimination fills in are kept. A frame joins
// every member to a few joints, so most of its system is zero. The frame's
// blocks are laid out before a number is stored, from the pattern the
// symbolic elimination gives (JointFill.h); blocks set one by one are laid
// out by the same pattern when the solve starts.
//
// Solve is the Gaussian elimination without pivoting of the dense system, in
// its order: every entry receives the same updates in the same order, so the
// results are the dense ones. Left out are only updates whose product is an
// exact zero, a zero factor times a finite one; such an update can change no
// more than the sign of a zero, which no printed number shows. A value that
// is not finite must meet every update (0 * inf is the NaN that refuses the
// run): when one takes part, Solve gives up and the caller solves densely.
#pragma once

#include "ComplexArithmetic.h"
#include "JointFill.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

class WorkerPool;

template <typename T> class JointBlocks
{
public:
    static constexpr int Width = 6;

    // Size equations, all zero; every block is made when it is set.
    void Reset(int size);
    // Size equations, all zero, with every block of the filled pattern (one
    // block row per side of the pattern) and no other; a value outside the
    // pattern cannot be set.
    void Reset(int size, const JointFillPattern &pattern);
    // Entry (row, column); column Size() is the right-hand side.
    void Set(int row, int column, const TComplex &value);
    TComplex Get(int row, int column) const;
    int Size() const { return size_; }
    // The blocks stored: after a solve, those the elimination used.
    std::size_t BlockCount() const { return blockColumn_.size(); }

    // Eliminates and substitutes back into x (Size() values). False, with x
    // unchanged, when a value that is not finite would take part. The blocks
    // keep the elimination: its multipliers take the places below the
    // diagonals, so that SolveAgain repeats its arithmetic.
    bool Solve(std::vector<TComplex> &x);
    // After a Solve that succeeded: the same system with other right-hand
    // sides (each of Size() values), each update of the elimination carried
    // out on each of them as the elimination did on the first; x gets one
    // solution per right-hand side. False when a value that is not finite
    // would take part.
    bool SolveAgain(const std::vector<std::vector<TComplex>> &rhs,
                    std::vector<std::vector<TComplex>> &x) const;

private:
    struct Entry
    {
        int Column; // block column
        int Block;  // index into the block pool
    };

    int Extent(int block) const;
    T *BlockAt(int block) { return values_.data() + static_cast<std::size_t>(block) * 36; }
    const T *BlockAt(int block) const
    {
        return values_.data() + static_cast<std::size_t>(block) * 36;
    }
    int FindOrAdd(int row, int column);
    int Find(int row, int column) const;
    // The pattern of the blocks set so far (made symmetric), filled.
    JointFillPattern SetPattern() const;
    // The blocks anew, row by row in column order, the values set so far
    // kept and every other block zero.
    void LayOut(const JointFillPattern &pattern);
    bool PivotRowFinite(int K, int kk, const std::vector<Entry> &upper);
    bool EliminateBlockColumn(int K, WorkerPool *pool);
    // On m right-hand sides side by side in r (row k's at k * m): the
    // elimination's updates, and the substitution into x (laid out alike).
    void EliminateRightHandSides(std::vector<T> &r, std::size_t m) const;
    bool SubstituteBack(std::vector<T> &r, std::size_t m, std::vector<T> &x) const;
    bool Substituted(std::vector<TComplex> &x);

    // A block row below the diagonal with a block in the column, and where
    // that block stands in the row.
    struct Below
    {
        int Row;
        std::ptrdiff_t Position;
    };

    bool EliminateRowBelow(int K, const Below &below, const std::vector<Entry> &upper,
                           const std::vector<unsigned> &masks);

    // Block updates (a row below times a block of the pivot row) that make
    // a thread worth its start, and one step worth sharing.
    static constexpr std::size_t ThreadWork = 20000;
    static constexpr std::size_t ParallelStepWork = 256;

    std::size_t stepWork_ = ParallelStepWork;
    int size_ = 0;
    int blocks_ = 0; // block rows and columns
    bool laidOut_ = false;
    std::vector<T> values_;
    std::vector<int> blockColumn_;
    std::vector<std::vector<Entry>> rows_; // per block row, by column once solving
    std::unordered_map<std::uint64_t, int> where_;
    std::vector<std::vector<Below>> below_; // per block column
    // Per block column, the blocks above the diagonal ({row, block}), and
    // per block row the diagonal block.
    std::vector<std::vector<Entry>> above_;
    std::vector<int> diagonal_;
    // Per block, after the elimination: for each of its rows the columns that
    // hold no zero, for the blocks beside the diagonals (below it the
    // multipliers, above it the pivot rows).
    std::vector<std::array<std::uint8_t, Width>> rowMasks_;
    std::vector<T> rhs_;
    bool solved_ = false;
};

extern template class JointBlocks<TComplex>;
extern template class JointBlocks<TReal>;
