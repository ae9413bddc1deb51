// The index of walked nodes answers as a scan over every node added:
// hypot(node.x - x, node.y - y) <= reach for some node. Asked after every
// node added, with points on the nodes, at and just inside and beyond the
// reach of one, and anywhere; over clouds, rows of equal x or y as a comb
// has, duplicates, huge coordinates whose offsets overflow, infinite and
// undefined ones, and reaches of 0, -0, subnormal, huge and infinite.
#include "NodeReachIndex.h"
#include "support/SeededGenerator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Largest = std::numeric_limits<double>::max();

using Node = std::pair<double, double>;

bool ScanAnswer(const std::vector<Node> &nodes, double x, double y, double reach)
{
    for (const auto &[nx, ny] : nodes)
        if (std::hypot(nx - x, ny - y) <= reach) return true;
    return false;
}

using Generator = SeededGenerator;

// How a set's nodes lie: each kind a way the walk's nodes or a fuzzed
// table's can.
enum class Kind { Cloud, Comb, Duplicates, Huge, Unbounded };

double Coordinate(Generator &g, Kind kind)
{
    switch (kind) {
    case Kind::Cloud:
        return g.Between(-50, 50);
    case Kind::Comb:
        // Many nodes on each of a few lines, spaced by a reach or two.
        return g.Pick({0.0, 10.0, 40.0}) + 0.002 * static_cast<double>(g.Below(40));
    case Kind::Duplicates:
        return g.Pick({0.0, 1.0, 1.0 + 1e-3, -3.5});
    case Kind::Huge:
        return g.Pick({Largest, -Largest, 1e308, -1e308, 1e300, 1e-300, 0.0, 5e-324}) *
               g.Pick({1.0, 0.5, 0.999999});
    case Kind::Unbounded:
        return g.Pick({Inf, -Inf, NaN, 0.0, 7.0, Largest, -Largest});
    }
    return 0.0;
}

double Reach(Generator &g)
{
    switch (g.Below(12)) {
    case 0:
        return 0.0;
    case 1:
        return -0.0;
    case 2:
        return 5e-324;
    case 3:
        return Inf;
    case 4:
        return Largest;
    case 5:
        return 1e300;
    case 6:
        return -1.0;
    default:
        return g.Pick({1e-3, 2e-3, 0.5, 3.0, 60.0}) * g.Between(0.5, 1.5);
    }
}

// Points to ask about: on a node, at the distance of the reach from one
// along an axis or a diagonal, an ulp inside or beyond it, or anywhere.
Node Question(Generator &g, const std::vector<Node> &nodes, Kind kind, double reach)
{
    const auto &[nx, ny] = nodes[g.Below(nodes.size())];
    const double r = std::isfinite(reach) ? reach : 1.0;
    switch (g.Below(7)) {
    case 0:
        return {nx, ny};
    case 1:
        return {nx + r, ny};
    case 2:
        return {nx, ny - r};
    case 3:
        return {nx + 0.6 * r, ny + 0.8 * r};
    case 4:
        return {std::nextafter(nx - r, Inf), ny};
    case 5:
        return {nx, std::nextafter(ny + r, Inf)};
    default:
        return {Coordinate(g, kind), Coordinate(g, kind)};
    }
}

} // namespace

TEST(NodeReachIndex, AnswersAsTheScanOverEveryNode)
{
    Generator g(20270115, 1000000);
    const Kind kinds[] = {Kind::Cloud, Kind::Comb, Kind::Duplicates, Kind::Huge, Kind::Unbounded};
    size_t answers[2] = {0, 0};
    for (const Kind kind : kinds) {
        for (int set = 0; set < 40; ++set) {
            NodeReachIndex index;
            std::vector<Node> nodes;
            const size_t count = 1 + g.Below(set < 30 ? 60 : 700);
            for (size_t n = 0; n < count; ++n) {
                nodes.push_back({Coordinate(g, kind), Coordinate(g, kind)});
                index.Add(nodes.back().first, nodes.back().second);
                ASSERT_EQ(index.Size(), nodes.size());
                for (int q = 0; q < 6; ++q) {
                    const double reach = Reach(g);
                    const auto [x, y] = Question(g, nodes, kind, reach);
                    const bool expected = ScanAnswer(nodes, x, y, reach);
                    ASSERT_EQ(index.AnyWithin(x, y, reach), expected)
                        << "kind " << static_cast<int>(kind) << ", set " << set << ", "
                        << nodes.size() << " nodes, point (" << x << ", " << y << "), reach "
                        << reach;
                    ++answers[expected];
                }
            }
        }
    }
    // Both answers are asked often.
    EXPECT_GT(answers[0], 20000u);
    EXPECT_GT(answers[1], 20000u);
}

// Distances equal to the reach, where the rounding of the offsets decides:
// nodes on a circle of 3-4-5 offsets and on the axes around every point of a
// lattice, each point asked with the reach, and an ulp below and above it.
TEST(NodeReachIndex, DistancesEqualToTheReach)
{
    NodeReachIndex index;
    std::vector<Node> nodes;
    const double offsets[][2] = {{0.3, 0.4}, {-0.4, 0.3}, {0.5, 0}, {0, -0.5}, {-0.3, -0.4}};
    for (int i = 0; i < 30; ++i) {
        for (int j = 0; j < 30; ++j) {
            const double x = 1.7 * i - 20, y = 2.3 * j + 1e5;
            const auto &[dx, dy] = offsets[(i + j) % 5];
            nodes.push_back({x + dx, y + dy});
            index.Add(x + dx, y + dy);
        }
    }
    int within = 0;
    for (int i = 0; i < 30; ++i) {
        for (int j = 0; j < 30; ++j) {
            const double x = 1.7 * i - 20, y = 2.3 * j + 1e5;
            for (const double reach : {std::nextafter(0.5, 0.0), 0.5, std::nextafter(0.5, 1.0)}) {
                const bool expected = ScanAnswer(nodes, x, y, reach);
                EXPECT_EQ(index.AnyWithin(x, y, reach), expected)
                    << "point (" << x << ", " << y << "), reach " << reach;
                within += expected;
            }
        }
    }
    EXPECT_GT(within, 900);
}

// Nothing is within a finite reach of a point with an infinite or
// undefined coordinate. Within an infinite reach is every node with an
// infinite offset (hypot gives infinity even beside an undefined one) or
// with both offsets defined.
TEST(NodeReachIndex, InfiniteAndUndefinedCoordinates)
{
    NodeReachIndex index;
    index.Add(0, 0);
    index.Add(Inf, 5);
    index.Add(NaN, NaN);
    EXPECT_FALSE(index.AnyWithin(Inf, 5, 1e300));
    EXPECT_FALSE(index.AnyWithin(NaN, 0, 1));
    EXPECT_TRUE(index.AnyWithin(Inf, Inf, Inf));
    EXPECT_TRUE(index.AnyWithin(0, 0, 0));
    EXPECT_FALSE(index.AnyWithin(0, 0, NaN));

    NodeReachIndex undefined;
    undefined.Add(NaN, 1);
    undefined.Add(Inf, Inf);
    EXPECT_TRUE(undefined.AnyWithin(Inf, Inf, Inf));
    EXPECT_TRUE(undefined.AnyWithin(Inf, 1, Inf));
    EXPECT_FALSE(undefined.AnyWithin(Inf, NaN, Inf));
    EXPECT_FALSE(undefined.AnyWithin(3, 1, Largest));
}
