// Point tables of one thin-walled fragment written as the profile editor
// holds them: rows of number, type, X, Y, f, t as texts.
#pragma once

#include "ProfileTables.h"

#include <QString>

namespace rows {

QString Num(double value);

// Appends a row numbered by its index.
void Start(f_VS &table, double x, double y);
void Line(f_VS &table, double x, double y, double t);
void Arc(f_VS &table, double cx, double cy, double degrees, double t);
// A closure onto row k ("S") and a branch back to row k ("O").
void Close(f_VS &table, int k, const QString &t);
void Branch(f_VS &table, int k);

} // namespace rows
