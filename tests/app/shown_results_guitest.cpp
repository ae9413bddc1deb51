// The results the window shows belong to the model and the frequency it
// shows: Calculate in a frame calculates at the frequency typed into eW, and
// a refused run or a new project leaves no results of the model before on
// the scheme, in the captions, in the results list or in the player.
#include "../dialogs/support/DialogTestKit.h"
#include "../mainwindow/support/StartupFixture.h"
#include "../mainwindow/support/WindowFocus.h"
#include "CalculationSession.h"
#include "Colors.h"
#include "LanguageTexts.h"
#include "ProgramForms.h"
#include "QtPrinters.h"
#include "ResultQuantities.h"
#include "TDEingabe.h"
#include "TRadioGroup.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>

namespace {

class ShownResults : public ::testing::Test
{
protected:
    void Start(const QString &project)
    {
        forms.reset();
        forms.emplace(LanguageEnglish, folder.Options({project}));
        forms->F_1.FormShow();
        forms->F_1.SetPrompt(&prompt);
        forms->F_1.SetModalCall(modal.Call());
        forms->Context().Modal = modal.Call();
        forms->F_1.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&forms->F_1));
    }

    TF_1 &Window() { return forms->F_1; }
    Model &TheModel() { return forms->TheModel(); }

    // Typed into eW as the user types: nothing more.
    void TypeFrequency(const QString &text)
    {
        TDEingabe &eW = *Window().eW;
        FocusAsClicked(Window(), eW);
        QTest::keyClick(&eW, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(&eW, text);
    }

    // The project as the window holds it, saved and calculated in batch mode
    // (saving a frame goes back to its master copy, which drops the window's
    // results: compare copies).
    std::vector<std::vector<TXYF>> BatchResults(const QString &name)
    {
        const QString path = folder.Path() + QStringLiteral("/data/") + name;
        Window().FillViewState();
        const ProjectSaveResult saved = TheModel().Files.SaveProjectAs(path);
        EXPECT_TRUE(saved.Written);
        Model batch;
        EXPECT_TRUE(CalculationSession(batch).CalculateToResultFile(path).Done);
        return batch.Results.MemberResultSnapshots;
    }

    // Only Wn ticked, in a colour nothing else on the scheme is drawn in,
    // and drawn again by the calculate button.
    void ShowOnlyWn()
    {
        TF_1 &window = Window();
        for (size_t i = 1; i < window.ResultCheckBoxes.size(); ++i)
            window.ResultCheckBoxes[i]->setChecked(i == QuantityWn);
        ResultColourSet colours = window.ResultColours();
        colours[QuantityWn - 1] = WnColour;
        window.SetResultColours(colours);
        window.sb_B->click();
    }

    int WnPixels()
    {
        const QImage &image = Window().SchemeImage();
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += BGRFromRgb(image.pixel(x, y)) == WnColour ? 1 : 0;
        return count;
    }

    // The captions of the twelve result boxes that show more than their hint.
    QStringList Maxima() const
    {
        QStringList shown;
        for (size_t i = 1; i < forms->F_1.ResultCheckBoxes.size(); ++i) {
            const QCheckBox *box = forms->F_1.ResultCheckBoxes[i];
            if (box->text() != box->toolTip()) shown.append(box->text());
        }
        return shown;
    }

    // A key as the user presses it: it arrives where the focus is.
    void Press(int key)
    {
        QWidget *target = Window().focusWidget() ? Window().focusWidget() : &Window();
        QTest::keyClick(target, static_cast<Qt::Key>(key));
    }

    // The rows F4 lists.
    int ListedRows()
    {
        Press(Qt::Key_F4);
        return forms->SSS.LB->count();
    }

    // The table editor's OK with the first section's length.
    void EditLength(const QString &length)
    {
        modal.Then([length](QDialog &shown) {
            auto &editor = static_cast<TBearbeiten &>(shown);
            TDEingabe *cell = editor.SectionCell(0, 1);
            cell->setFocus();
            cell->setText(length);
            editor.b1->click();
        });
        Window().sB_3->click();
    }

    // The magnitude of Mb at the first node of the member built last.
    double FirstMb()
    {
        const TCan &moments = TheModel().Beam.Built().Records.at(0).NodeMoments;
        return std::hypot(static_cast<double>(moments[2].Re), static_cast<double>(moments[2].Im));
    }

    static constexpr uint32_t WnColour = 0x12AB34;

    TempSettings settings;
    TempProgramFolder folder;
    RecordingPrompt prompt;
    ScriptedModal modal;
    std::optional<ProgramForms> forms;
};

