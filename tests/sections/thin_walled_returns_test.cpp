// Returns ("O") of a thin-walled profile: the walk goes back the way it came
// without copying the points it passes, and finds the walked nodes a wall
// ends on in an index rather than by looking at each. Its values and whether
// the contour closes are compared with those of the walk that copied every
// point and scanned every node (support/CopyingWalk, the calculator as it
// was, kept only here) on the stored and fuzzed profiles, hand-made tables
// of nested and repeated returns, a few hundred generated tables, and combs
// and ladders of a thousand returns; and with the section values of
// thin-walled beam theory.
#include "LanguageTexts.h"
#include "NumberLocale.h"
#include "ProfileTextFormat.h"
#include "ThinWalledProfile.h"
#include "support/CopyingWalk.h"
#include "support/PointRows.h"
#include "support/SeededGenerator.h"

#include <QDir>
#include <QFile>
#include <QTextStream>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>

using namespace rows;

namespace {

constexpr double Pi = std::numbers::pi;
const NumberLocale Point{u'.'};

QString DataFolder()
{
    return QStringLiteral(STREVIK_TEST_DATA);
}

// The point tables of every fragment of a profile file.
std::vector<f_VS> FragmentsOf(const QString &fileName)
{
    QFile file(fileName);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << fileName.toStdString();
    QStringList lines;
    QTextStream in(&file);
    while (!in.atEnd())
        lines.append(in.readLine());
    ProfileReading reading;
    const auto problem = ReadProfileText(lines, Point, reading, LanguageEnglish);
    EXPECT_FALSE(problem) << fileName.toStdString();
    return reading.Content.PointTables;
}

// Agreement to 1e-12 of each quantity's magnitude: the area against itself,
// the second moments against the larger principal one, the torsion constant
// against itself, the centroid and the shear centre against the profile's
// size (its radius of gyration, or the distances themselves when larger),
// the angle in radians.
void ExpectSameValues(const TJI &r, const TJI &reference, const std::string &name)
{
    SCOPED_TRACE(name);
    ASSERT_EQ(r.Valid, reference.Valid);
    if (!reference.Valid) return;
    constexpr double Agreement = 1e-12;
    const double moments = std::max(std::fabs(reference.Ju), std::fabs(reference.Jv));
    const double size =
        std::max({std::sqrt(moments / std::fabs(reference.S)), std::fabs(reference.xM),
                  std::fabs(reference.yM), std::fabs(reference.xC), std::fabs(reference.yC)});
    EXPECT_NEAR(r.S, reference.S, Agreement * std::fabs(reference.S));
    for (const auto &[value, expected] : {std::pair{r.Jx, reference.Jx},
                                          {r.Jy, reference.Jy},
                                          {r.Jxy, reference.Jxy},
                                          {r.Ju, reference.Ju},
                                          {r.Jv, reference.Jv}})
        EXPECT_NEAR(value, expected, Agreement * moments);
    EXPECT_NEAR(r.Jk, reference.Jk, Agreement * std::fabs(reference.Jk));
    EXPECT_NEAR(r.xM, reference.xM, Agreement * size);
    EXPECT_NEAR(r.yM, reference.yM, Agreement * size);
    EXPECT_NEAR(r.xC, reference.xC, Agreement * size);
    EXPECT_NEAR(r.yC, reference.yC, Agreement * size);
    EXPECT_NEAR(static_cast<double>(r.f), static_cast<double>(reference.f), Agreement);
}

void ExpectSameAsCopyingWalk(const f_VS &table, const std::string &name)
{
    const ProfileCalculation calculation = ComputeProfileProperties(table, Point);
    const CopyingWalkResult reference = ComputeWithCopyingWalk(table, Point);
    EXPECT_EQ(static_cast<bool>(calculation.Section.Fault), reference.Fault) << name;
    EXPECT_EQ(calculation.Walk.Closed, reference.Closed) << name;
    ExpectSameValues(calculation.Section.Result, reference.Result, name);
}

// A table of the rows given, numbered by their index.
f_VS Table(std::initializer_list<std::vector<QString>> rows)
{
    f_VS table;
    for (std::vector<QString> row : rows) {
        row.insert(row.begin(), QString::number(table.size()));
        table.push_back(std::move(row));
    }
    return table;
}

// Arms of length R and thickness t from the centre, each followed by a
// return to the centre: every return goes back over all arms before it.
f_VS Star(int arms, double R, double t)
{
    f_VS table;
    Start(table, 0, 0);
    for (int k = 0; k < arms; ++k) {
        const double a = 2 * Pi * k / arms;
        Line(table, R * std::cos(a), R * std::sin(a), t);
        Branch(table, 0);
    }
    return table;
}

using Generator = SeededGenerator;

// Walls, arcs and returns in any order; returns name any row, earlier
// returns, rows not walked yet and rows beyond the table among them.
f_VS RandomTable(Generator &g)
{
    f_VS table;
    Start(table, g.Between(-100, 100), g.Between(-100, 100));
    const int rows = 4 + g.Below(18);
    int returns = 0;
    for (int i = 1; i < rows; ++i) {
        const int kind = g.Below(10);
        if (kind < 4 && returns < 9) {
            ++returns;
            Branch(table, g.Below(i + 3) - 1);
        } else if (kind == 4) {
            Arc(table, g.Between(-100, 100), g.Between(-100, 100), g.Between(-300, 300),
                g.Between(0.5, 6));
        } else {
            const int thickness = g.Below(12);
            Line(table, g.Between(-100, 100), g.Between(-100, 100),
                 thickness == 0    ? 0.0
                 : thickness == 11 ? -2.0
                                   : thickness);
        }
        if (g.Below(15) == 0) table.back()[0] = "x";
    }
    return table;
}

// Walls and arcs between the points of a coarse lattice, so that many end
// on a point walked before, some a fraction of the wall's thickness beside
// it: at, just inside or just beyond the thousandth of the thickness within
// which a wall's end joins a walked point.
f_VS LatticeTable(Generator &g)
{
    const auto lattice = [&g] { return 10.0 * g.Below(4); };
    f_VS table;
    Start(table, lattice(), lattice());
    const int rows = 3 + g.Below(12);
    int returns = 0;
    for (int i = 1; i < rows; ++i) {
        const int kind = g.Below(10);
        const double t = g.Below(8) == 0 ? 0.0 : 1.0 + g.Below(4);
        if (kind < 2 && returns < 8) {
            ++returns;
            Branch(table, g.Below(i + 2) - 1);
        } else if (kind < 4) {
            const double cx = lattice();
            const double cy = lattice();
            const double sweep = 90.0 * (1 + g.Below(4)) * (g.Below(2) ? 1 : -1);
            Arc(table, cx, cy, sweep, t);
        } else {
            const double nudge[] = {0, 0, 0, 1, -1, 0.5, 1 - 1e-12, 1 + 1e-12, 1.5};
            const double off = 1e-3 * t * nudge[g.Below(9)];
            const bool diagonal = g.Below(3) == 0;
            const double x = lattice() + (diagonal ? 0.6 * off : off);
            const double y = lattice() + (diagonal ? 0.8 * off : 0);
            Line(table, x, y, t);
        }
    }
    return table;
}

// A spine of walls 10 apart (thickness 3) with a tooth of 40 (thickness 2)
// at each of its points, walked out and returned from: `teeth` returns. The
// spine runs along y and the teeth along x, or the other way round.
f_VS Comb(int teeth, bool teethAlongX)
{
    const auto line = [teethAlongX](f_VS &table, double along, double across, double t) {
        teethAlongX ? Line(table, across, along, t) : Line(table, along, across, t);
    };
    f_VS table;
    Start(table, 0, 0);
    for (int k = 0; k < teeth; ++k) {
        if (k > 0) line(table, 10.0 * k, 0, 3);
        const int base = static_cast<int>(table.size()) - 1;
        line(table, 10.0 * k, 40, 2);
        Branch(table, base);
    }
    return table;
}

// `cells` square cells of side 10 in a row between two rails (thickness 2),
// their rungs of thickness 3: each cell walked along a rail, up or down its
// far rung and back along the other rail to end `gap` short of the corner
// walked before, then returned to the far rung's end.
f_VS Ladder(int cells, double gap)
{
    f_VS table;
    Start(table, 0, 0);
    Line(table, 0, 10, 3);
    double side = 10;
    for (int k = 0; k < cells; ++k) {
        const double other = 10 - side;
        Line(table, 10.0 * (k + 1), side, 2);
        Line(table, 10.0 * (k + 1), other, 3);
        const int rung = static_cast<int>(table.size()) - 1;
        Line(table, 10.0 * k + gap, other, 2);
        Branch(table, rung);
        side = other;
    }
    return table;
}

} // namespace

