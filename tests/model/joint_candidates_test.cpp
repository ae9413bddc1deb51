// Where the members of a frame meet on the scheme: the joint candidates of
// the view Ox 50, Oy 340, m 100, and the joints stored from them.
#include "JointCandidates.h"
#include "JointEditing.h"
#include "JointFixtures.h"
#include "Model.h"
#include "QtPrinters.h"
#include "support/FrameModels.h"
#include "support/ProjectTestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <tuple>

using sections::Num;

namespace {

struct MemberShape
{
    double X0 = 0.0;
    double Y0 = 0.0;
    QStringList Sections;
};

MemberShape StraightMember(double X0, double Y0, double length, int elements, double turn = 0.0)
{
    return {X0, Y0, frames::SteelSection(0, length, elements, turn)};
}

// The view Ox 50, Oy 340, m 100 and the members with their node records,
// as a calculation leaves them.
void MakeFrame(Model &model, const std::vector<MemberShape> &members)
{
    model.Store.FrameMode = true;
    model.View.e_01 = QStringLiteral("50");
    model.View.e_02 = QStringLiteral("340");
    model.View.e_03 = QStringLiteral("100");
    for (const MemberShape &shape : members) {
        const int member = frames::AddMember(model, {shape.Sections});
        model.Store.MemberViewRecords(member) =
            QStringLiteral("E1;%1;%2;0;300;300;100;90;0;0;").arg(Num(shape.X0), Num(shape.Y0));
    }
    for (int member = 0; member < model.Store.MemberCount(); ++member) {
        model.Store.CurrentMember = member;
        model.Beam.BuildMember(model.View, LoadPass::Harmonic, AfterBuild::KeepScheme);
    }
}

class JointCandidatesTest : public ::testing::Test
{
protected:
    void MakeFrame(const std::vector<MemberShape> &members) { ::MakeFrame(model, members); }
    const std::vector<TQij> &Candidates() const { return model.Store.JointCandidates; }

