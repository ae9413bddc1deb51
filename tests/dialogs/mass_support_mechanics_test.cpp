// Sections whose masses, support offsets and kinematic loads were written by
// the table editor's record work, joined into record lines as the commit
// joins the work table, built and calculated: the answers of beam dynamics.
#include "MassList.h"
#include "Model.h"
#include "SectionRecordLines.h"
#include "SupportRecordEdits.h"
#include "support/RecordRows.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <cmath>

namespace {

class AnsweringHost : public ModelHost
{
public:
    PromptResult ask(const QString &text, const QString &, PromptButtons buttons) override
    {
        Messages.append(text);
        return DefaultAnswer(buttons);
    }
    QStringList Messages;
};

// The lines of section 0 as the table editor holds them.
std::vector<QStringList> SectionRows(const QStringList &lines)
{
    QStringList indexed;
    for (const QString &line : lines)
        indexed.append(QStringLiteral("0;") + line);
    return Rows(indexed);
}

// Steel-like beam: A 8e-3 m², rho 7800, I 5e-6 m⁴, E 2.1e11, shear rigid.
constexpr double L = 3.0, A = 8e-3, Rho = 7800.0, I = 5e-6, E = 2.1e11, P = 500.0;

QStringList Beam(const QString &length, const QString &elements)
{
    return {GeometryRecordLine({StraightSection, length, "0", "", elements},
                               {"7800", "2.1e11", "1e20", "0", "0"}),
            DirectSectionRecordLine({"8e-3", "5e-6", "5e-6", "0", "0", "0", "0"}, "1")};
}

// Pinned at 0 (three translations held), a roller at 3 (n and b held), 500 N
// across the beam at midspan.
std::vector<QStringList> SimplySupported()
{
    QStringList lines = Beam("3", "30");
    lines << "8;0;1e99;1e99;1e99;0;0;0;"
          << "8;3;0;1e99;1e99;0;0;0;"
          << LoadRecordLine(LoadButton::PointForce, "1.5", {"0", "500", "0", "0", "0", "0"}, {});
    return SectionRows(lines);
}

class MassSupportMechanics : public ::testing::Test
{
protected:
    void SetUp() override
    {
        model.SetHost(&host);
        model.State.LanguageIndex = 2;
    }

    // The rows joined as the commit joins them, calculated at omega.
    void Calculate(const std::vector<QStringList> &rows, const QString &omega)
    {
        QStringList section;
        for (const QStringList &row : rows)
            section.append(row.join(u';') + u';');
        model.Store.ResetModel(true);
        const int member = model.Store.AppendMember();
        model.Store.SectionRecords(member) = {section};
        model.Store.CurrentMember = member;
        model.View.eW = omega;
        model.Beam.BuildMember(model.View, LoadPass::Harmonic, AfterBuild::KeepScheme);
        ASSERT_TRUE(model.Beam.Recalculate());
        EXPECT_TRUE(host.Messages.empty()) << host.Messages.join(" | ").toStdString();
    }

    double DisplacementN(size_t node) const
    {
        return static_cast<double>(model.Beam.Built().Records.at(node).NodeDisplacements[1].Re);
    }

