// The profile editor on a real X server: the save question closed by
// Esc or by its close button keeps the editor open with the change, a
// return point typed with a point it cannot go back to is refused, and a
// number confirmed with Return is asked about when the editor closes. With
// STREVIK_SCREENSHOT_DIR set, the question and the refusal are saved there.
#include "../mainwindow/support/StartupFixture.h"
#include "LanguageTexts.h"
#include "ProgramForms.h"
#include "TDEingabe.h"
#include "support/ScreenshotFiles.h"

#include <QFile>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Hands the next message box to `answer` from a timer of its own, so that it
// also works while another timer's handler waits for the box. Returns what
// the box said.
class NextBox
{
public:
    explicit NextBox(std::function<void(QMessageBox &)> answer) : answer_(std::move(answer))
    {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || Seen) return;
            Seen = true;
            Text = box->text();
            timer_.stop();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(box));
            answer_(*box);
        });
        timer_.start();
    }

    bool Seen = false;
    QString Text;

private:
    std::function<void(QMessageBox &)> answer_;
    QTimer timer_;
};

void Type(TDEingabe &cell, TProfil &editor, const QString &text)
{
    // After a message box the editor takes the focus again only once it is
    // the active window.
    editor.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&editor));
    cell.setFocus();
    cell.selectAll();
    QTest::keyClicks(&cell, text);
    editor.AAA->setFocus();
    QCoreApplication::processEvents();
}

TEST(ProfileSaveQuestionOnX, EscAndTheCloseButtonKeepTheEditorAndItsChange)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    TempSettings settings;
    TempProgramFolder folder;
    const QString profile = folder.Path() + QStringLiteral("/Channel_200x80.kztp");
    ASSERT_TRUE(QFile::copy(
        QStringLiteral(STREVIK_TEST_DATA "/../../T_Profile/Channel_200x80.kztp"), profile));
    const QByteArray before = Bytes(profile);

    ProgramForms forms(LanguageEnglish, folder.Options({profile}));
    std::vector<int> exitCodes;
    forms.F_1.SetExitHandler([&](int code) { exitCodes.push_back(code); });
    bool inspected = false;
    ModalWatcher watcher([&](QWidget &modal) {
        if (&modal != &forms.Profil || inspected) return;
        inspected = true;
        TProfil &editor = forms.Profil;
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&editor));
        auto *ret = editor.findChild<TDEingabe *>("eS_31");
        auto *flange = editor.findChild<TDEingabe *>("eS_21");
        ASSERT_TRUE(ret && flange);

        // Row 3 is a return to point 0; point 9 does not exist.
        {
            NextBox refusal([](QMessageBox &box) {
                SaveScreenshot(box, "profile-return-refused.png");
                box.button(QMessageBox::Ok)->click();
            });
            Type(*ret, editor, "9");
            EXPECT_TRUE(refusal.Seen);
            EXPECT_TRUE(refusal.Text.startsWith("Point 3, X: the return point names point 9"))
                << refusal.Text.toStdString();
        }
        EXPECT_EQ(ret->text(), "0");
        SaveScreenshot(editor, "profile-return-refused-editor.png");

        Type(*flange, editor, "90");
        EXPECT_TRUE(editor.Document().ProfileModified);
        const std::function<void(QMessageBox &)> closings[] = {
            [](QMessageBox &box) {
                SaveScreenshot(box, "profile-save-question.png");
                QTest::keyClick(&box, Qt::Key_Escape);
            },
            [](QMessageBox &box) { box.close(); },
        };
        for (const auto &closing : closings) {
            NextBox question(closing);
            editor.close();
            QCoreApplication::processEvents();
            EXPECT_TRUE(question.Seen);
            EXPECT_EQ(question.Text, "Data table changed. remember the changes?");
            EXPECT_TRUE(editor.isVisible());
            EXPECT_EQ(flange->text(), "90");
            EXPECT_TRUE(exitCodes.empty());
        }
        SaveScreenshot(editor, "profile-after-closed-question.png");
        NextBox no([](QMessageBox &box) { box.button(QMessageBox::No)->click(); });
        editor.close();
        EXPECT_TRUE(no.Seen);
    });
    forms.F_1.FormShow();
    EXPECT_TRUE(QTest::qWaitFor([&] { return inspected && !exitCodes.empty(); }, 20000));
    EXPECT_EQ(exitCodes, std::vector<int>{0});
    EXPECT_EQ(Bytes(profile), before) << "neither the closed question nor No saved the change";
}

// A number confirmed with Return stays in its cell with the focus. Esc or
// the close button then asks the real question about it, and OK saves it,
// alone and from the main window alike.
TEST(ProfileSaveQuestionOnX, ANumberConfirmedWithReturnIsAskedAboutAndSavedOnClosing)
{
    const struct
    {
        const char *name;
        bool alone;
        bool byEsc;
    } cases[] = {
        {"alone, Esc", true, true},
        {"alone, close button", true, false},
        {"from the main window, Esc", false, true},
        {"from the main window, close button", false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TempSettings settings;
        TempProgramFolder folder;
        const QString profile = folder.Path() + QStringLiteral("/Channel_200x80.kztp");
        ASSERT_TRUE(QFile::copy(
            QStringLiteral(STREVIK_TEST_DATA "/../../T_Profile/Channel_200x80.kztp"), profile));

        ProgramForms forms(LanguageEnglish, c.alone ? folder.Options({profile}) : folder.Options());
        std::vector<int> exitCodes;
        forms.F_1.SetExitHandler([&](int code) { exitCodes.push_back(code); });
        bool inspected = false;
        QString asked;
        ModalWatcher watcher([&](QWidget &modal) {
            if (&modal != &forms.Profil || inspected) return;
            inspected = true;
            TProfil &editor = forms.Profil;
            EXPECT_TRUE(QTest::qWaitForWindowActive(&editor));
            auto *flange = editor.findChild<TDEingabe *>("eS_21");
            ASSERT_TRUE(flange);
            flange->setFocus();
            flange->selectAll();
            QTest::keyClicks(flange, "90");
            QTest::keyClick(flange, Qt::Key_Return);
            QCoreApplication::processEvents();
            EXPECT_TRUE(flange->hasFocus());

            NextBox question([](QMessageBox &box) { box.button(QMessageBox::Ok)->click(); });
            if (c.byEsc)
                QTest::keyClick(flange, Qt::Key_Escape);
            else
                editor.close();
            QCoreApplication::processEvents();
            EXPECT_TRUE(question.Seen);
            asked = question.Text;
        });
        forms.F_1.FormShow();
        if (c.alone) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return inspected && !exitCodes.empty(); }, 20000));
            EXPECT_EQ(exitCodes, std::vector<int>{0});
        } else {
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&forms.F_1));
            forms.F_1.RunProfileEditor(profile);
            EXPECT_TRUE(inspected);
            EXPECT_TRUE(forms.F_1.isVisible());
        }
        EXPECT_FALSE(forms.Profil.isVisible());
        EXPECT_EQ(asked, "Data table changed. remember the changes?");
        EXPECT_TRUE(Bytes(profile).contains("\n2;G;90;100;-;10\n")) << Bytes(profile).toStdString();
    }
}

} // namespace
