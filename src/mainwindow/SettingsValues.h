// The settings dialog's values, as the main window fills it and takes them
// back after OK.
#pragma once

#include "ProgramSettings.h"

#include <QString>
#include <array>
#include <cstdint>

struct SettingsDialogValues
{
    QString WorkDir;             // e_B
    std::array<QString, 4> View; // e_01..e_04: Ox, Oy, m, q
    ResultColourSet Colours = DefaultResultColours;
    bool WideLines = false;  // cb_L: diagrams drawn two pixels wide
    int32_t UiLanguage = -1; // the language chosen on OK
};

// What OK changes: the working folder, the view defaults (the start point at
// 0, then the dialog's Ox, Oy, m and q), the colours and the pen width, and
// the integer origin and scale the window keeps.
struct AppliedSettings
{
    StartupSettings Settings;
    int32_t Ox = 0;
    int32_t Oy = 0;
    int32_t M = 0;
    int32_t UiLanguage = -1;
};

// Checks Ox, Oy, m and q as integers first, so that a value that is none
// raises NumberFormatError before anything changed.
AppliedSettings SettingsFromDialog(const SettingsDialogValues &values);
