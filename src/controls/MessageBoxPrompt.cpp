#include "MessageBoxPrompt.h"

#include <QPushButton>

QMessageBox::StandardButtons MessageBoxButtons(PromptButtons buttons)
{
    switch (buttons) {
    case PromptButtons::Ok:
        return QMessageBox::Ok;
    case PromptButtons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case PromptButtons::YesNo:
    case PromptButtons::YesNoCloseCancels:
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
    case PromptButtons::YesNoCloseCancels:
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
    if (buttons == PromptButtons::YesNoCloseCancels) {
        // Esc and the close button go to a button nobody sees rather than
        // to No, which the box would make its escape button.
        QPushButton *closed = box.addButton(QMessageBox::Cancel);
        closed->hide();
        box.setEscapeButton(closed);
    }
    return PromptResultOf(static_cast<QMessageBox::StandardButton>(box.exec()), buttons);
}
