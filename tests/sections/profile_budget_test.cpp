// A profile counted from its text before a row is built: its points,
// fragments and the nodes of the walk along its walls, and the refusal of one
// that would pass the memory a calculation may take, with its figures; in the
// editor with the table it shows, read with a project with its lines and the
// walk of its thin walls.
#include "LanguageTexts.h"
#include "NumberLocale.h"
#include "ProfileBudget.h"
#include "ProfileTextFormat.h"
#include "ThinWalledWalk.h"
#include "support/SeededGenerator.h"

#include <gtest/gtest.h>

namespace {

const NumberLocale Point{u'.'};

QStringList Fragment(int number, const QString &code, const QStringList &rows)
{
    return QStringList{QStringLiteral("Fr-%1-%2;0;0;0;5;5;1").arg(number).arg(code)} + rows +
           QStringList{QStringLiteral("Fr-end")};
}

QStringList Profile(const QStringList &fragments)
{
    return QStringList{QStringLiteral("&-HxB 100x100;3")} + fragments +
           QStringList{QStringLiteral("** Pr-end **")};
}

// A start point and `count` rows alike after it.
QStringList Rows(int count, const QString &row)
{
    QStringList rows{QStringLiteral("0;S;0;0;-;-")};
    for (int j = 1; j <= count; ++j)
        rows << QString::number(j) + u';' + row;
    return rows;
}

TEST(ProfileBudget, CountsPointsFragmentsAndTheNodesOfTheWalk)
{
    struct Case
    {
        const char *name;
        QStringList lines;
        int64_t points;
        int64_t fragments;
        int64_t walkNodes;
        bool thinWalled;
    };
    const QStringList arcs{"0;S;2;0;-;-",  "1;D;0;0;350;1", "2;D;0;0;-90;1",
                           "3;D;0;0;30;1", "4;D;0;0;87;1",  "5;D;0;0;3,0e2;1"};
    const QStringList passedOver{"0;S;2;0;-;-", "1;D;0;0;0.05;1", "2;D;0;0;400;1", "3;D;0;0;-;1",
                                 "4;D;0;0",     "5;D;0;0;x;1",    "6;O;0;-;-;0"};
    const Case cases[] = {
        // 58, 15, 9 at least, round(14.5) to even, 50.
        {"arcs of a thin-walled fragment", Profile(Fragment(1, "L0", arcs)), 6, 1,
         1 + 58 + 15 + 9 + 14 + 50, true},
        // Too small, beyond a full turn, no number, a short line repeating
        // its last field (0), and a return: one each.
        {"rows that walk no arc", Profile(Fragment(1, "L0", passedOver)), 7, 1, 7, true},
        {"the only fragment, which may be made thin-walled", Profile(Fragment(1, "M0", arcs)), 6, 1,
         1 + 58 + 15 + 9 + 14 + 50, false},
        {"massive fragments are not walked",
         Profile(Fragment(1, "M0", arcs) + Fragment(2, "u1", arcs)), 12, 2, 0, false},
        {"a thin-walled one among others",
         Profile(Fragment(1, "M0", arcs) + Fragment(2, "L0", arcs)), 12, 2,
         1 + 58 + 15 + 9 + 14 + 50, true},
        // What the reader passes over: a placement line in front, blank
        // lines, a header inside a fragment and lines after its end.
        {"lines outside the fragments",
         QStringList{"0.00;0.000;0.000;0;1", ""} +
             Profile(Fragment(1, "M0", {"0;S;0;0;-;-", "", "&-HxB 50x50;3", "1;G;1;0;-;-"}) +
                     QStringList{"1;G;5;5;-;-"}),
         2, 1, 2, false},
        {"no text", {}, 0, 0, 0, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const ProfileSizeEstimate estimate =
            EstimateProfileSize(c.lines, Point, ProfileUse::Editor);
        EXPECT_EQ(estimate.Points, c.points);
        EXPECT_EQ(estimate.Fragments, c.fragments);
        EXPECT_EQ(estimate.WalkNodes, c.walkNodes);
        EXPECT_EQ(estimate.ThinWalled, c.thinWalled);
        EXPECT_EQ(ProfileBudgetProblem(c.lines, Point, LanguageEnglish, ProfileUse::Editor),
                  std::nullopt);
    }
}

// Straight walls and arcs of every sweep the walk takes, around centres off
// the way: the count is the nodes the walk reaches.
TEST(ProfileBudget, TheNodesCountedAreTheNodesTheWalkReaches)
{
    SeededGenerator random(7, 7200);
    QStringList rows{"0;S;0;0;-;-"};
    for (int j = 1; j <= 400; ++j) {
        const double x = random.Between(-50, 50);
        const double y = random.Between(-50, 50);
        double sweep = random.Between(-360, 360);
        if (std::fabs(sweep) < 0.1) sweep = 1;
        rows << (random.Below(2) == 0
                     ? QStringLiteral("%1;G;%2;%3;-;1").arg(j).arg(x).arg(y)
                     : QStringLiteral("%1;D;%2;%3;%4;1").arg(j).arg(x + 0.5).arg(y).arg(sweep));
    }
    const QStringList lines = Profile(Fragment(1, "L0", rows));
    ProfileReading reading;
    ASSERT_EQ(ReadProfileText(lines, Point, reading, LanguageEnglish), std::nullopt);
    const ThinWalledWalk walk = WalkThinWalledProfile(reading.Content.PointTables[0], Point);
    ASSERT_FALSE(walk.Fault);
    EXPECT_EQ(EstimateProfileSize(lines, Point, ProfileUse::Editor).WalkNodes,
              static_cast<int64_t>(walk.Nodes.size()));
}

TEST(ProfileBudget, AProfileThatWouldPassTheBudgetIsRefusedWithItsFigures)
{
    struct Case
    {
        const char *name;
        QStringList lines;
        int language;
        std::optional<QString> refusal;
    };
    const Case cases[] = {
        {"the most straight points that fit", Profile(Fragment(1, "M0", Rows(21398, "G;1;1;-;-"))),
         LanguageEnglish, std::nullopt},
        {"one more", Profile(Fragment(1, "M0", Rows(21399, "G;1;1;-;-"))), LanguageEnglish,
         "The profile (points: 21400, fragments: 1) is too large for the memory the profile "
         "editor may take to show it: its table would need at least 1025 MB, and 1024 MB are "
         "allowed"},
        // Each arc of a full turn walks 60 nodes.
        {"the most full turns that fit", Profile(Fragment(1, "L0", Rows(16400, "D;1;0;360;1"))),
         LanguageEnglish, std::nullopt},
        {"more full turns", Profile(Fragment(1, "L0", Rows(17000, "D;1;0;360;1"))), LanguageEnglish,
         "The profile (points: 17001, fragments: 1, nodes its walls are walked through: "
         "1020001) is too large for the memory the profile editor may take to show it: its table "
         "and the walk along its walls would need at least 1059 MB, and 1024 MB are allowed"},
        // Only one fragment's table is shown at a time.
        {"two fragments that fit",
         Profile(Fragment(1, "M0", Rows(2, "G;1;1;-;-")) +
                 Fragment(2, "M0", Rows(21399, "G;1;1;-;-"))),
         LanguageEnglish, std::nullopt},
        {"in German", Profile(Fragment(1, "M0", Rows(21999, "G;1;1;-;-"))), LanguageGerman,
         "Das Profil (Punkte: 22000, Fragmente: 1) ist zu groß für den Speicher, den der "
         "Profileditor zu seiner Anzeige belegen darf: seine Tabelle bräuchte mindestens "
         "1053 MB, erlaubt sind 1024 MB"},
        {"in Russian", Profile(Fragment(1, "L0", Rows(19999, "D;1;0;360;1"))), LanguageRussian,
         "Профиль (точек: 20000, фрагментов: 1, узлов, через которые обходятся его стенки: "
         "1199941) слишком велик для памяти, доступной редактору профиля для его показа: его "
         "таблице и обходу его стенок потребовалось бы не менее 1246 МБ, а допустимо 1024 МБ"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ProfileBudgetProblem(c.lines, Point, c.language, ProfileUse::Editor), c.refusal);
    }
}

// Read with a project a profile is kept as its lines, and only a thin-walled
// fragment is walked: what the editor refuses for its table a project takes.
TEST(ProfileBudget, AProjectCountsTheLinesAndTheWalkOfThinWallsOnly)
{
    const QStringList arcs{"0;S;2;0;-;-", "1;D;0;0;350;1", "2;D;0;0;-90;1"};
    const struct
    {
        const char *name;
        QStringList lines;
        int64_t walkNodes;
        uint64_t bytes;
    } cases[] = {
        // 21,400 points of 768 bytes.
        {"a massive profile the editor refuses",
         Profile(Fragment(1, "M0", Rows(21399, "G;1;1;-;-"))), 0, 21400 * 768},
        {"the only fragment, massive, is not walked", Profile(Fragment(1, "M0", arcs)), 0, 3 * 768},
        // 1 + 58 + 15 nodes of 256 bytes.
        {"a thin-walled fragment is", Profile(Fragment(1, "L0", arcs)), 74, 3 * 768 + 74 * 256},
        {"every thin-walled fragment is",
         Profile(Fragment(1, "L0", arcs) + Fragment(2, "M0", arcs) + Fragment(3, "L0", arcs)), 148,
         9 * 768 + 148 * 256},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const ProfileSizeEstimate estimate =
            EstimateProfileSize(c.lines, Point, ProfileUse::Project);
        EXPECT_EQ(estimate.WalkNodes, c.walkNodes);
        EXPECT_EQ(estimate.Bytes, c.bytes);
        EXPECT_EQ(ProfileBudgetProblem(c.lines, Point, LanguageEnglish, ProfileUse::Project),
                  std::nullopt);
    }
    EXPECT_TRUE(ProfileBudgetProblem(cases[0].lines, Point, LanguageEnglish, ProfileUse::Editor))
        << "the editor shows its table";
}

// 70,000 full turns walk 1 + 69,999 * 60 = 4,199,941 nodes: with the lines
// 1,128,944,896 bytes, 1077 MB. The refusal says what the figure is for.
TEST(ProfileBudget, AProjectsProfileTooLargeIsRefusedForItsLinesAndWalk)
{
    const QStringList lines = Profile(Fragment(1, "L0", Rows(69999, "D;1;0;360;1")));
    const struct
    {
        int language;
        QString refusal;
    } cases[] = {
        {LanguageGerman,
         "Das Profil (Punkte: 70000, Fragmente: 1, Knoten, über die seine Wände abgeschritten "
         "werden: 4199941) ist zu groß für den Speicher, den eine Berechnung belegen darf: seine "
         "gelesenen Zeilen und der Gang entlang seiner dünnen Wände bräuchten mindestens 1077 MB, "
         "erlaubt sind 1024 MB"},
        {LanguageEnglish,
         "The profile (points: 70000, fragments: 1, nodes its walls are walked through: 4199941) "
         "is too large for the memory a calculation may take: its lines as read and the walk "
         "along its thin walls would need at least 1077 MB, and 1024 MB are allowed"},
        {LanguageRussian,
         "Профиль (точек: 70000, фрагментов: 1, узлов, через которые обходятся его стенки: "
         "4199941) слишком велик для памяти, доступной расчёту: его прочитанным строкам и обходу "
         "его тонких стенок потребовалось бы не менее 1077 МБ, а допустимо 1024 МБ"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ProfileBudgetProblem(lines, Point, c.language, ProfileUse::Project), c.refusal);
}

} // namespace
