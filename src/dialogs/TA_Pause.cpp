/*
 * Runs the oscillation player: five tool buttons in a row above a dial image, a timer that drives
 * the play, and the drawing of each phase on the host's scheme. The back and forward buttons go
 * through StepPhase; play draws the current step at once and starts the timer, whose ticks draw
 * through PlayTick until it reports no more steps. Every drawing goes through Draw, and PhaseStep
 * and the dial change only after a drawing succeeded. StopPlay stops the timer and gives the
 * buttons back, and it runs on show, on Pause, on a failed drawing, at the end of the play and on
 * close.
 */
#include "TA_Pause.h"

#include "EventGuard.h"
#include "ImageView.h"
#include "Model.h"
#include "ModelHost.h"
#include "OscillationPhase.h"
#include "Rounding.h"
#include "WidgetColours.h"

#include <QFile>
#include <QKeyEvent>
#include <QPixmap>
#include <QToolButton>
#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr uint32_t DialBackground = 0x000000;
constexpr uint32_t DialCircle = 0x808080;
constexpr uint32_t PhaseMark = 0x0000FF;
constexpr uint32_t Hand = 0x00FF00;
constexpr uint32_t PauseFontColour = 0x000080; // maroon
constexpr int DialRadius = 50;
constexpr int HandLength = 41;
constexpr int ButtonWidth = 29;
constexpr int ButtonHeight = 28;
constexpr int DialTop = 37;
// Below the main window's caption, and clear of its right edge.
constexpr int DockTop = 27;
constexpr int DockRight = 9;

// Left is the button's x in pixels; all buttons sit at y 0 with the same size.
struct ButtonSpec
{
    const char *Name;
    int Left;
    const char *Glyph;
    // Shown when the glyph's file is missing.
    const char *Fallback;
};

// The order Z, P, Pause, S, W is relied on by the constructor's index assignment and by the array
// in ShowGlyphs. The lefts 3, 32, 61, 90, 119 step by ButtonWidth 29, so the buttons touch and the
// last ends at 148, the client width.
const std::array<ButtonSpec, 5> Buttons{{{"s_Z", 3, "Player_Back.png", "<"},
                                         {"s_P", 32, "Player_Play.png", ">"},
                                         {"s_Pause", 61, "Player_Pause.png", "||"},
                                         {"s_S", 90, "Player_Close.png", "x"},
                                         {"s_W", 119, "Player_Forward.png", ">|"}}};

// Dial coordinates are rounded to the nearest pixel, not truncated, so the circle stays symmetric
// about its centre.
int Rnd(double x)
{
    return RoundToInt(x);
}

} // namespace

