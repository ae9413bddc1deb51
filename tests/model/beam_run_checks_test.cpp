// The beam run's checks and refusals, what it tells the user and what it
// leaves behind when it does not calculate.
#include "LanguageTexts.h"
#include "Model.h"
#include "ModelBuildError.h"
#include "NumberFormatError.h"
#include "OutcomeChecks.h"
#include "QtPrinters.h"
#include "RefusalTexts.h"
#include "SectionText.h"
#include "support/ScriptedHost.h"

#include <gtest/gtest.h>
#include <optional>

using namespace sections;

namespace {

// The language index passed to LanguageText and MechanismText, so the expected messages are the
// same strings the run puts together.
constexpr int English = 2;

// The expected text for an entry, taken from the same table the run reads; the tests compare
// messages word for word.
QString Entry(TextId entry)
{
    return LanguageText(English, entry);
}

// The refusal of a frequency, with the refused entry filled into the text's placeholder, as it was
// typed and with its spaces kept.
QString FrequencyRefused(const QString &text)
{
    return LanguageText(English, TextId::InvalidFrequency).arg(text);
}

// The text that calls a member a mechanism, for the member and component the run reports.
QString Mechanism(int member, int component)
{
    return MechanismText(English, member, component);
}

// Records in the project's stored form. Pinned and Roller differ only in the field after the side,
// which is held (1e99) in one and free (0) in the other. Load puts 1000 in the slot that the frame
// test's harmonic shear of -500 comes from.
const QString Beam = Straight(0, 2.0, 4);
const QString Section = Values(0, 0.01, 0, 2e-5, 3e-5);
const QString Pinned = "0;6;0;1e99;1e99;1e99;1e99;0;0;";
const QString Roller = "0;6;2;0;1e99;1e99;1e99;0;0;";
const QString Load = "0;q;1;0;1000;0;";

// One run of the checks. The first three fields hold the member's sections, each a list of
// records, and the frequency text. The scripted answers go in the order the questions come, and
// the messages expected are listed in the order shown. The last fields give whether the run
// calculated, and the ring flag before the run and after it.
struct CheckCase
{
    const char *name;
    std::vector<QStringList> sections;
    QString eW;
    std::vector<PromptResult> answers;
    QStringList messages;
    bool solved;
    int8_t ring = 0;
    int8_t ringAfter = 0;
};

class BeamRunChecks : public ::testing::TestWithParam<CheckCase>
{
};

// Each case builds the member, sets its ring flag, frequency and run mode, then runs Recalculate
// as the window would show it. The answers are assigned after the build, so only the run's own
// questions use them.
TEST_P(BeamRunChecks, TellsWhatIsMissingAndSolvesOnlyASoundBeam)
{
    const CheckCase &c = GetParam();
    ScriptedHost host;
    Model model;
    model.SetHost(&host);
    MakeSingleBeam(model, c.sections);
    model.Store.RingFlags(0) = c.ring;
    model.View.eW = c.eW;
    model.State.RunMode = RunBeamFile;
    model.Beam.BuildMember(model.View, LoadPass::Harmonic, AfterBuild::KeepScheme);
    host.Answers.assign(c.answers.begin(), c.answers.end());

    // What the window shows: the questions of the run, then its refusal.
    EXPECT_EQ(ShownAsWindow(host, model.Beam.Recalculate()).Done, c.solved);
    EXPECT_EQ(host.MessageTexts(), c.messages);
    // The ring question has its own caption; every other message goes under the please-check
    // caption.
    for (const HostMessage &message : host.Messages)
        EXPECT_EQ(message.Caption,
                  Entry(message.Text == Entry(TextId::NotARing) ? TextId::CheckRingEnds
                                                                : TextId::PleaseCheck));
    EXPECT_EQ(model.State.Calculated, c.solved);
    // A ring answered Ok is calculated open and loses its flag (1 -> 0), while Cancel keeps the
    // flag and does not calculate.
    EXPECT_EQ(model.Store.RingFlags(0), c.ringAfter);
    // A run that did not calculate writes no result file and leaves no
    // results that look calculated.
    EXPECT_EQ(model.State.ResultFileState, c.solved ? 1 : 0);
    EXPECT_EQ(model.State.SnapshotGeometry, c.solved);
    const bool hasResults = !model.Results.MemberResultSnapshots.empty() &&
                            !model.Results.MemberResultSnapshots[0].empty();
    EXPECT_EQ(hasResults, c.solved);
    EXPECT_EQ(host.ResultDraws.size(), c.solved ? 1u : 0u);
    // Whatever happened, the main window and eW are enabled again.
    EXPECT_TRUE(host.MainWindowIsEnabled());
    // The frequency edit may never have been toggled, leaving no record; if it was toggled, the
    // last state must be enabled.
    EXPECT_TRUE(host.FrequencyEditEnabled.empty() || host.FrequencyEditEnabled.back());
    EXPECT_TRUE(model.State.CalculationIdle);
}

// Answers for the scripted host: Ok carries on past a question, Cancel stops the run there.
const auto Ok = PromptResult::Ok;
const auto Cancel = PromptResult::Cancel;

// Accepting too few supports leads to the mechanism message for member 0, component 1. A frequency
// of "12,5" needs no support question at all. " ,5 " is accepted, since the spaces and a bare
// comma fraction are read as a number. A full 360 degree arc keeps its ring flag and asks nothing.
// The final lambda names each case by its name field.
INSTANTIATE_TEST_SUITE_P(
    Cases, BeamRunChecks,
    ::testing::Values(
        CheckCase{"Sound", {{Beam, Section, Pinned, Roller, Load}}, "0", {}, {}, true},
        CheckCase{
            "InnerSectionWithoutValues",
            {{Beam, Section, Pinned, Load}, {Straight(1, 1, 2)}, {Straight(2, 1, 2), Section}},
            "0",
            {},
            {Entry(TextId::SectionWithoutElasticity)},
            false},
        CheckCase{"LastElementWithoutValues",
                  {{Beam, Section, Pinned, Load}, {Straight(1, 1, 1)}},
                  "0",
                  {},
                  {Entry(TextId::SectionWithoutElasticity)},
                  false},
        CheckCase{"NoLoadNoSupport",
                  {{Beam, Section}},
                  "0",
                  {},
                  {Entry(TextId::MemberWithoutLoad), Entry(TextId::NotEnoughSupports)},
                  false},
        CheckCase{"NoLoad",
                  {{Beam, Section, Pinned, Roller}},
                  "0",
                  {},
                  {Entry(TextId::MemberWithoutLoad)},
                  false},
        CheckCase{"TooFewSupportsCancelled",
                  {{Beam, Section, Load}},
                  "0",
                  {Cancel},
                  {Entry(TextId::NotEnoughSupports)},
                  false},
        CheckCase{"TooFewSupportsAccepted",
                  {{Beam, Section, Load}},
                  "0",
                  {Ok},
                  {Entry(TextId::NotEnoughSupports), Mechanism(0, 1)},
                  false},
        CheckCase{"HarmonicNeedsNoSupports", {{Beam, Section, Load}}, "12,5", {}, {}, true},
        // One axial spring passes the question, yet holds nothing across.
        CheckCase{"OneAxialSpringIsEnoughForTheQuestion",
                  {{Beam, Section, "0;8;0;1;0;0;0;0;0;", Load}},
                  "0",
                  {},
                  {Mechanism(0, 1)},
                  false},
        // Along its axis the spring of 1 N/m holds the beam: the free ends'
        // weak springs change the result by 0.3 % only.
        CheckCase{"OneAxialSpringHoldsAnAxialLoad",
                  {{Beam, Section, "0;8;0;1;0;0;0;0;0;", "0;q;1;1000;0;0;"}},
                  "0",
                  {},
                  {},
                  true},
        CheckCase{"SupportMotionIsALoad",
                  {{Beam, Section, Pinned, "0;6;2;1e99;1e99;1e99;1e99;0;0;", "0;w;2;0;0,01;0;"}},
                  "0",
                  {},
                  {},
                  true},
        CheckCase{"FrequencyDash",
                  {{Beam, Section, Pinned, Roller, Load}},
                  "-",
                  {},
                  {FrequencyRefused("-")},
                  false},
        CheckCase{"FrequencyWithoutExponent",
                  {{Beam, Section, Pinned, Roller, Load}},
                  "1e",
                  {},
                  {FrequencyRefused("1e")},
                  false},
        CheckCase{"FrequencyLetters",
                  {{Beam, Section, Pinned, Roller, Load}},
                  "abc",
                  {},
                  {FrequencyRefused("abc")},
                  false},
        CheckCase{"FrequencyEmpty",
                  {{Beam, Section, Pinned, Roller, Load}},
                  "",
                  {},
                  {FrequencyRefused("")},
                  false},
        CheckCase{
            "FrequencyWithComma", {{Beam, Section, Pinned, Roller, Load}}, " ,5 ", {}, {}, true},
        CheckCase{"OpenRingCalculatedOpen",
                  {{Beam, Section, Pinned, Roller, Load}},
                  "0",
                  {Ok},
                  {Entry(TextId::NotARing)},
                  true,
                  1,
                  0},
        CheckCase{"OpenRingKept",
                  {{Beam, Section, Pinned, Roller, Load}},
                  "0",
                  {Cancel},
                  {Entry(TextId::NotARing)},
                  false,
                  1,
                  1},
        CheckCase{"ClosedRing",
                  {{Arc(0, 1, 360, 12), Section, "0;q;180;0;1000;0;", "0;8;0;1e99;1e99;1e99;0;0;0;",
                    "0;8;90;0;1e99;1e99;0;0;0;"}},
                  "0",
                  {},
                  {},
                  true,
                  1,
                  1}),
    [](const ::testing::TestParamInfo<CheckCase> &info) { return info.param.name; });

// A sound member, pinned and on a roller with one load, built once for every test here.
class BeamRunTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        model.SetHost(&host);
        MakeSingleBeam(model, {{Beam, Section, Pinned, Roller, Load}});
        model.Beam.BuildMember(model.View, LoadPass::Harmonic, AfterBuild::KeepScheme);
    }

    ScriptedHost host;
    Model model;
};

