// The model builder on small members whose element records can be worked out
// by hand.
#include "Model.h"
#include "ModelBuildError.h"
#include "NumberFormatError.h"
#include "QtPrinters.h"
#include "SectionText.h"
#include "TurnAngle.h"
#include "support/ScriptedHost.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

using namespace sections;

namespace {

constexpr double Pi = std::numbers::pi;
// Values the builder computes from a few products and sums of the record's
// numbers: exact to a few units in the last place.
constexpr double Close = 1e-12;

// Steel section: S = 0.01 m2, Iu = 2e-5, Iv = 3e-5 m4, polar from Iu + Iv.
QString SteelValues(int section)
{
    return Values(section, 0.01, 0, 2e-5, 3e-5);
}

class ModelBuilderTest : public ::testing::Test
{
protected:
    void Build(const std::vector<QStringList> &sections, LoadPass pass = LoadPass::Harmonic)
    {
        MakeSingleBeam(model, sections);
        model.Beam.BuildMember(model.View, pass, AfterBuild::KeepScheme);
    }

    const TLR &Record(size_t i) const { return model.Beam.Built().Records.at(i); }

    Model model;
};

// L = 2 in four elements: the section's first record carries the turn and
// half an element's mass, four elements of 0.5 follow; the member's last
// node takes half an element too, so the member weighs density * S * L.
TEST_F(ModelBuilderTest, StraightSectionIsCutIntoEqualElements)
{
    Build({{Straight(0, 2.0, 4), SteelValues(0)}});

    ASSERT_EQ(model.Beam.Built().Records.size(), 5u);
    EXPECT_EQ(model.Beam.Built().LastElement, 4);
    const double elementMass = 7850 * 0.01 * 0.5;
    const double lengths[] = {0, 0.5, 0.5, 0.5, 0.5};
    const double masses[] = {elementMass / 2, elementMass, elementMass, elementMass,
                             elementMass / 2};
    double totalMass = 0;
    for (size_t i = 0; i < 5; ++i) {
        const TLR &r = Record(i);
        EXPECT_EQ(r.ElementIndex, static_cast<int>(i));
        EXPECT_DOUBLE_EQ(r.Length, lengths[i]) << i;
        EXPECT_NEAR(r.Station, 0.5 * i, Close) << i;
        EXPECT_NEAR(r.Coordinates[0], 0.5 * i, Close) << i;
        EXPECT_NEAR(r.Coordinates[1], 0, Close) << i;
        EXPECT_NEAR(r.LumpedMass, masses[i], Close * elementMass) << i;
        EXPECT_DOUBLE_EQ(r.Section[0], 0.01);
        EXPECT_DOUBLE_EQ(r.YoungsModulus, 2.1e11);
        EXPECT_DOUBLE_EQ(r.ShearModulus, 8.1e10);
        // Ip = 0 stands for Iu + Iv.
        EXPECT_DOUBLE_EQ(r.SectionInertia[0], 5e-5);
        EXPECT_DOUBLE_EQ(r.SectionInertia[1], 2e-5);
        EXPECT_DOUBLE_EQ(r.SectionInertia[2], 3e-5);
        // Rotary inertia is density * length * second moment (polar about k),
        // lumped like the mass.
        const double share = masses[i] / elementMass;
        EXPECT_NEAR(r.RotaryInertia[0], 7850 * 0.5 * 5e-5 * share, Close) << i;
        EXPECT_NEAR(r.RotaryInertia[1], 7850 * 0.5 * 2e-5 * share, Close) << i;
        EXPECT_NEAR(r.RotaryInertia[2], 7850 * 0.5 * 3e-5 * share, Close) << i;
        totalMass += r.LumpedMass;
    }
    EXPECT_NEAR(totalMass, 7850 * 0.01 * 2.0, Close * totalMass);
    EXPECT_TRUE(Record(0).Rotation.Present);
    EXPECT_FALSE(Record(1).Rotation.Present);
    EXPECT_TRUE(model.State.TurnPending);
}

TEST_F(ModelBuilderTest, ElementCountIsRoundedAndMustBeAtLeastOne)
{
    struct Case
    {
        double count;
        int elements; // 0: refused
    };
    const Case cases[] = {{2.5, 3},  {2.4, 2}, {1, 1},  {0.6, 1},
                          {0.49, 0}, {0, 0},   {-1, 0}, {-1e300, 0}};
    for (const Case &c : cases) {
        MakeSingleBeam(model, {{Straight(0, 2.0, c.count), SteelValues(0)}});
        if (c.elements > 0) {
            model.Beam.BuildMember(model.View, LoadPass::Harmonic, AfterBuild::KeepScheme);
            EXPECT_EQ(model.Beam.Built().Records.size(), static_cast<size_t>(c.elements) + 1)
                << c.count;
            EXPECT_NEAR(model.Beam.Built().Records.back().Station, 2.0, Close) << c.count;
            continue;
        }
        // The refusal names the section and the member; a count that could
        // only overflow says so instead.
        try {
            model.Beam.BuildMember(model.View, LoadPass::Harmonic, AfterBuild::KeepScheme);
            ADD_FAILURE() << "count " << c.count << " was built";
        } catch (const ModelBuildError &error) {
            if (c.count < -1e150)
                EXPECT_TRUE(error.message().contains("-1e+300 in field 6 is too large"))
                    << error.message().toStdString();
            else
                EXPECT_EQ(error.message(),
                          "Section 0 of member 0: the number of elements must be at least 1");
        }
        EXPECT_TRUE(model.Beam.Built().Records.empty()) << c.count;
        EXPECT_EQ(model.Beam.Built().LastElement, 0);
    }
}

TEST_F(ModelBuilderTest, BadSectionsAreRefused)
{
    MakeSingleBeam(model, {{Straight(0, 2.0, 4), SteelValues(0)}, {SteelValues(1)}});
    EXPECT_THROW(model.Beam.BuildMember(model.View, LoadPass::Harmonic, AfterBuild::KeepScheme),
                 ModelBuildError);
    EXPECT_TRUE(model.Beam.Built().Records.empty());

    MakeSingleBeam(model, {{Straight(0, -2.0, 4), SteelValues(0)}});
    EXPECT_THROW(model.Beam.BuildMember(model.View, LoadPass::Harmonic, AfterBuild::KeepScheme),
                 ModelBuildError);

    MakeSingleBeam(model, {{Straight(0, 2.0, 4), "0;J;0,01;abc;2e-5;3e-5;0;0;0;0;1;"}});
    EXPECT_THROW(model.Beam.BuildMember(model.View, LoadPass::Harmonic, AfterBuild::KeepScheme),
                 NumberFormatError);
    EXPECT_TRUE(model.Beam.Built().Records.empty());
}

TEST(TurnAngle, BroughtIntoOneTurn)
{
    const double cases[][2] = {{-90, 270}, {-360, 0}, {560, 200},  {200, 200},
                               {360, 0},   {0, 0},    {-450, 270}, {720.5, 0.5}};
    for (const auto &c : cases)
        EXPECT_NEAR(NormalizeTurnAngle(c[0]), c[1] * Pi / 180, 1e-12) << c[0];
}

// A turn of 560 degrees is the turn of 200 degrees, for the node coordinates
// (the drawing) and for the axis turns (the calculation).
TEST_F(ModelBuilderTest, TurnsBeyondOneTurnGiveTheSameMember)
{
    const auto build = [this](double turn) {
        Build({{Straight(0, 1.0, 2, 30), SteelValues(0)},
               {Straight(1, 1.0, 2, turn), SteelValues(1)}});
        return model.Beam.Built().Records;
    };
    const ElementRecords reference = build(200);
    const ElementRecords turned = build(560);
    ASSERT_EQ(reference.size(), turned.size());
    for (size_t i = 0; i < reference.size(); ++i) {
        for (size_t j = 0; j < 3; ++j) {
            EXPECT_NEAR(turned[i].Coordinates[j], reference[i].Coordinates[j], 1e-12) << i;
            EXPECT_NEAR(turned[i].Rotation.Values[j], reference[i].Rotation.Values[j], 1e-12) << i;
        }
    }
    // The second section's first record (after the section-start record)
    // turns by 200 degrees and its end lies at 30 + 200 = 230 degrees.
    EXPECT_NEAR(reference[4].Rotation.Values[0], 200 * Pi / 180, 1e-12);
    const TLR &end = reference.back();
    EXPECT_NEAR(end.Coordinates[0], std::cos(Pi / 6) + std::cos(230 * Pi / 180), 1e-12);
    EXPECT_NEAR(end.Coordinates[1], std::sin(Pi / 6) + std::sin(230 * Pi / 180), 1e-12);
}

// Arc nodes: the builder steps along each element's chord direction by the
// element's arc length R*d, so its nodes form a regular polygon with that
// side, whose corners lie on a circle through the start, tangent to the start
// direction, of radius R' = R (d/2) / sin(d/2); for d = 15 degrees R' exceeds
// R by 0.29 per mille (d^2/24).
TEST_F(ModelBuilderTest, ArcNodesLieOnTheirCircle)
{
    for (double radius : {2.0, -2.0}) {
        Build({{Arc(0, radius, 90, 6), SteelValues(0)}});
        const double d = Pi / 2 / 6;
        const double onCircle = radius * (d / 2) / std::sin(d / 2);
        ASSERT_EQ(model.Beam.Built().Records.size(), 7u);
        for (size_t i = 0; i < 7; ++i) {
            const TLR &r = Record(i);
            // Centre (0, R): left of the start direction for R > 0, right for R < 0.
            const double dx = r.Coordinates[0];
            const double dy = r.Coordinates[1] - onCircle;
            EXPECT_NEAR(std::hypot(dx, dy), std::fabs(onCircle), 1e-12) << radius << " " << i;
            EXPECT_NEAR(r.Station, std::fabs(radius) * d * i, Close) << i;
            EXPECT_DOUBLE_EQ(r.Radius, radius);
            if (i == 0) continue;
            EXPECT_NEAR(r.Length, std::fabs(radius) * d, Close);
            EXPECT_NEAR(r.Rotation.Values[0], radius > 0 ? d : -d, Close);
        }
        EXPECT_NEAR(std::fabs(onCircle / radius) - 1, d * d / 24, 1e-5);
    }
}

// h = 0.5: a support at 0.25 lies half-way and goes to the later node (0.5,
// record 1), one at 0.2 to the section's first record; of two supports at one
// node the later record wins.
TEST_F(ModelBuilderTest, SupportsGoToTheNearestNode)
{
    Build({{Straight(0, 2.0, 4), SteelValues(0), "0;8;0,25;1;2;3;4;5;6;", "0;8;0,2;7;0;0;0;0;0;",
            "0;6;1,5;1;1;1;1;1;1;", "0;6;1,5;10;20;30;40;50;60;11;12;13;14;15;16;17;18;19;20;"}});
    ASSERT_EQ(model.Beam.Built().Records.size(), 5u);
    EXPECT_TRUE(Record(0).Support.Present);
    EXPECT_DOUBLE_EQ(Record(0).Support.Axes[0][0], 7);
    ASSERT_TRUE(Record(1).Support.Present);
    EXPECT_DOUBLE_EQ(Record(1).Support.Axes[1][0], 2);
    EXPECT_DOUBLE_EQ(Record(1).Support.Turns[2][0], 6);
    EXPECT_FALSE(Record(2).Support.Present);

    // The full record: Ck..Ub, nk, bk, b_Ck, bn, b_Cn, nb, b_Cb, b_Uk, b_Un, b_Ub.
    const TD_C &full = Record(3).Support;
    ASSERT_TRUE(full.Present);
    const std::array<double, 5> axes[] = {
        {10, 0, 11, 12, 13}, {20, 0, 0, 14, 15}, {30, 0, 16, 0, 17}};
    const std::array<double, 2> turns[] = {{40, 18}, {50, 19}, {60, 20}};
    for (size_t a = 0; a < 3; ++a) {
        EXPECT_EQ(full.Axes[a], axes[a]) << a;
        EXPECT_EQ(full.Turns[a], turns[a]) << a;
    }
}

// A foundation covers every node with its moduli at the node's position times
// the length the node stands for: h/2 at the section's ends, h inside.
TEST_F(ModelBuilderTest, FoundationCoversEveryNode)
{
    Build({{Straight(0, 2.0, 4), SteelValues(0),
            "0;9;0;100;200;300;1;2;3;300;200;100;3;2;1;0,1;0,2;0,3;0,4;"}});
    const double weights[] = {0.25, 0.5, 0.5, 0.5, 0.25};
    for (size_t i = 0; i < 5; ++i) {
        const TLR &r = Record(i);
        ASSERT_TRUE(r.Foundation.Present) << i;
        EXPECT_FALSE(r.RotFoundation.Present);
        const double x = 0.5 * i;
        EXPECT_NEAR(r.Foundation.Axes[0][0], (100 + 100 * x) * weights[i], 1e-9) << i;
        EXPECT_NEAR(r.Foundation.Axes[2][0], (300 - 100 * x) * weights[i], 1e-9) << i;
        EXPECT_NEAR(r.RotFoundation.Axes[1][0], 2 * weights[i], 1e-12) << i;
        EXPECT_DOUBLE_EQ(r.Foundation.Axes[1][1], 0.2);
        EXPECT_DOUBLE_EQ(r.RotFoundation.Axes[0][1], 0.4);
        EXPECT_DOUBLE_EQ(r.RotFoundation.Axes[1][1], 0);
    }
}

// An "S" point load belongs to the static pass only; a distributed load of
// the other pass still marks the elements as loaded, with zero values.
TEST_F(ModelBuilderTest, LoadsOfTheOtherPassAreLeftOut)
{
    const std::vector<QStringList> member = {
        {Straight(0, 2.0, 4), SteelValues(0), "0;q;1;0;-500;0;S;", "0;q;2;0;100;0;",
         "0;o;0;0;10;0;0;0;0;0;30;0;0;0;0;S;", "0;m;0,5;1;2;3;A;"}};
    Build(member, LoadPass::Harmonic);
    EXPECT_TRUE(model.State.StaticLoadsPresent);
    ASSERT_EQ(model.Beam.Built().Records.size(), 5u);
    // Harmonic pass: the "q" without option reads "A".
    EXPECT_DOUBLE_EQ(static_cast<double>(Record(4).NodeLoads.Values[1].Re), 100);
    EXPECT_DOUBLE_EQ(static_cast<double>(Record(2).NodeLoads.Values[1].Re), 0);
    EXPECT_DOUBLE_EQ(static_cast<double>(Record(1).NodeLoads.Values[5].Re), 3);
    for (size_t i = 1; i < 5; ++i) {
        EXPECT_TRUE(Record(i).SpanLoads.Present) << i;
        EXPECT_DOUBLE_EQ(Record(i).SpanLoads.Values[1], 0) << i;
    }
    EXPECT_FALSE(Record(0).SpanLoads.Present);

    Build(member, LoadPass::Static);
    EXPECT_DOUBLE_EQ(static_cast<double>(Record(2).NodeLoads.Values[1].Re), -500);
    EXPECT_DOUBLE_EQ(static_cast<double>(Record(4).NodeLoads.Values[1].Re), 0);
    // qn from 10 to 30 over 2 m, at the element middles 0.25, 0.75, ...,
    // times the element length 0.5.
    for (size_t i = 1; i < 5; ++i)
        EXPECT_NEAR(Record(i).SpanLoads.Values[1], (10 + 10 * (0.5 * i - 0.25)) * 0.5, 1e-12);
    EXPECT_DOUBLE_EQ(model.Builder.NodeLoadRows[2][1], -500);
    EXPECT_DOUBLE_EQ(model.Builder.SpanLoadRows[1][1], 6.25);
}

TEST_F(ModelBuilderTest, MassesAndSupportMotionsGoToTheirNodes)
{
    Build({{Straight(0, 2.0, 4), SteelValues(0), "0;6;2;1e99;1e99;1e99;1e99;1e99;1e99;",
            "0;w;2;0;0,001;0;", "0;v;2;0;0;0,002;", "0;H;1;1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;16;",
            "0;A;0,5;1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;16;"}});
    EXPECT_TRUE(model.State.KinematicLoads);
    const TLR &supported = Record(4);
    ASSERT_TRUE(supported.SupportMotions.Present);
    EXPECT_EQ(supported.SupportMotions.Values, (std::vector<double>{0, 0.001, 0, 0, 0, 0.002}));
    EXPECT_FALSE(supported.NodeLoads.Present);

    // Fields: masses, inertias, nk, bk, dampers k, bn, dampers n, nb, dampers b.
    const TD_M &added = Record(2).AddedMass;
    ASSERT_TRUE(added.Present);
    EXPECT_EQ(added.Axes[0], (std::array<double, 5>{1, 0, 7, 8, 9}));
    EXPECT_EQ(added.Axes[1], (std::array<double, 5>{2, 0, 0, 11, 12}));
    EXPECT_EQ(added.Axes[2], (std::array<double, 5>{3, 0, 14, 0, 15}));
    EXPECT_EQ(added.Turns[0], (std::array<double, 2>{4, 10}));
    EXPECT_EQ(added.Turns[2], (std::array<double, 2>{6, 16}));
    const TD_A &sprung = Record(1).SprungMass;
    ASSERT_TRUE(sprung.Present);
    EXPECT_EQ(sprung.Axes[0], (std::array<double, 6>{1, 4, 7, 8, 9, 10}));
    EXPECT_EQ(sprung.Axes[1], (std::array<double, 6>{2, 5, 0, 11, 12, 13}));
    EXPECT_EQ(sprung.Axes[2], (std::array<double, 6>{3, 6, 14, 0, 15, 16}));
    EXPECT_FALSE(Record(2).SprungMass.Present);
}

TEST_F(ModelBuilderTest, SectionValuesRecord)
{
    // Ip given, k_Jk 0.5, principal angle 30 degrees, shear-centre offsets.
    const QString values = "0;J;0,02;4e-5;1e-5;3e-5;30;0,01;-0,02;0;0,5;";
    model.View.cb_CK = true;
    Build({{Straight(0, 1.0, 1), values}});
    const TLR &r = Record(1);
    EXPECT_DOUBLE_EQ(r.SectionInertia[0], 2e-5);
    EXPECT_NEAR(r.Section[1], Pi / 6, 1e-15);
    ASSERT_TRUE(r.ShearCentre.Present);
    EXPECT_EQ(r.ShearCentre.Values, (std::vector<double>{0.01, -0.02}));
    // The principal turn of 30 degrees is made once, at the first record.
    EXPECT_NEAR(Record(0).Rotation.Values[2], Pi / 6, 1e-15);
    EXPECT_DOUBLE_EQ(r.Rotation.Values[2], 0);

    // A short old record is padded to nine fields and reads k_Jk = 1.
    model.View.cb_CK = false;
    Build({{Straight(0, 1.0, 1), "0;J;0,02;4e-5;1e-5;3e-5;"}});
    EXPECT_EQ(model.Store.SectionRecords(0)[0][1], "0;J;0,02;4e-5;1e-5;3e-5;0;0;0;");
    EXPECT_TRUE(model.State.Modified);
    EXPECT_DOUBLE_EQ(Record(1).SectionInertia[0], 4e-5);
    EXPECT_FALSE(Record(1).ShearCentre.Present);
}

class FakeShapes : public SectionPropertiesProvider
{
public:
    SectionCalculation ComputeSectionProperties(SectionDimensions mode,
                                                const std::vector<double> &values, double L,
                                                double x) const override
    {
        Calls->push_back({mode, x, L});
        SectionCalculation calculation;
        if (GiveNone) return calculation;
        // A square of side d1 mm, growing along a variable section.
        const double side =
            (mode == SectionDimensions::AtPosition ? values[2] + (values[13] - values[2]) * x / L
                                                   : values[2]) /
            1000;
        TJI &result = calculation.Result;
        result.S = side * side;
        result.Ju = result.Jv = side * side * side * side / 12;
        result.Jk = 2 * result.Ju;
        result.Valid = true;
        return calculation;
    }
    struct Call
    {
        SectionDimensions Mode;
        double X;
        double L;
    };
    std::vector<Call> *Calls = nullptr;
    bool GiveNone = false;
};

TEST_F(ModelBuilderTest, StandardShapeAsksItsFormulas)
{
    const QString shape = "0;z;1;100;0;0;0;0;0;0;0;0;0;1;200;0;0;0;0;0;0;0;0;0;0,5;";
    MakeSingleBeam(model, {{Straight(0, 2.0, 4), shape}});
    std::vector<FakeShapes::Call> calls;
    auto none = std::make_unique<FakeShapes>();
    none->Calls = &calls;
    none->GiveNone = true;
    model.SetSectionProperties(std::move(none));
    try {
        model.Beam.BuildMember(model.View, LoadPass::Harmonic, AfterBuild::KeepScheme);
        FAIL() << "a standard shape was built without its values";
    } catch (const ModelBuildError &error) {
        EXPECT_TRUE(error.message().contains("standard cross-section")) << error.what();
    }
    EXPECT_TRUE(model.Beam.Built().Records.empty());

    calls.clear();
    auto shapes = std::make_unique<FakeShapes>();
    shapes->Calls = &calls;
    model.SetSectionProperties(std::move(shapes));
    model.Beam.BuildMember(model.View, LoadPass::Harmonic, AfterBuild::KeepScheme);
    ASSERT_EQ(model.Beam.Built().Records.size(), 5u);
    // The start once, then per element at (i - first) * h along the section.
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[0].Mode, SectionDimensions::Start);
    for (size_t c = 1; c < 5; ++c) {
        EXPECT_EQ(calls[c].Mode, SectionDimensions::AtPosition);
        EXPECT_DOUBLE_EQ(calls[c].X, 0.5 * c);
        EXPECT_DOUBLE_EQ(calls[c].L, 2.0);
    }
    EXPECT_NEAR(Record(0).Section[0], 0.01, 1e-15);
    EXPECT_NEAR(Record(4).Section[0], 0.04, 1e-15);
    // k_Jk = 0.5 applied once to the torsion value.
    EXPECT_NEAR(Record(4).SectionInertia[0], 0.5 * 2 * std::pow(0.2, 4) / 12, 1e-18);
}

