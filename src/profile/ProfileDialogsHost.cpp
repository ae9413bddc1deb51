/*
 * Shows the profile editor's questions to the person at the screen: the keep-changes question,
 * plain messages and the open and save file dialogs. The two file dialogs are created on first
 * use, named and held in the host, and each call sets mode and filter again before sharing Choose.
 * Every box and dialog is parented to the editor window.
 */
#include "ProfileDialogsHost.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {

// The dialog keeps its folder between uses; the request's folder is where it
// starts the first time.
QString Choose(QFileDialog &dialog, const ProfileFileRequest &request)
{
    dialog.setNameFilter(request.Filter);
    dialog.setDefaultSuffix(request.DefaultSuffix);
    // Only a dialog whose folder still reads "." or empty is moved to the request's folder, so a
    // folder reached by browsing stays for the next use.
    if (dialog.directory().path() == QStringLiteral(".") || dialog.directory().path().isEmpty())
        dialog.setDirectory(request.Folder);
    if (!request.FileName.isEmpty()) dialog.selectFile(request.FileName);
    // A cancelled dialog gives an empty name, which callers read as no file chosen.
    if (dialog.exec() != QDialog::Accepted) return {};
    const QStringList files = dialog.selectedFiles();
    return files.isEmpty() ? QString() : files.front();
}

} // namespace

ProfileDialogsHost::ProfileDialogsHost(QWidget &parent) : parent_(parent) {}

QFileDialog &ProfileDialogsHost::Dialog(QFileDialog *&dialog, const char *name)
{
    // Parented to the editor widget, so Qt deletes the dialog with it; the pointer is kept and
    // reused on later calls.
    if (!dialog) {
        dialog = new QFileDialog(&parent_);
        dialog->setObjectName(QLatin1String(name));
        dialog->setOption(QFileDialog::DontUseNativeDialog);
    }
    return *dialog;
}

KeepChanges ProfileDialogsHost::ConfirmKeepChanges(const QString &text)
{
    QMessageBox box(QMessageBox::Warning, parent_.windowTitle(), text,
                    QMessageBox::No | QMessageBox::Ok, &parent_);
    box.setObjectName(QStringLiteral("SaveQuestion"));
    box.setTextFormat(Qt::PlainText);
    // Esc and the close button answer neither No nor OK: they go to a button
    // nobody sees, and the command that asked does not go on.
    QPushButton *closed = box.addButton(QMessageBox::Cancel);
    closed->hide();
    box.setEscapeButton(closed);
    box.exec();
    // Comparing clickedButton against each standard button maps OK to Keep and No to Drop; the
    // hidden Cancel button or no click at all gives Cancel.
    if (box.clickedButton() == box.button(QMessageBox::Ok)) return KeepChanges::Keep;
    if (box.clickedButton() == box.button(QMessageBox::No)) return KeepChanges::Drop;
    return KeepChanges::Cancel;
}

void ProfileDialogsHost::ShowMessage(const QString &text, const QString &caption)
{
    // Plain-text format stops any markup in the message from being rendered as rich text.
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, &parent_);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

QString ProfileDialogsHost::ChooseProfileToOpen(const ProfileFileRequest &request)
{
    QFileDialog &dialog = Dialog(openDialog_, "Open_Profil");
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return Choose(dialog, request);
}

QString ProfileDialogsHost::ChooseProfileToSave(const ProfileFileRequest &request)
{
    QFileDialog &dialog = Dialog(saveDialog_, "Save_Profil");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    return Choose(dialog, request);
}
