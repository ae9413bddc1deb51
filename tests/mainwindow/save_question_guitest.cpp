// The save question before quitting, New and Open, and the new-project
// dialog, closed with Esc or their close button: the command that asked does
// not go on, and the project stays as it was, nothing saved or dropped.
#include "ModelDump.h"
#include "support/MemberListFixture.h"

#include <QFile>
#include <QMessageBox>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A file that cannot be opened reads as an empty array, so a missing file and an empty one compare
// equal here.
QByteArray FileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One way of closing a modal window without answering it; the name labels the failure trace.
struct Closing
{
    const char *name;
    std::function<void(QWidget &)> close;
};

// Each check runs once with the Escape key on the window and once with QWidget::close on it.
const Closing Closings[] = {
    {"Esc", [](QWidget &box) { QTest::keyClick(&box, Qt::Key_Escape); }},
    {"close button", [](QWidget &box) { box.close(); }},
};

class SaveQuestion : public MemberListWindow
{
protected:
    // The example single beam opened, with a change not saved.
    QString OpenModifiedExample()
    {
        // The example is copied into the test's own folder, so any save would change only the
        // copy.
        const QString project = FileIn(QStringLiteral("SimpleBeamHarmonic.kzt"));
        EXPECT_TRUE(QFile::copy(
            QStringLiteral(STREVIK_TEST_DATA "/../../Examples/SimpleBeamHarmonic.kzt"), project));
        // QFile::copy carries over the source's permissions, so the copy is made readable and
        // writable by its owner.
        QFile(project).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        // The queued name is what the scripted open dialog returns when Open is clicked below.
        files.OpenNames.push_back(project);
        window->sb_O->click();
        EXPECT_EQ(model.State.CurrentFileName, project);
        // The project is marked as having unsaved changes, so each command has to ask the save
        // question first.
        model.MarkModified();
        return project;
    }

    // Everything the commands could change.
    struct Snapshot
    {
        QStringList Model;
        QString FileName;
        bool Modified;
        bool NewProject;
        bool FrameMode;
        QString Frequency;

        // The defaulted comparison covers every field, so a change to any of them fails the check
        // against the earlier snapshot.
        bool operator==(const Snapshot &) const = default;
    };
    Snapshot Take() const
    {
        const ModelState &state = model.State;
        return {DumpModel(model), state.CurrentFileName, state.Modified,
                state.NewProject, model.Store.FrameMode, window->eW->text()};
    }

    // Each command, its question closed without an answer in each way.
    void ExpectNoCommandGoesOn(const QString &question, const QString &project)
    {
        // The bytes are read before any command runs, to show later that no save wrote the file;
        // an unnamed project has no file to read.
        const QByteArray bytes = project.isEmpty() ? QByteArray() : FileBytes(project);
        const Snapshot before = Take();
        const struct
        {
            const char *name;
            std::function<void()> command;
        } commands[] = {
            {"quit", [this] { EXPECT_FALSE(window->close()); }},
            {"New", [this] { window->sb_N->click(); }},
            {"Open", [this] { window->sb_O->click(); }},
        };
        // Three commands times two closings gives six runs, and each starts from the same
        // unchanged state.
        for (const auto &command : commands)
            for (const Closing &closing : Closings) {
                SCOPED_TRACE(std::string(command.name) + ", " + closing.name);
                // These counts are taken before the command, so any open, save or new-project
                // dialog that follows it would raise them.
                const int dialogs = modal.Shown;
                const size_t opened = files.OpenShown.size();
                const size_t saved = files.SaveShown.size();
                QStringList texts;
                // Starting at -1 makes the button check fail if no message box appears at all.
                int shownButtons = -1;
                {
                    // The watcher lives only in this block, so boxes after it are not closed by
                    // it; it polls every 5 ms for the active modal window.
                    ModalWatcher watcher([&](QWidget &shown) {
                        auto *box = qobject_cast<QMessageBox *>(&shown);
                        ASSERT_TRUE(box);
                        texts.append(box->text());
                        shownButtons = 0;
                        // Only visible buttons are counted; the question should offer exactly Yes
                        // and No.
                        for (const QAbstractButton *button : box->buttons())
                            shownButtons += button->isVisible() ? 1 : 0;
                        closing.close(*box);
                    });
                    command.command();
                }
                // A second question in the same run would add a second text and fail this check.
                EXPECT_EQ(texts, QStringList{question});
                EXPECT_EQ(shownButtons, 2) << "Yes and No alone";
                EXPECT_TRUE(window->isVisible());
                EXPECT_EQ(modal.Shown, dialogs) << "no new-project dialog";
                EXPECT_EQ(files.OpenShown.size(), opened) << "no open dialog";
                EXPECT_EQ(files.SaveShown.size(), saved) << "no save dialog";
                EXPECT_TRUE(Take() == before);
                if (!project.isEmpty()) {
                    EXPECT_EQ(FileBytes(project), bytes);
                }
            }
    }
};

