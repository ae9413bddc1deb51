// The folders the program keeps beside itself.
#pragma once

#include <QString>

// Folders shared by many programs (/usr/bin and the like): the program never
// deletes or creates anything in them.
bool IsSharedSystemFolder(const QString &folder);

// Deletes the file "w" in the program folder when it is there.
void DeleteLeftoverFile(const QString &programFolder);

// Creates the folder with all missing parents, unless the first of them
// that exists is a shared system folder; whether it worked is not reported.
void CreateFolderPath(const QString &folder);

// Makes the folder, one level inside the program folder, when it is missing;
// never inside a shared system folder. True when the folder is there.
bool MakeFolderBesideProgram(const QString &programFolder, const QString &folder);
