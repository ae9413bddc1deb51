// What the model reads from the main window's controls, filled by the main
// window before each call into the model. Texts are kept as typed: the model
// parses them by its own rules.
#pragma once

#include "ProgramSettings.h"

#include <QString>
#include <array>

struct ViewState
{
    QString eW = QStringLiteral("0"); // circular frequency, rad/s
    QString D_eW;                     // frequency step of Ctrl+plus / Ctrl+minus
    // The view edits start with the view defaults.
    QString e_01 = QLatin1String(ViewDefaultValues[3]); // Ox, pixels
    QString e_02 = QLatin1String(ViewDefaultValues[4]); // Oy, pixels
    QString e_03 = QLatin1String(ViewDefaultValues[5]); // m, pixels per metre
    QString e_04 = QLatin1String(ViewDefaultValues[6]); // q, pixels for the largest value
    QString e_0x = QLatin1String(ViewDefaultValues[0]); // member start x, m
    QString e_0y = QLatin1String(ViewDefaultValues[1]); // member start y, m
    QString e_0z = QLatin1String(ViewDefaultValues[2]); // member start angle, degrees
    bool viewEditsChangedByUser = false; // e_01..e_04 or eW typed into since last set

    int rg_P = 0;       // drawing plane: 0 Oxy, 1 Oxz, 2 Oyz
    int rG_R = 0;       // result choice: 0 "A und S", 1 "nur S", 2 "nur A"
    bool cbR = false;   // "Ring"
    bool cb_CK = false; // use the shear-centre offsets
    bool cb_K = false;  // comment shown

    // cb_KN first, then cb_Wn, cb_Vb, cb_Mb, cb_Nn, cb_Wb, cb_Vn, cb_Mn, cb_Nb,
    // cb_Vk, cb_Mk, cb_Wk, cb_Nk.
    std::array<bool, 13> ResultCheckBoxes{};

    int BT_ListIndex = 0; // selected member-list item; 0 stands for all members
};
