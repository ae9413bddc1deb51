// The limits the README gives for structures on ever softer supports,
// foundations, springs and joints, row by row: from the stiff end down to the
// last figure of its "Calculated" column every structure is calculated, as
// beam theory and statics have it within 0.5 % (the margin a calculated run
// promises), and at the first figure of its "Refused" column it is refused as
// too flexible, with figures that hold: what is left of the springs would
// change its answer by at least 0.1 %, and it is at least once as compliant
// as they are. A factor of ten or less lies between the two.
#include "CalculationSession.h"
#include "Model.h"
#include "OutcomeChecks.h"
#include "QtPrinters.h"
#include "support/ProjectTestFiles.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

// The section of the beams: EI = 2.1e6 N*m2 (E 2.1e11, I 1e-5 m4).
constexpr double EI = 2.1e6;

QByteArray Number(double value)
{
    return QByteArray::number(value, 'g', 17);
}

// Calculated as the batch mode does it.
RunOutcome Calculate(Model &model, const QByteArray &project, const QString &name)
{
    QTemporaryDir dir;
    EXPECT_TRUE(dir.isValid());
    const QString path = dir.filePath(name);
    WriteFileBytes(path, project);
    return CalculationSession(model).CalculateToResultFile(path);
}

// Refused as too flexible, with the figures of its decision.
void ExpectTooFlexible(const RunOutcome &run)
{
    ASSERT_FALSE(run.Done);
    EXPECT_TRUE(run.Message.startsWith(QStringLiteral("The structure is too flexible")))
        << run.Message.toStdString();
    const QRegularExpressionMatch change =
        QRegularExpression(QStringLiteral("change its answer by ([0-9.e+-]+) %"))
            .match(run.Message);
    ASSERT_TRUE(change.hasMatch()) << run.Message.toStdString();
    EXPECT_GE(change.captured(1).toDouble(), 0.1);
    const QRegularExpressionMatch ratio =
        QRegularExpression(QStringLiteral("at least ([0-9.e+-]+) times")).match(run.Message);
    if (ratio.hasMatch()) {
        EXPECT_GE(ratio.captured(1).toDouble(), 1.0);
    }
}

double Wn(const TXYF &snapshot)
{
    return snapshot.Displacements[1];
}

// A single beam of `length` m in `elements` elements on a support at its
// start (`support`: its six stiffnesses), with loads along n.
QByteArray SingleBeam(double length, int elements, const QByteArray &support,
                      const QByteArray &more)
{
    return "E100;340;100;90;0.0;0;0;1;0;1;0;0;0;0;0;0;0;0;0;\n"
           "0;0;" +
           Number(length) + ";0.0;0;0;0;" + QByteArray::number(elements) +
           ";0.0;210000000000.0;1e+20;0.0;0;\n"
           "0;J;0.01;0;1e-05;1e-05;0;0;0;0;1;\n"
           "0;8;0.0;" +
           support + ";\n" + more + "#0\n";
}

struct Row
{
    const char *name;
    std::vector<double> calculated; // from stiff to the last calculated
    double refused;                 // the first refused
    std::function<QByteArray(double)> project;
    // Checks a calculated run of the stiffness.
    std::function<void(Model &, double)> check;
    const char *file = "beam.kzt";
};

// The cantilever of 6 m in two elements on a rotational support of k
// N*m/rad, 1 N across its tip: its tip moves by 36 / k + L^3 / 3EI, its
// support takes a moment of 6 N*m.
Row Cantilever()
{
    return {"cantilever",
            {1.0, 1e-4, 1e-8, 1e-12, 5e-13},
            2e-13,
            [](double k) {
                return SingleBeam(6.0, 2, "1e+99;1e+99;1e+99;1e+99;1e+99;" + Number(k),
                                  "0;q;6.0;0.0;1.0;0.0;A;\n");
            },
            [](Model &model, double k) {
                const std::vector<TXYF> &beam = model.Results.MemberResultSnapshots.at(0);
                const double tip = 36.0 / k + 216.0 / (3 * EI);
                EXPECT_NEAR(Wn(beam.back()), tip, 5e-3 * tip);
                EXPECT_NEAR(std::fabs(beam.front().Moments[2]), 6.0, 5e-3 * 6.0);
            }};
}

