// The oscillation player on the main window: F9 shows it docked at the
// window, the main window puts its phase back to 0, and the diagrams it
// draws on the scheme show the response at each instant.
#include "Colors.h"
#include "OscillationPhase.h"
#include "ResultQuantities.h"
#include "TA_Pause.h"
#include "TDEingabe.h"
#include "support/WindowBench.h"

#include <QCheckBox>
#include <QPushButton>
#include <QToolButton>
#include <cmath>
#include <numbers>

namespace {

// A colour no other part of the scheme is drawn in.
constexpr uint32_t WnColour = 0x12AB34;

// The example beam (IPE 300, 6 m, fork supports, 2 kN at midspan, first
// bending frequency 176.7 rad/s) with the loss factors and frequency given.
QByteArray SimpleBeam(const char *losses, const char *omega)
{
    return QByteArray("E50;300;80;90;") + omega +
           ";0;0;1;0;1;0;0;0;0;0;0;0;0;0;\n"
           "0;0;6;0;0;0;0;24;7850;2.1e11;8.1e10;" +
           losses +
           "\n"
           "0;J;5.38e-3;2.012e-7;6.038e-6;8.356e-5;0;0;0;0;1;\n"
           "0;8;0;1e99;1e99;1e99;1e99;0;0;\n"
           "0;8;6;0;1e99;1e99;1e99;0;0;\n"
           "0;q;3;0;2000;0;\n"
           "#0\n";
}

class MainWindowPlayer : public WindowBench
{
protected:
    void OpenBeam(const char *losses, const char *omega)
    {
        Open(WriteProject(QStringLiteral("beam.kzt"), SimpleBeam(losses, omega)));
        ASSERT_TRUE(model.State.Calculated);
        player = &dialogs->Dialogs.A_Pause;
    }

    // Only Wn ticked, in a colour of its own.
    void ShowOnlyWn()
    {
        for (size_t i = 1; i < form->ResultCheckBoxes.size(); ++i)
            form->ResultCheckBoxes[i]->setChecked(i == QuantityWn);
        ResultColourSet colours = form->ResultColours();
        colours[QuantityWn - 1] = WnColour;
        form->SetResultColours(colours);
    }

    // The player's step to s, as its forward button draws it.
    void DrawStep(int s)
    {
        player->PhaseStep = s == 0 ? PhaseStepsPerPeriod : s - 1;
        player->show();
        player->s_W->click();
        ASSERT_EQ(player->PhaseStep, s == 0 ? 1 : s);
        if (s == 0) {
            player->PhaseStep = 1;
            player->s_Z->click();
        }
    }

    // Distances of the Wn curve from the member's axis, below the axis
    // positive: the farthest below and the farthest above.
    std::pair<int, int> WnExtent() const
    {
        int below = 0, above = 0;
        const QImage &image = form->SchemeImage();
        const int axis = form->CurrentOy();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (BGRFromRgb(image.pixel(x, y)) == WnColour) {
                    below = std::max(below, y - axis);
                    above = std::max(above, axis - y);
                }
        return {below, above};
    }

    // Where the curve crosses the column of midspan, from the axis (below
    // positive); the pixel farthest from the axis.
    int WnAtMidspan() const
    {
        const QImage &image = form->SchemeImage();
        const int axis = form->CurrentOy();
        const int x = form->CurrentOx() + 3 * form->CurrentM();
        int found = 0;
        for (int y = 0; y < image.height(); ++y)
            if (BGRFromRgb(image.pixel(x, y)) == WnColour && std::abs(y - axis) > std::abs(found))
                found = y - axis;
        return found;
    }

