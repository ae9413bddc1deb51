// What the profile document asks of the person at the screen: the editor
// answers with message boxes and file dialogs, tests script the answers.
#pragma once

#include <QString>

// The open or save dialog for a profile file.
struct ProfileFileRequest
{
    QString FileName; // proposed name; may be empty
    QString Folder;   // where the dialog starts when it has no folder of its own yet
    QString Filter = QStringLiteral("Profil File(*.kztp)");
    QString DefaultSuffix = QStringLiteral("kztp");
};

// The answer to the save question: OK keeps the changes, No drops them, and
// a box closed without either (Esc, its close button) cancels the command
// that asked, which leaves the profile as it is.
enum class KeepChanges { Keep, Drop, Cancel };

class ProfileHost
{
public:
    virtual ~ProfileHost() = default;

    // A warning box with the buttons No and OK.
    virtual KeepChanges ConfirmKeepChanges(const QString &text) = 0;
    // A box with the OK button alone.
    virtual void ShowMessage(const QString &text, const QString &caption) = 0;
    // The chosen file name, empty when the dialog was cancelled.
    virtual QString ChooseProfileToOpen(const ProfileFileRequest &request) = 0;
    virtual QString ChooseProfileToSave(const ProfileFileRequest &request) = 0;
};

// Keeps every change, shows nothing and chooses no file.
class SilentProfileHost : public ProfileHost
{
public:
    KeepChanges ConfirmKeepChanges(const QString &) override { return KeepChanges::Keep; }
    void ShowMessage(const QString &, const QString &) override {}
    QString ChooseProfileToOpen(const ProfileFileRequest &) override { return {}; }
    QString ChooseProfileToSave(const ProfileFileRequest &) override { return {}; }
};
