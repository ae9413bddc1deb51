// A single beam with static-only loads is calculated in two passes, and its
// result file is whole only with both: a harmonic pass that is refused is a
// refused run (an error code, the old result file kept as it was); a
// harmonic pass with nothing to solve is none (the static pass is the whole
// answer). Standard error says each thing once, and a sound run says
// nothing there.
#include "support/BatchProgram.h"
#include "support/ResultFileText.h"

#include <QFile>
#include <cmath>

namespace {

const QByteArray OldResults = "old results\n";

class BeamPasses : public BatchRun
{
protected:
    QString Fixture(const char *group, const char *name)
    {
        const QString fixture = QLatin1String(name);
        return WriteProject(fixture, Contents(QStringLiteral(STREVIK_TEST_DATA "/") +
                                              QLatin1String(group) + u'/' + fixture));
    }
    static QString ResultFileOf(const QString &project)
    {
        return project.left(project.lastIndexOf(u'.')) + QStringLiteral(".txt");
    }
    static void PutOldResults(const QString &path)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(OldResults);
    }
};

// The static pass of 1 kN is solved; the harmonic pass at 1e150 rad/s with a
// density of 1e150 overflows and is refused.
TEST_F(BeamPasses, ARefusedHarmonicPassFailsTheRunAndKeepsTheOldFile)
{
    const QString project = Fixture("refused", "StaticLoadAndDensityAndFrequency1e150.kzt");
    const QString result = ResultFileOf(project);
    PutOldResults(result);
    const ProgramRun run = Calculate(project);
    ASSERT_TRUE(run.finished) << "the batch run hung";
    EXPECT_GT(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_EQ(Contents(result), OldResults);
    const QString reason = QStringLiteral("Member 0: the result Wk at 0 m is not a finite number");
    EXPECT_TRUE(run.errors.contains(project + QStringLiteral(": ") + reason))
        << run.errors.toStdString();
    EXPECT_EQ(run.errors.count(reason), 1) << run.errors.toStdString();
}

// Static-only loads alone, at 50 rad/s: the harmonic pass finds no load,
// says so once, and the file of the static pass replaces the old one. The
// simply supported 3 m span under 1 kN at its middle: Mb = PL/4 = 750 N*m
// there, reactions P/2, whatever its section (the file keeps three digits).
TEST_F(BeamPasses, StaticLoadsAloneAreTheWholeAnswer)
{
    const QString project = Fixture("branches", "StaticLoadsOnly.kzt");
    const QString result = ResultFileOf(project);
    PutOldResults(result);
    const ProgramRun run = Calculate(project);
    ASSERT_TRUE(run.finished) << "the batch run hung";
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_EQ(run.errors.count(QStringLiteral("Beam has no load")), 1) << run.errors.toStdString();

    const ResultFileText file = ReadResultFile(result);
    ASSERT_EQ(file.Blocks.size(), 1u);
    const ResultBlock &block = file.Blocks[0];
    EXPECT_EQ(block.Heading, QStringLiteral("# - BT_0  Only static deformations"));
    const ResultRow *middle = block.RowAt(1.5);
    ASSERT_NE(middle, nullptr);
    EXPECT_NEAR(std::fabs(middle->Re[ColumnMb]), 750.0, 750.0 * 5e-3);
    EXPECT_NEAR(std::fabs(block.Rows.front().Re[ColumnNn]), 500.0, 500.0 * 5e-3);
}

// A sound project calculated without a display (the program picks the
// offscreen platform itself) writes nothing to standard error.
TEST_F(BeamPasses, ASoundRunSaysNothingOnStandardError)
{
    for (const char *example : {"Cantilever.kzt", "TwoStoreyFrame.kztr"}) {
        SCOPED_TRACE(example);
        const QString project = CopyExample(QLatin1String(example));
        const ProgramRun run = Calculate(project);
        ASSERT_TRUE(run.finished) << "the batch run hung";
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.errors, QString());
        EXPECT_TRUE(QFile::exists(ResultFileOf(project)));
    }
}

} // namespace
