// The result table's lines: exact columns of the header and the rows, and
// which of the model's results a row shows in each view.
#include "Model.h"
#include "QtPrinters.h"
#include "ResultTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double Pi = std::numbers::pi;

const QString Start = QStringLiteral("     n     x        y");

TEST(ResultHeaderLine, ShowsTheTickedOrAllQuantities)
{
    Model model;
    const ResultTable table(model);

    const A_Str none = table.BuildResultHeaderLine(false);
    EXPECT_EQ(none.Text, Start);
    EXPECT_EQ(none.Width, 225);

    model.View.ResultCheckBoxes[1] = true; // Wn
    model.View.ResultCheckBoxes[3] = true; // Mb
    model.View.ResultCheckBoxes[0] = true; // cb_KN is not a column
    const A_Str ticked = table.BuildResultHeaderLine(false);
    EXPECT_EQ(ticked.Text, Start + "                  Wn                       Mb");
    EXPECT_EQ(ticked.Width, 575);

    const A_Str all = table.BuildResultHeaderLine(true);
    EXPECT_EQ(all.Width, 2325);
    EXPECT_EQ(all.Text.size(), 21 + 20 + 11 * 25);
    EXPECT_TRUE(all.Text.endsWith("                       Wk                       Nk"));
    EXPECT_EQ(all.Text.simplified(), "n x y Wn Vb Mb Nn Wb Vn Mn Nb Vk Mk Wk Nk");
}

// Columns: the number in 6, x and y in 9 each (a sign column in front of the
// three decimals), then per quantity the real part in 15 and the imaginary
// part in 10, each "0.00e+00" with a sign column.
TEST(ResultRowLine, GoldenRows)
{
    struct Case
    {
        int point;
        double x, y;
        TComplex wn, mb;
        QChar separator;
        QString row;
    };
    const Case cases[] = {
        {7,
         1.5,
         -0.25,
         {-1234.5L, 1e-12L},
         {-3e-10L, 1.5e123L},
         u'.',
         "     7    1.500   -0.250      -1.23e+03  1.00e-12       3.00e-10 1.50e+123"},
        // Zeros, a minus zero and noise below 1e-9 carry no minus sign.
        {0,
         -1e-12,
         0,
         {0, -0.0L},
         {-4e-10L, 0},
         u'.',
         "     0    0.000    0.000       0.00e+00  0.00e+00       4.00e-10  0.00e+00"},
        {123456,
         12345.678,
         -2,
         {2.5e-300L, -7.77e99L},
         {1, -1},
         u',',
         "123456 12345,678   -2,000      2,50e-300 -7,77e+99       1,00e+00 -1,00e+00"},
    };
    for (const Case &c : cases) {
        Model model;
        model.Locale.DecimalSeparator = c.separator;
        model.View.ResultCheckBoxes[1] = true;
        model.View.ResultCheckBoxes[3] = true;
        TLR record;
        record.Coordinates = {c.x, c.y, 99};
        record.NodeDisplacements[1] = c.wn;
        record.NodeMoments[2] = c.mb;
        EXPECT_EQ(ResultTable(model).RecordRowLine(c.point, record, false), c.row);
    }
}

TEST(ResultRowLine, PolarToCartesian)
{
    const auto [u, v] = PolarToCartesian(1, Pi);
    EXPECT_DOUBLE_EQ(static_cast<double>(u), -1);
    EXPECT_EQ(v, 0); // sin(pi) is noise
    const auto [x, y] = PolarToCartesian(2, Pi / 6);
    EXPECT_NEAR(static_cast<double>(x), std::sqrt(3.0), 1e-15);
    EXPECT_NEAR(static_cast<double>(y), 1, 1e-15);
}

// Every source holds a different number for every (kind, component), so the
// value shown tells where it came from. Kinds in the record's order: forces
// 1, moments 2, displacements 3, rotations 4; components k 0, n 1, b 2.
int Code(int kind, int component)
{
    return 10 * kind + component + 1;
}

enum class Source { Records, AboutStatic, MemberRow, Static };

// The columns in check-box order with their result and component.
struct Column
{
    const char *name;
    int kind;
    int component;
};
const Column Columns[12] = {{"Wn", 3, 1}, {"Vb", 4, 2}, {"Mb", 2, 2}, {"Nn", 1, 1},
                            {"Wb", 3, 2}, {"Vn", 4, 1}, {"Mn", 2, 1}, {"Nb", 1, 2},
                            {"Vk", 4, 0}, {"Mk", 2, 0}, {"Wk", 3, 0}, {"Nk", 1, 0}};

// The pair each source gives for a code.
std::pair<double, double> Expected(Source source, int code)
{
    switch (source) {
    case Source::Records:
        return {code, -code};
    case Source::AboutStatic: // magnitude 1e3 code at phase pi
        return {-1e3 * code, 0};
    case Source::MemberRow: // magnitude 1e6 code at phase pi/3
        return {0.5e6 * code, std::sqrt(3.0) / 2 * 1e6 * code};
    case Source::Static:
        return {1e9 * code, 0};
    }
    return {};
}

TXYFBlock PolarBlock(int kind, double scale, double phase)
{
    TXYFBlock block{};
    for (int c = 0; c < 3; ++c) {
        block[static_cast<size_t>(3 + c)] = phase;
        block[static_cast<size_t>(6 + c)] = scale * Code(kind, c);
    }
    return block;
}

TXYF SnapshotOf(double scale, double phase)
{
    TXYF s;
    s.Forces = PolarBlock(1, scale, phase);
    s.Moments = PolarBlock(2, scale, phase);
    s.Displacements = PolarBlock(3, scale, phase);
    s.Rotations = PolarBlock(4, scale, phase);
    return s;
}

