// A frame held by its supports is calculated however few elements its members
// are cut into. With one element per member every node of a propped frame may
// stand on a support or a joint, so that its normal and its loose solve
// differ only by the rounding of the forces; the mechanism check must not
// take that for a mechanism.
#include "OutcomeChecks.h"
#include "QtPrinters.h"
#include "support/FrameModels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using sections::Num;

namespace {

constexpr double M0 = 1000.0; // N*m
constexpr double P = 1000.0;  // N
constexpr double q = 10000.0; // N/m
constexpr double Half = 1.5;  // m, each of the two members
constexpr double L = 2 * Half;
const QString Rigid = QStringLiteral("1e99");

enum class Load { MomentAtProp, ForceOnSecond, ForceAtJoint, Uniform };

struct FewElements
{
    Load load;
    int elements;
};

std::string NameOf(const FewElements &c)
{
    static const char *loads[] = {"MomentAtProp", "ForceOnSecond", "ForceAtJoint", "Uniform"};
    return std::string(loads[static_cast<int>(c.load)]) + "_" + std::to_string(c.elements);
}

class ProppedFrame : public ::testing::TestWithParam<FewElements>
{
protected:
    void SetUp() override { frames::StartFrame(model, host); }

    FrameHost host;
    Model model;
};

// Two members of 1.5 m in a line, rigidly joined: a propped cantilever of
// 3 m, clamped at its start and propped (Cn and Cb, as the new-section
// dialog writes a prop) at its end. However coarse the elements, the frame
// is calculated and its clamp and prop balance the loads: the shear left at
// the clamp and the moment there carry the loads to the prop, which takes no
// moment (M(L) = Mc + Vc L - P (L - xP) - M0 = 0, to rounding).
TEST_P(ProppedFrame, IsCalculatedAndItsClampAndPropBalanceTheLoads)
{
    const FewElements c = GetParam();
    QStringList first = frames::SteelSection(0, Half, c.elements);
    first << sections::Record(0, {"6", "0", Rigid, Rigid, Rigid, Rigid, Rigid, Rigid});
    QStringList second = frames::SteelSection(0, Half, c.elements);
    second << sections::Record(0, {"7", Num(Half), "0", Rigid, Rigid, "0", "0", "0"});
    // A point load goes to its nearest node, half-way to the later one.
    const double h = Half / c.elements;
    double force = 0.0;
    double forceAt = 0.0;
    double moment = 0.0;
    switch (c.load) {
    case Load::MomentAtProp:
        second << sections::Record(0, {"m", Num(Half), "0", "0", Num(M0)});
        moment = M0;
        break;
    case Load::ForceOnSecond:
        second << frames::PointLoad(0, Half / 2, 0, P, 0);
        force = P;
        forceAt = Half + std::floor(Half / 2 / h + 0.5) * h;
        break;
    case Load::ForceAtJoint:
        first << frames::PointLoad(0, Half, 0, P, 0);
        force = P;
        forceAt = Half;
        break;
    case Load::Uniform:
        for (QStringList *member : {&first, &second})
            *member << sections::Record(
                0, {"o", "0", "0", Num(q), "0", "0", "0", "0", "0", Num(q), "0", "0", "0", "0"});
        break;
    }
    frames::AddMember(model, {first});
    frames::AddMember(model, {second});
    model.Store.MemberJoints(0) = {frames::Joint({0, Half, 0, 1}, {1, 0.0, 0, 0})};
    frames::Commit(model);

    ASSERT_TRUE(Done(model.Frame.CalculateFrame()));
    EXPECT_TRUE(host.Messages.empty()) << host.MessageTexts().join(" | ").toStdString();
    if (c.load == Load::Uniform) return; // shared out over the elements' nodes

    const TXYF clamp = frames::SnapshotAt(model, 0, 0.0);
    const double shear = clamp.Forces[1];
    const double atProp = -clamp.Moments[2] - shear * L + force * (L - forceAt) + moment;
    EXPECT_NEAR(atProp, 0.0, 1e-6 * (P * L + M0));
    // The shear left of the prop: the clamp's, less the force between.
    EXPECT_NEAR(frames::SnapshotAt(model, 1, Half).Forces[1], shear - force, 1e-6 * P);
}

std::vector<FewElements> AllCases()
{
    std::vector<FewElements> cases;
    for (const Load load :
         {Load::MomentAtProp, Load::ForceOnSecond, Load::ForceAtJoint, Load::Uniform})
        for (const int elements : {1, 2, 3})
            cases.push_back({load, elements});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Frames, ProppedFrame, ::testing::ValuesIn(AllCases()),
                         [](const auto &info) { return NameOf(info.param); });

} // namespace
