// The profile editor's questions as the person at the screen sees them:
// message boxes and the editor's own open and save dialogs.
#pragma once

#include "ProfileHost.h"

class QFileDialog;
class QWidget;

class ProfileDialogsHost : public ProfileHost
{
public:
    ProfileDialogsHost(QWidget &parent, QFileDialog &openDialog, QFileDialog &saveDialog);

    bool ConfirmKeepChanges(const QString &text) override;
    void ShowMessage(const QString &text, const QString &caption) override;
    QString ChooseProfileToOpen(const ProfileFileRequest &request) override;
    QString ChooseProfileToSave(const ProfileFileRequest &request) override;

private:
    QWidget &parent_;
    QFileDialog &openDialog_;
    QFileDialog &saveDialog_;
};
