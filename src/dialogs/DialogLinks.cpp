#include "DialogLinks.h"

#include "EventGuard.h"
#include "HelpPage.h"
#include "MessageBoxPrompt.h"
#include "Model.h"
#include "SectionRecordLines.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

DialogLinks::DialogLinks(QWidget &owner) : boxes_(owner) {}

int DialogLinks::Language() const
{
    return model_ ? model_->State.LanguageIndex : -1;
}

const NumberLocale &DialogLinks::Locale() const
{
    static const NumberLocale plain;
    return model_ ? model_->Locale : plain;
}

Prompt &DialogLinks::Messages()
{
    return prompt_ ? *prompt_ : boxes_;
}

void DialogLinks::OpenHelp() const
{
    if (desktop_) OpenHelpPage(Language(), *desktop_);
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
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

QString FieldName(const QString &caption)
{
    QString name = caption.trimmed();
    while (name.endsWith(u':') || name.endsWith(u'='))
        name.chop(1);
    return name.trimmed();
}
