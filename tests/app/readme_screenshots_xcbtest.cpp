// The README's screenshots: the example beam and frame opened from the
// command line in a real X server, grabbed as the window shows them. They
// are taken when STREVIK_SCREENSHOTS names the folder to write them into.
#include "../mainwindow/support/StartupFixture.h"
#include "LanguageTexts.h"
#include "ProgramForms.h"

#include <QFile>
#include <QListWidget>
#include <QTest>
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

} // namespace
