// Sections written by the dialogs' record builders, taken into a member as
// the main window appends them, built and calculated: the answers of beam
// theory come out.
#include "Model.h"
#include "SectionRecordLines.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <cmath>

namespace {

const SixValueTexts Zeros{"0", "0", "0", "0", "0", "0"};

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

class NewSectionMechanics : public ::testing::Test
{
protected:
    void SetUp() override
    {
        model.SetHost(&host);
        model.State.LanguageIndex = LanguageEnglishIndex;
    }

    // One section as the new-section dialog hands it over, with the section
    // index in front as the main window adds it; calculated statically.
    void Calculate(const QStringList &lines)
    {
        QStringList section;
        for (const QString &line : lines)
            section.append(QStringLiteral("0;") + line);
        model.Store.ResetModel(true);
        const int member = model.Store.AppendMember();
        model.Store.SectionRecords(member) = {section};
        model.Store.CurrentMember = member;
        model.View.eW = QStringLiteral("0");
        model.Beam.BuildMember(model.View, LoadPass::Harmonic, AfterBuild::KeepScheme);
        ASSERT_TRUE(model.Beam.Recalculate());
        EXPECT_TRUE(host.Messages.empty()) << host.Messages.join(" | ").toStdString();
    }

    double DisplacementN(size_t node) const
    {
        return static_cast<double>(model.Beam.Built().Records.at(node).NodeDisplacements[1].Re);
    }

    static constexpr int LanguageEnglishIndex = 2;
    AnsweringHost host;
    Model model;
};

// Cantilever of 2 m, clamped at 0, P = 1000 N along n at its tip:
// PL^3/3EI + PL/GA = 1.905e-4 + 1.23e-6 = 1.917e-4 m. The solver lumps each
// half element's flexibility at its middle, which misses PL^3/(48 EI n^2):
// 6e-4 of the bending part at 10 elements, well within 0.5 %.
TEST_F(NewSectionMechanics, CantileverTipDeflection)
{
    const double L = 2.0, P = 1000.0, A = 0.02, I = 6.6667e-5, E = 2.1e11, G = 8.1e10;
    Calculate(
        {GeometryRecordLine({StraightSection, "2", "0", "", "10"},
                            {"7850", "2.1e11", "8.1e10", "0", "0"}),
         DirectSectionRecordLine({"0.02", "6.6667e-5", "6.6667e-5", "0", "0", "0", "0"}, "1"),
         SupportRecordLine(SupportButton::Rigid, "0",
                           {"1e99", "1e99", "1e99", "1e99", "1e99", "1e99"}),
         LoadRecordLine(LoadButton::PointForce, "2", {"0", "1000", "0", "0", "0", "0"}, Zeros)});

    const double expected = P * L * L * L / (3 * E * I) + P * L / (G * A);
    EXPECT_NEAR(expected, 1.917e-4, 0.001e-4);
    EXPECT_NEAR(DisplacementN(10), expected, 0.005 * expected);
}

// A free beam of 4 m on a foundation with all six moduli 1e6 under a uniform
// qn = 1000 N/m: it sinks as a whole by q/k = 1e-3 m, without bending, at
// every node. The foundation and the load are lumped alike, so only
// rounding separates the nodes: within 0.1 %.
TEST_F(NewSectionMechanics, BeamOnFoundationSinksUniformly)
{
    const SixValueTexts moduli{"1e6", "1e6", "1e6", "1e6", "1e6", "1e6"};
    const SixValueTexts load{"0", "1000", "0", "0", "0", "0"};
    Calculate({GeometryRecordLine({StraightSection, "4", "0", "", "40"},
                                  {"7850", "2,1e11", "8,1e10", "0", "0"}),
               DirectSectionRecordLine({"0.02", "6.6667e-5", "6.6667e-5", "0", "0", "0", "0"}, "1"),
               SupportRecordLine(SupportButton::Foundation, "0", moduli),
               LoadRecordLine(LoadButton::Distributed, "0", load, load)});

    const double expected = 1000.0 / 1e6;
    for (size_t node = 0; node <= 40; ++node)
        EXPECT_NEAR(DisplacementN(node), expected, 0.001 * expected) << node;
}

} // namespace
