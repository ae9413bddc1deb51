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
#include <QListWidget>
#include <QPushButton>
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

} // namespace
