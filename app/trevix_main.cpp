// trevix: the game runtime.
#include <QApplication>

#include "game/game_app.h"
#include "platform/quit_on_signal.h"
#include "play/game_screens.h"

// Runs the game: sets up the Qt application, quits on termination signals, attaches the play
// screens to a runtime, starts it and enters the event loop.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("trevix");
  zel::QuitOnTerminationSignals();
  zel::QuitApplicationHost host;
  zel::GameRuntime game(host);
  zel::AttachGameScreens(game);
  game.Start();
  return QApplication::exec();
}
