// The main window's edit command opens the table editor on the current
// member of the program's model: Cancel leaves the model as it was; OK hands
// the member back, as it was opened until the records are joined back, and
// the beam is calculated again.
#include "../dialogs/support/DialogTestKit.h"
#include "../mainwindow/support/StartupFixture.h"
#include "CellGrid.h"
#include "LanguageTexts.h"
#include "ProgramForms.h"
#include "QtPrinters.h"
#include "TDEingabe.h"

#include <QFile>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(TableEditorOpen, TheEditCommandOpensTheEditorOnTheCurrentMember)
{
    TempSettings settings;
    TempProgramFolder folder;
    const QString project = folder.CopyExample(QStringLiteral("SimpleBeamHarmonic.kzt"));
    ProgramForms forms(LanguageEnglish, folder.Options({project}));
    Model &model = forms.TheModel();
    forms.F_1.FormShow();
    ASSERT_EQ(model.Store.MemberCount(), 1);
    const std::vector<QStringList> before = model.Store.SectionRecords(0);
    ASSERT_TRUE(forms.F_1.sB_3->isEnabled());
    model.State.Modified = false;

    ScriptedModal modal;
    forms.Context().Modal = modal.Call();
    QString length, cellsAfterEdit;
    modal.Then([&](QDialog &shown) {
        auto &editor = static_cast<TBearbeiten &>(shown);
        length = editor.SectionCell(0, 1)->text();
        editor.SectionCell(0, 1)->setText(QStringLiteral("8"));
        editor.b2->click();
    });
    forms.F_1.sB_3->click();
    EXPECT_EQ(modal.Shown, 1);
    EXPECT_EQ(length, "6");
    EXPECT_EQ(model.Store.SectionRecords(0), before);
    EXPECT_FALSE(model.State.Modified);

    modal.ThenOk([](QDialog &shown) {
        auto &editor = static_cast<TBearbeiten &>(shown);
        QTest::mouseClick(editor.SupportCell(0, 2), Qt::LeftButton);
    });
    forms.F_1.sB_3->click();
    EXPECT_EQ(modal.Shown, 2);
    EXPECT_EQ(model.Store.SectionRecords(0), before);
    EXPECT_TRUE(model.State.Modified);
    EXPECT_TRUE(model.State.Calculated);
    // The editor keeps no rows once it is closed.
    EXPECT_EQ(forms.Bearbeiten.sb_V->RowCount(), 0);
}

} // namespace
