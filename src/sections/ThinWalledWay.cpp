// Places on the way of a thin-walled walk. A return passes the pieces
// between its place and the end of the move before it once more, backwards,
// so the point a piece after the end of a move is a point before that end,
// and a point before the end of a return is a point after its place. Every
// step of the search below goes from a piece walked back to the piece it
// repeats, which lies earlier on the way, so the search ends.
#include "ThinWalledWalk.h"

#include <algorithm>

namespace {

uint64_t AddPieces(uint64_t a, uint64_t b)
{
    return std::min(a + b, WalkPiecesCap);
}

size_t NodeOnTheWay(const std::vector<WalkMove> &moves, size_t move, bool forward, uint64_t pieces)
{
    if (moves.empty()) return 0;
    for (;;) {
        if (pieces == 0 || move >= moves.size())
            return moves[std::min(move, moves.size() - 1)].Node;
        if (forward) {
            if (move + 1 >= moves.size()) return moves.back().Node;
            const WalkMove &next = moves[move + 1];
            // Inside the return that follows: the points it walks back over.
            if (next.Return && pieces <= next.Pieces) {
                forward = false;
                continue;
            }
            pieces -= next.Pieces;
            ++move;
            continue;
        }
        if (move == 0) return moves.front().Node;
        const WalkMove &here = moves[move];
        // Inside this return: the points after its place, in the order walked.
        if (here.Return && pieces <= here.Pieces) {
            pieces += static_cast<uint64_t>(here.Back.After);
            move = here.Back.Move;
            forward = true;
            continue;
        }
        pieces -= here.Pieces;
        --move;
    }
}

} // namespace

uint64_t PiecesBetween(const std::vector<WalkMove> &moves, WalkPlace from, size_t end)
{
    if (end >= moves.size() || from.Move > end) return 0;
    const uint64_t after = static_cast<uint64_t>(from.After);
    if (moves[end].PiecesToHere < WalkPiecesCap) {
        const uint64_t pieces = moves[end].PiecesToHere - moves[from.Move].PiecesToHere;
        return pieces > after ? pieces - after : 0;
    }
    // Beyond the cap the counts from the start are no longer exact: count
    // from the place on.
    uint64_t pieces = 0;
    for (size_t m = from.Move + 1; m <= end && pieces < WalkPiecesCap; ++m)
        pieces = AddPieces(pieces, moves[m].Pieces);
    if (pieces >= WalkPiecesCap) return WalkPiecesCap;
    return pieces > after ? pieces - after : 0;
}

size_t NodeBefore(const std::vector<WalkMove> &moves, size_t move, uint64_t pieces)
{
    return NodeOnTheWay(moves, move, false, pieces);
}

size_t NodeAfter(const std::vector<WalkMove> &moves, size_t move, uint64_t pieces)
{
    return NodeOnTheWay(moves, move, true, pieces);
}
