// The golden result files once more, through the built program: every
// project fixture, example and benchmark model is copied to a folder of its
// own and calculated in batch mode as the README says ("strevik <project> &");
// the result file beside it must be the golden byte for byte (its first line
// naming the project alone), and a project with a ".none" golden must end
// with an exit code other than 0 and no result file.
#include "GoldenResults.h"
#include "ResultTextFile.h"
#include "support/BatchProgram.h"

#include <QFile>
#include <QFileInfo>

using namespace goldens;

namespace {

class ProgramGoldens : public BatchRun, public testing::WithParamInterface<GoldenCase>
{
};

TEST_P(ProgramGoldens, BatchRunWritesTheGolden)
{
    const GoldenCase &c = GetParam();
    const QString project = WriteProject(c.Name, c.Project);
    const ProgramRun run = Calculate(project);
    ASSERT_TRUE(run.finished) << "the batch run hung";
    const QString resultPath = ResultTextFile::ResultFileName(project);
    const bool written = QFile::exists(resultPath);
    EXPECT_EQ(Contents(project), c.Project) << "the project was changed";

    const QString golden = GoldenFolder() + u'/' + c.Group + u'/' + QFileInfo(c.Name).fileName();
    if (QFile::exists(golden + QStringLiteral(".none"))) {
        EXPECT_FALSE(written) << "a result file was written where none was";
        EXPECT_NE(run.exitCode, 0);
        return;
    }
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    ASSERT_TRUE(written) << "no result file written: " << run.errors.toStdString();
    const QByteArray result = Comparable(Contents(resultPath), c.Name);
    ExpectGolden(golden, result, c.TestName);
}

INSTANTIATE_TEST_SUITE_P(AllProjects, ProgramGoldens, testing::ValuesIn(AllGoldenCases()),
                         TestNameOfCase);

} // namespace
