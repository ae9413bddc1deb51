/*
 * Exercises TGauge, a progress widget with a value range, a progress clamped into it and a
 * whole-number percentage, drawn as a horizontal or vertical bar, a pie or a needle. The tests
 * check the defaults, the truncated percentage across the full 32-bit range, clamping, and the
 * GaugeRangeError raised when limits would cross outside loading. They also check when a change
 * repaints and the pixels of each kind, read from grabbed images. Limits are set in an order that
 * never lets the minimum pass the maximum, because each setter checks against the other limit.
 */
#include "Colors.h"
#include "QtPrinters.h"
#include "TGauge.h"
#include "support/ColourPrinter.h"

#include <QEvent>
#include <QImage>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <limits>

namespace {

// The int32 extremes check that the range width and the error bounds are worked out without
// wrapping.
constexpr std::int32_t Lowest = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t Highest = std::numeric_limits<std::int32_t>::max();

// Counts the paint events a widget receives.
class PaintCounter : public QObject
{
public:
    int Paints = 0;

protected:
    // Returning false lets every event, paint included, reach the gauge as usual; the filter only
    // counts them.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) ++Paints;
        return false;
    }
};

// The gauge of the main window and the profile editor.
void LookLikeProgramGauge(TGauge &gauge)
{
    gauge.resize(48, 99);
    gauge.SetKind(gkVerticalBar);
    gauge.SetBackColor(Qt::black);
    gauge.SetForeColor(ColorFromBGR(0xFF0000));
    QFont font("Courier");
    font.setBold(true);
    gauge.setFont(font);
}

QImage Render(TGauge &gauge)
{
    // Converting to RGB32 gives opaque pixels, so pixelColor compares equal to plain QColor
    // values.
    return gauge.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QColor Inverse(const QColor &c)
{
    // Each channel is 255 minus its value, and alpha is left out. Text is expected in this colour
    // over whatever lies beneath it.
    return QColor(255 - c.red(), 255 - c.green(), 255 - c.blue());
}

std::string GaugeRangeMessage(auto &&action)
{
    // Returns the message of a GaugeRangeError thrown by the action, or "no error" if the action
    // returns normally. Any other exception passes through.
    try {
        action();
    } catch (const GaugeRangeError &error) {
        return error.what();
    }
    return "no error";
}

} // namespace

TEST(TGauge, DefaultsOfANewGauge)
{
    TGauge gauge;
    EXPECT_EQ(gauge.size(), QSize(100, 100));
    EXPECT_EQ(gauge.MinValue(), 0);
    EXPECT_EQ(gauge.MaxValue(), 100);
    EXPECT_EQ(gauge.Progress(), 0);
    EXPECT_EQ(gauge.Kind(), gkHorizontalBar);
    EXPECT_TRUE(gauge.ShowText());
    EXPECT_EQ(gauge.BorderStyle(), TBorderStyle::bsSingle);
    EXPECT_EQ(gauge.ForeColor(), QColor(Qt::black));
    EXPECT_EQ(gauge.BackColor(), QColor(Qt::white));
}

TEST(TGauge, PercentageIsTheTruncatedShareOfTheRange)
{
    struct Case
    {
        std::int32_t min, max, progress;
        std::int64_t percent;
    };
    const Case cases[] = {
        {0, 100, 50, 50},
        {0, 3, 1, 33},
        {0, 3, 2, 66},
        {0, 3, 3, 100},
        {0, 7, 1, 14},
        {10, 20, 15, 50},
        {-10, 10, -10, 0},
        {5, 5, 5, 0},
        {0, 0, 0, 0},
        {Lowest, Highest, 0, 50}, // 2^31 of 2^32 − 1: just over one half
        {Lowest, Highest, Highest, 100},
    };
    for (const Case &c : cases) {
        TGauge gauge;
        // Starting from the default limits 0..100, lowering the minimum to at most 0 before
        // setting the maximum keeps the limits from crossing at each call for these cases.
        gauge.SetMinValue(std::min(c.min, 0));
        gauge.SetMaxValue(c.max);
        gauge.SetMinValue(c.min);
        gauge.SetProgress(c.progress);
        // Traced for Lowest..Highest at 0: (0 − Lowest) · 100 / (Highest − Lowest) = 2^31 · 100 /
        // (2^32 − 1), just above 50, which truncates to 50.
        EXPECT_EQ(gauge.PercentDone(), c.percent) << c.min << ".." << c.max << " at " << c.progress;
    }
}