TEST(ThinWalledReturns, StoredProfilesAgreeWithTheCopyingWalk)
{
    const QDir folders[] = {QDir(DataFolder() + "/../../T_Profile"),
                            QDir(DataFolder() + "/profiles"),
                            QDir(DataFolder() + "/fuzz-profiles")};
    int fragments = 0;
    for (const QDir &folder : folders) {
        for (const QString &name : folder.entryList({"*.kztp"}, QDir::Files)) {
            for (const f_VS &table : FragmentsOf(folder.filePath(name))) {
                // The 24 returns of the star need 2^24 copied points.
                if (name.startsWith("star")) continue;
                ExpectSameAsCopyingWalk(table, name.toStdString());
                ++fragments;
            }
        }
    }
    EXPECT_GE(fragments, 5);
}

TEST(ThinWalledReturns, HandMadeTablesAgreeWithTheCopyingWalk)
{
    const struct
    {
        const char *name;
        f_VS table;
    } cases[] = {
        {"returns that name returns", Table({{"S", "0", "0", "-", "-"},
                                             {"G", "50", "0", "-", "5"},
                                             {"G", "50", "50", "-", "5"},
                                             {"G", "0", "50", "-", "5"},
                                             {"O", "1", "-", "-", "0"},
                                             {"G", "100", "0", "-", "5"},
                                             {"G", "100", "-40", "-", "5"},
                                             {"O", "4", "-", "-", "0"},
                                             {"G", "80", "90", "-", "3"},
                                             {"O", "7", "-", "-", "0"},
                                             {"G", "20", "-30", "-", "2"},
                                             {"O", "9", "-", "-", "0"},
                                             {"G", "-40", "10", "-", "4"}})},
        {"a return that passes one piece, named later", Table({{"S", "0", "0", "-", "-"},
                                                               {"G", "60", "0", "-", "4"},
                                                               {"O", "0", "-", "-", "0"},
                                                               {"G", "0", "70", "-", "4"},
                                                               {"O", "2", "-", "-", "0"},
                                                               {"G", "60", "50", "-", "2"}})},
        {"returns straight after returns", Table({{"S", "0", "0", "-", "-"},
                                                  {"G", "80", "0", "-", "6"},
                                                  {"G", "80", "60", "-", "6"},
                                                  {"G", "40", "90", "-", "6"},
                                                  {"O", "2", "-", "-", "0"},
                                                  {"O", "1", "-", "-", "0"},
                                                  {"O", "4", "-", "-", "0"},
                                                  {"G", "120", "60", "-", "3"},
                                                  {"O", "0", "-", "-", "0"},
                                                  {"O", "3", "-", "-", "0"},
                                                  {"G", "40", "140", "-", "2"}})},
        {"rows never walked, deleted rows and the return itself",
         Table({{"S", "0", "0", "-", "-"},
                {"G", "100", "0", "-", "8"},
                {"G", "100", "50", "-", "8"},
                {"O", "1", "-", "-", "0"},
                {"G", "100", "-50", "-", "8"},
                {"O", "9", "-", "-", "0"},
                {"G", "150", "0", "-", "4"},
                {"O", "12", "-", "-", "0"},
                {"G", "0", "-40", "-", "4"},
                {"O", "8", "-", "-", "0"},
                {"G", "30", "-70", "-", "2"},
                {"O", "-1", "-", "-", "0"},
                {"G", "-30", "-70", "-", "2"}})},
        {"arcs and a wall of negative thickness walked back over",
         Table({{"S", "0", "0", "-", "-"},
                {"D", "0", "40", "120", "3"},
                {"G", "-80", "90", "-", "-2"},
                {"G", "-80", "130", "-", "5"},
                {"O", "1", "-", "-", "0"},
                {"D", "20", "20", "-200", "2"},
                {"O", "0", "-", "-", "0"},
                {"G", "60", "-20", "-", "6"},
                {"O", "4", "-", "-", "0"},
                {"G", "-20", "-60", "-", "1"}})},
        {"gaps of thickness 0, a row of no known type, and a wall of no length",
         Table({{"S", "0", "0", "-", "-"},
                {"G", "70", "0", "-", "0"},
                {"G", "70", "60", "-", "5"},
                {"Z", "300", "300", "-", "5"},
                {"G", "70", "60.000000000001", "-", "5"},
                {"G", "20", "90", "-", "5"},
                {"O", "2", "-", "-", "0"},
                {"G", "140", "60", "-", "5"},
                {"O", "0", "-", "-", "0"},
                {"O", "6", "-", "-", "0"},
                {"G", "-60", "-20", "-", "3"}})},
        {"the last row a return", Table({{"S", "0", "0", "-", "-"},
                                         {"G", "90", "0", "-", "5"},
                                         {"G", "90", "40", "-", "5"},
                                         {"O", "0", "-", "-", "0"}})},
        {"a return to the point just reached", Table({{"S", "0", "0", "-", "-"},
                                                      {"G", "90", "0", "-", "5"},
                                                      {"O", "1", "-", "-", "0"},
                                                      {"G", "90", "40", "-", "5"},
                                                      {"O", "2", "-", "-", "0"},
                                                      {"G", "40", "40", "-", "5"}})},
    };
    for (const auto &c : cases)
        ExpectSameAsCopyingWalk(c.table, c.name);
    for (int arms = 3; arms <= 12; ++arms)
        ExpectSameAsCopyingWalk(Star(arms, 100, 2), "star of " + std::to_string(arms));
}

