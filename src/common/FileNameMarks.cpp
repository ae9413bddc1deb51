/*
 * Cuts a path down to its last component and tests that name for the ".kzt" marks.
 */
#include "FileNameMarks.h"

QString FileNamePart(const QString &path)
{
    // lastIndexOf gives -1 when there is no slash, so mid(0) returns the whole path. A path ending
    // in "/" gives an empty name.
    return path.mid(path.lastIndexOf(u'/') + 1);
}

bool FileNameHasMark(const QString &path, QLatin1String mark, Qt::CaseSensitivity sensitivity)
{
    // Requiring position 1 or more rejects a mark that is not found (-1) as well as a mark that
    // starts the name (0).
    return FileNamePart(path).indexOf(mark, 0, sensitivity) >= 1;
}

bool FileNameNamesProfile(const QString &path, Qt::CaseSensitivity sensitivity)
{
    const QString name = FileNamePart(path);
    const qsizetype mark = name.lastIndexOf(QLatin1String(".kzt"), -1, sensitivity);
    // The last ".kzt" must not start the name and needs one more character after it. For "a.kzt"
    // the mark is at 1, and 1 + 4 = 5 equals the size, so the result is false.
    if (mark < 1 || mark + 4 >= name.size()) return false;
    const QChar after = name[mark + 4];
    return sensitivity == Qt::CaseSensitive ? after == u'p' : after.toLower() == u'p';
}
