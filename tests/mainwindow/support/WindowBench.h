// The main window as the keyboard and the bar's handlers meet it: shown and
// active (so that edits take the focus), with its dialogs made as the program
// makes them and a desktop that records the help pages it is asked to open,
// opened on a project copied into a folder of its own.
#pragma once

#include "../../dialogs/support/DialogTestKit.h"
#include "LanguageTexts.h"
#include "Model.h"
#include "StartupFixture.h"
#include "TF_1.h"
#include "TSSS.h"
#include "WindowDialogs.h"
#include "WindowFocus.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

// Counts the calculations the window runs: each disables it once.
class CalculationCounter : public QObject
{
public:
    explicit CalculationCounter(QWidget &form) : form_(form) { form.installEventFilter(this); }
    ~CalculationCounter() override { form_.removeEventFilter(this); }
    int Count = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == &form_ && event->type() == QEvent::EnabledChange && !form_.isEnabled())
            ++Count;
        return false;
    }

private:
    QWidget &form_;
};

class WindowBench : public testing::Test
{
protected:
    // A copy of the example or test project in folder/data; its path.
    QString CopyProject(const QString &source, const QString &name)
    {
        const QString dir = folder.Path() + QStringLiteral("/data");
        QDir().mkpath(dir);
        const QString target = dir + u'/' + name;
        QFile::remove(target);
        EXPECT_TRUE(QFile::copy(source, target)) << target.toStdString();
        return target;
    }
    QString CopyExample(const QString &name)
    {
        return CopyProject(QStringLiteral(STREVIK_TEST_DATA "/../../Examples/") + name, name);
    }
    QString WriteProject(const QString &name, const QByteArray &text)
    {
        return folder.WriteProject(name, text);
    }

    // The window opened on the project (none for an empty name), shown and
    // active, with no message shown on the way.
    void Open(const QString &project, int language = LanguageEnglish)
    {
        model.State.LanguageIndex = language;
        const QStringList arguments = project.isEmpty() ? QStringList{} : QStringList{project};
        CloseWindow();
        form = std::make_unique<TF_1>(model, folder.Options(arguments), profiles);
        dialogs = std::make_unique<WindowDialogs>(*form, model, profiles, desktop,
                                                  folder.Options(arguments));
        results = &dialogs->Dialogs.SSS;
        {
            MessageBoxAnswerer unexpected(QMessageBox::Ok);
            form->FormShow();
            EXPECT_TRUE(unexpected.Texts.isEmpty()) << unexpected.Texts.join(" | ").toStdString();
        }
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    // The window goes, its dialogs first.
    void CloseWindow()
    {
        dialogs.reset();
        form.reset();
    }

    // A key as the user presses it: it arrives where the focus is.
    void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget *target = form->focusWidget() ? form->focusWidget() : form.get();
        QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
    }

    // The focus into an edit, as a click would put it there; a message box
    // that closed may have left the window inactive.
    void Focus(QWidget &widget) { FocusAsClicked(*form, widget); }

    // Typing replaces the edit's text.
    void Type(QWidget &edit, const QString &text)
    {
        Focus(edit);
        QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(&edit, text);
    }

    TempSettings settings;
    TempProgramFolder folder;
    Model model;
    ProfileExchange profiles;
    RecordingDesktop desktop;
    std::unique_ptr<TF_1> form;
    std::unique_ptr<WindowDialogs> dialogs;
    TSSS *results = nullptr;
};
