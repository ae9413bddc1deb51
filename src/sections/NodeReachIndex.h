// The nodes a walk has passed, asked whether any of them lies within a reach
// of a point. The answer is always that of a scan over every node,
// hypot(node.x - x, node.y - y) <= reach, but for a finite point and reach it
// is found in k-d trees, so that a node costs its walk time that grows with
// the square of the logarithm of their number, not with the number.
#pragma once

#include <cstddef>
#include <vector>

class NodeReachIndex
{
public:
    void Add(double x, double y);

    // The nodes added so far.
    size_t Size() const { return size_; }

    bool AnyWithin(double x, double y, double reach) const;

    struct Spot
    {
        double x = 0.0;
        double y = 0.0;
    };

    struct Box
    {
        double Left = 0.0;
        double Right = 0.0;
        double Bottom = 0.0;
        double Top = 0.0;
    };

    // The nodes of a range are split by its middle one along the longer
    // side of the range's box: those before it lie at or below it, those
    // after it at or above. Ranges of a few nodes are not split and have no
    // box; the box of the whole is Boxes[0], and the boxes of the two parts
    // of the range of Boxes[i] are Boxes[2i + 1] and Boxes[2i + 2].
    struct Tree
    {
        std::vector<Spot> Spots;
        std::vector<Box> Boxes;
    };

private:
    bool AnyByScan(double x, double y, double reach) const;

    size_t size_ = 0;
    // The nodes of finite coordinates: level k is empty or a tree of 2^k
    // nodes, so that an added node is sorted into a tree only a logarithmic
    // number of times.
    std::vector<Tree> levels_;
    // The nodes with an infinite or undefined coordinate: never within a
    // finite reach of a finite point.
    std::vector<Spot> unbounded_;
};
