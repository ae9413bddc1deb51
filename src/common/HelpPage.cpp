/*
 * Builds the online help address from the host, a fixed folder, an optional language folder and
 * the page name, and passes it to the desktop's browser.
 */
#include "HelpPage.h"

#include "DesktopServices.h"
#include "LanguageTexts.h"

namespace {

QString LanguageFolder(int uiLanguage)
{
    // Any index other than the three known languages gives an empty folder, leaving the page
    // directly under /Help_Strevik/.
    switch (uiLanguage) {
    case LanguageGerman:
        return QStringLiteral("De/");
    case LanguageEnglish:
        return QStringLiteral("En/");
    case LanguageRussian:
        return QStringLiteral("Ru/");
    default:
        return {};
    }
}

} // namespace

QString HelpPageAddress(int uiLanguage)
{
    return QLatin1String(HelpSiteHost) + QStringLiteral("/Help_Strevik/") +
           LanguageFolder(uiLanguage) + QStringLiteral("Help_Strevik.html");
}

void OpenHelpPage(int uiLanguage, DesktopServices &desktop)
{
    // The result of openUrl is discarded, so a failure to open the browser goes unseen here.
    desktop.openUrl(HelpPageAddress(uiLanguage));
}
