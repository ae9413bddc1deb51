// The table editor driven offscreen: a member loaded into its grids and
// panel, the panel's rules on values and shapes, the cross-section dialog,
// the keys of the section grid, and the faults it must not have: the work
// discarded when a child window comes in front, a row entered without being
// selected, dimensions lost on selection, a cross-section written over
// another record, unchecked cells, offsets rounded away, test files in the
// current folder, and a model changed by Cancel.
#include "CellGrid.h"
#include "HelpPage.h"
#include "LanguageTexts.h"
#include "Model.h"
#include "QtPrinters.h"
#include "SectionPanelRules.h"
#include "TA_Stutze.h"
#include "TBearbeiten.h"
#include "TBelastung.h"
#include "TBesonderheiten.h"
#include "TDEingabe.h"
#include "TK_Einfluss.h"
#include "TQuerschnitt.h"
#include "TStutze.h"
#include "TWiderstand.h"
#include "WidgetColours.h"
#include "support/DialogTestKit.h"
#include "support/GridCheck.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// Icons are read from the build's binary folder; the trailing slash lets a bare file name such as
// "Z_00.bmp" be appended directly.
const QString IconDir = QStringLiteral(STREVIK_BIN_DIR "/Ico/");

// Converting every loaded bitmap to one pixel format lets it be compared with the editor's
// StartImage by equality.
QImage Icon(const QString &name)
{
    return QImage(IconDir + name).convertToFormat(QImage::Format_RGB32);
}

// Section 0: 3 m straight, values given directly with Ip "0", a support at
// 1.5 with kinematic loads at "1.5" and "1.50", loads written without their
// option field, a blank field, a short support, profile references in both
// forms. Section 1: a rectangle 120 x 60 mm, a rigid support, a force.
// Section 2: no cross-section record, a prop.
const QStringList Section0{
    "0;0;3;0;0;0;0;6;7850;2.1e11;8.1e10;0;0;",
    "0;J;5e-3;0;6.667e-5;1.667e-5;12;0.0282;0.0044;0;1;",
    "0;8;1.5;1e9;2e9;3e9;0;0;0;",
    "0;q;1;0;-1000;0;",
    "0;o;0;0;-500;0;0;0;0;0;-500;0;0;0;0;",
    "0;w;1.5;0;0.01;0;",
    "0;w;1.50;0;0.02;0;",
    "0;p>a>b;",
    "p>c>d;",
    "0;m;2; ;100;0;S;",
    "0;7;2.5;",
};
// Section 1's shape record holds the shape code 1, then ten start dimensions (H = 120, B = 60 mm),
// a variable flag (0 here), ten end dimensions and the torsion factor. The I-section records
// further down follow the same layout.
const QStringList Section1{
    "1;0;2;0;0;0;0;4;7850;2.1e11;8.1e10;0;0;",
    "1;z;1;120;0;60;0;0;0;0;0;0;0;0;120;0;60;0;0;0;0;0;0;0;1;",
    "1;6;0;1e99;1e99;1e99;1e99;1e99;1e99;",
    "1;q;2;0;-500;0;A;",
};
// Section 2 has no J or z record, so the editor finds no cross-section for it
// (CrossSectionRecordIndex -1), and its prop sits at record index 1.
const QStringList Section2{
    "2;0;1;0;0;0;0;2;7850;2.1e11;8.1e10;0;0;",
    "2;7;0.5;0;1e9;1e9;0;0;0;",
};

// Builds a plain one-metre geometry record for the given section number. It is used wherever only
// the number of sections or rows matters.
QString Geometry(int section)
{
    return QStringLiteral("%1;0;1;0;0;0;0;2;7850;2.1e11;8.1e10;0;0;").arg(section);
}

// Value labels and formatted fields may carry a leading space, as in " 8.33e-5", so label texts
// are compared trimmed.
QString Trimmed(const QLabel *label)
{
    return label->text().trimmed();
}

// Stands for what the chooser returns for a 200 x 100 mm rectangle with equal ends and torsion
// factor 0.8. Its area is 0.2 * 0.1 = 2.000e-2, which is the value the panel's L_01 then shows.
SectionChoice RectangleChoice()
{
    SectionChoice choice;
    choice.SectionMode = 1;
    choice.StartDimensions = {"200", "0", "100", "0", "0", "0", "0", "0", "0", "0"};
    choice.EndDimensions = choice.StartDimensions;
    choice.TorsionFactor = "0.8";
    return choice;
}

// Leaves SectionMode at its default and gives the values directly, area first. Stored, this
// becomes a J record whose area field is "2e-2".
SectionChoice DirectChoice()
{
    SectionChoice choice;
    choice.Values = {"2e-2", "6.667e-5", "1.667e-5", "0", "0", "0", "0"};
    choice.TorsionFactor = "1";
    return choice;
}

// Members are initialised in declaration order. The service folder, model, recorders, chooser and
// exchange therefore exist before `context` is built from them, and the editor is built last from
// that context.
class TableEditor : public ::testing::Test
{
protected:
    // German is set because the prompts and captions compared below are German. The service folder
    // points at a temporary directory, so any files the editor writes stay inside it.
    void SetUp() override
    {
        ASSERT_TRUE(service.isValid());
        model.State.LanguageIndex = LanguageGerman;
        model.State.ServiceDir = service.path();
        editor.SetChooser(&chooser);
        Load({Section0, Section1, Section2});
    }

    void TearDown() override { editor.hide(); }

    // Resets the model to one member and gives it these section records and profiles. Tests call
    // it again and then Open() to start the editor on different data.
    void Load(const std::vector<QStringList> &sections,
              const std::vector<SectionProfile> &profiles = {})
    {
        model.Store.ResetModel(true);
        model.Store.AppendMember();
        model.Store.SectionRecords(0) = sections;
        model.Store.SectionProfiles(0) = profiles;
        model.Store.CurrentMember = 0;
    }

    // As the main window opens it.
    void Open()
    {
        // The window must be active before focus is checked. Several tests assert which cell holds
        // the focus right after opening.
        editor.PrepareBearbeitenForm();
        editor.show();
        editor.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
    }

    // Types into a cell or edit and leaves it for the profile button.
    void Type(QLineEdit *edit, const QString &text)
    {
        // setText alone does not make the editor take the value. Moving the focus away to the
        // profile button is what hands the text over, the same way a user leaving the cell would.
        edit->setFocus(Qt::MouseFocusReason);
        edit->setText(text);
        editor.sb_W->setFocus(Qt::MouseFocusReason);
    }

    // Clicks column 2 of the section's row, which is how a user selects a section.
    void Select(int section) { QTest::mouseClick(editor.SectionCell(section, 2), Qt::LeftButton); }

    const EditorWorkTables &Work() const { return editor.Work(); }
    QString Field(int section, int record, int field) const
    {
        return Work().Field(section, record, field);
    }

    QTemporaryDir service;
    Model model;
    RecordingPrompt prompt;
    RecordingDesktop desktop;
    FakeChooser chooser;
    ProfileExchange exchange;
    // The recording prompt is passed by pointer, so every message the editor shows lands in
    // prompt.Texts and prompt.Captions, where the tests count and inspect them.
    DialogContext context = TestContext(model, desktop, exchange, &prompt, IconDir);
    TBearbeiten editor{context};
};

