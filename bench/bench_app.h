#pragma once
// The one QApplication of a benchmark program, made on first use and never
// destroyed: benchmark_main returns through exit(), and a QApplication torn
// down by a static destructor then crashes inside Qt. Offscreen unless the
// caller chose a platform.
#include <QApplication>

namespace zel::bench {

inline QApplication& BenchApp() {
  if (auto* running = qobject_cast<QApplication*>(QCoreApplication::instance())) return *running;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "zelvorn_bench";
  static char* argv[] = {name, nullptr};
  return *new QApplication(argc, argv);
}

}  // namespace zel::bench
