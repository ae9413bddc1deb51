// The main window with the forms its member and section buttons open, the
// message boxes, the file dialogs and the modal dialogs played by a script,
// in a program folder of its own.
#pragma once

#include "../../dialogs/support/DialogTestKit.h"
#include "LanguageTexts.h"
#include "Model.h"
#include "ProjectFileDialogs.h"
#include "StartupFixture.h"
#include "TBelastung.h"
#include "TBestandteil_G.h"
#include "TDEingabe.h"
#include "TF_1.h"
#include "TN_Proekt.h"
#include "TRadioGroup.h"
#include "TStutze.h"
#include "WindowDialogs.h"
#include "WindowFocus.h"

#include <QCoreApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <deque>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

// Answers the window's questions in order, then with the default answer.
class ScriptedPrompt : public Prompt
{
public:
    PromptResult ask(const QString &text, const QString &caption, PromptButtons buttons) override
    {
        Texts.append(text);
        Captions.append(caption);
        if (Answers.empty()) return DefaultAnswer(buttons);
        const PromptResult answer = Answers.front();
        Answers.pop_front();
        return answer;
    }

    std::deque<PromptResult> Answers;
    QStringList Texts;
    QStringList Captions;
};

// Chooses the files given, in order; cancels when none is left.
class ScriptedFileDialogs : public ProjectFileDialogs
{
public:
    QString ChooseFileToOpen(QWidget &, const FileDialogState &dialog) override
    {
        OpenShown.push_back(dialog);
        return Next(OpenNames);
    }
    QString ChooseFileToSave(QWidget &, const FileDialogState &dialog) override
    {
        SaveShown.push_back(dialog);
        return Next(SaveNames);
    }

    std::deque<QString> OpenNames;
    std::deque<QString> SaveNames;
    std::vector<FileDialogState> OpenShown;
    std::vector<FileDialogState> SaveShown;

private:
    static QString Next(std::deque<QString> &names)
    {
        if (names.empty()) return {};
        const QString name = names.front();
        names.pop_front();
        return name;
    }
};

// What the new-section dialog is filled with.
struct SectionInput
{
    QString Length = QStringLiteral("2");
    QString Elements = QStringLiteral("4");
    QString Turn = QStringLiteral("0");
    QString Area = QStringLiteral("0.02");
    QString Iu = QStringLiteral("6.6667e-5");
    QString Iv = QStringLiteral("6.6667e-5");
    QString Ip = QStringLiteral("1.3333e-4");
    QString Young = QStringLiteral("2.1e11");
    QString Shear = QStringLiteral("8.1e10");
    bool ClampAtStart = false;
    // A point force along n at this position, when not empty.
    QString ForcePosition;
    QString ForceN = QStringLiteral("1000");
};

class MemberListWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        model.State.LanguageIndex = LanguageEnglish;
        window = std::make_unique<TF_1>(model, folder.Options(), profiles);
        dialogs = std::make_unique<WindowDialogs>(*window, model, profiles, desktop,
                                                  folder.Options(), &dialogPrompt);
        dialogs->Context.Modal = modal.Call();
        window->SetPrompt(&prompt);
        window->SetFileDialogs(&files);
        window->SetModalCall(modal.Call());
        window->FormShow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    void TearDown() override
    {
        // Nothing is asked when the window goes.
        model.State.Modified = false;
        dialogs.reset();
        window.reset();
    }

    // The new-project dialog answers with a single beam or a frame.
    void ThenNewProject(bool frame, bool *shown = nullptr)
    {
        modal.Then([frame, shown](QDialog &dialog) {
            auto &question = static_cast<TN_Proekt &>(dialog);
            question.gB->SetItemIndex(frame ? TN_Proekt::FrameItem : TN_Proekt::SingleBeamItem);
            if (shown) *shown = true;
            question.b1->click();
        });
    }

    // The new-section dialog filled and confirmed, with its support and load
    // dialogs in the order they are shown.
    void ThenSection(const SectionInput &input)
    {
        modal.Then([input](QDialog &dialog) {
            auto &form = static_cast<TBestandteil_G &>(dialog);
            form.e_01->setText(input.Length);
            form.e_02->setText(input.Turn);
            form.e_03->setText(input.Elements);
            form.eS01->setText(input.Area);
            form.eS02->setText(input.Iu);
            form.eS03->setText(input.Iv);
            form.eS07->setText(input.Ip);
            form.eM2->setText(input.Young);
            form.eM3->setText(input.Shear);
            if (input.ClampAtStart) form.sZ_1->click();
            if (!input.ForcePosition.isEmpty()) form.sL_1->click();
            form.b1->click();
        });
        // Rigid, at the section's start.
        if (input.ClampAtStart) modal.ThenOk();
        if (!input.ForcePosition.isEmpty())
            modal.ThenOk([input](QDialog &shown) {
                auto &load = static_cast<TBelastung &>(shown);
                load.eL_0->setText(input.ForcePosition);
                load.eL_02->setText(input.ForceN);
            });
    }

    void ThenCancelSection() { modal.ThenCancel(); }

    // A new frame whose first member has one clamped section with a force at
    // its end, open for editing.
    void FrameWithMemberInEditMode(const SectionInput &input = ClampedWithForce())
    {
        ThenNewProject(true);
        window->sb_N->click();
        window->BT_Neu->click();
        ThenSection(input);
        window->sB_1->click();
    }

    static SectionInput ClampedWithForce()
    {
        SectionInput input;
        input.ClampAtStart = true;
        input.ForcePosition = input.Length;
        return input;
    }

    void ClickItem(int row)
    {
        QListWidget *list = window->BT_List;
        const QRect rect = list->visualItemRect(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    }

    // As a person double-clicks: a click, then the double-click.
    void DoubleClickItem(int row)
    {
        ClickItem(row);
        QListWidget *list = window->BT_List;
        const QRect rect = list->visualItemRect(list->item(row));
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    }

    void Focus(QWidget &widget) { FocusAsClicked(*window, widget); }

    // Typed into an edit, which is then left for another.
    void TypeAndLeave(TDEingabe &edit, const QString &text, QWidget &next)
    {
        Focus(edit);
        QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(&edit, text);
        Focus(next);
    }

    QStringList ListItems() const
    {
        QStringList items;
        for (int row = 0; row < window->BT_List->count(); ++row)
            items.append(window->BT_List->item(row)->text());
        return items;
    }

    QStringList ServiceFiles() const
    {
        return QDir(model.State.ServiceDir).entryList(QDir::Files | QDir::NoDotAndDotDot);
    }

    QString FileIn(const QString &name) const { return folder.Path() + u'/' + name; }

    TempSettings settings;
    TempProgramFolder folder;
    Model model;
    ProfileExchange profiles;
    ScriptedModal modal;
    ScriptedPrompt prompt;
    RecordingPrompt dialogPrompt;
    ScriptedFileDialogs files;
    RecordingDesktop desktop;
    std::unique_ptr<TF_1> window;
    // The window's dialogs, their modal call the script's.
    std::unique_ptr<WindowDialogs> dialogs;
};
