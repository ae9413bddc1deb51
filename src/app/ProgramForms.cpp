#include "ProgramForms.h"

#include "EventGuard.h"
#include "ProgramFolders.h"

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

ProgramWindow::ProgramWindow(int uiLanguage, const StartupOptions &options)
    : F_1(WithLanguage(model_, uiLanguage), options, profileExchange_),
      context_{.TheModel = model_,
               .Desktop = desktop_,
               .Exchange = profileExchange_,
               .IconDir = F_1.IconDir(),
               .ProgramFolder = options.ProgramFolder,
               .Separators = F_1.Separators(),
               .Modal = ExecModal,
               .Messages = nullptr}
{
    screenFit_.Watch(F_1);
}

ProgramForms::ProgramForms(int uiLanguage, const StartupOptions &options)
    : ProgramWindow(uiLanguage, options), ProgramDialogs(F_1, Context())
{
    MakeProfileFolder(options.ProgramFolder);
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

void ProgramForms::ScheduleShow()
{
    QMetaObject::invokeMethod(&F_1, &TF_1::ShowAtStart, Qt::QueuedConnection);
}
