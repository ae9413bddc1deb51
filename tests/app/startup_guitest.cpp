/*
 * Checks the program's start-up from outside. Each test gets its own temporary settings and
 * program folder, and may seed the settings store. It then builds the main form alone, or all
 * forms through ProgramForms, and inspects the stored keys, the folders, the entry fields, the
 * language and the window state. ModalWatcher and MessageBoxAnswerer answer or reject any dialog
 * that opens during FormShow or close, so an unexpected dialog fails the test instead of blocking
 * it. Exit codes are collected by a handler that fires only once pending events are processed.
 */
#include "../dialogs/support/DialogTestKit.h"
#include "../mainwindow/support/StartupFixture.h"
#include "../mainwindow/support/WindowDialogs.h"
#include "Colors.h"
#include "LanguageTexts.h"
#include "ProgramForms.h"
#include "ProgramSettings.h"
#include "SettingsStore.h"
#include "TBestandteil_G.h"
#include "TDEingabe.h"
#include "TGauge.h"
#include "TQuerschnitt.h"
#include "TRadioGroup.h"
#include "WidgetColours.h"

#include <QCheckBox>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

namespace {

// Creates or truncates the file and writes the bytes. A failed open's ASSERT returns only from
// this helper, not from the calling test.
void WriteFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// Closes a dialog that should not have opened, so that the test fails
// instead of waiting.
void RejectUnexpected(QWidget &modal)
{
    // ADD_FAILURE is non-fatal, so the rest of the test still runs; the object name tells which
    // dialog appeared.
    ADD_FAILURE() << "unexpected modal window " << modal.objectName().toStdString();
    modal.close();
}

// Start-up with an empty store must write exactly the keys gathered in expectedNames, each holding
// its default. It must also remove the left-over file and create the folders beside the program.
TEST(StartUp, EmptySettingsGetEveryDefaultWithItsNameAndType)
{
    TempSettings settings;
    TempProgramFolder folder;
    // Written so the test can check later that start-up removes this file.
    WriteFile(folder.Path() + "/w", "left over");
    {
        // As the program's entry does before the forms exist.
        SettingsStore store;
        // An empty store yields -1, the same value the language test passes to ProgramForms before
        // the question is asked.
        EXPECT_EQ(ReadLanguageIndex(store), -1);
    }
    Model model;
    ProfileExchange profiles;
    TF_1 form(model, folder.Options(), profiles);

    // A fresh store opened after the form exists, so these reads see what the form's constructor
    // wrote.
    SettingsStore store;
    QStringList expectedNames{"R_Sp", "B_Dir", "t_L"};
    EXPECT_EQ(store.ReadInteger("R_Sp"), -1);
    EXPECT_EQ(store.ReadString("B_Dir"), folder.Path() + "/Examples");
    for (int i = 0; i < ViewDefaultCount; ++i) {
        expectedNames.append(ViewDefaultNames[i]);
        // Each view default is stored as the literal text from ViewDefaultValues and compared as
        // text.
        EXPECT_EQ(store.ReadString(ViewDefaultNames[i]), QLatin1String(ViewDefaultValues[i]))
            << ViewDefaultNames[i];
    }
    // The view defaults are texts; eA_3..eA_6 are integers in text.
    EXPECT_EQ(store.ReadString("eA_4"), QStringLiteral("340"));
    // One expected colour per result quantity, in the order of ResultColourNames; the loop reads
    // ResultQuantityCount entries of this array.
    const uint32_t formColours[12] = {0x00FFFF, 0x3737FF, 0xFE9770, 0x00FF00, 0x9DD5FD, 0x0080FF,
                                      0xFEDC81, 0x88C6B9, 0x1D67E2, 0xFF55AA, 0xB9FFFF, 0xCEF172};
    for (int i = 0; i < ResultQuantityCount; ++i) {
        expectedNames.append(ResultColourNames[i]);
        // The cast makes the expected value the same signed 32-bit type that ReadInteger returns.
        EXPECT_EQ(store.ReadInteger(ResultColourNames[i]), static_cast<int32_t>(formColours[i]))
            << ResultColourNames[i];
        // The check boxes are offset by one: box i + 1 shows colour i, so box 0 is not checked
        // here.
        EXPECT_EQ(FontColour(*form.ResultCheckBoxes[i + 1]), formColours[i]);
    }
    EXPECT_EQ(store.ReadInteger("t_L"), 1);

    // Reads the ini file directly, bypassing SettingsStore, so the key list is what the file
    // actually holds.
    QSettings raw(settings.IniFile(), QSettings::IniFormat);
    raw.beginGroup(QStringLiteral("SOFTWARE/Kolvar"));
    QStringList stored = raw.childKeys();
    stored.sort();
    expectedNames.sort();
    // Both lists are sorted, so write order does not matter, but any extra or missing key fails.
    EXPECT_EQ(stored, expectedNames);

    // Folders beside the program.
    EXPECT_FALSE(QFile::exists(folder.Path() + "/w"));
    EXPECT_TRUE(QDir(folder.Path() + "/ServiceFiles").exists());
    EXPECT_TRUE(QDir(folder.Path() + "/Examples").exists());
    EXPECT_EQ(model.State.ServiceDir, folder.Path() + "/ServiceFiles");
    // Unlike ServiceDir, the icon folder keeps a trailing slash.
    EXPECT_EQ(form.IconDir(), folder.Path() + "/Ico/");

    // The view defaults in the edits, and their integer copies.
    EXPECT_EQ(form.e_0x->text(), QStringLiteral("0"));
    EXPECT_EQ(form.e_01->text(), QStringLiteral("100"));
    EXPECT_EQ(form.e_02->text(), QStringLiteral("340"));
    EXPECT_EQ(form.e_03->text(), QStringLiteral("100"));
    EXPECT_EQ(form.e_04->text(), QStringLiteral("90"));
    // The integer copies match the first three view defaults: 100, 340 and 100.
    EXPECT_EQ(form.CurrentOx(), 100);
    EXPECT_EQ(form.CurrentOy(), 340);
    EXPECT_EQ(form.CurrentM(), 100);
    EXPECT_EQ(form.DiagramPenWidth(), 1);
    EXPECT_EQ(form.SharedProfile().ProfileCallerMode, ProfileCaller::SectionDialog);
    // Every entry field takes the locale's separators.
    EXPECT_EQ(form.eW->Separators(), form.Separators());
    // eW takes reals and e_01 takes integers, so the field types are checked alongside the
    // separators.
    EXPECT_EQ(form.eW->EingabeType(), e_Real);
    EXPECT_EQ(form.e_01->EingabeType(), e_Integer);
}

TEST(StartUp, StoredValuesAreApplied)
{
    TempSettings settings;
    TempProgramFolder folder;
    const QString missingWorkDir = folder.Path() + "/not/yet/there";
    {
        SettingsStore store;
        // A stored colour for cb_Mb replaces its default; cb_Wn is left unstored to check the
        // other path.
        store.WriteInteger("cb_Mb", 0x123456);
        store.WriteInteger("t_L", 2);
        // This folder does not exist yet; start-up must create it and adopt it as WorkDir.
        store.WriteString("B_Dir", missingWorkDir);
        store.WriteString("eA_3", "250");
        // Text with a comma is kept as written in e_0x; only its text is checked.
        store.WriteString("eA_0", "1,5");
    }
    Model model;
    ProfileExchange profiles;
    TF_1 form(model, folder.Options(), profiles);
    EXPECT_EQ(FontColour(*form.cb_Mb), 0x123456u);
    EXPECT_EQ(FontColour(*form.cb_Wn), 0x00FFFFu);
    EXPECT_EQ(form.DiagramPenWidth(), 2);
    EXPECT_EQ(model.State.WorkDir, missingWorkDir);
    EXPECT_TRUE(QDir(missingWorkDir).exists());
    EXPECT_EQ(form.e_01->text(), QStringLiteral("250"));
    EXPECT_EQ(form.CurrentOx(), 250);
    EXPECT_EQ(form.e_0x->text(), QStringLiteral("1,5"));
    // A missing colour is created with the box's colour.
    SettingsStore store;
    // cb_Wn had no entry, so start-up wrote the colour its box shows, 0x00FFFF.
    EXPECT_EQ(store.ReadInteger("cb_Wn"), 0x00FFFF);
    EXPECT_EQ(store.ReadInteger("cb_Mb"), 0x123456);
}

// Text that does not parse as an integer falls back to the default: "abc" → 100, "3.5" → 340 (a
// decimal is refused), "" → 100, and "thick" for t_L → pen width 1.
TEST(StartUp, AStoredViewDefaultThatIsNoIntegerFallsBackToItsDefault)
{
    TempSettings settings;
    TempProgramFolder folder;
    {
        SettingsStore store;
        store.WriteString("eA_3", "abc");
        store.WriteString("eA_4", "3.5");
        store.WriteString("eA_5", "");
        store.WriteString("t_L", "thick");
    }
    Model model;
    ProfileExchange profiles;
    TF_1 form(model, folder.Options(), profiles);
    EXPECT_EQ(form.e_01->text(), QStringLiteral("100"));
    EXPECT_EQ(form.e_02->text(), QStringLiteral("340"));
    EXPECT_EQ(form.e_03->text(), QStringLiteral("100"));
    EXPECT_EQ(form.CurrentOx(), 100);
    EXPECT_EQ(form.CurrentOy(), 340);
    EXPECT_EQ(form.CurrentM(), 100);
    EXPECT_EQ(form.DiagramPenWidth(), 1);
}

TEST(StartUp, FirstStartAsksForTheLanguageAndStoresIt)
{
    struct Case
    {
        int item;
        int language;
        const char *comment;
    };
    // The list item differs from the stored index: item 0 → 3, item 1 → 1, item 2 → 2. The comment
    // box caption confirms which language was applied.
    const Case cases[] = {{0, 3, "Комментарий"}, {1, 1, "Kommentar"}, {2, 2, "Comment"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.item);
        // Fresh settings for each case, so a language stored by an earlier case cannot suppress
        // the question.
        TempSettings settings;
        TempProgramFolder folder;
        int language = -1;
        {
            SettingsStore store;
            language = ReadLanguageIndex(store);
        }
        ProgramForms forms(language, folder.Options());
        // The ASSERT inside the lambda only leaves the lambda; the item is chosen and B is clicked
        // only when the language dialog is the one shown.
        ModalWatcher watcher([&](QWidget &modal) {
            ASSERT_EQ(&modal, &forms.Language);
            EXPECT_EQ(forms.Language.R->Items(), QStringList({"Русский", "Deutsch", "English"}));
            forms.Language.R->SetItemIndex(c.item);
            forms.Language.B->click();
        });
        forms.F_1.FormShow();
        EXPECT_EQ(watcher.Count, 1);
        EXPECT_EQ(forms.TheModel().State.LanguageIndex, c.language);
        EXPECT_EQ(forms.F_1.cb_K->text(), QString::fromUtf8(c.comment));
        SettingsStore store;
        // R_Sp stores the language index, not the list item.
        EXPECT_EQ(store.ReadInteger("R_Sp"), c.language);
    }
}

TEST(StartUp, AChosenLanguageIsNotAskedAgain)
{
    TempSettings settings;
    TempProgramFolder folder;
    ProgramForms forms(LanguageEnglish, folder.Options());
    // With a language already known, any modal is a failure and is closed.
    ModalWatcher watcher(RejectUnexpected);
    forms.F_1.FormShow();
    EXPECT_EQ(watcher.Count, 0);
    EXPECT_EQ(forms.F_1.cb_K->text(), QStringLiteral("Comment"));
}

// The new-section dialog writes into the program's model, opens the
// program's support dialog and follows the main window's language.
TEST(StartUp, TheSectionDialogsAreLinked)
{
    TempSettings settings;
    TempProgramFolder folder;
    ProgramForms forms(LanguageEnglish, folder.Options());
    ModalWatcher watcher(RejectUnexpected);
    forms.F_1.FormShow();
    EXPECT_EQ(forms.Bestandteil_G.b2->text(), QStringLiteral("Cancel"));

    QDialog *shown = nullptr;
    // The dialog is recorded instead of shown, and 1 is returned as its modal result.
    forms.Context().Modal = [&shown](QDialog &dialog) {
        shown = &dialog;
        return 1;
    };
    forms.Bestandteil_G.PresetNewSection(StraightSection);
    forms.Bestandteil_G.e_01->setText(QStringLiteral("2"));
    forms.Bestandteil_G.sZ_1->click();
    // The support dialog opened through the shared context is the program's own Stutze instance.
    EXPECT_EQ(shown, &forms.Stutze);

    // The cross-section is chosen in the program's cross-section dialog.
    EXPECT_TRUE(forms.Bestandteil_G.sb_W->isEnabled());
    EXPECT_EQ(forms.Querschnitt.b2->text(), QStringLiteral("Cancel"));
    // Fills and confirms the cross-section dialog while it is "shown", and returns 1 only for that
    // dialog, 0 for any other.
    forms.Context().Modal = [&forms](QDialog &dialog) {
        forms.Querschnitt.sb_1->click();
        forms.Querschnitt.Panel.eA_00->setText(QStringLiteral("200"));
        forms.Querschnitt.Panel.eA_01->setText(QStringLiteral("100"));
        forms.Querschnitt.sb_000->click();
        return &dialog == &forms.Querschnitt ? 1 : 0;
    };
    forms.Bestandteil_G.sb_W->click();
    EXPECT_EQ(forms.Bestandteil_G.o_01->text(), QStringLiteral(" 2.000e-2"));
    forms.Bestandteil_G.b1->click();
    // Three records after OK; the second carries the cross-section values 200 and 100 entered
    // above.
    ASSERT_EQ(forms.TheModel().Store.NewSectionRecords.size(), 3);
    EXPECT_TRUE(forms.TheModel().Store.NewSectionRecords[1].startsWith("z;1;200;0;100;"));
}

TEST(StartUp, TheFormsAreCreatedInTheirOrder)
{
    TempSettings settings;
    TempProgramFolder folder;
    ProgramForms forms(1, folder.Options());
    const QStringList expected{"TF_1",      "TBestandteil_G", "TStutze",      "TBelastung",
                               "TSSS",      "TBearbeiten",    "TQuerschnitt", "TBesonderheiten",
                               "TA_Stutze", "TK_Einfluss",    "TWiderstand",  "TEinstellungen",
                               "TA_Pause",  "TGelenk",        "TN_Proekt",    "TLanguage",
                               "TProfil"};
    // children() keeps insertion order, so the dialog children list the forms in the order they
    // were created; non-dialog children are skipped.
    QStringList created{forms.F_1.objectName()};
    for (QObject *child : forms.F_1.children())
        if (qobject_cast<QDialog *>(child)) created.append(child->objectName());
    EXPECT_EQ(created, expected);
    // The model and the main form must share one host object.
    EXPECT_EQ(&forms.TheModel().Host(), &forms.F_1.Host());
}

// The dialogs are made after the main window has read its folders and the
// locale: every entry field of every form takes the locale's separators (a
// German decimal comma, unlike a field's defaults), and the pictures come
// from the folder beside the program.
TEST(StartUp, TheDialogsTakeWhatTheMainWindowRead)
{
    TempSettings settings;
    TempProgramFolder folder;
    // The German locale is set only while the forms are built and restored at once, so later tests
    // keep the default; the separators were taken during construction.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    ProgramForms forms(LanguageEnglish, folder.Options());
    QLocale::setDefault(before);
    // Without the comma, the field comparisons below could pass without showing the locale was
    // read.
    ASSERT_EQ(forms.F_1.Separators().DecimalSeparatorChar, u',');
    EXPECT_EQ(forms.Context().IconDir, folder.Path() + "/Ico/");
    EXPECT_EQ(forms.Context().ProgramFolder, folder.Path());
    EXPECT_EQ(&forms.Context().TheModel, &forms.TheModel());
    EXPECT_EQ(&forms.Context().Exchange, &forms.SharedProfile());
    int fields = 0;
    for (QObject *child : forms.F_1.children()) {
        auto *dialog = qobject_cast<QDialog *>(child);
        if (!dialog) continue;
        for (const TDEingabe *edit : dialog->findChildren<TDEingabe *>()) {
            EXPECT_EQ(edit->Separators(), forms.F_1.Separators())
                << dialog->objectName().toStdString() << " " << edit->objectName().toStdString();
            ++fields;
        }
    }
    // Guards against the loop silently finding no fields.
    EXPECT_GT(fields, 100);

    // The window's commands reach every form: half of them is refused.
    FormRegistry half = forms.Registry();
    half.Gelenk = nullptr;
    EXPECT_THROW(forms.F_1.SetForms(half), std::invalid_argument);
}

// The batch mode never waits for a person: no language question, no box;
// its messages go to standard error, and the program ends with a non-zero
// code when no result file was written.
TEST(StartUp, BatchModeNeverAsksAndEnds)
{
    TempSettings settings;
    TempProgramFolder folder;
    const QString project = folder.Path() + "/data/a.kztr";
    // The "&" after the project selects batch mode, as the RunBatch check shows; language -1 stays
    // -1 because nothing is asked.
    ProgramForms forms(-1, folder.Options({project, "&"}));
    std::vector<int> exitCodes;
    forms.F_1.SetExitHandler([&](int code) { exitCodes.push_back(code); });
    ModalWatcher watcher(RejectUnexpected);

    forms.F_1.FormShow();
    EXPECT_EQ(watcher.Count, 0);
    EXPECT_EQ(forms.TheModel().State.LanguageIndex, -1);
    EXPECT_EQ(forms.TheModel().State.RunMode, RunBatch);
    // The project does not exist: the title names nothing open.
    EXPECT_EQ(forms.F_1.windowTitle(), "Strevik");
    // The work folder comes from the project path, with a trailing slash, even though the file
    // does not exist.
    EXPECT_EQ(forms.TheModel().State.WorkDir, folder.Path() + "/data/");

    // Only the gauge shows, and it fills the window.
    EXPECT_FALSE(forms.F_1.p_1->isVisible());
    EXPECT_FALSE(forms.F_1.p_2->isVisible());
    EXPECT_FALSE(forms.F_1.p_K->isVisible());
    EXPECT_TRUE(forms.F_1.pG->isVisible());
    // The window is the gauge's size plus 2 pixels each way, and pG covers the whole client rect.
    EXPECT_EQ(forms.F_1.size(), forms.F_1.G->size() + QSize(2, 2));
    EXPECT_EQ(forms.F_1.pG->geometry(), forms.F_1.rect());

    // Questions are answered by their default without a box.
    EXPECT_EQ(forms.F_1.Ask("t", "c", PromptButtons::YesNo), PromptResult::Yes);

    // The exit is queued, not immediate: after one round of events exactly one exit with code 1 is
    // recorded.
    EXPECT_TRUE(exitCodes.empty()) << "the exit waits for the event loop";
    QCoreApplication::processEvents();
    EXPECT_EQ(exitCodes, std::vector<int>{1});
    EXPECT_EQ(forms.F_1.ExitCode(), 1);
}

TEST(StartUp, InteractiveCommandLineSetsFolderAndCaption)
{
    TempSettings settings;
    {
        TempProgramFolder folder;
        // This block ends before the second case, so its folder and forms are gone; the settings
        // are shared.
        const QString project = folder.CopyExample("Cantilever.kzt");
        ProgramForms forms(2, folder.Options({project}));
        MessageBoxAnswerer answerer(QMessageBox::Ok);
        forms.F_1.FormShow();
        EXPECT_EQ(forms.TheModel().State.RunMode, RunInteractive);
        // The title is the project's folder, " - ", then the full project path.
        EXPECT_EQ(forms.F_1.windowTitle(), folder.Path() + "/data - " + project);
        EXPECT_EQ(forms.TheModel().State.WorkDir, folder.Path() + "/data/");
        EXPECT_TRUE(forms.F_1.p_1->isVisible());
        EXPECT_TRUE(answerer.Texts.isEmpty()) << answerer.Texts.join(u'\n').toStdString();
    }
    // One that cannot be read: the open's outcome is shown, and the title
    // names nothing open.
    TempProgramFolder folder;
    const QString project = folder.Path() + "/data/a.kzt";
    ProgramForms forms(2, folder.Options({project}));
    MessageBoxAnswerer answerer(QMessageBox::Ok);
    forms.F_1.FormShow();
    // An unreadable project produces exactly one message box, and the title falls back to the bare
    // name.
    EXPECT_EQ(answerer.Texts.size(), 1) << "the open's outcome is shown";
    EXPECT_EQ(forms.F_1.windowTitle(), "Strevik");
    EXPECT_EQ(forms.TheModel().State.WorkDir, folder.Path() + "/data/");
}

TEST(StartUp, AProfileArgumentLeavesTheMainWindowInert)
{
    TempSettings settings;
    TempProgramFolder folder;
    // Profile bytes kept verbatim so the last check can compare the file byte for byte.
    const QByteArray profile = "&-HxB 100x200;3\nFr-1-M0;0;0;0;5;5;1\n0;S;0;0;-;-\n1;G;60;0;-;-\n"
                               "2;G;60;100;-;-\nFr-end\n** Pr-end **\n";
    WriteFile(folder.Path() + "/x.kztp", profile);
    // A bare file name is resolved against the program folder, as the next checks show.
    ProgramForms forms(2, folder.Options({"x.kztp"}));
    EXPECT_EQ(forms.SharedProfile().ProfileCallerMode, ProfileCaller::Alone);
    EXPECT_EQ(forms.SharedProfile().ProfileFileToOpen, folder.Path() + "/x.kztp");
    std::vector<int> exitCodes;
    forms.F_1.SetExitHandler([&](int code) { exitCodes.push_back(code); });
    // The profile editor must be the only modal, shown while the main window stays hidden.
    ModalWatcher watcher([&](QWidget &modal) {
        EXPECT_EQ(&modal, &forms.Profil);
        EXPECT_FALSE(forms.F_1.isVisible());
        EXPECT_EQ(forms.Profil.windowTitle(), "Profil - " + folder.Path() + "/x.kztp");
        modal.close();
    });
    forms.F_1.FormShow();
    const QString caption = forms.F_1.windowTitle();
    QCoreApplication::processEvents(); // the activation shows the editor
    EXPECT_EQ(watcher.Count, 1);
    // The main window does not take the profile argument as a project for its title.
    EXPECT_EQ(forms.F_1.windowTitle(), caption) << "the command line is not taken";
    QCoreApplication::processEvents();
    EXPECT_EQ(exitCodes, std::vector<int>{0}) << "closing the editor ends the program";
    QFile file(folder.Path() + "/x.kztp");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Closing without changes leaves the file byte-identical.
    EXPECT_EQ(file.readAll(), profile) << "an unchanged profile is not written";
}

// Members are constructed before SetUp, and settings comes first. The store in SetUp and every
// later store therefore use the temporary settings. "/stored" lets a test tell whether closing
// overwrote B_Dir.
class ClosingTheWindow : public testing::Test
{
protected:
    void SetUp() override
    {
        SettingsStore store;
        store.WriteString("B_Dir", "/stored");
    }
    // A fresh store on each call, so it reads what was written by then.
    QString StoredWorkDir() const { return SettingsStore().ReadString("B_Dir"); }

