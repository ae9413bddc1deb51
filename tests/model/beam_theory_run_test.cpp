// Whole runs from section records written as text, against beam theory:
// the builder, the checks, the turns onto the principal axes, the solver and
// the static-then-dynamic sequence together.
#include "Model.h"
#include "QtPrinters.h"
#include "SectionText.h"
#include "support/ScriptedHost.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace sections;

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double Young = 2.1e11;
constexpr double Density = 7850.0;
constexpr double Area = 1e-3;
constexpr double Iu = 3e-6; // bending about n, loads along b
constexpr double Iv = 2e-6; // bending about b, loads along n
constexpr int Elements = 40;
const double EI = Young * Iv;

// A rigid support as the support dialog writes it.
const QString Rigid = "1e99";

class BeamTheoryRun : public ::testing::Test
{
protected:
    void SetUp() override { model.SetHost(&host); }

    // Builds the member as the project reader would and calculates it from
    // the main window.
    void Calculate(const std::vector<QStringList> &sections, double omega)
    {
        MakeSingleBeam(model, sections);
        model.View.eW = Num(omega);
        model.Beam.BuildMember(model.View, LoadPass::Harmonic, AfterBuild::KeepScheme);
        ASSERT_TRUE(model.Beam.Recalculate());
        EXPECT_TRUE(host.Messages.empty()) << host.MessageTexts().join(" | ").toStdString();
        EXPECT_TRUE(host.MainWindowIsEnabled());
    }

    double Displacement(size_t record, size_t component) const
    {
        return static_cast<double>(
            model.Beam.Built().Records.at(record).NodeDisplacements[component].Re);
    }

    // A simply supported member of length L along x: pinned at its start
    // (translations and twist held), on a roller at its end.
    std::vector<QStringList> SimplySupported(double L, const Material &material,
                                             const QStringList &loads)
    {
        QStringList records = {Straight(0, L, Elements, 0, material), Values(0, Area, 0, Iu, Iv),
                               Record(0, {"6", "0", Rigid, Rigid, Rigid, Rigid, "0", "0"}),
                               Record(0, {"6", Num(L), "0", Rigid, Rigid, Rigid, "0", "0"})};
        records.append(loads);
        return {records};
    }

    ScriptedHost host;
    Model model;
};

// Cantilever, tip load P along n: PL^3/3EI + PL/GA. The solver lumps each
// half element's flexibility at its middle, which misses PL^3/(48 EI n^2)
// of the bending part: 4e-5 of the deflection at 40 elements.
TEST_F(BeamTheoryRun, CantileverTipLoad)
{
    const double L = 2.0, P = 1000.0;
    const Material steel{Density, Young, 8.1e10};
    Calculate({{Straight(0, L, Elements, 0, steel), Values(0, Area, 0, Iu, Iv),
                Record(0, {"6", "0", Rigid, Rigid, Rigid, Rigid, Rigid, Rigid}),
                Record(0, {"q", Num(L), "0", Num(P), "0"})}},
              0.0);

    const double expected = P * L * L * L / (3 * EI) + P * L / (steel.Shear * Area);
    EXPECT_NEAR(Displacement(Elements, 1), expected, 1e-4 * expected);
    // The clamp holds the moment PL about b; the tip turns by PL^2/2EI
    // (a linear moment, which the midpoint rule integrates exactly).
    EXPECT_NEAR(static_cast<double>(model.Beam.Built().Records[0].NodeMoments[2].Re), -P * L,
                1e-6 * P * L);
    const double rotation = P * L * L / (2 * EI);
    EXPECT_NEAR(static_cast<double>(model.Beam.Built().Records[Elements].NodeRotations[2].Re),
                -rotation, 1e-6 * rotation);
    // The snapshot of the member holds the same answer.
    ASSERT_EQ(model.Results.MemberResultSnapshots.size(), 1u);
    EXPECT_NEAR(model.Results.MemberResultSnapshots[0][Elements].Displacements[1], expected,
                1e-4 * expected);
    EXPECT_TRUE(model.State.Calculated);
}

