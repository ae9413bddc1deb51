// A free profile chosen in the cross-section dialog through the real profile
// editor in its cross-section mode: the editor opens a profile file, its
// questions and messages are answered by a script, and the dialog converts
// the accepted values to metres and degrees.
#include "../dialogs/support/DialogTestKit.h"
#include "../sections/support/ScriptedProfileHost.h"
#include "Model.h"
#include "QtPrinters.h"
#include "TDEingabe.h"
#include "TProfil.h"
#include "TQuerschnitt.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Shows the editor as the program's launcher does, but plays its user
// instead of waiting in its own event loop; an editor still open at the end
// is closed with its close button.
class PlayedEditor : public ProfileEditorLauncher
{
public:
    PlayedEditor(TProfil &editor, ProfileExchange &exchange) : editor_(editor), exchange_(exchange)
    {
    }

    int LaunchProfileEditor(ProfileCaller mode, const QString &fileToOpen) override
    {
        ++Launches;
        exchange_.ProfileCallerMode = mode;
        exchange_.ProfileFileToOpen = fileToOpen;
        editor_.setResult(0);
        editor_.show();
        editor_.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&editor_));
        QCoreApplication::processEvents();
        if (User) User();
        QCoreApplication::processEvents();
        if (editor_.isVisible()) {
            editor_.close();
            QCoreApplication::processEvents();
        }
        return editor_.result();
    }

    std::function<void()> User;
    int Launches = 0;

private:
    TProfil &editor_;
    ProfileExchange &exchange_;
};

double Value(const TDEingabe *edit)
{
    bool ok = false;
    const double value = edit->text().trimmed().toDouble(&ok);
    EXPECT_TRUE(ok) << edit->text().toStdString();
    return value;
}

int PlacementLines(const QStringList &text)
{
    return static_cast<int>(std::count_if(
        text.begin(), text.end(), [](const QString &line) { return line.startsWith(u'~'); }));
}

class CrossSectionProfile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        editor.SetHost(&host);
        editor.SetMainFormSize(1200, 800);
        editor.SetProgramFolder(folder.path());
        editor.SetUiLanguage(2);
        dialog.SetProfileEditor(&launcher);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        dialog.sb_00->click();
    }

    void TearDown() override
    {
        editor.hide();
        dialog.hide();
        editor.SetHost(nullptr);
    }

    QString ProfileFile(const QString &name, const QStringList &lines)
    {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write((lines.join(u'\n') + u'\n').toUtf8());
        return path;
    }

    // The user opens the file in the editor and presses OK.
    void OpenAndAccept(const QString &path)
    {
        launcher.User = [this, path] {
            host.OpenNames.push_back(path);
            editor.sb_Open->click();
            editor.sb_OK->click();
        };
    }

    QTemporaryDir folder;
    Model model;
    ProfileExchange exchange;
    ScriptedProfileHost host;
    TProfil editor{exchange};
    PlayedEditor launcher{editor, exchange};
    RecordingDesktop desktop;
    DialogContext context = TestContext(model, desktop, exchange, nullptr, ProgramIcons);
    TQuerschnitt dialog{context};
};

TEST_F(CrossSectionProfile, AMassiveRectangleInMillimetres)
{
    // 60 x 100 mm: S = 6.0e-3 m^2, Iu = 0.06 * 0.1^3 / 12 = 5.0e-6 m^4,
    // Iv = 0.1 * 0.06^3 / 12 = 1.8e-6 m^4.
    OpenAndAccept(
        ProfileFile("Rectangle.kztp",
                    {"&-HxB 100x200;3", "Fr-1-M0;0;0;0;5;5;1", "0;S;0;0;-;-", "1;G;60;0;-;-",
                     "2;G;60;100;-;-", "3;G;0;100;-;-", "4;G;0;0;-;-", "Fr-end", "** Pr-end **"}));
    dialog.sb_000->click();
    ASSERT_EQ(launcher.Launches, 1);
    ASSERT_TRUE(dialog.ProfileAccepted);
    // OK on a massive profile asked for the raster of the whole profile.
    ASSERT_EQ(host.Messages.size(), 1u);
    EXPECT_EQ(host.Messages[0].first, "Profile not calculated.");

    // The raster counts the contour pixels as material: S within
    // perimeter / 11 (0.5 %), the moments within 1.5 %.
    EXPECT_NEAR(Value(dialog.Panel.eS01), 6.0e-3, 6.0e-3 * 0.005);
    EXPECT_NEAR(Value(dialog.Panel.eS02), 5.0e-6, 5.0e-6 * 0.015);
    EXPECT_NEAR(Value(dialog.Panel.eS03), 1.8e-6, 1.8e-6 * 0.015);
    EXPECT_NEAR(Value(dialog.Panel.eS07), 6.8e-6, 6.8e-6 * 0.015);
    EXPECT_EQ(dialog.Panel.L_01->text(), dialog.Panel.eS01->text());
    EXPECT_FALSE(dialog.Panel.eS01->isEnabled());
    EXPECT_EQ(dialog.Panel.ML_2->text(), "Ip  =");
    EXPECT_TRUE(dialog.b1->isVisible());
    ASSERT_TRUE(exchange.ProfileText);
    EXPECT_EQ(PlacementLines(*exchange.ProfileText), 1);
    // A massive profile is placed at its centroid, in its own unit.
    EXPECT_TRUE(exchange.ProfileText->front().contains("; 30.000; 50.000;0;1"))
        << exchange.ProfileText->front().toStdString();

    // Accepted again unchanged: still one placement line, the same values.
    const QString area = dialog.Panel.eS01->text();
    launcher.User = [this] { editor.sb_OK->click(); };
    dialog.sb_000->click();
    EXPECT_EQ(launcher.Launches, 2);
    EXPECT_EQ(PlacementLines(*exchange.ProfileText), 1);
    EXPECT_EQ(exchange.ProfileText->size(), 10);
    EXPECT_EQ(dialog.Panel.eS01->text(), area);

    // Closed without OK: nothing is converted.
    const QStringList text = *exchange.ProfileText;
    launcher.User = {};
    dialog.sb_000->click();
    EXPECT_EQ(launcher.Launches, 3);
    EXPECT_EQ(editor.result(), ProfileNotAccepted);
    EXPECT_EQ(*exchange.ProfileText, text);
    EXPECT_EQ(dialog.Panel.eS01->text(), area);
    EXPECT_EQ(dialog.Panel.ML_2->text(), "Ip  =");
}