    TempSettings settings;
    TempProgramFolder folder;
    Model model;
    RecordingDesktop desktop;
};

TEST_F(ClosingTheWindow, AnUnnamedModifiedFrameAsksToSaveAndStoresTheFolder)
{
    model.State.LanguageIndex = LanguageEnglish;
    ProfileExchange profiles;
    TF_1 form(model, folder.Options(), profiles);
    WindowDialogs dialogs(form, model, profiles, desktop, folder.Options());
    form.FormShow();
    // Set after FormShow, so the close sees these values rather than those set at start-up.
    model.Store.FrameMode = true;
    model.State.Modified = true;
    model.State.WorkDir = "/data/";
    // "No" declines saving; the model is still marked unmodified, the form remembers the unnamed
    // modified project, and the work folder is stored.
    MessageBoxAnswerer answerer(QMessageBox::No);
    form.close();
    EXPECT_EQ(answerer.Texts, QStringList{"Save changes in Neu_New*.kztr ?"});
    EXPECT_EQ(answerer.Captions, QStringList{"Data changed"});
    EXPECT_FALSE(model.State.Modified);
    EXPECT_TRUE(form.RememberedNewProject());
    EXPECT_TRUE(form.RememberedModified());
    EXPECT_EQ(StoredWorkDir(), QStringLiteral("/data/"));
}

TEST_F(ClosingTheWindow, WithoutAModelAsksNothingAndWritesNothing)
{
    // A language chosen before: the first start's question is not asked.
    model.State.LanguageIndex = LanguageEnglish;
    ProfileExchange profiles;
    TF_1 form(model, folder.Options(), profiles);
    WindowDialogs dialogs(form, model, profiles, desktop, folder.Options());
    form.FormShow();
    // The work folder changes, but since nothing is modified, close must neither ask nor write it.
    model.State.WorkDir = "/elsewhere/";
    ModalWatcher watcher(RejectUnexpected);
    form.close();
    EXPECT_EQ(watcher.Count, 0);
    EXPECT_EQ(StoredWorkDir(), QStringLiteral("/stored"));
}

} // namespace
