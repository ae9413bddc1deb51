// Members with standard-shape ("z") sections built and calculated as the
// program does it, against beam theory with section values worked out by
// hand: cantilevers bent about both principal axes and pulled, a twisted I,
// a tapered member, and a "z" section against its twin of entered values.
#include "Model.h"
#include "ModelBuildError.h"
#include "QtPrinters.h"
#include "SectionText.h"
#include "ShapeRectangles.h"
#include "support/ScriptedHost.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>

using namespace sections;

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double Young = 2.1e11;
constexpr double RealShear = 8.1e10;
// So large that shear adds nothing to the bending deflections.
constexpr double LargeShear = 1e20;
constexpr double Length = 1.0;
constexpr int Elements = 20;
// The solver lumps each half element's flexibility at its middle: a tip
// load's deflection misses 1/(16 n^2) of it.
constexpr double Tolerance = 1e-3 + 1.0 / (16.0 * Elements * Elements);
const QString Rigid = "1e99";

// A "z" record: code, start dimensions, variable flag, end dimensions, k_Jk.
QString ShapeRecord(int code, const std::array<double, 10> &start,
                    const std::array<double, 10> *end = nullptr, double torsionFactor = 1.0)
{
    QStringList fields = {"z", Num(code)};
    for (double d : start)
        fields << Num(d);
    fields << (end ? "1" : "0");
    for (double d : end ? *end : start)
        fields << Num(d);
    fields << Num(torsionFactor);
    return Record(0, fields);
}

// Principal values of a section in metres.
struct Principal
{
    double A, Iu, Iv, angle;
};

Principal FromRectangles(const std::array<double, 10> &d)
{
    const shapes::Composite c = shapes::Compose(shapes::Rectangles(d));
    return {c.S * 1e-6, c.Ju * 1e-12, c.Jv * 1e-12, c.AngleU};
}

class StandardShapeRun : public ::testing::Test
{
protected:
    void SetUp() override { model.SetHost(&host); }

    void Calculate(const QStringList &records)
    {
        MakeSingleBeam(model, {records});
        model.View.eW = "0";
        model.Beam.BuildMember(model.View, LoadPass::Harmonic, AfterBuild::KeepScheme);
        ASSERT_TRUE(model.Beam.Recalculate());
        EXPECT_TRUE(host.Messages.empty()) << host.MessageTexts().join(" | ").toStdString();
    }

    // A cantilever clamped at its start with loads (along k, n, b) at its tip.
    void Cantilever(const QString &shape, double Fk, double Fn, double Fb,
                    double shear = LargeShear)
    {
        Calculate({Straight(0, Length, Elements, 0, {7850, Young, shear}), shape,
                   Record(0, {"6", "0", Rigid, Rigid, Rigid, Rigid, Rigid, Rigid}),
                   Record(0, {"q", Num(Length), Num(Fk), Num(Fn), Num(Fb)})});
    }

    double Tip(size_t component) const
    {
        return static_cast<double>(
            model.Beam.Built().Records.at(Elements).NodeDisplacements[component].Re);
    }

    ScriptedHost host;
    Model model;
};