    Model model;
};

struct CrossingCase
{
    const char *Name;
    std::vector<MemberShape> Members;
    QString Label;
    QPoint Pixel;
    double SnapRadius;
};

TEST(JointCandidateSearch, MembersThatMeetGiveOneCandidate)
{
    const std::vector<CrossingCase> cases{
        {"crossing inside elements",
         {StraightMember(0, 0, 3.0, 5), StraightMember(1.5, 0.75, 1.5, 3, 90)},
         "L0 = 1.500 m     L1 = 0.750 m",
         {200, 340},
         0.6},
        {"crossing at a node of both",
         {StraightMember(0, 0, 3.0, 6), StraightMember(1.5, 0.75, 1.5, 2, 90)},
         "L0 = 1.500 m     L1 = 0.750 m",
         {200, 340},
         0.75},
        {"a corner: the beam starts at the column's top",
         {StraightMember(0, 0, 3.0, 3, 90), StraightMember(0, -3.0, 4.0, 4)},
         "L0 = 3.000 m     L1 = 0.000 m",
         {50, 40},
         1.0},
        {"collinear, end to start",
         {StraightMember(0, 0, 2.0, 4), StraightMember(2.0, 0, 2.0, 4)},
         "L0 = 2.000 m     L1 = 0.000 m",
         {250, 340},
         0.5},
    };
    for (const CrossingCase &c : cases) {
        SCOPED_TRACE(c.Name);
        Model model;
        MakeFrame(model, c.Members);

        const std::vector<QPoint> markers = model.Joints.RefreshJointCandidates();
        ASSERT_EQ(model.Store.JointCandidates.size(), 1u);
        const TQij &candidate = model.Store.JointCandidates[0];
        EXPECT_EQ(candidate.Label, c.Label);
        EXPECT_EQ(QPoint(candidate.PixelX, candidate.PixelY), c.Pixel);
        EXPECT_EQ(candidate.PointA.Member, 0);
        EXPECT_EQ(candidate.PointA.Partner, 1);
        EXPECT_EQ(candidate.PointB.Member, 1);
        EXPECT_EQ(candidate.PointB.Partner, 0);
        EXPECT_DOUBLE_EQ(candidate.PointA.AngleOffset, 0.0);
        EXPECT_DOUBLE_EQ(candidate.PointB.AngleOffset, 0.0);
        EXPECT_FALSE(candidate.Active);
        EXPECT_DOUBLE_EQ(candidate.SnapRadius, c.SnapRadius);
        EXPECT_EQ(candidate.CompliancesE, mR{});
        // Every point found marks its pixel, also when found again.
        ASSERT_FALSE(markers.empty());
        for (const QPoint &marker : markers)
            EXPECT_EQ(marker, c.Pixel);
    }
}

// A member that starts where another ends, at many angles and lengths: the
// crossing of their lines may come out a rounding error beyond the common
// end point, and is still found.
TEST(JointCandidateSearch, EveryCornerIsFound)
{
    for (int degrees = 5; degrees < 180; degrees += 7) {
        for (const double length : {0.7, 1.3, 2.9, 3.1}) {
            const double angle = degrees * std::numbers::pi / 180;
            const double endX = 0.1 + std::cos(angle) * length;
            const double endY = 0.2 - std::sin(angle) * length;
            Model model;
            MakeFrame(model, {StraightMember(0.1, 0.2, length, 3, degrees),
                              StraightMember(endX, endY, 1.7, 3, 13)});
            model.Joints.RefreshJointCandidates();
            ASSERT_EQ(model.Store.JointCandidates.size(), 1u) << degrees << " " << length;
            EXPECT_NEAR(model.Store.JointCandidates[0].PointA.Position, length, 1e-3);
            EXPECT_DOUBLE_EQ(model.Store.JointCandidates[0].PointB.Position, 0.0);
        }
    }
}

TEST_F(JointCandidatesTest, ParallelMembersApartGiveNone)
{
    MakeFrame({StraightMember(0, 0, 2.0, 4), StraightMember(0, -0.5, 2.0, 4),
               StraightMember(0, 0.25, 1.0, 1, 90)});
    model.Joints.RefreshJointCandidates();
    // Only the third member, which crosses both, meets anything.
    ASSERT_EQ(Candidates().size(), 2u);
    EXPECT_EQ(Candidates()[0].Label, "L0 = 0.000 m     L2 = 0.250 m");
    EXPECT_EQ(Candidates()[1].Label, "L1 = 0.000 m     L2 = 0.750 m");
}

// A straight member through the second half of the first element of a
// quarter circle of radius 1 in four elements: at x = 0.3 the arc is
// asin(0.3) = 0.3047 m long, inside the element of 0.3927 m.
TEST_F(JointCandidatesTest, CrossingInsideAnArcElement)
{
    MakeFrame({{0, 0, {sections::Arc(0, 1.0, 90, 4), frames::SteelSection(0, 1, 1)[1]}},
               StraightMember(0.3, 1.0, 2.0, 2, 90)});
    model.Joints.RefreshJointCandidates();
    ASSERT_EQ(Candidates().size(), 1u);
    const TQij &candidate = Candidates()[0];
    const double element = std::numbers::pi / 8;
    EXPECT_GT(candidate.PointA.Position, 0.3047 - element);
    EXPECT_LT(candidate.PointA.Position, 0.3047 + element);
    EXPECT_GT(candidate.PointA.AngleOffset, 0.0);
    EXPECT_DOUBLE_EQ(candidate.PointB.AngleOffset, 0.0);
    // The arc rises or falls by 1 - cos(asin(0.3)) = 0.046 m at x = 0.3.
    EXPECT_NEAR(std::fabs(candidate.PointB.Position - 1.0), 0.046, 0.03);
    EXPECT_EQ(candidate.PixelX, 80);
}

TEST_F(JointCandidatesTest, SearchedPairsAreSkippedUntilTheJointsAreCollected)
{
    MakeFrame({StraightMember(0, 0, 3.0, 5), StraightMember(1.5, 0.75, 1.5, 3, 90)});
    std::vector<QPoint> markers;
    EXPECT_TRUE(model.Joints.FindJointCandidates(0, markers));
    ASSERT_EQ(Candidates().size(), 1u);
    EXPECT_EQ(model.Joints.ProcessedMemberPairs, (std::vector<std::pair<int, int>>{{0, 1}}));
    // Member 1 has no member above it; a member without node records is not searched.
    EXPECT_TRUE(model.Joints.FindJointCandidates(1, markers));
    EXPECT_FALSE(model.Joints.FindJointCandidates(2, markers));

    model.Store.JointCandidates.clear();
    model.Joints.FindJointCandidates(0, markers);
    EXPECT_TRUE(Candidates().empty());

    model.State.JointsCollected = false;
    model.Joints.CollectJoints();
    EXPECT_TRUE(model.Joints.ProcessedMemberPairs.empty());
    model.Joints.FindJointCandidates(0, markers);
    EXPECT_EQ(Candidates().size(), 1u);

    // A refresh finds them again whether the joints were collected or not.
    model.Joints.RefreshJointCandidates();
    model.Joints.RefreshJointCandidates();
    EXPECT_EQ(Candidates().size(), 1u);
}

// Member 1 is held by nothing until it is joined to member 0, so the frame
// is refused as a mechanism; the point where they meet is still offered.
TEST(JointCandidateSearch, AFrameWaitingForItsJointStillHasItsCandidates)
{
    FrameHost host;
    Model model;
    model.SetHost(&host);
    ASSERT_TRUE(ShowRead(model, model.Files.OpenProject(QStringLiteral(
                                    STREVIK_TEST_DATA "/frames/TwoMemberCantilever.kztr")))
                    .Read);
    EXPECT_FALSE(model.Frame.CalculateFrame());
    const int current = model.Store.CurrentMember;

    const std::vector<QPoint> markers = model.Joints.RefreshJointCandidates();
    ASSERT_EQ(model.Store.JointCandidates.size(), 1u);
    EXPECT_EQ(model.Store.JointCandidates[0].Label, "L0 = 2.000 m     L1 = 0.000 m");
    EXPECT_EQ(markers.front(), QPoint(250, 340));
    EXPECT_EQ(model.Store.CurrentMember, current);
}

TEST_F(JointCandidatesTest, ViewTextsThatAreNoNumbersRaise)
{
    MakeFrame({StraightMember(0, 0, 3.0, 5), StraightMember(1.5, 0.75, 1.5, 3, 90)});
    for (const char *text : {"", "5x", "1.5"}) {
        model.View.e_01 = QString::fromLatin1(text);
        EXPECT_THROW(model.Joints.RefreshJointCandidates(), std::exception) << text;
    }
}

TEST(JointCandidateValues, FourSignificantDigitsAndNothingBelowZero)
{
    const NumberLocale locale;
    const std::vector<std::pair<double, double>> values{
        {1.5, 1.5},   {0.333333, 0.3333}, {12345.6, 12350}, {2.0000004, 2.0},
        {-0.02, 0.0}, {1e-10, 0.0},       {0.0, 0.0}};
    for (const auto &[value, rounded] : values)
        EXPECT_DOUBLE_EQ(RoundedCandidateValue(value, locale), rounded) << value;
}

// Pieces of the same line that only touch, and pieces that cross outside
// one of them.
TEST(MemberSegments, IntersectionsOnBothPiecesOnly)
{
    const auto piece = [](double x1, double y1, double x2, double y2, double start = 0.0) {
        MemberSegment s;
        s.X1 = x1, s.Y1 = y1, s.X2 = x2, s.Y2 = y2;
        s.Start = start;
        s.Chord = std::hypot(x2 - x1, y2 - y1);
        return s;
    };
    const auto touching = IntersectMemberSegments(piece(0, 0, 1, 0, 1.0), piece(1, 0, 2, 0), 1e-3);
    ASSERT_EQ(touching.size(), 2u);
    for (const SegmentPoint &p : touching) {
        EXPECT_DOUBLE_EQ(p.PositionA, 2.0);
        EXPECT_DOUBLE_EQ(p.PositionB, 0.0);
    }
    EXPECT_TRUE(IntersectMemberSegments(piece(0, 0, 1, 0), piece(1.5, -1, 1.5, 1), 1e-3).empty());
    EXPECT_TRUE(IntersectMemberSegments(piece(0, 0, 1, 0), piece(2, 0, 3, 0), 1e-3).empty());
    const auto crossing = IntersectMemberSegments(piece(0, 0, 1, 1), piece(0, 1, 1, 0, 0.5), 1e-3);
    ASSERT_EQ(crossing.size(), 1u);
    EXPECT_NEAR(crossing[0].PositionA, std::sqrt(0.5), 1e-12);
    EXPECT_NEAR(crossing[0].PositionB, 0.5 + std::sqrt(0.5), 1e-12);
}

// Members as chains on a coarse lattice with small offsets, some of their
// elements arcs, so that many of them cross, touch at corners, overlap on
// one line or miss by about the tolerance: the element pairs the search
// looks at give every point a search of all pairs gives, in its order.
TEST(MemberSegments, NearElementPairsMissNoPoint)
{
    std::mt19937 random(7);
    const auto unit = [&random] { return static_cast<double>(random()) / random.max(); };
    const auto chain = [&](double scale, double shift) {
        std::vector<XuY> nodes(1 + random() % 12);
        double station = 0.0;
        for (size_t k = 0; k < nodes.size(); ++k) {
            XuY &node = nodes[k];
            const double jitter = unit() < 0.5 ? 0.0 : (unit() - 0.5) * 4e-3;
            node.Node = {shift + scale * (std::floor(unit() * 6) + jitter),
                         shift + scale * std::floor(unit() * 6), 0.0};
            node.Radius = unit() < 0.3 ? scale * (1 + unit()) : 0.0;
            node.Angles = {unit() * 6.3, 0.0, 0.0};
            if (k > 0)
                station += std::hypot(node.Node[0] - nodes[k - 1].Node[0],
                                      node.Node[1] - nodes[k - 1].Node[1]);
            node.Station = station;
        }
        return MemberSegmentPieces(nodes, shift, -shift);
    };
    using Found = std::tuple<size_t, size_t, double, double>;
    const auto search = [](const auto &A, const auto &B, const auto &pairs) {
        std::vector<Found> found;
        for (const auto &[a, b] : pairs)
            for (const SegmentPoint &p : IntersectMemberElements(A[a], B[b]).Points)
                found.emplace_back(a, b, p.PositionA, p.PositionB);
        return found;
    };
    size_t points = 0;
    for (const double scale : {1e-4, 1.0, 37.0})
        for (const double shift : {0.0, 1e5}) {
            for (int trial = 0; trial < 300; ++trial) {
                const auto A = chain(scale, shift);
                const auto B = chain(scale, shift);
                std::vector<std::pair<size_t, size_t>> every;
                for (size_t a = 0; a < A.size(); ++a)
                    for (size_t b = 0; b < B.size(); ++b)
                        every.emplace_back(a, b);
                const auto near = NearElementPairs(A, B);
                EXPECT_TRUE(std::is_sorted(near.begin(), near.end()));
                const auto all = search(A, B, every);
                ASSERT_EQ(search(A, B, near), all) << scale << " " << shift << " " << trial;
                points += all.size();
            }
        }
    // The lattice makes the members meet often enough to show something.
    EXPECT_GT(points, 1000u);

    // Coordinates that are not finite: every pair is looked at.
    std::vector<XuY> broken(3);
    broken[1].Node = {1.0, 0.0, 0.0};
    broken[2].Node = {std::nan(""), 1.0, 0.0};
    std::vector<XuY> far(2);
    far[0].Node = {50.0, 50.0, 0.0};
    far[1].Node = {51.0, 50.0, 0.0};
    const auto A = MemberSegmentPieces(broken, 0.0, 0.0);
    const auto B = MemberSegmentPieces(far, 0.0, 0.0);
    ASSERT_EQ(A.size(), 2u);
    EXPECT_EQ(NearElementPairs(A, B).size(), 2u);
    // Without the broken node the far member is left out.
    broken.pop_back();
    EXPECT_TRUE(NearElementPairs(MemberSegmentPieces(broken, 0.0, 0.0), B).empty());
}

// Two candidates of members 0 and 1 at 1.5 and 3.0, the second with a
// joint, and one of members 0 and 2.
class JointStoreTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        frames::StartFrame(model, host);
        for (int i = 0; i < 3; ++i)
            frames::AddMember(model, {frames::SteelSection(0, 4.0, 8)});
        model.Store.JointCandidates = {Candidate(0, 1.5, 1, 0.75, 200, 340),
                                       Candidate(0, 3.0, 1, 0.0, 350, 340),
                                       Candidate(0, 1.5, 2, 0.5, 200, 340)};
        model.Store.JointCandidates[1].Active = true;
    }

    FrameHost host;
    Model model;
};

