#include "MessageBoxPrompt.h"

QMessageBox::StandardButtons MessageBoxButtons(PromptButtons buttons)
{
    switch (buttons) {
    case PromptButtons::Ok:
        return QMessageBox::Ok;
    case PromptButtons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case PromptButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    }
    return QMessageBox::Ok;
}

PromptResult PromptResultOf(QMessageBox::StandardButton pressed, PromptButtons buttons)
{
    switch (pressed) {
    case QMessageBox::Ok:
        return PromptResult::Ok;
    case QMessageBox::Cancel:
        return PromptResult::Cancel;
    case QMessageBox::Yes:
        return PromptResult::Yes;
    case QMessageBox::No:
        return PromptResult::No;
    default:
        break;
    }
    switch (buttons) {
    case PromptButtons::Ok:
        return PromptResult::Ok;
    case PromptButtons::OkCancel:
        return PromptResult::Cancel;
    case PromptButtons::YesNo:
        return PromptResult::No;
    }
    return PromptResult::Ok;
}

PromptResult AskWithMessageBox(QWidget *parent, const QString &text, const QString &caption,
                               PromptButtons buttons)
{
    QMessageBox box(QMessageBox::NoIcon, caption, text, MessageBoxButtons(buttons), parent);
    // File names and record texts are shown as they are, never as markup.
    box.setTextFormat(Qt::PlainText);
    return PromptResultOf(static_cast<QMessageBox::StandardButton>(box.exec()), buttons);
}
