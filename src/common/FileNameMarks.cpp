#include "FileNameMarks.h"

QString FileNamePart(const QString &path)
{
    return path.mid(path.lastIndexOf(u'/') + 1);
}

bool FileNameHasMark(const QString &path, QLatin1String mark, Qt::CaseSensitivity sensitivity)
{
    return FileNamePart(path).indexOf(mark, 0, sensitivity) >= 1;
}
