// Projects with standard-shape ("z") sections calculated by the built program
// in batch mode: a shape that gives a section is calculated like entered
// values, one that gives none ends the run with its reason.
#include "support/BatchProgram.h"
#include "support/ResultFileText.h"

#include <QFile>

namespace {

// The result file keeps three significant digits.
constexpr double PrintedDigits = 5e-3;

// A cantilever of 3 m, clamped at its start, 5 kN along n at its tip, with
// the cross-section record given.
QByteArray Cantilever(const QByteArray &section)
{
    return "E100;340;100;90;0;0;0;1;0;1;0;0;0;0;0;0;0;0;0;\n"
           "0;0;3;0;0;0;0;12;7850;2.1e11;8.1e10;0;0;\n" +
           section +
           "\n0;6;0;1e99;1e99;1e99;1e99;1e99;1e99;\n"
           "0;q;3;0;5000;0;\n#0\n";
}

// A solid rectangle H 200, B 100 mm: the load along n bends it about its
// axis along H, I = H B^3 / 12. Tip deflection PL^3/3EI + PL/GA within the
// printed digits and the lumping of 12 elements (1/(16 n^2)).
TEST_F(BatchRun, StandardShapeProjectIsCalculated)
{
    const QByteArray content =
        Cantilever("0;z;1;200;0;100;0;0;0;0;0;0;0;0;200;0;100;0;0;0;0;0;0;0;1;");
    const QString project = WriteProject(QStringLiteral("rectangle.kzt"), content);
    const ProgramRun run = Calculate(project);
    ASSERT_TRUE(run.finished) << "the batch run hung";
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_EQ(Contents(project), content);

    const ResultFileText file = ReadResultFile(work.filePath(QStringLiteral("rectangle.txt")));
    ASSERT_EQ(file.Blocks.size(), 1u);
    ASSERT_FALSE(file.Blocks[0].Rows.empty());
    const double P = 5000, L = 3, E = 2.1e11, G = 8.1e10, A = 0.02, I = 0.2 * 1e-3 / 12;
    const double expected = P * L * L * L / (3 * E * I) + P * L / (G * A);
    EXPECT_NEAR(file.Blocks[0].Rows.back().Re[ColumnWn], expected,
                (PrintedDigits + 1.0 / (16 * 12 * 12)) * expected);
}

TEST_F(BatchRun, StandardShapeThatGivesNoSectionEndsWithItsReason)
{
    const QByteArray content =
        Cantilever("0;z;9;100;0;120;5;0;0;0;0;0;0;0;100;0;120;5;0;0;0;0;0;0;1;");
    const QString project = WriteProject(QStringLiteral("flats.kzt"), content);
    const ProgramRun run = Calculate(project);
    ASSERT_TRUE(run.finished) << "the batch run hung";
    EXPECT_GT(run.exitCode, 0) << "a clean exit with an error code, no crash";
    EXPECT_TRUE(run.errors.contains(QStringLiteral("the distance H of the flats is larger")))
        << run.errors.toStdString();
    EXPECT_EQ(Contents(project), content);
    EXPECT_FALSE(QFile::exists(work.filePath(QStringLiteral("flats.txt"))));
}

} // namespace
