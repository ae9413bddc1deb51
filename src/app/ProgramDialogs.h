// The sixteen forms the main window reaches, made after it in their fixed
// order (the profile editor last) with one context, linked to each other and
// handed to the main window. The dialogs belong to the main window: they are
// destroyed before it.
#pragma once

#include "DialogContext.h"
#include "FormRegistry.h"
#include "ProfileEditorStarter.h"
#include "TA_Pause.h"
#include "TA_Stutze.h"
#include "TBearbeiten.h"
#include "TBelastung.h"
#include "TBesonderheiten.h"
#include "TBestandteil_G.h"
#include "TEinstellungen.h"
#include "TGelenk.h"
#include "TK_Einfluss.h"
#include "TLanguage.h"
#include "TN_Proekt.h"
#include "TProfil.h"
#include "TQuerschnitt.h"
#include "TSSS.h"
#include "TStutze.h"
#include "TWiderstand.h"

class TF_1;

class ProgramDialogs
{
public:
    // The context's exchange is the one the main window shares with the
    // profile editor.
    ProgramDialogs(TF_1 &window, DialogContext &context);
    ProgramDialogs(const ProgramDialogs &) = delete;
    ProgramDialogs &operator=(const ProgramDialogs &) = delete;

    ProfileEditorLauncher &ProfileEditor() { return profileEditor_; }
    // Every form, the profile editor's launcher and the desktop.
    FormRegistry Registry();

    // Members in creation order.
    TBestandteil_G Bestandteil_G;
    TStutze Stutze;
    TBelastung Belastung;
    TSSS SSS;
    TBearbeiten Bearbeiten;
    TQuerschnitt Querschnitt;
    TBesonderheiten Besonderheiten;
    TA_Stutze A_Stutze;
    TK_Einfluss K_Einfluss;
    TWiderstand Widerstand;
    TEinstellungen Einstellungen;
    TA_Pause A_Pause;
    TGelenk Gelenk;
    TN_Proekt N_Proekt;
    TLanguage Language;
    TProfil Profil;

private:
    // The new-section dialog and the table editor with the support, load,
    // record and cross-section dialogs they open, all made after them.
    void LinkSectionDialogs();
    // What the profile editor takes from the main window and the context.
    void PrepareProfileEditor(const TF_1 &window);

    DialogContext &context_;
    ProfileEditorStarter profileEditor_;
};
