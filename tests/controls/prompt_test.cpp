/*
 * Tests the two prompt back ends. StreamPrompt writes each question to a stream as "caption: text"
 * and answers at once with the first button of the set, and in HoldLast mode it writes each line
 * only when the next question, Flush or its own destruction arrives. For the message box,
 * MessageBoxButtons turns a PromptButtons set into message-box buttons, and PromptResultOf maps
 * the pressed button back to a PromptResult.
 */
#include "MessageBoxPrompt.h"
#include "StreamPrompt.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

TEST(StreamPrompt, WritesCaptionAndTextAndTakesTheDefaultAnswer)
{
    std::ostringstream out;
    StreamPrompt prompt(out);
    // YesNo is answered Yes and OkCancel Ok, so the stream prompt never answers No or Cancel.
    EXPECT_EQ(prompt.ask(QStringLiteral("Данные изменены"), QStringLiteral("File - a.kzt"),
                         PromptButtons::YesNo),
              PromptResult::Yes);
    EXPECT_EQ(prompt.ask(QStringLiteral("Ein Fehler getroffen"),
                         QStringLiteral("Application - Terminate"), PromptButtons::Ok),
              PromptResult::Ok);
    EXPECT_EQ(prompt.ask(QStringLiteral("t"), QStringLiteral("c"), PromptButtons::OkCancel),
              PromptResult::Ok);
    // The caption comes before the text, the reverse of the argument order, and each question ends
    // with its own newline.
    EXPECT_EQ(out.str(), "File - a.kzt: Данные изменены\n"
                         "Application - Terminate: Ein Fehler getroffen\n"
                         "c: t\n");
}

// The batch mode holds each line back until the next: a notice that turns
// out to be the run's reason is dropped and said once as the reason.
TEST(StreamPrompt, HoldsTheLastLineUntilFlushedOrDropped)
{
    std::ostringstream out;
    {
        StreamPrompt prompt(out, StreamPrompt::Lines::HoldLast);
        prompt.ask(QStringLiteral("first"), QStringLiteral("c"), PromptButtons::Ok);
        // The first line is held back, so nothing has reached the stream yet.
        EXPECT_EQ(out.str(), "");
        EXPECT_EQ(
            prompt.ask(QStringLiteral("second"), QStringLiteral("c"), PromptButtons::OkCancel),
            PromptResult::Ok);
        // The second question pushes out the held first line and is now held itself.
        EXPECT_EQ(out.str(), "c: first\n");
        prompt.DropHeld();
        prompt.Flush();
        // DropHeld discarded "second", so Flush has nothing left to write.
        EXPECT_EQ(out.str(), "c: first\n");
        // "third" stays held until the prompt is destroyed at the end of the block.
        prompt.ask(QStringLiteral("third"), QStringLiteral("c"), PromptButtons::Ok);
    }
    // Whatever is held when the prompt goes is written.
    EXPECT_EQ(out.str(), "c: first\nc: third\n");
}

TEST(MessageBoxPrompt, MapsThePressedButton)
{
    struct Case
    {
        QMessageBox::StandardButton pressed;
        PromptButtons buttons;
        PromptResult expected;
    };
    // A window closed with no button (NoButton) maps to Ok, Cancel or No, whichever answer of the
    // set changes nothing.
    const Case cases[] = {
        {QMessageBox::Ok, PromptButtons::Ok, PromptResult::Ok},
        {QMessageBox::Ok, PromptButtons::OkCancel, PromptResult::Ok},
        {QMessageBox::Cancel, PromptButtons::OkCancel, PromptResult::Cancel},
        {QMessageBox::Yes, PromptButtons::YesNo, PromptResult::Yes},
        {QMessageBox::No, PromptButtons::YesNo, PromptResult::No},
        // Closed without a button: the answer that changes nothing.
        {QMessageBox::NoButton, PromptButtons::Ok, PromptResult::Ok},
        {QMessageBox::NoButton, PromptButtons::OkCancel, PromptResult::Cancel},
        {QMessageBox::NoButton, PromptButtons::YesNo, PromptResult::No},
        // The save question: Esc and the close button reach its hidden Cancel.
        {QMessageBox::Yes, PromptButtons::YesNoCloseCancels, PromptResult::Yes},
        {QMessageBox::No, PromptButtons::YesNoCloseCancels, PromptResult::No},
        {QMessageBox::Cancel, PromptButtons::YesNoCloseCancels, PromptResult::Cancel},
        {QMessageBox::NoButton, PromptButtons::YesNoCloseCancels, PromptResult::Cancel},
    };
    // Streaming the pressed button's number marks which case failed.
    for (const Case &c : cases)
        EXPECT_EQ(PromptResultOf(c.pressed, c.buttons), c.expected) << int(c.pressed);

    EXPECT_EQ(MessageBoxButtons(PromptButtons::YesNo), QMessageBox::Yes | QMessageBox::No);
    // The close-cancels set shows only Yes and No; its Cancel is reached only by Esc or the close
    // button.
    EXPECT_EQ(MessageBoxButtons(PromptButtons::YesNoCloseCancels),
              QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(MessageBoxButtons(PromptButtons::OkCancel), QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_EQ(MessageBoxButtons(PromptButtons::Ok), QMessageBox::Ok);
}

} // namespace
