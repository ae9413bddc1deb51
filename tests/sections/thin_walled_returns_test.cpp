// Returns ("O") of a thin-walled profile: the walk goes back the way it came
// without copying the points it passes. Its values are compared with those
// of the walk that copied every point (support/CopyingWalk, the calculator as
// it was, kept only here) on the stored profiles, hand-made tables of nested
// and repeated returns and a few hundred generated tables, and with the
// section values of thin-walled beam theory.
#include "NumberLocale.h"
#include "ProfileTextFormat.h"
#include "ThinWalledProfile.h"
#include "support/CopyingWalk.h"
#include "support/PointRows.h"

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
    const auto problem = ReadProfileText(lines, Point, reading);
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

// The same random tables on every run and every platform.
class Generator
{
public:
    explicit Generator(uint64_t seed) : state_(seed) {}
    uint64_t Next()
    {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return state_ >> 33;
    }
    int Below(int n) { return static_cast<int>(Next() % static_cast<uint64_t>(n)); }
    double Between(double a, double b) { return a + (b - a) * (Next() % 100001) / 100000.0; }

private:
    uint64_t state_;
};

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

} // namespace

TEST(ThinWalledReturns, StoredProfilesAgreeWithTheCopyingWalk)
{
    const QDir folders[] = {QDir(DataFolder() + "/../../T_Profile"),
                            QDir(DataFolder() + "/profiles")};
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
    Generator g(20261213);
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
