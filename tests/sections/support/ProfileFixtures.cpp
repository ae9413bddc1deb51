/*
 * Test helpers that read and write files under gtest checks, convert point tables to and from
 * ";"-joined rows, and build one-fragment profiles and the rectangle's file lines.
 */
#include "ProfileFixtures.h"

#include <QFile>
#include <gtest/gtest.h>

QString ProfileFolderOfSources()
{
    // Resolved from the test-data folder fixed at build time, two levels up.
    return QStringLiteral(STREVIK_TEST_DATA "/../../T_Profile");
}

QByteArray ReadBytes(const QString &fileName)
{
    QFile file(fileName);
    // EXPECT only records the failure, so the test goes on and gets whatever readAll returns from
    // the unopened file.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << fileName.toStdString();
    return file.readAll();
}

void WriteBytes(const QString &fileName, const QByteArray &bytes)
{
    QFile file(fileName);
    // ASSERT returns from this function on failure, so nothing is written.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << fileName.toStdString();
    file.write(bytes);
}

f_VS Points(std::initializer_list<const char *> rows)
{
    f_VS points;
    for (const char *row : rows) {
        std::vector<QString> point;
        // The split keeps empty fields and does no trimming, so "0;S;;" gives four fields, two of
        // them empty.
        for (const QString &field : QString::fromUtf8(row).split(u';'))
            point.push_back(field);
        points.push_back(point);
    }
    return points;
}

QStringList Rows(const f_VS &points)
{
    QStringList rows;
    for (const auto &point : points) {
        QStringList fields;
        for (const QString &field : point)
            fields.append(field);
        // Joined back with ";", so Rows of a Points table gives back the input strings.
        rows.append(fields.join(u';'));
    }
    return rows;
}

ProfileContent OneFragment(const QString &code, const f_VS &points)
{
    ProfileContent content;
    content.FragmentTable.push_back({QStringLiteral("1"), code, QStringLiteral("0;0;0;5;5;1")});
    content.PointTables.push_back(points);
    return content;
}

QStringList RectangleLines()
{
    // Every G row has "-" as its thickness, and the last one returns to 0;0, the start.
    return {QStringLiteral("&-HxB 100x200;3"), QStringLiteral("Fr-1-M0;0;0;0;5;5;1"),
            QStringLiteral("0;S;0;0;-;-"),     QStringLiteral("1;G;60;0;-;-"),
            QStringLiteral("2;G;60;100;-;-"),  QStringLiteral("3;G;0;100;-;-"),
            QStringLiteral("4;G;0;0;-;-"),     QStringLiteral("Fr-end"),
            QStringLiteral("** Pr-end **")};
}
