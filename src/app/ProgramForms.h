// The model and the seventeen forms of a run, created in their fixed order:
// the main window first, the profile editor last.
#pragma once

#include "DialogContext.h"
#include "Model.h"
#include "ProfileExchange.h"
#include "ProgramDialogs.h"
#include "QtDesktopServices.h"
#include "ScreenFit.h"
#include "StartupOptions.h"
#include "TF_1.h"

// The main window with what every form of the run shares, and the context its
// dialogs are made with; it exists before the first dialog.
class ProgramWindow
{
public:
    ProgramWindow(int uiLanguage, const StartupOptions &options);
    ProgramWindow(const ProgramWindow &) = delete;
    ProgramWindow &operator=(const ProgramWindow &) = delete;

    Model &TheModel() { return model_; }
    // What the profile editor, the main window and the section dialogs share.
    ProfileExchange &SharedProfile() { return profileExchange_; }
    TF_1 &MainForm() { return F_1; }
    // What the dialogs were made with; tests change what it shows them with.
    DialogContext &Context() { return context_; }

private:
    // Every window of the run stays on its screen.
    ScreenFit screenFit_;
    QtDesktopServices desktop_;
    Model model_;
    ProfileExchange profileExchange_;

public:
    TF_1 F_1;

private:
    // Made after the main window, which reads the icon folder and the
    // locale's separators at its creation.
    DialogContext context_;
};

class ProgramForms : public ProgramWindow, public ProgramDialogs
{
public:
    ProgramForms(int uiLanguage, const StartupOptions &options);

    // The first show follows as soon as the event loop runs.
    void ScheduleShow();

private:
    // The folder of the profiles beside the program, made at start.
    void MakeProfileFolder(const QString &programFolder);
};
