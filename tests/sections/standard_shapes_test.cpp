// The closed formulas of the shapes 1 to 10 against an integration over
// their outlines as polygons (Green's theorem), the thin-walled shapes 11 to
// 24 against the rectangles they are made of, and the dimensions that give
// no section.
#include "StandardShapes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr double Pi = std::numbers::pi;

struct Vertex
{
    double x, y;
};
// A closed ring of vertices; counter-clockwise adds area, clockwise takes it away.
using Ring = std::vector<Vertex>;

// Area and second moments about the centroid of a region bounded by rings:
// Ixx is the sum of y^2 dA, Iyy of x^2 dA.
struct Moments
{
    double A = 0, Ixx = 0, Iyy = 0, Ixy = 0;
};

Moments Integrate(const std::vector<Ring> &rings)
{
    double A = 0, Sx = 0, Sy = 0, Ixx = 0, Iyy = 0, Ixy = 0;
    for (const Ring &ring : rings) {
        for (size_t i = 0; i < ring.size(); ++i) {
            const Vertex p = ring[i], q = ring[(i + 1) % ring.size()];
            const double cross = p.x * q.y - q.x * p.y;
            A += cross / 2;
            Sx += (p.x + q.x) * cross / 6;
            Sy += (p.y + q.y) * cross / 6;
            Ixx += (p.y * p.y + p.y * q.y + q.y * q.y) * cross / 12;
            Iyy += (p.x * p.x + p.x * q.x + q.x * q.x) * cross / 12;
            Ixy += (p.x * q.y + 2 * p.x * p.y + 2 * q.x * q.y + q.x * p.y) * cross / 24;
        }
    }
    const double xc = Sx / A, yc = Sy / A;
    return {A, Ixx - A * yc * yc, Iyy - A * xc * xc, Ixy - A * xc * yc};
}

Ring Reversed(Ring ring)
{
    std::reverse(ring.begin(), ring.end());
    return ring;
}

Ring Rectangle(double width, double height, double y0 = 0)
{
    return {{-width / 2, y0 - height / 2},
            {width / 2, y0 - height / 2},
            {width / 2, y0 + height / 2},
            {-width / 2, y0 + height / 2}};
}

// Fine enough that the chords of a circle miss its area by about 2e-8.
constexpr int ArcPoints = 20000;

void AppendArc(Ring &ring, double cx, double cy, double r, double from, double to)
{
    const int n = std::max(2, static_cast<int>(ArcPoints * std::fabs(to - from) / (2 * Pi)));
    for (int i = 0; i <= n; ++i) {
        const double a = from + (to - from) * i / n;
        ring.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
}

Ring Circle(double D)
{
    Ring ring;
    AppendArc(ring, 0, 0, D / 2, 0, 2 * Pi * (1 - 1.0 / ArcPoints));
    return ring;
}

// Length H along y, width D along x, half circles at both ends.
Ring Slot(double H, double D)
{
    const double l = H - D;
    Ring ring;
    AppendArc(ring, 0, l / 2, D / 2, 0, Pi);
    AppendArc(ring, 0, -l / 2, D / 2, Pi, 2 * Pi);
    return ring;
}

// Parallel sides b1 at y = y0 and b2 at y = y0 + H.
Ring Trapezoid(double H, double b1, double b2, double y0 = 0)
{
    return {{-b1 / 2, y0}, {b1 / 2, y0}, {b2 / 2, y0 + H}, {-b2 / 2, y0 + H}};
}

// Circle of diameter D between flats at y = +-H/2.
Ring Flattened(double D, double H)
{
    const double a = std::asin(H / D);
    Ring ring;
    AppendArc(ring, 0, 0, D / 2, -a, a);
    AppendArc(ring, 0, 0, D / 2, Pi - a, Pi + a);
    return ring;
}

// Width H across the flats, flats at y = +-H/2.
Ring Hexagon(double H)
{
    const double R = H / std::sqrt(3.0);
    Ring ring;
    for (int k = 0; k < 6; ++k)
        ring.push_back({R * std::cos(k * Pi / 3), R * std::sin(k * Pi / 3)});
    return ring;
}

// A "z" record of start dimensions only.
std::vector<double> Shape(int code, std::array<double, 10> d)
{
    std::vector<double> values(24, 0.0);
    values[1] = code;
    for (size_t i = 0; i < 10; ++i)
        values[2 + i] = d[i];
    values[23] = 1;
    return values;
}

SectionCalculation Start(int code, std::array<double, 10> d)
{
    return ComputeSectionProperties(SectionDimensions::Start, Shape(code, d), 0, 0);
}

} // namespace