TEST_F(TableEditor, OpensOnTheFirstSectionOfTheMember)
{
    Open();
    ASSERT_EQ(editor.sb_V->RowCount(), 3);
    EXPECT_EQ(editor.SectionCell(0, 1)->objectName(), "eV_01");
    EXPECT_EQ(editor.SectionCell(0, 1)->text(), "3");
    EXPECT_EQ(editor.SectionCell(1, 4)->text(), "4");
    EXPECT_EQ(editor.sb_V->Row(2)->objectName(), "p_02");
    // With three sections the grid needs no vertical bar, and the panel keeps its base width of
    // 740.
    EXPECT_EQ(editor.p_V->width(), 740);
    EXPECT_EQ(editor.focusWidget(), editor.SectionCell(0, 1));
    EXPECT_EQ(editor.SelectedSection, 0);
    EXPECT_EQ(EditColour(*editor.SectionCell(0, 0)), 0x0000FFu);
    EXPECT_EQ(FontColour(*editor.SectionCell(1, 0)), 0x0000FFu);

    // Supports: the one at 1.5 and the short one, "0" where it ends.
    ASSERT_EQ(editor.sb_S->RowCount(), 2);
    EXPECT_EQ(editor.SupportCell(0, 0)->objectName(), "eS_00");
    // SupportCell column c shows field c + 1 of the record. The short "0;7;2.5;" record therefore
    // shows "2.5" in column 1 and "0" in column 3, where it has no fields.
    EXPECT_EQ(editor.SupportCell(0, 1)->text(), "1.5");
    EXPECT_EQ(editor.SupportCell(1, 1)->text(), "2.5");
    EXPECT_EQ(editor.SupportCell(1, 3)->text(), "0");
    // HelpContext holds the row's record index in the section. The short support is the eleventh
    // record of Section0, which makes it index 10.
    EXPECT_EQ(editor.SupportCell(1, 0)->property("HelpContext").toInt(), 10);
    EXPECT_TRUE(editor.s_9->isVisible());

    // Loads: "A" appended where the option was left out, "0" for the blank.
    ASSERT_EQ(editor.sb_B->RowCount(), 5);
    // Load rows follow record order: q, o, w at "1.5", w at "1.50", m. Row 4 is the m record,
    // whose blank field is shown as "0".
    EXPECT_EQ(editor.LoadCell(0, 0)->text(), "q");
    EXPECT_EQ(editor.LoadCell(0, 5)->text(), "A");
    EXPECT_EQ(FontColour(*editor.LoadCell(0, 5)), 0x0000FFu);
    EXPECT_EQ(editor.LoadCell(4, 2)->text(), "0");
    EXPECT_EQ(editor.LoadCell(4, 5)->text(), "S");
    EXPECT_EQ(FontColour(*editor.LoadCell(4, 5)), 0xFF0080u);
    // The kinematic load at "1.5" shares its support's position text, and its position cell is
    // read-only. ASupportsPositionStaysOnItsSectionAndTakesItsLoads shows it moving along with the
    // support.
    EXPECT_TRUE(editor.LoadCell(2, 1)->isReadOnly());
    // The distributed load fills its panel; its row has no position or values.
    EXPECT_FALSE(editor.LoadCell(1, 1)->isEnabled());
    EXPECT_EQ(editor.LoadCell(1, 1)->text(), "");
    EXPECT_TRUE(editor.p_O->isVisible());
    EXPECT_EQ(editor.DistributedLoadEdits[1]->text(), "-500");
    EXPECT_EQ(editor.DistributedLoadEdits[7]->text(), "-500");
    EXPECT_FALSE(editor.O_b3->isVisible());

    // The panel: values given directly, Ip as Iu + Iv, the offsets as stored.
    EXPECT_TRUE(editor.pE_E->isVisible());
    EXPECT_FALSE(editor.pp->isVisible());
    // The stored Ip is "0", so the panel shows Iu + Iv = 6.667e-5 + 1.667e-5 = 8.334e-5, formatted
    // in three digits as " 8.33e-5". The same text is written back into the record's field.
    EXPECT_EQ(editor.Panel.eS07->text(), " 8.33e-5");
    EXPECT_EQ(Field(0, 1, ValuesPolarField), " 8.33e-5");
    EXPECT_EQ(editor.Panel.eS05->text(), "0.0282");
    EXPECT_EQ(editor.Panel.eS06->text(), "0.0044");
    EXPECT_EQ(editor.Panel.ML_2->text(), "Ip  =");
    EXPECT_EQ(editor.StartImage(), Icon("Z_00.bmp"));
    EXPECT_FALSE(Work().EditorModified);
}

TEST_F(TableEditor, TheGridsWidenForTheirScrollBars)
{
    std::vector<QStringList> sections;
    QStringList first{Geometry(0)};
    for (int i = 0; i < 4; ++i) {
        // QString::arg with a double uses the shortest form, so the positions read "0", "0.25",
        // "0.5" and "0.75".
        first.append(QStringLiteral("0;8;%1;1;1;1;0;0;0;").arg(i * 0.25));
        first.append(QStringLiteral("0;q;%1;0;1;0;A;").arg(i * 0.25));
    }
    sections.push_back(first);
    for (int s = 1; s < 12; ++s)
        sections.push_back({Geometry(s)});
    Load(sections);
    Open();
    // Twelve sections need a vertical bar. Each panel grows by the same 19 pixels: 759 - 740, 624
    // - 605 and 414 - 395.
    EXPECT_EQ(editor.p_V->width(), 759);
    EXPECT_EQ(editor.p_S->width(), 624);
    EXPECT_EQ(editor.p_B->width(), 414);
    // Object names join row and column with no separator. Section 11, column 0 therefore becomes
    // "eV_110", next to "eV_01" for section 0, column 1.
    EXPECT_EQ(editor.SectionCell(11, 0)->objectName(), "eV_110");
    EXPECT_EQ(editor.SectionCell(11, 9)->objectName(), "eV_119");
    // Twelve sections, four supports, four loads: each grid shows all its
    // columns without a bar across, and its bar reaches the last row.
    ASSERT_EQ(editor.sb_S->RowCount(), 4);
    ASSERT_EQ(editor.sb_B->RowCount(), 4);
    for (CellGrid *grid : {editor.sb_V, editor.sb_S, editor.sb_B})
        EXPECT_EQ(GridFaults(*grid), QStringList());
    // Tabbing to the last cell of the last section scrolls it into view,
    // and nothing moves sideways.
    editor.SectionCell(11, 8)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(editor.SectionCell(11, 8), Qt::Key_Tab);
    EXPECT_EQ(editor.focusWidget(), editor.SectionCell(11, 9));
    EXPECT_EQ(editor.sb_V->horizontalScrollBar()->value(), 0);
    EXPECT_GT(editor.sb_V->verticalScrollBar()->value(), 0);

    // Reloading three sections and opening again restores the narrower widths, so the widths are
    // worked out anew on every Open.
    Load({{Geometry(0)}, {Geometry(1)}, {Geometry(2)}});
    Open();
    EXPECT_EQ(editor.p_V->width(), 740);
    EXPECT_EQ(editor.p_S->width(), 605);
    EXPECT_EQ(editor.p_B->width(), 395);
    EXPECT_EQ(GridFaults(*editor.sb_V), QStringList());
    EXPECT_FALSE(editor.sb_V->verticalScrollBar()->isVisible());
}

TEST_F(TableEditor, AShapeSectionShowsItsValuesAtBothEnds)
{
    Open();
    Select(1);
    EXPECT_EQ(editor.SelectedSection, 1);
    EXPECT_TRUE(editor.pp->isVisible());
    EXPECT_FALSE(editor.pE_E->isVisible());
    EXPECT_EQ(editor.Panel.a_00->text(), "H");
    EXPECT_EQ(editor.Panel.a_01->text(), "B");
    EXPECT_EQ(editor.Panel.eA_00->text(), "120");
    EXPECT_EQ(editor.Panel.eA_01->text(), "60");
    EXPECT_TRUE(editor.Panel.eA_01->isEnabled());
    EXPECT_FALSE(editor.Panel.eA_05->isEnabled()); // a solid rectangle has no wall
    EXPECT_FALSE(editor.Panel.eB_00->isEnabled()); // not variable
    EXPECT_TRUE(editor.Panel.eS_K->isReadOnly());
    // H = 0.12 m, B = 0.06 m: S = BH = 7.2e-3, Iu = BH^3/12 = 8.64e-6,
    // Iv = HB^3/12 = 2.16e-6, Ip = Iu + Iv = 1.08e-5 (exact in four digits).
    for (const auto *labels : {&editor.Panel.StartValueLabels, &editor.Panel.EndValueLabels}) {
        EXPECT_EQ(Trimmed((*labels)[0]), "7.200e-3");
        EXPECT_EQ(Trimmed((*labels)[1]), "8.640e-6");
        EXPECT_EQ(Trimmed((*labels)[2]), "2.160e-6");
        EXPECT_EQ(Trimmed((*labels)[3]), "1.080e-5");
    }
    EXPECT_EQ(editor.Panel.ML_2->text(), "Ip  =");
    // Section 1 has shape code 1, and its picture is Z_1.bmp, named after that code.
    EXPECT_EQ(editor.StartImage(), Icon("Z_1.bmp"));
    // The section's own supports and loads.
    ASSERT_EQ(editor.sb_S->RowCount(), 1);
    EXPECT_EQ(editor.SupportCell(0, 2)->text(), "1e99");
    ASSERT_EQ(editor.sb_B->RowCount(), 1);
    EXPECT_EQ(editor.LoadCell(0, 3)->text(), "-500");
    EXPECT_FALSE(Work().EditorModified);
}

