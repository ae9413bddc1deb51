// The command keys in a real X server, where a line edit takes Ctrl+K to
// delete to the end of its line.
#include "TDEingabe.h"
#include "support/WindowBench.h"

#include <QGuiApplication>
#include <QKeySequence>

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

} // namespace
