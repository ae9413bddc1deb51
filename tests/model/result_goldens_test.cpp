// The result files of every project fixture, every example and every
// benchmark model stay what they were, byte for byte: calculated through the
// calculation session as the batch mode does it and compared with the golden copies in
// tests/goldens (the first line, which names the file, holds the project's name there). A project
// that writes no result file has a golden ".none" file instead. Result files above 1 MB are kept as
// their SHA-256 digest and length.
//
// STREVIK_WRITE_GOLDENS=<folder> writes the files instead of comparing: the
// goldens are made from the code before a change that must not change them.
#include "CalculationSession.h"
#include "GoldenResults.h"
#include "Model.h"
#include "support/ProjectTestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace goldens;

namespace {

constexpr qsizetype LargestFullGolden = 1 << 20;

class ResultGoldens : public testing::TestWithParam<GoldenCase>
{
};

TEST_P(ResultGoldens, ResultFileIsByteForByteTheGolden)
{
    const GoldenCase &c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString project = dir.filePath(c.Name);
    WriteFileBytes(project, c.Project);
    Model model;
    const bool written = CalculationSession(model).CalculateToResultFile(project).Done;
    const QString resultPath = ResultTextFile::ResultFileName(project);
    const QByteArray result =
        written ? Comparable(ReadFileBytes(resultPath), c.Name) : QByteArray();

    const QString base = QFileInfo(c.Name).fileName();
    const QString stem = c.Group + u'/' + base;
    const QByteArray writeTo = qgetenv("STREVIK_WRITE_GOLDENS");
    if (!writeTo.isEmpty()) {
        const QString folder = QString::fromLocal8Bit(writeTo) + u'/' + c.Group;
        QDir().mkpath(folder);
        for (const char *suffix : {".txt", ".sha256", ".none"})
            QFile::remove(folder + u'/' + base + QLatin1String(suffix));
        if (!written)
            WriteFileBytes(folder + u'/' + base + QStringLiteral(".none"), {});
        else if (result.size() > LargestFullGolden)
            WriteFileBytes(folder + u'/' + base + QStringLiteral(".sha256"), Digest(result));
        else
            WriteFileBytes(folder + u'/' + base + QStringLiteral(".txt"), result);
        return;
    }

    const QString golden = GoldenFolder() + u'/' + stem;
    if (QFile::exists(golden + QStringLiteral(".none"))) {
        EXPECT_FALSE(written) << "a result file was written where none was";
        return;
    }
    ASSERT_TRUE(written) << "no result file written";
    ExpectGolden(golden, result, c.TestName);
}

INSTANTIATE_TEST_SUITE_P(AllProjects, ResultGoldens, testing::ValuesIn(AllGoldenCases()),
                         TestNameOfCase);

} // namespace
