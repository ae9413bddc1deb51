// The README's screenshots: the example beam and frame opened from the
// command line in a real X server, grabbed as the window shows them. They
// are taken when STREVIK_SCREENSHOTS names the folder to write them into.
#include "../mainwindow/support/StartupFixture.h"
#include "LanguageTexts.h"
#include "ProgramForms.h"
#include "TDEingabe.h"

#include <QFile>
#include <QListWidget>
#include <QScreen>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

TEST(ReadmeScreenshots, ExamplesOpenedFromTheCommandLine)
{
    const QString target = qEnvironmentVariable("STREVIK_SCREENSHOTS");
    if (target.isEmpty()) GTEST_SKIP() << "STREVIK_SCREENSHOTS names no folder";
    struct Shot
    {
        const char *example;
        const char *file;
    };
    for (const Shot &shot : {Shot{"SimpleBeamHarmonic.kzt", "screenshot-beam.png"},
                             Shot{"TwoStoreyFrame.kztr", "screenshot-frame.png"}}) {
        TempSettings settings;
        TempProgramFolder folder;
        QDir().mkpath(folder.Path() + QStringLiteral("/data"));
        const QString project = folder.Path() + QStringLiteral("/data/") + shot.example;
        ASSERT_TRUE(QFile::copy(QStringLiteral(STREVIK_TEST_DATA "/../../Examples/") +
                                    QLatin1String(shot.example),
                                project));
        ProgramForms forms(LanguageEnglish, folder.Options({project}));
        forms.F_1.FormShow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&forms.F_1));
        QTest::qWait(100);
        EXPECT_TRUE(forms.F_1.grab().save(target + u'/' + QLatin1String(shot.file)));
    }
}

// The example frame with its right column opened for editing from the
// member list: the member alone in its own view, the list beside it.
TEST(ReadmeScreenshots, FrameMemberInEditMode)
{
    const QString target = qEnvironmentVariable("STREVIK_SCREENSHOTS");
    if (target.isEmpty()) GTEST_SKIP() << "STREVIK_SCREENSHOTS names no folder";
    TempSettings settings;
    TempProgramFolder folder;
    QDir().mkpath(folder.Path() + QStringLiteral("/data"));
    const QString project = folder.Path() + QStringLiteral("/data/TwoStoreyFrame.kztr");
    ASSERT_TRUE(QFile::copy(QStringLiteral(STREVIK_TEST_DATA "/../../Examples/TwoStoreyFrame.kztr"),
                            project));
    ProgramForms forms(LanguageEnglish, folder.Options({project}));
    forms.F_1.FormShow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&forms.F_1));
    QListWidget *list = forms.F_1.BT_List;
    ASSERT_EQ(list->count(), 5);
    const QPoint item = list->visualItemRect(list->item(2)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, item);
    ASSERT_TRUE(forms.TheModel().State.MemberEditMode);
    QTest::qWait(100);
    EXPECT_TRUE(forms.F_1.grab().save(target + QStringLiteral("/screenshot-member-edit.png")));
}

// The oscillation player docked at the top right of the example beam, a
// third of the period on; the screen is grabbed, since the player is a
// window of its own.
TEST(ReadmeScreenshots, OscillationPlayerAndSettings)
{
    const QString target = qEnvironmentVariable("STREVIK_SCREENSHOTS");
    if (target.isEmpty()) GTEST_SKIP() << "STREVIK_SCREENSHOTS names no folder";
    TempSettings settings;
    TempProgramFolder folder;
    QDir().mkpath(folder.Path() + QStringLiteral("/data"));
    const QString project = folder.Path() + QStringLiteral("/data/SimpleBeamHarmonic.kzt");
    ASSERT_TRUE(QFile::copy(
        QStringLiteral(STREVIK_TEST_DATA "/../../Examples/SimpleBeamHarmonic.kzt"), project));
    ProgramForms forms(LanguageEnglish, folder.Options({project}));
    // The glyphs and flags of the source tree.
    const QString icons = QStringLiteral(STREVIK_TEST_DATA "/../../Ico/");
    forms.A_Pause.SetIconDir(icons);
    forms.Einstellungen.SetIconDir(icons);
    forms.F_1.FormShow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&forms.F_1));
    forms.A_Pause.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&forms.A_Pause));
    for (int i = 0; i < 8; ++i)
        forms.A_Pause.s_W->click();
    QTest::qWait(200);
    const QRect frame = forms.F_1.frameGeometry();
    EXPECT_TRUE(forms.F_1.screen()
                    ->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height())
                    .save(target + QStringLiteral("/screenshot-player.png")));
    forms.A_Pause.s_S->click();

    forms.Einstellungen.ApplyLanguage(LanguageEnglish);
    forms.Einstellungen.SetShownValues(forms.F_1.ResultColours(), LanguageEnglish);
    forms.Einstellungen.e_B->setText(folder.Path() + QStringLiteral("/data/"));
    forms.Einstellungen.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&forms.Einstellungen));
    QTest::qWait(100);
    EXPECT_TRUE(
        forms.Einstellungen.grab().save(target + QStringLiteral("/screenshot-settings.png")));
    forms.Einstellungen.hide();
}

} // namespace
