// A member drawn from its element records: polyline, supports chosen by
// their stiffnesses, loads, masses, foundation, start star, frame axes.
#include "BeamScheme.h"
#include "NumberFormatError.h"
#include "ResultRecords.h"
#include "SchemeColours.h"
#include "ViewRecords.h"
#include "support/SchemeTestKit.h"

#include <gtest/gtest.h>

using namespace records;

namespace {

const QString Rigid = "1e99";

// Ox 100, Oy 300, 100 pixels per metre: a member of 2 m in 8 elements runs
// from (100, 300) to (300, 300), a node every 25 pixels.
class BeamSchemeDrawing : public ::testing::Test
{
protected:
    QStringList Member(const QStringList &attachments)
    {
        QStringList section = {Straight(0, 2.0, 8), Values(0, 1e-2, 1e-5, 1e-5)};
        section.append(attachments);
        return section;
    }

    void DrawBeam(const QStringList &attachments)
    {
        bench.MakeSingleBeam(Member(attachments));
        bench.Build();
        bench.DrawScheme();
    }

    uint32_t At(int x, int y) const { return ColourAt(bench.image, x, y); }
    uint32_t Quantity(int q) const
    {
        return bench.scheme.QuantityColours[static_cast<size_t>(q - 1)];
    }

    SchemeBench bench;
};

// Every kind of attachment on one member, each where its position puts it.
TEST_F(BeamSchemeDrawing, MemberWithSupportsLoadsMassesAndFoundation)
{
    DrawBeam({Record(0, {"6", "0", Rigid, Rigid, Rigid, Rigid, Rigid, Rigid}),
              Record(0, {"8", "1", "0", Rigid, "0", "0", "0", Rigid}),
              Record(0, {"6", "2", "0", Rigid, Rigid, "0", "0", "0"}),
              Record(0, {"q", "0.5", "0", "1000", "0"}),
              Record(0, {"o", "0", "0", "500", "0", "0", "0", "0", "0", "500", "0", "0", "0", "0"}),
              Record(0, {"H", "1.5", "10", "10", "10", "0", "0", "0"}),
              Record(0, {"A", "0.25", "5", "5", "5", "1e5", "1e5", "1e5"}),
              Record(0, {"9", "0", "1e5", "1e5", "1e5", "0", "0", "0", "1e5", "1e5", "1e5", "0",
                         "0", "0"})});

    EXPECT_EQ(bench.scheme.MemberOriginX, 100);
    EXPECT_EQ(bench.scheme.MemberOriginY, 300);
    EXPECT_EQ(At(137, 300), White); // the member, width 3
    EXPECT_EQ(At(137, 301), White);
    // All rotations held at the start: clamped, foot to the left below.
    EXPECT_EQ(At(90, 330), White);
    EXPECT_EQ(At(100, 285), White);
    // A rotation held inside the member: hinged.
    EXPECT_EQ(At(200, 303), HighlightedAccentColour);
    EXPECT_EQ(At(200, 312), White);
    // Translations only at the end: pinned, the triangle's base below.
    EXPECT_EQ(At(300, 318), White);
    EXPECT_EQ(At(295, 310), White);
    // The point force along n points down from its node at 0.5 m.
    EXPECT_EQ(At(150, 325), Quantity(4));
    // The uniform load: red strokes above the nodes.
    EXPECT_EQ(At(175, 270), NormalLoadColour);
    // The masses at 1.5 m (added) and 0.25 m (sprung) with their filled boxes.
    EXPECT_EQ(At(250, 283), MassFillColour);
    EXPECT_EQ(At(125, 277), MassFillColour);
    // Foundation marks below the nodes.
    EXPECT_EQ(At(175, 304), FoundationColour);
    // The yellow star at the start, drawn last.
    EXPECT_EQ(At(110, 300), StartStarColour);
    EXPECT_EQ(At(100, 290), StartStarColour);
    EXPECT_EQ(At(95, 305), StartStarColour);
    // The legend of the cleared scheme.
    EXPECT_EQ(At(30, 15), LegendColour);
}

// The static view draws loads grey.
TEST_F(BeamSchemeDrawing, StaticViewDrawsLoadsGrey)
{
    bench.model.View.rG_R = 1;
    DrawBeam(
        {Record(0, {"q", "0.5", "0", "1000", "0"}),
         Record(0, {"o", "0", "0", "500", "0", "0", "0", "0", "0", "500", "0", "0", "0", "0"})});
    EXPECT_EQ(At(150, 325), SchemeGrey);
    EXPECT_EQ(At(175, 270), SchemeGrey);
    EXPECT_EQ(CountColour(bench.image, NormalLoadColour), 0);
    EXPECT_EQ(CountColour(bench.image, Quantity(4)), 0);
}

// A clamp at the member's end is turned by half a turn: its foot and hatch
// still sit below, pointing outward to the right.
TEST_F(BeamSchemeDrawing, ClampAtTheEndFacesOutward)
{
    DrawBeam({Record(0, {"6", "2", Rigid, Rigid, Rigid, Rigid, Rigid, Rigid})});
    EXPECT_EQ(At(310, 330), White);
    EXPECT_EQ(At(290, 330), Black);
    EXPECT_EQ(At(300, 285), White);
}

// A clamp with a rotation left free at the start is drawn hinged; a support
// without any stiffness draws nothing.
TEST_F(BeamSchemeDrawing, SupportSymbolFollowsTheStiffnesses)
{
    DrawBeam({Record(0, {"6", "0", Rigid, Rigid, Rigid, Rigid, "0", Rigid}),
              Record(0, {"8", "1", "0", "0", "0", "0", "0", "0"})});
    EXPECT_EQ(At(101, 304), HighlightedAccentColour);
    EXPECT_EQ(At(90, 330), Black);
    EXPECT_EQ(ColoursIn(bench.image, QRect(190, 305, 21, 40)), (std::set<uint32_t>{Black}));
}

// Only a support whose motion is prescribed shows the excitation mark; the
// loaded support before it, whose node the builder flags with zero motions,
// does not.
TEST_F(BeamSchemeDrawing, ExcitedSupportShowsItsMark)
{
    DrawBeam(
        {Record(0, {"6", "1", "0", Rigid, Rigid, "0", "0", "0"}),
         Record(0, {"6", "2", "0", Rigid, Rigid, "0", "0", "0"}),
         Record(0, {"w", "2", "0", "0.01", "0"}),
         Record(0, {"o", "0", "0", "500", "0", "0", "0", "0", "0", "500", "0", "0", "0", "0"})});
    ASSERT_TRUE(bench.model.Beam.Built().Records[4].SupportMotions.Present);
    EXPECT_FALSE(ColoursIn(bench.image, QRect(190, 330, 21, 30)).count(ExcitationColour));
    EXPECT_TRUE(ColoursIn(bench.image, QRect(290, 330, 21, 30)).count(ExcitationColour));
}

// In a frame the axes stand at the screen origin, x reaching to the image's
// right edge; a frame member's origin comes from its view record.
TEST_F(BeamSchemeDrawing, FrameAxesAndMemberOrigin)
{
    bench.MakeFrame({Member({})}, {MemberView(1.0, 0.5)});
    bench.Build();
    bench.model.State.RedrawingAllMembers = true;
    bench.DrawScheme();

    EXPECT_EQ(At(100, 360), SchemeGrey); // y axis, pointing down the screen
    EXPECT_EQ(At(100, 240), SchemeGrey);
    EXPECT_EQ(At(120, 280), SchemeGrey); // z axis, oblique
    EXPECT_EQ(At(80, 320), SchemeGrey);
    EXPECT_EQ(At(700, 300), SchemeGrey); // x axis up to W - 15
    EXPECT_EQ(At(787, 300), Black);
    EXPECT_TRUE(ColoursIn(bench.image, QRect(770, 280, 15, 14)).count(SchemeTextColour));
    // The member starts at X0 = 1 m, Y0 = 0.5 m below the origin; no clearing.
    EXPECT_EQ(bench.scheme.MemberOriginX, 200);
    EXPECT_EQ(bench.scheme.MemberOriginY, 350);
    EXPECT_EQ(At(250, 350), White);
    EXPECT_EQ(At(30, 15), Black);

    // A member opened for editing shows no axes.
    bench.image.fill(Qt::black);
    bench.model.State.MemberEditMode = true;
    bench.model.State.RedrawingAllMembers = false;
    bench.DrawScheme();
    EXPECT_EQ(At(100, 360), Black);
    EXPECT_EQ(At(150, 300), White);
}

TEST_F(BeamSchemeDrawing, RingMemberGetsItsClosingLine)
{
    bench.MakeSingleBeam(Member({}));
    bench.model.Store.RingFlags(0) = 1;
    bench.Build();
    bench.DrawScheme();
    EXPECT_GT(CountColour(bench.image, RingLineColour), 50);
}

// Nothing is drawn in the batch and result-file runs, nor for a member
// whose ring flag is above 1 in a project of several members.
TEST_F(BeamSchemeDrawing, NothingDrawnWhenNotToBeShown)
{
    bench.MakeFrame({Member({}), Member({})}, {MemberView(0, 0), MemberView(0, 1)});
    bench.Build();
    const QImage untouched = bench.image;
    for (int mode : {RunBatch, RunFrameFile, RunBeamFile}) {
        bench.model.State.RunMode = mode;
        bench.DrawScheme();
        EXPECT_EQ(bench.image, untouched) << mode;
    }
    bench.model.State.RunMode = RunInteractive;
    bench.model.Store.RingFlags(0) = 2;
    bench.DrawScheme();
    EXPECT_EQ(bench.image, untouched);
}

// No elements, or a scale of 0: only the cleared scheme. Element counts and
// snapshot rows that claim more than exists are read no further than exists.
TEST_F(BeamSchemeDrawing, NoMemberToDrawAndShortArrays)
{
    bench.MakeSingleBeam(Member({}));
    bench.DrawScheme();
    EXPECT_EQ(ColoursIn(bench.image, bench.image.rect()),
              (std::set<uint32_t>{Black, LegendColour}));

    bench.Build();
    bench.model.View.e_03 = QStringLiteral("0");
    bench.DrawScheme();
    EXPECT_EQ(ColoursIn(bench.image, bench.image.rect()),
              (std::set<uint32_t>{Black, LegendColour}));

    bench.model.View.e_03 = QStringLiteral("100");
    bench.model.Beam.Working().LastElement = 50;
    bench.model.State.SnapshotGeometry = true;
    bench.model.Results.MemberResultSnapshots = {std::vector<TXYF>(3)};
    bench.model.Builder.SpanLoadRows.resize(2);
    bench.DrawScheme();
    EXPECT_EQ(At(300, 300), White);
}

// After a calculation the member is drawn where its snapshot puts the nodes.
TEST_F(BeamSchemeDrawing, SnapshotGeometryPlacesTheNodes)
{
    bench.MakeSingleBeam(Member({}));
    bench.Build();
    std::vector<TXYF> row(bench.model.Beam.Built().Records.size());
    for (size_t e = 0; e < row.size(); ++e) {
        row[e].Node = bench.model.Beam.Built().Records[e].Coordinates;
        row[e].Node[1] = 0.5;
    }
    bench.model.Results.MemberResultSnapshots = {row};
    bench.model.State.SnapshotGeometry = true;
    bench.DrawScheme();
    EXPECT_EQ(At(200, 250), White);
    EXPECT_EQ(At(200, 300), Black);
}

TEST_F(BeamSchemeDrawing, ViewEditThatIsNotANumberIsReported)
{
    bench.MakeSingleBeam(Member({}));
    bench.model.View.e_01 = QStringLiteral("1O0");
    EXPECT_THROW(bench.DrawScheme(), NumberFormatError);
}

TEST(BeamOrigin, ReadsTheStartPointOfAViewRecord)
{
    const NumberLocale locale{u','};
    EXPECT_EQ(ParseBeamOrigin(QStringLiteral("E1;1,5;-2.25;30;100;"), locale),
              (std::array<double, 3>{1.5, -2.25, 30.0}));
    EXPECT_EQ(ParseBeamOrigin(QStringLiteral("E1;2"), locale), (std::array<double, 3>{2.0, 0, 0}));
    EXPECT_THROW(ParseBeamOrigin(QStringLiteral("E1;x;0;0"), locale), NumberFormatError);
}

} // namespace