TEST(TGauge, ProgressStaysWithinTheLimits)
{
    TGauge gauge;
    gauge.SetProgress(-5);
    EXPECT_EQ(gauge.Progress(), 0);
    gauge.SetProgress(150);
    EXPECT_EQ(gauge.Progress(), 100);

    gauge.SetMaxValue(60);
    // Lowering the maximum below the progress of 100 pulls the progress down to 60. Raising the
    // minimum above 20 then pushes it up to 30.
    EXPECT_EQ(gauge.Progress(), 60);
    gauge.SetProgress(20);
    gauge.SetMinValue(30);
    EXPECT_EQ(gauge.Progress(), 30);
}

TEST(TGauge, LimitsThatWouldCrossRaiseTheRangeError)
{
    TGauge gauge;
    gauge.SetProgress(40);
    // The message bounds are Lowest + 1 and maximum − 1 for a new minimum, and minimum + 1 and
    // Highest for a new maximum.
    EXPECT_EQ(GaugeRangeMessage([&] { gauge.SetMinValue(101); }),
              "Wert muß zwischen -2147483647 und 99 liegen");
    EXPECT_EQ(GaugeRangeMessage([&] { gauge.SetMaxValue(-1); }),
              "Wert muß zwischen 1 und 2147483647 liegen");
    // A rejected setter leaves the limits and the progress as they were.
    EXPECT_EQ(gauge.MinValue(), 0);
    EXPECT_EQ(gauge.MaxValue(), 100);
    EXPECT_EQ(gauge.Progress(), 40);

    // Equal limits are allowed.
    gauge.SetMinValue(100);
    gauge.SetMaxValue(100);
    EXPECT_EQ(gauge.PercentDone(), 0);

    // The bounds of the message next to the ends of the range are shown exactly.
    TGauge extreme;
    extreme.SetMinValue(Lowest);
    extreme.SetMaxValue(Lowest);
    // With both limits at Lowest, the upper bound reads -2147483649, Lowest − 1, so the bound is
    // computed wider than 32 bits; the same holds for Highest + 1 below.
    EXPECT_EQ(GaugeRangeMessage([&] { extreme.SetMinValue(0); }),
              "Wert muß zwischen -2147483647 und -2147483649 liegen");
    extreme.SetMaxValue(Highest);
    extreme.SetMinValue(Highest);
    EXPECT_EQ(GaugeRangeMessage([&] { extreme.SetMaxValue(0); }),
              "Wert muß zwischen 2147483648 und 2147483647 liegen");
}

TEST(TGauge, LimitsMayCrossWhileLoading)
{
    TGauge gauge;
    // While loading, SetMinValue(200) is accepted above the maximum of 100. Ending loading leaves
    // 200..300, with the progress raised to 200.
    gauge.SetLoading(true);
    gauge.SetMinValue(200);
    gauge.SetMaxValue(300);
    gauge.SetLoading(false);
    EXPECT_EQ(gauge.MinValue(), 200);
    EXPECT_EQ(gauge.MaxValue(), 300);
    EXPECT_EQ(gauge.Progress(), 200);
    EXPECT_EQ(gauge.PercentDone(), 0);
}

