// The result files of every project fixture, every example and every
// benchmark model stay what they were, byte for byte: calculated through the
// calculation session as the batch mode does it and compared with the golden copies in
// tests/goldens (the first line, which names the file, holds the project's name there). A project
// that writes no result file has a golden ".none" file instead. Result files above 1 MB are kept as
// their SHA-256 digest and length.
//
// STREVIK_WRITE_GOLDENS=<folder> writes the files instead of comparing: the
// goldens are made from the code before a change that must not change them.
#include "BenchModels.h"
#include "CalculationSession.h"
#include "Model.h"
#include "support/ProjectTestFiles.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

constexpr qsizetype LargestFullGolden = 1 << 20;

struct GoldenCase
{
    std::string TestName; // group and file, for the test's name
    QString Group;        // folder of the goldens below tests/goldens
    QString Name;         // the project's file name
    QByteArray Project;
};

void PrintTo(const GoldenCase &c, std::ostream *out)
{
    *out << c.TestName;
}

QString GoldenFolder()
{
    return QStringLiteral(STREVIK_TEST_DATA "/../goldens");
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
        cases.push_back({TestNameOf(group, name), group, name, ReadFileBytes(dir.filePath(name))});
}

std::vector<GoldenCase> AllCases()
{
    std::vector<GoldenCase> cases;
    const QDir data(QStringLiteral(STREVIK_TEST_DATA));
    for (const QString &group : data.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        AddFolder(cases, group, data.filePath(group));
    }
    AddFolder(cases, QStringLiteral("Examples"), ExamplesFolder());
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
    if (QFile::exists(golden + QStringLiteral(".sha256"))) {
        EXPECT_EQ(Digest(result), ReadFileBytes(golden + QStringLiteral(".sha256")));
        return;
    }
    ASSERT_TRUE(QFile::exists(golden + QStringLiteral(".txt"))) << "no golden for " << c.TestName;
    const QByteArray expected = ReadFileBytes(golden + QStringLiteral(".txt"));
    if (result == expected) return;
    // The first line that differs says more than two files.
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

INSTANTIATE_TEST_SUITE_P(AllProjects, ResultGoldens, testing::ValuesIn(AllCases()),
                         [](const testing::TestParamInfo<GoldenCase> &info) {
                             return info.param.TestName;
                         });

} // namespace
