// Masses whose records land on one node: added masses add up, with their
// rotary inertias and dampers, wherever their records come from (the node's
// section, a section of length 0 before or after it); added masses at
// different offsets, and two sprung masses, cannot act as one and are
// refused, naming both records and the node. Checked on a massless
// cantilever, whose tip is a single degree of freedom: with a mass M there
// under F at omega, Wn = F / (k - M omega^2).
#include "CalculationSession.h"
#include "LanguageTexts.h"
#include "Model.h"
#include "OutcomeChecks.h"
#include "QtPrinters.h"
#include "ResultTextFile.h"
#include "support/FrameModels.h"
#include "support/ProjectTestFiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <complex>

namespace {

using Complex = std::complex<double>;

// The cantilever of the fixtures: 2 m, EI = 2.1e6 N m2, GA = 8.1e8 N,
// density 0, 1000 N across its tip at 50 rad/s.
constexpr double L = 2.0;
constexpr double EI = 2.1e11 * 1e-5;
constexpr double GA = 8.1e10 * 1e-2;
constexpr double F = 1000.0;
constexpr double Omega = 50.0;

// The tip's static compliance along n: bending and shear.
constexpr double TipCompliance = L * L * L / (3 * EI) + L / GA;

// The sweep lumps each half element's flexibility at its middle, which
// misses 1 / (16 n^2) of the bending compliance (n elements); below the
// resonance the mass amplifies that by k / (k - M omega^2), 1.47 for 100 kg.
// Twice the missed part covers both.
double MeshTolerance(int elements)
{
    return 2.0 / (16.0 * elements * elements);
}

class MassFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        model.SetHost(&host);
        model.State.LanguageIndex = 2;
    }
    void TearDown() override { model.SetHost(nullptr); }

    // The fixture in tests/data/masses run as the batch mode runs it.
    RunOutcome Run(const QString &name)
    {
        path = dir.filePath(name);
        WriteFileBytes(path, ReadFileBytes(QStringLiteral(STREVIK_TEST_DATA "/masses/") + name));
        return session.CalculateToResultFile(path);
    }

    // The one record that carries the added masses.
    const TLR &MassNode()
    {
        const TLR *node = nullptr;
        for (const TLR &r : model.Beam.Built().Records) {
            if (!r.AddedMass.Present) continue;
            EXPECT_EQ(node, nullptr) << "a second node with masses at " << r.Station;
            node = &r;
        }
        if (!node) throw std::runtime_error("no node carries the masses");
        return *node;
    }

    static Complex Result(const TCan &can, size_t component)
    {
        return {static_cast<double>(can[component].Re), static_cast<double>(can[component].Im)};
    }

    QTemporaryDir dir;
    QString path;
    RecordingHost host;
    Model model;
    CalculationSession session{model};
};

// The cantilever with 100 kg at its tip in every arrangement of its
// records: two of 50 kg at the tip; 30, 30 and 40 kg within half an element
// of the tip on a coarse mesh; 50 kg at the tip and 50 kg on a section of
// length 0 after it; 50 kg on a section of length 0 before the free start
// of a cantilever clamped at its end and 50 kg of the start's own section.
// The last record alone (50 or 40 kg) gives 19 % and 22 % less.
TEST_F(MassFixture, MassesOnOneNodeAddUp)
{
    struct Case
    {
        const char *fixture;
        int elements;
        double station; // of the tip
    };
    for (const Case &c :
         {Case{"TwoMassesAtTheTip.kzt", 40, 2.0}, Case{"ThreeMassesOnACoarseMesh.kzt", 10, 2.0},
          Case{"MassOnAZeroLengthSectionAtTheTip.kzt", 40, 2.0},
          Case{"MassesBeforeTheFreeStart.kzt", 40, 0.0}}) {
        SCOPED_TRACE(c.fixture);
        ASSERT_TRUE(Done(Run(QString::fromLatin1(c.fixture))));
        EXPECT_TRUE(QFile::exists(ResultTextFile::ResultFileName(path)));
        const TLR &tip = MassNode();
        EXPECT_DOUBLE_EQ(tip.Station, c.station);
        const double expected = F / (1 / TipCompliance - 100.0 * Omega * Omega);
        const Complex wn = Result(tip.NodeDisplacements, 1);
        EXPECT_NEAR(wn.real(), expected, MeshTolerance(c.elements) * expected);
        EXPECT_NEAR(wn.imag(), 0.0, 1e-9 * expected);
    }
}

