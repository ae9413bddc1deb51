// What the profile editor and the section dialogs hand each other. The
// program holds one; the editor, the main window and the dialogs share it.
#pragma once

#include "TJI.h"

#include <QString>
#include <QStringList>
#include <optional>

// Who opened the profile editor; decides where its save question saves and
// what closing does.
enum class ProfileCaller : int {
    Alone = 0,         // started with a profile file on the command line
    MainWindow = 1,    // the main window's profile command or its open command
    SectionDialog = 2, // the cross-section dialog; also the value at rest
};

struct ProfileExchange
{
    ProfileCaller ProfileCallerMode = ProfileCaller::SectionDialog;
    // Opened on activation in the first two modes; empty for an empty editor.
    QString ProfileFileToOpen;
    // The profile text of the current section; absent until first filled. A
    // text of fewer than 3 lines counts as no profile.
    std::optional<QStringList> ProfileText;
    // The editor's last result, in the profile's unit.
    TJI SectionResult;
    bool SectionResultValid = false;
};
