// What a path's name says of the file's kind (".kzt", ".kztr", ".kztp"): only
// its last component counts, so that a folder named "old.kztp.d" or
// "x.kzt.d" says nothing about the files in it.
#pragma once

#include <QString>

// The last component of a path: what follows its last "/" (all of it when
// there is none).
QString FileNamePart(const QString &path);

// Whether the last component of path contains mark after its first
// character (".kzt" alone names nothing; "a.kzt.bak" names a project).
bool FileNameHasMark(const QString &path, QLatin1String mark,
                     Qt::CaseSensitivity sensitivity = Qt::CaseSensitive);
