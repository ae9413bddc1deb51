// The save question closed without an answer (Esc, or its close button)
// cancels the command that asked: the editor stays as it was, the change
// kept and nothing saved. And a return point typed with a point that it
// cannot go back to is refused in its cell.
#include "ProfileDialogsHost.h"
#include "TDEingabe.h"
#include "support/EditorBench.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace {

TEST(ProfileSaveQuestion, ClosedWithoutAnAnswerTheCommandThatAskedDoesNotGoOn)
{
    using Command = std::function<void(EditorBench &)>;
    const Command close = [](EditorBench &bench) { EXPECT_EQ(bench.Close(), -1); };
    const Command ok = [](EditorBench &bench) {
        bench.editor.sb_OK->click();
        QCoreApplication::processEvents();
    };
    const Command open = [](EditorBench &bench) { bench.editor.sb_Open->click(); };
    const Command fresh = [](EditorBench &bench) { bench.editor.sb_Profil->click(); };
    const struct
    {
        const char *name;
        ProfileCaller mode;
        Command command;
    } cases[] = {
        {"close, alone", ProfileCaller::Alone, close},
        {"close, from the main window", ProfileCaller::MainWindow, close},
        {"OK, from the cross-section dialog", ProfileCaller::SectionDialog, ok},
        {"open, alone", ProfileCaller::Alone, open},
        {"open, from the main window", ProfileCaller::MainWindow, open},
        {"open, from the cross-section dialog", ProfileCaller::SectionDialog, open},
        {"new, alone", ProfileCaller::Alone, fresh},
        {"new, from the main window", ProfileCaller::MainWindow, fresh},
        {"new, from the cross-section dialog", ProfileCaller::SectionDialog, fresh},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EditorBench bench;
        const QString file = bench.File("Rectangle.kztp");
        WriteLines(file, RectangleText());
        const QByteArray before = FileBytes(file);
        bench.exchange.ProfileText = RectangleText();
        const bool fromDialog = c.mode == ProfileCaller::SectionDialog;
        bench.Show(c.mode, fromDialog ? QString() : file);
        bench.Type("eS_11", "80");
        ASSERT_TRUE(bench.editor.Document().ProfileModified);
        const QString title = bench.editor.windowTitle();
        const std::optional<QStringList> text = bench.exchange.ProfileText;
        // No open or save dialog may come: the scripted host has no names.
        bench.host.KeepAnswers = {KeepChanges::Cancel};

        c.command(bench);

        EXPECT_EQ(bench.host.Questions.size(), 1u);
        EXPECT_TRUE(bench.editor.isVisible());
        EXPECT_EQ(bench.editor.windowTitle(), title);
        ASSERT_EQ(bench.Profile().FragmentCount(), 1);
        EXPECT_EQ(bench.PointField(0, 1, PointXField), "80");
        ASSERT_TRUE(bench.Find<TDEingabe>("eS_11"));
        EXPECT_EQ(bench.Find<TDEingabe>("eS_11")->text(), "80");
        EXPECT_TRUE(bench.editor.Document().ProfileModified);
        EXPECT_EQ(FileBytes(file), before);
        EXPECT_EQ(bench.exchange.ProfileText, text);
        EXPECT_EQ(bench.editor.Document().ProfileFileName, fromDialog ? QString() : file);

        // Asked again, No lets the command go on.
        bench.host.KeepAnswers = {false};
        if (fromDialog) {
            EXPECT_EQ(bench.Close(), 7);
        } else {
            EXPECT_EQ(bench.Close(), 2);
        }
        EXPECT_EQ(FileBytes(file), before);
    }
}

// The question as the person at the screen sees it: No and OK, and Esc and
// the close button answered apart from both.
TEST(ProfileSaveQuestion, TheBoxTellsEscAndItsCloseButtonFromNo)
{
    QWidget parent;
    parent.setWindowTitle("Profil");
    ProfileDialogsHost host(parent);
    const struct
    {
        const char *name;
        std::function<void(QMessageBox &)> act;
        KeepChanges expected;
    } cases[] = {
        {"Esc", [](QMessageBox &box) { QTest::keyClick(&box, Qt::Key_Escape); },
         KeepChanges::Cancel},
        {"close button", [](QMessageBox &box) { box.close(); }, KeepChanges::Cancel},
        {"No", [](QMessageBox &box) { box.button(QMessageBox::No)->click(); }, KeepChanges::Drop},
        {"OK", [](QMessageBox &box) { box.button(QMessageBox::Ok)->click(); }, KeepChanges::Keep},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        bool seen = false;
        QTimer timer;
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || seen) return;
            seen = true;
            EXPECT_EQ(box->objectName(), "SaveQuestion");
            EXPECT_EQ(box->text(), "Data table changed. remember the changes?");
            EXPECT_EQ(box->windowTitle(), "Profil");
            EXPECT_TRUE(box->button(QMessageBox::No)->isVisible());
            EXPECT_TRUE(box->button(QMessageBox::Ok)->isVisible());
            int shown = 0;
            for (QAbstractButton *button : box->buttons())
                shown += button->isVisible() ? 1 : 0;
            EXPECT_EQ(shown, 2) << "the box shows No and OK alone";
            c.act(*box);
        });
        timer.start();
        EXPECT_EQ(host.ConfirmKeepChanges("Data table changed. remember the changes?"), c.expected);
        EXPECT_TRUE(seen);
    }
}

// Row 3 of the channel is a return to point 0. Typed 9 (of points 0 to 4)
// it is refused with a message that names the cell, and the cell shows 0
// again; a point before it is taken and moves the branch there.
TEST(ProfileReturnPoint, ARowThatIsNoPointBeforeTheReturnIsRefusedInItsCell)
{
    EditorBench bench;
    bench.exchange.ProfileText = ChannelText();
    bench.Show(ProfileCaller::SectionDialog);
    ASSERT_TRUE(bench.exchange.SectionResult.Valid);
    const double area = bench.exchange.SectionResult.S;
    auto *cell = bench.Find<TDEingabe>("eS_31");
    ASSERT_TRUE(cell);

    bench.Type("eS_31", "9");
    ASSERT_EQ(bench.host.Messages.size(), 1u);
    EXPECT_EQ(bench.host.Messages[0].first,
              "Point 3, X: the return point names point 9, which this fragment does not have "
              "before it (points 0 to 2, not deleted).");
    EXPECT_EQ(bench.host.Messages[0].second, "Correcting the table.");
    EXPECT_EQ(cell->text(), "0");
    EXPECT_TRUE(cell->hasFocus());
    EXPECT_EQ(bench.PointField(0, 3, PointXField), "0");
    EXPECT_FALSE(bench.editor.Document().ProfileModified);
    // The cell holds what the table holds, so the focus may leave it.
    bench.editor.AAA->setFocus();
    QCoreApplication::processEvents();
    EXPECT_FALSE(cell->hasFocus());
    EXPECT_EQ(bench.host.Messages.size(), 1u);

    bench.Type("eS_31", "1");
    EXPECT_EQ(bench.host.Messages.size(), 1u);
    EXPECT_EQ(bench.PointField(0, 3, PointXField), "1");
    EXPECT_TRUE(bench.editor.Document().ProfileModified);
    // The bottom flange now starts at the top of the web: a wall of
    // hypot(80, 200) instead of 80.
    EXPECT_NEAR(bench.exchange.SectionResult.S, area - 800 + 10 * std::hypot(80.0, 200.0), 1e-9);
    bench.host.KeepAnswers = {false};
    EXPECT_EQ(bench.Close(), 7);
}

} // namespace