// Every closed formula, in metres, against the integration of its outline in
// mm: within 1e-6 (the polygons of round shapes are off by about 2e-8).
// Ju is the moment about the shape's u axis: the sum of y^2 dA of the outlines
// as drawn here, the sum of x^2 dA for the flats of 9 and for 72.
TEST(StandardShapes, ClosedFormulasAgainstTheirOutlines)
{
    const struct
    {
        const char *name;
        int code;
        std::array<double, 10> d;
        std::vector<Ring> outline;
        bool uAlongY;
    } cases[] = {
        {"rectangle", 1, {200, 0, 100}, {Rectangle(100, 200)}, false},
        {"box", 2, {200, 10, 100, 15}, {Rectangle(100, 200), Reversed(Rectangle(70, 180))}, false},
        {"hole", 3, {200, 0, 100, 0, 60}, {Rectangle(100, 200), Reversed(Circle(60))}, false},
        {"hollow square", 4, {100, 10}, {Rectangle(100, 100), Reversed(Rectangle(80, 80))}, false},
        {"circle", 5, {100}, {Circle(100)}, false},
        {"tube", 6, {100, 0, 80}, {Circle(100), Reversed(Circle(80))}, false},
        {"slot", 7, {300, 8, 100}, {Slot(300, 100), Reversed(Slot(284, 84))}, false},
        {"slot turned", 72, {300, 8, 100}, {Slot(300, 100), Reversed(Slot(284, 84))}, true},
        {"solid slot", 7, {300, 60, 100}, {Slot(300, 100)}, false},
        // Walls that fill it make a trapezoid solid.
        {"trapezoid", 8, {120, 0, 100, 120, 40}, {Trapezoid(120, 100, 40)}, false},
        {"hollow trapezoid",
         8,
         {120, 10, 100, 10, 40, 30},
         {Trapezoid(120, 100, 40), Reversed(Trapezoid(80, 80, 20, 10))},
         false},
        {"flats", 9, {100, 0, 60, 30}, {Flattened(100, 60)}, true},
        {"flats turned", 92, {100, 0, 60, 40}, {Flattened(100, 60)}, false},
        {"hollow flats",
         9,
         {100, 0, 60, 5},
         {Flattened(100, 60), Reversed(Flattened(90, 50))},
         true},
        {"hexagon", 10, {100, 50}, {Hexagon(100)}, false},
        {"hollow hexagon", 10, {100, 10}, {Hexagon(100), Reversed(Hexagon(80))}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const SectionCalculation calculation = Start(c.code, c.d);
        const TJI &r = calculation.Result;
        ASSERT_TRUE(r.Valid) << SectionFaultText(2, calculation.Fault).toStdString();
        EXPECT_FALSE(calculation.ThinWalledTorsion);
        const Moments m = Integrate(c.outline);
        const double Ju = (c.uAlongY ? m.Iyy : m.Ixx) * 1e-12;
        const double Jv = (c.uAlongY ? m.Ixx : m.Iyy) * 1e-12;
        EXPECT_NEAR(r.S, m.A * 1e-6, 1e-6 * r.S);
        EXPECT_NEAR(r.Ju, Ju, 1e-6 * Ju);
        EXPECT_NEAR(r.Jv, Jv, 1e-6 * Jv);
        EXPECT_DOUBLE_EQ(r.Jk, r.Ju + r.Jv);
        EXPECT_EQ(r.f, 0);
        EXPECT_EQ(r.xC, 0);
        EXPECT_EQ(r.yC, 0);
    }
}

// The values the shapes are known by.
TEST(StandardShapes, KnownValues)
{
    const struct
    {
        int code;
        std::array<double, 10> d;
        double S, Ju, Jv; // mm^2, mm^4
        double tolerance;
    } cases[] = {
        {1, {200, 0, 100}, 20000, 100 * 8e6 / 12, 200 * 1e6 / 12, 1e-12},
        {5, {100}, Pi * 2500, Pi * 1e8 / 64, Pi * 1e8 / 64, 1e-12},
        {9, {100, 0, 60, 30}, 5617.5, 4.1509e6, 1.5909e6, 1e-4},
        {10, {100, 50}, 8660.3, 6.0141e6, 6.0141e6, 1e-4},
        // A hollow square's inner side is a - 2t: a - t would give 1900
        // mm^2 and 2.87e6 mm^4, a wall of half the thickness.
        {4, {100, 10}, 3600, 4.92e6, 4.92e6, 1e-12},
        // The inner trapezoid of a hollow one sits between its walls and is
        // taken about the hollow section's centroid; without these shifts Ju
        // would be 7.586e6 mm^4, 9.8 % too stiff.
        {8, {120, 10, 100, 10, 40, 30}, 4400, 6.9066667e6, 0, 1e-7},
        // Walls beyond half a box or a square fill it: the solid 10,000 mm^2,
        // not 11,600.
        {2, {100, 60, 100, 10}, 10000, 1e8 / 12, 1e8 / 12, 1e-12},
        {4, {100, 60}, 10000, 1e8 / 12, 1e8 / 12, 1e-12},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code);
        const TJI r = Start(c.code, c.d).Result;
        ASSERT_TRUE(r.Valid);
        EXPECT_NEAR(r.S * 1e6, c.S, c.tolerance * c.S);
        EXPECT_NEAR(r.Ju * 1e12, c.Ju, c.tolerance * c.Ju);
        if (c.Jv > 0) {
            EXPECT_NEAR(r.Jv * 1e12, c.Jv, c.tolerance * c.Jv);
        }
    }
    // The hollow trapezoid's Jv: the outer less the inner, both on the axis of
    // symmetry.
    const TJI hollow = Start(8, {120, 10, 100, 10, 40, 30}).Result;
    const double outer = 120 * 140 * (1e4 + 1600) / 48.0, inner = 80 * 100 * (6400 + 400) / 48.0;
    EXPECT_NEAR(hollow.Jv * 1e12, outer - inner, 1e-9 * outer);
}

