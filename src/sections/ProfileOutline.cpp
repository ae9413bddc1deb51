/*
 * Builds the point table of a thin-walled standard shape from its ten dimensions. OutlineTable
 * appends numbered rows to the outline's Points and tracks the smallest X and Y written as
 * numbers. BuildProfileOutline writes a fixed run of twelve rows, two of them branches, around the
 * web centred on the origin. For turned shapes it then swaps the coordinates of every non-branch
 * row. Last, it computes the section properties from the finished table.
 */
#include "ProfileOutline.h"

#include "FloatFormat.h"
#include "NumberHelpers.h"
#include "NumberLocale.h"
#include "ProfileContent.h"

#include <algorithm>

namespace {

bool IsTurnedShape(int shapeClass)
{
    return shapeClass == 12 || shapeClass == 15 || shapeClass == 16 || shapeClass == 19 ||
           shapeClass == 20;
}

class OutlineTable
{
public:
    explicit OutlineTable(f_VS &points) : points_(points) {}

    void Row(const QString &type, double x, double y, const QString &t)
    {
        // Both minimums start at 0, so neither ever rises above 0 even when every coordinate
        // written is positive.
        smallestX_ = std::min(smallestX_, x);
        smallestY_ = std::min(smallestY_, y);
        Append(type, Number(x), Number(y), t);
    }
    // X given as text (the web's zero) is written as it stands and leaves the smallest X
    // untouched.
    void Row(const QString &type, const QString &x, double y, const QString &t)
    {
        smallestY_ = std::min(smallestY_, y);
        Append(type, x, Number(y), t);
    }
    // A branch back to the point of row k.
    void Branch(int k) { Append(QStringLiteral("O"), QString::number(k), "0", "0"); }

    QString Number(double value) const { return FormatNumberField("0.00", 4, value, locale_); }

    // Every row but a branch gets X := -Y and Y := the old X.
    double TurnByAQuarter()
    {
        for (std::vector<QString> &row : points_) {
            if (row[PointTypeField] == u"O") continue;
            const QString oldX = row[PointXField];
            row[PointXField] = FormatGeneral(-ParseNumber(row[PointYField], locale_), locale_);
            row[PointYField] = oldX;
        }
        return smallestY_;
    }
    double SmallestX() const { return smallestX_; }
    const NumberLocale &Locale() const { return locale_; }

private:
    void Append(const QString &type, const QString &x, const QString &y, const QString &t)
    {
        // The point number is the row index at the time of appending, which is what Branch refers
        // to. f is written as "-" for every row.
        points_.push_back({QString::number(points_.size()), type, x, y, QStringLiteral("-"), t});
    }

    f_VS &points_;
    NumberLocale locale_;
    double smallestX_ = 0.0;
    double smallestY_ = 0.0;
};

} // namespace

ProfileOutline BuildProfileOutline(const std::array<double, 10> &d, int shapeClass)
{
    const double h1 = d[0], t1 = d[1], h2 = d[2], t2 = d[3], h3 = d[4], t3 = d[5], h4 = d[6],
                 t4 = d[7], h5 = d[8], t5 = d[9];
    ProfileOutline outline;
    OutlineTable table(outline.Points);
    const QString none = QStringLiteral("-");
    const QString zero = QStringLiteral("0");
    const QString G = QStringLiteral("G");
    table.Row(QStringLiteral("S"), -h4 - t1 / 2, (t4 - h1) / 2, none);
    table.Row(G, -t1 / 2, (t4 - h1) / 2, table.Number(t4));
    table.Row(G, zero, -h1 / 2, zero);
    table.Row(G, t1 / 2, (t5 - h1) / 2, zero);
    table.Row(G, t1 / 2 + h5, (t5 - h1) / 2, table.Number(t5));
    // Row 2 is the web's lower end (0, -h1/2). After this branch the web runs up to row 6 with
    // thickness t1.
    table.Branch(2);
    table.Row(G, zero, h1 / 2, table.Number(t1));
    table.Row(G, t1 / 2, (h1 - t3) / 2, zero);
    table.Row(G, t1 / 2 + h3, (h1 - t3) / 2, table.Number(t3));
    // Row 6 is the web's upper end (0, h1/2). The upper left flange starts there through a link of
    // thickness 0.
    table.Branch(6);
    table.Row(G, -t1 / 2, (h1 - t2) / 2, zero);
    table.Row(G, -h2 - t1 / 2, (h1 - t2) / 2, table.Number(t2));

    outline.SmallestX = IsTurnedShape(shapeClass) ? table.TurnByAQuarter() : table.SmallestX();
    outline.Calculation = ComputeProfileProperties(outline.Points, table.Locale());
    return outline;
}