// The same cantilever with its principal axes turned by 30 degrees from the
// section axes n, b: the load P along n splits into P cos a along the axis of
// Iv and P sin a along the axis of Iu, which bend independently. Back on n
// and b: dn = PL^3/3E (cos^2 a / Iv + sin^2 a / Iu) + PL/GA and
// db = PL^3/3E cos a sin a (1/Iu - 1/Iv), the angle turning n towards b.
TEST_F(BeamTheoryRun, CantileverOnTurnedPrincipalAxes)
{
    const double L = 2.0, P = 1000.0, a = Pi / 6;
    const Material steel{Density, Young, 8.1e10};
    Calculate({{Straight(0, L, Elements, 0, steel), Values(0, Area, 0, Iu, Iv, 1, 30),
                Record(0, {"6", "0", Rigid, Rigid, Rigid, Rigid, Rigid, Rigid}),
                Record(0, {"q", Num(L), "0", Num(P), "0"})}},
              0.0);

    const double c = std::cos(a), s = std::sin(a);
    const double bending = P * L * L * L / (3 * Young);
    const double alongN = bending * (c * c / Iv + s * s / Iu) + P * L / (steel.Shear * Area);
    const double alongB = bending * c * s * (1 / Iu - 1 / Iv);
    // Lumping as for the plain cantilever: 4e-5 of the bending part.
    EXPECT_NEAR(Displacement(Elements, 1), alongN, 1e-4 * alongN);
    EXPECT_NEAR(Displacement(Elements, 2), alongB, 1e-4 * alongN);
}

// Simply supported, harmonic point load P at midspan, Euler-Bernoulli (the
// shear modulus is made so large that shear does not count). By symmetry a
// half span a = L/2, pinned at one end and sliding at the other, carries
// P/2: w(a) = P (tan(beta a) - tanh(beta a)) / (4 EI beta^3), with
// beta^4 = rho A omega^2 / EI; at omega -> 0 this is PL^3/48EI. At half the
// first natural frequency the lumped masses of 40 elements lower that
// frequency by about (pi/2n)^2/6 = 3e-4 and the rotary inertia of the
// elements (not in the formula) by about (pi r / L)^2 / 2 = 3e-4, each
// moving the response by about 0.7 times as much: within 1e-3.
TEST_F(BeamTheoryRun, SimplySupportedHarmonicMidspanResponse)
{
    const double L = 4.0, P = 1000.0;
    const double firstFrequency = Pi * Pi / (L * L) * std::sqrt(EI / (Density * Area));
    const double omega = 0.5 * firstFrequency;
    Calculate(SimplySupported(L, {Density, Young, 1e20},
                              {Record(0, {"q", Num(L / 2), "0", Num(P), "0"})}),
              omega);

    const double beta = std::pow(Density * Area * omega * omega / EI, 0.25);
    const double a = beta * L / 2;
    const double expected = P * (std::tan(a) - std::tanh(a)) / (4 * EI * beta * beta * beta);
    EXPECT_NEAR(Displacement(Elements / 2, 1), expected, 1e-3 * expected);
    // Below the first resonance the response is in phase and larger than the
    // static deflection.
    EXPECT_GT(expected, 1.3 * P * L * L * L / (48 * EI));
}

// Without density nothing has inertia: at any frequency the supports carry
// the load as at rest, so the amplitude is the static deflection PL^3/48EI,
// in phase with the load (no damping), Euler-Bernoulli as above. The run
// checks that the supports hold such a member, and they do.
TEST_F(BeamTheoryRun, MasslessSimplySupportedBeamAtAFrequencyDeflectsAsAtRest)
{
    const double L = 4.0, P = 1000.0, omega = 50.0;
    Calculate(
        SimplySupported(L, {0.0, Young, 1e20}, {Record(0, {"q", Num(L / 2), "0", Num(P), "0"})}),
        omega);

    const double expected = P * L * L * L / (48 * EI);
    EXPECT_NEAR(Displacement(Elements / 2, 1), expected, 1e-3 * expected);
    EXPECT_NEAR(
        static_cast<double>(model.Beam.Built().Records.at(Elements / 2).NodeDisplacements[1].Im), 0,
        1e-9 * expected);
}