// The largest magnitude of Wn over every member.
double LargestWn(const std::vector<std::vector<TXYF>> &rows)
{
    double largest = 0.0;
    for (const std::vector<TXYF> &row : rows)
        for (const TXYF &s : row)
            largest = std::max(largest, SnapshotMagnitude(s, QuantityWn));
    return largest;
}

// The magnitudes of Wn, Wb, Wk and of Mn, Mb, Mk alike at every element.
void ExpectSameResults(const std::vector<std::vector<TXYF>> &shown,
                       const std::vector<std::vector<TXYF>> &batch)
{
    ASSERT_EQ(shown.size(), batch.size());
    for (size_t m = 0; m < shown.size(); ++m) {
        ASSERT_EQ(shown[m].size(), batch[m].size()) << "member " << m;
        for (size_t e = 0; e < shown[m].size(); ++e)
            for (size_t c = 6; c < 9; ++c) {
                const double a = shown[m][e].Displacements[c], b = batch[m][e].Displacements[c];
                EXPECT_NEAR(a, b, 1e-9 * std::max(1e-12, std::fabs(b))) << m << " " << e;
                const double ma = shown[m][e].Moments[c], mb = batch[m][e].Moments[c];
                EXPECT_NEAR(ma, mb, 1e-9 * std::max(1e-6, std::fabs(mb))) << m << " " << e;
            }
    }
}

TEST_F(ShownResults, CalculateInAFrameUsesTheTypedFrequency)
{
    Start(folder.CopyExample(QStringLiteral("TwoStoreyFrame.kztr")));
    ASSERT_EQ(Window().eW->text(), QStringLiteral("0"));
    const auto atRest = TheModel().Results.MemberResultSnapshots;

    // Typing alone calculates nothing.
    TypeFrequency(QStringLiteral("40"));
    EXPECT_EQ(TheModel().Results.MemberResultSnapshots.size(), atRest.size());
    ExpectSameResults(TheModel().Results.MemberResultSnapshots, atRest);

    const QStringList maximaAtRest = Maxima();
    Window().sb_B->click();
    const auto shown = TheModel().Results.MemberResultSnapshots;
    const QStringList maxima = Maxima();
    const QImage scheme = Window().SchemeImage();
    // The masses answer at 40 rad/s: the results are not those at rest.
    EXPECT_GT(std::fabs(LargestWn(shown) - LargestWn(atRest)), 1e-3 * LargestWn(atRest));
    EXPECT_NE(maxima, maximaAtRest);
    ExpectSameResults(shown, BatchResults(QStringLiteral("AtForty.kztr")));

    // Saved, the frame's results are gone from the model: Calculate makes them again.
    Window().sb_B->click();
    ExpectSameResults(TheModel().Results.MemberResultSnapshots, shown);

    // The saved project opened in a window of its own shows the same.
    Start(folder.Path() + QStringLiteral("/data/AtForty.kztr"));
    EXPECT_EQ(Window().eW->text(), QStringLiteral("40"));
    EXPECT_EQ(Maxima(), maxima);
    EXPECT_TRUE(Window().SchemeImage() == scheme);
}

// A step to 70 rad/s (Ctrl with plus), then 0 typed and Calculate: the
// results at rest again, not those at 70 rad/s.
TEST_F(ShownResults, ZeroTypedAfterAStepIsCalculated)
{
    Start(folder.CopyExample(QStringLiteral("TwoStoreyFrame.kztr")));
    const auto atRest = TheModel().Results.MemberResultSnapshots;
    Window().D_eW->setText(QStringLiteral("70"));
    FocusAsClicked(Window(), *Window().eW);
    QTest::keyClick(Window().eW, Qt::Key_Plus, Qt::ControlModifier);
    ASSERT_EQ(Window().eW->text(), QStringLiteral("70"));
    const auto stepped = TheModel().Results.MemberResultSnapshots;
    ExpectSameResults(stepped, BatchResults(QStringLiteral("AtSeventy.kztr")));

    TypeFrequency(QStringLiteral("0"));
    Window().sb_B->click();
    const auto again = TheModel().Results.MemberResultSnapshots;
    ExpectSameResults(again, atRest);
    ExpectSameResults(again, BatchResults(QStringLiteral("AtRest.kztr")));
}

