// The focus into a widget of the main window, as the tests that drive its
// edits and list put it there.
#pragma once

#include <QCoreApplication>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

// As a click puts it there; a message box that closed may have left the
// window inactive.
inline void FocusAsClicked(QWidget &window, QWidget &widget)
{
    if (!window.isActiveWindow()) {
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    widget.setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
    ASSERT_EQ(window.focusWidget(), &widget);
}
