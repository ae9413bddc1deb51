// Single beams whose free ends' weak springs would carry part of the load: a
// cantilever of 6 m on a rotational support soft enough that its tip is as
// compliant as the spring there (333 m/N) or more, at rest and with a mass at
// its tip driven near its natural frequency. The run gives the springs'
// forces back in every solve and checks the hold at rest, so the answers are
// those of beam theory, and a held beam is never called a mechanism.
#include "CalculationSession.h"
#include "NumberHelpers.h"
#include "OutcomeChecks.h"
#include "QtPrinters.h"
#include "RefusalTexts.h"
#include "SectionText.h"
#include "support/ProjectTestFiles.h"
#include "support/ScriptedHost.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <complex>

using namespace sections;

namespace {

// The cantilever: the section of the examples, bending by loads along n with
// Iv; the support holds everything but the turn about b.
constexpr double L = 6.0;
constexpr double Area = 2.85e-3;
constexpr double Iv = 1.943e-5;
constexpr double E = 2.1e11;
constexpr double G = 8.1e10;
constexpr double TipMass = 10.0;

// Tip deflection per unit load across the tip: the support's turn, bending
// and shear.
double TipCompliance(double k)
{
    return L * L / k + L * L * L / (3 * E * Iv) + L / (G * Area);
}

QString SoftClamp(double k)
{
    return Record(0, {"8", "0", "1e99", "1e99", "1e99", "1e99", "1e99", Num(k)});
}

// A tip mass in all three directions; `damper` acts on its motion along n.
QString MassAtTip(double damper = 0.0)
{
    return Record(0, {"H", Num(L), Num(TipMass), Num(TipMass), Num(TipMass), "0", "0", "0", "0",
                      "0", "0", "0", "0", Num(damper), "0", "0", "0", "0"});
}

QStringList Cantilever(double density, double k, const QStringList &more)
{
    return QStringList{Straight(0, L, 12, 0.0, {density, E, G}),
                       Values(0, Area, 6.98e-8, 1.424e-6, Iv), SoftClamp(k)} +
           more;
}

class SoftCantilever : public ::testing::Test
{
protected:
    void SetUp() override { model.SetHost(&host); }

    RunOutcome Calculate(const QStringList &records, double omega)
    {
        MakeSingleBeam(model, {records});
        model.View.eW = Num(omega);
        model.Beam.BuildMember(model.View, LoadPass::Harmonic, AfterBuild::KeepScheme);
        return model.Beam.Recalculate();
    }

    std::complex<double> Tip() const
    {
        const TLR &tip = model.Beam.Built().Records.back();
        return {static_cast<double>(tip.NodeDisplacements[1].Re),
                static_cast<double>(tip.NodeDisplacements[1].Im)};
    }
    double ClampShear() const
    {
        return std::fabs(static_cast<double>(model.Beam.Built().Records[0].NodeForces[1].Re));
    }

    ScriptedHost host;
    Model model;
};

// The springs are left with less than 1e-6 of the load: the answers hold to
// that, and the midpoint rule of the sweep adds 1e-9 to the bending; 1e-5 is
// the margin. The 333 m/N at the tip took 2.1 % of the load at 5 N*m/rad,
// 5.1 % at 2, and at 1 N*m/rad the beam was refused as a mechanism.
TEST_F(SoftCantilever, AtRestTheSupportTakesTheWholeLoad)
{
    struct Case
    {
        double k; // N*m/rad
        double P; // N
    };
    // The last tip is as compliant as five free-end springs, the one after
    // a million times as compliant.
    for (const Case c : {Case{5, 1.2778}, Case{2, 1.2778}, Case{1, 0.25556},
                         Case{L * L / 1665, 1.0}, Case{L * L / 3.33e8, 1.0}}) {
        SCOPED_TRACE(c.k);
        ASSERT_TRUE(Done(
            Calculate(Cantilever(7850, c.k, {Record(0, {"q", Num(L), "0", Num(c.P), "0"})}), 0.0)));
        EXPECT_TRUE(host.Messages.empty());
        const double expected = c.P * TipCompliance(c.k);
        EXPECT_NEAR(Tip().real(), expected, 1e-5 * expected);
        EXPECT_NEAR(ClampShear(), c.P, 1e-5 * c.P);
    }
}

// The beam on 1 N*m/rad as a project, in batch mode: 9.20 m.
TEST(SoftClampFixture, IsCalculatedAsBeamTheoryHasIt)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString project = dir.filePath(QStringLiteral("SoftClampCantilever.kzt"));
    WriteFileBytes(
        project, ReadFileBytes(QStringLiteral(STREVIK_TEST_DATA "/held/SoftClampCantilever.kzt")));
    Model model;
    ASSERT_TRUE(Done(CalculationSession(model).CalculateToResultFile(project)));
    const double expected = 0.25556 * TipCompliance(1.0);
    const TXYF tip = model.Results.MemberResultSnapshots.at(0).back();
    EXPECT_NEAR(tip.Displacements[1], expected, 1e-5 * expected);
    EXPECT_NEAR(expected, 9.2, 0.005);
}

