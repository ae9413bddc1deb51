/*
 * Builds the dialogs with one shared context and the main window as parent, links the dialogs that
 * open one another, sets up the profile editor from the window and the context, and gives the main
 * window a table-editor callback and the registry of every form. The profile editor is given the
 * exchange alone, not the whole context. profileEditor_ is declared after Profil, so it is built
 * once the editor it wraps exists.
 */
#include "ProgramDialogs.h"

#include "Model.h"
#include "TF_1.h"

ProgramDialogs::ProgramDialogs(TF_1 &window, DialogContext &context)
    : Bestandteil_G(context, &window), Stutze(context, &window), Belastung(context, &window),
      SSS(context, &window), Bearbeiten(context, &window), Querschnitt(context, &window),
      Besonderheiten(context, &window), A_Stutze(context, &window), K_Einfluss(context, &window),
      Widerstand(context, &window), Einstellungen(context, &window), A_Pause(context, &window),
      Gelenk(context, &window), N_Proekt(context, &window), Language(context, &window),
      Profil(context.Exchange, &window), context_(context), profileEditor_(Profil, context.Exchange)
{
    LinkSectionDialogs();
    // The callback captures this, so it must not run after these dialogs are destroyed.
    window.SetTableEditor([this] { return Bearbeiten.EditCurrentMember(); });
    PrepareProfileEditor(window);
    window.SetForms(Registry());
}

void ProgramDialogs::LinkSectionDialogs()
{
    Bestandteil_G.SetSupportDialogs(&Stutze, &Belastung);
    Bestandteil_G.SetChooser(&Querschnitt);
    Querschnitt.SetProfileEditor(&profileEditor_);
    Bearbeiten.SetChooser(&Querschnitt);
    Bearbeiten.SetSupportDialogs(&Stutze, &Belastung);
    Bearbeiten.SetRecordDialogs(&Besonderheiten, &A_Stutze, &K_Einfluss, &Widerstand);
}

void ProgramDialogs::PrepareProfileEditor(const TF_1 &window)
{
    const Model &model = context_.TheModel;
    // The editor receives the window size, folder, language index, locale and separators as they
    // are at this moment; nothing here passes on later changes.
    Profil.SetMainFormSize(window.MainFormWidth(), window.MainFormHeight());
    Profil.SetProgramFolder(context_.ProgramFolder);
    Profil.SetUiLanguage(model.State.LanguageIndex);
    Profil.SetNumberLocale(model.Locale);
    Profil.SetSeparators(context_.Separators);
    Profil.SetHelp(&context_.Desktop);
}

// The pointers point into this object and the context; they stay valid only while both live.
FormRegistry ProgramDialogs::Registry()
{
    FormRegistry forms;
    forms.Bestandteil_G = &Bestandteil_G;
    forms.Stutze = &Stutze;
    forms.Belastung = &Belastung;
    forms.SSS = &SSS;
    forms.Bearbeiten = &Bearbeiten;
    forms.Querschnitt = &Querschnitt;
    forms.Besonderheiten = &Besonderheiten;
    forms.A_Stutze = &A_Stutze;
    forms.K_Einfluss = &K_Einfluss;
    forms.Widerstand = &Widerstand;
    forms.Einstellungen = &Einstellungen;
    forms.A_Pause = &A_Pause;
    forms.Gelenk = &Gelenk;
    forms.N_Proekt = &N_Proekt;
    forms.Language = &Language;
    forms.Profil = &Profil;
    forms.ProfileEditor = &profileEditor_;
    forms.Desktop = &context_.Desktop;
    return forms;
}