TEST_F(JointStoreTest, DialogEntriesOfTheClickedCandidates)
{
    const NumberLocale locale;
    const std::vector<TQij> &candidates = model.Store.JointCandidates;
    EXPECT_EQ(CandidatesAtPixel(candidates, false, 200, 340), (std::vector<int>{0, 2}));
    EXPECT_EQ(CandidatesAtPixel(candidates, true, 350, 340), (std::vector<int>{1}));
    EXPECT_TRUE(CandidatesAtPixel(candidates, false, 201, 340).empty());

    const auto texts = [](const std::vector<JointChoice> &choices) {
        QStringList lines;
        std::vector<int> indices;
        for (const JointChoice &choice : choices) {
            lines.append(choice.Text);
            indices.push_back(choice.Candidate);
        }
        return std::pair{lines, indices};
    };
    // Each pair's entries go on top, in their order.
    EXPECT_EQ(
        texts(JointChoices(CreateJointMode, candidates, {0, 2}, locale)),
        std::pair(QStringList{"  0-2    L= 1.500", "  0-1    L= 1.500", "  0-1    L= 3.000 *"},
                  std::vector<int>{2, 0, 1}));
    EXPECT_EQ(texts(JointChoices(CreateJointMode, candidates, {0, 1}, locale)).second,
              (std::vector<int>{0, 1}));
    EXPECT_EQ(texts(JointChoices(EditJointMode, candidates, {1}, locale)),
              std::pair(QStringList{"L0 = 3.000 m     L1 = 0.000 m*"}, std::vector<int>{1}));
}