// Tip loads along n and along b bend about both principal axes: with the axis
// of Iu at angle a from n, a load Q along n moves the tip
// QL^3/3E (cos^2 a / Iv + sin^2 a / Iu) along n and QL^3/3E cos a sin a
// (1/Iu - 1/Iv) along b, and symmetrically for a load along b. A pull Q
// lengthens the member by QL/EA.
TEST_F(StandardShapeRun, CantileversBendAboutTheirPrincipalAxes)
{
    const std::array<double, 10> channel = {200, 6, 0, 0, 50, 10, 0, 0, 50, 10};
    const std::array<double, 10> angle = {100, 10, 0, 0, 0, 0, 0, 0, 50, 10};
    const double tube = Pi * (std::pow(0.1, 4) - std::pow(0.08, 4)) / 64;
    const struct
    {
        const char *name;
        QString record;
        Principal section;
    } cases[] = {
        {"rectangle", ShapeRecord(1, {200, 0, 100}), {0.02, 0.1 * 0.008 / 12, 0.2 * 0.001 / 12, 0}},
        {"tube", ShapeRecord(6, {100, 0, 80}), {Pi * (0.01 - 0.0064) / 4, tube, tube, 0}},
        {"channel", ShapeRecord(13, channel), FromRectangles(channel)},
        {"angle", ShapeRecord(21, angle), FromRectangles(angle)},
    };
    const double Q = 1000;
    const double bending = Q * Length * Length * Length / (3 * Young);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const Principal &p = c.section;
        const double cs = std::cos(p.angle), sn = std::sin(p.angle);
        const double coupling = bending * cs * sn * (1 / p.Iu - 1 / p.Iv);

        Cantilever(c.record, 0, Q, 0);
        const double alongN = bending * (cs * cs / p.Iv + sn * sn / p.Iu);
        EXPECT_NEAR(Tip(1), alongN, Tolerance * alongN);
        EXPECT_NEAR(Tip(2), coupling, Tolerance * alongN);

        Cantilever(c.record, 0, 0, Q);
        const double alongB = bending * (sn * sn / p.Iv + cs * cs / p.Iu);
        EXPECT_NEAR(Tip(2), alongB, Tolerance * alongB);
        EXPECT_NEAR(Tip(1), coupling, Tolerance * alongB);

        Cantilever(c.record, Q, 0, 0);
        const double pull = Q * Length / (Young * p.A);
        EXPECT_NEAR(Tip(0), pull, Tolerance * pull);
    }
}

// A tip torque M twists an I of open thin walls by ML/(G J), J the sum of
// L t^3 / 3 of web and flanges; k_Jk = G/E turns the model's E Ik into G J.
TEST_F(StandardShapeRun, TipTorqueTwistsTheI)
{
    const std::array<double, 10> I = {300, 7.1, 75, 10.7, 75, 10.7, 75, 10.7, 75, 10.7};
    const double J = shapes::Compose(shapes::Rectangles(I)).Jk * 1e-12;
    const double M = 100;
    Calculate({Straight(0, Length, Elements, 0, {7850, Young, RealShear}),
               ShapeRecord(11, I, nullptr, RealShear / Young),
               Record(0, {"6", "0", Rigid, Rigid, Rigid, Rigid, Rigid, Rigid}),
               Record(0, {"m", Num(Length), Num(M), "0", "0"})});
    const double expected = M * Length / (RealShear * J);
    EXPECT_NEAR(static_cast<double>(model.Beam.Built().Records.at(Elements).NodeRotations[0].Re),
                expected, 1e-3 * expected);
}

// A rectangle 100 wide whose height falls from 200 to 100 mm along the
// cantilever; each element takes the section at its far end, so the tip
// deflection under Q along b is the staircase
// Q/E sum over elements of integral (L - x)^2 dx / Iu(far end).
TEST_F(StandardShapeRun, TaperedCantileverTakesEachElementAtItsFarEnd)
{
    const std::array<double, 10> start = {200, 0, 100}, end = {100, 0, 100};
    const double Q = 1000;
    Cantilever(ShapeRecord(1, start, &end), 0, 0, Q);

    const double h = Length / Elements;
    double staircase = 0, exact = 0;
    const auto Iu = [](double x) { return 0.1 * std::pow(0.2 - 0.1 * x, 3) / 12; };
    for (int i = 1; i <= Elements; ++i) {
        const double a = Length - (i - 1) * h, b = Length - i * h;
        staircase += (a * a * a - b * b * b) / 3 / Iu(i * h);
    }
    for (int k = 0; k < 100000; ++k) {
        const double x = (k + 0.5) * Length / 100000;
        exact += (Length - x) * (Length - x) / Iu(x) * Length / 100000;
    }
    staircase *= Q / Young;
    exact *= Q / Young;
    EXPECT_NEAR(Tip(2), staircase, Tolerance * staircase);
    // Each step is the slimmest part of its element: 5 % more flexible than
    // the member it stands for.
    EXPECT_GT(staircase, (1 + 10 * Tolerance) * exact);
    EXPECT_NEAR(Tip(1), 0, 1e-9 * staircase);
}