// A frequency the frame cannot be calculated at: refused, and the results
// at rest leave the scheme and the captions.
TEST_F(ShownResults, ARefusedFrameRunLeavesNoResults)
{
    Start(folder.CopyExample(QStringLiteral("TwoStoreyFrame.kztr")));
    ShowOnlyWn();
    ASSERT_GT(WnPixels(), 0);
    ASSERT_EQ(Maxima().size(), 1);

    TypeFrequency(QStringLiteral("1e200"));
    Window().sb_B->click();
    ASSERT_EQ(prompt.Texts.size(), 1);
    EXPECT_TRUE(prompt.Texts[0].contains(QStringLiteral("1e200"))) << prompt.Texts[0].toStdString();
    EXPECT_EQ(WnPixels(), 0);
    EXPECT_EQ(Maxima(), QStringList());
    // Drawn again by a result box, still without results.
    QTest::mouseClick(Window().cb_Wn, Qt::LeftButton);
    QTest::mouseClick(Window().cb_Wn, Qt::LeftButton);
    EXPECT_EQ(WnPixels(), 0);
    EXPECT_EQ(Maxima(), QStringList());

    TypeFrequency(QStringLiteral("0"));
    Window().sb_B->click();
    EXPECT_GT(WnPixels(), 0);
    EXPECT_EQ(Maxima().size(), 1);
}

// The table editor's OK with a negative length: the run is refused, and the
// scheme, the captions, the results list and the player show nothing of the
// beam before until a run succeeds.
TEST_F(ShownResults, ARefusedBeamRunLeavesNoResults)
{
    Start(folder.CopyExample(QStringLiteral("SimpleBeamHarmonic.kzt")));
    ShowOnlyWn();
    ASSERT_GT(WnPixels(), 0);
    ASSERT_EQ(Maxima().size(), 1);
    ASSERT_GT(ListedRows(), 2);

    EditLength(QStringLiteral("-4"));
    EXPECT_EQ(TheModel().Store.SectionRecords(0)[0][0].section(u';', 2, 2), QStringLiteral("-4"));
    ASSERT_EQ(prompt.Texts.size(), 1);
    EXPECT_TRUE(prompt.Texts[0].contains(QStringLiteral("the length must not be negative")))
        << prompt.Texts[0].toStdString();
    EXPECT_EQ(WnPixels(), 0);
    EXPECT_EQ(Maxima(), QStringList());
    EXPECT_EQ(forms->SSS.LB->count(), 0) << "the open list is emptied";
    EXPECT_EQ(ListedRows(), 0);

    // The player at a quarter period draws nothing either.
    int playerPixels = -1;
    QStringList playerMaxima;
    modal.Then([&](QDialog &) {
        forms->A_Pause.s_W->click();
        playerPixels = WnPixels();
        playerMaxima = Maxima();
        forms->A_Pause.s_S->click();
    });
    Press(Qt::Key_F9);
    EXPECT_EQ(playerPixels, 0);
    EXPECT_EQ(playerMaxima, QStringList());

    EditLength(QStringLiteral("6"));
    EXPECT_EQ(prompt.Texts.size(), 1);
    EXPECT_GT(WnPixels(), 0);
    EXPECT_EQ(Maxima().size(), 1);
    EXPECT_GT(ListedRows(), 2);
}

