// F5's settings dialog as the main window uses it: filled from the window's
// values, shown, and read back after OK.
#pragma once

#include "ModalCall.h"
#include "SettingsValues.h"

class TEinstellungen;

// True on OK, with the values as the user left them; Cancel leaves them
// as they were.
bool RunSettingsDialog(TEinstellungen &dialog, const ModalCall &modal,
                       SettingsDialogValues &values);