// Two members; member 1 is the current one, whose snapshot row is read.
void FillSources(Model &model)
{
    model.Store.AppendMember();
    model.Store.AppendMember();
    model.Store.CurrentMember = 1;
    model.Beam.Working().Records.resize(3);
    model.Beam.Working().LastElement = 2;
    ResultSnapshots &results = model.Results;
    results.AllocateResultArrays(3);
    for (TLR &r : model.Beam.Working().Records) {
        TCan *kinds[4] = {&r.NodeForces, &r.NodeMoments, &r.NodeDisplacements, &r.NodeRotations};
        for (int kind = 1; kind <= 4; ++kind)
            for (int c = 0; c < 3; ++c) {
                const long double code = Code(kind, c);
                (*kinds[kind - 1])[static_cast<size_t>(c)] = {code, -code};
            }
    }
    for (size_t e = 0; e < 3; ++e) {
        results.ResultSnapshot[e] = SnapshotOf(1e3, Pi);
        results.MemberResultSnapshots[1][e] = SnapshotOf(1e6, Pi / 3);
        for (int c = 0; c < 3; ++c) {
            const auto j = static_cast<size_t>(c);
            results.StaticForceRotationResults[e][j] = 1e9 * Code(1, c);
            results.StaticForceRotationResults[e][3 + j] = 1e9 * Code(4, c);
            results.StaticMomentDisplacementResults[e][j] = 1e9 * Code(2, c);
            results.StaticMomentDisplacementResults[e][3 + j] = 1e9 * Code(3, c);
        }
    }
}

struct ViewCase
{
    const char *name;
    bool frame;
    bool staticLoads;
    int rG_R;
    int mode;
    Source source;
};

void PrintTo(const ViewCase &c, std::ostream *os)
{
    *os << c.name;
}

class ResultRowSource : public ::testing::TestWithParam<ViewCase>
{
};

TEST_P(ResultRowSource, ShowsEachQuantityFromTheChosenResults)
{
    const ViewCase &c = GetParam();
    Model model;
    FillSources(model);
    model.Store.FrameMode = c.frame;
    model.State.StaticLoadsPresent = c.staticLoads;
    ResultTable table(model);
    table.ResultViewIndex = c.rG_R;

    const QString row = table.BuildResultRowLine(1, c.mode, true);
    ASSERT_EQ(row.size(), 24 + 12 * 25);
    const QStringList header = table.BuildResultHeaderLine(true).Text.simplified().split(' ');
    for (int q = 0; q < 12; ++q) {
        const Column &column = Columns[q];
        EXPECT_EQ(header[3 + q], column.name);
        const auto [u, v] = Expected(c.source, Code(column.kind, column.component));
        bool ok = false;
        const double shownU = row.mid(24 + 25 * q, 15).trimmed().toDouble(&ok);
        ASSERT_TRUE(ok) << row.toStdString();
        const double shownV = row.mid(24 + 25 * q + 15, 10).trimmed().toDouble(&ok);
        ASSERT_TRUE(ok) << row.toStdString();
        // Three significant digits: half a unit of the last is 0.5 %.
        EXPECT_NEAR(shownU, u, 5e-3 * std::fabs(u)) << column.name;
        EXPECT_NEAR(shownV, v, 5e-3 * std::fabs(v)) << column.name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Views, ResultRowSource,
    ::testing::Values(
        // Single beam without static-only loads: always the records.
        ViewCase{"Beam", false, false, 0, 1, Source::Records},
        ViewCase{"BeamNurS", false, false, 1, 1, Source::Records},
        // With them, the list (Mode 1) follows rG_R; the file (Mode 0) does not.
        ViewCase{"StaticBeamAundS", false, true, 0, 1, Source::AboutStatic},
        ViewCase{"StaticBeamNurS", false, true, 1, 1, Source::Static},
        ViewCase{"StaticBeamNurA", false, true, 2, 1, Source::MemberRow},
        ViewCase{"StaticBeamFile", false, true, 1, 0, Source::Records},
        // A frame lists the member's snapshot row and writes the records.
        ViewCase{"Frame", true, false, 0, 1, Source::MemberRow},
        ViewCase{"FrameNurS", true, true, 1, 1, Source::MemberRow},
        ViewCase{"FrameFile", true, false, 0, 0, Source::Records}),
    [](const ::testing::TestParamInfo<ViewCase> &info) { return info.param.name; });

// The rows end where the records or the chosen results end.
TEST(ResultRowSource, NeverReadsPastTheResultsThatExist)
{
    Model model;
    const ResultTable table(model);
    EXPECT_EQ(table.LastRow(0, 1), -1); // nothing calculated yet
    EXPECT_EQ(table.BuildResultRowLine(0, 1, true).simplified(),
              "0 0.000 0.000" + QString(" 0.00e+00").repeated(24));

    FillSources(model);
    EXPECT_EQ(table.LastRow(2, 0), 2);
    EXPECT_EQ(table.LastRow(10, 0), 2);
    EXPECT_EQ(table.LastRow(1, 0), 1);
    model.Store.FrameMode = true;
    model.Results.MemberResultSnapshots[1].resize(1);
    EXPECT_EQ(table.LastRow(2, 1), 0);
    model.Store.CurrentMember = 5; // no snapshot row at all
    EXPECT_EQ(table.LastRow(2, 1), -1);
    model.Store.FrameMode = false;
    model.State.StaticLoadsPresent = true;
    ResultTable staticView(model);
    staticView.ResultViewIndex = 1;
    model.Results.StaticMomentDisplacementResults.resize(2);
    EXPECT_EQ(staticView.LastRow(2, 1), 1);
}

} // namespace
