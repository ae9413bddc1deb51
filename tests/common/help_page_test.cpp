/*
 * Checks that a language number becomes a help address of the site host, the fixed /Help_Strevik/
 * folder, a per-language subfolder and Help_Strevik.html, and that OpenHelpPage passes that
 * address once to the desktop. The address must equal what HelpPageAddress returns.
 */
#include "DesktopServices.h"
#include "HelpPage.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace {

class RecordingDesktop : public DesktopServices
{
public:
    explicit RecordingDesktop(bool succeeds) : succeeds_(succeeds) {}

    bool openUrl(const QString &address) override
    {
        Opened.append(address);
        return succeeds_;
    }

    QStringList Opened;

private:
    bool succeeds_;
};

} // namespace

TEST(OpenHelpPage, HandsThePageOfTheLanguageToTheDesktop)
{
    struct Case
    {
        int language;
        const char *folder;
    };
    // Languages 1, 2 and 3 pick De/, En/ and Ru/. The numbers -1, 0 and 4 get no subfolder, so
    // language 4 yields host + /Help_Strevik/Help_Strevik.html.
    const Case cases[] = {{1, "De/"}, {2, "En/"}, {3, "Ru/"}, {-1, ""}, {0, ""}, {4, ""}};
    for (const Case &c : cases) {
        RecordingDesktop desktop(true);
        OpenHelpPage(c.language, desktop);
        const QString expected = QLatin1String(HelpSiteHost) + QStringLiteral("/Help_Strevik/") +
                                 QLatin1String(c.folder) + QStringLiteral("Help_Strevik.html");
        EXPECT_EQ(desktop.Opened, QStringList{expected}) << c.language;
        EXPECT_EQ(HelpPageAddress(c.language), expected);
    }
}

TEST(OpenHelpPage, AddressHasNoSchemeAndFailureIsIgnored)
{
    // openUrl reports failure here, yet OpenHelpPage must have called it exactly once and carried
    // on without an error.
    RecordingDesktop desktop(false);
    OpenHelpPage(2, desktop);
    ASSERT_EQ(desktop.Opened.size(), 1);
    EXPECT_FALSE(desktop.Opened[0].contains(QStringLiteral("://")));
    EXPECT_TRUE(desktop.Opened[0].startsWith(QLatin1String(HelpSiteHost)));
}
