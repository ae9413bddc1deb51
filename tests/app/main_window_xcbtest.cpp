// The main window in a real X server.
#include "../mainwindow/support/StartupFixture.h"
#include "LanguageTexts.h"
#include "ProgramForms.h"

#include <QFrame>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(MainWindowOnX, ShowsAtItsSizeWithItsBars)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    TempSettings settings;
    TempProgramFolder folder;
    ProgramForms forms(LanguageGerman, folder.Options());
    forms.F_1.FormShow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&forms.F_1));
    EXPECT_TRUE(forms.F_1.isVisible());
    EXPECT_FALSE(forms.F_1.isMaximized());
    EXPECT_EQ(forms.F_1.size(), QSize(1346, 656));
    EXPECT_EQ(forms.F_1.p_1->geometry(), QRect(0, 656 - 75, 1346, 75));
    EXPECT_TRUE(forms.F_1.p_1->isVisible());
}

// Also at double scale (a screen of 800 x 500 logical pixels): the window
// opens within the screen's available area, at least at its smallest size,
// with its bar at the bottom.
TEST(MainWindowOnScreen, OpensWithinTheAvailableArea)
{
    TempSettings settings;
    TempProgramFolder folder;
    ProgramForms forms(LanguageRussian, folder.Options());
    TF_1 &form = forms.F_1;
    form.FormShow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const QRect available = form.screen()->availableGeometry();
    EXPECT_TRUE(available.contains(form.frameGeometry()))
        << form.frameGeometry().width() << "x" << form.frameGeometry().height() << " on "
        << available.width() << "x" << available.height();
    EXPECT_GE(form.width(), form.minimumWidth());
    EXPECT_GE(form.height(), form.minimumHeight());
    const QRect frame = form.frameGeometry();
    const QSize frameSize = frame.size() - form.size();
    EXPECT_EQ(form.size(), QSize(1346, 656).boundedTo(available.size() - frameSize));
    EXPECT_EQ(form.p_1->geometry().bottom(), form.height() - 1);
    EXPECT_TRUE(form.sb_B->isVisible());
}

} // namespace
