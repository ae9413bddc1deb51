/*
 * Translates Qt key presses into the window's numeric key codes, so handlers written against those
 * codes can receive them; any key outside the table gives 0. IsExactlyCtrl compares modifiers with
 * the keypad flag masked out.
 */
#include "WindowKeys.h"

int WindowKeyCode(int qtKey, Qt::KeyboardModifiers modifiers)
{
    const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
    switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return WindowKey::Enter;
    case Qt::Key_Escape:
        return WindowKey::Esc;
    case Qt::Key_Up:
        return WindowKey::Up;
    case Qt::Key_Down:
        return WindowKey::Down;
    case Qt::Key_K:
        return WindowKey::K;
    case Qt::Key_F1:
        return WindowKey::F1;
    case Qt::Key_F4:
        return WindowKey::F4;
    case Qt::Key_F5:
        return WindowKey::F5;
    case Qt::Key_F9:
        return WindowKey::F9;
    case Qt::Key_F11:
        return WindowKey::F11;
    case Qt::Key_Plus:
        return keypad ? WindowKey::NumpadPlus : WindowKey::Plus;
    case Qt::Key_Equal:
        // On the keypad, Key_Equal and Key_Minus give 0 rather than Plus or Minus.
        return keypad ? 0 : WindowKey::Plus;
    case Qt::Key_Minus:
        return keypad ? 0 : WindowKey::Minus;
    default:
        return 0;
    }
}

bool IsExactlyCtrl(Qt::KeyboardModifiers modifiers)
{
    // Ctrl with the keypad flag passes, because the mask removes that flag; Ctrl with Shift does
    // not.
    return (modifiers & ~Qt::KeyboardModifiers(Qt::KeypadModifier)) == Qt::ControlModifier;
}
