// The main window's file dialogs Open_KZT and Save_KZT: what they start with
// is kept between uses, as the form's dialog components keep it; showing them
// goes through an interface that tests replace.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

struct FileDialogState
{
    QString InitialDir;
    QString FileName;
    // "Description|*.ext" pairs, as the form's dialogs hold them.
    QString Filter;
    int FilterIndex = 1;      // from 1
    QString DefaultExtension; // "*.kztr"; empty for none
};

class ProjectFileDialogs
{
public:
    virtual ~ProjectFileDialogs() = default;
    // The file chosen to open or to save to; empty when cancelled.
    virtual QString ChooseFileToOpen(QWidget &parent, const FileDialogState &dialog) = 0;
    virtual QString ChooseFileToSave(QWidget &parent, const FileDialogState &dialog) = 0;
};

// The toolkit's file dialogs; saving asks before a file is replaced.
class QtProjectFileDialogs : public ProjectFileDialogs
{
public:
    QString ChooseFileToOpen(QWidget &parent, const FileDialogState &dialog) override;
    QString ChooseFileToSave(QWidget &parent, const FileDialogState &dialog) override;
};

// The filter pairs as the toolkit's name filters: "Description (*.ext *.EXT)",
// each pattern in lower and upper case, so that a file is found whichever
// case its extension was written in.
QStringList QtNameFilters(const QString &filter);
// After a file was chosen: its name and folder are where the dialog starts next.
void RememberChosenFile(FileDialogState &dialog, const QString &fileName);
