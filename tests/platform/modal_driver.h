#pragma once
// Runs a step against the modal dialog once its event loop has started.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace zel::testing {

template <typename Dialog>
void WhenModal(std::function<void(Dialog*)> step) {
  QTimer::singleShot(0, [step] {
    auto* d = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    if (!d) {
      ADD_FAILURE() << "no modal dialog of the expected kind";
      if (auto* w = QApplication::activeModalWidget()) w->close();
      return;
    }
    step(d);
  });
}

}  // namespace zel::testing
