// Frames that their supports and joints hold, however loosely: a mast and
// chains of many members, as compliant at their loads as the free ends' weak
// springs (333 m/N) or far more, and masses on massless members driven near
// their natural frequency. Their answers are those of beam theory, whatever
// the number of members they are split into, and none is called a mechanism.
#include "CalculationSession.h"
#include "NumberHelpers.h"
#include "OutcomeChecks.h"
#include "QtPrinters.h"
#include "RefusalTexts.h"
#include "support/FrameModels.h"
#include "support/ProjectTestFiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numeric>

using namespace frames;
using sections::Num;
using sections::Record;

namespace {

// The fixture `name` of tests/data/chains calculated as the batch mode does.
RunOutcome CalculateFixture(Model &model, const QTemporaryDir &dir, const QString &name)
{
    const QString project = dir.filePath(name);
    WriteFileBytes(project, ReadFileBytes(QStringLiteral(STREVIK_TEST_DATA "/chains/") + name));
    return CalculationSession(model).CalculateToResultFile(project);
}

std::complex<double> TipOf(Model &model, int member, double station)
{
    const TXYF tip = SnapshotAt(model, member, station);
    // The blocks hold the real parts, the phases and the magnitudes.
    return std::polar(tip.Displacements[7], tip.Displacements[4]);
}

// A straight member of `count` elements along x: A, Ip, I (about n and b).
QStringList Bar(double length, int count, double density, double area, double inertia)
{
    return {sections::Straight(0, length, count, 0.0, {density, 2.1e11, 8.1e10}),
            sections::Values(0, area, 2 * inertia, inertia, inertia)};
}

// `members` bars of `length` end to end, joined by joints with these
// compliances (first column; the second is rigid), the first with `start`
// records, the last with `end` records.
void BuildChain(Model &model, int members, double length, int elements, double density, double area,
                double inertia, const mR &joint, const QStringList &start, const QStringList &end)
{
    for (int i = 0; i < members; ++i) {
        QStringList section = Bar(length, elements, density, area, inertia);
        if (i == 0) section << start;
        if (i == members - 1) section << end;
        AddMember(model, {section}, i * length, 0);
    }
    for (int i = 0; i + 1 < members; ++i)
        model.Store.MemberJoints(i) = {Joint({i, length, 0, 1}, {i + 1, 0.0, 0, 0}, joint, mR{})};
    Commit(model, false);
}

// The tip compliance of `members` bars of 1 m clamped at the first and joined
// by joints of `turn` rad/N*m and 1e-10 m/N: each joint turns the tip by
// `turn` times its lever squared, and the bars bend and shear as one
// cantilever (I about b, area A).
double ChainTipCompliance(int members, double turn, double I, double A)
{
    double levers = 0.0;
    for (int a = 1; a < members; ++a)
        levers += a * a;
    return turn * levers + (members - 1) * 1e-10 + std::pow(members, 3) / (3 * 2.1e11 * I) +
           members / (8.1e10 * A);
}

constexpr double MastEI = 2100.0; // 2.1e11 * 1e-8

// The mast of the fixture, 20 members of 6 m: P L^3 / 3EI with L = 120 m.
// Four elements per member take 5e-6 off by their midpoint rule, and the
// springs keep less than 1e-6 of the load: 1e-4 is the margin.
TEST(HeldLoosely, TheMastOfTwentyMembersBendsAsOneBeam)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Model model;
    ASSERT_TRUE(Done(CalculateFixture(model, dir, QStringLiteral("Mast20.kztr"))));
    const double expected = std::pow(120.0, 3) / (3 * MastEI);
    EXPECT_NEAR(TipOf(model, 19, 6.0).real(), expected, 1e-4 * expected);
    EXPECT_NEAR(std::fabs(SnapshotAt(model, 0, 0.0).Moments[2]), 120.0, 1e-4 * 120.0);
}