TEST(ThinWalledReturns, GeneratedTablesAgreeWithTheCopyingWalk)
{
    Generator g(20261213, 100000);
    int withReturns = 0;
    for (int n = 0; n < 400; ++n) {
        const f_VS table = RandomTable(g);
        ExpectSameAsCopyingWalk(table, "table " + std::to_string(n));
        withReturns +=
            std::any_of(table.begin(), table.end(), [](const auto &row) { return row[1] == "O"; });
    }
    EXPECT_GT(withReturns, 300);
}

// Many returns cost points in proportion to the rows: the 24 arms of the
// star reach 25 points (the copying walk needed 2^24), and the values are
// those of 24 walls through one point: A = 24 R t, Iu = Iv = 24 t R^3 / 6
// plus the walls' own t^3 R / 24 each, the torsion constant 24 R t^3 / 3, and
// the shear centre where the walls meet. The file's coordinates have six
// decimals: within 1e-6.
TEST(ThinWalledReturns, StarOfTwentyFourReturns)
{
    const std::vector<f_VS> fragments =
        FragmentsOf(DataFolder() + "/profiles/star_24_returns.kztp");
    ASSERT_EQ(fragments.size(), 1u);
    const ProfileCalculation calculation = ComputeProfileProperties(fragments[0], Point);
    EXPECT_EQ(calculation.Walk.Nodes.size(), 25u);
    EXPECT_EQ(calculation.Walk.Moves.size(), 49u);
    const TJI &r = calculation.Section.Result;
    ASSERT_TRUE(r.Valid);
    const double R = 100, t = 2;
    const double I = 24 * t * R * R * R / 6 + 24 * t * t * t * R / 24;
    EXPECT_NEAR(r.S, 24 * R * t, 1e-6 * r.S);
    EXPECT_NEAR(r.Ju, I, 1e-6 * I);
    EXPECT_NEAR(r.Jv, I, 1e-6 * I);
    EXPECT_NEAR(r.Jk, 24 * R * t * t * t / 3, 1e-6 * r.Jk);
    EXPECT_NEAR(r.xM + r.xC, 0, 1e-6 * R);
    EXPECT_NEAR(r.yM + r.yC, 0, 1e-6 * R);
}

