// The member list and the member and section buttons of the main window,
// driven offscreen with the new-project, new-section, support and load
// dialogs, the message boxes and the file dialogs played by a script.
#include "ModelDump.h"
#include "QtPrinters.h"
#include "TRadioGroup.h"
#include "ViewRecords.h"
#include "support/MemberListFixture.h"

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>

namespace {

// The largest deflection along n of the member built last.
double LargestDeflection(const Model &model)
{
    // Starts from zero and takes absolute values, so the sign of the deflection does not matter
    // and a beam with no records gives 0.
    double largest = 0.0;
    for (const TLR &record : model.Beam.Built().Records)
        largest = std::max(largest, std::fabs(static_cast<double>(record.NodeDisplacements[1].Re)));
    return largest;
}

using MemberList = MemberListWindow;

// Answering the new-project question with a frame shows an empty member list with only New
// enabled. New adds a member and opens it for editing at once. The section entered next becomes
// that member's single section record, copied equally into the master records, and leaves the
// member open at row 1 with the project modified.
TEST_F(MemberList, ANewFrameMemberIsEditedWithItsFirstSection)
{
    bool asked = false;
    ThenNewProject(true, &asked);
    window->sb_N->click();
    ASSERT_TRUE(asked);
    EXPECT_TRUE(model.Store.FrameMode);
    EXPECT_TRUE(window->gB_1->isVisible());
    EXPECT_EQ(window->BT_List->count(), 0);
    for (QPushButton *button : {window->BT_Del, window->BT_Copy, window->BT_Exp})
        EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
    EXPECT_TRUE(window->BT_Neu->isEnabled());

    window->BT_Neu->click();
    EXPECT_TRUE(model.State.MemberEditMode) << "opened for editing at once";
    EXPECT_EQ(ListItems(), QStringList({"All", "Beam 0"}));
    EXPECT_TRUE(window->p_Edit->isEnabled());
    EXPECT_FALSE(window->p_BT->isEnabled());

    ThenSection(ClampedWithForce());
    window->sB_1->click();
    ASSERT_EQ(model.Store.MemberCount(), 1);
    ASSERT_EQ(model.Store.SectionRecords(0).size(), 1u);
    // The whole first line of the record is compared, so any change to the field order or number
    // format of section records fails here.
    EXPECT_EQ(model.Store.SectionRecords(0)[0].front(),
              QStringLiteral("0;0;2;0;0;0;0;4;7800;2.1e11;8.1e10;0;0;"));
    EXPECT_EQ(model.Store.MasterSectionRecords(0), model.Store.SectionRecords(0));
    EXPECT_TRUE(model.State.MemberEditMode);
    EXPECT_EQ(window->BT_List->currentRow(), 1);
    EXPECT_TRUE(model.State.Modified);
}

// Clicking All leaves edit mode by way of a temporary service file, which must be gone afterwards.
// MemberListClicked is true after a single click and false once a double-click has opened a
// member.
TEST_F(MemberList, ClicksAndDoubleClicksOnTheList)
{
    FrameWithMemberInEditMode();
    ASSERT_TRUE(model.State.MemberEditMode);

    // A click on the whole frame leaves member edit mode through the round trip.
    ClickItem(0);
    EXPECT_FALSE(model.State.MemberEditMode);
    EXPECT_EQ(window->BT_List->currentRow(), 0);
    EXPECT_EQ(ListItems(), QStringList({"All", "Beam 0"}));
    EXPECT_EQ(model.Store.MemberCount(), 1);
    EXPECT_TRUE(ServiceFiles().isEmpty()) << "the temporary file is gone";
    EXPECT_TRUE(window->p_BT->isEnabled());
    EXPECT_FALSE(window->p_Edit->isEnabled());
    EXPECT_TRUE(window->MemberListClicked());

    // A double-click on the whole frame does nothing.
    DoubleClickItem(0);
    EXPECT_FALSE(model.State.MemberEditMode);
    EXPECT_TRUE(window->p_BT->isEnabled());

    // On a member it opens it, once per click.
    DoubleClickItem(1);
    EXPECT_TRUE(model.State.MemberEditMode);
    EXPECT_EQ(model.Store.CurrentMember, 0);
    EXPECT_FALSE(window->MemberListClicked());
    EXPECT_TRUE(window->p_Edit->isEnabled());
}

// Ctrl+K opens the selected member once after a click; Esc leaves member
// edit mode and drops a new member that got no section.
TEST_F(MemberList, CtrlKAndEscInAFrame)
{
    FrameWithMemberInEditMode();
    ClickItem(1);
    ASSERT_FALSE(model.State.MemberEditMode);
    // Sends the key to the focus widget, where a real key press would arrive, falling back to the
    // window when nothing has focus.
    const auto press = [this](int key, Qt::KeyboardModifiers modifiers) {
        QWidget *target = window->focusWidget() ? window->focusWidget() : window.get();
        QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
    };
    Focus(*window->BT_List);
    // After the click on Beam 0, Ctrl+K opens it; Escape closes it again without removing it,
    // since it has a section.
    press(Qt::Key_K, Qt::ControlModifier);
    EXPECT_TRUE(model.State.MemberEditMode);
    press(Qt::Key_Escape, Qt::NoModifier);
    EXPECT_FALSE(model.State.MemberEditMode);
    EXPECT_EQ(model.Store.MemberCount(), 1);

    window->BT_Neu->click();
    ASSERT_EQ(model.Store.MemberCount(), 2);
    ASSERT_TRUE(model.State.MemberEditMode);
    // BT_Neu opened the new member without a list click, so Ctrl+K changes nothing. Escape then
    // removes that member, which has no section, from both the member store and the master copy.
    press(Qt::Key_K, Qt::ControlModifier);
    EXPECT_TRUE(model.State.MemberEditMode) << "no second opening without a click";
    press(Qt::Key_Escape, Qt::NoModifier);
    EXPECT_FALSE(model.State.MemberEditMode);
    EXPECT_EQ(model.Store.MemberCount(), 1);
    EXPECT_EQ(model.Store.MasterMemberCount(), 1);
    EXPECT_EQ(ListItems(), QStringList({"All", "Beam 0"}));
}

// sb_Z on the one section of a frame member removes the whole member without any prompt whose
// caption mentions deleting. The list empties, gB_2 is disabled, the member buttons come back and
// e_01 returns to ViewDefaults[3].
TEST_F(MemberList, BackOnTheOnlySectionOfAFrameMemberDeletesItUnasked)
{
    FrameWithMemberInEditMode();
    prompt.Texts.clear();
    prompt.Captions.clear();
    window->sb_Z->click();

    EXPECT_TRUE(prompt.Captions.filter(QStringLiteral("delete")).isEmpty())
        << prompt.Captions.join(" | ").toStdString();
    EXPECT_EQ(model.Store.MemberCount(), 0);
    EXPECT_EQ(window->BT_List->count(), 0);
    EXPECT_FALSE(window->gB_2->isEnabled());
    EXPECT_TRUE(window->p_BT->isEnabled());
    EXPECT_EQ(window->e_01->text(), model.State.ViewDefaults[3]);
    EXPECT_TRUE(ServiceFiles().isEmpty());
}

// Only the last section is taken off: the first record stays in both the section and master
// records, and the member stays open.
TEST_F(MemberList, BackOnALaterSectionRemovesJustThatSection)
{
    FrameWithMemberInEditMode();
    SectionInput second;
    second.Length = QStringLiteral("3");
    ThenSection(second);
    window->sB_1->click();
    ASSERT_EQ(model.Store.SectionRecords(0).size(), 2u);
    const std::vector<QStringList> first{model.Store.SectionRecords(0)[0]};

    window->sb_Z->click();
    EXPECT_EQ(model.Store.SectionRecords(0), first);
    EXPECT_EQ(model.Store.MasterSectionRecords(0), first);
    EXPECT_TRUE(model.State.MemberEditMode);
}

// The question in English, answered by clicking its item "Framework".
TEST_F(MemberList, FrameworkChosenInEnglishMakesAFrame)
{
    QStringList items;
    // modal.Then scripts the next modal dialog: it records the question's items, clicks the radio
    // button whose text is Framework and confirms with b1. Matching by text rather than by index
    // also checks the English caption.
    modal.Then([&](QDialog &dialog) {
        auto &question = static_cast<TN_Proekt &>(dialog);
        items = question.gB->Items();
        for (int i = 0; i < items.size(); ++i)
            if (question.gB->Button(i)->text() == QStringLiteral("Framework"))
                question.gB->Button(i)->click();
        question.b1->click();
    });
    window->sb_N->click();
    EXPECT_EQ(items, QStringList({"Single beam", "Framework"}));
    EXPECT_TRUE(model.Store.FrameMode);
    EXPECT_TRUE(window->gB_1->isVisible());
}

TEST_F(MemberList, ACancelledFirstSectionOfTheFirstMemberAsksForANewProjectAgain)
{
    ThenNewProject(true);
    window->sb_N->click();
    window->BT_Neu->click();
    // With the first section of the first member cancelled, no member is kept, and the sB_1 click
    // brings the new-project question again rather than any save prompt; frame mode stays set.
    ThenCancelSection();
    bool askedAgain = false;
    ThenNewProject(true, &askedAgain);
    window->sB_1->click();

    EXPECT_TRUE(askedAgain);
    EXPECT_EQ(model.Store.MemberCount(), 0);
    EXPECT_EQ(model.Store.MasterMemberCount(), 0);
    EXPECT_TRUE(prompt.Texts.isEmpty()) << "nothing to save";
    EXPECT_TRUE(model.Store.FrameMode);
}

TEST_F(MemberList, ACancelledFirstSectionOfALaterMemberLeavesNoMember)
{
    // For a later member, the cancelled section removes just that member, leaves edit mode and
    // writes no empty member block: exactly one project line starts with E.
    FrameWithMemberInEditMode();
    ClickItem(0);
    window->BT_Neu->click();
    ASSERT_EQ(model.Store.MemberCount(), 2);
    ThenCancelSection();
    window->sB_1->click();

    EXPECT_EQ(model.Store.MemberCount(), 1);
    EXPECT_EQ(model.Store.MasterMemberCount(), 1);
    EXPECT_EQ(ListItems(), QStringList({"All", "Beam 0"}));
    EXPECT_FALSE(model.State.MemberEditMode);
    window->FillViewState();
    EXPECT_EQ(model.Files.ProjectLines(-1, false).filter(QRegularExpression("^E")).size(), 1)
        << "no empty member block";
}

TEST_F(MemberList, ANewStartAngleTurnsTheFirstSection)
{
    FrameWithMemberInEditMode();
    ClickItem(1);
    ASSERT_FALSE(model.State.MemberEditMode);
    ASSERT_EQ(window->e_0z->text(), QStringLiteral("0"));

    // TypeAndLeave types into e_0z and moves focus to e_0x, so the value is taken when the field
    // is left. The angle lands in field index 3 of the first section record, of its master copy
    // and of the member's view record, with no service file left behind.
    TypeAndLeave(*window->e_0z, QStringLiteral("30"), *window->e_0x);

    EXPECT_EQ(model.Store.SectionRecords(0)[0].front().section(u';', 3, 3), QStringLiteral("30"));
    EXPECT_EQ(model.Store.MasterSectionRecords(0)[0].front().section(u';', 3, 3),
              QStringLiteral("30"));
    EXPECT_EQ(model.Store.MemberViewRecords(0).section(u';', 3, 3), QStringLiteral("30"));
    EXPECT_EQ(window->BT_List->currentRow(), 1);
    EXPECT_EQ(window->e_0z->text(), QStringLiteral("30"));
    EXPECT_TRUE(ServiceFiles().isEmpty());

    // A start point that is no number changes nothing.
    const QStringList before = DumpModel(model);
    prompt.Texts.clear();
    TypeAndLeave(*window->e_0x, QStringLiteral("-"), *window->e_0y);
    EXPECT_EQ(prompt.Texts.size(), 1);
    EXPECT_EQ(window->e_0x->text(), QStringLiteral("0"));
    EXPECT_EQ(DumpModel(model), before);
}

class OpenedFrame : public MemberListWindow
{
protected:
    // Copies the example into the test's folder, makes it owner read-write so it can be saved
    // over, and opens it through sb_O with its name queued as the next open-dialog answer. The
    // prompt logs are cleared so each test sees only its own prompts.
    void SetUp() override
    {
        MemberListWindow::SetUp();
        project = FileIn(QStringLiteral("TwoStoreyFrame.kztr"));
        ASSERT_TRUE(QFile::copy(
            QStringLiteral(STREVIK_TEST_DATA "/../../Examples/TwoStoreyFrame.kztr"), project));
        QFile(project).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        files.OpenNames.push_back(project);
        window->sb_O->click();
        ASSERT_EQ(model.Store.MemberCount(), 4);
        ASSERT_EQ(model.State.CurrentFileName, project);
        prompt.Texts.clear();
        prompt.Captions.clear();
    }

