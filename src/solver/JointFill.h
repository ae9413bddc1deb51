// Which 6 x 6 blocks the elimination of a frame's joint system stores, known
// before a number is stored: the blocks of the assembly, every diagonal
// block, and the blocks the elimination fills in. A side (a block row) is
// joined to another when they share a model; eliminating a side joins all its
// later neighbours with each other. Counted on the sides in the solver's own
// order (no side is moved), by walking the elimination tree: the time and
// memory grow with the blocks, not with the square of the sides.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Per side, the sides of lower index it is joined to (in any order; a side
// named twice counts once).
using JointGraph = std::vector<std::vector<int>>;

// The blocks of the filled system: per block row, the columns left of the
// diagonal and those right of it, each ascending.
struct JointFillPattern
{
    std::vector<std::vector<int>> Lower;
    std::vector<std::vector<int>> Upper;

    std::size_t Sides() const { return Lower.size(); }
    // Lower, diagonal and upper blocks.
    std::uint64_t BlockCount() const;
};

// The blocks the elimination of `graph` stores, diagonal ones included;
// counting stops early above `limit` and gives limit + 1.
std::uint64_t CountJointBlocks(const JointGraph &graph, std::uint64_t limit = UINT64_MAX);

// The filled pattern itself.
JointFillPattern FillJointPattern(const JointGraph &graph);
