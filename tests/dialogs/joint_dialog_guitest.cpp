// The joint dialog on its own: the list of candidates at a clicked point,
// which entry may be chosen, the columns shown, OK's check of the twelve
// fields and F1.
#include "HelpPage.h"
#include "JointFixtures.h"
#include "LanguageTexts.h"
#include "Model.h"
#include "QtPrinters.h"
#include "TDEingabe.h"
#include "TGelenk.h"
#include "support/DialogTestKit.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QStringList Entries(const QComboBox &list)
{
    QStringList texts;
    for (int i = 0; i < list.count(); ++i)
        texts.append(list.itemText(i));
    return texts;
}

const QStringList Zeros{"0", "0", "0", "0", "0", "0"};

class JointDialogTest : public LinkedDialogTest<TGelenk, LanguageEnglish>
{
protected:
    void SetUp() override
    {
        LinkedDialogTest::SetUp();
        // Members 0 and 1 meet at 1.5 and at 3.0, where a joint exists;
        // members 0 and 2 meet at the first point as well.
        candidates = {Candidate(0, 1.5, 1, 0.75, 200, 340), Candidate(0, 3.0, 1, 0.0, 350, 340),
                      Candidate(0, 1.5, 2, 0.5, 200, 340)};
        candidates[1].Active = true;
        candidates[1].CompliancesE = {1e-8, 0, 0, 0, 0, 0};
        candidates[1].CompliancesU = {0, 0, 0, 0, 0, 2.5e-6};
    }

    // The user picks the list entry with this text by the arrow keys, or
    // picks the entry shown again.
    void Choose(const QString &text)
    {
        const int entry = dialog.CG->findText(text);
        ASSERT_GE(entry, 0) << text.toStdString();
        dialog.CG->setFocus();
        if (dialog.CG->currentIndex() == entry) emit dialog.CG->activated(entry);
        while (dialog.CG->currentIndex() < entry)
            QTest::keyClick(dialog.CG, Qt::Key_Down);
        while (dialog.CG->currentIndex() > entry)
            QTest::keyClick(dialog.CG, Qt::Key_Up);
    }

    QPushButton &Ok() { return *dialog.findChild<QPushButton *>(QStringLiteral("b1")); }

    std::vector<TQij> candidates;
};

TEST_F(JointDialogTest, ComponentsAsNamed)
{
    for (const char *name : {"PG", "a_1", "a_01", "a_12", "e1", "e6", "u1", "u6", "CG", "L1", "b1",
                             "b2", "pE", "L2", "e_1"})
        EXPECT_NE(dialog.findChild<QWidget *>(QLatin1String(name)), nullptr) << name;
    EXPECT_EQ(dialog.a_11->text(), "Ub");
    EXPECT_EQ(dialog.a_12->text(), "rad / Nm");
    EXPECT_EQ(dialog.a_02->text(), "m / N");
    EXPECT_EQ(dialog.e1->EingabeType(), e_Real);
    EXPECT_FALSE(dialog.CG->isEditable());
    Show();
    EXPECT_FALSE(dialog.pE->isVisible());
}

// Several candidates at the pixel: nothing is chosen until the user picks
// an entry that can be created; an existing joint keeps OK off.
TEST_F(JointDialogTest, CreateOnSeveralCandidatesWaitsForAChoice)
{
    dialog.Prepare(CreateJointMode, candidates, {0, 2});
    Show();
    EXPECT_EQ(Entries(*dialog.CG),
              (QStringList{"  0-2    L= 1.500", "  0-1    L= 1.500", "  0-1    L= 3.000 *"}));
    EXPECT_EQ(dialog.a_1->text(), "Wehlen GL");
    EXPECT_EQ(Texts(dialog.ColumnE), Zeros);
    EXPECT_EQ(Texts(dialog.ColumnU), Zeros);
    EXPECT_FALSE(Ok().isEnabled());
    EXPECT_FALSE(dialog.PG->isEnabled());
    EXPECT_TRUE(dialog.CG->isEnabled());
    EXPECT_EQ(dialog.height(), TGelenk::TallHeight);
    EXPECT_EQ(dialog.ChosenCandidate(), -1);

    Choose("  0-1    L= 3.000 *");
    EXPECT_EQ(dialog.a_1->text(), "GL ist schon Existiert");
    EXPECT_FALSE(Ok().isEnabled());
    EXPECT_EQ(dialog.ChosenCandidate(), -1);

    Choose("  0-1    L= 1.500");
    EXPECT_EQ(dialog.a_1->text(), "L0 = 1.500 m     L1 = 0.750 m");
    EXPECT_EQ(Texts(dialog.ColumnE), Zeros);
    EXPECT_TRUE(Ok().isEnabled());
    EXPECT_TRUE(dialog.PG->isEnabled());
    EXPECT_TRUE(dialog.e1->hasFocus());
    EXPECT_EQ(dialog.ChosenCandidate(), 0);
    EXPECT_EQ(dialog.e_1->text(), "1.500");

    // Back to the existing joint: OK goes off again.
    Choose("  0-1    L= 3.000 *");
    EXPECT_EQ(dialog.a_1->text(), "GL ist schon Existiert");
    EXPECT_FALSE(Ok().isEnabled());
    EXPECT_EQ(dialog.ChosenCandidate(), -1);
}

