// How the main window, the cross-section dialog and the tests open the
// profile editor: modally, in the caller's mode, with a profile file to open
// in the first two modes (empty for an empty editor).
#pragma once

#include "ProfileExchange.h"

#include <QString>

// The modal results of the editor.
inline constexpr int ProfileAccepted = 1;     // OK: ProfileText and SectionResult belong together
inline constexpr int ProfileNotAccepted = 7;  // closed without OK in the cross-section mode
inline constexpr int ProfileEditorClosed = 2; // closed alone or from the main window

class ProfileEditorLauncher
{
public:
    virtual ~ProfileEditorLauncher() = default;
    virtual int LaunchProfileEditor(ProfileCaller mode, const QString &fileToOpen) = 0;
};