// The values of a "z" section entered by hand as a "J" record give the same
// member, shear-centre offsets and principal turn included.
TEST_F(StandardShapeRun, StandardShapeEqualsItsTwinOfEnteredValues)
{
    const std::array<double, 10> angle = {100, 10, 0, 0, 0, 0, 0, 0, 50, 10};
    const std::vector<double> z = {0, 21, 100, 10, 0, 0, 0, 0, 0, 0, 50, 10};
    const TJI r = ComputeSectionProperties(SectionDimensions::Start, z, 0, 0).Result;
    ASSERT_TRUE(r.Valid);
    const QString twin =
        Record(0, {"J", Num(r.S), Num(r.Jk), Num(r.Ju), Num(r.Jv),
                   Num(static_cast<double>(r.f) * 180 / Pi), Num(r.yC), Num(r.xC), "0", "0.4"});
    model.View.cb_CK = true;
    std::vector<ElementRecords> runs;
    for (const QString &section : {ShapeRecord(21, angle, nullptr, 0.4), twin}) {
        Calculate({Straight(0, Length, Elements, 0, {7850, Young, RealShear}), section,
                   Record(0, {"6", "0", Rigid, Rigid, Rigid, Rigid, Rigid, Rigid}),
                   Record(0, {"q", Num(Length), "300", "1000", "-500"}),
                   Record(0, {"m", Num(Length), "100", "0", "0"})});
        runs.push_back(model.Beam.Built().Records);
    }
    ASSERT_EQ(runs[0].size(), runs[1].size());
    ASSERT_TRUE(runs[0][1].ShearCentre.Present);
    // The angle goes through degrees and back: agreement to 1e-9 of the
    // largest motion.
    const auto largest = [&](auto field) {
        double m = 0;
        for (const TLR &r : runs[1])
            for (size_t k = 0; k < 3; ++k)
                m = std::max(m, std::fabs(static_cast<double>((r.*field)[k].Re)));
        return m;
    };
    const double dMax = largest(&TLR::NodeDisplacements);
    const double vMax = largest(&TLR::NodeRotations);
    for (size_t e = 0; e < runs[0].size(); ++e) {
        for (size_t k = 0; k < 3; ++k) {
            EXPECT_NEAR(static_cast<double>(runs[0][e].NodeDisplacements[k].Re),
                        static_cast<double>(runs[1][e].NodeDisplacements[k].Re), 1e-9 * dMax)
                << e << " " << k;
            EXPECT_NEAR(static_cast<double>(runs[0][e].NodeRotations[k].Re),
                        static_cast<double>(runs[1][e].NodeRotations[k].Re), 1e-9 * vMax)
                << e << " " << k;
        }
    }
}

// Dimensions that give no section stop the build with a message that names
// the section, the member and what is wrong.
TEST_F(StandardShapeRun, ShapeThatGivesNoSectionIsRefused)
{
    MakeSingleBeam(model, {{Straight(0, Length, Elements), ShapeRecord(9, {100, 0, 120, 5}),
                            Record(0, {"6", "0", Rigid, Rigid, Rigid, Rigid, Rigid, Rigid}),
                            Record(0, {"q", Num(Length), "0", "1000", "0"})}});
    try {
        model.Beam.BuildMember(model.View, LoadPass::Harmonic, AfterBuild::KeepScheme);
        FAIL() << "a circle with its flats outside was built";
    } catch (const ModelBuildError &error) {
        EXPECT_EQ(error.message(),
                  "Section 0 of member 0: the values of its standard cross-section cannot be "
                  "computed: Cross-section shape 9: the distance H of the flats is larger than "
                  "the diameter");
    }
    EXPECT_TRUE(model.Beam.Built().Records.empty());

    // A variable section whose end gives none is refused where it fails.
    const std::array<double, 10> start = {200, 0, 100}, end = {-200, 0, 100};
    MakeSingleBeam(model, {{Straight(0, Length, Elements), ShapeRecord(1, start, &end)}});
    EXPECT_THROW(model.Beam.BuildMember(model.View, LoadPass::Harmonic, AfterBuild::KeepScheme),
                 ModelBuildError);
}

} // namespace
