/*
 * Splits the batch result text into a head and blocks. A line starting "# - BT_" opens a block,
 * and the lines before the first block form the head. Within a block, a line starting '*' is a
 * joint line, a line that parses as a full table row is a row, and any other line is dropped.
 */
#include "ResultFileText.h"

#include <QFile>
#include <cmath>

namespace {

// Number, x, y and the two parts of the twelve quantities.
constexpr int RowFields = 3 + 2 * 12;

// A row needs exactly 27 fields, an integer and then 26 numbers, or the line is no row. Quantity q
// takes its real part from field 3+2q and its imaginary part from field 4+2q.
bool ReadRow(const QString &line, ResultRow &row)
{
    const QStringList fields = line.split(u' ', Qt::SkipEmptyParts);
    if (fields.size() != RowFields) return false;
    bool ok = false;
    row.Point = fields[0].toInt(&ok);
    if (!ok) return false;
    std::array<double, RowFields - 1> values{};
    for (int i = 1; i < RowFields; ++i) {
        values[static_cast<size_t>(i - 1)] = fields[i].toDouble(&ok);
        if (!ok) return false;
    }
    row.X = values[0];
    row.Y = values[1];
    for (size_t q = 0; q < 12; ++q) {
        row.Re[q] = values[2 + 2 * q];
        row.Im[q] = values[3 + 2 * q];
    }
    return true;
}

} // namespace

const ResultRow *ResultBlock::RowAt(double x) const
{
    // The first match within 5e-4 wins, which is half a unit of the third printed decimal.
    for (const ResultRow &row : Rows)
        if (std::fabs(row.X - x) < 5e-4) return &row;
    return nullptr;
}

ResultFileText ReadResultFile(const QString &path)
{
    ResultFileText text;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return text;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    for (const QString &line : lines) {
        if (line.startsWith(QStringLiteral("# - BT_"))) {
            text.Blocks.push_back({line, {}, {}});
            continue;
        }
        if (text.Blocks.empty()) {
            text.Head.append(line);
            continue;
        }
        ResultBlock &block = text.Blocks.back();
        ResultRow row;
        if (line.startsWith(u'*'))
            block.JointLines.append(line);
        else if (ReadRow(line, row))
            block.Rows.push_back(row);
    }
    return text;
}
