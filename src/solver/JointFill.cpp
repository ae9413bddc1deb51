#include "JointFill.h"

#include "SolverError.h"

#include <string>

namespace {

// Calls block(i, j) once for every block (i, j), j < i, of the filled
// system, row by row. Row i's blocks are the paths of the elimination tree
// from each side row i is joined to, up to i: the parent of a side is the
// first later row that holds a block in its column. A walk stops at a side
// this row has met, so every block costs one step. Stops when block gives
// false; returns whether it ran to the end.
template <typename Block> bool WalkFilledBlocks(const JointGraph &graph, Block block)
{
    const int sides = static_cast<int>(graph.size());
    std::vector<int> parent(graph.size(), -1);
    std::vector<int> met(graph.size(), -1);
    for (int i = 0; i < sides; ++i) {
        met[static_cast<std::size_t>(i)] = i;
        for (const int k : graph[static_cast<std::size_t>(i)]) {
            if (k < 0 || k >= i)
                throw SolverError("side " + std::to_string(i) +
                                  " of the joint system is joined to " + std::to_string(k) +
                                  ", which is not an earlier side");
            for (int j = k; met[static_cast<std::size_t>(j)] != i;) {
                met[static_cast<std::size_t>(j)] = i;
                if (!block(i, j)) return false;
                int &up = parent[static_cast<std::size_t>(j)];
                if (up < 0) {
                    up = i;
                    break;
                }
                j = up;
            }
        }
    }
    return true;
}

} // namespace

std::uint64_t JointFillPattern::BlockCount() const
{
    std::uint64_t count = Lower.size();
    for (const std::vector<int> &row : Lower)
        count += row.size();
    for (const std::vector<int> &row : Upper)
        count += row.size();
    return count;
}

std::uint64_t CountJointBlocks(const JointGraph &graph, std::uint64_t limit)
{
    std::uint64_t count = graph.size();
    const std::uint64_t stop = limit == UINT64_MAX ? limit : limit + 1;
    if (count >= stop) return stop;
    WalkFilledBlocks(graph, [&](int, int) {
        // The block and its mirror above the diagonal.
        count += 2;
        return count < stop;
    });
    return count < stop ? count : stop;
}

JointFillPattern FillJointPattern(const JointGraph &graph)
{
    JointFillPattern pattern;
    pattern.Lower.resize(graph.size());
    pattern.Upper.resize(graph.size());
    // Rows are met in order, so every column's rows come ascending ...
    WalkFilledBlocks(graph, [&](int i, int j) {
        pattern.Upper[static_cast<std::size_t>(j)].push_back(i);
        return true;
    });
    // ... and so do the columns of every row taken column by column.
    for (std::size_t j = 0; j < pattern.Upper.size(); ++j)
        for (const int i : pattern.Upper[j])
            pattern.Lower[static_cast<std::size_t>(i)].push_back(static_cast<int>(j));
    return pattern;
}
