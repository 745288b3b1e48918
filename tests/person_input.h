#pragma once
// Input given the way a person gives it. The pointer moves to where a
// click, double click, drag or hover happens, so the widget there has it
// come in first; a click lands on the widget under the pointer, a drag stays
// with the widget it began on (the mouse grab) and is let go where the
// pointer is, and keys go to whatever holds the focus. QTest marks these
// events spontaneous, so the focus follows clicks as it does on a desktop.
// Events run after each pointer action, as they do between the actions of
// a person.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <vector>

namespace zel::testing {

// Lets events run until the window is the active one, as a person waits for
// a window that has just come up; false when it never became active. The
// platform may call a window active before the application has moved its
// focus there, and keys follow the application's focus, so both are waited for.
inline bool WaitActive(QWidget* window) {
  QWidget* top = window->window();
  return QTest::qWaitForWindowActive(top) &&
         QTest::qWaitFor([top] { return QApplication::activeWindow() == top; });
}

// Shows a window and makes it the active one, so the focus can move in it.
inline void ShowActive(QWidget* window) {
  window->show();
  window->raise();
  window->activateWindow();
  QApplication::setActiveWindow(window);
  if (!WaitActive(window)) ADD_FAILURE() << "the window never became active";
}

// The widget a press at `at` (in w's coordinates) reaches: the front-most
// visible child there that takes the mouse, else the window itself.
inline QWidget* UnderPointer(QWidget* w, QPoint at) {
  QWidget* top = w->window();
  QWidget* hit = top->childAt(top->mapFromGlobal(w->mapToGlobal(at)));
  return hit ? hit : top;
}

namespace input_detail {
// The window manager makes the window clicked in the active one.
inline void ActivateOnClick(QWidget* w) {
  QWidget* top = w->window();
  if (top->isActiveWindow() || top->windowType() == Qt::Popup) return;
  if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != top) return;  // blocked
  top->activateWindow();
  if (!WaitActive(top)) QApplication::setActiveWindow(top);
}
// The widget under the pointer, checked to be w, a part of it, or a holder
// that w leaves the mouse to; anything else covers w.
inline QWidget* Target(QWidget* w, QPoint at, bool click = true) {
  if (!w->isVisible()) ADD_FAILURE() << "the pointer on a widget nobody can see";
  if (click) ActivateOnClick(w);
  QWidget* hit = UnderPointer(w, at);
  if (hit != w && !w->isAncestorOf(hit) && !hit->isAncestorOf(w))
    ADD_FAILURE() << "another widget covers the one clicked: " << hit->metaObject()->className();
  return hit;
}
inline QPoint Local(QWidget* hit, QWidget* w, QPoint at) { return hit->mapFromGlobal(w->mapToGlobal(at)); }
inline QPoint Centre(QWidget* w, QPoint at) { return at.isNull() ? w->rect().center() : at; }

// A point on no window shown, where the pointer touches no widget.
inline QPoint OffEveryWindow() {
  QRect shown;
  for (QWindow* window : QGuiApplication::topLevelWindows())
    if (window->isVisible()) shown |= window->frameGeometry();
  return shown.bottomRight() + QPoint(1, 1);
}

// QTest keeps a button pressed with its press down until its release; a
// move with one still down, left by a press never let go of, is a drag.
inline bool NoButtonHeld() {
  if (QTestPrivate::qtestMouseButtons == Qt::NoButton) return true;
  ADD_FAILURE() << "a mouse button pressed earlier (in this test or one before) was never let go of";
  return false;
}

// The pointer moved onto `local` in hit's coordinates, no button down, so
// the widget there has the pointer come in and move as a person gives it.
// QTest's move only sets the cursor, which sends nothing where the cursor
// already stands (left there by an earlier step, or an earlier test on a
// window now gone): then the pointer goes off every window first.
inline void MoveOnto(QWidget* hit, QPoint local) {
  if (!NoButtonHeld()) return;
  if (QCursor::pos() == hit->mapToGlobal(local)) QTest::mouseMove(hit, hit->mapFromGlobal(OffEveryWindow()));
  QTest::mouseMove(hit, local);
}
}  // namespace input_detail

// A click at `at` in w's coordinates (its middle when none is given).
inline void Click(QWidget* w, QPoint at = {}, Qt::MouseButton button = Qt::LeftButton,
                  Qt::KeyboardModifiers mods = Qt::NoModifier) {
  at = input_detail::Centre(w, at);
  QWidget* hit = input_detail::Target(w, at);
  const QPoint local = input_detail::Local(hit, w, at);
  input_detail::MoveOnto(hit, local);
  QTest::mouseClick(hit, button, mods, local);
  QApplication::processEvents();
}