// The same mast split into 10, 20 and 40 members, and a mast a hundred times
// as compliant (27,400 m/N at its top, 82 free-end springs): every split
// gives the one answer of beam theory.
TEST(HeldLoosely, HoweverTheMastIsSplitItGivesOneAnswer)
{
    for (const double EI : {MastEI, MastEI / 100}) {
        for (const int members : {10, 20, 40}) {
            SCOPED_TRACE(testing::Message() << "EI " << EI << ", " << members << " members");
            FrameHost host;
            Model model;
            StartFrame(model, host);
            const double length = 120.0 / members;
            BuildChain(model, members, length, 4, 7850, 1e-3, EI / 2.1e11, mR{},
                       {Clamp(0, 0.0, 1e99)}, {PointLoad(0, length, 0, 1.0, 0)});
            ASSERT_TRUE(Done(model.Frame.CalculateFrame()));
            EXPECT_TRUE(host.Messages.empty());
            const double expected = std::pow(120.0, 3) / (3 * EI);
            EXPECT_NEAR(TipOf(model, members - 1, length).real(), expected, 1e-4 * expected);
        }
    }
}

// The chain of the fixture: 100 members of 1 m clamped at the first, joints
// of 3e-4 rad/N*m turning the tip by 3e-4 times their levers squared, 1e-10
// m/N shifting it; bending and shear of the members add 2.4e-2 m/N.
TEST(HeldLoosely, AChainOfAHundredSoftJointsTurnsAtEveryJoint)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Model model;
    ASSERT_TRUE(Done(CalculateFixture(model, dir, QStringLiteral("SoftJointChain100.kztr"))));
    const double expected = ChainTipCompliance(100, 3e-4, 6.6667e-5, 0.02);
    EXPECT_NEAR(expected, 98.5, 0.05);
    EXPECT_NEAR(TipOf(model, 99, 1.0).real(), expected, 1e-4 * expected);
}

// Two members of 3 m on a rotational support whose compliance sets the tip's:
// from one free-end spring's 333 m/N to a million of them, where the frame was
// refused as a mechanism from about 1,600 m/N.
TEST(HeldLoosely, ASoftSupportCarriesTheLoadOfTwoMembers)
{
    constexpr double Iv = 1.943e-5;
    for (const double compliance : {333.0, 1665.0, 1e5, 3.33e8}) {
        SCOPED_TRACE(compliance);
        FrameHost host;
        Model model;
        StartFrame(model, host);
        const double k = 36.0 / compliance;
        const QString support =
            Record(0, {"8", "0", "1e99", "1e99", "1e99", "1e99", "1e99", Num(k)});
        BuildChain(model, 2, 3.0, 4, 7850, 2.85e-3, Iv, mR{}, {support},
                   {PointLoad(0, 3.0, 0, 1.0, 0)});
        ASSERT_TRUE(Done(model.Frame.CalculateFrame()));
        const double expected = compliance + 216.0 / (3 * 2.1e11 * Iv) + 6.0 / (8.1e10 * 2.85e-3);
        EXPECT_NEAR(TipOf(model, 1, 3.0).real(), expected, 1e-4 * expected);
    }
}

// Twenty massless bars of 1 m joined by joints of 1e-4 rad/N*m, clamped, with
// 10 kg at the far end: a single oscillator of k = 1 / (tip compliance). The
// fixture is driven near its natural frequency, where the check of the hold
// at omega refused it from 0.9995 to 1.013 of it; its hold is decided at
// rest. Sixteen elements per bar take 4e-7 off the compliance by their
// midpoint rule, which the amplitude magnifies by 1 / |1 - (w / wn)^2|, 1000
// at most here: 5e-3 is the margin.
TEST(HeldLoosely, AMassOnMasslessMembersIsCalculatedNearResonance)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Model model;
    ASSERT_TRUE(Done(CalculateFixture(model, dir, QStringLiteral("MasslessChainTipMass.kztr"))));
    const double k = 1.0 / ChainTipCompliance(20, 1e-4, 1.917e-8, 4.909e-4);
    const auto expectOscillator = [&] {
        const double w = ParseNumber(model.View.eW, model.Locale);
        const double expected = 1.0 / (k - 10.0 * w * w);
        EXPECT_NEAR(TipOf(model, 19, 1.0).real(), expected, 5e-3 * std::fabs(expected));
    };
    expectOscillator();
    const double wn = std::sqrt(k / 10.0);
    for (const double ratio : {0.98, 0.999, 0.9995, 1.0005, 1.013, 1.5}) {
        SCOPED_TRACE(ratio);
        model.View.eW = Num(ratio * wn);
        ASSERT_TRUE(Done(model.Beam.CalculateAtNewFrequency()));
        expectOscillator();
    }
}

