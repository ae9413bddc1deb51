/*
 * Keeps the program's housekeeping beside its executable away from folders other programs share.
 * Each function that deletes or creates first asks IsSharedSystemFolder, which compares the path
 * against a fixed list after resolving symbolic links. DeleteLeftoverFile removes one file,
 * CreateFolderPath builds missing parents, and MakeFolderBesideProgram creates a single level.
 */
#include "ProgramFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <array>

bool IsSharedSystemFolder(const QString &folder)
{
    static const std::array<QString, 10> shared{QStringLiteral("/"),
                                                QStringLiteral("/bin"),
                                                QStringLiteral("/sbin"),
                                                QStringLiteral("/usr/bin"),
                                                QStringLiteral("/usr/sbin"),
                                                QStringLiteral("/usr/local/bin"),
                                                QStringLiteral("/usr/local/sbin"),
                                                QStringLiteral("/usr/games"),
                                                QStringLiteral("/usr/libexec"),
                                                QStringLiteral("/opt/bin")};
    // canonicalFilePath resolves links but is empty for a path that does not exist; then the given
    // path is used. cleanPath drops doubled and trailing slashes: "/usr//bin/" becomes "/usr/bin"
    // and matches.
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    const QString path = QDir::cleanPath(canonical.isEmpty() ? folder : canonical);
    for (const QString &candidate : shared)
        if (path == candidate) return true;
    return false;
}

void DeleteLeftoverFile(const QString &programFolder)
{
    if (IsSharedSystemFolder(programFolder)) return;
    const QFileInfo leftover(QDir(programFolder).filePath(QStringLiteral("w")));
    // isSymLink also catches a link named "w" whose target is gone, which isFile reports as false
    // because it follows the link.
    if (leftover.isFile() || leftover.isSymLink()) QFile::remove(leftover.filePath());
}

void CreateFolderPath(const QString &folder)
{
    if (folder.isEmpty()) return;
    QString existing = QDir::cleanPath(QDir().absoluteFilePath(folder));
    // Climbs from the target towards the root until a path exists; the root is its own parent,
    // which ends the loop. Example: for "/opt/bin/x/y" with only "/opt/bin" present, existing ends
    // as "/opt/bin".
    while (!QFileInfo::exists(existing)) {
        const QString parent = QFileInfo(existing).path();
        if (parent == existing) break;
        existing = parent;
    }
    // The whole path already exists: nothing to create.
    if (existing == QDir::cleanPath(QDir().absoluteFilePath(folder))) return;
    // In the example above, nothing is created, because the first existing ancestor "/opt/bin" is
    // shared.
    if (IsSharedSystemFolder(existing)) return;
    QDir().mkpath(folder);
}

bool MakeFolderBesideProgram(const QString &programFolder, const QString &folder)
{
    if (QFileInfo(folder).isDir()) return true;
    if (IsSharedSystemFolder(programFolder)) return false;
    // mkdir creates one level only, so it fails when the parent is missing; isDir confirms the
    // folder really is there afterwards.
    return QDir().mkdir(folder) && QFileInfo(folder).isDir();
}
