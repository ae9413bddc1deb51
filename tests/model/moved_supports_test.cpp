// Supports that move ("w", "v") wherever they stand along a beam, held in
// some directions only: a beam of 6 m on three supports whose inner one
// settles or turns, and a cantilever whose prop moves, at rest against the
// textbook and oscillating against a stiffness model of the same beam
// written here: the nodes of the calculation with their lumped masses,
// joined by Euler-Bernoulli elements. Before, a support of 1e99 inside a
// beam pulled its node with 1e99 times its motion, whose rounding made
// numbers of 1e72 or a mechanism refusal.
#include "OutcomeChecks.h"
#include "QtPrinters.h"
#include "support/DenseSolve.h"
#include "support/FrameModels.h"
#include "support/NodeResults.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

using sections::Num;
using sections::Record;

namespace {

// The beam of the fixtures: A = 0.01 m2, Iv = 1e-5 m4, E = 2.1e11.
constexpr double Area = 0.01;
constexpr double Inertia = 1e-5;
constexpr double EI = 2.1e11 * Inertia;
constexpr double Shear = 8.1e10;
constexpr double Density = 7850.0;

// The real parts of Wn and Mb, the answer without damping being real.
double W(const Nodes &nodes, double station)
{
    return At(nodes, station).W.real();
}

double M(const Nodes &nodes, double station)
{
    return At(nodes, station).M.real();
}

// The middle support of the two spans of 3 m settles by 10 mm: its reaction
// R = 3 EI delta L / (a^2 b^2) makes the moment R a b / L = 3 EI delta / (a b)
// = 7000 N*m over it, and the beam at x < a moves R b x (L^2 - b^2 - x^2) /
// (6 EI L), 6.875 mm at 1.5 m. Sagging over the support, Mb is negative.
TEST(MovedSupport, SettlingMiddleSupport)
{
    const Nodes rest = FixtureNodes(QStringLiteral("SettlingMiddleSupport.kzt"));
    EXPECT_NEAR(W(rest, 3.0), -0.01, 1e-9);
    EXPECT_NEAR(M(rest, 3.0), -7000, 5e-3 * 7000);
    EXPECT_NEAR(W(rest, 1.5), -6.875e-3, 5e-3 * 6.875e-3);
    // At 10 rad/s, far below the first natural frequency (179 rad/s), the
    // inertia adds (10/179)^2 = 0.3 %.
    const Nodes moving = FixtureNodes(QStringLiteral("SettlingMiddleSupportHarmonic.kzt"));
    EXPECT_NEAR(W(moving, 3.0), -0.01, 1e-9);
    EXPECT_NEAR(M(moving, 3.0), -7000, 1e-2 * 7000);
    EXPECT_NEAR(W(moving, 1.5), -6.875e-3, 1e-2 * 6.875e-3);
}

// A cantilever of 3 m clamped at 0, its prop at a = 1.5 m moved down by 1 mm:
// the part up to the prop bends as a cantilever under its tip force
// F = 3 EI delta / a^3, the clamp takes F a = 3 EI delta / a^2 = 2800 N*m, and
// the free rest turns on with the prop's rotation 3 delta / 2a: the tip
// moves delta (1 + 3 (L - a) / 2a) = 2.5 mm.
TEST(MovedSupport, MovedProp)
{
    const Nodes nodes = FixtureNodes(QStringLiteral("MovedProp.kzt"));
    EXPECT_NEAR(W(nodes, 3.0), -2.5e-3, 5e-3 * 2.5e-3);
    EXPECT_NEAR(M(nodes, 0.0), 2800, 5e-3 * 2800);
    EXPECT_NEAR(W(nodes, 1.5), -1e-3, 1e-12);
}

// The middle support holds only the turn about b and is turned by theta =
// 2 mrad. The two equal spans turn over into each other, so the middle does
// not move: each span is a simple span whose end turns by theta under the
// end moment 3 EI theta / a, with v' = -theta there and v = -theta/(2 a^2)
// (x^3 - a^2 x), 3 theta a / 16 at its middle; the moment grows linearly
// to 3 EI theta / a left of the support and changes its sign across it.
TEST(MovedSupport, TurnedMiddleSupport)
{
    const Nodes nodes = FixtureNodes(QStringLiteral("RotatedMiddleSupport.kzt"));
    const double theta = 0.002;
    const double a = 3.0;
    EXPECT_NEAR(W(nodes, 3.0), 0.0, 1e-6 * 3 * theta * a / 16);
    EXPECT_NEAR(W(nodes, 1.5), 3 * theta * a / 16, 5e-3 * 3 * theta * a / 16);
    EXPECT_NEAR(W(nodes, 4.5), -3 * theta * a / 16, 5e-3 * 3 * theta * a / 16);
    const double support = 3 * EI * theta / a;
    for (const double x : {1.0, 2.5})
        EXPECT_NEAR(M(nodes, x), support * x / a, 5e-3 * support) << x;
    for (const double x : {3.0, 4.5})
        EXPECT_NEAR(M(nodes, x), -support * (6.0 - x) / a, 5e-3 * support) << x;
}

// The stiffness model of the same beam: its nodes, at each the lumped mass
// and rotary inertia of half of each element beside it, joined by the
// calculation's elements, each bending at its quarter points by half its
// length over EI and shearing by its length over GA. Held directions are
// constraints. Degrees of freedom v (along n) and v' of each node.
class LumpedBeam
{
public:
    LumpedBeam(std::vector<double> x, double omega) : x_(std::move(x))
    {
        const size_t n = 2 * x_.size();
        D_.assign(n, std::vector<double>(n, 0.0));
        for (size_t e = 0; e + 1 < x_.size(); ++e) {
            const Element k = ElementStiffness(x_[e + 1] - x_[e]);
            for (size_t r = 0; r < 4; ++r)
                for (size_t c = 0; c < 4; ++c)
                    D_[2 * e + r][2 * e + c] += k[r][c];
            const double h = x_[e + 1] - x_[e];
            for (const size_t node : {e, e + 1}) {
                D_[2 * node][2 * node] -= omega * omega * Density * Area * h / 2;
                D_[2 * node + 1][2 * node + 1] -= omega * omega * Density * Inertia * h / 2;
            }
        }
        held_.assign(n, false);
        value_.assign(n, 0.0);
    }