// An I of thin walls walked with two returns, and a channel walked from the
// middle of its web with one: centre-line theory (Timoshenko and Gere) with
// the walls' own moments, which the walk sums as well. I: A = 2 b tf + h tw,
// Ix = tw h^3 / 12 + 2 (b tf^3 / 12 + b tf (h/2)^2), Iy = 2 tf b^3 / 12 +
// h tw^3 / 12, the shear centre on the centroid. Channel: the shear centre
// e = 3 b^2 tf / (6 b tf + h tw) behind the web, to 1 % (the flanges' own
// bending moves it by less). The values are the same as those of the same
// sections walked without returns.
TEST(ThinWalledReturns, SectionsOfBeamTheory)
{
    const double b = 150, h = 300, tf = 10.7, tw = 7.1;
    const f_VS I = Table({{"S", Num(-b / 2), Num(h / 2), "-", "-"},
                          {"G", "0", Num(h / 2), "-", Num(tf)},
                          {"G", Num(b / 2), Num(h / 2), "-", Num(tf)},
                          {"O", "1", "-", "-", "0"},
                          {"G", "0", Num(-h / 2), "-", Num(tw)},
                          {"G", Num(-b / 2), Num(-h / 2), "-", Num(tf)},
                          {"O", "4", "-", "-", "0"},
                          {"G", Num(b / 2), Num(-h / 2), "-", Num(tf)}});
    const TJI i = ComputeProfileProperties(I, Point).Section.Result;
    ASSERT_TRUE(i.Valid);
    const double A = 2 * b * tf + h * tw;
    const double Ix = tw * h * h * h / 12 + 2 * (b * tf * tf * tf / 12 + b * tf * h * h / 4);
    const double Iy = 2 * tf * b * b * b / 12 + h * tw * tw * tw / 12;
    EXPECT_NEAR(i.S, A, 1e-12 * A);
    EXPECT_NEAR(i.Jx, Ix, 1e-12 * Ix);
    EXPECT_NEAR(i.Jy, Iy, 1e-12 * Ix);
    EXPECT_NEAR(i.Jxy, 0, 1e-12 * Ix);
    EXPECT_NEAR(i.Jk, (2 * b * tf * tf * tf + h * tw * tw * tw) / 3, 1e-12 * i.Jk);
    EXPECT_NEAR(i.xM, 0, 1e-12 * h);
    EXPECT_NEAR(i.yM, 0, 1e-12 * h);
    EXPECT_NEAR(i.xM + i.xC, 0, 1e-9 * h);
    EXPECT_NEAR(i.yM + i.yC, 0, 1e-9 * h);

    const double cb = 53, ch = 190, ctf = 10, ctw = 6;
    const f_VS fromWeb = Table({{"S", "0", "0", "-", "-"},
                                {"G", "0", Num(ch / 2), "-", Num(ctw)},
                                {"G", Num(cb), Num(ch / 2), "-", Num(ctf)},
                                {"O", "0", "-", "-", "0"},
                                {"G", "0", Num(-ch / 2), "-", Num(ctw)},
                                {"G", Num(cb), Num(-ch / 2), "-", Num(ctf)}});
    f_VS along;
    Start(along, cb, -ch / 2);
    Line(along, 0, -ch / 2, ctf);
    Line(along, 0, ch / 2, ctw);
    Line(along, cb, ch / 2, ctf);
    const TJI c = ComputeProfileProperties(fromWeb, Point).Section.Result;
    const TJI plain = ComputeProfileProperties(along, Point).Section.Result;
    ASSERT_TRUE(c.Valid && plain.Valid);
    const double e = 3 * cb * cb * ctf / (6 * cb * ctf + ch * ctw);
    EXPECT_NEAR(c.xM + c.xC, -e, 0.01 * e);
    EXPECT_NEAR(c.yM + c.yC, 0, 1e-9 * ch);
    EXPECT_NEAR(c.S, plain.S, 1e-12 * c.S);
    EXPECT_NEAR(c.Ju, plain.Ju, 1e-12 * c.Ju);
    EXPECT_NEAR(c.Jv, plain.Jv, 1e-12 * c.Ju);
    EXPECT_NEAR(c.xC, plain.xC, 1e-9 * ch);
    EXPECT_NEAR(c.yC, plain.yC, 1e-9 * ch);
}

