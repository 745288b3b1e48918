#pragma once
// A question that comes up while the author drags something with the mouse:
// a modal box, which takes the button's release, answered No.
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QTest>

#include "tests/platform/modal_driver.h"

namespace zel::testing {

// The step of the question once it shows: the release lands on it, then
// Esc answers No.
inline void ReleaseOnTheQuestionAndSayNo(QMessageBox* question) {
  QTest::mouseRelease(question, Qt::LeftButton);
  QTest::keyClick(question, Qt::Key_Escape);
  if (question->isVisible()) {
    ADD_FAILURE() << "Esc did not answer the question";
    question->done(QMessageBox::No);
  }
}

// A question of the program's own comes up over `parent` mid-drag.
inline void QuestionTakesTheRelease(QWidget* parent) {
  QMessageBox question(QMessageBox::Question, QStringLiteral("Delete"), QStringLiteral("Delete this?"),
                       QMessageBox::Yes | QMessageBox::No, parent);
  WhenModal<QMessageBox>(ReleaseOnTheQuestionAndSayNo);
  question.exec();
}

}  // namespace zel::testing