    // The node at x held along n when w is given, moved by w, and in its
    // turn about b when theta is given, turned by theta (which is -v').
    void Hold(double x, std::optional<double> w, std::optional<double> theta = {})
    {
        const size_t node = NodeAt(x);
        for (const auto &[dof, value] : {std::pair{2 * node, w}, std::pair{2 * node + 1, theta}}) {
            if (!value) continue;
            held_[dof] = true;
            value_[dof] = dof == 2 * node ? *value : -*value;
        }
    }

    // Wn at every node and Mb right of it (left of the last node): the
    // moment the element after the node takes at its start, less the one
    // the element before it takes at its end.
    Nodes Solve() const
    {
        const size_t n = D_.size();
        std::vector<size_t> free;
        for (size_t i = 0; i < n; ++i)
            if (!held_[i]) free.push_back(i);
        std::vector<std::vector<double>> A(free.size(), std::vector<double>(free.size()));
        std::vector<double> b(free.size());
        for (size_t r = 0; r < free.size(); ++r) {
            for (size_t c = 0; c < free.size(); ++c)
                A[r][c] = D_[free[r]][free[c]];
            for (size_t j = 0; j < n; ++j)
                if (held_[j]) b[r] -= D_[free[r]][j] * value_[j];
        }
        std::vector<double> u = value_;
        const std::vector<double> solved = SolveDense(A, b);
        for (size_t r = 0; r < free.size(); ++r)
            u[free[r]] = solved[r];
        Nodes nodes;
        for (size_t i = 0; i < x_.size(); ++i) {
            const bool last = i + 1 == x_.size();
            const size_t e = last ? i - 1 : i;
            const Element k = ElementStiffness(x_[e + 1] - x_[e]);
            const size_t row = last ? 3 : 1;
            double moment = 0.0;
            for (size_t c = 0; c < 4; ++c)
                moment += k[row][c] * u[2 * e + c];
            nodes.push_back({x_[i], u[2 * i], last ? -moment : moment});
        }
        return nodes;
    }

private:
    using Element = std::array<std::array<double, 4>, 4>;

