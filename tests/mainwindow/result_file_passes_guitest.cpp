// F11 as the batch mode: a single beam's file is whole only with both of its
// passes, so a refused harmonic pass leaves the old file as it was; and a
// frame whose joint system the solver finds too large says why under
// "Please check", with its figures, not as the general frame error.
#include "TDEingabe.h"
#include "support/WindowBench.h"

namespace {

QByteArray Contents(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

void PutOldResults(const QString &path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("old results\n");
}

using ResultFilePasses = WindowBench;

// Calculated at 10 rad/s; F11 at 1e150 rad/s solves the static pass and
// overflows in the harmonic one (its density is 1e150 as well).
TEST_F(ResultFilePasses, F11KeepsTheOldFileWhenTheHarmonicPassIsRefused)
{
    QFile fixture(
        QStringLiteral(STREVIK_TEST_DATA "/refused/StaticLoadAndDensityAndFrequency1e150.kzt"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    QByteArray text = fixture.readAll();
    text.replace("E100;340;100;90;1e150;", "E100;340;100;90;10;");
    const QString project = WriteProject(QStringLiteral("Passes.kzt"), text);
    const QString result = folder.Path() + QStringLiteral("/data/Passes.txt");
    Open(project);
    ASSERT_TRUE(model.State.Calculated);
    PutOldResults(result);

    form->eW->setText(QStringLiteral("1e150"));
    {
        MessageBoxAnswerer ok(QMessageBox::Ok);
        Press(Qt::Key_F11);
        ASSERT_EQ(ok.Texts.size(), 1) << ok.Texts.join(" | ").toStdString();
        EXPECT_TRUE(ok.Texts[0].contains(QStringLiteral("is not a finite number")))
            << ok.Texts[0].toStdString();
    }
    EXPECT_EQ(Contents(result), QByteArray("old results\n"));

    // Calculated again at 10 rad/s, both passes are done: the file holds
    // both blocks.
    Type(*form->eW, QStringLiteral("10"));
    Press(Qt::Key_Return);
    ASSERT_TRUE(model.State.Calculated);
    {
        MessageBoxAnswerer unexpected(QMessageBox::Ok);
        Press(Qt::Key_F11);
        EXPECT_TRUE(unexpected.Texts.isEmpty()) << unexpected.Texts.join(" | ").toStdString();
    }
    const QByteArray written = Contents(result);
    EXPECT_TRUE(written.contains("# - BT_0  Only static deformations"));
    EXPECT_TRUE(written.contains("# - BT_0  Oscillations regarding the position of static "
                                 "equilibrium"));
    EXPECT_TRUE(form->isEnabled());
}

// A damped frame at a frequency holds complex values in its joint system;
// with less memory than they take the solver refuses it, and the window
// says so with the figures, in the user's language.
TEST_F(ResultFilePasses, AJointSystemTooLargeForTheMemoryIsShownUnderPleaseCheck)
{
    QFile example(QStringLiteral(STREVIK_TEST_DATA "/../../Examples/TwoStoreyFrame.kztr"));
    ASSERT_TRUE(example.open(QIODevice::ReadOnly));
    QByteArray text = example.readAll();
    text.replace("R;100;450;60;90;0;", "R;100;450;60;90;10;");
    text.replace("7850;2.1e11;8.1e10;0;0;", "7850;2.1e11;8.1e10;0.02;0.02;");
    const QString project = WriteProject(QStringLiteral("Damped.kztr"), text);
    for (const int language : {LanguageGerman, LanguageEnglish, LanguageRussian}) {
        SCOPED_TRACE(language);
        Open(project, language);
        // Not even room for the flexibility matrices: no block fits.
        model.Solver.JointSystemBudget = 1;
        MessageBoxAnswerer ok(QMessageBox::Ok);
        Type(*form->eW, QStringLiteral("11"));
        Press(Qt::Key_Return);
        ASSERT_EQ(ok.Texts.size(), 1) << ok.Texts.join(" | ").toStdString();
        EXPECT_EQ(ok.Captions[0], LanguageText(language, TextId::PleaseCheck));
        // Its four joints, no block, 1 byte (shown as 1 MB).
        const QString expected =
            LanguageText(language, TextId::JointSystemBlocksTooLarge).arg(4).arg(0).arg(1);
        EXPECT_EQ(ok.Texts[0], expected);
        model.Solver.JointSystemBudget = CalculationMemoryBudget;
        CloseWindow();
    }
}

} // namespace