// Two massless members on a rotational support of 5 N*m/rad with 10 kg at the
// far end, at 0.999 of the natural frequency, refused with and without a
// damper on the mass; the damper's force i w d joins the oscillator's
// stiffness. The fixture is the undamped one.
TEST(HeldLoosely, AMassOnASoftSupportIsCalculatedNearResonance)
{
    constexpr double Iv = 1.943e-5;
    const double compliance =
        36.0 / 5.0 + 216.0 / (3 * 2.1e11 * Iv) + 6.0 / (8.1e10 * 2.85e-3) + 1e-10 + 9e-10;
    const double k = 1.0 / compliance;
    const double omega = 0.999 * std::sqrt(k / 10.0);
    for (const double damper : {0.0, 0.05}) {
        SCOPED_TRACE(damper);
        FrameHost host;
        Model model;
        StartFrame(model, host);
        model.View.eW = Num(omega);
        const QString mass = Record(0, {"H", "3", "10", "10", "10", "0", "0", "0", "0", "0", "0",
                                        "0", "0", Num(damper), "0", "0", "0", "0"});
        const QString support = Record(0, {"8", "0", "1e99", "1e99", "1e99", "1e99", "1e99", "5"});
        BuildChain(model, 2, 3.0, 4, 0, 2.85e-3, Iv, mR{1e-10, 1e-10, 1e-10, 1e-10, 1e-10, 1e-10},
                   {support}, {PointLoad(0, 3.0, 0, 1.0, 0), mass});
        ASSERT_TRUE(Done(model.Frame.CalculateFrame()));
        const double w = ParseNumber(model.View.eW, model.Locale);
        const std::complex<double> expected =
            1.0 / std::complex<double>(k - 10.0 * w * w, w * damper);
        EXPECT_NEAR(std::abs(TipOf(model, 1, 3.0) - expected), 0.0, 1e-4 * std::abs(expected));
    }

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Model model;
    ASSERT_TRUE(Done(CalculateFixture(model, dir, QStringLiteral("SoftSupportTipMass.kztr"))));
    const double w = ParseNumber(model.View.eW, model.Locale);
    const double expected = 1.0 / (k - 10.0 * w * w);
    EXPECT_NEAR(TipOf(model, 1, 3.0).real(), expected, 1e-4 * std::fabs(expected));
}

} // namespace

namespace {

// At the natural frequency itself an undamped mass on a frame held at rest
// has no bounded amplitude: refused as a result that is not finite, at the
// mass. The members are rigid but for the support (sections a million times
// as stiff, rigid joints), so that k = 5 / (6 m)^2 holds to the rounding of
// the frequency.
TEST(HeldLoosely, AtResonanceAnUndampedFrameIsRefused)
{
    FrameHost host;
    Model model;
    StartFrame(model, host);
    const double k = 1.0 / (36.0 / 5.0 + 216.0 / (3 * 2.1e11 * 1e3) + 6.0 / (8.1e10 * 1e3));
    model.View.eW = Num(std::sqrt(k / 10.0));
    const QString support = Record(0, {"8", "0", "1e99", "1e99", "1e99", "1e99", "1e99", "5"});
    const QString mass = Record(0, {"H", "3", "10", "10", "10"});
    BuildChain(model, 2, 3.0, 4, 0, 1e3, 1e3, mR{}, {support},
               {PointLoad(0, 3.0, 0, 1.0, 0), mass});
    const RunOutcome run = model.Frame.CalculateFrame();
    EXPECT_FALSE(run.Done);
    EXPECT_EQ(run.Message, NotFiniteText(2, 1, QStringLiteral("Wn"), 3.0));
    EXPECT_FALSE(model.State.FrameResultsValid);
}

// Two members of 3 m held far too softly: on a rotational support of 1e-11
// N*m/rad, or clamped and joined by a joint of 1e12 rad/N*m, their tips at
// 3.6e12 and 9e12 m/N, 1e10 free-end springs. Calculated, as the members'
// statics have them (checked against looser springs, 1e-3), or refused as
// too flexible, where the support's 1e-40 N*m/rad is lost in the rounding:
// what the user modelled holds them, never a mechanism.
TEST(HeldLoosely, FarTooSoftAFrameIsNoMechanism)
{
    constexpr double Iv = 1.943e-5;
    struct Case
    {
        const char *support; // its turn about b, N*m/rad
        double joint;        // rad/N*m, 0: rigid
        double compliance;   // m/N at the tip; 0: too flexible
    };
    for (const Case c : {Case{"1e-11", 0.0, 36.0 / 1e-11}, Case{"1e99", 1e12, 9.0 * 1e12},
                         Case{"1e-40", 0.0, 0.0}}) {
        SCOPED_TRACE(testing::Message() << c.support << ", joint " << c.joint);
        FrameHost host;
        Model model;
        StartFrame(model, host);
        const QString support =
            Record(0, {"8", "0", "1e99", "1e99", "1e99", "1e99", "1e99", c.support});
        const mR joint{0, 0, 0, c.joint, c.joint, c.joint};
        BuildChain(model, 2, 3.0, 4, 7850, 2.85e-3, Iv, joint, {support},
                   {PointLoad(0, 3.0, 0, 1e-12, 0)});
        const RunOutcome run = model.Frame.CalculateFrame();
        if (c.compliance > 0) {
            ASSERT_TRUE(Done(run));
            const double expected = 1e-12 * c.compliance;
            EXPECT_NEAR(TipOf(model, 1, 3.0).real(), expected, 1e-3 * expected);
            continue;
        }
        EXPECT_FALSE(run.Done);
        EXPECT_TRUE(run.Message.startsWith(QStringLiteral("The structure is too flexible")))
            << run.Message.toStdString();
        EXPECT_FALSE(model.State.FrameResultsValid);
    }
}

} // namespace

