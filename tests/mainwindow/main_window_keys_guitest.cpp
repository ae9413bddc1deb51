// The main window's command keys on the offscreen window: the calculation
// with its result file, the results list, help, the table editor and the
// frequency steps, as the user presses them in whatever control has the focus.
#include "HelpPage.h"
#include "ImageView.h"
#include "SectionText.h"
#include "SettingsStore.h"
#include "TDEingabe.h"
#include "support/WindowBench.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <cmath>

namespace {

QStringList ReadLines(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

// A simply supported steel beam of 4 m, pinned at both ends (the twist held
// at the start), 40 elements, A 0.02 m2, Iu = Iv = 6.6667e-5 m4; 10 kN along
// n at midspan, eW 100 rad/s, Wn ticked.
const QByteArray HarmonicBeam = "E50;300;80;90;100;0;0;1;0;0;0;0;0;0;0;0;0;0;0;\n"
                                "0;0;4;0;0;0;0;40;7850;2.1e11;8.1e10;0;0;\n"
                                "0;J;0.02;0;6.6667e-5;6.6667e-5;0;0;0;0;1;\n"
                                "0;8;0;1e99;1e99;1e99;1e99;0;0;\n"
                                "0;8;4;0;1e99;1e99;1e99;0;0;\n"
                                "0;q;2;0;10000;0;\n"
                                "#0\n";

using MainWindowKeys = WindowBench;

// The head names the project; everything after it is what the batch mode
// writes for the same project.
TEST_F(MainWindowKeys, F11WritesTheResultFileOfTheBatchMode)
{
    const QString project = CopyExample(QStringLiteral("SimpleBeamHarmonic.kzt"));
    Open(project);
    Press(Qt::Key_F11);
    const QStringList lines =
        ReadLines(folder.Path() + QStringLiteral("/data/SimpleBeamHarmonic.txt"));
    EXPECT_EQ(model.State.RunMode, RunInteractive);
    EXPECT_EQ(model.State.ResultFileState, 0);
    EXPECT_TRUE(form->isEnabled());
    EXPECT_TRUE(model.State.Calculated);

    TempProgramFolder batchFolder;
    const QString batchProject = batchFolder.Path() + QStringLiteral("/SimpleBeamHarmonic.kzt");
    ASSERT_TRUE(QFile::copy(project, batchProject));
    {
        Model batchModel;
        ProfileExchange batchProfiles;
        const StartupOptions batchOptions =
            batchFolder.Options({batchProject, QStringLiteral("&")});
        TF_1 batch(batchModel, batchOptions, batchProfiles);
        RecordingDesktop batchDesktop;
        WindowDialogs batchDialogs(batch, batchModel, batchProfiles, batchDesktop, batchOptions);
        batch.SetExitHandler([](int) {});
        batch.FormShow();
        EXPECT_EQ(batch.ExitCode(), 0);
    }
    const QStringList batchLines =
        ReadLines(batchFolder.Path() + QStringLiteral("/SimpleBeamHarmonic.txt"));

    ASSERT_GT(lines.size(), 30);
    EXPECT_EQ(lines[0], QStringLiteral(" File - ") + folder.Path() +
                            QStringLiteral("/data/SimpleBeamHarmonic."));
    EXPECT_EQ(lines.mid(1), batchLines.mid(1));
    EXPECT_EQ(lines[2], QStringLiteral(" Oscillation frequency - 100rad/sec"));
    EXPECT_TRUE(lines.contains(QStringLiteral("# - BT_0")));
}

TEST_F(MainWindowKeys, F11WithoutFileNameOrCalculationSaysSo)
{
    Open(QString());
    {
        MessageBoxAnswerer ok(QMessageBox::Ok);
        Press(Qt::Key_F11);
        EXPECT_EQ(ok.Captions, QStringList{"File - "});
        EXPECT_EQ(ok.Texts,
                  QStringList{LanguageText(LanguageEnglish, TextId::NoTaskOrCalculation)});
    }

    // A project whose results went with an edit.
    CloseWindow();
    const QString project = CopyExample(QStringLiteral("Cantilever.kzt"));
    Open(project);
    model.State.Calculated = false;
    MessageBoxAnswerer ok(QMessageBox::Ok);
    Press(Qt::Key_F11);
    EXPECT_EQ(ok.Captions, QStringList{QStringLiteral("File - ") + project});
    EXPECT_FALSE(QFile::exists(folder.Path() + QStringLiteral("/data/Cantilever.txt")));
}

// An error of the calculation or of its result file: the error is shown, the
// window is back in interactive mode and draws again.
TEST_F(MainWindowKeys, F11WhoseResultFileCannotBeWrittenEndsInInteractiveMode)
{
    const QString project = CopyExample(QStringLiteral("SimpleBeamHarmonic.kzt"));
    Open(project);
    const QString resultFile = folder.Path() + QStringLiteral("/data/SimpleBeamHarmonic.txt");
    ASSERT_TRUE(QDir().mkpath(resultFile));
    {
        MessageBoxAnswerer ok(QMessageBox::Ok);
        Press(Qt::Key_F11);
        ASSERT_EQ(ok.Texts.size(), 1);
        EXPECT_TRUE(ok.Texts[0].contains(resultFile)) << ok.Texts[0].toStdString();
    }
    EXPECT_EQ(model.State.RunMode, RunInteractive);
    EXPECT_EQ(model.State.ResultFileState, 0);
    EXPECT_TRUE(form->isEnabled());

    // Drawing works again: the next calculation puts the beam on the image.
    form->ResetSchemeImage();
    form->FillViewState();
    ASSERT_TRUE(model.Beam.Recalculate());
    const QImage &scheme = form->SchemeImage();
    int lit = 0;
    for (int y = 0; y < scheme.height(); y += 2)
        for (int x = 0; x < scheme.width(); x += 2)
            lit += scheme.pixel(x, y) != qRgb(0, 0, 0) ? 1 : 0;
    EXPECT_GT(lit, 100);
}

TEST_F(MainWindowKeys, F4ListsTheResultsOfASingleBeam)
{
    Open(CopyExample(QStringLiteral("SimpleBeamHarmonic.kzt")));
    Focus(*form->e_04);
    Press(Qt::Key_F4);
    ASSERT_TRUE(results->isVisible());
    // Header, empty line, one row per element record.
    ASSERT_EQ(results->LB->count(), 2 + model.Beam.Built().LastElement + 1);
    EXPECT_TRUE(results->LB->item(0)->text().startsWith(QStringLiteral("     n     x        y")));
    EXPECT_TRUE(results->LB->item(2)->text().startsWith(QStringLiteral("     0")));
    // Pressed again, it is filled and shown again.
    Focus(*form->e_04);
    Press(Qt::Key_F4);
    EXPECT_TRUE(results->isVisible());
    EXPECT_EQ(results->LB->count(), 2 + model.Beam.Built().LastElement + 1);
    results->hide();
}

TEST_F(MainWindowKeys, F4InAFrameOverviewRefusesWithTheSelectedEntry)
{
    const struct
    {
        int Language;
        QString Text;
        QString Caption;
    } cases[] = {{LanguageEnglish, "Only in edit mode", "All"},
                 {LanguageGerman, "Nur im Bearbeitungsmodus", "Alle"},
                 {LanguageRussian, "Только в режиме редактирования", "Все"}};
    for (const auto &c : cases) {
        CloseWindow();
        Open(CopyExample(QStringLiteral("TwoStoreyFrame.kztr")), c.Language);
        ASSERT_EQ(form->BT_List->currentRow(), 0);
        MessageBoxAnswerer ok(QMessageBox::Ok);
        Press(Qt::Key_F4);
        EXPECT_EQ(ok.Texts, QStringList{c.Text});
        EXPECT_EQ(ok.Captions, QStringList{c.Caption});
        EXPECT_FALSE(results->isVisible());
    }
    // A member item is no member edit mode either.
    form->BT_List->setCurrentRow(2);
    form->BT_ListClick();
    MessageBoxAnswerer ok(QMessageBox::Ok);
    Press(Qt::Key_F4);
    EXPECT_EQ(ok.Captions, QStringList{QStringLiteral("Балка 1")});
}

TEST_F(MainWindowKeys, F1OpensTheHelpPageOfTheLanguage)
{
    Open(QString(), LanguageGerman);
    Focus(*form->e_01);
    Press(Qt::Key_F1);
    EXPECT_EQ(desktop.Opened, QStringList{HelpPageAddress(LanguageGerman)});
}

// Ctrl+K and Ctrl with the keypad's plus open the table editor of a single
// beam; the edit with the focus keeps its text (Ctrl+K deletes to the end of
// the line in a line edit on X11).
TEST_F(MainWindowKeys, CtrlKOpensTheTableEditorOfASingleBeam)
{
    Open(CopyExample(QStringLiteral("SimpleBeamHarmonic.kzt")));
    int opened = 0;
    form->SetTableEditor([&]() -> std::optional<EditedSections> {
        ++opened;
        return std::nullopt;
    });
    ASSERT_TRUE(form->sB_3->isEnabled());
    Focus(*form->e_02);
    form->e_02->setCursorPosition(0);
    const QString text = form->e_02->text();

    Press(Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(opened, 0);
    Press(Qt::Key_K, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(opened, 0);
    Press(Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(form->e_02->text(), text);
    Press(Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_EQ(opened, 2);
    // Plus without Ctrl is typed.
    Press(Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_EQ(opened, 2);
}

// A first record whose geometry is no number: said, and the editor stays shut.
TEST_F(MainWindowKeys, AnUnreadableFirstRecordOpensNoTableEditor)
{
    Open(CopyExample(QStringLiteral("SimpleBeamHarmonic.kzt")));
    int opened = 0;
    form->SetTableEditor([&]() -> std::optional<EditedSections> {
        ++opened;
        return std::nullopt;
    });
    QString &first = model.Store.SectionRecords(0)[0][0];
    first = first.section(u';', 0, 2) + QStringLiteral(";9x;") + first.section(u';', 4);
    MessageBoxAnswerer ok(QMessageBox::Ok);
    Press(Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(ok.Texts, QStringList{QStringLiteral("\"9x\" is not a valid number")});
}

// The edited sections of a single beam go into the model and are calculated.
TEST_F(MainWindowKeys, TheTableEditorsSectionsAreCalculated)
{
    Open(CopyExample(QStringLiteral("SimpleBeamHarmonic.kzt")));
    std::vector<QStringList> records = model.Store.SectionRecords(0);
    // The midspan force of 2 kN becomes 4 kN.
    records[0].last() = QStringLiteral("0;q;3;0;4000;0;");
    form->SetTableEditor([&]() -> std::optional<EditedSections> {
        return EditedSections{records, {}};
    });
    const double before =
        std::fabs(static_cast<double>(model.Beam.Built().Records[12].NodeDisplacements[1].Re));
    CalculationCounter calculations(*form);
    form->sB_3->click();
    EXPECT_EQ(model.Store.SectionRecords(0), records);
    EXPECT_EQ(calculations.Count, 1);
    EXPECT_TRUE(model.State.Calculated);
    EXPECT_TRUE(model.State.Modified);
    const double after =
        std::fabs(static_cast<double>(model.Beam.Built().Records[12].NodeDisplacements[1].Re));
    EXPECT_NEAR(after, 2 * before, 1e-9 * before);
}

// Without a table editor, sB_3 stays disabled and Ctrl+K does nothing, not
// even to the edit's text.
TEST_F(MainWindowKeys, WithoutTheTableEditorCtrlKDoesNothing)
{
    Open(CopyExample(QStringLiteral("SimpleBeamHarmonic.kzt")));
    form->SetTableEditor({});
    EXPECT_FALSE(form->sB_3->isEnabled());
    Focus(*form->eW);
    form->eW->setCursorPosition(0);
    CalculationCounter calculations(*form);
    Press(Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(form->eW->text(), QStringLiteral("100"));
    EXPECT_TRUE(form->eW->isEnabled());
    EXPECT_EQ(calculations.Count, 0);
}

TEST_F(MainWindowKeys, CtrlPlusAndMinusStepTheFrequencyWithOneCalculationEach)
{
    Open(CopyExample(QStringLiteral("SimpleBeamHarmonic.kzt")));
    Focus(*form->e_01);
    CalculationCounter calculations(*form);

    form->eW->setText(QStringLiteral("0.5"));
    form->D_eW->setText(QStringLiteral("-1"));
    Press(Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(form->eW->text(), QStringLiteral("0"));
    EXPECT_EQ(calculations.Count, 1);
    EXPECT_TRUE(model.State.Calculated);
    EXPECT_TRUE(model.State.Modified);

    form->eW->setText(QStringLiteral("2"));
    form->D_eW->setText(QStringLiteral("0.5"));
    Press(Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(form->eW->text(), QStringLiteral("2.5"));
    EXPECT_EQ(calculations.Count, 2);
    // Where plus needs Shift the key gives "=".
    Press(Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_EQ(form->eW->text(), QStringLiteral("3"));
    EXPECT_EQ(calculations.Count, 3);
    // With Shift held too it is no frequency step.
    Press(Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(form->eW->text(), QStringLiteral("3"));
    EXPECT_EQ(calculations.Count, 3);
    EXPECT_EQ(form->e_01->text(), QStringLiteral("50"));
}

TEST_F(MainWindowKeys, AFrequencyStepThatIsNoNumberIsRefused)
{
    Open(CopyExample(QStringLiteral("SimpleBeamHarmonic.kzt")));
    CalculationCounter calculations(*form);
    form->D_eW->setText(QString());
    MessageBoxAnswerer ok(QMessageBox::Ok);
    Press(Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(ok.Texts.size(), 1);
    EXPECT_EQ(form->eW->text(), QStringLiteral("100"));
    EXPECT_EQ(calculations.Count, 0);
}

// The beam of the Euler-Bernoulli check, stepped from 100 to 150 rad/s: the
// midspan response is the one of a calculation made at 150 rad/s directly,
// and the modal sum P·2/(ρAL)·Σ 1/(ωj² − ω²) over the odd modes gives
// 2.800e-3 m (ω1 = 184.2 rad/s). The solver adds shear deformation
// (π²EI/(L²GA) = 5.3e-3) and rotary inertia ((πr/L)² = 2.1e-3), which lower
// ω1² by about 0.7 % and so raise the response at 150 rad/s by about 2 %
// (2.86e-3 m): within 3 %.
TEST_F(MainWindowKeys, AFrequencyStepCalculatesAsAFreshCalculationWould)
{
    Open(WriteProject(QStringLiteral("Harmonic.kzt"), HarmonicBeam));
    ASSERT_TRUE(model.State.Calculated);
    form->D_eW->setText(QStringLiteral("50"));
    CalculationCounter calculations(*form);
    Press(Qt::Key_Plus, Qt::ControlModifier);
    ASSERT_EQ(form->eW->text(), QStringLiteral("150"));
    EXPECT_EQ(calculations.Count, 1);
    const size_t midspan = 20;
    ASSERT_GT(model.Beam.Built().Records.size(), midspan);
    ASSERT_DOUBLE_EQ(model.Beam.Built().Records[midspan].Station, 2.0);
    const double stepped =
        static_cast<double>(model.Beam.Built().Records[midspan].NodeDisplacements[1].Re);

    Model direct;
    sections::MakeSingleBeam(
        direct,
        {{"0;0;4;0;0;0;0;40;7850;2.1e11;8.1e10;0;0;", "0;J;0.02;0;6.6667e-5;6.6667e-5;0;0;0;0;1;",
          "0;8;0;1e99;1e99;1e99;1e99;0;0;", "0;8;4;0;1e99;1e99;1e99;0;0;", "0;q;2;0;10000;0;"}});
    direct.View.eW = QStringLiteral("150");
    direct.Beam.BuildMember(direct.View, LoadPass::Harmonic, AfterBuild::KeepScheme);
    ASSERT_TRUE(direct.Beam.Recalculate());
    const double fresh =
        static_cast<double>(direct.Beam.Built().Records[midspan].NodeDisplacements[1].Re);

    EXPECT_NEAR(stepped, fresh, 1e-9 * std::fabs(fresh));
    EXPECT_NEAR(std::fabs(stepped), 2.800e-3, 0.03 * 2.800e-3);
}

// Esc leaves member edit mode and removes no member that has sections, also
// while the member list is disabled: list and model stay in step.
TEST_F(MainWindowKeys, EscKeepsAMemberWithSections)
{
    Open(CopyExample(QStringLiteral("TwoStoreyFrame.kztr")));
    form->BT_List->setCurrentRow(2);
    form->BT_ListClick();
    form->BT_ListDblClick();
    ASSERT_TRUE(model.State.MemberEditMode);
    form->gB_1->setEnabled(false);
    Focus(*form->e_01);
    Press(Qt::Key_Escape);
    EXPECT_FALSE(model.State.MemberEditMode);
    EXPECT_EQ(model.Store.MemberCount(), 4);
    EXPECT_EQ(model.Store.MasterMemberCount(), 4);
    EXPECT_EQ(form->BT_List->count(), 5);
    EXPECT_EQ(form->focusWidget(), form->BT_List);
}

// F9 shows the oscillation player for a single beam at a frequency above 0.
TEST_F(MainWindowKeys, F9ShowsThePlayerOnlyAboveZero)
{
    Open(CopyExample(QStringLiteral("SimpleBeamHarmonic.kzt")));
    int shown = 0;
    form->SetOscillationPlayer([&] { ++shown; });
    Press(Qt::Key_F9);
    EXPECT_EQ(shown, 1);
    for (const char *text : {"0", "-5", "", "x"}) {
        form->eW->setText(QLatin1String(text));
        Press(Qt::Key_F9);
        EXPECT_EQ(shown, 1) << text;
    }
    form->eW->setText(QStringLiteral("0,5"));
    Press(Qt::Key_F9);
    EXPECT_EQ(shown, 2);

    CloseWindow();
    Open(CopyExample(QStringLiteral("TwoStoreyFrame.kztr")));
    form->SetOscillationPlayer([&] { ++shown; });
    form->eW->setText(QStringLiteral("100"));
    Press(Qt::Key_F9);
    EXPECT_EQ(shown, 2) << "a frame overview has no one member to animate";
}

// F5: the settings dialog filled from the window, and its OK applied.
TEST_F(MainWindowKeys, F5TakesOverTheSettingsDialogsValues)
{
    Open(CopyExample(QStringLiteral("SimpleBeamHarmonic.kzt")));
    SettingsDialogValues shown;
    form->SetSettingsDialog([&](SettingsDialogValues &values) {
        shown = values;
        values.WorkDir = QStringLiteral("/data/other/");
        values.View = {QStringLiteral("60"), QStringLiteral("280"), QStringLiteral("120"),
                       QStringLiteral("70")};
        values.Colours[2] = 0x0000FF;
        values.WideLines = true;
        values.UiLanguage = LanguageGerman;
        return true;
    });
    CalculationCounter calculations(*form);
    Press(Qt::Key_F5);

    EXPECT_EQ(shown.View, (std::array<QString, 4>{"50", "300", "80", "90"}));
    EXPECT_EQ(shown.WorkDir, folder.Path() + QStringLiteral("/data/"));
    EXPECT_EQ(shown.UiLanguage, LanguageEnglish);
    EXPECT_FALSE(shown.WideLines);

    EXPECT_EQ(model.State.WorkDir, QStringLiteral("/data/other/"));
    EXPECT_EQ(form->e_01->text(), QStringLiteral("60"));
    EXPECT_EQ(form->e_03->text(), QStringLiteral("120"));
    EXPECT_EQ(form->e_0x->text(), QStringLiteral("0"));
    EXPECT_EQ(form->CurrentOy(), 280);
    EXPECT_EQ(form->CurrentM(), 120);
    EXPECT_EQ(form->DiagramPenWidth(), 2);
    EXPECT_EQ(form->ResultColours()[2], 0x0000FFu);
    EXPECT_EQ(model.State.LanguageIndex, LanguageGerman);
    EXPECT_EQ(form->sb_B->text(), QStringLiteral("Berechnen"));
    EXPECT_EQ(calculations.Count, 1);
    SettingsStore store;
    EXPECT_EQ(store.ReadString(QStringLiteral("eA_5")), QStringLiteral("120"));
    EXPECT_EQ(store.ReadInteger(QStringLiteral("t_L")), 2);

    // Cancel changes nothing.
    form->SetSettingsDialog([](SettingsDialogValues &values) {
        values.View[2] = QStringLiteral("999");
        return false;
    });
    Press(Qt::Key_F5);
    EXPECT_EQ(form->e_03->text(), QStringLiteral("120"));
}

} // namespace
