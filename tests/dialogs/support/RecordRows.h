// Section records as the table editor holds them: each line cut at its ";",
// the text after the last one dropped.
#pragma once

#include <QStringList>
#include <vector>

inline std::vector<QStringList> Rows(const QStringList &lines)
{
    std::vector<QStringList> rows;
    for (const QString &line : lines) {
        QStringList fields = line.split(u';');
        fields.removeLast();
        rows.push_back(fields);
    }
    return rows;
}

inline QStringList Zeros(int count)
{
    return QStringList(count, QStringLiteral("0"));
}
