// F5 with the real settings dialog: the window fills it, and its OK applies
// and stores the values; Cancel and a refused OK change nothing.
#include "Colors.h"
#include "ProjectFileDialogs.h"
#include "QtPrinters.h"
#include "ResultQuantities.h"
#include "TDEingabe.h"
#include "TEinstellungen.h"
#include "WidgetColours.h"
#include "support/WindowBench.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

constexpr uint32_t WnColour = 0x12AB34;

class SettingsRoundTrip : public WindowBench
{
protected:
    void OpenWithDialog(int language = LanguageEnglish)
    {
        Open(CopyExample(QStringLiteral("SimpleBeamHarmonic.kzt")), language);
        dialog = &dialogs->Dialogs.Einstellungen;
        dialogs->Context.Messages = &prompt;
        dialogs->Context.Modal = modal.Call();
        form->SetModalCall(modal.Call());
    }

    QByteArray SettingsFile() const
    {
        QFile file(settings.IniFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
    }

    // Wn pixels in the column of midspan: as many as the line is wide where
    // the curve turns at its extreme.
    int WnPixelsAtMidspan() const
    {
        const QImage &image = form->SchemeImage();
        const int x = form->CurrentOx() + 3 * form->CurrentM();
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            if (BGRFromRgb(image.pixel(x, y)) == WnColour) ++count;
        return count;
    }

    ScriptedModal modal;
    RecordingPrompt prompt;
    TEinstellungen *dialog = nullptr;
};

TEST_F(SettingsRoundTrip, RussianIsShownCheckedAndOkKeepsIt)
{
    OpenWithDialog(LanguageRussian);
    bool checked = false;
    modal.ThenOk([&](QDialog &) { checked = dialog->r3->isChecked(); });
    Press(Qt::Key_F5);
    EXPECT_TRUE(checked);
    EXPECT_EQ(model.State.LanguageIndex, LanguageRussian);
}

// A colour chosen for Mk, then the settings cancelled: the window keeps its
// colour, and the next show starts from it again.
TEST_F(SettingsRoundTrip, AColourChosenThenCancelLeavesTheWindowsColour)
{
    OpenWithDialog();
    const uint32_t mk = form->ResultColours()[QuantityMk - 1];
    modal.Then([&](QDialog &) {
        QTest::mouseClick(dialog->e10, Qt::LeftButton);
        EXPECT_EQ(FontColour(*dialog->e10), 0x0000FFu);
        dialog->b2->click();
    });
    modal.Then([](QDialog &shown) {
        dynamic_cast<QColorDialog &>(shown).setCurrentColor(Qt::red);
        shown.accept();
    });
    Press(Qt::Key_F5);
    EXPECT_EQ(modal.Shown, 2);
    EXPECT_EQ(form->ResultColours()[QuantityMk - 1], mk);

    uint32_t shownAgain = 0;
    modal.Then([&](QDialog &) {
        shownAgain = FontColour(*dialog->e10);
        dialog->b2->click();
    });
    Press(Qt::Key_F5);
    EXPECT_EQ(shownAgain, mk);
}

TEST_F(SettingsRoundTrip, WideLinesDrawTheDiagramsTwoPixelsWide)
{
    OpenWithDialog();
    for (size_t i = 1; i < form->ResultCheckBoxes.size(); ++i)
        form->ResultCheckBoxes[i]->setChecked(i == QuantityWn);
    ResultColourSet colours = form->ResultColours();
    colours[QuantityWn - 1] = WnColour;
    form->SetResultColours(colours);
    form->sb_B->click();
    ASSERT_EQ(WnPixelsAtMidspan(), 1);

    modal.ThenOk([&](QDialog &) { dialog->cb_L->setChecked(true); });
    Press(Qt::Key_F5);
    EXPECT_EQ(form->DiagramPenWidth(), 2);
    EXPECT_EQ(WnPixelsAtMidspan(), 2);
    EXPECT_EQ(SettingsStore().ReadInteger(QStringLiteral("t_L")), 2);
}

// OK with a scale that is no whole number or not above 0 says so and keeps
// the dialog open; given up, nothing is applied and nothing stored.
TEST_F(SettingsRoundTrip, ARefusedScaleChangesNothing)
{
    OpenWithDialog();
    for (const char *text : {"", "0"}) {
        const QByteArray stored = SettingsFile();
        const QString scale = form->e_03->text();
        bool stayedOpen = false;
        modal.Then([&](QDialog &) {
            dialog->e_03->setText(QLatin1String(text));
            dialog->r2->setChecked(false);
            dialog->r1->setChecked(true);
            dialog->b1->click();
            stayedOpen = dialog->isVisible();
        });
        prompt.Texts.clear();
        Press(Qt::Key_F5);
        EXPECT_TRUE(stayedOpen) << text;
        ASSERT_EQ(prompt.Texts.size(), 1) << text;
        EXPECT_TRUE(prompt.Texts[0].startsWith(QStringLiteral("m: "))) << text;
        EXPECT_EQ(form->e_03->text(), scale) << text;
        EXPECT_EQ(model.State.LanguageIndex, LanguageEnglish) << text;
        EXPECT_EQ(SettingsFile(), stored) << text;
    }
}

// Records the folders the file dialogs start in; cancels them.
class StartFolders : public ProjectFileDialogs
{
public:
    QString ChooseFileToOpen(QWidget &, const FileDialogState &dialog) override
    {
        Open.append(dialog.InitialDir);
        return {};
    }
    QString ChooseFileToSave(QWidget &, const FileDialogState &dialog) override
    {
        Save.append(dialog.InitialDir);
        return {};
    }
    QStringList Open;
    QStringList Save;
};

// A new working folder is where the open and save dialogs start at once,
// not after a restart; OK with the folder unchanged leaves them where the
// last file chosen put them.
TEST_F(SettingsRoundTrip, ANewWorkingFolderReachesBothFileDialogs)
{
    OpenWithDialog();
    StartFolders files;
    form->SetFileDialogs(&files);
    const QString work = folder.Path() + QStringLiteral("/work/");
    ASSERT_TRUE(QDir().mkpath(work));
    modal.ThenOk([&](QDialog &) { dialog->e_B->setText(work); });
    Press(Qt::Key_F5);
    ASSERT_EQ(model.State.WorkDir, work);
    model.State.Modified = false;
    form->sb_O->click();
    form->sb_S->click();
    EXPECT_EQ(files.Open, QStringList{work});
    EXPECT_EQ(files.Save, QStringList{work});

    const QString chosen = folder.Path() + QStringLiteral("/data");
    form->Open_KZT.InitialDir = chosen;
    form->Save_KZT.InitialDir = chosen;
    modal.ThenOk();
    Press(Qt::Key_F5);
    EXPECT_EQ(model.State.WorkDir, work);
    EXPECT_EQ(form->Open_KZT.InitialDir, chosen);
    EXPECT_EQ(form->Save_KZT.InitialDir, chosen);
}

} // namespace