// Masses, rotary inertias and dampers of two records add: 50 + 30 kg,
// 2 + 3 kg m2 about b, 400 + 200 N s/m on the n mass and 30 + 10 N m s/rad
// on the b inertia, under 1000 N and 500 N m at the tip. The tip's
// compliance for (Wn, Vb) under (Qn, Mb) is [[L^3/3EI + L/GA, -L^2/2EI],
// [-L^2/2EI, L/EI]] (a force along n turns the tip negatively about b); the
// masses add the stiffness K = diag(-M w^2 + i w c, -J w^2 + i w d), so
// (Wn, Vb) = (I + C K)^-1 C (Qn, Mb). Only the bending part of C[0][0] is
// lumped (1 / (16 n^2)); the terms in L^2 and L are exact.
TEST_F(MassFixture, RotaryInertiasAndDampersAddUp)
{
    ASSERT_TRUE(Done(Run(QStringLiteral("DampedMassesWithRotaryInertia.kzt"))));
    const double M = 80.0, J = 5.0, c = 600.0, d = 40.0, Mb = 500.0;
    const Complex C[2][2] = {{TipCompliance, -L * L / (2 * EI)}, {-L * L / (2 * EI), L / EI}};
    const Complex K[2] = {Complex(-M * Omega * Omega, Omega * c),
                          Complex(-J * Omega * Omega, Omega * d)};
    // A = I + C K, b = C f.
    const Complex A[2][2] = {{1.0 + C[0][0] * K[0], C[0][1] * K[1]},
                             {C[1][0] * K[0], 1.0 + C[1][1] * K[1]}};
    const Complex b[2] = {C[0][0] * F + C[0][1] * Mb, C[1][0] * F + C[1][1] * Mb};
    const Complex det = A[0][0] * A[1][1] - A[0][1] * A[1][0];
    const Complex wn = (A[1][1] * b[0] - A[0][1] * b[1]) / det;
    const Complex vb = (A[0][0] * b[1] - A[1][0] * b[0]) / det;

    const TLR &tip = MassNode();
    EXPECT_DOUBLE_EQ(tip.Station, L);
    // The lumped part is 4e-5 of the tip's compliance at 40 elements; the
    // answer moves by less than ten times that.
    constexpr double Tolerance = 4e-4;
    EXPECT_LT(std::abs(Result(tip.NodeDisplacements, 1) - wn), Tolerance * std::abs(wn))
        << Result(tip.NodeDisplacements, 1) << " against " << wn;
    EXPECT_LT(std::abs(Result(tip.NodeRotations, 2) - vb), Tolerance * std::abs(vb))
        << Result(tip.NodeRotations, 2) << " against " << vb;
}

// Two records that cannot act as one are refused before anything is solved,
// as a record outside its section is: the run writes no result file and
// names both records and the node.
TEST_F(MassFixture, MassesThatCannotActAsOneAreRefused)
{
    struct Case
    {
        const char *fixture;
        const char *message;
    };
    for (const Case &c :
         {Case{"AddedMassesAtDifferentOffsets.kzt",
               "Member 0, section 0, record \"0;H;2;50;50;50;0;0;0;0;0;0;0;0;0;0;0;0;0;\" and "
               "section 0, record \"0;H;1,95;50;50;50;0;0;0;0;0;0;0;0,1;0;0;0;0;0;\" fall on one "
               "node, at 2 m along the member: added masses at different offsets (nk, bk, bn, "
               "nb) do not act as one; merge them, or place them apart on a finer mesh"},
          Case{"TwoSprungMassesOnOneNode.kzt",
               "Member 0, section 0, record \"0;A;2;20;20;20;1e5;1e5;1e5;0;0;0;0;0;0;0;0;0;0;\" "
               "and section 1, record \"1;A;0;30;30;30;2e5;2e5;2e5;0;0;0;0;0;0;0;0;0;0;\" fall "
               "on one node, at 2 m along the member: a node holds one sprung mass; merge them, "
               "or place them apart on a finer mesh"}}) {
        SCOPED_TRACE(c.fixture);
        const RunOutcome run = Run(QString::fromLatin1(c.fixture));
        EXPECT_FALSE(run.Done);
        EXPECT_TRUE(run.Message.contains(QString::fromUtf8(c.message)))
            << run.Message.toStdString();
        EXPECT_FALSE(QFile::exists(ResultTextFile::ResultFileName(path)));
        EXPECT_TRUE(model.Beam.Built().Records.empty());
    }
}