// Mode 0 interpolates each dimension along the section, the start for a
// section of no length; the modes 1 and 2 take the start and end dimensions.
TEST(StandardShapes, DimensionsAlongTheSection)
{
    std::vector<double> values = Shape(1, {200, 0, 100});
    values[12] = 1;
    values[13] = 100;
    values[15] = 50;
    const auto S = [&](SectionDimensions mode, double L, double x) {
        return ComputeSectionProperties(mode, values, L, x).Result.S;
    };
    EXPECT_DOUBLE_EQ(S(SectionDimensions::Start, 2, 1), 0.02);
    EXPECT_DOUBLE_EQ(S(SectionDimensions::End, 2, 1), 0.005);
    EXPECT_DOUBLE_EQ(S(SectionDimensions::AtPosition, 2, 1), 0.150 * 0.075);
    EXPECT_DOUBLE_EQ(S(SectionDimensions::AtPosition, 2, 0.5), 0.175 * 0.0875);
    EXPECT_DOUBLE_EQ(S(SectionDimensions::AtPosition, 0, 0), 0.02);
    const TJI mean = ComputeSectionProperties(SectionDimensions::AtPosition, values, 3, 1.5).Result;
    EXPECT_DOUBLE_EQ(mean.Ju, 0.075 * std::pow(0.150, 3) / 12);

    // A record that ends early reads 0 beyond its end.
    const std::vector<double> shortRecord = {0, 5, 100};
    EXPECT_NEAR(ComputeSectionProperties(SectionDimensions::End, shortRecord, 1, 0).Result.S, 0, 0);
    EXPECT_NEAR(ComputeSectionProperties(SectionDimensions::Start, shortRecord, 1, 0).Result.S,
                Pi * 0.0025, 1e-15);
}