// Walls that all meet in one point have their shear centre there, whatever
// their lengths (centre-line theory: every wall's shear flow passes through
// that point); the walls' own bending, which the walk adds, moves it by less
// than 1e-4 of their length. With 80 returns to that point the way back is longer than any
// count of pieces can hold (2^80); arms of unequal length put the centroid
// off the point, so every return carries a static moment back.
TEST(ThinWalledReturns, MoreReturnsThanTheWayCanCount)
{
    for (const int arms : {7, 80}) {
        SCOPED_TRACE(arms);
        f_VS table;
        Start(table, 0, 0);
        for (int k = 0; k < arms; ++k) {
            const double a = 2 * Pi * k / arms;
            const double R = 2 * k < arms ? 100 : 40;
            Line(table, R * std::cos(a), R * std::sin(a), 2);
            Branch(table, 0);
        }
        const ProfileCalculation calculation = ComputeProfileProperties(table, Point);
        EXPECT_EQ(calculation.Walk.Nodes.size(), arms + 1u);
        const TJI &r = calculation.Section.Result;
        ASSERT_TRUE(r.Valid);
        EXPECT_GT(std::hypot(r.xM, r.yM), 1);
        EXPECT_NEAR(r.xM + r.xC, 0, 1e-4 * 100);
        EXPECT_NEAR(r.yM + r.yC, 0, 1e-4 * 100);
        if (arms < 12) ExpectSameAsCopyingWalk(table, "unequal arms");
    }
}