TEST_F(SaveQuestion, ClosedWithoutAnAnswerItKeepsANamedProject)
{
    const QString project = OpenModifiedExample();
    // With no scripted prompt set, the question is expected as a real QMessageBox, which is what
    // the watcher casts and closes.
    window->SetPrompt(nullptr);
    ExpectNoCommandGoesOn(QStringLiteral("Save changes in ") + project + QStringLiteral(" ?"),
                          project);

    // No still lets the window close, the changes dropped.
    ModalWatcher no(
        [](QWidget &shown) { static_cast<QMessageBox &>(shown).button(QMessageBox::No)->click(); });
    // The watcher named no clicks No, so the close goes through and the changes are not kept as
    // modified.
    EXPECT_TRUE(window->close());
    EXPECT_FALSE(model.State.Modified);
}

TEST_F(SaveQuestion, ClosedWithoutAnAnswerItKeepsABeamNeverSaved)
{
    // This builds a new single beam with one clamped section and a force at its end, position "2",
    // so an unnamed modified project exists.
    ThenNewProject(false);
    window->sb_N->click();
    SectionInput section;
    section.ClampAtStart = true;
    section.ForcePosition = section.Length;
    ThenSection(section);
    window->sB_1->click();
    ASSERT_EQ(model.Store.MemberCount(), 1);
    ASSERT_TRUE(model.State.Modified);
    ASSERT_TRUE(model.State.NewProject);
    ASSERT_TRUE(model.State.CurrentFileName.isEmpty());
    window->SetPrompt(nullptr);
    // An empty project path skips the file comparison, since nothing has been saved yet.
    ExpectNoCommandGoesOn(QStringLiteral("Save changes in Neu_New*.kzt ?"), QString());
}

// The question answered No, then the new-project dialog closed without OK:
// the project stays, modified as before the question.
TEST_F(SaveQuestion, TheNewProjectDialogClosedWithoutOkKeepsTheProject)
{
    const QString project = OpenModifiedExample();
    const QByteArray bytes = FileBytes(project);
    // Two closings times modified or saved gives four runs.
    for (const Closing &closing : Closings)
        for (const bool modified : {true, false}) {
            SCOPED_TRACE(std::string(closing.name) + (modified ? ", modified" : ", saved"));
            model.State.Modified = modified;
            const Snapshot before = Take();
            prompt.Texts.clear();
            // Assigning the queue replaces any No left unused by an unmodified run, where no
            // question is asked.
            prompt.Answers = {PromptResult::No};
            // Frame is chosen before the dialog closes, so if closing applied the choice,
            // FrameMode in the snapshot would change.
            modal.Then([&](QDialog &dialog) {
                static_cast<TN_Proekt &>(dialog).gB->SetItemIndex(TN_Proekt::FrameItem);
                closing.close(dialog);
            });
            const int shown = modal.Shown;
            window->sb_N->click();
            // Exactly one more modal must appear: the new-project dialog itself.
            EXPECT_EQ(modal.Shown, shown + 1);
            EXPECT_EQ(prompt.Texts.size(), modified ? 1 : 0);
            EXPECT_TRUE(Take() == before);
            EXPECT_FALSE(window->gB_1->isVisibleTo(window.get()));
            EXPECT_EQ(FileBytes(project), bytes);
        }

    // OK still makes the new project.
    ThenNewProject(true);
    window->sb_N->click();
    EXPECT_TRUE(model.Store.FrameMode);
    EXPECT_EQ(model.Store.MemberCount(), 0);
}

// A new frame's first section cancelled asks for a new project again;
// closed without OK, the empty frame stays and takes its first member.
TEST_F(SaveQuestion, AnEmptyFrameStaysWhenNewIsCancelledAgain)
{
    ThenNewProject(true);
    window->sb_N->click();
    window->BT_Neu->click();
    // The section dialog is cancelled, and the dialog queued next is taken to be the new-project
    // question that follows.
    ThenCancelSection();
    bool askedAgain = false;
    modal.Then([&](QDialog &dialog) {
        askedAgain = true;
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    window->sB_1->click();
    ASSERT_TRUE(askedAgain);
    EXPECT_TRUE(model.Store.FrameMode);
    EXPECT_EQ(model.Store.MemberCount(), 0);
    EXPECT_FALSE(model.State.MemberEditMode);
    // BT_Neu staying enabled is what lets the same empty frame receive its first member below.
    EXPECT_TRUE(window->BT_Neu->isEnabled());

    window->BT_Neu->click();
    ThenSection(ClampedWithForce());
    window->sB_1->click();
    EXPECT_EQ(model.Store.MemberCount(), 1);
    EXPECT_EQ(ListItems(), QStringList({"All", "Beam 0"}));
}

} // namespace
