// What every model dialog reaches outside itself, handed to its constructor:
// the program builds one after the main window has read its folders and the
// locale, tests build their own. A dialog keeps a reference to it, so the
// context outlives the dialogs made with it.
#pragma once

#include "EntryFilter.h"
#include "ModalCall.h"

#include <QString>

class DesktopServices;
class Model;
class Prompt;
struct ProfileExchange;

struct DialogContext
{
    // The open project: its language, its number locale, its records and the
    // screen it draws on.
    Model &TheModel;
    // The help pages and the documents a dialog opens.
    DesktopServices &Desktop;
    // The profile text and its result, shared with the profile editor.
    ProfileExchange &Exchange;
    // The folder of the pictures beside the program, with its trailing "/".
    QString IconDir;
    // The program's folder, where the documents beside it lie.
    QString ProgramFolder;
    // The locale's separators for every entry field, run-time cells too.
    EntrySeparators Separators;
    // How a dialog shows another one modally.
    ModalCall Modal = ExecModal;
    // Where a dialog's messages go; without one they are message boxes over
    // the dialog that says them.
    Prompt *Messages = nullptr;
};
