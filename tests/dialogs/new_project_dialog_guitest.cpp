// The new-project question: its items in the language, the answer read by
// the item chosen, and F1; F1 in the language question as well.
#include "HelpPage.h"
#include "LanguageTexts.h"
#include "Model.h"
#include "QtPrinters.h"
#include "TLanguage.h"
#include "TN_Proekt.h"
#include "TRadioGroup.h"
#include "support/DialogTestKit.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Each pass sets a language index before show(), and -1 stands for no language chosen yet; the two
// items must follow the language, with -1 giving the German items, while the title and the OK text
// stay the same in every pass.
TEST(NewProjectDialog, ItemsFollowTheLanguageCaptionAndButtonDoNot)
{
    DialogBench bench;
    Model &model = bench.model;
    TN_Proekt dialog(bench.context);
    struct Case
    {
        int language;
        QStringList items;
    };
    for (const Case &c : {Case{LanguageEnglish, {"Single beam", "Framework"}},
                          Case{LanguageRussian, {"Одиночная балка", "Рама"}},
                          Case{LanguageGerman, {"Einzelne Balken", "Rahmen"}},
                          Case{-1, {"Einzelne Balken", "Rahmen"}}}) {
        // The language is changed while the dialog is hidden, and the next show() is the first
        // thing that can pick it up.
        model.State.LanguageIndex = c.language;
        dialog.show();
        EXPECT_EQ(dialog.gB->Items(), c.items) << c.language;
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Neuen Proekt"));
        EXPECT_EQ(dialog.b1->text(), QStringLiteral("Ok"));
        dialog.hide();
    }
}

TEST(NewProjectDialog, OkAnswersWithTheItemChosen)
{
    DialogBench bench;
    TN_Proekt dialog(bench.context);
    ScriptedModal modal;
    // Before any answer the form starts on the single-beam item.
    EXPECT_EQ(dialog.gB->ItemIndex(), TN_Proekt::SingleBeamItem) << "as the form starts";
    // The scripted step runs while the dialog is open as a modal: it clicks the frame item and
    // then OK, so the call below returns 1.
    modal.Then([](QDialog &shown) {
        auto &question = static_cast<TN_Proekt &>(shown);
        question.gB->Button(TN_Proekt::FrameItem)->click();
        question.b1->click();
    });
    EXPECT_EQ(modal.Call()(dialog), 1);
    EXPECT_EQ(dialog.gB->ItemIndex(), TN_Proekt::FrameItem);
    // The choice stays for the next new project.
    modal.Then([](QDialog &shown) { static_cast<TN_Proekt &>(shown).b1->click(); });
    EXPECT_EQ(modal.Call()(dialog), 1);
    EXPECT_EQ(dialog.gB->ItemIndex(), TN_Proekt::FrameItem);
}

// Opened is cleared before each key press, so exactly one address, the help page of that pass's
// language, must be recorded.
TEST(NewProjectDialog, F1OpensTheHelpPageOfTheLanguage)
{
    DialogBench bench;
    Model &model = bench.model;
    RecordingDesktop &desktop = bench.desktop;
    TN_Proekt dialog(bench.context);
    for (const int language : {LanguageGerman, LanguageEnglish, LanguageRussian}) {
        model.State.LanguageIndex = language;
        dialog.show();
        desktop.Opened.clear();
        QTest::keyClick(&dialog, Qt::Key_F1);
        EXPECT_EQ(desktop.Opened, QStringList({HelpPageAddress(language)})) << language;
        dialog.hide();
    }
}

// The language question is never switched; F1 opens the help page of the
// language the program runs in, the page for no language before any was
// chosen.
TEST(LanguageDialog, F1OpensTheHelpPageOfTheCurrentLanguage)
{
    DialogBench bench;
    RecordingDesktop &desktop = bench.desktop;
    TLanguage dialog(bench.context);
    // -1 covers the start of the program, before any language was chosen.
    for (const int language : {-1, LanguageGerman, LanguageRussian}) {
        bench.model.State.LanguageIndex = language;
        dialog.show();
        desktop.Opened.clear();
        QTest::keyClick(&dialog, Qt::Key_F1);
        EXPECT_EQ(desktop.Opened, QStringList({HelpPageAddress(language)})) << language;
        // The three items keep one order whatever language is set, since they are the language
        // names themselves.
        EXPECT_EQ(dialog.R->Items(), QStringList({"Русский", "Deutsch", "English"}));
        dialog.hide();
    }
    // The language question has no close button and a fixed size of 116 x 158.
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(dialog.size(), QSize(116, 158));
    // Item positions 0, 1 and 2 map to Russian, German and English, the same order as the items
    // checked above.
    EXPECT_EQ(LanguageOfItem(0), LanguageRussian);
    EXPECT_EQ(LanguageOfItem(1), LanguageGerman);
    EXPECT_EQ(LanguageOfItem(2), LanguageEnglish);
}

} // namespace