// The refusal in German and Russian.
TEST_F(MassFixture, TheRefusalSpeaksTheUsersLanguage)
{
    model.State.LanguageIndex = 1;
    RunOutcome run = Run(QStringLiteral("TwoSprungMassesOnOneNode.kzt"));
    EXPECT_TRUE(run.Message.contains(QString::fromUtf8(
        "liegen auf einem Knoten, bei 2 m entlang des Balkens: ein Knoten trägt nur eine "
        "gefederte Masse; fassen Sie sie zusammen")))
        << run.Message.toStdString();
    model.State.LanguageIndex = 3;
    run = Run(QStringLiteral("AddedMassesAtDifferentOffsets.kzt"));
    EXPECT_TRUE(run.Message.contains(
        QString::fromUtf8("попадают в один узел, на 2 м вдоль балки: присоединённые массы с "
                          "разными смещениями (nk, bk, bn, nb) не действуют как одна")))
        << run.Message.toStdString();
}

// Offsets that differ by their rounding only (IsSameMagnitude) act as one:
// 0.1 and 0.10004 m.
TEST_F(MassFixture, OffsetsEqualToTheirRoundingAddUp)
{
    using sections::Record;
    sections::MakeSingleBeam(model,
                             {{sections::Straight(0, L, 10, 0, {0, 2.1e11, 8.1e10}),
                               sections::Values(0, 1e-2, 0, 1e-5, 1e-5),
                               Record(0, {"H", "2", "50", "50", "50", "0", "0", "0", "0.1", "0",
                                          "0", "0", "0.2", "0", "0", "0.3", "0", "0"}),
                               Record(0, {"H", "1.95", "50", "50", "50", "0", "0", "0", "0.10004",
                                          "0", "0", "0", "0.2", "0", "0", "0.3", "0", "0"})}});
    model.Beam.BuildMember(model.View, LoadPass::Harmonic, AfterBuild::KeepScheme);
    const TLR &tip = MassNode();
    EXPECT_EQ(tip.AddedMass.Axes[1][0], 100.0);
}

// In a frame: the massless 2 m cantilever made of two members of 1 m
// joined almost rigidly (1e-12 m/N and rad/N m, 2e-6 of the tip's
// compliance), two added masses of 50 kg at the far member's tip: the
// closed form of the single beam. Two sprung masses there refuse the frame,
// naming both.
TEST(MassesInAFrame, AddUpOrAreRefused)
{
    using namespace frames;
    const sections::Material massless{0, 2.1e11, 8.1e10};
    const int elements = 20; // per member
    const auto member = [&](const QStringList &records) {
        const QStringList section{sections::Straight(0, 1.0, elements, 0, massless),
                                  sections::Values(0, 1e-2, 0, 1e-5, 1e-5)};
        return section + records;
    };
    const mR stiff{1e-12, 1e-12, 1e-12, 1e-12, 1e-12, 1e-12};
    const auto run = [&](Model &model, const QString &mass) {
        StartFrame(model, model.Host());
        model.View.eW = QString::number(Omega);
        AddMember(model, {member({Clamp(0, 0.0, 1e99)})});
        AddMember(model, {member({PointLoad(0, 1.0, 0, F, 0), mass, mass})}, 1.0, 0.0);
        model.Store.MemberJoints(0) = {Joint({0, 1.0, 0, 1}, {1, 0.0, 0, 0}, stiff, stiff)};
        Commit(model);
        return model.Frame.CalculateFrame();
    };
    {
        FrameHost host;
        Model model;
        model.SetHost(&host);
        ASSERT_TRUE(Done(run(model, sections::Record(0, {"H", "1", "50", "50", "50"}))));
        const double expected = F / (1 / TipCompliance - 100.0 * Omega * Omega);
        EXPECT_NEAR(SnapshotAt(model, 1, 1.0).Displacements[1], expected,
                    MeshTolerance(2 * elements) * expected);
    }
    {
        FrameHost host;
        Model model;
        model.SetHost(&host);
        const RunOutcome refused =
            run(model, sections::Record(0, {"A", "1", "50", "50", "50", "1e5", "1e5", "1e5"}));
        EXPECT_FALSE(refused.Done);
        EXPECT_TRUE(refused.Message.contains(
            "Member 1, section 0, record \"0;A;1;50;50;50;1e5;1e5;1e5;\" and section 0, record "
            "\"0;A;1;50;50;50;1e5;1e5;1e5;\" fall on one node, at 1 m along the member: a node "
            "holds one sprung mass"))
            << refused.Message.toStdString();
    }
}

} // namespace
