// What a calculation may take of the memory, and what the solver's arrays
// cost of it, so that a size is refused before it is allocated.
#pragma once

#include "ComplexArithmetic.h"
#include "SolverError.h"

#include <cstdint>
#include <string>

inline constexpr std::uint64_t CalculationMemoryBudget = std::uint64_t{1} << 30; // 1 GiB

// What the solver would have to allocate does not fit the budget: refused
// before anything of it is. It carries its figures, so that the model can
// say it in the user's language.
class MemoryBudgetExceeded : public SolverError
{
public:
    enum class Kind {
        // The blocks the joint system's elimination stores: at most Amount
        // blocks fit beside the flexibility matrices.
        Blocks,
        // The whole square that a value which is not finite calls for: Amount
        // bytes with the flexibility matrices.
        Dense,
    };
    MemoryBudgetExceeded(const std::string &message, Kind kind, int sides, std::uint64_t amount,
                         std::uint64_t budget)
        : SolverError(message), What(kind), Sides(sides), Amount(amount), Budget(budget)
    {
    }

    Kind What;
    int Sides;            // connection sides of the joint system: two per joint
    std::uint64_t Amount; // blocks or bytes, as What says
    std::uint64_t Budget; // bytes
};

// What a growable array of values costs beside its values: its own record
// and the allocator's head.
inline constexpr std::uint64_t ArrayOverheadBytes = 48;

// A matrix of complex values held row by row (vPO).
inline constexpr std::uint64_t ComplexMatrixBytes(std::uint64_t rows, std::uint64_t columns)
{
    return rows * (columns * sizeof(TComplex) + ArrayOverheadBytes);
}

// One stored 6 x 6 block of the joint system: its values, real or complex,
// and its places in the lists of its row, its column and its pattern, with
// their growth (measured on grids of 800 and 960 joints); and what the kept
// elimination adds for further right-hand sides: its place among the blocks
// above the diagonals and the masks of its rows.
inline constexpr std::uint64_t JointBlockBytes(bool complexValues)
{
    return 36 * (complexValues ? sizeof(TComplex) : sizeof(TReal)) + 72 + 16;
}

// The joint system by blocks, with its right-hand side and solution.
inline constexpr std::uint64_t JointBlockSystemBytes(std::uint64_t blocks, std::uint64_t sides,
                                                     bool complexValues)
{
    return blocks * JointBlockBytes(complexValues) +
           sides * (6 * 2 * sizeof(TComplex) + 4 * ArrayOverheadBytes);
}

// The joint system as one dense matrix of 6 equations per side.
inline constexpr std::uint64_t DenseJointSystemBytes(std::uint64_t sides)
{
    return ComplexMatrixBytes(6 * sides, 6 * sides + 1);
}
