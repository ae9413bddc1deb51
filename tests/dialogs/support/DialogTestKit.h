// Stand-ins for what the model dialogs reach outside themselves: the prompt,
// the desktop, the modal call of the support and load dialogs and the
// cross-section dialog, and the context that carries them.
#pragma once

#include "DesktopServices.h"
#include "DialogContext.h"
#include "LanguageTexts.h"
#include "ModalCall.h"
#include "Model.h"
#include "ProfileExchange.h"
#include "Prompt.h"
#include "SectionChooser.h"

#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

// The texts of a row of edits or labels.
template <class Widgets> QStringList Texts(const Widgets &widgets)
{
    QStringList texts;
    for (const auto *widget : widgets)
        texts.append(widget->text());
    return texts;
}

inline QStringList ListLines(const QListWidget &list)
{
    QStringList lines;
    for (int row = 0; row < list.count(); ++row)
        lines.append(list.item(row)->text());
    return lines;
}

class RecordingPrompt : public Prompt
{
public:
    PromptResult ask(const QString &text, const QString &caption, PromptButtons buttons) override
    {
        Texts.append(text);
        Captions.append(caption);
        return DefaultAnswer(buttons);
    }
    QStringList Texts;
    QStringList Captions;
};

class RecordingDesktop : public DesktopServices
{
public:
    bool openUrl(const QString &address) override
    {
        Opened.append(address);
        return true;
    }
    QStringList Opened;
};

// Plays the user of each dialog shown, in order: the dialog is shown, the
// step fills it and presses a button, and its result is returned as the
// modal loop would return it. A dialog shown with no step left is cancelled.
class ScriptedModal
{
public:
    using Step = std::function<void(QDialog &)>;

    ModalCall Call()
    {
        return [this](QDialog &dialog) {
            ++Shown;
            dialog.setResult(0);
            dialog.show();
            if (!steps_.empty()) {
                const Step step = steps_.front();
                steps_.pop_front();
                step(dialog);
            }
            // Still open: the user gives up with the window's close button.
            if (dialog.isVisible()) dialog.done(0);
            return dialog.result();
        };
    }

    void Then(Step step) { steps_.push_back(std::move(step)); }
    // Fills the dialog, then presses OK.
    void ThenOk(const std::function<void(QDialog &)> &fill = {})
    {
        Then([fill](QDialog &dialog) {
            if (fill) fill(dialog);
            dialog.findChild<QPushButton *>(QStringLiteral("b1"))->click();
        });
    }
    void ThenCancel()
    {
        Then([](QDialog &dialog) {
            dialog.findChild<QPushButton *>(QStringLiteral("b2"))->click();
        });
    }

    int Shown = 0;

private:
    std::deque<Step> steps_;
};

// Answers with the choices it is given, in order; nothing (Cancel) when
// none is left. Keeps the presets it was handed.
class FakeChooser : public SectionChooser
{
public:
    std::optional<SectionChoice> ChooseSection(const SectionChoicePreset &preset) override
    {
        Presets.push_back(preset);
        if (Answers.empty()) return std::nullopt;
        const std::optional<SectionChoice> answer = Answers.front();
        Answers.pop_front();
        return answer;
    }

    std::deque<std::optional<SectionChoice>> Answers;
    std::vector<SectionChoicePreset> Presets;
};

// The pictures beside the built program.
inline const QString ProgramIcons = QStringLiteral(STREVIK_BIN_DIR "/Ico/");

// A context for dialogs under test; the separators are the defaults of an
// entry field and the modal call the program's until a test replaces it.
inline DialogContext TestContext(Model &model, DesktopServices &desktop, ProfileExchange &exchange,
                                 Prompt *prompt = nullptr, const QString &iconDir = QString())
{
    return DialogContext{.TheModel = model,
                         .Desktop = desktop,
                         .Exchange = exchange,
                         .IconDir = iconDir,
                         .ProgramFolder = QString(),
                         .Separators = EntrySeparators{},
                         .Modal = ExecModal,
                         .Messages = prompt};
}

// A model, a recording prompt and desktop, an exchange, and the context
// made of them with the program's pictures, for tests that make their
// dialogs themselves.
struct DialogBench
{
    Model model;
    RecordingPrompt prompt;
    RecordingDesktop desktop;
    ProfileExchange exchange;
    DialogContext context = TestContext(model, desktop, exchange, &prompt, ProgramIcons);
};

// A dialog made with a model of the language, a recording prompt, a
// recording desktop and the program's pictures, shown as the active window
// by Show.
template <class Dialog, int Language = LanguageGerman>
class LinkedDialogTest : public ::testing::Test
{
protected:
    void SetUp() override { model.State.LanguageIndex = Language; }
    void TearDown() override { dialog.hide(); }

    void Show()
    {
        dialog.setResult(0);
        dialog.show();
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }

    Model model;
    RecordingPrompt prompt;
    RecordingDesktop desktop;
    ProfileExchange exchange;
    DialogContext context = TestContext(model, desktop, exchange, &prompt, ProgramIcons);
    Dialog dialog{context};
};
