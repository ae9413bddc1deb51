// The golden result files once more, through the built program: every
// project fixture, example and benchmark model is copied to a folder of its
// own and calculated in batch mode as the README says ("strevik <project> &");
// the result file beside it must be the golden byte for byte (its first line
// naming the project alone), and a project with a ".none" golden must end
// with an exit code other than 0 and no result file.
#include "BenchModels.h"
#include "ResultTextFile.h"
#include "support/BatchProgram.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <string>
#include <vector>

namespace {

struct GoldenCase
{
    std::string TestName;
    QString Group; // folder of the golden below tests/goldens
    QString Name;  // the project's file name
    QByteArray Project;
};

void PrintTo(const GoldenCase &c, std::ostream *out)
{
    *out << c.TestName;
}

std::string TestNameOf(const QString &group, const QString &name)
{
    std::string text = (group + u'_' + name).toStdString();
    for (char &c : text)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return text;
}

void AddFolder(std::vector<GoldenCase> &cases, const QString &group, const QString &folder)
{
    const QDir dir(folder);
    for (const QString &name : dir.entryList({QStringLiteral("*.kzt"), QStringLiteral("*.kztr")},
                                             QDir::Files, QDir::Name))
        cases.push_back({TestNameOf(group, name), group, name, Contents(dir.filePath(name))});
}

std::vector<GoldenCase> AllCases()
{
    std::vector<GoldenCase> cases;
    const QDir data(QStringLiteral(STREVIK_TEST_DATA));
    for (const QString &group : data.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        AddFolder(cases, group, data.filePath(group));
    AddFolder(cases, QStringLiteral("Examples"),
              QStringLiteral(STREVIK_TEST_DATA "/../../Examples"));
    for (const auto &model : benchmodels::AllBenchModels(true))
        cases.push_back({TestNameOf(QStringLiteral("bench"), model.Name), QStringLiteral("bench"),
                         model.Name, model.Project});
    return cases;
}

// The result file with its first line naming the project alone.
QByteArray Comparable(const QByteArray &result, const QString &projectName)
{
    const qsizetype end = result.indexOf('\n');
    const QByteArray rest = end < 0 ? QByteArray() : result.mid(end);
    const QString stem = projectName.left(projectName.lastIndexOf(u'.') + 1);
    return " File - " + stem.toUtf8() + rest;
}

QByteArray Digest(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex() + ' ' +
           QByteArray::number(bytes.size()) + '\n';
}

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

    const QString golden = QStringLiteral(STREVIK_TEST_DATA "/../goldens/") + c.Group + u'/' +
                           QFileInfo(c.Name).fileName();
    if (QFile::exists(golden + QStringLiteral(".none"))) {
        EXPECT_FALSE(written) << "a result file was written where none was";
        EXPECT_NE(run.exitCode, 0);
        return;
    }
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    ASSERT_TRUE(written) << "no result file written: " << run.errors.toStdString();
    const QByteArray result = Comparable(Contents(resultPath), c.Name);
    if (QFile::exists(golden + QStringLiteral(".sha256"))) {
        EXPECT_EQ(Digest(result), Contents(golden + QStringLiteral(".sha256")));
        return;
    }
    ASSERT_TRUE(QFile::exists(golden + QStringLiteral(".txt"))) << "no golden for " << c.TestName;
    const QByteArray expected = Contents(golden + QStringLiteral(".txt"));
    if (result == expected) return;
    const QList<QByteArray> got = result.split('\n');
    const QList<QByteArray> want = expected.split('\n');
    for (qsizetype i = 0; i < std::min(got.size(), want.size()); ++i) {
        if (got[i] == want[i]) continue;
        ADD_FAILURE() << "line " << i + 1 << " differs:\n  got:  " << got[i].toStdString()
                      << "\n  want: " << want[i].toStdString();
        return;
    }
    ADD_FAILURE() << "the file has " << got.size() << " lines, the golden " << want.size();
}

INSTANTIATE_TEST_SUITE_P(AllProjects, ProgramGoldens, testing::ValuesIn(AllCases()),
                         [](const testing::TestParamInfo<GoldenCase> &info) {
                             return info.param.TestName;
                         });

} // namespace
