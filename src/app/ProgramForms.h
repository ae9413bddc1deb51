// The model and the seventeen forms of a run, created in their fixed order:
// the main window first, the profile editor last.
#pragma once

#include "Model.h"
#include "ProfileEditorStarter.h"
#include "ProfileExchange.h"
#include "QtDesktopServices.h"
#include "ScreenFit.h"
#include "StartupOptions.h"
#include "TA_Pause.h"
#include "TA_Stutze.h"
#include "TBearbeiten.h"
#include "TBelastung.h"
#include "TBesonderheiten.h"
#include "TBestandteil_G.h"
#include "TEinstellungen.h"
#include "TF_1.h"
#include "TGelenk.h"
#include "TK_Einfluss.h"
#include "TLanguage.h"
#include "TN_Proekt.h"
#include "TProfil.h"
#include "TQuerschnitt.h"
#include "TSSS.h"
#include "TStutze.h"
#include "TWiderstand.h"

class ProgramForms
{
public:
    ProgramForms(int uiLanguage, const StartupOptions &options);
    ProgramForms(const ProgramForms &) = delete;
    ProgramForms &operator=(const ProgramForms &) = delete;

    Model &TheModel() { return model_; }
    // What the profile editor, the main window and the section dialogs share.
    ProfileExchange &SharedProfile() { return profileExchange_; }
    ProfileEditorLauncher &ProfileEditor() { return profileEditor_; }
    TF_1 &MainForm() { return F_1; }
    FormRegistry Registry();

    // The first show follows as soon as the event loop runs.
    void ScheduleShow();

private:
    // The new-section dialog and the table editor with the support, load and
    // cross-section dialogs they use.
    void LinkSectionDialogs();
    // The folder of the profiles beside the program, made at start.
    void MakeProfileFolder(const QString &programFolder);

    // Every window of the run stays on its screen.
    ScreenFit screenFit_;
    QtDesktopServices desktop_;
    Model model_;
    ProfileExchange profileExchange_;

public:
    // Members in creation order; the dialogs belong to the main window.
    TF_1 F_1;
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
    ProfileEditorStarter profileEditor_{Profil, profileExchange_};
};
