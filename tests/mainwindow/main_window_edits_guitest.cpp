// The view, start-point and frequency edits with their Enter, arrow and Esc
// keys, the boxes of the bar and the results box, and the comment memo, on
// the offscreen window.
#include "TDEingabe.h"
#include "TRadioGroup.h"
#include "support/WindowBench.h"

#include <QCheckBox>
#include <QFrame>
#include <QListWidget>
#include <QPlainTextEdit>

namespace {

using MainWindowEdits = WindowBench;

// Enter and Down go to the next edit, Up to the one before, round the group.
TEST_F(MainWindowEdits, EnterAndArrowsCycleTheViewAndStartPointEdits)
{
    Open(CopyExample(QStringLiteral("TwoStoreyFrame.kztr")));
    form->BT_List->setCurrentRow(2);
    form->BT_ListClick();
    ASSERT_TRUE(form->e_0x->isVisible());

    const struct
    {
        std::vector<TDEingabe *> Edits;
    } groups[] = {{{form->e_01, form->e_02, form->e_03, form->e_04}},
                  {{form->e_0x, form->e_0y, form->e_0z}}};
    for (const auto &group : groups) {
        const size_t n = group.Edits.size();
        Focus(*group.Edits[0]);
        for (size_t i = 1; i <= n; ++i) {
            Press(i % 2 ? Qt::Key_Return : Qt::Key_Down);
            EXPECT_EQ(form->focusWidget(), group.Edits[i % n]) << i;
        }
        Press(Qt::Key_Up);
        EXPECT_EQ(form->focusWidget(), group.Edits[n - 1]);
        Press(Qt::Key_Enter, Qt::KeypadModifier);
        EXPECT_EQ(form->focusWidget(), group.Edits[0]);
    }
}

TEST_F(MainWindowEdits, EscRestoresWhatTheEditHeldWhenEntered)
{
    Open(CopyExample(QStringLiteral("SimpleBeamHarmonic.kzt")));
    Type(*form->e_03, QStringLiteral("250"));
    EXPECT_EQ(form->e_03->text(), QStringLiteral("250"));
    Press(Qt::Key_Escape);
    EXPECT_EQ(form->e_03->text(), QStringLiteral("80"));
    EXPECT_EQ(form->focusWidget(), form->e_03);
}

TEST_F(MainWindowEdits, LeavingAViewEditUnchangedDoesNothing)
{
    Open(CopyExample(QStringLiteral("SimpleBeamHarmonic.kzt")));
    model.State.Modified = false;
    CalculationCounter calculations(*form);
    Focus(*form->e_01);
    Focus(*form->e_02);
    Focus(*form->e_03);
    Focus(*form->eW);
    EXPECT_EQ(calculations.Count, 0);
    EXPECT_FALSE(model.State.Modified);
}

// A changed scale in a single beam: drawn and calculated again in it.
TEST_F(MainWindowEdits, ANewScaleRedrawsTheSingleBeam)
{
    Open(CopyExample(QStringLiteral("SimpleBeamHarmonic.kzt")));
    model.State.Modified = false;
    CalculationCounter calculations(*form);
    Type(*form->e_03, QStringLiteral("40"));
    Focus(*form->e_04);
    EXPECT_EQ(form->CurrentM(), 40);
    EXPECT_EQ(calculations.Count, 1);
    EXPECT_TRUE(model.State.Modified);
}

// m from 100 to 200 with Ox 100 and Oy 340: a joint candidate at (150, 300)
// moves to (200, 260).
TEST_F(MainWindowEdits, ANewScaleMovesTheJointCandidates)
{
    Open(CopyExample(QStringLiteral("TwoStoreyFrame.kztr")));
    form->e_01->setText(QStringLiteral("100"));
    form->e_02->setText(QStringLiteral("340"));
    form->e_03->setText(QStringLiteral("100"));
    TQij candidate;
    candidate.PixelX = 150;
    candidate.PixelY = 300;
    model.Store.JointCandidates = {candidate};

    Type(*form->e_03, QStringLiteral("200"));
    Focus(*form->e_04);
    ASSERT_EQ(model.Store.JointCandidates.size(), 1u);
    EXPECT_EQ(model.Store.JointCandidates[0].PixelX, 200);
    EXPECT_EQ(model.Store.JointCandidates[0].PixelY, 260);
    EXPECT_EQ(form->CurrentOx(), 100);
    EXPECT_EQ(form->CurrentM(), 200);
    EXPECT_TRUE(model.Store.FrameViewRecord.startsWith(QStringLiteral("R;100;340;200;")))
        << model.Store.FrameViewRecord.toStdString();
}

// An edit left empty or as "-" gets back what it held when entered; the
// message comes once, however the focus moves afterwards.
TEST_F(MainWindowEdits, AnEditLeftAsNoNumberGetsItsValueBackWithOneMessage)
{
    Open(CopyExample(QStringLiteral("TwoStoreyFrame.kztr")));
    form->BT_List->setCurrentRow(3);
    form->BT_ListClick();
    const struct
    {
        TDEingabe *Edit;
        const char *Typed;
        const char *Kept;
        const char *Message;
    } cases[] = {
        {form->e_03, "", "60", "\"\" is not a valid integer"},
        {form->e_01, "-", "100", "\"-\" is not a valid integer"},
        {form->e_04, "", "90", "\"\" is not a valid integer"},
        {form->e_0y, "-", "-3", "\"-\" is not a valid number"},
        {form->e_0x, "", "0", "\"\" is not a valid number"},
    };
    for (const auto &c : cases) {
        MessageBoxAnswerer ok(QMessageBox::Ok);
        Type(*c.Edit, QLatin1String(c.Typed));
        if (QString(QLatin1String(c.Typed)).isEmpty()) QTest::keyClick(c.Edit, Qt::Key_Backspace);
        ASSERT_EQ(c.Edit->text(), QLatin1String(c.Typed));
        Focus(*form->eW);
        Focus(*form->e_02);
        Focus(*form->e_0z);
        Focus(*form->eW);
        EXPECT_EQ(c.Edit->text(), QLatin1String(c.Kept));
        EXPECT_EQ(ok.Texts, QStringList{QLatin1String(c.Message)});
    }
    EXPECT_TRUE(model.Store.MemberViewRecords(2).startsWith(QStringLiteral("E1;0;-3;")))
        << model.Store.MemberViewRecords(2).toStdString();
}

TEST_F(MainWindowEdits, EnterInTheFrequencyEditCalculates)
{
    Open(CopyExample(QStringLiteral("SimpleBeamHarmonic.kzt")));
    CalculationCounter calculations(*form);
    Type(*form->eW, QStringLiteral("120"));
    Press(Qt::Key_Return);
    EXPECT_EQ(calculations.Count, 1);
    EXPECT_EQ(model.View.eW, QStringLiteral("120"));
    EXPECT_TRUE(model.State.Calculated);
}

TEST_F(MainWindowEdits, KnSwitchesTheHintOfWn)
{
    Open(CopyExample(QStringLiteral("SimpleBeamHarmonic.kzt")));
    form->cb_KN->click();
    EXPECT_EQ(form->cb_Wn->toolTip(), QStringLiteral("Wn ="));
    // With its largest value, drawn again.
    EXPECT_TRUE(form->cb_Wn->text().startsWith(QStringLiteral("Wn = ")))
        << form->cb_Wn->text().toStdString();
    // "E" + plane; X0; Y0; W0; Ox; Oy; m; q; eW; ring; KN; ...
    EXPECT_EQ(model.Store.MemberViewRecords(0).split(u';').value(10), QStringLiteral("1"));
    form->cb_KN->click();
    EXPECT_EQ(form->cb_Wn->toolTip(), QStringLiteral("Wn'="));
}

// A ticked result box is kept in the member's view record and drawn; the
// member's results are drawn as they are, not calculated again.
TEST_F(MainWindowEdits, AResultBoxIsStoredAndDrawn)
{
    Open(CopyExample(QStringLiteral("SimpleBeamHarmonic.kzt")));
    model.State.Modified = false;
    CalculationCounter calculations(*form);
    ASSERT_FALSE(form->cb_Nn->isChecked());
    form->cb_Nn->click();
    EXPECT_TRUE(model.State.Modified);
    EXPECT_EQ(calculations.Count, 0);
    // Its caption shows the largest shear force now.
    EXPECT_NE(form->cb_Nn->text(), form->cb_Nn->toolTip());
    // "E" + plane; X0; Y0; W0; Ox; Oy; m; q; eW; ring; KN; Wn; Vb; Mb; Nn; ...
    EXPECT_EQ(model.Store.MemberViewRecords(0).split(u';').value(14), QStringLiteral("1"));
}

TEST_F(MainWindowEdits, TheRingBoxOfASingleBeamSetsTheRingFlagAndCalculates)
{
    Open(CopyExample(QStringLiteral("Ring.kzt")));
    ASSERT_TRUE(form->cbR->isChecked());
    ASSERT_EQ(model.Store.RingFlags(0), 1);
    CalculationCounter calculations(*form);
    MessageBoxAnswerer answers(QMessageBox::Ok);
    form->cbR->click();
    EXPECT_EQ(model.Store.RingFlags(0), 0);
    EXPECT_EQ(calculations.Count, 1);
    form->cbR->click();
    EXPECT_EQ(model.Store.RingFlags(0), 1);
    EXPECT_EQ(calculations.Count, 2);
    EXPECT_TRUE(model.State.Calculated);
    EXPECT_TRUE(model.State.Modified);
}

TEST_F(MainWindowEdits, TheCommentBoxShowsOrHidesTheCommentPanel)
{
    Open(QString());
    form->cb_K->click();
    EXPECT_EQ(form->p_K->height(), 1) << "no model, no comment";

    CloseWindow();
    Open(CopyExample(QStringLiteral("SimpleBeamHarmonic.kzt")));
    model.State.Modified = false;
    form->cb_K->click();
    EXPECT_EQ(form->p_K->height(), 48);
    EXPECT_EQ(form->Kom->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn) << "three lines";
    EXPECT_EQ(form->gb_E->geometry().bottom() + 1, form->p_2->height() - 4);
    EXPECT_TRUE(model.State.Modified);
    form->cb_K->click();
    EXPECT_EQ(form->p_K->height(), 1);
}

TEST_F(MainWindowEdits, TheFinalFlagBoxActsOnlyOnceAProjectWasRead)
{
    Open(QString());
    form->cb_CK->click();
    EXPECT_FALSE(model.State.Modified);

    CloseWindow();
    Open(CopyExample(QStringLiteral("SimpleBeamHarmonic.kzt")));
    model.State.Modified = false;
    CalculationCounter calculations(*form);
    form->cb_CK->click();
    EXPECT_TRUE(model.View.cb_CK);
    EXPECT_EQ(calculations.Count, 1);
    EXPECT_TRUE(model.State.Modified);
}

// The memo's lines are stored with a blank in front: for "All" in the
// project, for a member item in that member (in both copies, so that saving
// and the next calculation keep them), for a single beam in its member.
TEST_F(MainWindowEdits, TheCommentMemoIsStoredWhereTheListPoints)
{
    Open(CopyExample(QStringLiteral("TwoStoreyFrame.kztr")));
    Focus(*form->Kom);
    form->Kom->setPlainText(QStringLiteral("Frame\nsecond line\n"));
    Focus(*form->e_01);
    EXPECT_EQ(model.Store.ProjectComments, (QStringList{" Frame", " second line"}));
    EXPECT_TRUE(model.State.Modified);

    form->BT_List->setCurrentRow(3);
    form->BT_ListClick();
    Focus(*form->Kom);
    form->Kom->setPlainText(QStringLiteral("Beam two"));
    Focus(*form->e_01);
    EXPECT_EQ(model.Store.MemberComments(2), QStringList{" Beam two"});
    EXPECT_EQ(model.Store.MasterMemberComments(2), QStringList{" Beam two"});
    EXPECT_EQ(model.Store.ProjectComments, (QStringList{" Frame", " second line"}));

    CloseWindow();
    Open(CopyExample(QStringLiteral("SimpleBeamHarmonic.kzt")));
    Focus(*form->Kom);
    form->Kom->clear();
    Focus(*form->e_01);
    EXPECT_TRUE(model.Store.MemberComments(0).isEmpty());
}

// F5 in a frame overview with a member item selected: the start-point edits
// keep showing that member's start, so that leaving a view edit afterwards
// stores the member where it was.
TEST_F(MainWindowEdits, SettingsKeepTheStartOfTheSelectedMember)
{
    Open(CopyExample(QStringLiteral("TwoStoreyFrame.kztr")));
    form->BT_List->setCurrentRow(3);
    form->BT_ListClick();
    ASSERT_EQ(form->e_0y->text(), QStringLiteral("-3"));
    const QString before = model.Store.MemberViewRecords(2);
    form->SetSettingsDialog([](SettingsDialogValues &values) {
        values.View[2] = QStringLiteral("80");
        return true;
    });
    Focus(*form->e_01);
    Press(Qt::Key_F5);
    EXPECT_EQ(form->e_0y->text(), QStringLiteral("-3"));
    EXPECT_EQ(form->e_03->text(), QStringLiteral("80"));

    Type(*form->e_03, QStringLiteral("70"));
    Focus(*form->e_04);
    EXPECT_EQ(model.Store.MemberViewRecords(2).section(u';', 0, 3), before.section(u';', 0, 3));
}

} // namespace