TEST_F(TableEditor, AThinWalledShapeIsDrawnWithItsTorsionConstant)
{
    // An I of 200 x 100 mm with walls of 10 mm, drawn by its outline.
    Load({{Geometry(0),
           "0;z;11;200;10;50;10;50;10;50;10;50;10;0;200;10;50;10;50;10;50;10;50;10;1;"}});
    Open();
    // For this thin-walled shape the fourth value is labelled Ik, not Ip. The picture is drawn
    // from the outline (165 x 210) rather than taken from Z_11.bmp.
    EXPECT_EQ(editor.Panel.ML_2->text(), "Ik  =");
    EXPECT_TRUE(editor.Panel.LL1->isVisible());
    EXPECT_NE(editor.StartImage(), Icon("Z_11.bmp"));
    EXPECT_EQ(editor.StartImage().size(), QSize(165, 210));
}

TEST_F(TableEditor, AMissingShapePictureShowsTheEmptyCross)
{
    // Only the empty-cross picture is copied into the folder, so the rectangle's Z_1.bmp is
    // absent. The context changes after the editor was built, which means the editor must read the
    // icon folder when it draws.
    QTemporaryDir icons;
    ASSERT_TRUE(QFile::copy(IconDir + "Z_00.bmp", icons.path() + "/Z_00.bmp"));
    context.IconDir = icons.path() + "/";
    Open();
    Select(1);
    EXPECT_EQ(editor.StartImage(), Icon("Z_00.bmp"));
}

TEST_F(TableEditor, DirectValuesWhenLeft)
{
    Open();
    Type(editor.Panel.eS04, "-120");
    // An angle of -120 is limited to -90 and written with two decimals. The label L_14 and the
    // record field show the same text.
    EXPECT_EQ(editor.Panel.eS04->text(), "-90.00");
    EXPECT_EQ(editor.Panel.L_14->text(), "-90.00");
    EXPECT_EQ(Field(0, 1, ValuesAngleField), "-90.00");
    EXPECT_TRUE(Work().EditorModified);

    // Not a number: said, and the record and the edit keep the old text.
    Type(editor.Panel.eS01, "1e");
    ASSERT_EQ(prompt.Texts.size(), 1);
    // A text that is not a number gets a prompt starting with the value's name. The edit and the
    // record keep "5e-3".
    EXPECT_TRUE(prompt.Texts[0].startsWith("S:")) << prompt.Texts[0].toStdString();
    EXPECT_EQ(editor.Panel.eS01->text(), "5e-3");
    EXPECT_EQ(Field(0, 1, ValuesAreaField), "5e-3");

    Type(editor.Panel.eS01, "-6e-3");
    // A negative area is stored as its magnitude, formatted in four digits with a leading space:
    // -6e-3 becomes " 6.000e-3".
    EXPECT_EQ(Field(0, 1, ValuesAreaField), " 6.000e-3");
}

TEST_F(TableEditor, OffsetsKeepTheirTextAndTorsionFactorsHaveTheirFloor)
{
    Open();
    Type(editor.Panel.eS06, "0.0045");
    EXPECT_EQ(editor.Panel.eS06->text(), "0.0045");
    // Offset texts go into the record exactly as typed, with no rounding. Changing Bck leaves Nck
    // alone, and switching sections away and back shows both as stored.
    EXPECT_EQ(Field(0, 1, ValuesBckField), "0.0045");
    EXPECT_EQ(Field(0, 1, ValuesNckField), "0.0282");
    Select(1);
    Select(0);
    EXPECT_EQ(editor.Panel.eS05->text(), "0.0282");
    EXPECT_EQ(editor.Panel.eS06->text(), "0.0045");

    Type(editor.Panel.eS_K, "0");
    // For values given directly, a torsion factor of 0 is accepted and stored formatted. A typed
    // "2e-5" is kept as written.
    EXPECT_EQ(Field(0, 1, ValuesTorsionFactorField), " 0.00e+0");
    Type(editor.Panel.eS_K, "2e-5");
    EXPECT_EQ(Field(0, 1, ValuesTorsionFactorField), "2e-5");

    Select(1);
    Type(editor.Panel.e_Jk, "0");
    // For a shape section, a torsion factor of 0 is raised to 1.00e-3 and mirrored in eS_K and the
    // record. The OK button appears because the shape still has to be applied.
    EXPECT_EQ(editor.Panel.e_Jk->text(), " 1.00e-3");
    EXPECT_EQ(editor.Panel.eS_K->text(), " 1.00e-3");
    EXPECT_EQ(Field(1, 1, ShapeTorsionFactorField), " 1.00e-3");
    EXPECT_TRUE(editor.sb_OK->isVisible());
}

TEST_F(TableEditor, ClearingVariableCopiesTheStartDimensions)
{
    Load({{Geometry(0),
           "0;z;11;200;10;50;10;50;10;50;10;50;10;1;300;12;60;12;60;12;60;12;60;12;1;"}});
    Open();
    EXPECT_TRUE(editor.Panel.cb_2->isChecked());
    EXPECT_EQ(editor.Panel.eB_00->text(), "300");
    EXPECT_TRUE(editor.Panel.eB_00->isEnabled());
    // Clearing Variable copies each start dimension into its end edit and disables the end edits.
    // The record changes only when sb_OK is clicked. After that the variable field reads "0", the
    // end dimensions begin with 200 and 10, and the focus goes to e_Jk.
    editor.Panel.cb_2->click();
    for (int e = 0; e < 10; ++e) {
        EXPECT_EQ(editor.Panel.EndDimEdits[e]->text(), editor.Panel.StartDimEdits[e]->text()) << e;
        EXPECT_FALSE(editor.Panel.EndDimEdits[e]->isEnabled()) << e;
    }
    EXPECT_TRUE(editor.sb_OK->isVisible());
    editor.sb_OK->click();
    EXPECT_FALSE(editor.sb_OK->isVisible());
    EXPECT_EQ(Field(0, 1, ShapeVariableField), "0");
    EXPECT_EQ(Field(0, 1, ShapeEndField), "200");
    EXPECT_EQ(Field(0, 1, ShapeEndField + 1), "10");
    EXPECT_EQ(editor.focusWidget(), editor.Panel.e_Jk);
}

TEST_F(TableEditor, ATurnedShapeIsNamedAsItsShapeAndTurnedInTheDialog)
{
    Load({{Geometry(0), "0;z;72;200;0;100;0;0;0;0;0;0;0;0;200;0;100;0;0;0;0;0;0;0;1;"}});
    // The real cross-section dialog is used here. Its modal run is scripted, and Cancel (b2) ends
    // it, so the record must stay at code 72 and the editor unmodified.
    TQuerschnitt dialog(context);
    ScriptedModal modal;
    context.Modal = modal.Call();
    editor.SetChooser(&dialog);
    Open();
    EXPECT_EQ(editor.EditorShapeCode, 72);
    EXPECT_EQ(editor.Panel.a_00->text(), "H");
    EXPECT_EQ(editor.Panel.a_01->text(), "D");
    EXPECT_FALSE(editor.Panel.eA_06->isEnabled());

    bool turned = false;
    int mode = 0;
    modal.Then([&](QDialog &shown) {
        auto &querschnitt = static_cast<TQuerschnitt &>(shown);
        turned = querschnitt.cb_D->isChecked();
        mode = querschnitt.SectionMode;
        querschnitt.b2->click();
    });
    editor.sb_W->click();
    EXPECT_TRUE(turned);
    EXPECT_EQ(mode, 72);
    EXPECT_FALSE(Work().EditorModified);
    EXPECT_EQ(Field(0, 1, ShapeCodeField), "72");
}