    // The element of length h: its far end's compliance when its near end is
    // held, [[5h^3/16EI + h/GA, h^2/2EI], [h^2/2EI, h/EI]], inverted, and
    // carried to both ends by the rigid lever R = [[1, h], [0, 1]] of the
    // near end: K = [[R'KR, -R'K], [-KR, K]].
    static Element ElementStiffness(double h)
    {
        const double f11 = 5 * h * h * h / (16 * EI) + h / (Area * Shear);
        const double f12 = h * h / (2 * EI);
        const double f22 = h / EI;
        const double det = f11 * f22 - f12 * f12;
        const double k[2][2] = {{f22 / det, -f12 / det}, {-f12 / det, f11 / det}};
        const double kr[2][2] = {{k[0][0], k[0][0] * h + k[0][1]},
                                 {k[1][0], k[1][0] * h + k[1][1]}};
        const double rkr[2][2] = {{kr[0][0], kr[0][1]},
                                  {h * kr[0][0] + kr[1][0], h * kr[0][1] + kr[1][1]}};
        Element K{};
        for (size_t r = 0; r < 2; ++r) {
            for (size_t c = 0; c < 2; ++c) {
                K[r][c] = rkr[r][c];
                K[r][2 + c] = -kr[c][r];
                K[2 + r][c] = -kr[r][c];
                K[2 + r][2 + c] = k[r][c];
            }
        }
        return K;
    }

    size_t NodeAt(double x) const
    {
        for (size_t i = 0; i < x_.size(); ++i)
            if (std::fabs(x_[i] - x) < 1e-9) return i;
        throw std::out_of_range("no node at " + std::to_string(x));
    }

