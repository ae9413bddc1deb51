// The main window's command keys: the platform's virtual key codes its
// handlers are written in, and the one table that maps Qt's keys onto them.
#pragma once

#include <Qt>

namespace WindowKey {
inline constexpr int Enter = 13;
inline constexpr int Esc = 27;
inline constexpr int Up = 38;
inline constexpr int Down = 40;
inline constexpr int K = 75;
inline constexpr int NumpadPlus = 107;
inline constexpr int F1 = 112;
inline constexpr int F4 = 115;
inline constexpr int F5 = 116;
inline constexpr int F9 = 120;
inline constexpr int F11 = 122;
inline constexpr int Plus = 187;
inline constexpr int Minus = 189;
} // namespace WindowKey

// The code of a Qt key, 0 for a key without one. Return and the keypad's
// Enter are Enter; the plus key (Key_Plus, or Key_Equal where plus needs
// Shift) and the minus key count only off the keypad; the keypad's plus is
// NumpadPlus.
int WindowKeyCode(int qtKey, Qt::KeyboardModifiers modifiers);

// Ctrl and nothing else; the keypad flag is not a key the user holds.
bool IsExactlyCtrl(Qt::KeyboardModifiers modifiers);