    // Joints for which IsGeneratedJoint holds are skipped, so only the joints stored as the
    // frame's own are counted; the example has 4.
    int OwnJointCount() const
    {
        int count = 0;
        for (int m = 0; m < model.Store.MemberCount(); ++m)
            for (const TGL &joint : model.Store.MemberJoints(m))
                count += IsGeneratedJoint(joint) ? 0 : 1;
        return count;
    }

    QString project;
};

TEST_F(OpenedFrame, TheJointQuestionAnsweredNoChangesNothing)
{
    // The first click selects member 1 with no geometry change pending. The change code set next
    // makes the second click ask the joint question, and No leaves the model as dumped before; the
    // third click, with no new change, asks nothing.
    ClickItem(1);
    const QStringList before = DumpModel(model);
    prompt.Answers = {PromptResult::No};
    model.State.GeometryChangeCode = 2;
    model.State.GeometryChangeMember = 0;
    ClickItem(1);

    ASSERT_EQ(prompt.Captions.size(), 1);
    EXPECT_EQ(prompt.Captions[0], QStringLiteral("Beam geometry changed."));
    EXPECT_EQ(prompt.Texts[0], QStringLiteral("Recommended to override all GL for Beam 0."));
    EXPECT_EQ(DumpModel(model), before);

    // Asked again only after the next change.
    ClickItem(1);
    EXPECT_EQ(prompt.Captions.size(), 1);
}

TEST_F(OpenedFrame, AGeometryChangeDeletesTheMembersJoints)
{
    ASSERT_EQ(OwnJointCount(), 4);
    // Code 1 deletes the joints of the member named by GeometryChangeMember after a notice, here 2
    // of the 4. The remaining joints stay active and none touches member 0, and the project is
    // marked modified but keeps its file name.
    model.State.GeometryChangeCode = 1;
    model.State.GeometryChangeMember = 0;
    ClickItem(1);

    ASSERT_EQ(prompt.Texts.size(), 1);
    EXPECT_EQ(prompt.Texts[0], QStringLiteral("GL for Beam 0 will be deleted."));
    EXPECT_EQ(OwnJointCount(), 2) << "the joints of member 0 are gone";
    for (int m = 0; m < model.Store.MemberCount(); ++m)
        for (const TGL &joint : model.Store.MemberJoints(m)) {
            EXPECT_TRUE(joint.Active);
            EXPECT_NE(joint.PointA.Member, 0);
            EXPECT_NE(joint.PointB.Member, 0);
        }
    EXPECT_EQ(model.State.CurrentFileName, project);
    EXPECT_TRUE(model.State.Modified);
}

TEST_F(OpenedFrame, DeleteAsksAndRenumbers)
{
    // Cancel on the delete question keeps all four members. The second delete, with no answer
    // scripted, removes Beam 1 at row 2, renumbers the rest to Beam 0 to Beam 2 and drops the
    // joints that involved it, so no joint refers to member 3 or above.
    ClickItem(2);
    prompt.Answers = {PromptResult::Cancel};
    window->BT_Del->click();
    ASSERT_EQ(prompt.Captions.size(), 1);
    EXPECT_EQ(prompt.Captions[0], QStringLiteral("BT - 1   delete"));
    EXPECT_EQ(prompt.Texts[0], QStringLiteral(" Hinge data may be lost."));
    EXPECT_EQ(model.Store.MemberCount(), 4) << "cancelled";

    ClickItem(2);
    window->BT_Del->click();
    EXPECT_EQ(model.Store.MemberCount(), 3);
    EXPECT_EQ(ListItems(), QStringList({"All", "Beam 0", "Beam 1", "Beam 2"}));
    EXPECT_EQ(OwnJointCount(), 2) << "the joints of the right column are gone";
    for (int m = 0; m < model.Store.MemberCount(); ++m)
        for (const TGL &joint : model.Store.MemberJoints(m)) {
            EXPECT_LT(joint.PointA.Member, 3);
            EXPECT_LT(joint.PointB.Member, 3);
        }
    EXPECT_TRUE(ServiceFiles().isEmpty());
}

TEST_F(OpenedFrame, CopyExportAndPasteFromTheButtons)
{
    // Paste appends a copy of member 0 as member 4, with its sections but none of its joints.
    // Exporting member 2 then empties the clipboard, so the next paste only reports that nothing
    // was copied. Loading the exported file appends it as member 5 with member 2's sections,
    // through an open dialog with the member-file filter.
    ClickItem(1);
    window->BT_Copy->click();
    EXPECT_TRUE(model.Files.ClipboardHoldsMember());
    window->BT_Paste->click();
    EXPECT_EQ(ListItems().size(), 6);
    EXPECT_EQ(model.Store.SectionRecords(4), model.Store.SectionRecords(0));
    EXPECT_TRUE(model.Store.MemberJoints(4).empty());

    ClickItem(3);
    const QString exported = FileIn(QStringLiteral("beam.kzt"));
    files.SaveNames.push_back(exported);
    window->BT_Exp->click();
    EXPECT_TRUE(QFile::exists(exported));
    EXPECT_FALSE(model.Files.ClipboardHoldsMember());

    prompt.Texts.clear();
    prompt.Captions.clear();
    window->BT_Paste->click();
    ASSERT_EQ(prompt.Captions.size(), 1);
    EXPECT_EQ(prompt.Captions[0], QStringLiteral("BT - ?   No copied data."));
    EXPECT_EQ(model.Store.MemberCount(), 5);

    // The exported member loaded from its file.
    files.OpenNames.push_back(exported);
    window->BT_Laden->click();
    ASSERT_EQ(model.Store.MemberCount(), 6);
    EXPECT_EQ(model.Store.SectionRecords(5), model.Store.SectionRecords(2));
    ASSERT_FALSE(files.OpenShown.empty());
    EXPECT_EQ(files.OpenShown.back().Filter, QStringLiteral("Balken-Dateien (*.kzt)|*.KZT"));
}

// Decided faults.

TEST_F(OpenedFrame, DeleteCopyAndExportNeedAMemberItem)
{
    // Delete, Copy and Export are disabled on All; called directly with row 0 current, their
    // handlers still do nothing: no prompt, no save dialog, no clipboard and an unchanged model.
    ClickItem(0);
    for (QPushButton *button : {window->BT_Del, window->BT_Copy, window->BT_Exp})
        EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
    ClickItem(1);
    for (QPushButton *button : {window->BT_Del, window->BT_Copy, window->BT_Exp})
        EXPECT_TRUE(button->isEnabled()) << button->objectName().toStdString();

    window->BT_List->setCurrentRow(0);
    const QStringList before = DumpModel(model);
    window->DeleteMember(true);
    window->BT_CopyClick();
    window->BT_ExpClick();
    EXPECT_TRUE(prompt.Texts.isEmpty());
    EXPECT_TRUE(files.SaveShown.empty());
    EXPECT_FALSE(model.Files.ClipboardHoldsMember());
    EXPECT_EQ(DumpModel(model), before);
}

TEST_F(OpenedFrame, CopyingKeepsTheProjectSaved)
{
    ASSERT_FALSE(model.State.Modified);
    ClickItem(1);
    // Modified is cleared after the click, so only the copy itself could set it again.
    model.State.Modified = false;
    window->BT_Copy->click();
    ASSERT_TRUE(model.Files.ClipboardHoldsMember());
    EXPECT_FALSE(model.State.Modified);
}

TEST_F(OpenedFrame, AFailedRoundTripKeepsTheFrame)
{
    // The service folder is replaced by a plain file of the same name, so writing f_N.kztr into it
    // fails when All is clicked. The error names that path, the members and list stay as they
    // were, the project keeps its file name and edit mode is still left.
    DoubleClickItem(2);
    ASSERT_TRUE(model.State.MemberEditMode);
    const QString service = model.State.ServiceDir;
    ASSERT_TRUE(QDir(service).removeRecursively());
    QFile blocker(service);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    model.State.Modified = false;
    const int members = model.Store.MemberCount();
    const QStringList items = ListItems();

    ClickItem(0);
    ASSERT_FALSE(prompt.Texts.isEmpty());
    EXPECT_TRUE(prompt.Captions.contains(service + QStringLiteral("/f_N.kztr")))
        << prompt.Captions.join(" | ").toStdString();
    EXPECT_EQ(model.Store.MemberCount(), members);
    EXPECT_EQ(ListItems(), items);
    EXPECT_EQ(model.State.CurrentFileName, project);
    EXPECT_FALSE(model.State.MemberEditMode);
}

TEST_F(OpenedFrame, AnExportOntoAFolderNamesItAndKeepsTheClipboard)
{
    ClickItem(1);
    window->BT_Copy->click();
    const QString folder = FileIn(QStringLiteral("taken.kzt"));
    ASSERT_TRUE(QDir().mkpath(folder));
    files.SaveNames.push_back(folder);
    prompt.Texts.clear();
    prompt.Captions.clear();
    window->BT_Exp->click();
    EXPECT_TRUE(prompt.Captions.contains(folder)) << prompt.Captions.join(" | ").toStdString();
    EXPECT_TRUE(model.Files.ClipboardHoldsMember());
}

TEST_F(OpenedFrame, ChangesAreDroppedOnlyWhenSavedOrNotWanted)
{
    // The save target is a folder, so a Yes to the save question can never be written. For New and
    // Open, this aborts before their own dialogs and keeps all members.
    model.MarkModified();
    const int members = model.Store.MemberCount();
    const QString folder = FileIn(QStringLiteral("folder.kztr"));
    ASSERT_TRUE(QDir().mkpath(folder));

    // New and Open: Yes, but the file cannot be written.
    for (QPushButton *button : {window->sb_N, window->sb_O}) {
        model.State.NewProject = true;
        prompt.Answers = {PromptResult::Yes};
        files.SaveNames.push_back(folder);
        const int shown = modal.Shown;
        const size_t opened = files.OpenShown.size();
        button->click();
        EXPECT_EQ(model.Store.MemberCount(), members) << button->objectName().toStdString();
        EXPECT_TRUE(model.State.Modified);
        EXPECT_EQ(modal.Shown, shown) << "no new-project dialog";
        EXPECT_EQ(files.OpenShown.size(), opened) << "no open dialog";
        EXPECT_TRUE(prompt.Captions.contains(folder));
    }
    // Yes, and the save dialog is cancelled, or the file cannot be written:
    // the window stays open.
    prompt.Answers = {PromptResult::Yes};
    // With NewProject still set from the loop, this close goes through a save dialog; the next
    // one, with the folder as the current file name, saves straight to it. Neither closes the
    // window.
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    model.State.NewProject = false;
    model.State.CurrentFileName = folder;
    prompt.Answers = {PromptResult::Yes};
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(model.State.Modified);

    // No drops them.
    ThenNewProject(false);
    // Only a No lets New drop the frame, leaving no members and a single beam.
    prompt.Answers = {PromptResult::No};
    window->sb_N->click();
    EXPECT_EQ(model.Store.MemberCount(), 0);
    EXPECT_FALSE(model.Store.FrameMode);
}

TEST_F(OpenedFrame, SavedUnderANameTheProjectOpensAgain)
{
    ClickItem(0);
    const QString copy = FileIn(QStringLiteral("copy.kztr"));
    files.SaveNames.push_back(copy);
    model.MarkModified();
    // sb_SClick saves under the queued name, adopts it as the current file, clears Modified and
    // offers *.kztr as the default extension. Reopening the copy must give the same project lines,
    // and the title then carries the name.
    ASSERT_TRUE(window->sb_SClick());
    EXPECT_EQ(model.State.CurrentFileName, copy);
    EXPECT_FALSE(model.State.Modified);
    ASSERT_FALSE(files.SaveShown.empty());
    EXPECT_EQ(files.SaveShown.back().DefaultExtension, QStringLiteral("*.kztr"));
    window->FillViewState();
    const QStringList before = model.Files.ProjectLines(-1, false);

    files.OpenNames.push_back(copy);
    window->sb_O->click();
    window->FillViewState();
    EXPECT_EQ(model.Files.ProjectLines(-1, false), before);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Strevik - ") + copy);
}

// End to end: a cantilever of two 2 m sections entered through the dialogs,
// clamped at its start, a force of 1000 N along n at its tip.
TEST_F(MemberList, ASingleBeamEnteredThroughTheDialogsFollowsBeamTheory)
{
    // The single-beam answer keeps FrameMode off. Each section has 10 elements; the first is
    // clamped at its start, and the second carries the force at 2 along it, which is the tip.
    ThenNewProject(false);
    window->sb_N->click();
    ASSERT_FALSE(model.Store.FrameMode);

    SectionInput first;
    first.Elements = QStringLiteral("10");
    first.ClampAtStart = true;
    ThenSection(first);
    window->sB_1->click();
    SectionInput second = first;
    second.ClampAtStart = false;
    second.ForcePosition = QStringLiteral("2");
    ThenSection(second);
    window->sB_1->click();
    ASSERT_EQ(model.Store.SectionRecords(0).size(), 2u);
    // The second record's first field reads 1, where the first record's reads 0.
    EXPECT_EQ(model.Store.SectionRecords(0)[1].front().left(2), QStringLiteral("1;"));

    // PL^3/3EI + PL/GA; the solver lumps the flexibility of each half element
    // at its middle, which misses PL^3/(48 EI n^2) = 1.6e-4 of the bending part
    // at 20 elements: well inside 0.5 %.
    const double P = 1000, L = 4, E = 2.1e11, G = 8.1e10, A = 0.02, I = 6.6667e-5;
    // With these values, 1000 * 64 / (3 * 2.1e11 * 6.6667e-5) = 1.5238e-3 from bending plus 4000 /
    // (8.1e10 * 0.02) = 2.47e-6 from shear gives 1.5263e-3 in all; the 0.5 % band is about 7.6e-6.
    const double expected = P * L * L * L / (3 * E * I) + P * L / (G * A);
    ASSERT_NEAR(expected, 1.526e-3, 1e-6);
    EXPECT_NEAR(LargestDeflection(model), expected, 0.005 * expected);

    const QString file = FileIn(QStringLiteral("cantilever.kzt"));
    files.SaveNames.push_back(file);
    // Saving and reopening must give the same deflection, so the loaded project is solved to the
    // same value.
    ASSERT_TRUE(window->sb_SClick());
    files.OpenNames.push_back(file);
    window->sb_O->click();
    ASSERT_EQ(model.State.CurrentFileName, file);
    ASSERT_EQ(model.Store.SectionRecords(0).size(), 2u);
    EXPECT_NEAR(LargestDeflection(model), expected, 0.005 * expected);
}

} // namespace
