// The profile editor alone, started with a profile file on the command line,
// in a real X server. With STREVIK_SCREENSHOT_DIR set, the editor is saved
// there as the README shows it: a massive profile after its raster count, and
// a thin-walled channel.
#include "../mainwindow/support/StartupFixture.h"
#include "Colors.h"
#include "LanguageTexts.h"
#include "ProfileWalls.h"
#include "ProgramForms.h"

#include <QCryptographicHash>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QByteArray Bytes(const QString &fileName)
{
    QFile file(fileName);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << fileName.toStdString();
    return file.readAll();
}

void SaveScreenshot(QWidget &widget, const char *name)
{
    const QString folder = qEnvironmentVariable("STREVIK_SCREENSHOT_DIR");
    if (folder.isEmpty()) return;
    QCoreApplication::processEvents();
    EXPECT_TRUE(widget.grab().save(folder + u'/' + QLatin1String(name)));
}

int CountOf(const QImage &image, uint32_t colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (BGRFromRgb(image.pixel(x, y)) == colour) ++count;
    return count;
}

TEST(ProfileEditorOnX, AloneFromTheCommandLineShowsTheProfileAndEndsWithExitZero)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    TempSettings settings;
    TempProgramFolder folder;
    const QString source = QStringLiteral(STREVIK_TEST_DATA "/../../T_Profile/Tube_100x80.kztp");
    const QString profile = folder.Path() + "/Tube_100x80.kztp";
    ASSERT_TRUE(QFile::copy(source, profile));
    const QByteArray before = Bytes(profile);

    ProgramForms forms(LanguageEnglish, folder.Options({profile}));
    std::vector<int> exitCodes;
    forms.F_1.SetExitHandler([&](int code) { exitCodes.push_back(code); });
    bool inspected = false;
    ModalWatcher watcher([&](QWidget &modal) {
        if (&modal != &forms.Profil || inspected) return;
        inspected = true;
        TProfil &editor = forms.Profil;
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&editor));
        EXPECT_FALSE(forms.F_1.isVisible());
        EXPECT_EQ(editor.windowTitle(), "Profil - " + profile);
        // The quarter and its three mirror images are drawn, filled grey.
        EXPECT_GT(CountOf(editor.ImImage(), MassiveFillColour), 1000);
        editor.B_1->click();
        EXPECT_TRUE(editor.Exchange().SectionResult.Valid);
        EXPECT_TRUE(editor.g_R->title().startsWith(" Total - "));
        SaveScreenshot(editor, "screenshot-profile-massive.png");
        editor.close();
    });
    forms.F_1.FormShow();
    QTRY_VERIFY_WITH_TIMEOUT(inspected, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(exitCodes, std::vector<int>{0}, 10000);
    EXPECT_FALSE(forms.Profil.isVisible());
    EXPECT_EQ(Bytes(profile), before) << "closing an unchanged profile writes nothing";
}

TEST(ProfileEditorOnX, AThinWalledChannelShowsItsWallsAndResults)
{
    TempSettings settings;
    TempProgramFolder folder;
    const QString source = QStringLiteral(STREVIK_TEST_DATA "/../../T_Profile/Channel_200x80.kztp");
    const QString profile = folder.Path() + "/Channel_200x80.kztp";
    ASSERT_TRUE(QFile::copy(source, profile));

    ProgramForms forms(LanguageEnglish, folder.Options({profile}));
    std::vector<int> exitCodes;
    forms.F_1.SetExitHandler([&](int code) { exitCodes.push_back(code); });
    bool inspected = false;
    ModalWatcher watcher([&](QWidget &modal) {
        if (&modal != &forms.Profil || inspected) return;
        inspected = true;
        TProfil &editor = forms.Profil;
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&editor));
        EXPECT_TRUE(editor.Exchange().SectionResult.Valid);
        EXPECT_GT(CountOf(editor.ImImage(), EditorWallColour), 100);
        EXPECT_GT(CountOf(editor.ImImage(), ShearCentreColour), 0);
        SaveScreenshot(editor, "screenshot-profile-channel.png");
        editor.close();
    });
    forms.F_1.FormShow();
    QTRY_VERIFY_WITH_TIMEOUT(inspected, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(exitCodes, std::vector<int>{0}, 10000);
}

} // namespace
