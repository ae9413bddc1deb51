// Every window of the program on a screen of 1600 x 1000 pixels, and also
// at double scale (800 x 500 logical pixels): the main window and each
// dialog lie within the screen's free area, and every button in them can be
// reached, by scrolling where a dialog is larger than the screen. At scale 1
// every dialog keeps its designed layout. With STREVIK_SCREENSHOT_DIR set,
// each window is saved there as it shows.
#include "../mainwindow/support/StartupFixture.h"
#include "LanguageTexts.h"
#include "Model.h"
#include "ProgramForms.h"
#include "ScreenFit.h"
#include "TDEingabe.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace {

std::string Text(const QRect &r)
{
    return QStringLiteral("%1x%2 at (%3, %4)")
        .arg(r.width())
        .arg(r.height())
        .arg(r.x())
        .arg(r.y())
        .toStdString();
}

bool AtScaleOne(const QWidget &window)
{
    return window.devicePixelRatio() == 1.0;
}

void SaveShot(QWidget &window, const QString &name)
{
    const QString folder = qEnvironmentVariable("STREVIK_SCREENSHOT_DIR");
    if (folder.isEmpty()) return;
    QCoreApplication::processEvents();
    const QString scale = AtScaleOne(window) ? QStringLiteral("1") : QStringLiteral("2");
    EXPECT_TRUE(window.grab().save(folder + u'/' + name + u'-' + scale + QStringLiteral(".png")));
}

// Scrolls the button into view, the innermost scroll area first, and checks
// that its middle then lies on the screen and in every area's view.
void ExpectReachable(QAbstractButton &button, const QRect &screenArea)
{
    std::vector<QScrollArea *> areas;
    for (QWidget *up = button.parentWidget(); up && !up->isWindow(); up = up->parentWidget())
        if (auto *area = qobject_cast<QScrollArea *>(up)) areas.push_back(area);
    for (QScrollArea *area : areas)
        area->ensureWidgetVisible(&button, 0, 0);
    const QPoint middle = button.mapToGlobal(button.rect().center());
    EXPECT_TRUE(screenArea.contains(middle))
        << button.objectName().toStdString() << " at (" << middle.x() << ", " << middle.y() << ")";
    for (const QScrollArea *area : areas) {
        const QWidget *view = area->viewport();
        const QRect shown(view->mapToGlobal(QPoint(0, 0)), view->size());
        EXPECT_TRUE(shown.contains(middle))
            << button.objectName().toStdString() << " out of view in "
            << area->objectName().toStdString();
    }
}

void ExpectOnScreen(QWidget &window)
{
    SCOPED_TRACE(window.objectName().toStdString());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    SaveShot(window, window.objectName());
    const QRect area = window.screen()->availableGeometry();
    EXPECT_TRUE(area.contains(window.frameGeometry()))
        << Text(window.frameGeometry()) << " (inside " << Text(window.geometry()) << ") on "
        << Text(area);
    // At scale 1 every dialog keeps its designed layout.
    if (AtScaleOne(window)) {
        EXPECT_EQ(ScreenFit::ScrollAreaOf(window), nullptr);
    }
    int buttons = 0;
    for (QAbstractButton *button : window.findChildren<QAbstractButton *>()) {
        if (button->window() != &window || !button->isVisibleTo(&window)) continue;
        ++buttons;
        ExpectReachable(*button, area);
    }
    EXPECT_GT(buttons, 0);
}

class WindowsOnScreen : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
        const QString project = folder.CopyExample(QStringLiteral("SimpleBeamHarmonic.kzt"));
        forms = std::make_unique<ProgramForms>(LanguageGerman, folder.Options({project}));
        forms->F_1.FormShow();
        check = [this](QDialog &dialog) {
            dialog.show();
            ExpectOnScreen(dialog);
            checked.append(dialog.objectName());
            if (const auto then = whileShown.find(&dialog); then != whileShown.end())
                then->second();
            dialog.hide();
            return 2;
        };
        forms->F_1.SetModalCall(check);
        forms->Context().Modal = check;
    }

    void TearDown() override
    {
        if (forms) forms->TheModel().State.Modified = false;
    }

    void Press(Qt::Key key)
    {
        TF_1 &window = forms->F_1;
        QTest::keyClick(window.focusWidget() ? window.focusWidget() : &window, key);
    }

    TempSettings settings;
    TempProgramFolder folder;
    std::unique_ptr<ProgramForms> forms;
    ModalCall check;
    std::map<QDialog *, std::function<void()>> whileShown;
    QStringList checked;
};

TEST_F(WindowsOnScreen, TheMainWindowAndItsBar)
{
    ExpectOnScreen(forms->F_1);
    EXPECT_TRUE(forms->F_1.sb_B->isVisible());
}

// The new section with its support, load and cross-section dialogs, the
// table editor and its side dialogs.
TEST_F(WindowsOnScreen, TheModelDialogs)
{
    ProgramForms &f = *forms;
    whileShown[&f.Bestandteil_G] = [&f] {
        f.Bestandteil_G.e_01->setText(QStringLiteral("2"));
        f.Bestandteil_G.sZ_1->click();
        f.Bestandteil_G.sL_1->click();
        f.Bestandteil_G.sL_3->click();
        f.Bestandteil_G.sb_W->click();
    };
    f.F_1.sB_1->click();
    EXPECT_EQ(checked, QStringList({"TBestandteil_G", "TStutze", "TBelastung", "TBelastung",
                                    "TQuerschnitt"}));

    checked.clear();
    f.F_1.sB_3->click();
    MassList masses;
    f.Besonderheiten.Edit(masses, PositionLimits{StraightSection, 2.0, 0.0, 0.0}, check);
    f.A_Stutze.Edit(OffsetSupportTexts{}, check);
    f.K_Einfluss.Edit(QStringList{QStringLiteral("0.000"), QStringLiteral("2.000")}, check);
    f.Widerstand.Edit(DampingTexts{}, check);
    EXPECT_EQ(checked, QStringList({"TBearbeiten", "TBesonderheiten", "TA_Stutze", "TK_Einfluss",
                                    "TWiderstand"}));
}

// The settings, the player, the results list, the joint dialog, the language
// question, the profile editor and the new-project question.
TEST_F(WindowsOnScreen, TheOtherDialogs)
{
    ProgramForms &f = *forms;
    Press(Qt::Key_F5);
    Press(Qt::Key_F9);
    EXPECT_EQ(checked, QStringList({"TEinstellungen", "TA_Pause"}));

    Press(Qt::Key_F4);
    ASSERT_TRUE(f.SSS.isVisible());
    ExpectOnScreen(f.SSS);
    f.SSS.hide();

    // Asked for near the bottom right corner of the screen.
    checked.clear();
    f.Gelenk.Prepare(CreateJointMode, f.TheModel().Store.JointCandidates, {});
    f.Gelenk.move(f.F_1.screen()->availableGeometry().bottomRight() - QPoint(40, 40));
    check(f.Gelenk);
    check(f.Language);
    check(f.Profil);
    f.F_1.sb_N->click();
    EXPECT_EQ(checked, QStringList({"TGelenk", "TLanguage", "TProfil", "TN_Proekt"}));
}

} // namespace