TEST_F(TableEditor, TheDialogsChoiceIsStoredAndShown)
{
    Open();
    // An empty answer means the chooser was cancelled, and nothing is changed. The preset handed
    // in still records direct-entry mode and the Ip the editor computed on opening.
    chooser.Answers.push_back(std::nullopt);
    editor.sb_W->click();
    EXPECT_FALSE(Work().EditorModified);
    ASSERT_EQ(chooser.Presets.size(), 1u);
    EXPECT_EQ(chooser.Presets[0].SectionMode, DirectEntryMode);
    EXPECT_EQ(chooser.Presets[0].Values[3], " 8.33e-5");

    // The rectangle replaces record 1 in place. The record count stays at Section0's eleven, and
    // the panel shows the new area 2.000e-2.
    chooser.Answers.push_back(RectangleChoice());
    editor.sb_W->click();
    EXPECT_EQ(Work().Kind(0, 1), "z");
    EXPECT_EQ(Field(0, 1, ShapeStartField), "200");
    EXPECT_EQ(Field(0, 1, ShapeTorsionFactorField), "0.8");
    EXPECT_TRUE(Work().EditorModified);
    EXPECT_EQ(editor.EditorShapeCode, 1);
    EXPECT_TRUE(editor.pp->isVisible());
    EXPECT_EQ(Trimmed(editor.Panel.L_01), "2.000e-2");
    // The supports and loads stay with their section.
    EXPECT_EQ(editor.sb_S->RowCount(), 2);
    EXPECT_EQ(Work().RecordCount(0), Section0.size());
}

TEST_F(TableEditor, ASectionWithoutCrossSectionGetsOneAfterItsGeometry)
{
    Open();
    Select(2);
    // Without a cross-section record, the panel offers values given directly with a torsion factor
    // of "1" and the empty-cross picture.
    EXPECT_EQ(editor.CrossSectionRecordIndex, -1);
    EXPECT_TRUE(editor.pE_E->isEnabled());
    EXPECT_EQ(editor.Panel.eS_K->text(), "1");
    EXPECT_EQ(editor.StartImage(), Icon("Z_00.bmp"));
    // The dialog opens on values given directly.
    chooser.Answers.push_back(DirectChoice());
    editor.sb_W->click();
    ASSERT_EQ(chooser.Presets.size(), 1u);
    EXPECT_EQ(chooser.Presets[0].SectionMode, DirectEntryMode);
    // The chosen values become a new record at index 1, right after the geometry. This pushes the
    // prop to index 2, which its row's HelpContext now shows. The value typed into its Ck cell
    // goes to the prop's field 4, not to the new record.
    ASSERT_EQ(Work().RecordCount(2), 3);
    EXPECT_EQ(Work().Kind(2, 1), "J");
    EXPECT_EQ(Field(2, 1, ValuesAreaField), "2e-2");
    // The prop is untouched and its row follows it.
    EXPECT_EQ(Work().EditFieldTable[2][2],
              QStringList({"2", "7", "0.5", "0", "1e9", "1e9", "0", "0", "0"}));
    EXPECT_EQ(editor.SupportCell(0, 0)->property("HelpContext").toInt(), 2);
    Type(editor.SupportCell(0, 3), "5e8");
    EXPECT_EQ(Field(2, 2, 4), "5e8");
    EXPECT_EQ(Field(2, 1, 4), "6.667e-5");
}

TEST_F(TableEditor, AValueTypedForASectionWithoutCrossSectionGivesItOne)
{
    Open();
    Select(2);
    Type(editor.Panel.eS01, "3e-3");
    ASSERT_EQ(Work().RecordCount(2), 3);
    // Typing a value also creates the J record, filling the other values with "0" and the torsion
    // factor with "1". A second value then updates that same record, so the count stays 3.
    EXPECT_EQ(Work().EditFieldTable[2][1],
              QStringList({"2", "J", " 3.000e-3", "0", "0", "0", "0", "0", "0", "0", "1"}));
    EXPECT_EQ(Work().Kind(2, 2), "7");
    EXPECT_EQ(editor.CrossSectionRecordIndex, 1);
    Type(editor.Panel.eS02, "1e-6");
    EXPECT_EQ(Work().RecordCount(2), 3);
    EXPECT_EQ(Field(2, 1, ValuesIuField), " 1.000e-6");
}

TEST_F(TableEditor, EnteringAnotherSectionsRowSelectsIt)
{
    Open();
    // Tabbing into a cell of another section selects that section just as a click does. Its
    // supports fill the grid and the panel switches to its shape, with the work left unmodified.
    editor.SectionCell(1, 3)->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(editor.SelectedSection, 1);
    EXPECT_EQ(EditColour(*editor.SectionCell(1, 0)), 0x0000FFu);
    EXPECT_EQ(EditColour(*editor.SectionCell(0, 0)), PaletteWindowColour());
    ASSERT_EQ(editor.sb_S->RowCount(), 1);
    EXPECT_EQ(editor.SupportCell(0, 0)->text(), "6");
    EXPECT_TRUE(editor.pp->isVisible());
    EXPECT_FALSE(Work().EditorModified);
}

TEST_F(TableEditor, UpAndDownInTheSectionGrid)
{
    Open();
    QTest::keyClick(editor.SectionCell(0, 2), Qt::Key_Down);
    EXPECT_EQ(editor.SelectedSection, 1);
    EXPECT_EQ(editor.focusWidget(), editor.SectionCell(1, 2));
    QTest::keyClick(editor.SectionCell(1, 2), Qt::Key_Down);
    EXPECT_EQ(editor.SelectedSection, 2);
    // The last row stays the last.
    QTest::keyClick(editor.SectionCell(2, 2), Qt::Key_Down);
    EXPECT_EQ(editor.SelectedSection, 2);
    QTest::keyClick(editor.SectionCell(2, 2), Qt::Key_Up);
    EXPECT_EQ(editor.SelectedSection, 1);

    std::vector<QStringList> nine;
    for (int s = 0; s < 9; ++s)
        nine.push_back({Geometry(s)});
    Load(nine);
    Open();
    QTest::keyClick(editor.SectionCell(0, 1), Qt::Key_Down);
    EXPECT_EQ(editor.SelectedSection, 0);
    editor.SectionCell(4, 1)->setFocus();
    QTest::keyClick(editor.SectionCell(4, 1), Qt::Key_Up);
    EXPECT_EQ(editor.SelectedSection, 3);
}

TEST_F(TableEditor, DimensionsTypedAreAppliedBeforeAnotherSectionIsShown)
{
    Open();
    Select(1);
    Type(editor.Panel.eA_00, "150");
    // While Variable is cleared, the start dimension is mirrored into the end edit. The value is
    // applied to the record only when another section is selected. After that the area becomes
    // 0.15 * 0.06 = 9.000e-3.
    EXPECT_EQ(editor.Panel.eB_00->text(), "150");
    EXPECT_TRUE(editor.sb_OK->isVisible());
    Select(0);
    EXPECT_EQ(editor.SelectedSection, 0);
    EXPECT_EQ(Field(1, 1, ShapeStartField), "150");
    EXPECT_EQ(Field(1, 1, ShapeEndField), "150");
    Select(1);
    EXPECT_EQ(Trimmed(editor.Panel.L_01), "9.000e-3");
}

TEST_F(TableEditor, DimensionsThatDoNotApplyKeepTheSectionShown)
{
    Open();
    Select(1);
    Type(editor.Panel.eA_01, "1e");
    // The pending dimension cannot be applied, so the switch is refused. The prompt names B, and
    // section 1 stays selected with its record, text and support grid unchanged.
    Select(0);
    ASSERT_EQ(prompt.Texts.size(), 1);
    EXPECT_TRUE(prompt.Texts[0].startsWith("B:")) << prompt.Texts[0].toStdString();
    EXPECT_EQ(editor.SelectedSection, 1);
    EXPECT_EQ(Field(1, 1, ShapeStartField + 2), "60");
    EXPECT_EQ(editor.Panel.eA_01->text(), "1e");
    EXPECT_EQ(editor.sb_S->RowCount(), 1);

    // A size that gives no section is said as well.
    Type(editor.Panel.eA_01, "0");
    // A width of 0 gives no cross-section. Applying it is refused with a second prompt, and the OK
    // button stays up.
    editor.sb_OK->click();
    EXPECT_EQ(prompt.Texts.size(), 2);
    EXPECT_EQ(Field(1, 1, ShapeStartField + 2), "60");
    EXPECT_TRUE(editor.sb_OK->isVisible());
}