TEST(TGauge, RepaintsAtOnceAndOnlyWhenTheLookChanges)
{
    TGauge gauge;
    gauge.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&gauge));
    QCoreApplication::processEvents();
    PaintCounter counter;
    gauge.installEventFilter(&counter);

    gauge.SetMaxValue(300);
    // The paint is counted before any processEvents call, so a new limit repaints synchronously
    // instead of scheduling an update.
    EXPECT_EQ(counter.Paints, 1) << "a new limit repaints without returning to the event loop";

    // With a maximum of 300, 2 · 100 / 300 = 0, 3 · 100 / 300 = 1 and 5 · 100 / 300 = 1. Only a
    // change of percentage repaints.
    gauge.SetProgress(2); // 0 %, as before
    EXPECT_EQ(counter.Paints, 1);
    gauge.SetProgress(3); // 1 %
    EXPECT_EQ(counter.Paints, 2);
    gauge.SetProgress(5); // still 1 %
    EXPECT_EQ(counter.Paints, 2);
    gauge.SetProgress(400); // clamped to 300
    EXPECT_EQ(counter.Paints, 3);
    // The progress is already 300, so the percentage stays at 100 and nothing is painted.
    gauge.SetProgress(300);
    EXPECT_EQ(counter.Paints, 3);

    // Each setter gets the value it already holds, so none repaints.
    gauge.SetKind(gkHorizontalBar);
    gauge.SetShowText(true);
    gauge.SetBorderStyle(TBorderStyle::bsSingle);
    gauge.SetForeColor(Qt::black);
    gauge.SetBackColor(Qt::white);
    gauge.SetMaxValue(300);
    EXPECT_EQ(counter.Paints, 3) << "unchanged values do not repaint";

    // Five setters, each with a new value, give five more paints: 3 + 5 = 8.
    gauge.SetKind(gkPie);
    gauge.SetShowText(false);
    gauge.SetBorderStyle(TBorderStyle::bsNone);
    gauge.SetForeColor(Qt::red);
    gauge.SetBackColor(Qt::green);
    EXPECT_EQ(counter.Paints, 8);
}

// The program's gauge half way: blue rises from the bottom, the text sits in
// the middle and is drawn in the inverse of whatever lies beneath it.
TEST(TGauge, VerticalBarWithTextOverBothParts)
{
    TGauge gauge;
    LookLikeProgramGauge(gauge);
    gauge.SetProgress(50);
    const QImage image = Render(gauge);
    ASSERT_EQ(image.size(), QSize(48, 99));

    const QColor back = Qt::black;
    const QColor fore(0, 0, 255);
    // Painting area x 1..46, y 1..97; half of the 98 rows the bar reaches is
    // 49, so rows 49..97 are filled.
    const int firstFilledRow = 49;
    EXPECT_EQ(image.pixelColor(0, 50), back) << "the border pixel stays black";
    EXPECT_EQ(image.pixelColor(47, 50), back);
    EXPECT_EQ(image.pixelColor(2, 2), back) << "empty part";
    EXPECT_EQ(image.pixelColor(2, firstFilledRow - 1), back);
    EXPECT_EQ(image.pixelColor(2, firstFilledRow), fore) << "filled part";
    EXPECT_EQ(image.pixelColor(45, 97), fore);
    EXPECT_EQ(image.pixelColor(45, 98), back);

    int textOverEmpty = 0, textOverFilled = 0;
    int top = image.height(), bottom = -1, left = image.width(), right = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // A pixel counts as filled in rows 49..97 and columns 1..46. Any pixel that differs
            // from its background must be that background's inverse, which is how text pixels are
            // told apart.
            const bool inFill = y >= firstFilledRow && y <= 97 && x >= 1 && x <= 46;
            const QColor beneath = inFill ? fore : back;
            if (c == beneath) continue;
            ASSERT_EQ(c, Inverse(beneath)) << "at " << x << "," << y;
            ++(inFill ? textOverFilled : textOverEmpty);
            top = std::min(top, y), bottom = std::max(bottom, y);
            left = std::min(left, x), right = std::max(right, x);
        }
    // Text over both parts shows the label straddles the edge of the fill and is inverted on each
    // side.
    EXPECT_GT(textOverEmpty, 0);
    EXPECT_GT(textOverFilled, 0);
    // Centred within the painting area to a few pixels (the glyph box is wider
    // and taller than the ink of "50%").
    EXPECT_NEAR((top + bottom) / 2.0, 49.5, 4.0);
    EXPECT_NEAR((left + right) / 2.0, 24.0, 4.0);

    gauge.SetShowText(false);
    const QImage plain = Render(gauge);
    // Without text, column 24 matches the bar exactly, so the text was the only thing drawn over
    // the plain fill.
    for (int y = 1; y <= 97; ++y)
        EXPECT_EQ(plain.pixelColor(24, y), y >= firstFilledRow ? fore : back) << "row " << y;
}

