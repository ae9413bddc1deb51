// Profiles of the tests written as text, and ways to look at a document.
#pragma once

#include "ProfileContent.h"
#include "QtPrinters.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <initializer_list>

// The hand-written profiles beside the program.
QString ProfileFolderOfSources();
QByteArray ReadBytes(const QString &fileName);
void WriteBytes(const QString &fileName, const QByteArray &bytes);

// A point table from rows "number;type;X;Y;f;t".
f_VS Points(std::initializer_list<const char *> rows);
// The rows of a point table joined by ";", for comparing.
QStringList Rows(const f_VS &points);

// A profile of one fragment with the given code and points.
ProfileContent OneFragment(const QString &code, const f_VS &points);

// The lines of the 60 x 100 mm rectangle, as a file holds them.
QStringList RectangleLines();