TEST_F(TableEditor, ACellThatIsNotANumberIsSaidAndKeepsItsText)
{
    Open();
    Type(editor.SupportCell(0, 2), "1e");
    ASSERT_EQ(prompt.Texts.size(), 1);
    EXPECT_TRUE(prompt.Texts[0].startsWith("Ck:")) << prompt.Texts[0].toStdString();
    EXPECT_EQ(editor.SupportCell(0, 2)->text(), "1e9");
    EXPECT_EQ(Field(0, 2, 3), "1e9");
    Type(editor.SectionCell(0, 1), "-");
    EXPECT_EQ(prompt.Texts.size(), 2);
    EXPECT_EQ(editor.SectionCell(0, 1)->text(), "3");
    // Distributed-load edit 8 maps to field 11 of the o record, which is record 4. A rejected text
    // leaves "0" there, and a number is then taken as typed.
    Type(editor.DistributedLoadEdits[8], "x");
    EXPECT_EQ(prompt.Texts.size(), 3);
    EXPECT_EQ(Field(0, 4, 11), "0");
    Type(editor.DistributedLoadEdits[8], "-250");
    EXPECT_EQ(Field(0, 4, 11), "-250");
}

TEST_F(TableEditor, ASupportsPositionStaysOnItsSectionAndTakesItsLoads)
{
    Open();
    // A support position beyond the section's 3 m length is limited to " 3.000". The kinematic
    // load whose position text was "1.5" follows it. The one written "1.50" does not, because
    // loads are matched by their text.
    Type(editor.SupportCell(0, 1), "5");
    EXPECT_EQ(editor.SupportCell(0, 1)->text(), " 3.000");
    EXPECT_EQ(Field(0, 2, PositionField), " 3.000");
    EXPECT_EQ(Field(0, 5, PositionField), " 3.000");
    EXPECT_EQ(Field(0, 6, PositionField), "1.50");
    // The load grid shows the renamed load.
    EXPECT_EQ(editor.LoadCell(2, 1)->text(), " 3.000");
    EXPECT_EQ(editor.LoadCell(3, 1)->text(), "1.50");
    Type(editor.LoadCell(0, 1), "-2");
    // A negative load position is raised to "0".
    EXPECT_EQ(Field(0, 3, PositionField), "0");
}

TEST_F(TableEditor, EnteringARowHighlightsIt)
{
    Open();
    editor.SupportCell(1, 2)->setFocus();
    EXPECT_EQ(editor.SelectedSupportRow, 1);
    // Entering any cell of a support or load row selects that row. It also shows the row's delete
    // button, and for supports the offsets button s_08. Leaving for another row resets the earlier
    // row's colour.
    EXPECT_EQ(EditColour(*editor.SupportCell(1, 0)), 0x800000u);
    EXPECT_TRUE(editor.Del_S->isVisible());
    EXPECT_TRUE(editor.s_08->isVisible());
    editor.LoadCell(3, 3)->setFocus();
    EXPECT_EQ(editor.SelectedLoadRow, 3);
    EXPECT_EQ(EditColour(*editor.LoadCell(3, 0)), 0x000080u);
    EXPECT_TRUE(editor.Del_B->isVisible());
    editor.SupportCell(0, 2)->setFocus();
    EXPECT_EQ(EditColour(*editor.SupportCell(1, 0)), PaletteWindowColour());
}

TEST_F(TableEditor, CellsLeftUnchangedModifyNothing)
{
    Open();
    // Entering and leaving a cell without changing it must neither mark the work modified nor
    // raise a prompt.
    for (QLineEdit *cell : {static_cast<QLineEdit *>(editor.SectionCell(0, 2)),
                            static_cast<QLineEdit *>(editor.SupportCell(0, 1)),
                            static_cast<QLineEdit *>(editor.LoadCell(0, 5)),
                            static_cast<QLineEdit *>(editor.Panel.eS01),
                            static_cast<QLineEdit *>(editor.Panel.eS_K)}) {
        cell->setFocus();
        editor.sb_W->setFocus();
    }
    EXPECT_FALSE(Work().EditorModified);
    EXPECT_TRUE(prompt.Texts.isEmpty());
}

TEST_F(TableEditor, ACellEditMarksTheWorkModified)
{
    Open();
    Type(editor.SectionCell(1, 5), "7800");
    // Section grid column 5 maps to field 8 of the geometry record.
    EXPECT_EQ(Field(1, 0, 8), "7800");
    EXPECT_TRUE(Work().EditorModified);
}

TEST_F(TableEditor, AnotherWindowInFrontDiscardsNothing)
{
    Open();
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_EQ(Work().SectionCount(), 3);
    EXPECT_EQ(editor.sb_V->RowCount(), 3);
    other.hide();
    editor.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
    // Since nothing was edited, OK hands back the records exactly as loaded. This differs from
    // OkHandsBackTheJoinedRecords, where rebuilt records carry the added option and the filled
    // blank.
    editor.b1->click();
    EXPECT_EQ(editor.result(), 1);
    EXPECT_EQ(Work().EditedSectionRecords,
              (std::vector<QStringList>{Section0, Section1, Section2}));
}

TEST_F(TableEditor, CancelAfterEditsLeavesTheModelUnchanged)
{
    const std::vector<QStringList> before = model.Store.SectionRecords(0);
    Open();
    Type(editor.SectionCell(0, 1), "4");
    Type(editor.Panel.eS04, "30");
    Type(editor.SupportCell(0, 1), "1");
    chooser.Answers.push_back(RectangleChoice());
    editor.sb_W->click();
    ASSERT_TRUE(Work().EditorModified);
    // Cancel returns 2 and leaves the model as it was before opening, after edits in every grid,
    // the panel and the chooser. It also empties the work tables and grids.
    editor.b2->click();
    EXPECT_EQ(editor.result(), 2);
    EXPECT_FALSE(editor.isVisible());
    EXPECT_EQ(model.Store.SectionRecords(0), before);
    EXPECT_EQ(Work().SectionCount(), 0);
    EXPECT_EQ(editor.sb_V->RowCount(), 0);
    EXPECT_EQ(editor.sb_S->RowCount(), 0);
}

TEST_F(TableEditor, OkHandsBackTheJoinedRecords)
{
    const QStringList profile{"~0.00;0.000;0.000;0;1", "header", "body"};
    Load({Section0, Section1, Section2}, {profile});
    Open();
    chooser.Answers.push_back(RectangleChoice());
    editor.sb_W->click();
    editor.b1->click();
    EXPECT_EQ(editor.result(), 1);
    const std::vector<QStringList> &joined = Work().EditedSectionRecords;
    ASSERT_EQ(joined.size(), 3u);
    // Rebuilt records gain the "A" option where it was missing, store the blank field as "0", and
    // drop the section prefix from profile references. The rectangle appears in its full record
    // layout with torsion factor 0.8.
    EXPECT_EQ(
        joined[0],
        QStringList({Section0[0], "0;z;1;200;0;100;0;0;0;0;0;0;0;0;200;0;100;0;0;0;0;0;0;0;0.8;",
                     "0;8;1.5;1e9;2e9;3e9;0;0;0;", "0;q;1;0;-1000;0;A;",
                     "0;o;0;0;-500;0;0;0;0;0;-500;0;0;0;0;A;", "0;w;1.5;0;0.01;0;A;",
                     "0;w;1.50;0;0.02;0;A;", "p>a>b;", "p>c>d;", "0;m;2;0;100;0;S;", "0;7;2.5;"}));
    EXPECT_EQ(joined[1], Section1);
    EXPECT_EQ(joined[2], Section2);
    // A shape section keeps no profile.
    ASSERT_EQ(Work().EditedSectionProfiles.size(), 3u);
    // The model itself still holds the old records. Only the work tables carry the edited ones.
    EXPECT_EQ(Work().EditedSectionProfiles[0], QStringList());
    EXPECT_EQ(model.Store.SectionRecords(0)[0], Section0);
}

