#pragma once
// A shown, active window whose controls can be given the focus, for the
// edit commands that act on the focused control of the active window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QVBoxLayout>
#include <QWidget>

#include "tests/person_input.h"

namespace zel::testing {

class FocusWindow : public QWidget {
 public:
  FocusWindow() { new QVBoxLayout(this); }

  template <typename W>
  W* Add() {
    auto* w = new W(this);
    layout()->addWidget(w);
    return w;
  }

  void Activate() {
    ShowActive(this);
    ASSERT_EQ(QApplication::activeWindow(), this);
  }

  void Focus(QWidget* w) {
    w->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
  }
};

}  // namespace zel::testing