// Beam-column: a static-only axial load of half the Euler load at the roller
// end, a lateral load Q at midspan in the harmonic pass at omega = 0. The
// lateral deflection grows to delta0 * 3 (tan u - u) / u^3 with
// delta0 = QL^3/48EI and u = (L/2) sqrt(N/EI) (Timoshenko and Gere). With a
// compressive preload the midpoint rule errs by O(1/n^2) as without: within
// 1e-3 at 40 elements. Every element must carry the axial force; the last
// element losing it costs 4.5 %.
TEST_F(BeamTheoryRun, BeamColumnUnderHalfTheEulerLoad)
{
    const double L = 4.0, Q = 1000.0;
    const double N = Pi * Pi * EI / (L * L) / 2;
    Calculate(SimplySupported(L, {Density, Young, 1e20},
                              {Record(0, {"q", Num(L), Num(-N), "0", "0", "S"}),
                               Record(0, {"q", Num(L / 2), "0", Num(Q), "0", "A"})}),
              0.0);
    EXPECT_TRUE(model.State.StaticLoadsPresent);

    const double delta0 = Q * L * L * L / (48 * EI);
    const double u = L / 2 * std::sqrt(N / EI);
    const double expected = delta0 * 3 * (std::tan(u) - u) / (u * u * u);
    const ResultSnapshots &results = model.Results;
    ASSERT_EQ(results.ResultSnapshot.size(), model.Beam.Built().Records.size());
    // About the static equilibrium position, with the preload.
    EXPECT_NEAR(results.ResultSnapshot[Elements / 2].Displacements[1], expected, 1e-3 * expected);
    // On the undeformed member without the preload: plain bending.
    EXPECT_NEAR(results.MemberResultSnapshots[0][Elements / 2].Displacements[1], delta0,
                1e-3 * delta0);
    // The static pass: the whole member shortens by NL/EA, no lateral motion.
    EXPECT_NEAR(static_cast<double>(results.StaticMomentDisplacementResults[Elements][3]),
                -N * L / (Young * Area), 1e-6 * N * L / (Young * Area));
    EXPECT_NEAR(static_cast<double>(results.StaticMomentDisplacementResults[Elements / 2][4]), 0,
                1e-12);
    for (size_t e = 1; e <= Elements; ++e)
        EXPECT_NEAR(results.ResultSnapshot[e].Preload, -N, 1e-6 * N) << e;
}

// Torsion of a round shaft clamped at one end, harmonic torque T at the
// other. With k_Jk = G/E the torsion stiffness E Ik is G Ip, and the rotary
// inertia about the axis is rho Ip per metre, so the twist at the free end is
// T tan(kL) / (G Ip k), k = omega sqrt(rho / G). At half the first torsional
// frequency the lumped inertias of 40 elements err by about (pi/4n)^2/6.
TEST_F(BeamTheoryRun, ShaftTwistUnderHarmonicTorque)
{
    const double L = 2.0, T = 100.0, G = 8.1e10, r = 0.05;
    const double polar = Pi * r * r * r * r / 2;
    const double firstFrequency = Pi / (2 * L) * std::sqrt(G / Density);
    const double omega = 0.5 * firstFrequency;
    Calculate({{Straight(0, L, Elements, 0, {Density, Young, G}),
                Values(0, Pi * r * r, polar, polar / 2, polar / 2, G / Young),
                Record(0, {"6", "0", Rigid, Rigid, Rigid, Rigid, Rigid, Rigid}),
                Record(0, {"m", Num(L), Num(T), "0", "0"})}},
              omega);

    const double k = omega * std::sqrt(Density / G);
    const double expected = T * std::tan(k * L) / (G * polar * k);
    EXPECT_NEAR(static_cast<double>(model.Beam.Built().Records[Elements].NodeRotations[0].Re),
                expected, 1e-3 * expected);
}

} // namespace