TEST_F(TableEditor, OkAppliesPendingDimensionsOrStaysOpen)
{
    Open();
    Select(1);
    Type(editor.SupportCell(0, 2), "2e99");
    Type(editor.Panel.eA_00, "1e");
    // A dimension that cannot be applied keeps OK from closing the editor. Nothing is handed back,
    // and all typed text and the support value remain. Once the dimension is valid, the same
    // button closes with result 1.
    editor.b1->click();
    EXPECT_TRUE(editor.isVisible());
    EXPECT_EQ(prompt.Texts.size(), 1);
    // Nothing went back; everything typed is still there.
    EXPECT_EQ(Work().EditedSectionRecords,
              (std::vector<QStringList>{Section0, Section1, Section2}));
    EXPECT_EQ(editor.Panel.eA_00->text(), "1e");
    EXPECT_EQ(Field(1, 2, 3), "2e99");
    EXPECT_EQ(editor.sb_V->RowCount(), 3);
    Type(editor.Panel.eA_00, "100");
    editor.b1->click();
    EXPECT_FALSE(editor.isVisible());
    EXPECT_EQ(editor.result(), 1);
}

// Dimensions typed and applied with the mouse, the focus left in the panel:
// the first click on OK commits them, and leaving an edit after the
// computation asks for no second one.
TEST_F(TableEditor, OneClickOnOkAfterAppliedDimensions)
{
    // Types with real key clicks after selecting all, so the editor sees the same events a user's
    // typing would produce.
    const auto type = [](TDEingabe *edit, const char *text) {
        edit->setFocus(Qt::TabFocusReason);
        edit->selectAll();
        QTest::keyClicks(edit, text);
    };
    for (const bool typedAfterwards : {false, true}) {
        Open();
        Select(1);
        type(editor.Panel.eA_00, "150");
        type(editor.Panel.eA_01, "80");
        ASSERT_TRUE(editor.sb_OK->isVisible());
        QTest::mouseClick(editor.sb_OK, Qt::LeftButton);
        EXPECT_FALSE(editor.sb_OK->isVisible());
        // The computation gave the focus to k_Jk; back into a dimension and
        // out again, unchanged.
        editor.Panel.eA_00->setFocus(Qt::MouseFocusReason);
        editor.Panel.e_Jk->setFocus(Qt::MouseFocusReason);
        EXPECT_FALSE(editor.sb_OK->isVisible());
        if (typedAfterwards) type(editor.Panel.eA_01, "90");
        // The press and release are sent separately so the button can be checked between them. It
        // must still be there after the press for the release to complete one click.
        QTest::mousePress(editor.b1, Qt::LeftButton);
        ASSERT_TRUE(editor.b1->isVisible());
        QTest::mouseRelease(editor.b1, Qt::LeftButton);
        EXPECT_FALSE(editor.isVisible());
        EXPECT_EQ(editor.result(), 1);
        EXPECT_EQ(Work().EditedSectionRecords[1][1],
                  typedAfterwards ? "1;z;1;150;0;90;0;0;0;0;0;0;0;0;150;0;90;0;0;0;0;0;0;0;1;"
                                  : "1;z;1;150;0;80;0;0;0;0;0;0;0;0;150;0;80;0;0;0;0;0;0;0;1;");
    }
    EXPECT_TRUE(prompt.Texts.isEmpty());
}

TEST_F(TableEditor, ProfileReferenceFilesGoToServiceFiles)
{
    Open();
    EXPECT_TRUE(QFile::exists(service.path() + "/PoP_Test_0.kztp"));
    EXPECT_TRUE(QFile::exists(service.path() + "/PoP_Test_1.kztp"));
    // The profile reference files land in the service folder and not in the working directory.
    EXPECT_FALSE(QFile::exists(QDir::current().filePath("PoP_Test_0.kztp")));
    editor.reject();

    // A folder that cannot take them does not keep the editor from opening.
    model.State.ServiceDir = service.path() + "/PoP_Test_0.kztp/inside";
    Open();
    EXPECT_EQ(editor.sb_V->RowCount(), 3);
    EXPECT_EQ(editor.sb_S->RowCount(), 2);
}