// The beam without mass of its own carries 10 kg at its tip: a single
// oscillator of stiffness k = 1 / TipCompliance, its amplitude F / (k - M w^2)
// on either side of the natural frequency, also within 0.05 % of it, where
// the check of the hold at omega refused it. Held at rest, it needs no check
// at omega. On a support of 3.6e-9 N*m/rad its tip is as compliant as thirty
// million free-end springs. Near resonance the amplitude magnifies what the
// springs keep and the sweep's rounding by 1 / |1 - (w / wn)^2|, 2000 at
// most: 1e-4 is the margin there, 1e-5 elsewhere.
TEST_F(SoftCantilever, ATipMassMovesAsASingleOscillator)
{
    struct Case
    {
        double k; // N*m/rad
        double ratio;
    };
    for (const Case c : {Case{5, 0.5}, Case{5, 1.2}, Case{5, 2.0}, Case{5, 0.9995}, Case{5, 1.0005},
                         Case{5, 1.005}, Case{3.6e-9, 0.1}}) {
        SCOPED_TRACE(testing::Message() << c.k << " N*m/rad at " << c.ratio);
        const double k = 1.0 / TipCompliance(c.k);
        const double omega = c.ratio * std::sqrt(k / TipMass);
        ASSERT_TRUE(Done(Calculate(
            Cantilever(0, c.k, {Record(0, {"q", Num(L), "0", "1", "0"}), MassAtTip()}), omega)));
        const double w = ParseNumber(model.View.eW, model.Locale);
        const double expected = 1.0 / (k - TipMass * w * w);
        const double margin = std::fabs(1.0 - c.ratio) < 0.01 ? 1e-4 : 1e-5;
        EXPECT_NEAR(Tip().real(), expected, margin * std::fabs(expected));
        EXPECT_NEAR(Tip().imag(), 0.0, margin * std::fabs(expected));
    }
}

// At the natural frequency itself the undamped amplitude has no bound: the
// run says so. A damper on the mass bounds it to F / (i w d). The beam is
// rigid but for its support (a section a million times as stiff), so that
// k = 5 / L^2 holds to the rounding of the frequency and the frequency is
// the model's own: off it by the midpoint rule's 1e-9, the answer is a
// finite 1e9 times the static one, and it is calculated.
TEST_F(SoftCantilever, AtResonanceOnlyADamperGivesAnAnswer)
{
    const double k = 1.0 / (L * L / 5.0 + L * L * L / (3 * E * 1e3) + L / (G * 1e3));
    const double wn = std::sqrt(k / TipMass);
    const auto rigid = [](const QString &mass) {
        return QStringList{Straight(0, L, 12, 0.0, {0, E, G}), Values(0, 1e3, 2e3, 1e3, 1e3),
                           SoftClamp(5.0), Record(0, {"q", Num(L), "0", "1", "0"}), mass};
    };

    const RunOutcome undamped = Calculate(rigid(MassAtTip()), wn);
    EXPECT_FALSE(undamped.Done);
    EXPECT_EQ(undamped.Message, NotFiniteText(2, 0, QStringLiteral("Wn"), L));

    constexpr double damper = 0.05; // N*s/m
    ASSERT_TRUE(Done(Calculate(rigid(MassAtTip(damper)), wn)));
    const std::complex<double> expected =
        1.0 / std::complex<double>(k - TipMass * wn * wn, wn * damper);
    EXPECT_NEAR(std::abs(Tip() - expected), 0.0, 1e-4 * std::abs(expected));
}

