#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QTimer>
#include <QWidget>
#include <csignal>

#include "platform/quit_on_signal.h"

namespace zel {
namespace {

// A window that will not be closed, as the game's question box is while it
// waits for an answer.
class Stubborn : public QWidget {
 protected:
  void closeEvent(QCloseEvent* e) override { e->ignore(); }
};

TEST(QuitOnSignal, TerminationEndsTheLoopEvenWhenAWindowRefusesToClose) {
  QuitOnTerminationSignals();
  Stubborn window;
  window.show();
  bool stuck = false;
  QTimer::singleShot(0, [] { std::raise(SIGTERM); });
  // Only so a broken build cannot hang the run.
  QTimer::singleShot(10000, [&] {
    stuck = true;
    QCoreApplication::exit(7);
  });
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_FALSE(stuck);
}

}  // namespace
}  // namespace zel
