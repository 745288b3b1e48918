#pragma once
// Runs a step against the modal dialog once its event loop has started.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <vector>

namespace zel::testing {

namespace modal_detail {
// The steps still waiting for their dialog.
inline std::vector<QPointer<QTimer>>& Waiting() {
  static std::vector<QPointer<QTimer>> waiting;
  return waiting;
}
// A test that ends with a step still waiting fails: its dialog never came up.
class UnmetSteps : public ::testing::EmptyTestEventListener {
  void OnTestEnd(const ::testing::TestInfo&) override {
    for (const QPointer<QTimer>& look : Waiting()) {
      if (look && look->isActive()) ADD_FAILURE() << "no modal dialog came up for a step waiting on one";
      delete look.data();
    }
    Waiting().clear();
  }
};
inline void WatchUnmetSteps() {
  static const bool watching = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new UnmetSteps);
    return true;
  }();
  (void)watching;
}
}  // namespace modal_detail

// The step runs on the next modal dialog to come up. Events may run before
// it does, as the click that opens it moves the pointer to its button
// first, so events are looked at until a dialog other than the one up now
// is the modal one.
template <typename Dialog>
void WhenModal(std::function<void(Dialog*)> step) {
  modal_detail::WatchUnmetSteps();
  const QPointer<QWidget> before = QApplication::activeModalWidget();
  auto* look = new QTimer(QApplication::instance());
  look->setInterval(0);
  QObject::connect(look, &QTimer::timeout, look, [look, before, step] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal == before) return;
    look->stop();
    auto* d = qobject_cast<Dialog*>(modal);
    if (!d) {
      ADD_FAILURE() << "no modal dialog of the expected kind";
      modal->close();
      return;
    }
    step(d);
  });
  modal_detail::Waiting().push_back(look);
  look->start();
}

}  // namespace zel::testing
