// A project named on the command line, opened interactively: read, shown in
// the window, calculated and drawn, as the first resize after the show does.
#include "../mainwindow/support/StartupFixture.h"
#include "Colors.h"
#include "ImageView.h"
#include "LanguageTexts.h"
#include "ProgramForms.h"
#include "SchemeColours.h"
#include "TDEingabe.h"
#include "WidgetColours.h"

#include <QCheckBox>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

namespace {

void RejectUnexpected(QWidget &modal)
{
    ADD_FAILURE() << "unexpected modal window " << modal.objectName().toStdString();
    modal.close();
}

bool IsColour(const QImage &image, int x, int y, uint32_t bgr)
{
    return BGRFromColor(image.pixelColor(x, y)) == bgr;
}

int CountColour(const QImage &image, uint32_t bgr)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += IsColour(image, x, y, bgr) ? 1 : 0;
    return count;
}

QStringList ItemTexts(const QListWidget &list)
{
    QStringList texts;
    for (int i = 0; i < list.count(); ++i)
        texts.append(list.item(i)->text());
    return texts;
}

TEST(CommandLineOpen, WithoutAProjectTheEmptySchemeIsDrawn)
{
    TempSettings settings;
    TempProgramFolder folder;
    ProgramForms forms(LanguageEnglish, folder.Options());
    forms.F_1.FormShow();
    const QImage &scheme = forms.F_1.SchemeImage();
    EXPECT_EQ(scheme.size(), forms.F_1.Im->size());
    EXPECT_GT(CountColour(scheme, LegendColour), 10) << "the legend of the axes";
}