    AnsweringHost host;
    Model model;
};

// Midspan receptance of a pinned beam: G = [tan(bL/2) - tanh(bL/2)] / (4 EI b^3),
// b^4 = rho A w^2 / EI.
double MidspanReceptance(double omega)
{
    const double beta = std::pow(Rho * A * omega * omega / (E * I), 0.25);
    return (std::tan(beta * L / 2) - std::tanh(beta * L / 2)) / (4 * E * I * std::pow(beta, 3));
}

// 30 lumped elements at 40 rad/s, far below the first natural frequency
// (about 200 rad/s): the lumping stays within 0.5 %.
TEST_F(MassSupportMechanics, BareBeamAtFortyRadiansPerSecond)
{
    const double expected = MidspanReceptance(40) * P;
    EXPECT_NEAR(expected, 2.905e-4, 0.001e-4);
    Calculate(SimplySupported(), "40");
    EXPECT_NEAR(DisplacementN(15), expected, 0.005 * expected);
}

// A sprung mass of 60 kg on 1.2e5 N/m at midspan acts as the dynamic
// stiffness Ka = -w^2 M k / (k - w^2 M): w = G F / (1 + G Ka).
TEST_F(MassSupportMechanics, SprungMassAtMidspan)
{
    std::vector<QStringList> rows = SimplySupported();
    MassList masses = MassList::FromRecords(rows);
    const int entry = masses.Add("A");
    masses.SetField(entry, MassPositionField, "1.5");
    masses.SetField(entry, 5, "60");    // Man
    masses.SetField(entry, 8, "1.2e5"); // Can
    masses.WriteInto(rows, 0);
    Calculate(rows, "40");

    const double w2 = 1600.0, m = 60.0, k = 1.2e5;
    const double ka = -w2 * m * k / (k - w2 * m);
    const double g = MidspanReceptance(40);
    const double expected = g * P / (1 + g * ka);
    EXPECT_NEAR(expected, 4.029e-4, 0.001e-4);
    EXPECT_NEAR(DisplacementN(15), expected, 0.005 * expected);
}

// An added mass of 100 kg along n at midspan: w = G F / (1 - w^2 M G).
TEST_F(MassSupportMechanics, AddedMassAtMidspan)
{
    std::vector<QStringList> rows = SimplySupported();
    MassList masses = MassList::FromRecords(rows);
    const int entry = masses.Add("H");
    masses.SetField(entry, MassPositionField, "1.5");
    masses.SetField(entry, 5, "100"); // Mhn
    masses.WriteInto(rows, 0);
    Calculate(rows, "40");

    const double g = MidspanReceptance(40);
    const double expected = g * P / (1 - 1600.0 * 100.0 * g);
    EXPECT_NEAR(expected, 3.203e-4, 0.001e-4);
    EXPECT_NEAR(DisplacementN(15), expected, 0.005 * expected);
}

// The roller made a spring of 2e5 N/m in the offset-support dialog, static:
// PL^3/48EI + P/4k, the midspan following half the spring's travel.
TEST_F(MassSupportMechanics, RollerOnASpringStatic)
{
    std::vector<QStringList> rows = SimplySupported();
    OffsetSupportTexts texts = OffsetSupportFields(rows[3]);
    texts[1] = "2e5"; // Cn
    ASSERT_TRUE(StoreOffsetSupport(rows, 3, texts).Changed);
    Calculate(rows, "0");

    const double k = 2e5;
    const double expected = P * L * L * L / (48 * E * I) + P / (4 * k);
    EXPECT_NEAR(expected, 8.929e-4, 0.001e-4);
    EXPECT_NEAR(DisplacementN(15), expected, 0.005 * expected);
}

// A cantilever of 2 m, free at 0 and clamped at 2, its clamp moved 1 mm along
// n at 60 rad/s: tip over base (cos l + cosh l) / (1 + cos l cosh l) with
// l = bL = 1.3602.
TEST_F(MassSupportMechanics, CantileverShakenAtItsClamp)
{
    QStringList lines = Beam("2", "40");
    lines << "6;2;1e99;1e99;1e99;1e99;1e99;1e99;";
    std::vector<QStringList> rows = SectionRows(lines);
    const QStringList positions = KinematicSupportPositions(rows);
    ASSERT_EQ(positions, QStringList({"2"}));
    ASSERT_EQ(AddKinematicLoads(rows, 0, {positions[0], {"0", "0.001", "0", "0", "0", "0"}}).size(),
              1u);
    Calculate(rows, "60");

    const double lambda = std::pow(Rho * A * 3600.0 / (E * I), 0.25) * 2.0;
    EXPECT_NEAR(lambda, 1.3602, 0.0001);
    const double expected =
        (std::cos(lambda) + std::cosh(lambda)) / (1 + std::cos(lambda) * std::cosh(lambda));
    EXPECT_NEAR(expected, 1.5939, 0.0001);
    const double base = DisplacementN(40);
    EXPECT_NEAR(base, 0.001, 1e-6);
    EXPECT_NEAR(DisplacementN(0) / base, expected, 0.005 * expected);
}

} // namespace
