// The profile editor alone, started with a profile file on the command line,
// in a real X server. With STREVIK_SCREENSHOT_DIR set, the editor is saved
// there as the README shows it: a massive profile after its raster count, and
// a thin-walled channel.
#include "../mainwindow/support/StartupFixture.h"
#include "Colors.h"
#include "LanguageTexts.h"
#include "ProfileWalls.h"
#include "ProgramForms.h"
#include "support/ScreenshotFiles.h"

#include <QCryptographicHash>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

int CountOf(const QImage &image, uint32_t colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (BGRFromRgb(image.pixel(x, y)) == colour) ++count;
    return count;
}

// Starts the program with a copy of a hand-written profile on its command
// line, hands the editor to `inspect` while it is shown, then closes it.
// Returns the program's exit codes and the file's bytes before and after.
struct AloneRun
{
    std::vector<int> ExitCodes;
    QByteArray Before;
    QByteArray After;
};

AloneRun RunAlone(const char *profileName, const std::function<void(ProgramForms &)> &inspect)
{
    AloneRun run;
    TempSettings settings;
    TempProgramFolder folder;
    const QString profile = folder.Path() + u'/' + QLatin1String(profileName);
    EXPECT_TRUE(QFile::copy(QStringLiteral(STREVIK_TEST_DATA "/../../T_Profile/") +
                                QLatin1String(profileName),
                            profile));
    run.Before = Bytes(profile);

    ProgramForms forms(LanguageEnglish, folder.Options({profile}));
    forms.F_1.SetExitHandler([&](int code) { run.ExitCodes.push_back(code); });
    bool inspected = false;
    ModalWatcher watcher([&](QWidget &modal) {
        if (&modal != &forms.Profil || inspected) return;
        inspected = true;
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&forms.Profil));
        EXPECT_FALSE(forms.F_1.isVisible());
        EXPECT_EQ(forms.Profil.windowTitle(), "Profil - " + profile);
        inspect(forms);
        forms.Profil.close();
    });
    forms.F_1.FormShow();
    EXPECT_TRUE(QTest::qWaitFor([&] { return inspected && !run.ExitCodes.empty(); }, 10000));
    EXPECT_FALSE(forms.Profil.isVisible());
    run.After = Bytes(profile);
    return run;
}

TEST(ProfileEditorOnX, AloneFromTheCommandLineShowsTheProfileAndEndsWithExitZero)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    const AloneRun run = RunAlone("Tube_100x80.kztp", [](ProgramForms &forms) {
        TProfil &editor = forms.Profil;
        // The quarter and its three mirror images are drawn, filled grey.
        EXPECT_GT(CountOf(editor.ImImage(), MassiveFillColour), 1000);
        editor.B_1->click();
        EXPECT_TRUE(editor.Exchange().SectionResult.Valid);
        EXPECT_TRUE(editor.g_R->title().startsWith(" Total - "));
        SaveScreenshot(editor, "screenshot-profile-massive.png");
    });
    EXPECT_EQ(run.ExitCodes, std::vector<int>{0});
    EXPECT_EQ(run.After, run.Before) << "closing an unchanged profile writes nothing";
}

TEST(ProfileEditorOnX, AThinWalledChannelShowsItsWallsAndResults)
{
    const AloneRun run = RunAlone("Channel_200x80.kztp", [](ProgramForms &forms) {
        TProfil &editor = forms.Profil;
        EXPECT_TRUE(editor.Exchange().SectionResult.Valid);
        EXPECT_GT(CountOf(editor.ImImage(), EditorWallColour), 100);
        EXPECT_GT(CountOf(editor.ImImage(), ShearCentreColour), 0);
        SaveScreenshot(editor, "screenshot-profile-channel.png");
    });
    EXPECT_EQ(run.ExitCodes, std::vector<int>{0});
}

} // namespace
