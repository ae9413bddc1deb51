/*
 * File helpers for the tests: whole-file reads and writes that throw runtime_error on failure,
 * LF-terminated UTF-8 text, and paths under the test data folder.
 */
#include "ProjectTestFiles.h"

#include "Model.h"

#include <QFile>
#include <stdexcept>

QByteArray ReadFileBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    return file.readAll();
}

void WriteFileBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A short write fails just as a failed open does.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

QByteArray Lines(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += line.toUtf8() + '\n';
    return bytes;
}

QString ExamplesFolder()
{
    return QStringLiteral(STREVIK_TEST_DATA "/../../Examples");
}

QString ProjectFixture(const QString &name)
{
    return QStringLiteral(STREVIK_TEST_DATA "/projects/") + name;
}

ProjectLoadResult ShowRead(Model &model, ProjectLoadResult read)
{
    // The view is taken over only when Read is set; the result is returned unchanged.
    if (read.Read) model.View = read.View;
    return read;
}
