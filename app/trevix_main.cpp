// trevix: the game runtime.
#include <QApplication>
#include <QWidget>

#include "platform/quit_on_signal.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("trevix");
  zel::QuitOnTerminationSignals();
  QWidget splash(nullptr, Qt::FramelessWindowHint);
  splash.resize(480, 270);
  splash.show();
  return QApplication::exec();
}
