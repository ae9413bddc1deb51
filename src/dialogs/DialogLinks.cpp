/*
 * Gives a model dialog its language, number locale, help page and message prompt, all read from
 * the DialogContext it holds by reference. Messages go to the context's Prompt when one is set,
 * and otherwise to the owned MessageBoxes, which shows message boxes over the owner widget.
 * AnswerHelpKey and CheckNumbers both report through Messages().
 */
#include "DialogLinks.h"

#include "EventGuard.h"
#include "HelpPage.h"
#include "MessageBoxPrompt.h"
#include "Model.h"
#include "SectionRecordLines.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

DialogLinks::DialogLinks(DialogContext &context, QWidget &owner) : context_(context), boxes_(owner)
{
}

int DialogLinks::Language() const
{
    return context_.TheModel.State.LanguageIndex;
}

const NumberLocale &DialogLinks::Locale() const
{
    return context_.TheModel.Locale;
}

Prompt &DialogLinks::Messages()
{
    // The choice is made on every call, so a prompt set on the context later still takes effect.
    return context_.Messages ? *context_.Messages : boxes_;
}

void DialogLinks::OpenHelp() const
{
    OpenHelpPage(Language(), context_.Desktop);
}

bool DialogLinks::AnswerHelpKey(QKeyEvent &event)
{
    if (event.key() != Qt::Key_F1) return false;
    RunGuarded(Messages(), [this] { OpenHelp(); });
    event.accept();
    return true;
}

bool DialogLinks::CheckNumbers(const std::vector<NamedField> &fields, const QString &caption)
{
    for (const NamedField &field : fields) {
        // The check stops at the first field that does not parse, so only one message is shown.
        if (IsNumberText(field.Edit->text(), Locale())) continue;
        Messages().ask(NotANumberMessage(Language(), field.Name, field.Edit->text()), caption,
                       PromptButtons::Ok);
        field.Edit->setFocus();
        return false;
    }
    return true;
}

PromptResult DialogLinks::MessageBoxes::ask(const QString &text, const QString &caption,
                                            PromptButtons buttons)
{
    return AskWithMessageBox(&owner_, text, caption, buttons);
}

bool IsExit(const QEvent &event)
{
    if (event.type() != QEvent::FocusOut) return false;
    const Qt::FocusReason reason = static_cast<const QFocusEvent &>(event).reason();
    // Focus lost to window activation or to a popup does not count as leaving the edit.
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

QString FieldName(const QString &caption)
{
    QString name = caption.trimmed();
    // For example, " Length: " and "E =" become "Length" and "E"; the second trim removes a blank
    // that was left before the chopped sign.
    while (name.endsWith(u':') || name.endsWith(u'='))
        name.chop(1);
    return name.trimmed();
}
