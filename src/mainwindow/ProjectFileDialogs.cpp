/*
 * Shows the toolkit's open and save dialogs set up from a FileDialogState, and turns its
 * pipe-separated filter string into the toolkit's name filters. Both choose functions go through
 * RunDialog and differ only in the accept mode. RememberChosenFile writes the choice back into the
 * state, so the next dialog starts in that file's folder with its name.
 */
#include "ProjectFileDialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <algorithm>

namespace {

QString RunDialog(QWidget &parent, const FileDialogState &state, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(&parent);
    dialog.setAcceptMode(mode);
    // Opening accepts only a file that exists; saving accepts any name.
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    if (!state.InitialDir.isEmpty()) dialog.setDirectory(state.InitialDir);
    const QStringList filters = QtNameFilters(state.Filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        // FilterIndex counts from 1 and is clamped into the list. With two filters, 0 selects the
        // first and 5 the second.
        const int index = std::clamp(state.FilterIndex, 1, static_cast<int>(filters.size()));
        dialog.selectNameFilter(filters[index - 1]);
    }
    QString extension = state.DefaultExtension;
    // The suffix is given without star or dot: "*.kztr" becomes "kztr", which the dialog appends
    // to a name typed without an extension.
    extension.remove(QStringLiteral("*")).remove(u'.');
    if (!extension.isEmpty()) dialog.setDefaultSuffix(extension);
    // Only the bare name is preselected; the folder comes from InitialDir.
    if (!state.FileName.isEmpty()) dialog.selectFile(QFileInfo(state.FileName).fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().front();
}

} // namespace

QString QtProjectFileDialogs::ChooseFileToOpen(QWidget &parent, const FileDialogState &dialog)
{
    return RunDialog(parent, dialog, QFileDialog::AcceptOpen);
}

QString QtProjectFileDialogs::ChooseFileToSave(QWidget &parent, const FileDialogState &dialog)
{
    return RunDialog(parent, dialog, QFileDialog::AcceptSave);
}

QStringList QtNameFilters(const QString &filter)
{
    QStringList result;
    const QStringList parts = filter.split(u'|');
    // Reads description and patterns two entries at a time. A trailing description without a
    // pattern entry is dropped: "A|*.a|B" yields one filter.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i].trimmed();
        // The description may show its patterns already: "RahmenFile(*.kztr)".
        const qsizetype bracket = description.indexOf(u'(');
        // The check bracket > 0 keeps a description that begins with "(" whole.
        if (bracket > 0) description = description.left(bracket).trimmed();
        QStringList patterns;
        for (const QString &pattern : parts[i + 1].split(u';', Qt::SkipEmptyParts)) {
            // Each pattern is added in lower and upper case, skipping repeats. So
            // "RahmenFile(*.kztr)|*.kztr" becomes "RahmenFile (*.kztr *.KZTR)", and "*.*" appears
            // once.
            for (const QString &variant :
                 {pattern.trimmed().toLower(), pattern.trimmed().toUpper()})
                if (!patterns.contains(variant)) patterns.append(variant);
        }
        result.append(description + QStringLiteral(" (") + patterns.join(u' ') + u')');
    }
    return result;
}

void RememberChosenFile(FileDialogState &dialog, const QString &fileName)
{
    dialog.FileName = fileName;
    // The next dialog opens in the chosen file's folder, made absolute.
    dialog.InitialDir = QFileInfo(fileName).absolutePath();
}
