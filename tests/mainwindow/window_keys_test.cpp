// The table of the window's command keys and the stored pixels that follow a
// change of the view.
#include "StoredPixels.h"
#include "WindowKeys.h"

#include <gtest/gtest.h>

namespace {

// One row of the key table: a Qt key and the modifiers held with it, and the command code
// WindowKeyCode must give for them, where 0 means the key is no command key at all.
struct KeyCase
{
    int QtKey;
    Qt::KeyboardModifiers Modifiers;
    int Code;
};

// Each row goes through WindowKeyCode alone. Ctrl+K gives the same code with or without Shift, and
// Ctrl with plus gives one code on the main keyboard and another on the keypad. F2 and Ctrl+A
// stand for keys that have no command code.
TEST(WindowKeys, QtKeysMapOntoTheCommandCodes)
{
    // Short names keep the table one case to a line; modifiers are combined with |, as the last
    // rows do.
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const Qt::KeyboardModifiers keypad = Qt::KeypadModifier;
    const KeyCase cases[] = {
        {Qt::Key_F1, none, 112},
        {Qt::Key_F4, none, 115},
        {Qt::Key_F5, none, 116},
        {Qt::Key_F9, none, 120},
        {Qt::Key_F11, none, 122},
        {Qt::Key_Escape, none, 27},
        {Qt::Key_Return, none, 13},
        {Qt::Key_Enter, keypad, 13},
        {Qt::Key_Up, none, 38},
        {Qt::Key_Down, none, 40},
        {Qt::Key_K, ctrl, 75},
        {Qt::Key_K, ctrl | Qt::ShiftModifier, 75},
        // The plus key types "+" or, where plus needs Shift, "=".
        {Qt::Key_Plus, ctrl, 187},
        {Qt::Key_Equal, ctrl, 187},
        {Qt::Key_Minus, ctrl, 189},
        {Qt::Key_Plus, ctrl | keypad, 107},
        // The keypad's "=" and minus are no command keys.
        {Qt::Key_Equal, keypad, 0},
        {Qt::Key_Minus, ctrl | keypad, 0},
        {Qt::Key_F2, none, 0},
        {Qt::Key_A, ctrl, 0},
    };
    // The key is printed in hex in a failure message, so the row that failed can be found by its
    // Qt key value.
    for (const KeyCase &c : cases)
        EXPECT_EQ(WindowKeyCode(c.QtKey, c.Modifiers), c.Code) << "Qt key " << std::hex << c.QtKey;
}

// IsExactlyCtrl is true for Ctrl alone or Ctrl with the keypad flag. Adding Shift, Alt or Meta
// makes it false, and so does leaving Ctrl out, even with the keypad flag.
TEST(WindowKeys, ExactlyCtrlIgnoresOnlyTheKeypad)
{
    EXPECT_TRUE(IsExactlyCtrl(Qt::ControlModifier));
    EXPECT_TRUE(IsExactlyCtrl(Qt::ControlModifier | Qt::KeypadModifier));
    EXPECT_FALSE(IsExactlyCtrl(Qt::ControlModifier | Qt::ShiftModifier));
    EXPECT_FALSE(IsExactlyCtrl(Qt::ControlModifier | Qt::AltModifier));
    EXPECT_FALSE(IsExactlyCtrl(Qt::ControlModifier | Qt::MetaModifier));
    EXPECT_FALSE(IsExactlyCtrl(Qt::NoModifier));
    EXPECT_FALSE(IsExactlyCtrl(Qt::KeypadModifier));
}

// A candidate with only its pixel position set; the rescaling tests read and check nothing else of
// it.
TQij CandidateAt(int x, int y)
{
    TQij candidate;
    candidate.PixelX = x;
    candidate.PixelY = y;
    return candidate;
}

// The view's first two values are the origin and the third is the scale, so 100 -> 200 doubles
// each offset from (100, 340). The point (150, 300) lies 50 and -40 away, which become 100 and -80
// and give (200, 260). Markers move the same way as candidates.
TEST(RescaleStoredPixels, ADoubledScaleMovesCandidatesAndMarkersAwayFromTheOrigin)
{
    std::vector<TQij> candidates{CandidateAt(150, 300)};
    std::vector<TPix> markers{{150, 300, 0x400044}, {100, 340, 0x400046}};
    RescaleStoredPixels(candidates, markers, {100, 340, 100.0}, {100, 340, 200.0});
    EXPECT_EQ(candidates[0].PixelX, 200);
    EXPECT_EQ(candidates[0].PixelY, 260);
    EXPECT_EQ(markers[0].X, 200);
    EXPECT_EQ(markers[0].Y, 260);
    // The origin stays where it is; colours are kept.
    EXPECT_EQ(markers[1].X, 100);
    EXPECT_EQ(markers[1].Y, 340);
    EXPECT_EQ(markers[1].Colour, 0x400046u);
}

// The origin moves to (50, 300) and the factor is 150 / 100. Offsets (1, 1) become 1.5 each and
// round to 2, giving (52, 302). Offsets (3, -3) become 4.5 and -4.5, which round to 4 and -4,
// giving (54, 296).
TEST(RescaleStoredPixels, AMovedOriginShiftsEveryPointAndHalvesGoToEven)
{
    std::vector<TQij> candidates{CandidateAt(101, 341), CandidateAt(103, 337)};
    std::vector<TPix> markers;
    // a = 1.5: 1.5 -> 2, 4.5 -> 4, -4.5 -> -4, 1.5 -> 2.
    RescaleStoredPixels(candidates, markers, {100, 340, 100.0}, {50, 300, 150.0});
    EXPECT_EQ(candidates[0].PixelX, 52);
    EXPECT_EQ(candidates[0].PixelY, 302);
    EXPECT_EQ(candidates[1].PixelX, 54);
    EXPECT_EQ(candidates[1].PixelY, 296);
}

// The target origin (0, 0) would move every point if the rescale ran. Getting (150, 300) back
// therefore shows that nothing was applied when either scale is zero or negative.
TEST(RescaleStoredPixels, NoPointMovesWhileEitherScaleIsNotPositive)
{
    for (const auto &[from, to] : {std::pair{0.0, 100.0}, std::pair{100.0, 0.0},
                                   std::pair{-100.0, 100.0}, std::pair{100.0, -50.0}}) {
        std::vector<TQij> candidates{CandidateAt(150, 300)};
        std::vector<TPix> markers{{150, 300, 0x400044}};
        RescaleStoredPixels(candidates, markers, {100, 340, from}, {0, 0, to});
        EXPECT_EQ(candidates[0].PixelX, 150) << from << " -> " << to;
        EXPECT_EQ(candidates[0].PixelY, 300);
        EXPECT_EQ(markers[0].X, 150);
        EXPECT_EQ(markers[0].Y, 300);
    }
}

} // namespace
