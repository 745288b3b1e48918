#include "platform/quit_on_signal.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <csignal>

namespace zel {

namespace {
int g_pipe[2] = {-1, -1};

void OnSignal(int) {
  char c = 1;
  [[maybe_unused]] auto n = ::write(g_pipe[0], &c, 1);
}
}  // namespace

void QuitOnTerminationSignals() {
  if (g_pipe[0] != -1) return;
  if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_pipe) != 0) return;
  auto* notifier = new QSocketNotifier(g_pipe[1], QSocketNotifier::Read, QCoreApplication::instance());
  QObject::connect(notifier, &QSocketNotifier::activated, [] {
    char c;
    [[maybe_unused]] auto n = ::read(g_pipe[1], &c, 1);
    // Not quit(): that asks every window to close first, and a window that
    // refuses (a question waiting for its answer) would cancel it. A loop
    // that begins after this request (start-up running events before the
    // main loop, a dialog opened afterwards) is ended too, or the program
    // would wait on it; a main loop already told keeps the code the program
    // sets on its way out.
    QCoreApplication::exit(0);
    static QTimer* again = nullptr;  // one for the program, however many signals come
    if (again) return;
    const bool mainLoopTold = QThread::currentThread()->loopLevel() > 0;
    again = new QTimer(QCoreApplication::instance());
    QObject::connect(again, &QTimer::timeout, [mainLoopTold] {
      if (!mainLoopTold || QThread::currentThread()->loopLevel() > 1) QCoreApplication::exit(0);
    });
    again->start(50);
  });
  struct sigaction sa {};
  sa.sa_handler = OnSignal;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &sa, nullptr);
  sigaction(SIGINT, &sa, nullptr);
}

}  // namespace zel