// Tables whose walls often end on a walked point or a hair beside it close
// where the walk that scanned every node closed them.
TEST(ThinWalledReturns, LatticeTablesCloseAsTheScanDid)
{
    Generator g(20270116, 100000);
    int closed = 0;
    for (int n = 0; n < 400; ++n) {
        const f_VS table = LatticeTable(g);
        ExpectSameAsCopyingWalk(table, "lattice table " + std::to_string(n));
        closed += ComputeProfileProperties(table, Point).Walk.Closed;
    }
    EXPECT_GT(closed, 100);
    EXPECT_LT(closed, 300);
}

// A comb of a thousand returns, teeth along x and along y: the open section
// of a spine of height H = 999 p (thickness ts) on x = 0 and N teeth of
// length L (thickness t) at y = k p. A = H ts + N L t, centroid x = N L t
// (L/2) / A, y = H/2; Jx = ts H^3/12 + N L t^3/12 + L t p^2 N (N^2 - 1)/12,
// Jy = H ts^3/12 + H ts x^2 + N (t L^3/12 + L t (L/2 - x)^2), Jxy = 0,
// Jk = (H ts^3 + N L t^3)/3; the other way round x and y trade places. The
// sums of some 2,000 strips in doubles hold 1e-10.
TEST(ThinWalledReturns, CombOfAThousandReturns)
{
    const int N = 1000;
    const double p = 10, L = 40, t = 2, ts = 3;
    const double H = (N - 1) * p;
    const double A = H * ts + N * L * t;
    const double across = N * L * t * (L / 2) / A;
    const double along = H / 2;
    const double Jalong = ts * H * H * H / 12 + N * L * t * t * t / 12 +
                          L * t * p * p * N * (static_cast<double>(N) * N - 1) / 12;
    const double Jacross = H * ts * ts * ts / 12 + H * ts * across * across +
                           N * (t * L * L * L / 12 + L * t * (L / 2 - across) * (L / 2 - across));
    for (const bool teethAlongX : {true, false}) {
        SCOPED_TRACE(teethAlongX ? "teeth along x" : "teeth along y");
        const f_VS table = Comb(N, teethAlongX);
        const ProfileCalculation calculation = ComputeProfileProperties(table, Point);
        const TJI &r = calculation.Section.Result;
        ASSERT_TRUE(r.Valid);
        EXPECT_FALSE(calculation.Walk.Closed);
        EXPECT_EQ(calculation.Walk.Nodes.size(), 2u * N);
        EXPECT_NEAR(r.S, A, 1e-10 * A);
        EXPECT_NEAR(teethAlongX ? r.xM : r.yM, across, 1e-10 * H);
        EXPECT_NEAR(teethAlongX ? r.yM : r.xM, along, 1e-10 * H);
        EXPECT_NEAR(teethAlongX ? r.Jx : r.Jy, Jalong, 1e-10 * Jalong);
        EXPECT_NEAR(teethAlongX ? r.Jy : r.Jx, Jacross, 1e-10 * Jalong);
        EXPECT_NEAR(r.Jxy, 0, 1e-10 * Jalong);
        EXPECT_NEAR(r.Jk, (H * ts * ts * ts + N * L * t * t * t) / 3, 1e-10 * r.Jk);
        ExpectSameAsCopyingWalk(table, "comb");
    }
}

