// trevix: the game runtime.
#include <QApplication>

#include "game/game_app.h"
#include "platform/quit_on_signal.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("trevix");
  zel::QuitOnTerminationSignals();
  zel::QuitApplicationHost host;
  zel::GameRuntime game(host);
  game.Start();
  return QApplication::exec();
}
