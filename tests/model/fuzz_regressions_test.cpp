// Every input the fuzz target found that mattered, replayed through its own
// harness in the test build: read, calculated, no crash and no sanitizer
// report.
#include "ProjectFuzzing.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(FuzzRegressions, EveryFoundInputIsReadOrRefused)
{
    const QDir found(QStringLiteral(STREVIK_TEST_DATA "/fuzz"));
    const QStringList inputs = found.entryList(QDir::Files, QDir::Name);
    ASSERT_FALSE(inputs.isEmpty());
    for (const QString &input : inputs) {
        SCOPED_TRACE(input.toStdString());
        // The result file goes beside the project: a folder of the test's own.
        QTemporaryDir folder;
        const QString project = folder.filePath(QStringLiteral("project.kztr"));
        ASSERT_TRUE(QFile::copy(found.filePath(input), project));
        ReadAndCalculateProject(project);
    }
}

} // namespace