// The image covers the client area below the button row: 148 by 141 − 37 = 104 pixels.
TA_Pause::TA_Pause(DialogContext &context, QWidget *parent)
    : QDialog(parent), context_(context),
      imImage_(ClientWidth, ClientHeight - DialTop, QImage::Format_RGB32)
{
    setObjectName(QStringLiteral("TA_Pause"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(ClientWidth, ClientHeight);
    SetBackgroundColour(*this, DialBackground);

    std::array<QToolButton *, 5> made{};
    for (size_t i = 0; i < Buttons.size(); ++i) {
        auto *button = new QToolButton(this);
        button->setObjectName(QLatin1String(Buttons[i].Name));
        button->setGeometry(Buttons[i].Left, 0, ButtonWidth, ButtonHeight);
        button->setText(QLatin1String(Buttons[i].Fallback));
        // Clicking a button does not take the keyboard focus.
        button->setFocusPolicy(Qt::NoFocus);
        made[i] = button;
    }
    s_Z = made[0], s_P = made[1], s_Pause = made[2], s_S = made[3], s_W = made[4];
    SetFontColour(*s_Pause, PauseFontColour);

    // The view shows black until the first DrawPhaseDial.
    imImage_.fill(Qt::black);
    Im = new ImageView(imImage_, this);
    Im->setObjectName(QStringLiteral("Im"));
    Im->setGeometry(0, DialTop, ClientWidth, ClientHeight - DialTop);

    // The timer is connected here, but only s_PClick starts it.
    playTimer_.setInterval(PlayInterval);
    connect(&playTimer_, &QTimer::timeout, this, &TA_Pause::PlayTimerTick);
    connect(s_Z, &QToolButton::clicked, this, &TA_Pause::s_ZClick);
    connect(s_W, &QToolButton::clicked, this, &TA_Pause::s_WClick);
    connect(s_P, &QToolButton::clicked, this, &TA_Pause::s_PClick);
    connect(s_Pause, &QToolButton::clicked, this, &TA_Pause::s_PauseClick);
    connect(s_S, &QToolButton::clicked, this, &TA_Pause::s_SClick);

    // Nothing plays yet, so Pause starts disabled while the others are enabled.
    s_Pause->setEnabled(false);
    ShowGlyphs();
}

ModelHost &TA_Pause::Host() const
{
    return context_.TheModel.Host();
}

void TA_Pause::ShowGlyphs()
{
    const QString &iconDir = context_.IconDir;
    const std::array<QToolButton *, 5> buttons{s_Z, s_P, s_Pause, s_S, s_W};
    for (size_t i = 0; i < Buttons.size(); ++i) {
        const QString file = iconDir + QLatin1String(Buttons[i].Glyph);
        const QPixmap glyph(file);
        // A missing or unreadable file leaves the button with its fallback text.
        if (glyph.isNull()) continue;
        buttons[i]->setIcon(glyph);
        buttons[i]->setIconSize(glyph.size());
        // The text is cleared so that only the glyph shows.
        buttons[i]->setText(QString());
    }
}

void TA_Pause::EnableButtons(bool Enable)
{
    for (QToolButton *button : {s_Z, s_P, s_S, s_W})
        button->setEnabled(Enable);
    s_Pause->setEnabled(!Enable);
}

// True when the work ran through RunGuarded without an error; on false the play is already
// stopped, and callers leave PhaseStep and the dial as they were.
bool TA_Pause::Draw(const std::function<void()> &work)
{
    if (RunGuarded(Host(), work)) return true;
    StopPlay();
    return false;
}

void TA_Pause::StepPhase(int Direction)
{
    // A step outside 0 .. PhaseStepsPerPeriod is ignored, and PhaseStep is assigned only after its
    // phase was drawn.
    const int step = SteppedPhase(PhaseStep, Direction);
    if (step < 0 || step > PhaseStepsPerPeriod) return;
    if (!Draw([this, step] { DrawPhase(Host(), step); })) return;
    PhaseStep = step;
    DrawPhaseDial();
}

void TA_Pause::s_PClick()
{
    // The repaint shows the disabled buttons before the drawing, which may take a while.
    EnableButtons(false);
    repaint();
    // Past the end of the period, play only rewinds to step 0 and stops without drawing; the next
    // press plays from the start.
    if (PhaseStep > PhaseStepsPerPeriod) {
        PhaseStep = 0;
        StopPlay();
        return;
    }
    // The step reached is drawn at once; the pause comes after it.
    if (!Draw([this] { DrawPhase(Host(), PhaseStep); })) return;
    DrawPhaseDial();
    // The first tick comes PlayInterval, 300 ms, after this drawing.
    playTimer_.start();
}

void TA_Pause::PlayTimerTick()
{
    // A tick still queued when the play stopped draws nothing.
    if (!isVisible()) {
        StopPlay();
        return;
    }
    bool more = false;
    // more stays false when the drawing fails; Draw has then stopped the play already.
    if (!Draw([this, &more] { more = PlayTick(Host(), PhaseStep); })) return;
    // PlayTick returning false ends the play with the buttons enabled again.
    if (!more) {
        StopPlay();
        return;
    }
    DrawPhaseDial();
    repaint();
}

void TA_Pause::s_PauseClick()
{
    StopPlay();
}

void TA_Pause::StopPlay()
{
    playTimer_.stop();
    EnableButtons(true);
}

void TA_Pause::s_SClick()
{
    done(1);
}

void TA_Pause::done(int result)
{
    // Nothing is drawn on the main window once the player is gone.
    StopPlay();
    QDialog::done(result);
}

// For example, a main window frame at left 100 and 800 wide puts the player's left at 100 + 800 −
// 148 − 9 = 743. Without a parent the window stays where it is.
void TA_Pause::Dock()
{
    const QWidget *main = parentWidget() ? parentWidget()->window() : nullptr;
    if (!main) return;
    const QRect frame = main->frameGeometry();
    move(frame.left() + frame.width() - width() - DockRight, frame.top() + DockTop);
}

// The circle is a polyline of 361 points, one per degree. Every 15th degree from 15 on is drawn as
// a thick mark, 24 in all. Because y is subtracted, angles run anticlockwise from the right. The
// hand points at PhaseStep × 15 degrees: step 6 points straight up, and step 24 points right
// again. With the view 148 by 104, the centre is (74, 52).
void TA_Pause::DrawPhaseDial()
{
    Dock();
    Canvas &canvas = imCanvas_;
    canvas.brush().color = DialBackground;
    canvas.brush().style = BrushStyle::Solid;
    canvas.fillRect(0, 0, ClientWidth, ClientHeight);
    cx_ = Im->width() / 2;
    cy_ = Im->height() / 2;
    const double degree = 2.0 * std::numbers::pi / 360.0;
    for (int a = 0; a <= 360; ++a) {
        const bool mark = a > 0 && a % 15 == 0;
        canvas.pen().color = mark ? PhaseMark : DialCircle;
        canvas.pen().width = mark ? 3 : 1;
        const int x = cx_ + Rnd(DialRadius * std::cos(a * degree));
        const int y = cy_ - Rnd(DialRadius * std::sin(a * degree));
        if (a == 0)
            canvas.moveTo(x, y);
        else
            canvas.lineTo(x, y);
    }
    const double hand = PhaseStep * 15 * degree;
    canvas.pen().color = Hand;
    canvas.pen().width = 3;
    canvas.moveTo(cx_, cy_);
    canvas.lineTo(cx_ + Rnd(HandLength * std::cos(hand)), cy_ - Rnd(HandLength * std::sin(hand)));
    Im->update();
}

// Reopening shows the dial at the step where the player was left.
void TA_Pause::FormShow()
{
    Dock();
    StopPlay();
    DrawPhaseDial();
}

void TA_Pause::keyPressEvent(QKeyEvent *event)
{
    // Escape closes like s_S with result 1, not through QDialog's reject.
    if (event->key() == Qt::Key_Escape) {
        s_SClick();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TA_Pause::showEvent(QShowEvent *event)
{
    FormShow();
    QDialog::showEvent(event);
}

void TA_Pause::hideEvent(QHideEvent *event)
{
    // Only the timer is stopped here; a tick still queued stops the play itself through its
    // isVisible check.
    playTimer_.stop();
    QDialog::hideEvent(event);
}