// An error inside a run reaches the caller, and the run has ended properly:
// windows enabled, idle again, nothing calculated.
TEST_F(BeamRunTest, ErrorsLeaveTheMainWindowEnabled)
{
    // The first run must succeed. Calculated is then cleared, so the check below shows that the
    // failing run left it unset.
    ASSERT_TRUE(model.Beam.Recalculate());
    model.State.Calculated = false;
    // The text "abc" in a load value makes the run throw NumberFormatError, which reaches the
    // caller rather than being turned into a message.
    model.Store.SectionRecords(0)[0][4] = "0;q;1;0;abc;0;";
    EXPECT_THROW(model.Beam.Recalculate(), NumberFormatError);
    EXPECT_TRUE(host.MainWindowIsEnabled());
    EXPECT_TRUE(host.FrequencyEditEnabled.back());
    EXPECT_TRUE(model.State.CalculationIdle);
    EXPECT_FALSE(model.State.Calculated);
    // The failed run leaves no built records that could be taken for results.
    EXPECT_TRUE(model.Beam.Built().Records.empty());

    // Working().LastElement is 1 while the stored member has 0 as its third value, which makes
    // CalculateBeam throw ModelBuildError. MainWindowEnabled is cleared first, so the check sees
    // only this second run.
    model.Store.SectionRecords(0)[0] = {Straight(0, 2.0, 0), Section, Pinned, Load};
    host.MainWindowEnabled.clear();
    model.Beam.Working().LastElement = 1; // as if built before the edit
    EXPECT_THROW(model.Beam.CalculateBeam(false, true), ModelBuildError);
    EXPECT_TRUE(host.MainWindowIsEnabled());
    EXPECT_TRUE(model.State.CalculationIdle);
}

