// The program's entry: settings, application, the seventeen forms, event loop.
#pragma once

// Returns the program's exit code when the event loop ends.
int ProgramMain(int argc, char **argv);
