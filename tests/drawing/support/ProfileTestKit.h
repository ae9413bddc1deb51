// Profiles of the drawing and raster tests, written as point rows.
#pragma once

#include "ProfileContent.h"

#include <QString>
#include <QStringList>
#include <initializer_list>

// One fragment: its code and its points as "type;X;Y;f;t".
struct FragmentRows
{
    QString Code;
    QStringList Rows;
};

ProfileContent MakeProfile(std::initializer_list<FragmentRows> fragments);

// The rows of a rectangle from (x0, y0) to (x1, y1), counter-clockwise.
QStringList RectangleRows(double x0, double y0, double x1, double y1);
// A full circle around (0, 0) through (r, 0).
QStringList CircleRows(double r);
