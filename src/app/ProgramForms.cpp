#include "ProgramForms.h"

#include "EventGuard.h"
#include "ProgramFolders.h"
#include "TDEingabe.h"

#include <stdexcept>

namespace {

// The language index is read before the forms exist; the main window's
// creation reads the rest of the settings.
Model &WithLanguage(Model &model, int uiLanguage)
{
    model.State.LanguageIndex = uiLanguage;
    return model;
}

} // namespace

ProgramForms::ProgramForms(int uiLanguage, const StartupOptions &options)
    : F_1(WithLanguage(model_, uiLanguage), options, profileExchange_), Bestandteil_G(&F_1),
      Stutze(&F_1), Belastung(&F_1), SSS(&F_1), Bearbeiten(&F_1), Querschnitt(&F_1),
      Besonderheiten(&F_1), A_Stutze(&F_1), K_Einfluss(&F_1), Widerstand(&F_1), Einstellungen(&F_1),
      A_Pause(&F_1), Gelenk(&F_1), N_Proekt(&F_1), Language(&F_1), Profil(profileExchange_, &F_1)
{
    screenFit_.Watch(F_1);
    SSS.SetModel(&model_);
    LinkSectionDialogs();
    Einstellungen.SetModel(&model_);
    Einstellungen.SetHelp(&desktop_);
    Einstellungen.SetIconDir(F_1.IconDir());
    ApplyEntrySeparators(Einstellungen, F_1.Separators());
    A_Pause.SetHost(&F_1.Host());
    A_Pause.SetIconDir(F_1.IconDir());
    Gelenk.SetModel(&model_);
    Gelenk.SetHelp(&desktop_);
    ApplyEntrySeparators(Gelenk, F_1.Separators());
    Profil.SetMainFormSize(F_1.MainFormWidth(), F_1.MainFormHeight());
    Profil.SetProgramFolder(options.ProgramFolder);
    Bearbeiten.SetProgramDir(options.ProgramFolder);
    MakeProfileFolder(options.ProgramFolder);
    Profil.SetUiLanguage(model_.State.LanguageIndex);
    Profil.SetNumberLocale(model_.Locale);
    Profil.SetSeparators(F_1.Separators());
    Profil.SetHelp(&desktop_);
    F_1.SetForms(Registry());
}

void ProgramForms::MakeProfileFolder(const QString &programFolder)
{
    // Without it the program goes on; the editor's file dialogs still start
    // there.
    const QString folder = TProfil::ProfileFolderOf(programFolder);
    RunGuarded(F_1.Host(), [&] {
        if (MakeFolderBesideProgram(programFolder, folder)) return;
        const QString message =
            QStringLiteral("Verzeichnis ") + folder + QStringLiteral(" kann nicht erstellt werden");
        throw std::runtime_error(message.toStdString());
    });
}

void ProgramForms::LinkSectionDialogs()
{
    Bestandteil_G.SetModel(&model_);
    Bestandteil_G.SetHelp(&desktop_);
    Bestandteil_G.SetIconDir(F_1.IconDir());
    Bestandteil_G.SetSupportDialogs(&Stutze, &Belastung);
    Bestandteil_G.SetChooser(&Querschnitt);
    ApplyEntrySeparators(Bestandteil_G, F_1.Separators());
    Querschnitt.SetModel(&model_);
    Querschnitt.SetHelp(&desktop_);
    Querschnitt.SetIconDir(F_1.IconDir());
    Querschnitt.SetExchange(&profileExchange_);
    Querschnitt.SetProfileEditor(&profileEditor_);
    ApplyEntrySeparators(Querschnitt, F_1.Separators());
    Bearbeiten.SetModel(&model_);
    Bearbeiten.SetHelp(&desktop_);
    Bearbeiten.SetIconDir(F_1.IconDir());
    Bearbeiten.SetExchange(&profileExchange_);
    Bearbeiten.SetChooser(&Querschnitt);
    Bearbeiten.SetSeparators(F_1.Separators());
    Bearbeiten.SetSupportDialogs(&Stutze, &Belastung);
    Bearbeiten.SetRecordDialogs(&Besonderheiten, &A_Stutze, &K_Einfluss, &Widerstand);
    F_1.SetTableEditor([this] { return Bearbeiten.EditCurrentMember(); });
    for (LinkedDialog *dialog : std::initializer_list<LinkedDialog *>{&Besonderheiten, &A_Stutze,
                                                                      &K_Einfluss, &Widerstand}) {
        dialog->SetModel(&model_);
        dialog->SetHelp(&desktop_);
        ApplyEntrySeparators(*dialog, F_1.Separators());
    }
    Besonderheiten.SetIconDir(F_1.IconDir());
    Besonderheiten.SetSeparators(F_1.Separators());
    for (PositionDialog *dialog :
         {static_cast<PositionDialog *>(&Stutze), static_cast<PositionDialog *>(&Belastung)}) {
        dialog->SetModel(&model_);
        dialog->SetHelp(&desktop_);
        ApplyEntrySeparators(*dialog, F_1.Separators());
    }
}

FormRegistry ProgramForms::Registry()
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
    forms.Desktop = &desktop_;
    return forms;
}

void ProgramForms::ScheduleShow()
{
    QMetaObject::invokeMethod(&F_1, &TF_1::ShowAtStart, Qt::QueuedConnection);
}
