// The dialogs of a main window under test, made and linked as the program
// makes them, on the window's model and profile exchange. Made after the
// window and destroyed before it.
#pragma once

#include "DialogContext.h"
#include "ProgramDialogs.h"
#include "StartupOptions.h"
#include "TF_1.h"

class DesktopServices;
class Prompt;

struct WindowDialogs
{
    // The dialogs' messages go to prompt; message boxes without one.
    WindowDialogs(TF_1 &window, Model &model, ProfileExchange &profiles, DesktopServices &desktop,
                  const StartupOptions &options, Prompt *prompt = nullptr)
        : Context{.TheModel = model,
                  .Desktop = desktop,
                  .Exchange = profiles,
                  .IconDir = window.IconDir(),
                  .ProgramFolder = options.ProgramFolder,
                  .Separators = window.Separators(),
                  .Modal = ExecModal,
                  .Messages = prompt},
          Dialogs(window, Context)
    {
    }

    DialogContext Context;
    ProgramDialogs Dialogs;
};
