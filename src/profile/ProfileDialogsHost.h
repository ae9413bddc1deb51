// The profile editor's questions as the person at the screen sees them:
// message boxes and the editor's own open and save dialogs.
#pragma once

#include "ProfileHost.h"

class QFileDialog;
class QWidget;

class ProfileDialogsHost : public ProfileHost
{
public:
    explicit ProfileDialogsHost(QWidget &parent);

    KeepChanges ConfirmKeepChanges(const QString &text) override;
    void ShowMessage(const QString &text, const QString &caption) override;
    QString ChooseProfileToOpen(const ProfileFileRequest &request) override;
    QString ChooseProfileToSave(const ProfileFileRequest &request) override;

private:
    QFileDialog &Dialog(QFileDialog *&dialog, const char *name);

    QWidget &parent_;
    // Made when first needed: a batch run never needs them.
    QFileDialog *openDialog_ = nullptr;
    QFileDialog *saveDialog_ = nullptr;
};
