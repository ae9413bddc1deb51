/*
 * Builds ProfileContent from point rows written as text. MakeProfile gives each fragment one row
 * in the fragment table and one point table, and RectangleRows and CircleRows produce the rows it
 * takes.
 */
#include "ProfileTestKit.h"

ProfileContent MakeProfile(std::initializer_list<FragmentRows> fragments)
{
    ProfileContent content;
    for (const FragmentRows &fragment : fragments) {
        // FragmentCount() is read before the push, so fragment numbers start at 1: the second
        // fragment gets "2".
        content.FragmentTable.push_back({QString::number(content.FragmentCount() + 1),
                                         fragment.Code, QStringLiteral("0;0;0;5;5;1")});
        f_VS points;
        for (const QString &row : fragment.Rows) {
            // Each point starts with its zero-based index within the fragment, followed by the
            // row's fields split at ';', so a first row "S;0;0;-;-" becomes 0, S, 0, 0, -, -.
            std::vector<QString> point{QString::number(points.size())};
            for (const QString &field : row.split(u';'))
                point.push_back(field);
            points.push_back(point);
        }
        content.PointTables.push_back(points);
    }
    return content;
}

QStringList RectangleRows(double x0, double y0, double x1, double y1)
{
    const auto row = [](const char *type, double x, double y) {
        return QStringLiteral("%1;%2;%3;-;-").arg(QLatin1String(type)).arg(x).arg(y);
    };
    return {row("S", x0, y0), row("G", x1, y0), row("G", x1, y1), row("G", x0, y1),
            row("G", x0, y0)};
}

QStringList CircleRows(double r)
{
    return {QStringLiteral("S;%1;0;-;-").arg(r), QStringLiteral("D;0;0;360;-")};
}