// The same with +1000 N at 6 m and -2000 N at 3 m, whose moment about the
// support is 0: the support does not turn, the tip moves by bending alone,
// 0.012857 m, and the support moment 6000 - 6000 N*m must come out within the
// rounding, which the support's compliance carries into the answer.
Row BalancedCantilever()
{
    const double tip = 1000 * 216 / (3 * EI) - 2000 * 9 * (18 - 3) / (6 * EI);
    return {"balanced loads",
            {1.0, 1e-2, 1e-4, 2e-5},
            1e-5,
            [](double k) {
                return SingleBeam(6.0, 2, "1e+99;1e+99;1e+99;1e+99;1e+99;" + Number(k),
                                  "0;q;6.0;0.0;1000.0;0.0;A;\n0;q;3.0;0.0;-2000.0;0.0;A;\n");
            },
            [tip](Model &model, double) {
                const std::vector<TXYF> &beam = model.Results.MemberResultSnapshots.at(0);
                EXPECT_NEAR(Wn(beam.back()), tip, 5e-3 * tip);
            }};
}

// A beam of 3 m in four elements held across only by a foundation of C
// N/m2 along n and b, 1 N at midspan: it sinks by 1 / (3 C), bending apart
// (1e-7 of it at 2e-7 N/m2).
Row FoundationBeam()
{
    return {"foundation beam",
            {1e-3, 2e-7, 1e-9, 1e-10, 5e-11},
            2e-11,
            [](double c) {
                const QByteArray C = Number(c);
                return SingleBeam(3.0, 4, "1e+99;0.0;0.0;1e+99;0.0;0.0",
                                  "0;9;0;0;" + C + ";" + C + ";0;0;0;0;" + C + ";" + C +
                                      ";0;0;0;\n0;q;1.5;0.0;1.0;0.0;A;\n");
            },
            [](Model &model, double c) {
                const std::vector<TXYF> &beam = model.Results.MemberResultSnapshots.at(0);
                const double sinks = 1.0 / (3 * c);
                EXPECT_NEAR(std::fabs(Wn(beam.at(beam.size() / 2))), sinks, 5e-3 * sinks);
            }};
}

// A beam of 6 m as two members of 3 m on n-springs of k N/m at both ends,
// +1000 N at 2 m, -2000 N at 3 m and +1000 N at 4 m: the springs carry
// nothing, the ends stay where they are and midspan moves as in a simply
// supported beam under these loads, P a (3 L^2 - 4 a^2) / 48 EI for each,
// -6.35e-4 m (the members' elements of 0.5 m bend it by 0.3 % less).
Row TwoMembersOnSprings()
{
    const auto load = [](double P, double a) { return P * a * (108 - 4 * a * a) / (48 * EI); };
    const double midspan = 2 * load(1000, 2) + load(-2000, 3);
    QByteArray joint = "*1;J0x1;0;L= 3.000000e+00;F= 0.000e+00;1;L= 0.000000e+00;F= 0.000e+00;";
    for (int i = 0; i < 6; ++i)
        joint += "1.000000e-12;";
    for (int i = 0; i < 6; ++i)
        joint += "0.000000e+00;";
    const QByteArray head = "0;0;3.0;0.0;0;0;0;6;0.0;210000000000.0;1e+20;0.0;0;\n"
                            "0;J;0.01;0;1e-05;1e-05;0;0;0;0;1;\n";
    return {"two members on springs",
            {1e2, 1.0, 1e-2, 1e-4, 2e-5},
            1e-5,
            [joint, head](double k) {
                return "R;50;340;100;90;0.0;0;0;0;0;0;0;0;0;0;0;0;0;0;\n#\n"
                       "E1;0.0;0.0;0.0;300;300;100;90;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;\n" +
                       head + "0;8;0.0;1e+99;" + Number(k) +
                       ";1e+99;1e+99;0.0;0.0;\n0;q;2.0;0.0;1000.0;0.0;A;\n" + joint +
                       "\n#\nE1;3.0;0.0;0.0;300;300;100;90;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;\n" +
                       head + "0;8;3.0;0.0;" + Number(k) +
                       ";1e+99;0.0;0.0;0.0;\n0;q;0.0;0.0;-2000.0;0.0;A;\n"
                       "0;q;1.0;0.0;1000.0;0.0;A;\n#0\n";
            },
            [midspan](Model &model, double) {
                const auto &members = model.Results.MemberResultSnapshots;
                const double margin = 5e-3 * std::fabs(midspan);
                EXPECT_NEAR(Wn(members.at(0).front()), 0.0, margin);
                EXPECT_NEAR(Wn(members.at(1).back()), 0.0, margin);
                EXPECT_NEAR(Wn(members.at(1).front()), midspan, margin);
            },
            "two.kztr"};
}