// New, single beam, after a frame: none of the frame's maxima stay.
TEST_F(ShownResults, ANewProjectShowsNoResults)
{
    Start(folder.CopyExample(QStringLiteral("TwoStoreyFrame.kztr")));
    ShowOnlyWn();
    ASSERT_EQ(Maxima().size(), 1);
    TheModel().State.Modified = false;
    modal.Then([](QDialog &shown) {
        auto &question = static_cast<TN_Proekt &>(shown);
        question.gB->SetItemIndex(TN_Proekt::SingleBeamItem);
        question.b1->click();
    });
    Window().sb_N->click();
    ASSERT_FALSE(TheModel().Store.FrameMode);
    EXPECT_EQ(Maxima(), QStringList());
    EXPECT_EQ(WnPixels(), 0);
    EXPECT_EQ(ListedRows(), 0);
}

// A cantilever 3 m long, clamped at its start, 1 kN along n at its tip:
// E = 2.1e11, A = 1e-2, I = 1e-4, 7850 kg/m3, shear rigid, 60 elements, at
// 100 rad/s.
const QByteArray Cantilever = "E50;300;80;90;100;0;0;1;0;1;0;0;0;0;0;0;0;0;0;\n"
                              "0;0;3;0;0;0;0;60;7850;2.1e11;1e20;0;0;\n"
                              "0;J;1e-2;1e-4;1e-4;1e-4;0;0;0;0;1;\n"
                              "0;6;0;1e99;1e99;1e99;1e99;1e99;1e99;\n"
                              "0;q;3;0;1000;0;\n"
                              "#0\n";

// The clamped end's moment of an Euler-Bernoulli cantilever under a harmonic
// tip force F: F (sinh bL + sin bL) / (b (1 + cosh bL cos bL)), b^4 = rho A
// w^2 / EI; F L at rest.
double CantileverBaseMoment(double omega)
{
    const double F = 1000, L = 3, EI = 2.1e11 * 1e-4, mass = 7850 * 1e-2;
    if (omega == 0) return F * L;
    const double b = std::pow(mass * omega * omega / EI, 0.25);
    const double bL = b * L;
    return F * (std::sinh(bL) + std::sin(bL)) / (b * (1 + std::cosh(bL) * std::cos(bL)));
}

// The new-section dialog sets eW to 0 while it is open, the table editor
// disables it; cancelled, both give it back as it was, and Calculate
// calculates at that frequency, not at rest.
TEST_F(ShownResults, ACancelledSectionDialogGivesTheFrequencyBack)
{
    Start(folder.WriteProject(QStringLiteral("Cantilever.kzt"), Cantilever));
    ASSERT_EQ(Window().eW->text(), QStringLiteral("100"));
    ASSERT_TRUE(Window().eW->isEnabled());
    const double atHundred = FirstMb();
    // The dynamic amplification at 100 rad/s is 1.37; sixty elements lump
    // the mass and the rotary inertia adds a little: within 0.5 %.
    ASSERT_NEAR(CantileverBaseMoment(100), 4103.8, 0.1);
    EXPECT_NEAR(atHundred, CantileverBaseMoment(100), 0.005 * CantileverBaseMoment(100));

    for (QPushButton *button : {Window().sB_1, Window().sB_2, Window().sB_3}) {
        SCOPED_TRACE(button->objectName().toStdString());
        bool zeroWhileOpen = false;
        modal.Then([&](QDialog &dialog) {
            zeroWhileOpen = !Window().eW->isEnabled();
            dialog.findChild<QPushButton *>(QStringLiteral("b2"))->click();
        });
        button->click();
        EXPECT_TRUE(zeroWhileOpen) << "eW is disabled while the dialog is open";
        EXPECT_EQ(Window().eW->text(), QStringLiteral("100"));
        EXPECT_TRUE(Window().eW->isEnabled());
        EXPECT_FALSE(TheModel().State.Modified);
        EXPECT_EQ(TheModel().Store.SectionRecords(0).size(), 1u);

        Window().sb_B->click();
        EXPECT_NEAR(FirstMb(), atHundred, 1e-9 * atHundred);
    }

    // At rest the moment is F L.
    TypeFrequency(QStringLiteral("0"));
    Window().sb_B->click();
    EXPECT_NEAR(FirstMb(), CantileverBaseMoment(0), 1e-6 * CantileverBaseMoment(0));
}

