// zelvorn: the authoring editor.
#include <QApplication>
#include <QMainWindow>

#include "platform/quit_on_signal.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("zelvorn");
  zel::QuitOnTerminationSignals();
  QMainWindow main;
  main.setWindowTitle("Zelvorn");
  main.resize(1024, 700);
  main.show();
  return QApplication::exec();
}
