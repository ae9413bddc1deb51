// The program's way to the profile editor: the caller's mode and file go
// into the exchange, and the editor is shown modally.
#pragma once

#include "ProfileEditorLauncher.h"

class TProfil;

class ProfileEditorStarter : public ProfileEditorLauncher
{
public:
    ProfileEditorStarter(TProfil &editor, ProfileExchange &exchange);
    int LaunchProfileEditor(ProfileCaller mode, const QString &fileToOpen) override;

private:
    TProfil &editor_;
    ProfileExchange &exchange_;
};
