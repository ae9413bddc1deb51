// The main window in a real X server.
#include "../mainwindow/support/StartupFixture.h"
#include "LanguageTexts.h"
#include "ProgramForms.h"

#include <QFrame>
#include <QGuiApplication>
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

} // namespace