// Static-only loads: the static pass, the harmonic pass on the undeformed
// beam and the one about its static position each give the springs' forces
// back. The static load turns the beam by 1e-3 rad about its support, which
// changes the harmonic answer by less than 1e-6.
TEST_F(SoftCantilever, EverySolveOfTheStaticThenDynamicSequenceGivesBack)
{
    const double k = 1.0 / TipCompliance(5.0);
    const double omega = 1.2 * std::sqrt(k / TipMass);
    const double Ps = 1e-3 * L / TipCompliance(5.0);
    ASSERT_TRUE(
        Done(Calculate(Cantilever(0, 5.0,
                                  {Record(0, {"q", Num(L), "0", Num(Ps), "0", "S"}),
                                   Record(0, {"q", Num(L), "0", "1", "0", "A"}), MassAtTip()}),
                       omega)));
    ASSERT_TRUE(model.State.StaticLoadsPresent);
    const ResultSnapshots &results = model.Results;
    const double statics = Ps * TipCompliance(5.0);
    EXPECT_NEAR(static_cast<double>(results.StaticMomentDisplacementResults.back()[4]), statics,
                1e-5 * statics);
    const double w = ParseNumber(model.View.eW, model.Locale);
    const double expected = 1.0 / (k - TipMass * w * w);
    EXPECT_NEAR(results.MemberResultSnapshots.at(0).back().Displacements[1], expected,
                1e-5 * std::fabs(expected));
    EXPECT_NEAR(results.ResultSnapshot.back().Displacements[1], expected,
                1e-5 * std::fabs(expected));
}

// A support far softer than the beam: on 1e-11 N*m/rad the tip lies at
// 3.6e12 m/N, 1e10 free-end springs, and the beam is calculated as beam
// theory has it, at rest and, without mass, at a frequency (the answer is
// checked against looser springs, 1e-3); on 1e-40 N*m/rad the support is lost
// in the rounding of the beam's own stiffness, and the beam is refused as too
// flexible. Neither is called a mechanism: the support holds the beam. The
// support free to turn (0) leaves a mechanism, and is called one.
TEST_F(SoftCantilever, FarTooSoftASupportIsNoMechanism)
{
    enum class Answer { Calculated, TooFlexible, Mechanism };
    struct Case
    {
        double k; // N*m/rad
        double omega;
        Answer answer;
    };
    for (const Case c :
         {Case{1e-11, 0.0, Answer::Calculated}, Case{1e-40, 0.0, Answer::TooFlexible},
          Case{1e-11, 10.0, Answer::Calculated}, Case{0.0, 0.0, Answer::Mechanism}}) {
        SCOPED_TRACE(testing::Message() << c.k << " at " << c.omega);
        const double P = 0.25 * c.k + 1e-12;
        const RunOutcome run = Calculate(Cantilever(c.omega == 0.0 ? 7850 : 0, c.k,
                                                    {Record(0, {"q", Num(L), "0", Num(P), "0"})}),
                                         c.omega);
        EXPECT_EQ(run.Done, c.answer == Answer::Calculated) << run.Message.toStdString();
        if (run.Done) {
            const double expected = P * TipCompliance(c.k);
            EXPECT_NEAR(Tip().real(), expected, 1e-3 * expected);
            continue;
        }
        EXPECT_EQ(run.Message.contains(QStringLiteral("is a mechanism")),
                  c.answer == Answer::Mechanism)
            << run.Message.toStdString();
        EXPECT_EQ(run.Message.startsWith(QStringLiteral("The structure is too flexible")),
                  c.answer == Answer::TooFlexible)
            << run.Message.toStdString();
    }
}

} // namespace

namespace {

// The cantilever of the fixtures: 6 m, EI 2.1e6 N*m2, +1000 N at 6 m and
// -2000 N at 3 m, whose moment about the support is 0. The support does not
// turn, however soft, and the tip moves by bending alone. Its two elements
// carry a moment linear along each, which the midpoint rule bends exactly.
constexpr double BalancedTip = 1000 * 216 / (3 * 2.1e6) - 2000 * 9 * (18 - 3) / (6 * 2.1e6);

// The fixture `name` of tests/data/held, its support's turn `k` N*m/rad,
// calculated as the batch mode does.
RunOutcome CalculateHeld(Model &model, const QTemporaryDir &dir, const QString &name,
                         const QByteArray &k = "5")
{
    QByteArray text = ReadFileBytes(QStringLiteral(STREVIK_TEST_DATA "/held/") + name);
    text.replace(";1e99;5;\n", ";1e99;" + k + ";\n");
    const QString project = dir.filePath(name);
    WriteFileBytes(project, text);
    return CalculationSession(model).CalculateToResultFile(project);
}

} // namespace

