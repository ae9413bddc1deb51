/*
 * Hands the caller's mode and file to the editor through the shared exchange, then runs it modally
 * and returns its exec result.
 */
#include "ProfileEditorStarter.h"

#include "TProfil.h"

ProfileEditorStarter::ProfileEditorStarter(TProfil &editor, ProfileExchange &exchange)
    : editor_(editor), exchange_(exchange)
{
}

int ProfileEditorStarter::LaunchProfileEditor(ProfileCaller mode, const QString &fileToOpen)
{
    exchange_.ProfileCallerMode = mode;
    // In the section dialog's mode no file is passed: the field is cleared.
    exchange_.ProfileFileToOpen = mode == ProfileCaller::SectionDialog ? QString() : fileToOpen;
    return editor_.exec();
}