    TA_Pause *player = nullptr;
};

TEST_F(MainWindowPlayer, F9ShowsThePlayerDockedAtTheWindow)
{
    OpenBeam("0;0;", "100");
    ScriptedModal modal;
    form->SetModalCall(modal.Call());
    QPoint shownAt;
    modal.Then([&](QDialog &shown) {
        ASSERT_EQ(&shown, player);
        shownAt = shown.pos();
        player->s_W->click();
        player->s_S->click();
    });
    Press(Qt::Key_F9);
    EXPECT_EQ(modal.Shown, 1);
    EXPECT_EQ(player->PhaseStep, 1);
    EXPECT_EQ(player->result(), 1);
    const QRect frame = form->frameGeometry();
    EXPECT_EQ(shownAt, QPoint(frame.right() + 1 - 148 - 9, frame.top() + 27));

    form->eW->setText(QStringLiteral("0"));
    Press(Qt::Key_F9);
    EXPECT_EQ(modal.Shown, 1) << "no oscillation at frequency 0";
}

// A calculation, a click on a result box and leaving q start the player at
// phase 0 again.
TEST_F(MainWindowPlayer, ThePhaseGoesBackToZeroWhenTheDiagramsChange)
{
    OpenBeam("0;0;", "100");
    player->PhaseStep = 7;
    form->sb_B->click();
    EXPECT_EQ(player->PhaseStep, 0) << "calculation";

    player->PhaseStep = 7;
    form->cb_Mb->click();
    EXPECT_EQ(player->PhaseStep, 0) << "result box";

    player->PhaseStep = 7;
    Focus(*form->e_04);
    Focus(*form->e_01);
    EXPECT_EQ(player->PhaseStep, 0) << "q left";
}

// Without damping below resonance the beam moves in phase with the force:
// the deflected shape reaches q = 90 pixels at step 0, 90 cos 60° = 45 at
// step 4, lies on the axis at step 6 (Im W = 0) and reaches 90 on the other
// side at step 12. The load symbols shrink with cos of the phase.
TEST_F(MainWindowPlayer, UndampedShapeFollowsTheCosineOfThePhase)
{
    OpenBeam("0;0;", "100");
    ShowOnlyWn();
    struct Case
    {
        int step;
        int distance; // below the axis positive
    };
    std::array<std::pair<int, int>, 4> extents{};
    const std::array<Case, 4> cases{{{0, 90}, {4, 45}, {6, 0}, {12, -90}}};
    // The side of the first extreme decides the sign of all.
    DrawStep(0);
    const int side = WnExtent().first >= WnExtent().second ? 1 : -1;
    for (size_t i = 0; i < cases.size(); ++i) {
        DrawStep(cases[i].step);
        extents[i] = WnExtent();
        const int expected = side * cases[i].distance;
        const int reached = expected >= 0 ? extents[i].first : -extents[i].second;
        EXPECT_NEAR(reached, expected, cases[i].step == 4 ? 1 : 0) << cases[i].step;
        const int other = expected >= 0 ? extents[i].second : extents[i].first;
        EXPECT_EQ(other, 0) << "one side only at step " << cases[i].step;
    }
}

// With material damping (E and G carry the factor 1 + iωη, η = 0.002 s) the
// response lags the force: at step 6 the curve shows −Im W, at the scale that
// puts the largest |W| at 90 pixels. The first mode carries nearly all of the
// midspan deflection, so the lag is that of one degree of freedom,
// tan φ = ω1²·ωη / (ω1² − ω²) = 0.445 at ω = 120 and ω1 = 176.7 rad/s:
// 90 sin 24.0° = 36.6 pixels, within 2 for the higher modes, which lag less.
TEST_F(MainWindowPlayer, DampedShapeAtQuarterPeriodIsMinusTheImaginaryPart)
{
    OpenBeam("0.002;0.002;", "120");
    ShowOnlyWn();
    DrawStep(6);

    const std::vector<TXYF> &snapshots = model.Results.MemberResultSnapshots.at(0);
    double largest = 0.0;
    for (const TXYF &h : snapshots) {
        const double wk = SnapshotMagnitude(h, QuantityWk);
        largest = std::max(largest, std::hypot(SnapshotMagnitude(h, QuantityWn), wk));
    }
    // Element 12 ends at midspan, x = 3 m.
    const TXYF &mid = snapshots.at(12);
    ASSERT_NEAR(mid.Node[0], 3.0, 1e-9);
    const double imW =
        SnapshotMagnitude(mid, QuantityWn) * std::sin(SnapshotPhase(mid, QuantityWn));
    const double scale = 90 / largest;
    EXPECT_NEAR(WnAtMidspan(), -scale * imW, 1.0);
    const double w1 = 176.7, omega = 120, eta = 0.002;
    const double lag = std::atan2(w1 * w1 * omega * eta, w1 * w1 - omega * omega);
    EXPECT_NEAR(std::abs(WnAtMidspan()), 90 * std::sin(lag), 2.0);
}

} // namespace