void PrintTo(const Row &row, std::ostream *out)
{
    *out << row.name;
}

class MeasuredLimits : public ::testing::TestWithParam<Row>
{
};

TEST_P(MeasuredLimits, AreCalculatedDownToTheLimitAndRefusedPastIt)
{
    const Row &row = GetParam();
    for (const double stiffness : row.calculated) {
        SCOPED_TRACE(stiffness);
        Model model;
        const RunOutcome run = Calculate(model, row.project(stiffness), row.file);
        ASSERT_TRUE(Done(run));
        row.check(model, stiffness);
    }
    EXPECT_LE(row.calculated.back() / row.refused, 10.0);
    Model model;
    ExpectTooFlexible(Calculate(model, row.project(row.refused), row.file));
}

INSTANTIATE_TEST_SUITE_P(Rows, MeasuredLimits,
                         ::testing::Values(Cantilever(), BalancedCantilever(), FoundationBeam(),
                                           TwoMembersOnSprings()),
                         [](const ::testing::TestParamInfo<Row> &info) {
                             QString name = QString::fromLatin1(info.param.name);
                             name.remove(u' ');
                             return name.toStdString();
                         });

// The chain of 100 members of 1 m of the fixture, clamped at the first, its
// joints turning by J rad/(N*m) about every axis, 1 N across the end of the
// last: the tip moves by J times the sum of the joints' levers squared
// (328,350 m2) and the chain's bending. Calculated to J = 2e5 (6.6e10 m/N),
// refused from 5e5.
TEST(MeasuredLimits, AChainOfSoftJoints)
{
    const QByteArray chain =
        ReadFileBytes(QStringLiteral(STREVIK_TEST_DATA "/chains/SoftJointChain100.kztr"));
    const auto withJoints = [&chain](double J) {
        QByteArray text = chain;
        const QByteArray turn = QByteArray::number(J, 'e', 3);
        text.replace("3.000e-04;3.000e-04;3.000e-04;", turn + ";" + turn + ";" + turn + ";");
        return text;
    };
    {
        Model model;
        ASSERT_TRUE(Done(Calculate(model, withJoints(2e5), QStringLiteral("chain.kztr"))));
        const double tip = 2e5 * 328350.0 + 1e6 / (3 * 2.1e11 * 6.6667e-5);
        EXPECT_NEAR(std::fabs(Wn(model.Results.MemberResultSnapshots.at(99).back())), tip,
                    5e-3 * tip);
    }
    Model model;
    ExpectTooFlexible(Calculate(model, withJoints(5e5), QStringLiteral("chain.kztr")));
}

} // namespace
