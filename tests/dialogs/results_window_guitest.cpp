// The results window: filled from the member last calculated, placed and
// sized by its table, saved as text, and its keys.
#include "DesktopServices.h"
#include "HelpPage.h"
#include "Model.h"
#include "TSSS.h"
#include "support/DialogTestKit.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Records each prompt as "caption | text" and answers with the buttons' default, so a test can
// demand silence (an empty list) or one exact message such as "Strevik | no file dialog".
class RecordingHost : public ModelHost
{
public:
    PromptResult ask(const QString &text, const QString &caption, PromptButtons buttons) override
    {
        Messages.append(caption + " | " + text);
        return DefaultAnswer(buttons);
    }
    QStringList Messages;
};

// The window's expected position and its widest size follow the primary screen, so the tests
// compare against this width instead of fixed numbers.
int ScreenWidth()
{
    return QGuiApplication::primaryScreen()->geometry().width();
}

// Members are built in declaration order, so model, desktop and exchange exist before the context
// is made from them, and the context exists before the window that takes it.
class ResultsWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        model.SetHost(&host);
        model.State.LanguageIndex = 2;
        // The save dialog is never shown: the chooser records which dialog it was given and
        // returns chosenFile, and an empty chosenFile is how a cancel is acted out.
        window.SetSaveFileChooser([this](QFileDialog &dialog) {
            chooserDialogs.push_back(&dialog);
            return chosenFile;
        });
    }

    // Three calculated records of a single beam; Wn and Nk ticked.
    void Calculate()
    {
        // Record e gets x = 0.75 e, so 0, 0.75 and 1.5; y = -0.5; Wn = -2.5e-3 e with an imaginary
        // part of 1e-5; and Nk = 1234.5, which the list shows as 1.23e+03.
        model.Store.AppendMember();
        model.Beam.Working().Records.resize(3);
        model.Beam.Working().LastElement = 2;
        for (size_t e = 0; e < 3; ++e) {
            TLR &r = model.Beam.Working().Records[e];
            r.Coordinates = {0.75 * static_cast<double>(e), -0.5, 0};
            r.NodeDisplacements[1] = {-2.5e-3L * static_cast<long double>(e), 1e-5L};
            r.NodeForces[0] = {1234.5L, 0};
        }
        model.View.ResultCheckBoxes[1] = true;
        model.View.ResultCheckBoxes[12] = true;
    }

    QTemporaryDir dir;
    RecordingHost host;
    RecordingDesktop desktop;
    Model model;
    ProfileExchange exchange;
    DialogContext context = TestContext(model, desktop, exchange);
    TSSS window{context};
    QString chosenFile;
    std::vector<QFileDialog *> chooserDialogs;
};

TEST_F(ResultsWindow, HasItsControls)
{
    EXPECT_EQ(window.windowTitle(), "Result");
    EXPECT_EQ(window.findChild<QScrollArea *>("sB"), window.sB);
    EXPECT_EQ(window.findChild<QListWidget *>("LB"), window.LB);
    EXPECT_EQ(window.findChild<QPushButton *>("sb_S")->text(), "Speichern");
    ASSERT_EQ(window.findChild<QPushButton *>("sb_D"), window.sb_D);
    EXPECT_TRUE(window.sb_D->isHidden());
    EXPECT_EQ(window.sb_D->text(), "Drucken");
    QFileDialog *sD = window.findChild<QFileDialog *>("sD");
    ASSERT_NE(sD, nullptr);
    EXPECT_EQ(sD->defaultSuffix(), "txt");
    EXPECT_EQ(sD->nameFilters(), QStringList{"Balken Result File (*.txt)"});
    EXPECT_EQ(sD->acceptMode(), QFileDialog::AcceptSave);
}

