// A node's offset from the point is taken as the scan takes it, node minus
// point, and a rounded difference never decreases as the node moves up an
// axis: every node of a box is at least as far along each axis as the
// nearest side of the box, offsets computed alike. No coordinate is ever
// turned into an integer, so huge ones are safe.
#include "NodeReachIndex.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using Spot = NodeReachIndex::Spot;
using Box = NodeReachIndex::Box;
using Tree = NodeReachIndex::Tree;

// Ranges this short are looked through node by node.
constexpr size_t LeafNodes = 16;

Box BoxOf(const std::vector<Spot> &spots, size_t begin, size_t end)
{
    Box box{spots[begin].x, spots[begin].x, spots[begin].y, spots[begin].y};
    for (size_t n = begin + 1; n < end; ++n) {
        box.Left = std::min(box.Left, spots[n].x);
        box.Right = std::max(box.Right, spots[n].x);
        box.Bottom = std::min(box.Bottom, spots[n].y);
        box.Top = std::max(box.Top, spots[n].y);
    }
    return box;
}

void Arrange(Tree &tree, size_t begin, size_t end, size_t boxAt)
{
    if (end - begin <= LeafNodes) return;
    const Box box = BoxOf(tree.Spots, begin, end);
    // An overflowing side is infinite: then x, as for equal sides.
    const bool alongY = box.Top - box.Bottom > box.Right - box.Left;
    const size_t middle = begin + (end - begin) / 2;
    const auto at = [&tree](size_t n) {
        return tree.Spots.begin() + static_cast<std::ptrdiff_t>(n);
    };
    if (alongY)
        std::nth_element(at(begin), at(middle), at(end),
                         [](const Spot &a, const Spot &b) { return a.y < b.y; });
    else
        std::nth_element(at(begin), at(middle), at(end),
                         [](const Spot &a, const Spot &b) { return a.x < b.x; });
    if (tree.Boxes.size() <= boxAt) tree.Boxes.resize(boxAt + 1);
    tree.Boxes[boxAt] = box;
    Arrange(tree, begin, middle, 2 * boxAt + 1);
    Arrange(tree, middle + 1, end, 2 * boxAt + 2);
}

// The offset from `from` of the nearest of the coordinates low to high, by
// its magnitude: 0 when `from` lies between them.
double NearestOffset(double low, double high, double from)
{
    const double below = low - from;
    if (below > 0) return below;
    const double above = high - from;
    return above < 0 ? -above : 0.0;
}

class Question
{
public:
    Question(double x, double y, double reach)
        : x_(x), y_(y), reach_(reach),
          // hypot may round an ulp below the larger of its offsets, or
          // below its value at nearer offsets: a box or a node is passed
          // over only beyond a bound a little above the reach.
          bound_(reach + std::fabs(reach) * 1e-12 + std::numeric_limits<double>::denorm_min())
    {
    }

    bool AnyIn(const Tree &tree, size_t begin, size_t end, size_t boxAt) const
    {
        if (end - begin <= LeafNodes) {
            for (size_t n = begin; n < end; ++n)
                if (Within(tree.Spots[n])) return true;
            return false;
        }
        if (Beyond(tree.Boxes[boxAt])) return false;
        const size_t middle = begin + (end - begin) / 2;
        return Within(tree.Spots[middle]) || AnyIn(tree, begin, middle, 2 * boxAt + 1) ||
               AnyIn(tree, middle + 1, end, 2 * boxAt + 2);
    }

private:
    bool Within(const Spot &node) const
    {
        const double dx = node.x - x_;
        const double dy = node.y - y_;
        return std::fabs(dx) <= bound_ && std::fabs(dy) <= bound_ && std::hypot(dx, dy) <= reach_;
    }

    bool Beyond(const Box &box) const
    {
        const double dx = NearestOffset(box.Left, box.Right, x_);
        const double dy = NearestOffset(box.Bottom, box.Top, y_);
        if (dx > bound_ || dy > bound_) return true;
        return dx > 0 && dy > 0 && std::hypot(dx, dy) > bound_;
    }

    double x_;
    double y_;
    double reach_;
    double bound_;
};

} // namespace

void NodeReachIndex::Add(double x, double y)
{
    ++size_;
    if (!std::isfinite(x) || !std::isfinite(y)) {
        unbounded_.push_back({x, y});
        return;
    }
    // Like a binary counter: the new node and every full level below the
    // first empty one make up that level's tree.
    Tree carry;
    carry.Spots.push_back({x, y});
    size_t level = 0;
    for (; level < levels_.size() && !levels_[level].Spots.empty(); ++level) {
        const std::vector<Spot> &spots = levels_[level].Spots;
        carry.Spots.insert(carry.Spots.end(), spots.begin(), spots.end());
        levels_[level] = {};
    }
    if (level == levels_.size()) levels_.emplace_back();
    Arrange(carry, 0, carry.Spots.size(), 0);
    levels_[level] = std::move(carry);
}

bool NodeReachIndex::AnyWithin(double x, double y, double reach) const
{
    if (!std::isfinite(reach)) return AnyByScan(x, y, reach);
    // From a point with an infinite or undefined coordinate every offset
    // along that axis is infinite or undefined, and so is every offset of a
    // node that has one: hypot is then infinite or undefined, never within a
    // finite reach.
    if (!std::isfinite(x) || !std::isfinite(y)) return false;
    const Question question(x, y, reach);
    for (const Tree &tree : levels_)
        if (question.AnyIn(tree, 0, tree.Spots.size(), 0)) return true;
    return false;
}

bool NodeReachIndex::AnyByScan(double x, double y, double reach) const
{
    const auto within = [&](const Spot &node) {
        return std::hypot(node.x - x, node.y - y) <= reach;
    };
    if (std::any_of(unbounded_.begin(), unbounded_.end(), within)) return true;
    for (const Tree &tree : levels_)
        if (std::any_of(tree.Spots.begin(), tree.Spots.end(), within)) return true;
    return false;
}
