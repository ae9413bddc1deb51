// A model dialog's way to what it reaches outside itself, from the context it
// was made with: the model for the language and the number locale, the
// desktop for the help page, and the prompt for its messages.
#pragma once

#include "DialogContext.h"
#include "NumberLocale.h"
#include "Prompt.h"

#include <QString>
#include <vector>

class QEvent;
class QKeyEvent;
class QLineEdit;
class QWidget;

class DialogLinks
{
public:
    // The dialog's messages go to the context's prompt, or to message boxes
    // over owner when the context names none.
    DialogLinks(DialogContext &context, QWidget &owner);

    const DialogContext &Context() const { return context_; }
    Model &TheModel() const { return context_.TheModel; }
    int Language() const;
    const NumberLocale &Locale() const;
    Prompt &Messages();
    // F1: the help page in the current language.
    void OpenHelp() const;
    // A key the dialog did not use: F1 opens the help page and is taken;
    // false for any other key.
    bool AnswerHelpKey(QKeyEvent &event);

    // A field to check on OK, named as its label names it.
    struct NamedField
    {
        QLineEdit *Edit;
        QString Name;
    };
    // Every field must hold a number; the first that does not is named in a
    // message and takes the focus. True when all hold numbers.
    bool CheckNumbers(const std::vector<NamedField> &fields, const QString &caption);

private:
    class MessageBoxes : public Prompt
    {
    public:
        explicit MessageBoxes(QWidget &owner) : owner_(owner) {}
        PromptResult ask(const QString &text, const QString &caption,
                         PromptButtons buttons) override;

    private:
        QWidget &owner_;
    };

    const DialogContext &context_;
    MessageBoxes boxes_;
};

// An edit is left for another control of its dialog: a focus-out that is
// not a window coming in front.
bool IsExit(const QEvent &event);

// A label's caption as the name of its field: without blanks and colon around it.
QString FieldName(const QString &caption);