TEST_F(ResultsWindow, ListsTheTickedQuantitiesOfEveryRecord)
{
    Calculate();
    window.show();
    // With false only the ticked quantities are listed: a header line, a blank line and one line
    // per record, five items in all.
    window.FillResultList(model.Beam.Built().LastElement, false);

    const QStringList expected = {
        "     n     x        y                  Wn                       Nk", "",
        "     0    0.000   -0.500       0.00e+00  1.00e-05       1.23e+03  0.00e+00",
        "     1    0.750   -0.500      -2.50e-03  1.00e-05       1.23e+03  0.00e+00",
        "     2    1.500   -0.500      -5.00e-03  1.00e-05       1.23e+03  0.00e+00"};
    EXPECT_EQ(ListLines(*window.LB), expected);
    // 225 + 2 x 175 pixels of table, at the top right of the screen.
    EXPECT_EQ(window.LB->width(), 575);
    // The window is 8 pixels wider than its 575-pixel table.
    EXPECT_EQ(window.width(), 583);
    // Placed 10 pixels in from the right edge of the screen and 10 from the top.
    EXPECT_EQ(window.pos(), QPoint(ScreenWidth() - 583 - 10, 10));
    EXPECT_EQ(window.sB->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(window.sb_S->x(), 583 - window.sb_S->width() - 20);

    // All twelve columns are wider than the screen: the window takes the
    // screen's width less 10 and scrolls.
    window.FillResultList(model.Beam.Built().LastElement, true);
    // 225 + 12 x 175 = 2325 pixels, so the window is capped at the screen's width less 10 and the
    // horizontal scroll bar is always shown.
    EXPECT_EQ(window.LB->width(), 2325);
    EXPECT_EQ(window.width(), ScreenWidth() - 10);
    EXPECT_EQ(window.sB->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(window.LB->count(), 5);
}

// With static-only loads the list shows the part rG_R chooses: "nur S" the
// static pass.
TEST_F(ResultsWindow, FollowsTheResultChoiceOfTheMainWindow)
{
    Calculate();
    model.State.StaticLoadsPresent = true;
    model.View.rG_R = 1;
    // The static arrays are sized for three records before record 2's values are written, and with
    // rG_R = 1 those values replace the node displacements and forces that Calculate set.
    model.Results.AllocateResultArrays(3);
    model.Results.StaticMomentDisplacementResults[2][3 + 1] = -7.5e-4L; // Wn
    model.Results.StaticForceRotationResults[2][0] = -800;              // Nk
    window.FillResultList(model.Beam.Built().LastElement, false);
    EXPECT_EQ(window.ResultViewIndex, 1);
    // Item 4 is record 2, because items 0 and 1 are the header and the blank line; Wn = -7.5e-4
    // with a zero imaginary part and Nk = -800 come from the static arrays.
    EXPECT_EQ(window.LB->item(4)->text(),
              "     2    1.500   -0.500      -7.50e-04  0.00e+00      -8.00e+02  0.00e+00");
}

// F4 before any calculation: nothing to list and nothing to save.
TEST_F(ResultsWindow, EmptyBeforeAnyCalculation)
{
    window.FillResultList(model.Beam.Built().LastElement, false);
    EXPECT_EQ(window.LB->count(), 0);
    // Saving still asks for a file once, but an empty list writes nothing and reports nothing.
    chosenFile = dir.filePath("empty.txt");
    window.sb_S->click();
    EXPECT_EQ(chooserDialogs.size(), 1u);
    EXPECT_FALSE(QFile::exists(chosenFile));
    EXPECT_TRUE(host.Messages.isEmpty());
}

TEST_F(ResultsWindow, SavesEveryLineAndReportsAFileItCannotWrite)
{
    Calculate();
    window.FillResultList(model.Beam.Built().LastElement, false);
    chosenFile = dir.filePath("list.txt");
    {
        QFile old(chosenFile);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("an older and longer file\nwith two lines\nand three\n");
    }
    window.sb_S->click();
    ASSERT_EQ(chooserDialogs.size(), 1u);
    EXPECT_EQ(chooserDialogs[0], window.sD);
    QFile saved(chosenFile);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // The file holds the list's lines joined by '\n' and ending in one more '\n'.
    EXPECT_EQ(QString::fromUtf8(saved.readAll()), ListLines(*window.LB).join('\n') + '\n');
    EXPECT_TRUE(host.Messages.isEmpty());

    // Cancelled: nothing happens.
    chosenFile.clear();
    window.sb_S->click();
    EXPECT_TRUE(host.Messages.isEmpty());

    // The directory "missing" does not exist inside the temporary directory, so the write fails
    // and exactly one message names the path.
    chosenFile = dir.filePath("missing/list.txt");
    window.sb_S->click();
    ASSERT_EQ(host.Messages.size(), 1);
    EXPECT_TRUE(host.Messages[0].contains(chosenFile)) << host.Messages[0].toStdString();
    EXPECT_FALSE(QFile::exists(chosenFile));
}

// An error inside a handler is shown by the one guard, and the window goes on.
TEST_F(ResultsWindow, AHandlerErrorIsShownAndTheWindowGoesOn)
{
    // The chooser throws, and the message shows "Strevik" as its caption together with the
    // exception's text.
    window.SetSaveFileChooser(
        [](QFileDialog &) -> QString { throw std::runtime_error("no file dialog"); });
    window.sb_S->click();
    EXPECT_EQ(host.Messages, QStringList{"Strevik | no file dialog"});
}

TEST_F(ResultsWindow, EscClosesAndF1OpensTheHelpPage)
{
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // F1 on the list opens the help page for language index 2 through the recording desktop, and
    // the window stays open; Esc then hides it.
    QTest::keyClick(window.LB, Qt::Key_F1);
    EXPECT_EQ(desktop.Opened, QStringList{HelpPageAddress(2)});
    EXPECT_TRUE(window.isVisible());
    QTest::keyClick(window.LB, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
}

} // namespace