TEST_F(JointStoreTest, CreateThenEditTheJointAndItsMirror)
{
    const TQij candidate = model.Store.JointCandidates[0];
    const mR E{1e-8, 0, 0, 0, 0, 0};
    model.Joints.CreateJoint(candidate, E, mR{});
    frames::Commit(model);

    ASSERT_EQ(model.Store.MemberJoints(0).size(), 1u);
    const TGL &joint = model.Store.MemberJoints(0)[0];
    EXPECT_TRUE(joint.Active);
    EXPECT_EQ(joint.Name, candidate.Label);
    EXPECT_EQ(joint.CompliancesE, E);
    ASSERT_EQ(model.Store.MemberJoints(1).size(), 1u);
    EXPECT_EQ(model.Store.MemberJoints(1)[0].Name, MirrorJointName);
    // The candidate now has its joint and shows it in the dialog's list.
    EXPECT_TRUE(model.Store.JointCandidates[0].Active);
    EXPECT_EQ(JointChoiceText(model.Store.JointCandidates[0], NumberLocale{}),
              "  0-1    L= 1.500 *");

    // Creating again at the same candidate overwrites the joint of its name.
    model.Joints.CreateJoint(candidate, mR{}, E);
    ASSERT_EQ(model.Store.MemberJoints(0).size(), 1u);
    EXPECT_EQ(model.Store.MemberJoints(0)[0].CompliancesU, E);

    // Edit finds the joint by its positions when its name is another, and
    // gives the mirror the new columns.
    model.Store.MemberJoints(0)[0].Name = QStringLiteral("renamed");
    const mR U{0, 0, 0, 0, 0, 1e-6};
    EXPECT_TRUE(model.Joints.EditJoint(candidate, mR{}, U));
    EXPECT_EQ(model.Store.MemberJoints(0)[0].Name, candidate.Label);
    EXPECT_EQ(model.Store.MemberJoints(0)[0].CompliancesU, U);
    EXPECT_EQ(model.Store.MemberJoints(1)[0].CompliancesU, U);
    EXPECT_FALSE(model.Joints.EditJoint(model.Store.JointCandidates[2], mR{}, U));
}

