// The command keys in a real X server, where a line edit takes Ctrl+K to
// delete to the end of its line.
#include "TDEingabe.h"
#include "support/WindowBench.h"

#include <QGuiApplication>
#include <QKeySequence>
#include <QListWidget>

namespace {

using MainWindowKeysOnX = WindowBench;

TEST_F(MainWindowKeysOnX, CtrlKKeepsTheTextOfTheFocusedEdit)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    Open(CopyExample(QStringLiteral("SimpleBeamHarmonic.kzt")));
    int opened = 0;
    form->SetTableEditor([&]() -> std::optional<EditedSections> {
        ++opened;
        return std::nullopt;
    });
    // The line edit's own binding, which the window must not let through.
    ASSERT_TRUE(
        QKeySequence(QKeySequence::DeleteEndOfLine).matches(QKeySequence(Qt::CTRL | Qt::Key_K)) ==
        QKeySequence::ExactMatch);
    Focus(*form->e_02);
    form->e_02->setCursorPosition(0);
    Press(Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(form->e_02->text(), QStringLiteral("300"));
    EXPECT_EQ(opened, 1);
}

// In a frame, after a click on a member item, Ctrl+K with the cursor at the
// start of eW opens the member for editing, and eW keeps its text; so does
// Ctrl with the keypad's plus after the next click.
TEST_F(MainWindowKeysOnX, CtrlKInAFrameOpensTheClickedMember)
{
    Open(CopyExample(QStringLiteral("TwoStoreyFrame.kztr")));
    QListWidget &list = *form->BT_List;
    const auto click = [&list](int row) {
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                          list.visualItemRect(list.item(row)).center());
    };
    click(2);
    ASSERT_EQ(model.Store.CurrentMember, 1);
    ASSERT_TRUE(form->MemberListClicked());
    Focus(*form->eW);
    form->eW->setText(QStringLiteral("25"));
    form->eW->setCursorPosition(0);
    Press(Qt::Key_K, Qt::ControlModifier);
    EXPECT_TRUE(model.State.MemberEditMode);
    EXPECT_EQ(model.Store.CurrentMember, 1);
    EXPECT_EQ(form->eW->text(), QStringLiteral("25"));

    // Back to the overview, then the next member by the keypad.
    Press(Qt::Key_Escape);
    ASSERT_FALSE(model.State.MemberEditMode);
    click(3);
    Focus(*form->e_01);
    Press(Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_TRUE(model.State.MemberEditMode);
    EXPECT_EQ(model.Store.CurrentMember, 2);
    EXPECT_EQ(form->e_01->text(), QStringLiteral("100"));
}

} // namespace
