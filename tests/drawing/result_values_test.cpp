// The values behind the diagrams, and which quantities a static member shows.
#include "Model.h"
#include "ResultQuantities.h"
#include "ResultSources.h"
#include "RigidStaticMotion.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {

constexpr double Pi = std::numbers::pi;

// The value of a quantity: the real part, or at an instant of the
// oscillation |z| cos(phase + arg z), which at 90 degrees is -Im z.
TEST(ResultValues, RealPartOrInstantOfTheOscillation)
{
    Model model;
    model.Store.AppendMember();
    model.Store.CurrentMember = 0;
    // z = 3 + 4i for Mb at element 1.
    std::vector<TXYF> row(2);
    row[1].Moments[2] = 3.0;
    row[1].Moments[5] = std::atan2(4.0, 3.0);
    row[1].Moments[8] = 5.0;
    model.Results.MemberResultSnapshots = {row};
    ViewState view;

    EXPECT_DOUBLE_EQ(
        ResultSources(model, view, false, 0.0).EvaluateResultAt(ModeHarmonic, QuantityMb, 1), 3.0);
    EXPECT_NEAR(
        ResultSources(model, view, true, Pi / 2).EvaluateResultAt(ModeHarmonic, QuantityMb, 1),
        -4.0, 1e-12);
    EXPECT_NEAR(ResultSources(model, view, true, Pi).EvaluateResultAt(ModeHarmonic, QuantityMb, 1),
                -3.0, 1e-12);
    // Past the row, and for a member without one: 0.
    EXPECT_EQ(ResultSources(model, view, false, 0.0).EvaluateResultAt(ModeHarmonic, QuantityMb, 7),
              0.0);
    model.Store.CurrentMember = 4;
    EXPECT_EQ(ResultSources(model, view, false, 0.0).EvaluateResultAt(ModeHarmonic, QuantityMb, 1),
              0.0);
}

// Wn's maximum without cb_KN is the in-plane displacement sqrt(Wn^2 + Wk^2).
TEST(ResultValues, InPlaneDisplacementMaximum)
{
    Model model;
    model.Store.AppendMember();
    std::vector<TXYF> row(2);
    row[1].Displacements[7] = 3.0; // |Wn|
    row[1].Displacements[6] = 4.0; // |Wk|
    model.Results.MemberResultSnapshots = {row};
    ViewState view;
    EXPECT_DOUBLE_EQ(
        ResultSources(model, view, false, 0.0).ComputeQuantityExtremes(QuantityWn, 0).C, 5.0);
    view.ResultCheckBoxes[0] = true; // cb_KN: Wn alone
    EXPECT_DOUBLE_EQ(
        ResultSources(model, view, false, 0.0).ComputeQuantityExtremes(QuantityWn, 0).C, 3.0);
    // A member of one snapshot entry has no maxima.
    model.Results.MemberResultSnapshots[0].resize(1);
    EXPECT_EQ(ResultSources(model, view, false, 0.0).ComputeQuantityExtremes(QuantityWn, 0).C, 0.0);
}

// A member of three nodes, supported at both ends with these motions.
ElementRecords MovedMember(const std::vector<double> &start, const std::vector<double> &end)
{
    ElementRecords records(3);
    for (size_t e : {size_t{0}, size_t{2}}) {
        records[e].Support.Present = true;
        records[e].Support.Axes.assign(3, {1e99, 0, 0, 0, 0});
        records[e].Support.Turns.assign(3, {0, 0});
        records[e].SupportMotions.Present = true;
        records[e].SupportMotions.Values = e == 0 ? start : end;
    }
    return records;
}

std::vector<int> Shown(const ElementRecords &records)
{
    const auto shown = StaticShownQuantities(records, static_cast<int>(records.size()) - 1);
    std::vector<int> quantities;
    for (int q = 1; q <= ResultQuantityCount; ++q)
        if (shown[static_cast<size_t>(q - 1)]) quantities.push_back(q);
    return quantities;
}

const std::vector<int> All{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};

// Supports that move a member as a whole leave it without stresses: it shows
// its displacements and the rotations its supports prescribe.
TEST(RigidStaticMotion, MemberMovedAsAWholeShowsItsMotion)
{
    const std::vector<double> lifted{0, 0.01, 0, 0, 0, 0.002};
    EXPECT_EQ(Shown(MovedMember(lifted, lifted)),
              (std::vector<int>{QuantityWn, QuantityVb, QuantityWb, QuantityWk}));
    // A rotation may be left 0 at another support.
    EXPECT_EQ(Shown(MovedMember(lifted, {0, 0.01, 0, 0, 0, 0})),
              (std::vector<int>{QuantityWn, QuantityVb, QuantityWb, QuantityWk}));
}

TEST(RigidStaticMotion, EverythingElseShowsAllQuantities)
{
    const std::vector<double> lifted{0, 0.01, 0, 0, 0, 0};
    // Supports moved apart, a motion of zeros, a support without motion.
    EXPECT_EQ(Shown(MovedMember(lifted, {0, 0.02, 0, 0, 0, 0})), All);
    EXPECT_EQ(Shown(MovedMember(lifted, {0, 0, 0, 0, 0, 0})), All);
    ElementRecords unmoved = MovedMember(lifted, lifted);
    unmoved[2].SupportMotions.Present = false;
    EXPECT_EQ(Shown(unmoved), All);
    // A point load or a distributed load on the member.
    ElementRecords loaded = MovedMember(lifted, lifted);
    loaded[1].NodeLoads.Present = true;
    loaded[1].NodeLoads.Values.assign(6, TComplex{});
    loaded[1].NodeLoads.Values[1] = TComplex{100.0L, 0.0L};
    EXPECT_EQ(Shown(loaded), All);
    ElementRecords spanLoaded = MovedMember(lifted, lifted);
    spanLoaded[1].NodeLoads.Present = spanLoaded[1].SpanLoads.Present = true;
    spanLoaded[1].NodeLoads.Values.assign(6, TComplex{});
    spanLoaded[1].SpanLoads.Values = {0, 50, 0, 0, 0, 0};
    EXPECT_EQ(Shown(spanLoaded), All);
    // Without any prescribed motion nothing moves the member as a whole,
    // whatever else it carries.
    ElementRecords bedded(3);
    bedded[1].Foundation.Present = true;
    bedded[1].Foundation.Axes.assign(3, {1e5, 0});
    EXPECT_EQ(Shown(bedded), All);
    EXPECT_EQ(Shown(ElementRecords(3)), All);
}

} // namespace