TEST(TGauge, VerticalBarWithoutBorderKeepsTheTopRowEmptyWhenFull)
{
    TGauge gauge;
    LookLikeProgramGauge(gauge);
    gauge.SetBorderStyle(TBorderStyle::bsNone);
    gauge.SetShowText(false);
    gauge.SetBackColor(Qt::white);
    gauge.SetProgress(100);
    const QImage image = Render(gauge);
    // Without a border the top row keeps the back colour even at 100 %, while the fill runs the
    // full width from row 1 to the bottom row, 98.
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(47, 0), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(0, 1), QColor(0, 0, 255));
    EXPECT_EQ(image.pixelColor(47, 98), QColor(0, 0, 255));
}

TEST(TGauge, HorizontalBarFillsFromTheLeft)
{
    TGauge gauge; // 100 × 100, painting area 1..98
    gauge.SetShowText(false);
    gauge.SetForeColor(Qt::red);
    gauge.SetProgress(50);
    const QImage image = Render(gauge);
    // The bar reaches half of 99 columns, 49: it covers columns 1..48.
    EXPECT_EQ(image.pixelColor(1, 50), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(48, 1), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(48, 98), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(49, 50), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(98, 50), QColor(Qt::white));
    // Column 99 is the single border pixel, drawn black.
    EXPECT_EQ(image.pixelColor(99, 50), QColor(Qt::black));
}

TEST(TGauge, EqualLimitsFillNothingAndReadZero)
{
    TGauge gauge;
    LookLikeProgramGauge(gauge);
    gauge.SetBackColor(Qt::white);
    // A maximum of 0 gives equal limits 0..0. No fill appears, and the black pixels are the text's
    // inverse of white.
    gauge.SetMaxValue(0);
    const QImage image = Render(gauge);
    int blue = 0, black = 0;
    for (int y = 1; y <= 97; ++y)
        for (int x = 1; x <= 46; ++x) {
            blue += image.pixelColor(x, y) == QColor(0, 0, 255);
            black += image.pixelColor(x, y) == QColor(Qt::black); // text over white
        }
    EXPECT_EQ(blue, 0);
    EXPECT_GT(black, 0) << "the text \"0%\" is drawn";
}

TEST(TGauge, PieAndNeedleTurnWithThePercentage)
{
    TGauge pie;
    pie.SetKind(gkPie);
    pie.SetBorderStyle(TBorderStyle::bsNone);
    pie.SetShowText(false);
    pie.SetForeColor(Qt::red);
    pie.SetBackColor(Qt::white);
    QPalette palette = pie.palette();
    // The palette's Window colour shows where the gauge leaves the widget unpainted, outside the
    // ellipse.
    palette.setColor(QPalette::Window, Qt::green);
    pie.setPalette(palette);
    pie.SetProgress(25);
    QImage image = Render(pie);
    // A quarter is the sector from twelve to three o'clock.
    EXPECT_EQ(image.pixelColor(70, 30), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(30, 30), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(70, 70), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(2, 2), QColor(Qt::green)) << "the corner outside the ellipse";
    pie.SetProgress(75);
    image = Render(pie);
    // At 75 % the lower left is red while the upper left stays white, so the sector runs clockwise
    // from twelve through six to nine.
    EXPECT_EQ(image.pixelColor(30, 70), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(30, 30), QColor(Qt::white));

    TGauge needle;
    needle.SetKind(gkNeedle);
    needle.SetBorderStyle(TBorderStyle::bsNone);
    needle.SetShowText(false);
    needle.SetForeColor(Qt::red);
    needle.SetBackColor(Qt::white);
    needle.SetProgress(50);
    image = Render(needle);
    // At one half the needle stands upright from the middle of the bottom edge.
    EXPECT_EQ(image.pixelColor(50, 60), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(50, 20), QColor(Qt::red));
    // Pixels ten to the left and right of the centre line stay white, so only a narrow upright
    // strip is red.
    EXPECT_EQ(image.pixelColor(40, 60), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(60, 60), QColor(Qt::white));
}
