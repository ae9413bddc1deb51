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

// Whether the last component of path names a profile: the last ".kzt" in it,
// after its first character, is followed by "p" ("a.kztp", "a.kztp.bak"). A
// project that was once a profile ("a.kztp.kzt") is a project.
bool FileNameNamesProfile(const QString &path, Qt::CaseSensitivity sensitivity = Qt::CaseSensitive);