// A click on the box of a check box or radio button, where a person aims
// (its caption may end well before the widget does).
inline void ClickBox(QWidget* button) { Click(button, QPoint(6, button->height() / 2)); }

inline void RightClick(QWidget* w, QPoint at = {}) { Click(w, at, Qt::RightButton); }

// A click on a row of a list, scrolled into sight first.
inline void ClickRow(QAbstractItemView* view, int row, Qt::MouseButton button = Qt::LeftButton) {
  const QModelIndex index = view->model()->index(row, 0, view->rootIndex());
  view->scrollTo(index);
  Click(view->viewport(), view->visualRect(index).center(), button);
}

// Press, let go, then the second press that Qt reports as a double click.
inline void DoubleClick(QWidget* w, QPoint at = {}) {
  at = input_detail::Centre(w, at);
  QWidget* hit = input_detail::Target(w, at);
  const QPoint local = input_detail::Local(hit, w, at);
  input_detail::MoveOnto(hit, local);
  QTest::mousePress(hit, Qt::LeftButton, {}, local);
  QTest::mouseRelease(hit, Qt::LeftButton, {}, local);
  QTest::mouseDClick(hit, Qt::LeftButton, {}, local);
  QTest::mouseRelease(hit, Qt::LeftButton, {}, local);
  QApplication::processEvents();
}

// A press at `from` and a move to `to` (both in w's coordinates when the
// press begins), let go there, where the pointer stays. The pressed widget
// has every event, even when it moves under the pointer.
inline void Drag(QWidget* w, QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton) {
  QWidget* hit = input_detail::Target(w, from);
  const QPoint start = input_detail::Local(hit, w, from);
  const QPoint end = w->mapToGlobal(to);
  input_detail::MoveOnto(hit, start);
  QTest::mousePress(hit, button, {}, start);
  QTest::mouseMove(hit, hit->mapFromGlobal(end));
  QTest::mouseRelease(hit, button, {}, hit->mapFromGlobal(end));
  // The cursor itself moves only without a button down.
  QTest::mouseMove(hit, hit->mapFromGlobal(end));
  QApplication::processEvents();
}

// The pointer moved onto `at` in w's coordinates with no button down.
inline void Hover(QWidget* w, QPoint at = {}) {
  at = input_detail::Centre(w, at);
  QWidget* hit = input_detail::Target(w, at, false);
  input_detail::MoveOnto(hit, input_detail::Local(hit, w, at));
}

// Whether a drop-down stands open: a test asks it before it reads or points
// at the drop-down's rows, so it never takes a row that never came up.
inline ::testing::AssertionResult DropDownIsOpen(const QWidget* dropDown) {
  if (dropDown && dropDown->isVisible()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "the drop-down is not open";
}

// The same, and row `row` of `rows` (the drop-down's row widgets) is shown
// in it.
template <typename Row>
::testing::AssertionResult DropDownHasRow(const QWidget* dropDown, const std::vector<Row*>& rows,
                                          size_t row) {
  if (auto open = DropDownIsOpen(dropDown); !open) return open;
  if (row < rows.size() && rows[row] && rows[row]->isVisible()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "the open drop-down shows no row " << row << " (it has " << rows.size() << " row widgets)";
}

namespace input_detail {
// A dialog that has just come up takes the keys once it is active.
inline void WaitForModal() {
  if (QWidget* modal = QApplication::activeModalWidget()) (void)WaitActive(modal);
}
inline bool SomethingHasTheKeyboard() {
  WaitForModal();
  if (QGuiApplication::focusWindow() || QApplication::focusWidget() || QApplication::activeWindow())
    return true;
  ADD_FAILURE() << "no window has the keyboard";
  return false;
}
}  // namespace input_detail

// A key pressed and let go where the focus is.
inline void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  if (input_detail::SomethingHasTheKeyboard()) QTest::keyClick(static_cast<QWidget*>(nullptr), key, mods);
}

// Text typed where the focus is.
inline void Type(const QString& text) {
  if (input_detail::SomethingHasTheKeyboard()) QTest::keyClicks(static_cast<QWidget*>(nullptr), text);
}

// The widget keys go to now.
inline QWidget* Focused() {
  input_detail::WaitForModal();
  return QApplication::focusWidget();
}

}  // namespace zel::testing
