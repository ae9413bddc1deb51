/*
 * Writes point-table rows as texts, with one helper per row type, each row numbered by its
 * position in the table and "-" in the fields its type leaves unused.
 */
#include "PointRows.h"

namespace rows {

QString Num(double value)
{
    // Seventeen significant digits let every double read back exactly.
    return QString::number(value, 'g', 17);
}

namespace {

void Append(f_VS &table, const QString &type, const QString &x, const QString &y, const QString &f,
            const QString &t)
{
    // The number is taken before the push, so rows are numbered 0, 1, 2 by position.
    table.push_back({QString::number(table.size()), type, x, y, f, t});
}

} // namespace

void Start(f_VS &table, double x, double y)
{
    Append(table, "S", Num(x), Num(y), "-", "-");
}

void Line(f_VS &table, double x, double y, double t)
{
    Append(table, "G", Num(x), Num(y), "-", Num(t));
}

void Arc(f_VS &table, double cx, double cy, double degrees, double t)
{
    Append(table, "D", Num(cx), Num(cy), Num(degrees), Num(t));
}

void Close(f_VS &table, int k, const QString &t)
{
    Append(table, "S", QString::number(k), "-", "-", t);
}

void Branch(f_VS &table, int k)
{
    Append(table, "O", QString::number(k), "0", "-", "0");
}

} // namespace rows