// A ladder of a thousand cells, each closed by a wall that ends on the
// corner walked before, and the same ladder with every such wall stopping
// half the joining distance (a thousandth of its thickness t = 2) short,
// which still joins, or one and a half of it short, which leaves every cell
// open. The closed ladder's values are those of two rails of length N p
// (thickness tr) at y = 0 and y = w and N + 1 rungs of height w (thickness
// tq) at x = k p: A = 2 N p tr + (N + 1) w tq, centroid (N p/2, w/2),
// Jx = 2 (N p tr^3/12 + N p tr (w/2)^2) + (N + 1) tq w^3/12, Jy = 2 tr
// (N p)^3/12 + (N + 1) w tq^3/12 + w tq p^2 N (N + 1)(N + 2)/12, Jk the sum
// of L t^3/3, and no open-section shear centre.
TEST(ThinWalledReturns, LadderOfAThousandClosedCells)
{
    const int N = 1000;
    const double p = 10, w = 10, tr = 2, tq = 3;
    const double length = N * p;
    const double A = 2 * length * tr + (N + 1) * w * tq;
    const double Jx =
        2 * (length * tr * tr * tr / 12 + length * tr * w * w / 4) + (N + 1) * tq * w * w * w / 12;
    const double Jy = 2 * tr * length * length * length / 12 + (N + 1) * w * tq * tq * tq / 12 +
                      w * tq * p * p * N * (N + 1.0) * (N + 2.0) / 12;
    const ProfileCalculation closed = ComputeProfileProperties(Ladder(N, 0), Point);
    const TJI &r = closed.Section.Result;
    ASSERT_TRUE(r.Valid);
    EXPECT_TRUE(closed.Walk.Closed);
    EXPECT_NEAR(r.S, A, 1e-10 * A);
    EXPECT_NEAR(r.xM, length / 2, 1e-10 * length);
    EXPECT_NEAR(r.yM, w / 2, 1e-10 * length);
    EXPECT_NEAR(r.Jx, Jx, 1e-10 * Jy);
    EXPECT_NEAR(r.Jy, Jy, 1e-10 * Jy);
    EXPECT_NEAR(r.Jxy, 0, 1e-10 * Jy);
    EXPECT_NEAR(r.Jk, (2 * length * tr * tr * tr + (N + 1) * w * tq * tq * tq) / 3, 1e-10 * r.Jk);
    EXPECT_EQ(r.xC, 0);
    EXPECT_EQ(r.yC, 0);
    ExpectSameAsCopyingWalk(Ladder(N, 0), "ladder");

    const double reach = 1e-3 * tr;
    EXPECT_TRUE(ComputeProfileProperties(Ladder(N, 0.5 * reach), Point).Walk.Closed);
    EXPECT_FALSE(ComputeProfileProperties(Ladder(N, 1.5 * reach), Point).Walk.Closed);
    ExpectSameAsCopyingWalk(Ladder(N, 0.5 * reach), "ladder half a reach short");
    ExpectSameAsCopyingWalk(Ladder(N, 1.5 * reach), "ladder one and a half reaches short");
}