// Dimensions that give no section are refused with a fault naming the shape
// and the dimension; nothing with no area, no stiffness or no finite value
// leaves the calculator.
TEST(StandardShapes, DimensionsThatGiveNoSection)
{
    const struct
    {
        int code;
        std::array<double, 10> d;
        SectionFaultKind kind;
        QString dimension;
    } cases[] = {
        {9, {100, 0, 120, 5}, SectionFaultKind::FlatsTooFarApart, "H"},
        {92, {100, 0, 120}, SectionFaultKind::FlatsTooFarApart, "H"},
        {6, {100, 0, 100}, SectionFaultKind::BoreTooWide, "d"},
        {6, {100, 0, 120}, SectionFaultKind::BoreTooWide, "d"},
        {7, {80, 5, 100}, SectionFaultKind::SlotTooShort, "H"},
        {3, {200, 0, 100, 0, 120}, SectionFaultKind::HoleTooWide, "d"},
        {0, {100, 0, 100}, SectionFaultKind::UnknownShape, ""},
        {25, {100, 0, 100}, SectionFaultKind::UnknownShape, ""},
        {70, {100, 0, 100}, SectionFaultKind::UnknownShape, ""},
        {1, {-200, 0, 100}, SectionFaultKind::NegativeDimension, "H"},
        {2, {200, 10, 100, -5}, SectionFaultKind::NegativeDimension, "t(B)"},
        {13, {200, 6, 0, 0, 50, -10}, SectionFaultKind::NegativeDimension, "t(h3)"},
        {1, {200, 0, 0}, SectionFaultKind::ZeroDimension, "B"},
        {5, {0}, SectionFaultKind::ZeroDimension, "D"},
        {8, {100, 5, 0, 5, 0, 5}, SectionFaultKind::ZeroDimension, "h2"},
        // Zero walls leave nothing of a hollow shape.
        {2, {200, 0, 100, 0}, SectionFaultKind::NoArea, ""},
        {4, {100, 0}, SectionFaultKind::NoArea, ""},
        {7, {300, 0, 100}, SectionFaultKind::NoArea, ""},
        {9, {100, 0, 60, 0}, SectionFaultKind::NoArea, ""},
        {10, {100, 0}, SectionFaultKind::NoArea, ""},
        {8, {120, 0, 100, 0, 40, 0}, SectionFaultKind::NoArea, ""},
        {11, {200, 0, 50, 0, 50, 0, 50, 0, 50, 0}, SectionFaultKind::NoArea, ""},
        {1, {1e200, 0, 1e200}, SectionFaultKind::NotFinite, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + " " + c.dimension.toStdString());
        const SectionCalculation calculation = Start(c.code, c.d);
        EXPECT_FALSE(calculation.Result.Valid);
        EXPECT_EQ(calculation.Result.S, 0);
        EXPECT_EQ(calculation.Fault.Kind, c.kind);
        EXPECT_EQ(calculation.Fault.Shape, c.code);
        EXPECT_EQ(calculation.Fault.Dimension, c.dimension);
        const QString message = SectionFaultText(2, calculation.Fault);
        EXPECT_TRUE(message.contains(QString::number(c.code))) << message.toStdString();
        EXPECT_TRUE(message.contains(c.dimension)) << message.toStdString();
    }
    // A legacy record without its new code reads code 0.
    EXPECT_EQ(
        ComputeSectionProperties(SectionDimensions::Start, std::vector<double>{0}, 0, 0).Fault.Kind,
        SectionFaultKind::UnknownShape);
    // Edges that still make a section: a hole as wide as the rectangle, flats
    // on the circle, walls of half the shape.
    EXPECT_TRUE(Start(3, {200, 0, 100, 0, 100}).Result.Valid);
    EXPECT_TRUE(Start(9, {100, 0, 100, 5}).Result.Valid);
    EXPECT_NEAR(Start(9, {100, 0, 100, 5}).Result.S, Pi * (1e4 - 8100) / 4 * 1e-6, 1e-12);
    EXPECT_TRUE(Start(7, {100, 5, 100}).Result.Valid);
    EXPECT_NEAR(Start(10, {100, 80}).Result.S, Start(10, {100, 50}).Result.S, 1e-15);
}

TEST(StandardShapes, FaultTextsInTheThreeLanguages)
{
    SectionFault fault;
    fault.Kind = SectionFaultKind::FlatsTooFarApart;
    fault.Shape = 9;
    fault.Dimension = "H";
    EXPECT_EQ(SectionFaultText(2, fault),
              "Cross-section shape 9: the distance H of the flats is larger than the diameter");
    EXPECT_TRUE(SectionFaultText(1, fault).startsWith("Querschnittsform 9: der Abstand H"));
    EXPECT_TRUE(SectionFaultText(3, fault).startsWith(QString::fromUtf8("Форма сечения 9")));
    EXPECT_EQ(SectionFaultText(-1, fault), SectionFaultText(2, fault));
    EXPECT_TRUE(SectionFaultText(2, SectionFault{}).isEmpty());
}
