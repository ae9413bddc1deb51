// The result text file as the batch run writes it: a head, then a block per
// member (or per pass of a beam with static-only loads) with its records,
// joint lines and the result table.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

// The twelve quantities in the order of the table's columns.
enum ResultColumn {
    ColumnWn,
    ColumnVb,
    ColumnMb,
    ColumnNn,
    ColumnWb,
    ColumnVn,
    ColumnMn,
    ColumnNb,
    ColumnVk,
    ColumnMk,
    ColumnWk,
    ColumnNk
};

struct ResultRow
{
    int Point = 0;
    double X = 0.0;
    double Y = 0.0;
    // Real and imaginary part of each quantity.
    std::array<double, 12> Re{};
    std::array<double, 12> Im{};
};

struct ResultBlock
{
    QString Heading; // "# - BT_" + member and, for a beam with static-only loads, its pass
    QStringList JointLines;
    std::vector<ResultRow> Rows;

    // The first row at x (within the table's three decimals); nullptr when none.
    const ResultRow *RowAt(double x) const;
};

struct ResultFileText
{
    QStringList Head; // the lines before the first block
    std::vector<ResultBlock> Blocks;
};

// Empty when the file cannot be read.
ResultFileText ReadResultFile(const QString &path);
