// The golden result files: which projects have one (every project fixture,
// every example and every benchmark model), and the comparison of a result
// file with its golden, shared by the test through the calculation session
// and the one through the built program. A project that writes no result
// file has a golden ".none" file; result files above 1 MB are kept as their
// SHA-256 digest and length (".sha256"), the others whole (".txt").
#pragma once

#include "BenchModels.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace goldens {

struct GoldenCase
{
    std::string TestName; // group and file, for the test's name
    QString Group;        // folder of the goldens below tests/goldens
    QString Name;         // the project's file name
    QByteArray Project;
};

inline void PrintTo(const GoldenCase &c, std::ostream *out)
{
    *out << c.TestName;
}

inline QString GoldenFolder()
{
    return QStringLiteral(STREVIK_TEST_DATA "/../goldens");
}

inline QByteArray FileBytes(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline std::string TestNameOf(const QString &group, const QString &name)
{
    std::string text = (group + u'_' + name).toStdString();
    for (char &c : text)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return text;
}

inline void AddFolder(std::vector<GoldenCase> &cases, const QString &group, const QString &folder)
{
    const QDir dir(folder);
    for (const QString &name : dir.entryList({QStringLiteral("*.kzt"), QStringLiteral("*.kztr")},
                                             QDir::Files, QDir::Name))
        cases.push_back({TestNameOf(group, name), group, name, FileBytes(dir.filePath(name))});
}

inline std::vector<GoldenCase> AllGoldenCases()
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

inline std::string TestNameOfCase(const testing::TestParamInfo<GoldenCase> &info)
{
    return info.param.TestName;
}

// The result file with its first line naming the project alone.
inline QByteArray Comparable(const QByteArray &result, const QString &projectName)
{
    const qsizetype end = result.indexOf('\n');
    const QByteArray rest = end < 0 ? QByteArray() : result.mid(end);
    const QString stem = projectName.left(projectName.lastIndexOf(u'.') + 1);
    return " File - " + stem.toUtf8() + rest;
}

inline QByteArray Digest(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex() + ' ' +
           QByteArray::number(bytes.size()) + '\n';
}

// A written result (as Comparable makes it) against the golden at `golden`
// (its path without suffix): its digest or the whole file; the first line
// that differs says more than two files.
inline void ExpectGolden(const QString &golden, const QByteArray &result, const std::string &name)
{
    if (QFile::exists(golden + QStringLiteral(".sha256"))) {
        EXPECT_EQ(Digest(result), FileBytes(golden + QStringLiteral(".sha256")));
        return;
    }
    ASSERT_TRUE(QFile::exists(golden + QStringLiteral(".txt"))) << "no golden for " << name;
    const QByteArray expected = FileBytes(golden + QStringLiteral(".txt"));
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

} // namespace goldens
