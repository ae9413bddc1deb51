// The first-start language question ends only with a choice: Esc and the
// window manager's close leave it open, so that the choice is stored and not
// asked again.
#include "../mainwindow/support/StartupFixture.h"
#include "LanguageTexts.h"
#include "ProgramForms.h"
#include "ProgramSettings.h"
#include "SettingsStore.h"
#include "TRadioGroup.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QTest>
#include <QtTest/qtestspontaneevent.h>
#include <gtest/gtest.h>

namespace {

TEST(LanguageQuestion, NeitherEscNorTheWindowsCloseEndItWithoutAChoice)
{
    TempSettings settings;
    TempProgramFolder folder;
    int language = -1;
    {
        // The first start writes the value that is asked for.
        SettingsStore store;
        language = ReadLanguageIndex(store);
    }
    ASSERT_EQ(language, -1);
    ProgramForms forms(language, folder.Options());
    TLanguage &question = forms.Language;
    ModalWatcher watcher([&](QWidget &modal) {
        ASSERT_EQ(&modal, &question);
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &question,
                        Qt::Key_Escape);
        QTest::keyClick(&question, Qt::Key_Escape);
        EXPECT_TRUE(question.isVisible()) << "Esc";

        QCloseEvent close;
        QSpontaneKeyEvent::setSpontaneous(&close);
        QApplication::instance()->notify(&question, &close);
        EXPECT_FALSE(close.isAccepted());
        EXPECT_TRUE(question.isVisible()) << "the window's close";

        question.R->SetItemIndex(1);
        question.B->click();
    });
    forms.F_1.FormShow();
    EXPECT_EQ(watcher.Count, 1);
    EXPECT_EQ(forms.TheModel().State.LanguageIndex, LanguageGerman);
    SettingsStore store;
    EXPECT_EQ(store.ReadInteger("R_Sp"), LanguageGerman);
}

} // namespace
