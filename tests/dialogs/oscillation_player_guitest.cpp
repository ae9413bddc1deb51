// The oscillation player's window: its buttons, the play one tick at a time,
// pause and close during the play, the dial and the docking at the window
// that owns it.
#include "OscillationPhase.h"
#include "TA_Pause.h"
#include "support/DialogTestKit.h"
#include "support/PhaseRecorder.h"

#include <QTest>
#include <QToolButton>
#include <QWidget>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <numbers>
#include <set>

namespace {

constexpr QRgb Red = 0xFFFF0000;
constexpr QRgb Green = 0xFF00FF00;

class OscillationPlayer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        owner.setGeometry(100, 80, 900, 600);
        owner.show();
        bench.model.SetHost(&host);
        player = std::make_unique<TA_Pause>(bench.context, &owner);
        player->show();
    }

    // Play as the button starts it, then every tick until the play ends.
    int PlayToEnd()
    {
        player->s_P->click();
        int ticks = 0;
        while (player->Playing() && ticks < 100) {
            player->PlayTimerTick();
            ++ticks;
        }
        return ticks;
    }

    bool ButtonsAsAtRest() const
    {
        return player->s_Z->isEnabled() && player->s_P->isEnabled() && player->s_S->isEnabled() &&
               player->s_W->isEnabled() && !player->s_Pause->isEnabled();
    }

    QWidget owner;
    PhaseRecorder host;
    DialogBench bench;
    std::unique_ptr<TA_Pause> player;
};

TEST_F(OscillationPlayer, ForwardAndBackStepAroundThePeriod)
{
    player->PhaseStep = 24;
    player->s_W->click();
    EXPECT_EQ(player->PhaseStep, 1);
    player->PhaseStep = 0;
    player->s_Z->click();
    EXPECT_EQ(player->PhaseStep, 23);
    player->PhaseStep = 5;
    player->s_W->click();
    EXPECT_EQ(player->PhaseStep, 6);
    ASSERT_EQ(host.Draws(), 3);
    EXPECT_NEAR(host.Factors[0], std::cos(std::numbers::pi / 12), 1e-15);
    EXPECT_NEAR(host.Factors[2], 0.0, 1e-15);
}

TEST_F(OscillationPlayer, PlayDrawsTheRestOfThePeriodOnePerTickAndEndsAtZero)
{
    player->s_P->click();
    // The first step is drawn at once; then only the pause button works.
    EXPECT_EQ(host.Draws(), 1);
    EXPECT_TRUE(player->Playing());
    EXPECT_TRUE(player->s_Pause->isEnabled());
    EXPECT_FALSE(player->s_P->isEnabled());
    EXPECT_FALSE(player->s_S->isEnabled());
    player->PlayTimerTick();
    EXPECT_EQ(player->PhaseStep, 1);
    EXPECT_EQ(host.Draws(), 2);

    player->s_Pause->click();
    host.Clear();
    player->PhaseStep = 0;
    PlayToEnd();
    EXPECT_EQ(host.Draws(), 25);
    EXPECT_EQ(player->PhaseStep, 0);
    EXPECT_FALSE(player->Playing());
    EXPECT_TRUE(ButtonsAsAtRest());
}

TEST_F(OscillationPlayer, PlayFromTheEndOfThePeriodDrawsItOnce)
{
    player->PhaseStep = 24;
    PlayToEnd();
    ASSERT_EQ(host.Draws(), 1);
    EXPECT_EQ(host.Factors[0], 1.0);
    EXPECT_EQ(player->PhaseStep, 0);
    EXPECT_TRUE(ButtonsAsAtRest());
}

TEST_F(OscillationPlayer, PauseKeepsTheStepAndTheNextPlayGoesOnFromIt)
{
    player->s_P->click();
    for (int i = 0; i < 3; ++i)
        player->PlayTimerTick();
    ASSERT_EQ(player->PhaseStep, 3);
    player->s_Pause->click();
    EXPECT_FALSE(player->Playing());
    EXPECT_EQ(player->PhaseStep, 3);
    EXPECT_TRUE(ButtonsAsAtRest());

    host.Clear();
    player->s_P->click();
    ASSERT_EQ(host.Draws(), 1);
    EXPECT_NEAR(host.Phases[0], 3 * std::numbers::pi / 12, 1e-15);
}