namespace {

// The balanced cantilever of the beam tests as two members of 3 m: the
// loads' moment about the soft support is 0, and the tip moves by bending
// alone, 0.012857 m, however soft the support. The springs' forces took 3.5 %
// off the tip at 5 N*m/rad, where they carried a hundred millionth of the
// loads.
TEST(BalancedLoads, TwoMembersOnASoftSupportBendAsOne)
{
    constexpr double tip = 1000 * 216 / (3 * 2.1e6) - 2000 * 9 * (18 - 3) / (6 * 2.1e6);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const QByteArray k : {"5", "1", "1e-4"}) {
        SCOPED_TRACE(k.toStdString());
        QByteArray text =
            ReadFileBytes(QStringLiteral(STREVIK_TEST_DATA "/frames/BalancedLoadsTwoMembers.kztr"));
        text.replace(";1e99;5;\n", ";1e99;" + k + ";\n");
        const QString project = dir.filePath(QStringLiteral("BalancedLoadsTwoMembers.kztr"));
        WriteFileBytes(project, text);
        Model model;
        ASSERT_TRUE(Done(CalculationSession(model).CalculateToResultFile(project)));
        EXPECT_NEAR(TipOf(model, 1, 3.0).real(), tip, 5e-3 * tip);
        EXPECT_NEAR(SnapshotAt(model, 0, 0.0).Moments[2], 0.0, 1e-6 * 6000);
    }
}

// A mast of 120 m, EI 0.021 N*m2, clamped, 1 N across its top: P L^3 / 3EI =
// 2.74e7 m, 82,000 free-end springs. Whatever members it is split into, it is
// calculated. Four elements per member of 12 m or more take up to 0.4 % off
// the bending by their midpoint rule.
TEST(HeldLoosely, AMastSplitAnyWayIsCalculated)
{
    constexpr double EI = 0.021;
    const double expected = std::pow(120.0, 3) / (3 * EI);
    for (int members = 1; members <= 10; ++members) {
        SCOPED_TRACE(members);
        FrameHost host;
        Model model;
        StartFrame(model, host);
        const double length = 120.0 / members;
        BuildChain(model, members, length, 4, 7850, 1e-3, EI / 2.1e11, mR{}, {Clamp(0, 0.0, 1e99)},
                   {PointLoad(0, length, 0, 1.0, 0)});
        ASSERT_TRUE(Done(model.Frame.CalculateFrame()));
        EXPECT_NEAR(TipOf(model, members - 1, length).real(), expected, 5e-3 * expected);
    }
}

} // namespace
