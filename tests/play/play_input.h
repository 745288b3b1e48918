#pragma once
// A person's input on the play screen: keys to the focused widget (the
// active window when no widget has the focus), clicks and moves on the
// widget under the pointer.
#include <QApplication>
#include <QTest>
#include <QWidget>

namespace zel::test {

inline QWidget* KeyTarget() {
  QWidget* w = QApplication::focusWidget();
  return w ? w : QApplication::activeWindow();
}

inline void Type(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QTest::keyClick(KeyTarget(), static_cast<Qt::Key>(key), modifiers);
}

inline void TypeText(const char* text) { QTest::keyClicks(KeyTarget(), QString::fromLatin1(text)); }

// The pointer moved onto a widget (its centre unless a point is given).
inline void Point(QWidget* w, QPoint at = {}) { QTest::mouseMove(w, at); }

inline void Click(QWidget* w, Qt::MouseButton button = Qt::LeftButton, QPoint at = {}) {
  QTest::mouseMove(w, at);
  QTest::mouseClick(w, button, Qt::NoModifier, at);
  QApplication::processEvents();
}

// Pressed at `from`, moved by `by` with the button held, released there.
inline void Drag(QWidget* w, QPoint from, QPoint by, Qt::MouseButton button) {
  QTest::mouseMove(w, from);
  QTest::mousePress(w, button, Qt::NoModifier, from);
  QTest::mouseMove(w, from + by);
  QTest::mouseRelease(w, button, Qt::NoModifier, from + by);
  QApplication::processEvents();
}

// Shows the window and makes it the active one, as the window system does.
inline void Activate(QWidget* window) {
  window->show();
  window->activateWindow();
  QApplication::setActiveWindow(window);
  QApplication::processEvents();
}

}  // namespace zel::test