// One candidate clicked: its label and zeros, ready for OK; the list offers
// the pair's other points.
TEST_F(JointDialogTest, CreateOnOneCandidate)
{
    dialog.Prepare(CreateJointMode, candidates, {0});
    Show();
    EXPECT_EQ(Entries(*dialog.CG), (QStringList{"  0-1    L= 1.500", "  0-1    L= 3.000 *"}));
    EXPECT_EQ(dialog.a_1->text(), "L0 = 1.500 m     L1 = 0.750 m");
    EXPECT_EQ(Texts(dialog.ColumnE), Zeros);
    EXPECT_TRUE(Ok().isEnabled());
    EXPECT_TRUE(dialog.CG->isEnabled());
    EXPECT_EQ(dialog.height(), TGelenk::TallHeight);
    EXPECT_EQ(dialog.ChosenCandidate(), 0);

    Choose("  0-1    L= 3.000 *");
    EXPECT_EQ(dialog.a_1->text(), "GL ist schon Existiert");
    EXPECT_FALSE(Ok().isEnabled());

    // The only candidate of its pair: the list is out of sight.
    dialog.Prepare(CreateJointMode, candidates, {2});
    EXPECT_EQ(Entries(*dialog.CG), QStringList{"  0-2    L= 1.500"});
    EXPECT_FALSE(dialog.CG->isEnabled());
    EXPECT_EQ(dialog.height(), TGelenk::ShortHeight);
    EXPECT_TRUE(Ok().isEnabled());
    EXPECT_EQ(dialog.ChosenCandidate(), 2);
}

TEST_F(JointDialogTest, EditShowsTheStoredColumns)
{
    dialog.Prepare(EditJointMode, candidates, {1});
    Show();
    EXPECT_EQ(Entries(*dialog.CG), QStringList{"L0 = 3.000 m     L1 = 0.000 m*"});
    EXPECT_EQ(dialog.a_1->text(), "L0 = 3.000 m     L1 = 0.000 m");
    EXPECT_EQ(Texts(dialog.ColumnE), (QStringList{"1E-8", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(Texts(dialog.ColumnU), (QStringList{"0", "0", "0", "0", "0", "2.5E-6"}));
    EXPECT_TRUE(Ok().isEnabled());
    EXPECT_EQ(dialog.height(), TGelenk::ShortHeight);
    EXPECT_EQ(dialog.ChosenCandidate(), 1);

    QTest::mouseClick(&Ok(), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), 1);
    EXPECT_EQ(dialog.CompliancesE(), (mR{1e-8, 0, 0, 0, 0, 0}));
    EXPECT_EQ(dialog.CompliancesU(), (mR{0, 0, 0, 0, 0, 2.5e-6}));
}

// Two joints at the clicked pixel: edit waits for a choice as well.
TEST_F(JointDialogTest, EditOnSeveralJointsWaitsForAChoice)
{
    candidates[0].Active = true;
    candidates[2].Active = true;
    candidates[2].CompliancesU = {0, 0, 0, 0, 0, 1e-6};
    dialog.Prepare(EditJointMode, candidates, {0, 2});
    Show();
    EXPECT_EQ(Entries(*dialog.CG),
              (QStringList{"L0 = 1.500 m     L1 = 0.750 m*", "L0 = 1.500 m     L2 = 0.500 m*"}));
    EXPECT_EQ(dialog.a_1->text(), "Wehlen GL");
    EXPECT_EQ(Texts(dialog.ColumnU), Zeros);
    EXPECT_FALSE(Ok().isEnabled());
    EXPECT_EQ(dialog.ChosenCandidate(), -1);

    Choose("L0 = 1.500 m     L2 = 0.500 m*");
    EXPECT_EQ(dialog.a_1->text(), "L0 = 1.500 m     L2 = 0.500 m");
    EXPECT_EQ(Texts(dialog.ColumnU), (QStringList{"0", "0", "0", "0", "0", "1E-6"}));
    EXPECT_TRUE(Ok().isEnabled());
    EXPECT_EQ(dialog.ChosenCandidate(), 2);
}

// OK reads every field as a number first; a field that is none is named,
// and the dialog stays open with what was typed.
TEST_F(JointDialogTest, OkRefusesAFieldThatIsNoNumber)
{
    dialog.Prepare(CreateJointMode, candidates, {0});
    Show();
    const std::vector<std::pair<TDEingabe *, QString>> cases{{dialog.u6, QString()},
                                                             {dialog.e3, QStringLiteral("1e")},
                                                             {dialog.e1, QStringLiteral("-")}};
    for (const auto &[edit, text] : cases) {
        SCOPED_TRACE(edit->objectName().toStdString());
        prompt.Texts.clear();
        edit->setText(text);
        QTest::mouseClick(&Ok(), Qt::LeftButton);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), 0);
        ASSERT_EQ(prompt.Texts.size(), 1);
        EXPECT_TRUE(edit->hasFocus());
        EXPECT_EQ(edit->text(), text);
        edit->setText(QStringLiteral("0"));
    }
    dialog.u6->setText(QString());
    QTest::mouseClick(&Ok(), Qt::LeftButton);
    EXPECT_EQ(prompt.Texts.back(), "Ub (2): \"\" is not a valid number.");

    // A decimal comma is read as the point.
    dialog.u6->setText(QStringLiteral("1,5e-6"));
    QTest::mouseClick(&Ok(), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), 1);
    EXPECT_DOUBLE_EQ(dialog.CompliancesU()[5], 1.5e-6);
}

TEST_F(JointDialogTest, F1OpensTheHelpPage)
{
    dialog.Prepare(CreateJointMode, candidates, {0});
    Show();
    QTest::keyClick(dialog.e1, Qt::Key_F1);
    EXPECT_EQ(desktop.Opened, QStringList{HelpPageAddress(LanguageEnglish)});
    EXPECT_TRUE(dialog.isVisible());
}

} // namespace