// With the results calculated, a frequency step solves the built member
// again at the new frequency.
TEST_F(BeamRunTest, FrequencyStepsSolveAgain)
{
    // The window shows the new frequency in eW, then the run calculates.
    const auto step = [this](bool increase) {
        // Only a frequency step's refusal is shown as a message; a new text is written into eW,
        // and the built member is solved again at that frequency.
        const BeamRun::FrequencyStep frequency =
            increase ? model.Beam.IncreasedFrequency() : model.Beam.DecreasedFrequency();
        if (!frequency.Text) return ShownAsWindow(host, frequency.Refusal).Done;
        model.View.eW = *frequency.Text;
        return model.Beam.CalculateAtNewFrequency().Done;
    };
    // With the step "2,5", stepping up from 0 writes "2.5" back with a point, and the project is
    // marked modified.
    model.View.D_eW = "2,5";
    ASSERT_TRUE(model.Beam.Recalculate());
    // The record count is kept to show that the step solved the built member again rather than
    // building it anew.
    const size_t built = model.Beam.Built().Records.size();
    const double staticDeflection =
        static_cast<double>(model.Beam.Built().Records[2].NodeDisplacements[1].Re);
    // An edit of the text without a rebuild does not reach the results.
    model.Store.SectionRecords(0)[0][4] = "0;q;1;0;2000;0;";

    EXPECT_TRUE(step(true));
    EXPECT_EQ(model.View.eW, "2.5");
    EXPECT_TRUE(model.State.Modified);
    EXPECT_EQ(model.Beam.Built().Records.size(), built);
    const double harmonic =
        static_cast<double>(model.Beam.Built().Records[2].NodeDisplacements[1].Re);
    // The 2000 edited into the text at 940 would double the deflection. The harmonic one instead
    // grows by less than 0.1 %, so the solve used the built load.
    EXPECT_GT(harmonic, staticDeflection);
    EXPECT_LT(harmonic, 1.001 * staticDeflection);

    // A step of 4 down from 2.5 gives "0", not -1.5, and solves the static case again to within
    // 1e-12.
    model.View.D_eW = "4";
    EXPECT_TRUE(step(false));
    EXPECT_EQ(model.View.eW, "0");
    EXPECT_NEAR(static_cast<double>(model.Beam.Built().Records[2].NodeDisplacements[1].Re),
                staticDeflection, 1e-12 * staticDeflection);

    // An invalid step text is refused with the frequency message and leaves eW at "0".
    model.View.D_eW = "x";
    EXPECT_FALSE(step(true));
    EXPECT_EQ(host.MessageTexts(), QStringList{FrequencyRefused("x")});
    EXPECT_EQ(model.View.eW, "0");
}

