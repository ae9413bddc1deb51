// Agreement with beam theory as the mesh is refined. The solver lumps each half
// element's flexibility at its middle (midpoint rule on 2n segments), so where the
// moment varies linearly along a segment the integrand M m / EI is quadratic and
// each integral misses a known O(1/n^2) amount; constant and linear integrands
// (shear, rotations under a tip load) come out exact.
#include "SolverFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace fixtures;

namespace {

constexpr double Load = 1000.0;
constexpr double Fixed = 1e15;
const double EI = Young * InertiaV; // bending about b, loads along n
const double GA = Shear * Area;
const double EA = Young * Area;

// What the model adds to beam theory, relative: a free end's start compliance 333
// is a spring of 0.003 to ground that takes about 1e-8 of the load, and the cuts
// eliminate between that 333 and a support's 1e-15, a spread of 3e17 that the
// extended arithmetic resolves to a few 1e-8.
constexpr double Resolution = 1e-7;

TEST(BeamTheory, CantileverTipConverges)
{
    const double L = 2.0;
    const double deflection = Load * L * L * L / (3 * EI) + Load * L / GA;
    const double rotation = Load * L * L / (2 * EI);
    for (int n : {4, 16, 64}) {
        ElementRecords records = MakeStraightMember(n, L / n);
        records[0].Support = ClampedSupport(Fixed);
        records[n].NodeLoads = MakeLoads({0, Load, 0, 0, 0, 0});
        BeamSolver solver;
        solver.ComputeBeamResponse(records, n, 0, false, 0.0);
        const double lumpingError = Load * L * L * L / (48 * EI * n * n);
        EXPECT_NEAR(Displacement(records[n], 1), deflection - lumpingError, Resolution * deflection)
            << n;
        // Rotation under a tip load integrates a linear moment: exact.
        EXPECT_NEAR(Displacement(records[n], 5), -rotation, Resolution * rotation) << n;
    }
}

// Pinned at both ends (translations and twist held), loaded at midspan.
TEST(BeamTheory, SimplySupportedMidspanConverges)
{
    const double L = 4.0;
    const double deflection = Load * L * L * L / (48 * EI) + Load * L / (4 * GA);
    for (int n : {4, 16, 64}) {
        ElementRecords records = MakeStraightMember(n, L / n);
        records[0].Support = MakeSupport({Fixed, Fixed, Fixed, Fixed, 0, 0});
        records[n].Support = MakeSupport({Fixed, Fixed, Fixed, Fixed, 0, 0});
        records[n / 2].NodeLoads = MakeLoads({0, Load, 0, 0, 0, 0});
        BeamSolver solver;
        solver.ComputeBeamResponse(records, n, 0, false, 0.0);
        const double lumpingError = Load * L * L * L / (192 * EI * n * n);
        EXPECT_NEAR(Displacement(records[n / 2], 1), deflection - lumpingError,
                    Resolution * deflection)
            << n;
        EXPECT_NEAR(std::fabs(Force(records[0], 1)), Load / 2, 1e-6) << n;
    }
}

// Quarter-circle arc of radius R clamped at its start and loaded at its tip along
// the tip's normal n, i.e. radially. Castigliano with M = P R sin(phi) gives the
// deflection along the load pi P R^3 / 4EI; the shear (P cos phi) and normal
// (P sin phi) forces add pi P R / 4GA and pi P R / 4EA, 0.7% here. The tangential
// tip motion is P R^3 / 2EI + P R / 2GA - P R / 2EA (the cross terms of a unit
// tangential load: moment R (1 - cos phi), shear -sin phi, normal force cos phi).
// The solver's arc is a polygon of straight halves
// turned by d = (pi/2)/n at each element's middle, of effective radius
// R d / (2 tan(d/2)) = R (1 - d^2/12), and the quarter-point lumping errs the
// other way: the error is O(d^2), about d^2/10 radially and d^2/5 tangentially.
TEST(BeamTheory, QuarterCircleArcUnderRadialTipLoad)
{
    const double R = 1.0;
    const double radial = std::numbers::pi * Load / 4 * (R * R * R / EI + R / GA + R / EA);
    const double tangential =
        Load * R * R * R / (2 * EI) + Load * R / (2 * GA) - Load * R / (2 * EA);
    for (int n : {16, 64}) {
        const double d = std::numbers::pi / 2 / n;
        ElementRecords records = MakeStraightMember(n, R * d);
        for (int e = 1; e <= n; ++e)
            records[e].Rotation = {true, {d, 0.0, 0.0}};
        records[0].Support = ClampedSupport(Fixed);
        records[n].NodeLoads = MakeLoads({0, Load, 0, 0, 0, 0});
        BeamSolver solver;
        solver.ComputeBeamResponse(records, n, 0, false, 0.0);
        EXPECT_NEAR(Displacement(records[n], 1), radial, 0.3 * d * d * radial) << n;
        EXPECT_NEAR(std::fabs(Displacement(records[n], 0)), tangential, 0.3 * d * d * tangential)
            << n;
    }
}

// Drive-point response at midspan of a simply supported beam with the element
// masses lumped at the nodes: in phase below the first bending frequency
// pi^2 sqrt(EI / rho A) / L^2, in antiphase above it.
TEST(BeamTheory, FirstBendingFrequencyOfSimplySupportedBeam)
{
    const double L = 10.0;
    const double density = 7850.0;
    const int n = 20;
    const double omega1 =
        std::numbers::pi * std::numbers::pi / (L * L) * std::sqrt(EI / (density * Area));
    ElementRecords records = MakeStraightMember(n, L / n);
    for (TLR &r : records)
        r.LumpedMass = density * Area * L / n;
    records[0].Support = MakeSupport({Fixed, Fixed, Fixed, Fixed, 0, 0});
    records[n].Support = MakeSupport({Fixed, Fixed, Fixed, Fixed, 0, 0});
    records[n / 2].NodeLoads = MakeLoads({0, Load, 0, 0, 0, 0});
    auto response = [&](double omega) {
        BeamSolver solver;
        solver.ComputeBeamResponse(records, n, 0, false, omega);
        return Displacement(records[n / 2], 1);
    };
    // Twenty lumped masses against the continuous mass, the lumped flexibility and
    // the shear flexibility (about -2e-4 on a beam this slender) move the frequency
    // by parts in 1e4: a bracket of 0.2% holds the sign change and rejects any
    // error in the mass or stiffness terms.
    for (double f = 0.0; f < 0.99; f += 0.05)
        EXPECT_GT(response(f * omega1), 0.0) << f;
    EXPECT_GT(response(0.998 * omega1), 0.0);
    EXPECT_LT(response(1.002 * omega1), 0.0);
}

} // namespace
