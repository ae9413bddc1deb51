// What a model dialog reaches outside itself: the model for the language and
// the number locale, the desktop for the help page, and the prompt for its
// messages. The program hands them in; tests hand in their own.
#pragma once

#include "NumberLocale.h"
#include "Prompt.h"

#include <QString>
#include <vector>

class DesktopServices;
class Model;
class QEvent;
class QKeyEvent;
class QLineEdit;
class QWidget;

class DialogLinks
{
public:
    // The dialog's messages go to prompt, or to message boxes over owner
    // when none is handed in.
    explicit DialogLinks(QWidget &owner);

    void SetModel(Model *model) { model_ = model; }
    void SetHelp(DesktopServices *desktop) { desktop_ = desktop; }
    void SetPrompt(Prompt *prompt) { prompt_ = prompt; }

    Model *TheModel() const { return model_; }
    // -1 without a model.
    int Language() const;
    const NumberLocale &Locale() const;
    Prompt &Messages();
    // F1: the help page in the current language; nothing without a desktop.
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

    MessageBoxes boxes_;
    Model *model_ = nullptr;
    DesktopServices *desktop_ = nullptr;
    Prompt *prompt_ = nullptr;
};

// An edit is left for another control of its dialog: a focus-out that is
// not a window coming in front.
bool IsExit(const QEvent &event);

// A label's caption as the name of its field: without blanks and colon around it.
QString FieldName(const QString &caption);