// Closing during the play stops it: nothing more is drawn on the main
// window, even by a tick that was already due, and the step stays.
TEST_F(OscillationPlayer, ClosingStopsThePlay)
{
    for (const bool byKey : {false, true}) {
        player->show();
        player->PhaseStep = 0;
        player->s_P->click();
        player->PlayTimerTick();
        player->PlayTimerTick();
        if (byKey) {
            QTest::keyClick(player.get(), Qt::Key_Escape);
        } else {
            // Only the pause button is enabled during play; the window's own
            // close is what the button would do.
            player->s_SClick();
        }
        EXPECT_FALSE(player->isVisible());
        EXPECT_EQ(player->result(), 1) << byKey;
        EXPECT_FALSE(player->Playing());
        const int drawn = host.Draws();
        player->PlayTimerTick();
        QTest::qWait(2 * TA_Pause::PlayInterval);
        EXPECT_EQ(host.Draws(), drawn) << byKey;
        EXPECT_EQ(player->PhaseStep, 2);
        EXPECT_TRUE(ButtonsAsAtRest());
    }
}

TEST_F(OscillationPlayer, EscClosesWithResultOne)
{
    QTest::keyClick(player.get(), Qt::Key_Escape);
    EXPECT_EQ(player->result(), 1);
    player->show();
    player->s_S->click();
    EXPECT_EQ(player->result(), 1);
    EXPECT_EQ(host.Draws(), 0);
}

// The red marks of the dial: every red pixel lies on the circle of radius
// 50 within three degrees of a multiple of 15 degrees; the number of multiples
// that have red pixels.
int RedMarks(const QImage &dial, QPoint centre)
{
    std::set<int> marks;
    for (int y = 0; y < dial.height(); ++y) {
        for (int x = 0; x < dial.width(); ++x) {
            if (dial.pixel(x, y) != Red) continue;
            const double dx = x - centre.x(), dy = centre.y() - y;
            const double degrees = std::atan2(dy, dx) * 180 / std::numbers::pi;
            const long mark = std::lround(degrees / 15);
            if (std::fabs(std::hypot(dx, dy) - 50) > 2.5 || std::fabs(degrees - 15 * mark) > 3)
                return -1;
            marks.insert(static_cast<int>((mark + 24) % 24));
        }
    }
    return static_cast<int>(marks.size());
}

TEST_F(OscillationPlayer, DialHas24MarksAndItsHandShowsThePhase)
{
    const QPoint c = player->DialCentre();
    EXPECT_EQ(c, QPoint(74, 52));
    EXPECT_EQ(RedMarks(player->DialImage(), c), 24);

    struct Case
    {
        int step;
        QPoint end;
        QPoint beyond;
    };
    for (const Case &k :
         {Case{0, {41, 0}, {44, 0}}, Case{6, {0, -41}, {0, -44}}, Case{12, {-41, 0}, {-44, 0}}}) {
        player->PhaseStep = k.step;
        player->DrawPhaseDial();
        const QImage &dial = player->DialImage();
        EXPECT_EQ(dial.pixel(c + k.end), Green) << k.step;
        EXPECT_EQ(dial.pixel(c + k.end / 2), Green) << k.step;
        EXPECT_NE(dial.pixel(c + k.beyond), Green) << k.step;
    }
}

TEST_F(OscillationPlayer, DockedAtTheTopRightOfItsWindow)
{
    owner.move(150, 120);
    player->DrawPhaseDial();
    const QRect frame = owner.frameGeometry();
    EXPECT_EQ(player->pos(),
              QPoint(frame.left() + frame.width() - TA_Pause::ClientWidth - 9, frame.top() + 27));
    EXPECT_EQ(player->size(), QSize(148, 141));
    EXPECT_TRUE(player->windowFlags() & Qt::FramelessWindowHint);
}

// A drawing that fails stops the play and is said once.
class FailingHost : public PhaseRecorder
{
public:
    void drawResults(bool, double) override { throw std::runtime_error("q is not an integer"); }
};

TEST(OscillationPlayerErrors, AFailedDrawingStopsThePlay)
{
    QWidget owner;
    FailingHost host;
    DialogBench bench;
    bench.model.SetHost(&host);
    TA_Pause player(bench.context, &owner);
    player.show();
    player.s_P->click();
    EXPECT_FALSE(player.Playing());
    EXPECT_EQ(host.Messages, QStringList({"q is not an integer"}));
    EXPECT_TRUE(player.s_P->isEnabled());
}

} // namespace