TEST_F(JointStoreTest, DeleteAndCorrectActOnTheJointAtTheCircle)
{
    model.Joints.CreateJoint(model.Store.JointCandidates[0], mR{}, mR{});
    frames::Commit(model);
    model.Joints.SortAndNumberJoints();
    const TGL joint = model.Store.MemberJoints(0)[0];

    // The joint node carries point A of the joint; the mirror is not listed.
    std::vector<JointRef> found = JointsAtPoint(model.Store, joint.PointA);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].Member, 0);
    EXPECT_EQ(found[0].Index, 0);
    G_Punkt elsewhere = joint.PointA;
    elsewhere.Position = 2.0;
    EXPECT_TRUE(JointsAtPoint(model.Store, elsewhere).empty());

    // Half the snap radius of 0.5 m at 100 pixels per metre: 25 pixels.
    const TQij &near = model.Store.JointCandidates[0];
    EXPECT_TRUE(IsWithinPixelTolerance(near, 224, 316, 100));
    EXPECT_FALSE(IsWithinPixelTolerance(near, 225, 340, 100));
    EXPECT_FALSE(IsWithinPixelTolerance(near, 200, 365, 100));

    // The candidate of members 0 and 2 lies nearer the circle and first in
    // the list; only the joint's own pair counts.
    std::vector<TQij> candidates = model.Store.JointCandidates;
    std::swap(candidates[0], candidates[2]);
    EXPECT_EQ(MatchJointPointToCorrect(candidates, joint, 205, 340, 100), std::optional<size_t>(2));
    candidates.erase(candidates.begin() + 2);
    EXPECT_EQ(MatchJointPointToCorrect(candidates, joint, 205, 340, 100), std::nullopt);

    TGL moved = joint;
    CorrectJoint(moved, model.Store.JointCandidates[1]);
    EXPECT_EQ(moved.Name, "L0 = 3.000 m     L1 = 0.000 m");
    EXPECT_DOUBLE_EQ(moved.PointA.Position, 3.0);
    EXPECT_DOUBLE_EQ(moved.PointB.Position, 0.0);
}

} // namespace