// Where the loads do not turn the soft support, its springs' share of them is
// a hundred millionth, yet what the tip's spring carried moved the tip by
// C / (C + c): 2 % at 5 N*m/rad, and at 1e-6 N*m/rad the tip stood still
// (1.13e-7 m). Given back, the tip is bending's, and the support carries no
// moment. The support moment, 6000 - 6000 N*m, is resolved to the rounding
// of the solve, which the support's compliance carries into the answer: the
// bound on what it could change (0.013 % of the tip at 1e-4 N*m/rad, ten
// times that at 1e-5) refuses the beam from 1e-5 N*m/rad.
TEST(BalancedLoads, TheSoftSupportDoesNotTurn)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const QByteArray k : {"5", "1", "1e-4"}) {
        SCOPED_TRACE(k.toStdString());
        Model model;
        ASSERT_TRUE(
            Done(CalculateHeld(model, dir, QStringLiteral("BalancedLoadsSoftClamp.kzt"), k)));
        const std::vector<TXYF> &beam = model.Results.MemberResultSnapshots.at(0);
        EXPECT_NEAR(beam.back().Displacements[1], BalancedTip, 5e-3 * BalancedTip);
        EXPECT_NEAR(beam.front().Moments[2], 0.0, 1e-6 * 6000);
    }
}

// With 10 kg at the tip at 1.3 times the natural frequency: the static tip
// over 1 - (w / wn)^2. The tip's spring took 3 % of its stiffness there.
TEST(BalancedLoads, ATipMassMovesByTheStaticTipOverTheResonanceFactor)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Model model;
    ASSERT_TRUE(
        Done(CalculateHeld(model, dir, QStringLiteral("BalancedLoadsSoftClampTipMass.kzt"))));
    const double wn = std::sqrt(1.0 / (10.0 * (36.0 / 5.0 + 216.0 / (3 * 2.1e6))));
    const double ratio = ParseNumber(model.View.eW, model.Locale) / wn;
    EXPECT_NEAR(ratio, 1.3, 1e-4);
    const double expected = BalancedTip / (1.0 - ratio * ratio);
    EXPECT_NEAR(expected, -0.018633, 5e-3 * 0.018633);
    const TXYF tip = model.Results.MemberResultSnapshots.at(0).back();
    EXPECT_NEAR(tip.Displacements[1], expected, 5e-3 * std::fabs(expected));
}

// From 1e-5 N*m/rad the support moment would have to come out within what
// the rounding leaves: the run refuses the beam and says how much more
// compliant than the springs it is at least, and by how much the rounding
// could change its answer, the figure it was decided on. Where the springs
// act, the beam turning on its support moves the support's turn, the tip and
// the tip's turn by 1, 6 m and 1 per radian: at most (1 + 36 + 1) / k over
// the springs' 333.
TEST(BalancedLoads, FarTooSoftASupportIsRefusedWithItsFigures)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const QByteArray k : {"1e-5", "1e-7", "1e-9", "1e-10"}) {
        SCOPED_TRACE(k.toStdString());
        Model model;
        const RunOutcome run =
            CalculateHeld(model, dir, QStringLiteral("BalancedLoadsSoftClamp.kzt"), k);
        EXPECT_FALSE(run.Done);
        const QRegularExpression figures(QStringLiteral(
            "springs \\(333 m/N\\).* it is at least ([0-9.e+]+) times as compliant.* change "
            "its answer by ([0-9.e+]+) % of its largest displacement or rotation"));
        const QRegularExpressionMatch match = figures.match(run.Message);
        ASSERT_TRUE(match.hasMatch()) << run.Message.toStdString();
        const double ratio = match.captured(1).toDouble();
        EXPECT_GE(ratio, 1.0);
        EXPECT_LE(ratio, 38.0 / k.toDouble() / 333.0 * 1.01);
        EXPECT_GE(match.captured(2).toDouble(), 100 * FreeEndAnswerTolerance);
    }
}