TEST_F(TableEditor, AStoredProfileIsDrawnAndKeepsOnePlacementLine)
{
    QFile file(QStringLiteral(STREVIK_BIN_DIR "/T_Profile/Channel_200x80.kztp"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList text = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    // The stored profile is one placement line followed by the profile file's lines. Storing it
    // again after the chooser returns it must not add a second placement line.
    const QStringList stored = QStringList{"~0.00;0.010;0.000;0;1"} + text;
    Load({{Geometry(0), "0;J;1e-3;2e-7;1e-6;1e-7;0;0.01;0;0;1;"}}, {stored});
    Open();
    // With a stored profile, the direct-value panel is disabled and the profile is drawn instead
    // of the empty cross.
    EXPECT_FALSE(editor.pE_E->isEnabled());
    EXPECT_NE(editor.StartImage(), Icon("Z_00.bmp"));
    ASSERT_TRUE(exchange.ProfileText);
    EXPECT_EQ(exchange.ProfileText->size(), stored.size() + 1);
    // The dialog hands the profile back unchanged; storing keeps one line.
    chooser.Answers.push_back([&] {
        SectionChoice choice;
        choice.Values = {"1e-3", "1e-6", "1e-7", "2e-7", "0", "0.01", "0"};
        choice.TorsionFactor = "1";
        choice.ProfileText = *exchange.ProfileText;
        return choice;
    }());
    editor.sb_W->click();
    ASSERT_TRUE(Work().EditedSectionProfiles[0]);
    EXPECT_EQ(*Work().EditedSectionProfiles[0], stored);
    EXPECT_FALSE(Work().EditorModified);
}

TEST_F(TableEditor, F1OpensTheHelpPage)
{
    Open();
    QTest::keyClick(&editor, Qt::Key_F1);
    EXPECT_EQ(desktop.Opened.size(), 1);
}

TEST_F(TableEditor, CaptionsFollowTheLanguage)
{
    // Captions can be switched without opening the editor, and switching back restores the German
    // ones.
    editor.ApplyLanguage(LanguageEnglish);
    EXPECT_EQ(editor.gB_3->title().trimmed(), "Supports");
    EXPECT_EQ(editor.b2->text(), "Cancel");
    EXPECT_EQ(editor.Panel.cb_2->text(), "Variable");
    editor.ApplyLanguage(LanguageGerman);
    EXPECT_EQ(editor.gB_1->title().trimmed(), "Abschnitt");
    EXPECT_EQ(editor.Panel.cb_2->text(), "Veränderlich");
}

// --- supports and loads through their dialogs, deleting, the option cell

class TableEditorRecords : public TableEditor
{
protected:
    void SetUp() override
    {
        // Here the editor uses the real support and load dialogs. Their modal runs are scripted,
        // and a temporary program folder stands in for the one that holds U_53.pdf.
        TableEditor::SetUp();
        editor.SetSupportDialogs(&stutze, &belastung);
        context.Modal = modal.Call();
        ASSERT_TRUE(programDir.isValid());
        context.ProgramFolder = programDir.path();
    }

    void TearDown() override
    {
        stutze.hide();
        belastung.hide();
        TableEditor::TearDown();
    }

    // The dialog's inputs as the editor handed them in.
    struct Handed
    {
        // Every field starts at -1, so values that were never set show that the dialog did not
        // run.
        int Kind = -1;
        double L = -1, R = -1, A = -1;
        QString Caption, Unit;
    };
    static Handed HandedOf(const PositionDialog &dialog)
    {
        return {dialog.Kind, dialog.L, dialog.R, dialog.A, dialog.a_1->text(), dialog.a_2->text()};
    }

    QTemporaryDir programDir;
    ScriptedModal modal;
    TStutze stutze{context};
    TBelastung belastung{context};
};

TEST_F(TableEditorRecords, AForceOnAStraightSection)
{
    Open();
    Handed handed;
    modal.ThenOk([&](QDialog &) {
        handed = HandedOf(belastung);
        belastung.eL_0->setText("1.5");
        belastung.eL_02->setText("5000");
    });
    editor.Q_b1->click();
    EXPECT_EQ(handed.Kind, 0);
    // The load dialog is given the section's length, 3 m, as its limit, along with a distance
    // caption in metres.
    EXPECT_EQ(handed.L, 3.0);
    EXPECT_EQ(handed.Unit, "m");
    EXPECT_EQ(handed.Caption, "Entfernung von Bestandteilsanfang");
    // The new force is appended after the eleven records as index 11, with option "A". The load
    // grid grows from five rows to six.
    ASSERT_EQ(Work().RecordCount(0), 12);
    EXPECT_EQ(Work().EditFieldTable[0][11], QStringList({"0", "q", "1.5", "0", "5000", "0", "A"}));
    EXPECT_TRUE(Work().EditorModified);
    ASSERT_EQ(editor.sb_B->RowCount(), 6);
    EXPECT_EQ(editor.LoadCell(5, 1)->text(), "1.5");
    EXPECT_EQ(editor.LoadCell(5, 5)->text(), "A");
}

TEST_F(TableEditorRecords, AMomentOnAnArcIsPlacedByItsAngleAndStaysOnIt)
{
    // An arc section whose geometry gives radius 2 and angle 90. The load dialog receives these as
    // R and A and places the load by angle.
    Load({{"0;1;2;0;0;0;90;8;7850;2.1e11;8.1e10;0;0;", "0;J;1e-2;0;1e-5;1e-5;0;0;0;0;1;"}});
    Open();
    Handed handed;
    modal.Then([&](QDialog &) {
        handed = HandedOf(belastung);
        belastung.eL_05->setText("100");
        belastung.eL_0->setFocus();
        belastung.eL_0->setText("120");
        // Enter confirms without leaving the position.
        QTest::keyClick(belastung.eL_0, Qt::Key_Return);
    });
    editor.M_b2->click();
    EXPECT_EQ(handed.Kind, 1);
    EXPECT_EQ(handed.R, 2.0);
    EXPECT_EQ(handed.A, 90.0);
    EXPECT_EQ(handed.Caption, "Vinkel von Bestandteilsanfang");
    EXPECT_EQ(handed.Unit, "Grad");
    ASSERT_EQ(Work().RecordCount(0), 3);
    EXPECT_EQ(Work().EditFieldTable[0][2],
              QStringList({"0", "m", " 90.000", "0", "100", "0", "A"}));

    // Back on a straight section the dialog names a distance again.
    Load({{Geometry(0)}});
    Open();
    modal.ThenCancel();
    // The dialog is reused for a straight section, so its caption must return to the distance
    // wording.
    editor.Q_b1->click();
    EXPECT_EQ(belastung.a_1->text(), "Entfernung von Bestandteilsanfang");
}

TEST_F(TableEditorRecords, ADistributedLoadAndAFoundationCoverTheSection)
{
    Open();
    Select(2);
    ASSERT_TRUE(editor.O_b3->isVisible());
    bool positionFree = true;
    modal.ThenOk([&](QDialog &) {
        // A distributed load covers the whole section, so its position edit is disabled. The one
        // value entered is stored at both fields 4 and 10.
        positionFree = belastung.eL_0->isEnabled();
        belastung.eL_02->setText("-500");
    });
    editor.O_b3->click();
    EXPECT_FALSE(positionFree);
    ASSERT_EQ(Work().RecordCount(2), 3);
    EXPECT_EQ(Work().EditFieldTable[2][2],
              QStringList({"2", "o", "0", "0", "-500", "0", "0", "0", "0", "0", "-500", "0", "0",
                           "0", "0", "A"}));
    // Once the section has a distributed load, its add button is hidden and its panel shown. The
    // foundation button works the same way and leaves the position of its record and row empty.
    EXPECT_FALSE(editor.O_b3->isVisible());
    EXPECT_TRUE(editor.p_O->isVisible());

    ASSERT_TRUE(editor.s_9->isVisible());
    modal.ThenOk([&](QDialog &) { stutze.eS_2->setText("1e6"); });
    editor.s_9->click();
    ASSERT_EQ(Work().RecordCount(2), 4);
    EXPECT_EQ(Work().EditFieldTable[2][3], QStringList({"2", "9", "", "0", "1e6", "0", "0", "0",
                                                        "0", "0", "0", "0", "0", "0", "0"}));
    EXPECT_FALSE(editor.s_9->isVisible());
    ASSERT_EQ(editor.sb_S->RowCount(), 2);
    EXPECT_EQ(editor.SupportCell(1, 1)->text(), "");
}

TEST_F(TableEditorRecords, APropHoldsOnlyAcrossItsAxis)
{
    Open();
    Select(2);
    modal.ThenOk([&](QDialog &) {
        stutze.eS_0->setText("0.25");
        stutze.eS_2->setText("1e9");
        stutze.eS_3->setText("2e9");
    });
    editor.s_7->click();
    ASSERT_EQ(Work().RecordCount(2), 3);
    EXPECT_EQ(Work().EditFieldTable[2][2], QStringList({"2", "7", "0.25", "0", "1e9", "2e9", "0",
                                                        "0", "0", "0", "0", "0", "0", "0", "0"}));
    // Cancel adds nothing.
    modal.ThenCancel();
    editor.s_8->click();
    EXPECT_EQ(Work().RecordCount(2), 3);
}

TEST_F(TableEditorRecords, ACellBeingTypedInGoesInBeforeAButtonActs)
{
    Open();
    QLineEdit *cell = editor.SupportCell(0, 2);
    cell->setFocus();
    // The text is typed but the cell is never left. Clicking a button must first commit it to the
    // record and then show the dialog just once.
    cell->setText("5e9");
    modal.ThenCancel();
    editor.s_8->click();
    EXPECT_EQ(Field(0, 2, 3), "5e9");
    EXPECT_TRUE(Work().EditorModified);
    EXPECT_EQ(modal.Shown, 1);
}

TEST_F(TableEditorRecords, ASupportIsDeletedWithItsKinematicLoads)
{
    Open();
    editor.SupportCell(0, 3)->setFocus();
    ASSERT_TRUE(editor.Del_S->isVisible());
    // Deleting marks the position field with "#" instead of removing the record, so record indices
    // stay put. The kinematic load at the same "1.5" text is marked with it. The one at "1.50"
    // stays and moves up in the load grid.
    editor.Del_S->click();
    EXPECT_EQ(Field(0, 2, PositionField), "#");
    EXPECT_EQ(Field(0, 5, PositionField), "#");
    EXPECT_EQ(Field(0, 6, PositionField), "1.50");
    ASSERT_EQ(editor.sb_S->RowCount(), 1);
    EXPECT_EQ(editor.SupportCell(0, 1)->text(), "2.5");
    ASSERT_EQ(editor.sb_B->RowCount(), 4);
    EXPECT_EQ(editor.LoadCell(2, 1)->text(), "1.50");

    editor.LoadCell(0, 3)->setFocus();
    editor.Del_B->click();
    EXPECT_EQ(Field(0, 3, PositionField), "#");
    EXPECT_EQ(editor.sb_B->RowCount(), 3);

    // Cancel: the next opening shows them all again.
    editor.b2->click();
    Open();
    EXPECT_EQ(editor.sb_S->RowCount(), 2);
    EXPECT_EQ(editor.sb_B->RowCount(), 5);
}

TEST_F(TableEditorRecords, ASectionOfOnlyItsGeometryHasNothingToDelete)
{
    Load({{Geometry(0)}});
    Open();
    // The buttons are shown by force. With only a geometry record there is no row to delete, and
    // clicking must change nothing.
    editor.Del_S->show();
    editor.Del_B->show();
    editor.Del_S->click();
    editor.Del_B->click();
    EXPECT_EQ(Work().RecordCount(0), 1);
    EXPECT_FALSE(Work().EditorModified);
}

TEST_F(TableEditorRecords, F2SwitchesTheOption)
{
    Open();
    QLineEdit *option = editor.LoadCell(0, 5);
    option->setFocus();
    // F2 switches the option between "A" and "S", together with the font colour and the record
    // field. Outside a frame no notice appears.
    QTest::keyClick(option, Qt::Key_F2);
    EXPECT_EQ(option->text(), "S");
    EXPECT_EQ(FontColour(*option), 0xFF0080u);
    EXPECT_EQ(Field(0, 3, 6), "S");
    EXPECT_TRUE(prompt.Texts.isEmpty());
    QTest::keyClick(option, Qt::Key_F2);
    EXPECT_EQ(option->text(), "A");
    EXPECT_EQ(FontColour(*option), 0x0000FFu);
    EXPECT_EQ(Field(0, 3, 6), "A");

    // In a frame the notice follows, in Russian whatever the language.
    model.Store.FrameMode = true;
    model.State.LanguageIndex = LanguageEnglish;
    // In frame mode, switching to "S" shows a fixed notice whatever the language. Switching back
    // to "A" shows none.
    QTest::keyClick(option, Qt::Key_F2);
    ASSERT_EQ(prompt.Texts.size(), 1);
    EXPECT_EQ(prompt.Texts[0], "Нагрузки с опцией \"S\" при расчёте РАМ игнорируются.");
    EXPECT_EQ(prompt.Captions[0], "Балка в составе Рамы");
    EXPECT_EQ(Field(0, 3, 6), "S");
    QTest::keyClick(option, Qt::Key_F2);
    EXPECT_EQ(prompt.Texts.size(), 1);
}

TEST_F(TableEditorRecords, F1InTheOptionCellOpensTheHelpPageAndTheDocument)
{
    Open();
    QLineEdit *option = editor.LoadCell(1, 5);
    option->setFocus();
    // Not beside the program: said, with its name.
    QTest::keyClick(option, Qt::Key_F1);
    ASSERT_EQ(desktop.Opened.size(), 1);
    EXPECT_EQ(desktop.Opened[0], HelpPageAddress(LanguageGerman));
    ASSERT_EQ(prompt.Texts.size(), 1);
    EXPECT_TRUE(prompt.Texts[0].contains("U_53.pdf")) << prompt.Texts[0].toStdString();

    QFile document(programDir.filePath("U_53.pdf"));
    ASSERT_TRUE(document.open(QIODevice::WriteOnly));
    document.close();
    QTest::keyClick(option, Qt::Key_F1);
    ASSERT_EQ(desktop.Opened.size(), 3);
    EXPECT_EQ(desktop.Opened[1], HelpPageAddress(LanguageGerman));
    EXPECT_EQ(desktop.Opened[2], QUrl::fromLocalFile(programDir.filePath("U_53.pdf")).toString());
    EXPECT_EQ(prompt.Texts.size(), 1);
}

TEST_F(TableEditorRecords, TheProgramsDocumentOnTheOptionsIsBesideIt)
{
    EXPECT_TRUE(QFile::exists(QStringLiteral(STREVIK_BIN_DIR "/U_53.pdf")));
}

// --- masses, offsets, kinematic loads and damping through their dialogs

class TableEditorDialogs : public TableEditorRecords
{
protected:
    void SetUp() override
    {
        TableEditorRecords::SetUp();
        // Adds the mass, offset, kinematic-load and damping dialogs on top of the support and load
        // dialogs.
        editor.SetRecordDialogs(&masses, &offsets, &kinematic, &damping);
    }

    void TearDown() override
    {
        for (QDialog *dialog :
             std::initializer_list<QDialog *>{&masses, &offsets, &kinematic, &damping})
            dialog->hide();
        TableEditorRecords::TearDown();
    }

    // Section 0 with an added mass and a support; section 1 its geometry only.
    void LoadMasses()
    {
        // The records are geometry, J, a mass H at 0.5 and a support at 1, at indices 0 to 3.
        // Section 1 holds only its geometry.
        Load({{Geometry(0), "0;J;1e-2;0;1e-5;1e-5;0;0;0;0;1;", "0;H;0.5;100;100;100;0;0;0;0;",
               "0;8;1;1e9;1e9;1e9;0;0;0;"},
              {Geometry(1)}});
    }

    TBesonderheiten masses{context};
    TA_Stutze offsets{context};
    TK_Einfluss kinematic{context};
    TWiderstand damping{context};
};

TEST_F(TableEditorDialogs, MassesDeletedAndAddedGoBack)
{
    LoadMasses();
    Open();
    int taken = -1;
    modal.ThenOk([&](QDialog &) {
        taken = masses.Masses.Count();
        // The mass is marked deleted with "#" in field 0, and the new "A" record is appended at
        // index 4 with section "0". The joined records leave out the deleted one, giving four.
        masses.Masses.Delete(0);
        masses.Masses.Add("A");
    });
    QTest::mouseClick(editor.L_M, Qt::LeftButton);
    EXPECT_EQ(taken, 1);
    ASSERT_EQ(Work().RecordCount(0), 5);
    EXPECT_EQ(Field(0, 2, 0), "#");
    EXPECT_EQ(Work().Kind(0, 4), "A");
    EXPECT_EQ(Field(0, 4, 0), "0");
    editor.b1->click();
    const QStringList &joined = Work().EditedSectionRecords[0];
    ASSERT_EQ(joined.size(), 4);
    EXPECT_TRUE(joined[3].startsWith("0;A;0;")) << joined[3].toStdString();
    EXPECT_EQ(joined[2], "0;8;1;1e9;1e9;1e9;0;0;0;");
}

TEST_F(TableEditorDialogs, MassesCancelledChangeNothingButCountAsChanged)
{
    LoadMasses();
    Open();
    const std::vector<QStringList> before = Work().EditFieldTable[0];
    modal.Then([&](QDialog &) {
        masses.Masses.Delete(0);
        masses.b2->click();
    });
    QTest::mouseClick(editor.Bes_1, Qt::LeftButton);
    EXPECT_EQ(modal.Shown, 1);
    // A cancelled mass dialog leaves the table as it was but still marks the work modified. A
    // section without masses does not open the dialog at all.
    EXPECT_EQ(Work().EditFieldTable[0], before);
    EXPECT_TRUE(Work().EditorModified);
    // A section of only its geometry has no masses to edit.
    Select(1);
    QTest::mouseClick(editor.L_M, Qt::LeftButton);
    EXPECT_EQ(modal.Shown, 1);
}

TEST_F(TableEditorDialogs, OffsetsKinematicLoadsAndDamping)
{
    LoadMasses();
    Open();
    // The section's damping first, so that it alone marks the editor.
    EXPECT_FALSE(Work().EditorModified);
    modal.ThenOk([&](QDialog &) { damping.DampingEdits[1]->setText("0.02"); });
    editor.Bes_2->click();
    // Setting damping widens the geometry record to 19 fields, and the second damping edit lands
    // in field 14.
    ASSERT_EQ(Work().EditFieldTable[0][0].size(), 19);
    EXPECT_EQ(Field(0, 0, 14), "0.02");
    EXPECT_TRUE(Work().EditorModified);

    editor.SupportCell(0, 2)->setFocus();
    ASSERT_TRUE(editor.s_08->isVisible());
    modal.ThenOk([&](QDialog &) {
        offsets.OffsetSupportEdits[0]->setText("2e5");
        offsets.OffsetSupportEdits[6]->setText("0.05");
    });
    editor.s_08->click();
    // The offsets dialog also widens the support record to 19 fields. Edit 0 is Ck in field 3 and
    // edit 6 goes to field 9. The row's Ck cell shows the new value.
    ASSERT_EQ(Work().EditFieldTable[0][3].size(), 19);
    EXPECT_EQ(Field(0, 3, 3), "2e5");
    EXPECT_EQ(Field(0, 3, 9), "0.05");
    // The row shows the new Ck in its first value column.
    EXPECT_EQ(editor.SupportCell(0, 2)->text(), "2e5");

    modal.ThenOk([&](QDialog &) {
        kinematic.cb_K->setCurrentIndex(0);
        kinematic.MotionEdits[1]->setText("0.01");
    });
    editor.K_b4->click();
    ASSERT_EQ(Work().RecordCount(0), 5);
    // The kinematic load is placed at the selected support's position "1" and appended as record
    // 4.
    EXPECT_EQ(Work().EditFieldTable[0][4], QStringList({"0", "w", "1", "0", "0.01", "0", "A"}));
    ASSERT_EQ(editor.sb_B->RowCount(), 1);
    EXPECT_EQ(editor.LoadCell(0, 0)->text(), "w");
}

} // namespace
