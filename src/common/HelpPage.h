// The online help: one page per language on the help site.
#pragma once

#include <QString>

class DesktopServices;

// Host of the help site; the address carries no scheme prefix.
inline constexpr char HelpSiteHost[] = "strevik.example.org";

// HelpSiteHost + "/Help_Strevik/" + "De/", "En/" or "Ru/" for the language
// 1, 2 or 3 (no folder for any other index) + "Help_Strevik.html".
QString HelpPageAddress(int uiLanguage);

// Hands the help page of the language to the desktop's browser; whether it
// opened is not reported.
void OpenHelpPage(int uiLanguage, DesktopServices &desktop);