TEST_F(CrossSectionProfile, AnEditorThatCouldNotConfirmLeavesTheChosenProfileAsItWas)
{
    const QString rectangle =
        ProfileFile("Rectangle.kztp",
                    {"&-HxB 100x200;3", "Fr-1-M0;0;0;0;5;5;1", "0;S;0;0;-;-", "1;G;60;0;-;-",
                     "2;G;60;100;-;-", "3;G;0;100;-;-", "4;G;0;0;-;-", "Fr-end", "** Pr-end **"});
    QStringList text;
    std::array<QString, 7> values;
    context.Modal = [&](QDialog &) {
        OpenAndAccept(rectangle);
        dialog.sb_000->click();
        EXPECT_TRUE(dialog.ProfileAccepted);
        text = exchange.ProfileText.value_or(QStringList());
        for (int i = 0; i < 7; ++i)
            values[i] = dialog.Panel.DirectValueEdits[i]->text();

        // A new profile whose single point encloses nothing: kept, but OK
        // cannot count it, so the editor stays until it is closed.
        launcher.User = [this] {
            editor.sb_Profil->click();
            editor.AUL_1->click();
            host.KeepAnswers = {true};
            editor.sb_OK->click();
            QCoreApplication::processEvents();
            EXPECT_TRUE(editor.isVisible());
        };
        dialog.sb_000->click();
        EXPECT_EQ(editor.result(), ProfileNotAccepted);
        EXPECT_EQ(host.Messages.back().first, "Profile not calculated.");
        dialog.b1->click();
        return dialog.result();
    };
    const std::optional<SectionChoice> choice = dialog.ChooseSection(SectionChoicePreset{});
    ASSERT_EQ(launcher.Launches, 2);
    ASSERT_TRUE(choice);
    ASSERT_EQ(PlacementLines(text), 1);
    EXPECT_EQ(choice->ProfileText, text);
    EXPECT_EQ(choice->Values, values);
    EXPECT_EQ(exchange.ProfileText, text);
}

TEST_F(CrossSectionProfile, AThinWalledChannelInCentimetres)
{
    // Web 20 x 0.6 cm, flanges 5 x 1 cm on the web's faces: S = 22 cm^2,
    // Iu = 0.6 * 20^3 / 12 + 2 * (5 * 1 * 9.5^2 + 5 * 1^3 / 12) = 1303.3 cm^4,
    // Ik = (20 * 0.6^3 + 2 * 5 * 1^3) / 3 = 4.773 cm^4; the shear centre
    // 3 b^2 t / (6 b t + h s) = 1.95 cm beyond the web, 3.22 cm from the
    // centroid (b = 5.3, h = 19).
    OpenAndAccept(ProfileFile("Channel.kztp",
                              {"&-HxB 10x25;2", "Fr-1-L0;0;0;0;5;5;1", "0;S;5.3;-9.5;-;-",
                               "1;G;0.3;-9.5;-;1", "2;G;0;-10;-;0", "3;G;0;10;-;0.6",
                               "4;G;0.3;9.5;-;0", "5;G;5.3;9.5;-;1", "Fr-end", "** Pr-end **"}));
    dialog.sb_000->click();
    ASSERT_TRUE(dialog.ProfileAccepted);
    EXPECT_TRUE(host.Messages.empty());
    // cm^2 over 10^4, cm^4 over 10^8, cm over 100.
    EXPECT_NEAR(Value(dialog.Panel.eS01), 2.2e-3, 1e-7);
    EXPECT_NEAR(Value(dialog.Panel.eS02), 1.3033e-5, 1e-8);
    EXPECT_NEAR(Value(dialog.Panel.eS07), 4.773e-8, 1e-10);
    EXPECT_NEAR(Value(dialog.Panel.eS06), -3.22e-2, 3e-4);
    EXPECT_EQ(dialog.Panel.eS05->text(), " 0.000e+0");
    EXPECT_EQ(dialog.Panel.ML_2->text(), "Ik  =");
    EXPECT_TRUE(exchange.SectionResultValid);
    // A thin-walled profile is placed at its shear centre, in metres.
    EXPECT_TRUE(exchange.ProfileText->front().startsWith("~ 0.00;-0.032;"))
        << exchange.ProfileText->front().toStdString();
}

} // namespace
