// The cross-section panel that the cross-section dialog and the table editor
// share: each form holds it under the controls' own names, and both show a
// shape's rows, values and caption alike.
#include "LanguageTexts.h"
#include "Model.h"
#include "QtPrinters.h"
#include "TBearbeiten.h"
#include "TDEingabe.h"
#include "TQuerschnitt.h"
#include "support/DialogTestKit.h"

#include <QCheckBox>
#include <QLabel>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

const QString IconDir = QStringLiteral(STREVIK_BIN_DIR "/Ico/");

// Every control of the panel, by the name both forms give it.
QStringList PanelNames()
{
    QStringList names{"e_Jk", "cb_2", "eS_K", "ML_2", "LL1", "LL2", "L_Jk", "L_K", "L_Ik"};
    for (int i = 0; i < 10; ++i)
        names << QStringLiteral("eA_0%1").arg(i) << QStringLiteral("eB_0%1").arg(i);
    for (int row = 0; row < 5; ++row)
        names << QStringLiteral("a_0%1").arg(row) << QStringLiteral("b_0%1").arg(row);
    for (int n = 1; n <= 7; ++n)
        names << QStringLiteral("eS0%1").arg(n) << QStringLiteral("L_0%1").arg(n)
              << QStringLiteral("L_1%1").arg(n);
    return names;
}

// The one control of that name in the form.
QWidget *Only(QWidget &form, const QString &name)
{
    const QList<QWidget *> found = form.findChildren<QWidget *>(name);
    return found.size() == 1 ? found.front() : nullptr;
}

class SectionPanelOfBothForms : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(service.isValid());
        model.State.LanguageIndex = LanguageGerman;
        model.State.ServiceDir = service.path();
    }

    // The table editor on one section of the shape record's code and
    // dimensions, the dialog on the same shape computed.
    void ShowShape(const QString &shapeRecord, int shape, const DimensionEditTexts &dims)
    {
        model.Store.ResetModel(true);
        model.Store.AppendMember();
        model.Store.SectionRecords(0) = {{"0;0;1;0;0;0;0;2;7850;2.1e11;8.1e10;0;0;", shapeRecord}};
        model.Store.CurrentMember = 0;
        editor.PrepareBearbeitenForm();
        dialog.ShapeButtons[static_cast<size_t>(shape)]->click();
        for (size_t e = 0; e < dims.size(); ++e)
            dialog.Panel.StartDimEdits[e]->setText(dims[e]);
        dialog.sb_000->click();
    }

    QTemporaryDir service;
    Model model;
    RecordingPrompt prompt;
    RecordingDesktop desktop;
    ProfileExchange exchange;
    DialogContext context = TestContext(model, desktop, exchange, &prompt, IconDir);
    TQuerschnitt dialog{context};
    TBearbeiten editor{context};
};

TEST_F(SectionPanelOfBothForms, EachFormHoldsThePanelUnderTheControlsNames)
{
    for (const QString &name : PanelNames()) {
        QWidget *inDialog = Only(dialog, name);
        QWidget *inEditor = Only(editor, name);
        ASSERT_NE(inDialog, nullptr) << name.toStdString();
        ASSERT_NE(inEditor, nullptr) << name.toStdString();
        EXPECT_EQ(inDialog->metaObject(), inEditor->metaObject()) << name.toStdString();
    }
    // The named members are the arrays' controls.
    EXPECT_EQ(Only(dialog, "eA_07"), dialog.Panel.StartDimEdits[7]);
    EXPECT_EQ(Only(editor, "eB_03"), editor.Panel.EndDimEdits[3]);
    EXPECT_EQ(Only(dialog, "eS07"), dialog.Panel.DirectValueEdits[3]);
    EXPECT_EQ(Only(editor, "L_14"), editor.Panel.EndValueLabels[4]);
    EXPECT_EQ(Only(dialog, "b_02"), dialog.Panel.DimRowLabels[7]);
    // Each form keeps what it alone has: the dialog its turn box and the
    // torsion captions over its value columns, the editor its OK for
    // dimensions.
    EXPECT_NE(Only(dialog, "cb_D"), nullptr);
    EXPECT_NE(Only(dialog, "ML_1"), nullptr);
    EXPECT_NE(Only(dialog, "ML_3"), nullptr);
    EXPECT_EQ(Only(editor, "ML_1"), nullptr);
    EXPECT_NE(Only(editor, "sb_OK"), nullptr);
    EXPECT_EQ(Only(dialog, "sb_OK"), nullptr);
}

TEST_F(SectionPanelOfBothForms, BothShowAShapesRowsValuesAndCaptionAlike)
{
    struct Case
    {
        const char *Record;
        int Shape;
        DimensionEditTexts Dims;
        const char *Caption;
    };
    // A rectangle 120 x 60 (polar moment) and a channel 200 x 6 with flanges
    // 50 x 10 (thin-walled torsion constant).
    const Case cases[] = {
        {"0;z;1;120;0;60;0;0;0;0;0;0;0;0;120;0;60;0;0;0;0;0;0;0;1;",
         1,
         {"120", "60", "0", "0", "0", "0", "0", "0", "0", "0"},
         "Ip  ="},
        {"0;z;13;200;6;0;0;50;10;0;0;50;10;0;200;6;0;0;50;10;0;0;50;10;1;",
         13,
         {"200", "0", "50", "0", "50", "6", "0", "10", "0", "10"},
         "Ik  ="},
    };
    for (const Case &c : cases) {
        ShowShape(c.Record, c.Shape, c.Dims);
        const SectionPanel::State inDialog = dialog.Panel.Capture();
        const SectionPanel::State inEditor = editor.Panel.Capture();
        EXPECT_EQ(inDialog.RowNames, inEditor.RowNames) << c.Shape;
        EXPECT_EQ(inDialog.StartEnabled, inEditor.StartEnabled) << c.Shape;
        EXPECT_EQ(inDialog.EndEnabled, inEditor.EndEnabled) << c.Shape;
        EXPECT_EQ(inDialog.Start, inEditor.Start) << c.Shape;
        EXPECT_EQ(inDialog.StartValues, inEditor.StartValues) << c.Shape;
        EXPECT_EQ(inDialog.EndValues, inEditor.EndValues) << c.Shape;
        EXPECT_EQ(inDialog.Caption, c.Caption);
        EXPECT_EQ(inEditor.Caption, c.Caption);
        EXPECT_EQ(dialog.Panel.LL1->isVisibleTo(&dialog), c.Shape == 13);
        EXPECT_EQ(editor.Panel.LL1->isVisibleTo(&editor), c.Shape == 13);
    }
    EXPECT_TRUE(prompt.Texts.isEmpty());
}

} // namespace