// The example beam with a static-only force of 1 kN at 2 m beside its
// harmonic one, so that the display choice rG_R is shown.
const QByteArray StaticAndHarmonic = "E50;300;80;90;100;0;0;1;0;1;0;0;0;0;0;0;0;0;0;\n"
                                     "0;0;6;0;0;0;0;24;7850;2.1e11;8.1e10;1e-4;1e-4;\n"
                                     "0;J;5.38e-3;2.012e-7;6.038e-6;8.356e-5;0;0;0;0;1;\n"
                                     "0;8;0;1e99;1e99;1e99;1e99;0;0;\n"
                                     "0;8;6;0;1e99;1e99;1e99;0;0;\n"
                                     "0;q;3;0;2000;0;A;\n"
                                     "0;q;2;0;1000;0;S;\n"
                                     "#0\n";

// The results list open beside the window follows every run where the user
// left it: the rows at a new frequency, and the part the display choice
// names, as F4 would list them now.
TEST_F(ShownResults, AnOpenResultsListFollowsTheResults)
{
    Start(folder.WriteProject(QStringLiteral("StaticAndHarmonic.kzt"), StaticAndHarmonic));
    ASSERT_TRUE(TheModel().State.StaticLoadsPresent);
    ASSERT_TRUE(Window().rG_R->isVisible());
    TSSS &list = forms->SSS;
    ListedRows();
    ASSERT_TRUE(list.isVisible());
    const QStringList atHundred = ListLines(*list.LB);
    ASSERT_GT(atHundred.size(), 2);
    // Placed by the user.
    list.setGeometry(40, 60, 700, 300);
    const QRect placed = list.geometry();
    // The list's lines, and those F4 lists now (in one text each); the list
    // stays where the user left it until F4 places it anew.
    const auto listedByF4 = [&] {
        EXPECT_TRUE(list.isVisible());
        EXPECT_EQ(list.geometry(), placed);
        const std::string shown = ListLines(*list.LB).join(u'\n').toStdString();
        Press(Qt::Key_F4);
        const std::string listed = ListLines(*list.LB).join(u'\n').toStdString();
        list.setGeometry(placed);
        return std::pair{shown, listed};
    };
    const std::string lines = atHundred.join(u'\n').toStdString();

    TypeFrequency(QStringLiteral("50"));
    Press(Qt::Key_Return);
    const auto [atFifty, f4AtFifty] = listedByF4();
    EXPECT_NE(atFifty, lines);
    EXPECT_EQ(atFifty, f4AtFifty);

    for (const int choice : {1, 2, 0}) {
        SCOPED_TRACE(choice);
        Window().rG_R->Button(choice)->click();
        ASSERT_EQ(Window().rG_R->ItemIndex(), choice);
        EXPECT_EQ(list.ResultViewIndex, choice);
        const auto [shown, listed] = listedByF4();
        EXPECT_EQ(shown, listed);
        if (choice == 0) {
            EXPECT_EQ(shown, atFifty);
        } else {
            EXPECT_NE(shown, atFifty);
        }
    }
}

// In a frame the list shows the member open for editing; back in the
// overview, where F4 lists nothing, it is empty.
TEST_F(ShownResults, AnOpenResultsListIsEmptyInAFrameOverview)
{
    Start(folder.CopyExample(QStringLiteral("TwoStoreyFrame.kztr")));
    QListWidget *members = Window().BT_List;
    const auto click = [&](int row, bool twice) {
        const QPoint centre = members->visualItemRect(members->item(row)).center();
        QTest::mouseClick(members->viewport(), Qt::LeftButton, {}, centre);
        if (twice) QTest::mouseDClick(members->viewport(), Qt::LeftButton, {}, centre);
    };
    click(2, true);
    ASSERT_TRUE(TheModel().State.MemberEditMode);
    TSSS &list = forms->SSS;
    ASSERT_GT(ListedRows(), 2);
    const QString member = ListLines(*list.LB).join(u'\n');

    click(0, false);
    ASSERT_FALSE(TheModel().State.MemberEditMode);
    EXPECT_TRUE(list.isVisible());
    EXPECT_EQ(list.LB->count(), 0);

    click(2, true);
    ASSERT_TRUE(TheModel().State.MemberEditMode);
    Press(Qt::Key_F4);
    EXPECT_EQ(ListLines(*list.LB).join(u'\n'), member);
}

} // namespace
