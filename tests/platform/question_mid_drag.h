#pragma once
// A question that comes up while the author or the player drags something
// with the mouse: a modal box, answered No, which takes the button's
// release or is answered while the button is still down.
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <functional>

#include "tests/platform/modal_driver.h"

namespace zel::testing {

namespace question_detail {
inline void SayNo(QMessageBox* question) {
  QTest::keyClick(question, Qt::Key_Escape);
  if (question->isVisible()) {
    ADD_FAILURE() << "Esc did not answer the question";
    question->done(QMessageBox::No);
  }
}
// A question of the program's own comes up over `parent`; `step` answers it.
inline void Ask(QWidget* parent, std::function<void(QMessageBox*)> step) {
  QMessageBox question(QMessageBox::Question, QStringLiteral("Delete"), QStringLiteral("Delete this?"),
                       QMessageBox::Yes | QMessageBox::No, parent);
  WhenModal<QMessageBox>(std::move(step));
  question.exec();
}
}  // namespace question_detail

// The step of the question once it shows: the release lands on it, then
// Esc answers No.
inline void ReleaseOnTheQuestionAndSayNo(QMessageBox* question) {
  QTest::mouseRelease(question, Qt::LeftButton);
  question_detail::SayNo(question);
}

// A question comes up over `parent` mid-drag and takes the release.
inline void QuestionTakesTheRelease(QWidget* parent) {
  question_detail::Ask(parent, ReleaseOnTheQuestionAndSayNo);
}

// A person presses the left button on `surface` at `from`, drags it `by`
// and holds it while a question comes up over `parent` and is answered with
// Esc, moves on `more` and only then lets go. The input goes to the window as
// the window system gives it, so Qt takes each event where it takes a
// person's.
inline void HoldADragAcrossAQuestion(QWidget* surface, QPoint from, QPoint by, QPoint more, QWidget* parent) {
  QWidget* top = surface->window();
  QWindow* window = top->windowHandle();
  ASSERT_NE(window, nullptr);
  const QPoint pressed = surface->mapToGlobal(from);
  QTest::mousePress(window, Qt::LeftButton, {}, top->mapFromGlobal(pressed));
  QTest::mouseMove(window, top->mapFromGlobal(pressed + by));
  question_detail::Ask(parent, question_detail::SayNo);
  // The window may have moved with the drag: places are kept on the screen.
  const QPoint end = top->mapFromGlobal(pressed + by + more);
  QTest::mouseMove(window, end);
  QTest::mouseRelease(window, Qt::LeftButton, {}, end);
}

}  // namespace zel::testing
