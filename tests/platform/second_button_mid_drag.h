#pragma once
// Another mouse button clicked while the left one drags something: a person
// who presses and lets go of the right button midway, then drags on and lets
// go of the left one. Nothing may come of the right button: no popup, no
// question, no dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace zel::testing {

// The left button pressed on `surface` at `from` (in its coordinates), the
// pointer moved `by`, the right button pressed and let go there, the pointer
// moved on `more` and the left button let go. The input goes to the window as
// the window system gives it, so Qt takes each event where it takes a
// person's. What opened is closed again, so the next case begins clean.
inline void ClickTheRightButtonMidDrag(QWidget* surface, QPoint from, QPoint by, QPoint more) {
  QWidget* top = surface->window();
  QWindow* window = top->windowHandle();
  ASSERT_NE(window, nullptr);
  QWidget* modal = QApplication::activeModalWidget();
  // The window may move with the drag: places are kept on the screen.
  const QPoint pressed = surface->mapToGlobal(from);
  const auto in = [top](QPoint global) { return top->mapFromGlobal(global); };
  QTest::mousePress(window, Qt::LeftButton, {}, in(pressed));
  QTest::mouseMove(window, in(pressed + by));
  QTest::mousePress(window, Qt::RightButton, {}, in(pressed + by));
  QTest::mouseRelease(window, Qt::RightButton, {}, in(pressed + by));
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "the right button opened a popup mid-drag";
  EXPECT_EQ(QApplication::activeModalWidget(), modal) << "the right button opened a box mid-drag";
  QTest::mouseMove(window, in(pressed + by + more));
  QTest::mouseRelease(window, Qt::LeftButton, {}, in(pressed + by + more));
  while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
}

}  // namespace zel::testing
