// The values the program keeps in its settings store, with their names and
// the defaults written at the first start.
#pragma once

#include "SettingsStore.h"

#include <QString>
#include <array>
#include <cstdint>

// Language index; -1 until the user has chosen.
inline constexpr char LanguageValueName[] = "R_Sp";
// Working folder: initial folder of the open and save dialogs.
inline constexpr char WorkDirValueName[] = "B_Dir";
// Diagram pen width, 1 or 2.
inline constexpr char PenWidthValueName[] = "t_L";

// X0 (m), Y0 (m), W0 (degrees), Ox, Oy (pixels), m (pixels per metre),
// q (pixels for the largest value).
inline constexpr int ViewDefaultCount = 7;
inline constexpr std::array<const char *, ViewDefaultCount> ViewDefaultNames{
    "eA_0", "eA_1", "eA_2", "eA_3", "eA_4", "eA_5", "eA_6"};
inline constexpr std::array<const char *, ViewDefaultCount> ViewDefaultValues{
    "0", "0", "0", "100", "340", "100", "90"};
// From eA_3 on the view defaults are read as integers.
inline constexpr int FirstIntegerViewDefault = 3;
using ViewDefaultTexts = std::array<QString, ViewDefaultCount>;
// The values above as texts, as the view edits show them.
ViewDefaultTexts DefaultViewTexts();

// One colour per result quantity, named like its check box, in check-box
// order; values $BBGGRR.
inline constexpr int ResultQuantityCount = 12;
inline constexpr std::array<const char *, ResultQuantityCount> ResultColourNames{
    "cb_Wn", "cb_Vb", "cb_Mb", "cb_Nn", "cb_Wb", "cb_Vn",
    "cb_Mn", "cb_Nb", "cb_Vk", "cb_Mk", "cb_Wk", "cb_Nk"};
using ResultColourSet = std::array<uint32_t, ResultQuantityCount>;
inline constexpr ResultColourSet DefaultResultColours{0x00FFFF, 0x3737FF, 0xFE9770, 0x00FF00,
                                                      0x9DD5FD, 0x0080FF, 0xFEDC81, 0x88C6B9,
                                                      0x1D67E2, 0xFF55AA, 0xB9FFFF, 0xCEF172};

inline constexpr int DefaultDiagramPenWidth = 1;

// What the main window takes from the store at start; filled with the
// current values (the defaults) before it is read.
struct StartupSettings
{
    QString WorkDir;
    ViewDefaultTexts ViewDefaults = DefaultViewTexts();
    ResultColourSet ResultColours = DefaultResultColours;
    int32_t DiagramPenWidth = DefaultDiagramPenWidth;
};

// The stored language index; a missing value is written as -1 and read so.
// A value that is not an integer reads -1.
int32_t ReadLanguageIndex(SettingsStore &store);
// Replaces the language index, only when the value exists.
void StoreLanguageIndex(SettingsStore &store, int32_t uiLanguage);

// Every value that exists is read into its place; every missing one is
// written with the value it has. A stored view default that is not an
// integer where one is needed, and a colour or pen width that is not an
// integer, keep the current value and leave the store as it is.
void ReadOrWriteStartupSettings(SettingsStore &store, StartupSettings &settings);

// The settings dialog's OK: the working folder, the view defaults, the
// language, the colours and the pen width, each only where the store holds
// the value already.
void StoreExistingSettings(SettingsStore &store, const StartupSettings &settings,
                           int32_t uiLanguage);

// Always written, whether or not the value exists.
void StoreWorkDir(SettingsStore &store, const QString &workDir);
