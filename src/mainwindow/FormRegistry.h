// The program's other forms as the main window reaches them; the program
// creates them after the main window and hands them over, every one of them.
#pragma once

class TBestandteil_G;
class TStutze;
class TBelastung;
class TSSS;
class TBearbeiten;
class TQuerschnitt;
class TBesonderheiten;
class TA_Stutze;
class TK_Einfluss;
class TWiderstand;
class TEinstellungen;
class TA_Pause;
class TGelenk;
class TN_Proekt;
class TLanguage;
class TProfil;
class DesktopServices;
class ProfileEditorLauncher;

struct FormRegistry
{
    TBestandteil_G *Bestandteil_G = nullptr;
    TStutze *Stutze = nullptr;
    TBelastung *Belastung = nullptr;
    TSSS *SSS = nullptr;
    TBearbeiten *Bearbeiten = nullptr;
    TQuerschnitt *Querschnitt = nullptr;
    TBesonderheiten *Besonderheiten = nullptr;
    TA_Stutze *A_Stutze = nullptr;
    TK_Einfluss *K_Einfluss = nullptr;
    TWiderstand *Widerstand = nullptr;
    TEinstellungen *Einstellungen = nullptr;
    TA_Pause *A_Pause = nullptr;
    TGelenk *Gelenk = nullptr;
    TN_Proekt *N_Proekt = nullptr;
    TLanguage *Language = nullptr;
    TProfil *Profil = nullptr;
    // Opens the profile editor modally.
    ProfileEditorLauncher *ProfileEditor = nullptr;
    // Help pages and other desktop services.
    DesktopServices *Desktop = nullptr;

    // Every form, the launcher and the desktop are there.
    bool Complete() const
    {
        return Bestandteil_G && Stutze && Belastung && SSS && Bearbeiten && Querschnitt &&
               Besonderheiten && A_Stutze && K_Einfluss && Widerstand && Einstellungen && A_Pause &&
               Gelenk && N_Proekt && Language && Profil && ProfileEditor && Desktop;
    }
};
