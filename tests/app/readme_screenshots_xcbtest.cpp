// The README's screenshots: the example beam and frame opened from the
// command line in a real X server, the frame also in Russian, grabbed as the
// window shows them. They are taken when STREVIK_SCREENSHOTS names the folder
// to write them into.
#include "../mainwindow/support/StartupFixture.h"
#include "LanguageTexts.h"
#include "ProgramForms.h"
#include "TDEingabe.h"

#include "ImageView.h"
#include "Model.h"
#include "TGelenk.h"

#include <QDialog>
#include <QFile>
#include <QGuiApplication>
#include <QListWidget>
#include <QMenu>
#include <QScreen>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The example opened from the command line in English (or the language
// given), from a copy in the folder's "data"; with pictures named, their
// folder is copied beside the program first.
struct ExampleOnScreen
{
    explicit ExampleOnScreen(const QString &example, int language = LanguageEnglish,
                             const QString &pictures = QString())
    {
        QDir().mkpath(folder.Path() + QStringLiteral("/data"));
        if (!pictures.isEmpty()) CopyPictures(pictures);
        const QString project = folder.Path() + QStringLiteral("/data/") + example;
        const QString source = QStringLiteral(STREVIK_TEST_DATA "/../../Examples/") + example;
        if (!QFile::copy(source, project)) return;
        forms = std::make_unique<ProgramForms>(language, folder.Options({project}));
    }

    // Shows the main window; false when the example was not copied or the
    // window did not come up.
    bool Show()
    {
        if (!forms) return false;
        forms->F_1.FormShow();
        return QTest::qWaitForWindowExposed(&forms->F_1);
    }

    void CopyPictures(const QString &pictures)
    {
        const QString target = folder.Path() + QStringLiteral("/Ico/");
        QDir().mkpath(target);
        for (const QString &name : QDir(pictures).entryList(QDir::Files))
            QFile::copy(pictures + name, target + name);
    }

    TempSettings settings;
    TempProgramFolder folder;
    std::unique_ptr<ProgramForms> forms;
};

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
                             Shot{"TwoStoreyFrame.kztr", "screenshot-frame.png"},
                             Shot{"TwoStoreyFrame.kztr", "screenshot-russian.png"}}) {
        const bool russian = QLatin1String(shot.file) == QLatin1String("screenshot-russian.png");
        ExampleOnScreen example(QLatin1String(shot.example),
                                russian ? LanguageRussian : LanguageEnglish);
        ASSERT_TRUE(example.Show());
        QTest::qWait(100);
        EXPECT_TRUE(example.forms->F_1.grab().save(target + u'/' + QLatin1String(shot.file)));
    }
}

// The example frame with its right column opened for editing from the
// member list: the member alone in its own view, the list beside it.
TEST(ReadmeScreenshots, FrameMemberInEditMode)
{
    const QString target = qEnvironmentVariable("STREVIK_SCREENSHOTS");
    if (target.isEmpty()) GTEST_SKIP() << "STREVIK_SCREENSHOTS names no folder";
    ExampleOnScreen example(QStringLiteral("TwoStoreyFrame.kztr"));
    ASSERT_TRUE(example.Show());
    ProgramForms &forms = *example.forms;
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
    // The glyphs and flags of the source tree.
    ExampleOnScreen example(QStringLiteral("SimpleBeamHarmonic.kzt"), LanguageEnglish,
                            QStringLiteral(STREVIK_TEST_DATA "/../../Ico/"));
    ASSERT_TRUE(example.forms);
    ProgramForms &forms = *example.forms;
    ASSERT_TRUE(example.Show());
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
    forms.Einstellungen.e_B->setText(example.folder.Path() + QStringLiteral("/data/"));
    forms.Einstellungen.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&forms.Einstellungen));
    QTest::qWait(100);
    EXPECT_TRUE(
        forms.Einstellungen.grab().save(target + QStringLiteral("/screenshot-settings.png")));
    forms.Einstellungen.hide();
}

// The example frame with the joint menu at the joint of the left column
// and the first floor beam, and the joint dialog that edits it: grabbed from
// the screen, since the menu and the dialog are windows of their own.
TEST(ReadmeScreenshots, JointMenuAndDialogOnAFrame)
{
    const QString target = qEnvironmentVariable("STREVIK_SCREENSHOTS");
    if (target.isEmpty()) GTEST_SKIP() << "STREVIK_SCREENSHOTS names no folder";
    ExampleOnScreen example(QStringLiteral("TwoStoreyFrame.kztr"));
    ASSERT_TRUE(example.Show());
    ProgramForms &forms = *example.forms;
    TF_1 &window = forms.F_1;
    QTest::qWait(100);

    const std::vector<TQij> &candidates = forms.TheModel().Store.JointCandidates;
    const auto joint = std::find_if(candidates.begin(), candidates.end(), [](const TQij &c) {
        return c.Active && c.Label == QLatin1String("L0 = 3.000 m     L2 = 0.000 m");
    });
    ASSERT_NE(joint, candidates.end());
    const QPoint pixel(joint->PixelX, joint->PixelY);
    const auto grabScreen = [&window](const QWidget &other) {
        const QRect area = window.frameGeometry().united(other.frameGeometry());
        return QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(),
                                                            area.height());
    };

    QTest::mouseClick(window.Im, Qt::LeftButton, {}, pixel + QPoint(2, 1));
    ASSERT_TRUE(window.m_G->isVisible());
    QTest::qWait(200);
    EXPECT_TRUE(
        grabScreen(*window.m_G).save(target + QStringLiteral("/screenshot-joint-menu.png")));
    window.m_G->hide();

    window.SetModalCall([&](QDialog &dialog) {
        dialog.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        QTest::qWait(200);
        EXPECT_TRUE(
            grabScreen(dialog).save(target + QStringLiteral("/screenshot-joint-dialog.png")));
        dialog.done(2);
        return 2;
    });
    window.mq2->trigger();
    forms.TheModel().State.Modified = false;
}

} // namespace