    std::vector<double> x_;
    std::vector<std::vector<double>> D_;
    std::vector<bool> held_;
    std::vector<double> value_;
};

// A beam of 6 m pinned at 0, on a roller at 6 m and on an inner support at
// a, which moves: it settles ("w", held along n only), turns ("v", held in
// its turn about b only) or turns held along n as well. Cut into n
// elements, as one member or as two members joined by a stiff joint before
// the inner support, at rest and at frequencies below, between and above
// the first two natural ones (179 and 280 rad/s with the support held along
// n in the middle).
enum class Motion { Settles, Turns, TurnsHeld };

struct MovedCase
{
    double a;
    Motion motion;
    int elements;
    double split; // the first member's length, 0 for one member
    double omega;
};

std::string NameOf(const MovedCase &c)
{
    static const char *motions[] = {"Settled", "Turned", "TurnedHeld"};
    std::string name = std::string(motions[static_cast<int>(c.motion)]) + "At" +
                       std::to_string(static_cast<int>(c.a * 10)) + "dm_" +
                       std::to_string(c.elements) + "Elements_";
    if (c.split > 0) name += "SplitAt" + std::to_string(static_cast<int>(c.split * 10)) + "dm_";
    return name + std::to_string(static_cast<int>(c.omega)) + "rads";
}

class MovedInnerSupport : public ::testing::TestWithParam<MovedCase>
{
};

TEST_P(MovedInnerSupport, FollowsTheStiffnessModel)
{
    const MovedCase &c = GetParam();
    constexpr double L = 6.0;
    const double w = -0.01;
    const double theta = 0.002;
    const double h = L / c.elements;

    // The records of the beam between its stations s0 and s1.
    const auto piece = [&](double s0, double s1) {
        QStringList records{sections::Straight(0, s1 - s0, std::lround((s1 - s0) / h), 0.0,
                                               {Density, 2.1e11, 8.1e10}),
                            sections::Values(0, Area, 0, Inertia, Inertia)};
        const auto support = [&](double x, const QStringList &stiffnesses) {
            if (x < s0 - 1e-9 || x > s1 + 1e-9 || (x > s0 + 1e-9 && x == s1 && s1 < L)) return;
            records << Record(0, QStringList{"6", Num(x - s0)} + stiffnesses);
        };
        support(0.0, {"1e99", "1e99", "1e99", "1e99", "0", "0"});
        support(L, {"0", "1e99", "1e99", "0", "0", "0"});
        if (c.a >= s0 && c.a <= s1 && !(c.a == s1 && s1 < L)) {
            const bool alongN = c.motion != Motion::Turns;
            const bool turns = c.motion != Motion::Settles;
            records << Record(0, {"6", Num(c.a - s0), "0", alongN ? "1e99" : "0", "0", "0", "0",
                                  turns ? "1e99" : "0"});
            records << (turns ? Record(0, {"v", Num(c.a - s0), "0", "0", Num(theta)})
                              : Record(0, {"w", Num(c.a - s0), "0", Num(w), "0"}));
        }
        return records;
    };

    Nodes nodes;
    FrameHost host;
    Model model;
    if (c.split == 0) {
        model.SetHost(&host);
        sections::MakeSingleBeam(model, {piece(0.0, L)});
        model.View.eW = Num(c.omega);
        model.Beam.BuildMember(model.View, LoadPass::Harmonic, AfterBuild::KeepScheme);
        ASSERT_TRUE(Done(model.Beam.Recalculate()))
            << host.MessageTexts().join(" | ").toStdString();
        nodes = MemberNodes(model, 0);
    } else {
        frames::StartFrame(model, host);
        model.View.eW = Num(c.omega);
        frames::AddMember(model, {piece(0.0, c.split)});
        frames::AddMember(model, {piece(c.split, L)});
        const mR stiff{1e-12, 1e-12, 1e-12, 1e-12, 1e-12, 1e-12};
        model.Store.MemberJoints(0) = {
            frames::Joint({0, c.split, 0, 1}, {1, 0, 0, 0}, stiff, stiff)};
        frames::Commit(model);
        ASSERT_TRUE(Done(model.Frame.CalculateFrame()))
            << host.MessageTexts().join(" | ").toStdString();
        nodes = MemberNodes(model, 0);
        const Nodes second = MemberNodes(model, 1, c.split);
        nodes.insert(nodes.end(), second.begin(), second.end());
    }
    EXPECT_TRUE(host.Messages.empty()) << host.MessageTexts().join(" | ").toStdString();

    std::vector<double> stations;
    for (int i = 0; i <= c.elements; ++i)
        stations.push_back(i * h);
    LumpedBeam reference(stations, c.omega);
    reference.Hold(0.0, 0.0);
    reference.Hold(L, 0.0);
    switch (c.motion) {
    case Motion::Settles:
        reference.Hold(c.a, w);
        break;
    case Motion::Turns:
        reference.Hold(c.a, std::nullopt, theta);
        break;
    case Motion::TurnsHeld:
        reference.Hold(c.a, 0.0, theta);
        break;
    }
    const Nodes expected = reference.Solve();
    double largestW = 0.0;
    double largestM = 0.0;
    for (const NodeValue &node : expected) {
        largestW = std::max(largestW, std::abs(node.W));
        largestM = std::max(largestM, std::abs(node.M));
    }
    // The same model solved by elimination: rounding, and the joint's 1e-12,
    // which moves the answer by up to 2e-5 of it near a natural frequency.
    const double tolerance = c.split > 0 ? 1e-4 : 1e-5;
    for (const NodeValue &node : expected) {
        int found = 0;
        for (size_t j = 0; j < nodes.size(); ++j) {
            const NodeValue &got = nodes[j];
            if (std::fabs(got.Station - node.Station) > 1e-9) continue;
            ++found;
            EXPECT_NEAR(got.W.real(), node.W.real(), tolerance * largestW)
                << "W at " << node.Station;
            if (!LastAtPlace(nodes, j)) continue;
            EXPECT_NEAR(got.M.real(), node.M.real(), tolerance * largestM)
                << "M at " << node.Station;
        }
        EXPECT_GT(found, 0) << node.Station;
    }
}

std::vector<MovedCase> MovedCases()
{
    std::vector<MovedCase> cases;
    for (const Motion motion : {Motion::Settles, Motion::Turns, Motion::TurnsHeld}) {
        for (const double a : {1.5, 3.0, 4.5}) {
            for (const double omega : {0.0, 100.0, 230.0})
                cases.push_back({a, motion, 12, 0.0, omega});
            cases.push_back({a, motion, 24, 0.0, 0.0});
            cases.push_back({a, motion, 12, 1.0, 0.0});
            cases.push_back({a, motion, 12, 1.0, 100.0});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Beams, MovedInnerSupport, ::testing::ValuesIn(MovedCases()),
                         [](const ::testing::TestParamInfo<MovedCase> &info) {
                             return NameOf(info.param);
                         });

} // namespace