// The frame overview: every member drawn at its place with the diagrams of
// the ticked quantities, the list with "All" ticked and chosen, the maxima
// in the captions. A click on a member item shows its start and comments.
TEST(CommandLineOpen, AFrameIsCalculatedAndDrawnAsAnOverview)
{
    TempSettings settings;
    TempProgramFolder folder;
    const QString project = folder.CopyExample(QStringLiteral("TwoStoreyFrame.kztr"));
    ProgramForms forms(LanguageEnglish, folder.Options({project}));
    Model &model = forms.TheModel();
    TF_1 &form = forms.F_1;
    ModalWatcher watcher(RejectUnexpected);
    form.FormShow();

    EXPECT_EQ(watcher.Count, 0);
    EXPECT_EQ(form.windowTitle(), folder.Path() + QStringLiteral("/data - ") + project);
    EXPECT_TRUE(model.Store.FrameMode);
    EXPECT_TRUE(model.State.FrameResultsValid);
    EXPECT_TRUE(form.gB_1->isVisible());
    EXPECT_FALSE(form.p_XYZ->isVisible());
    EXPECT_TRUE(form.eW->isEnabled());
    EXPECT_EQ(ItemTexts(*form.BT_List),
              QStringList({"All", "Beam 0", "Beam 1", "Beam 2", "Beam 3"}));
    EXPECT_EQ(form.BT_List->currentRow(), 0);
    EXPECT_EQ(form.BT_List->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(form.BT_List->item(1)->checkState(), Qt::Unchecked);
    EXPECT_EQ(form.Kom->toPlainText().section(u'\n', 0, 0),
              QStringLiteral("Two-storey steel frame: bay 5 m, storeys of 3 m, column bases "
                             "clamped."));

    // Wn and Mb are ticked in the frame's view record.
    EXPECT_TRUE(form.cb_Wn->text().startsWith(QStringLiteral("Wn'= ")))
        << form.cb_Wn->text().toStdString();
    EXPECT_TRUE(form.cb_Mb->text().contains(QStringLiteral("N*m")))
        << form.cb_Mb->text().toStdString();
    EXPECT_EQ(form.cb_Vb->text(), form.cb_Vb->toolTip());

    // View Ox 100, Oy 450, m 60: the frame's y runs down the screen, so the
    // first floor beam (Y0 = -3) lies 180 pixels above the bases. The column's
    // middle pixel lies under the frame's y axis.
    const QImage &scheme = form.SchemeImage();
    EXPECT_TRUE(IsColour(scheme, 250, 270, HighlightedMemberColour));
    EXPECT_TRUE(IsColour(scheme, 99, 360, HighlightedMemberColour)) << "the left column";
    EXPECT_GT(CountColour(scheme, FontColour(*form.cb_Mb)), 200) << "moment diagrams";

    form.BT_List->setCurrentRow(3);
    form.BT_ListClick();
    EXPECT_EQ(watcher.Count, 0);
    EXPECT_TRUE(form.p_XYZ->isVisible());
    EXPECT_EQ(form.e_0x->text(), QStringLiteral("0"));
    EXPECT_EQ(form.e_0y->text(), QStringLiteral("-3"));
    EXPECT_EQ(form.e_0z->text(), QStringLiteral("0"));
    EXPECT_EQ(form.Kom->toPlainText(), QStringLiteral("First floor beam"));
    EXPECT_TRUE(form.cb_Wn->text().startsWith(QStringLiteral("Wn'= ")));
    EXPECT_EQ(model.Store.CurrentMember, 2);
}

// A single beam: calculated and drawn, and the results window lists it.
TEST(CommandLineOpen, ASingleBeamIsCalculatedAndListed)
{
    TempSettings settings;
    TempProgramFolder folder;
    const QString project = folder.CopyExample(QStringLiteral("SimpleBeamHarmonic.kzt"));
    ProgramForms forms(LanguageEnglish, folder.Options({project}));
    Model &model = forms.TheModel();
    ModalWatcher watcher(RejectUnexpected);
    forms.F_1.FormShow();

    EXPECT_EQ(watcher.Count, 0);
    EXPECT_FALSE(model.Store.FrameMode);
    EXPECT_TRUE(model.State.Calculated);
    EXPECT_FALSE(forms.F_1.gB_1->isVisible());
    EXPECT_EQ(forms.F_1.eW->text(), QStringLiteral("100"));
    EXPECT_TRUE(forms.F_1.cb_Wn->text().startsWith(QStringLiteral("Wn'= ")));
    EXPECT_GT(CountColour(forms.F_1.SchemeImage(), FontColour(*forms.F_1.cb_Wn)), 100);
    EXPECT_FALSE(QFile::exists(folder.Path() + QStringLiteral("/data/SimpleBeamHarmonic.txt")))
        << "only the batch mode writes the result file";

    forms.SSS.FillResultList(model.Beam.Built().LastElement, false);
    ASSERT_EQ(forms.SSS.LB->count(), model.Beam.Built().LastElement + 3);
    EXPECT_TRUE(forms.SSS.LB->item(2)->text().startsWith(QStringLiteral("     0")));
}

// The result colours are one value: a change of it (as the settings dialog
// makes) recolours the boxes' captions and the next drawing.
TEST(CommandLineOpen, ResultColoursFollowTheirValue)
{
    TempSettings settings;
    TempProgramFolder folder;
    const QString project = folder.CopyExample(QStringLiteral("SimpleBeamHarmonic.kzt"));
    ProgramForms forms(LanguageEnglish, folder.Options({project}));
    forms.F_1.FormShow();
    TF_1 &form = forms.F_1;
    constexpr uint32_t Olive = 0x008080;
    ASSERT_EQ(CountColour(form.SchemeImage(), Olive), 0);
    const uint32_t before = form.ResultColours()[0];
    const int beforePixels = CountColour(form.SchemeImage(), before);
    ASSERT_GT(beforePixels, 100) << "Wn in its colour";

    ResultColourSet colours = form.ResultColours();
    colours[0] = Olive; // Wn
    form.SetResultColours(colours);
    EXPECT_EQ(FontColour(*form.cb_Wn), Olive);
    form.DrawBeamScheme(1.0);
    form.DrawResults(false, 0.0);
    const int oliveNow = CountColour(form.SchemeImage(), Olive);
    EXPECT_GT(oliveNow, 100);
    // The start star keeps the colour Wn had.
    EXPECT_LE(CountColour(form.SchemeImage(), before), beforePixels - oliveNow / 2);
}

// A beam its checks refuse: the reason is shown once, by the check itself.
TEST(CommandLineOpen, ARefusedBeamTellsItsReasonOnce)
{
    TempSettings settings;
    TempProgramFolder folder;
    const QString project = folder.Path() + QStringLiteral("/unloaded.kzt");
    QFile file(project);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("E100;340;100;90;0;0;0;1;0;1;0;0;0;0;0;0;0;0;0;\n"
               "0;0;3;0;0;0;0;12;7850;2.1e11;8.1e10;0;0;\n"
               "0;J;2.85e-3;6.98e-8;1.424e-6;1.943e-5;0;0;0;0;1;\n"
               "0;6;0;1e99;1e99;1e99;1e99;1e99;1e99;\n#0\n");
    file.close();
    ProgramForms forms(LanguageEnglish, folder.Options({project}));
    MessageBoxAnswerer answerer(QMessageBox::Ok);
    forms.F_1.FormShow();
    EXPECT_EQ(answerer.Texts, QStringList{QStringLiteral("Beam has no load ")});
    EXPECT_FALSE(forms.TheModel().State.Calculated);
}

// The title names what is open after the command line: nothing, when the
// project was refused as it was read (a line no member holds, said in the
// user's language; a frame too large for a calculation), and the project
// when it was read, even if its calculation was refused.
TEST(CommandLineOpen, TheTitleNamesWhatIsOpen)
{
    const QByteArray unloaded = "E100;340;100;90;0;0;0;1;0;1;0;0;0;0;0;0;0;0;0;\n"
                                "0;0;3;0;0;0;0;12;7850;2.1e11;8.1e10;0;0;\n"
                                "0;J;2.85e-3;6.98e-8;1.424e-6;1.943e-5;0;0;0;0;1;\n"
                                "0;6;0;1e99;1e99;1e99;1e99;1e99;1e99;\n#0\n";
    QFile oversized(QStringLiteral(STREVIK_TEST_DATA "/refused/Members100x100000.kztr"));
    ASSERT_TRUE(oversized.open(QIODevice::ReadOnly));
    const struct
    {
        const char *name;
        int language;
        QByteArray content;
        QString message; // the start of it
        bool open;
    } cases[] = {
        {"stray.kzt", LanguageGerman,
         "E100;340;100;90;0;0;0;1;0;1;0;0;0;0;0;0;0;0;0;\n"
         "0;0;3;0;0;0;0;12;7850;2.1e11;8.1e10;0;0;\n"
         "0;J;2.85e-3;6.98e-8;1.424e-6;1.943e-5;0;0;0;0;1;\nhe llo\n#0\n",
         QStringLiteral("Zeile 4: \"he llo\" ist keine Zeile eines Balkens"), false},
        {"columns.kztr", LanguageEnglish, oversized.readAll(),
         QStringLiteral("The frame of 100 members and 0 joints is too large"), false},
        {"unloaded.kzt", LanguageEnglish, unloaded, QStringLiteral("Beam has no load "), true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TempSettings settings;
        TempProgramFolder folder;
        const QString project = folder.Path() + u'/' + QLatin1String(c.name);
        QFile file(project);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.content);
        file.close();
        ProgramForms forms(c.language, folder.Options({project}));
        MessageBoxAnswerer answerer(QMessageBox::Ok);
        forms.F_1.FormShow();
        ASSERT_EQ(answerer.Texts.size(), 1) << answerer.Texts.join(u'\n').toStdString();
        EXPECT_TRUE(answerer.Texts[0].startsWith(c.message)) << answerer.Texts[0].toStdString();
        EXPECT_EQ(forms.F_1.windowTitle(), c.open ? folder.Path() + QStringLiteral(" - ") + project
                                                  : QStringLiteral("Strevik"));
        EXPECT_EQ(forms.TheModel().Store.MemberCount(), c.open ? 1 : 0);
    }
}

} // namespace