// Static-only loads: a static pass, then the harmonic pass about the static
// position; in run mode 9 the result file is written after each pass.
TEST_F(BeamRunTest, StaticLoadsRunTheStaticThenDynamicSequence)
{
    // The trailing "S" makes the load static only, with -1000 in the slot that gives an axial
    // force. In RunBeamFile mode the result file state must be 1 after the sequence.
    model.Store.SectionRecords(0)[0].append("0;q;2;-1000;0;0;S;");
    model.State.RunMode = RunBeamFile;
    model.Beam.BuildMember(model.View, LoadPass::Harmonic, AfterBuild::KeepScheme);
    ASSERT_TRUE(model.State.StaticLoadsPresent);
    ASSERT_TRUE(model.Beam.Recalculate());
    EXPECT_EQ(model.State.ResultFileState, 1);
    const ResultSnapshots &results = model.Results;
    // The static pass holds the axial force, the harmonic passes do not.
    EXPECT_NEAR(static_cast<double>(results.StaticForceRotationResults[3][0]), -1000, 1e-6);
    EXPECT_NEAR(results.MemberResultSnapshots[0][3].Forces[0], 0, 1e-6);
    EXPECT_NEAR(results.ResultSnapshot[4].Preload, -1000, 1e-6);
    EXPECT_NEAR(results.MemberResultSnapshots[0][4].Preload, 0, 1e-12);
}

// A frame ignores static-only loads and shows no messages.
TEST_F(BeamRunTest, FramesIgnoreStaticLoadsAndStaySilent)
{
    // In frame mode CalculateBeam clears StaticLoadsPresent, solves once with the harmonic loads,
    // and asks and tells nothing.
    model.Store.FrameMode = true;
    model.Store.SectionRecords(0)[0].append("0;q;2;-1000;0;0;S;");
    model.Beam.BuildMember(model.View, LoadPass::Harmonic, AfterBuild::KeepScheme);
    ASSERT_TRUE(model.State.StaticLoadsPresent);
    EXPECT_TRUE(model.Beam.CalculateBeam(false, false));
    EXPECT_FALSE(model.State.StaticLoadsPresent);
    EXPECT_TRUE(host.Messages.empty());
    // Solved once, with the harmonic loads only: no axial force.
    EXPECT_NEAR(static_cast<double>(model.Beam.Built().Records[3].NodeForces[0].Re), 0, 1e-9);
    EXPECT_NEAR(model.Results.MemberResultSnapshots[0][3].Forces[1], -500, 1e-6);
}

// With a comma as the separator, a sign, a bare fraction, an exponent and spaces around the number
// are accepted. An empty text, a bare sign, an exponent without digits, a second separator, a
// second exponent and "inf" are refused.
TEST(IsValidNumberText, AcceptsNumbersOnly)
{
    const NumberLocale comma{u','};
    for (const char *valid : {"0", "12", "-3,5", ".5", "+,5", "1e3", "1,5E-2", " 7 "})
        EXPECT_TRUE(BeamRun::IsValidNumberText(valid, comma)) << valid;
    for (const char *invalid : {"", "-", "1e", "abc", "1,2,3", "1e3e4", "+", "1.5.", "inf"})
        EXPECT_FALSE(BeamRun::IsValidNumberText(invalid, comma)) << invalid;
}

} // namespace