// Deleted items, old shape records and kinds the builder does not use add
// nothing; a profile reference record is passed by.
TEST_F(ModelBuilderTest, OtherRecordsAreIgnored)
{
    Build({{Straight(0, 2.0, 4), SteelValues(0), "0;#;1;0;100;0;", "0;s;21;99;", "0;3;1;1;1;",
            "p>a.kztp"}});
    ASSERT_EQ(model.Beam.Built().Records.size(), 5u);
    for (const TLR &r : model.Beam.Built().Records) {
        EXPECT_FALSE(r.NodeLoads.Present);
        EXPECT_FALSE(r.Support.Present);
    }
}

TEST_F(ModelBuilderTest, BuildReportsToTheScreen)
{
    ScriptedHost host;
    model.SetHost(&host);
    MakeSingleBeam(model, {{Straight(0, 2.0, 4), SteelValues(0)}});
    model.Beam.BuildMember(model.View, LoadPass::Harmonic, AfterBuild::DrawScheme);
    EXPECT_EQ(host.ResultsBoxLayouts, 1);
    EXPECT_EQ(host.SchemeDraws, std::vector<double>{1.0});
    // An empty member still draws its (empty) scheme in a single beam.
    model.Store.SectionRecords(0).clear();
    model.Beam.BuildMember(model.View, LoadPass::Harmonic, AfterBuild::KeepScheme);
    EXPECT_EQ(host.SchemeDraws.size(), 2u);
    EXPECT_TRUE(model.Beam.Built().Records.empty());
}

TEST(BeamRingFlag, ReadFromTheViewRecord)
{
    EXPECT_EQ(ModelBuilder::GetBeamRingFlag("E1;0;0;0;300;300;100;90;0;1;0;0;"), 1);
    EXPECT_EQ(ModelBuilder::GetBeamRingFlag("E1;0;0;0;300;300;100;90;0;0;"), 0);
    EXPECT_EQ(ModelBuilder::GetBeamRingFlag("E1;0;0;0;300;300;100;90;0;"), 0);
    EXPECT_EQ(ModelBuilder::GetBeamRingFlag("=1;0;0;0;300;300;100;90;0;1;"), 0);
    EXPECT_THROW(ModelBuilder::GetBeamRingFlag("E1;0;0;0;300;300;100;90;0;x;"), NumberFormatError);
}

} // namespace
