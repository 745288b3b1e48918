// zelvorn: the authoring editor.
#include <QApplication>
#include <QScreen>

#include "editor/editor_windows.h"
#include "editor/main_window.h"
#include "editor/run_sim_dialog.h"
#include "editor/session.h"
#include "platform/quit_on_signal.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("zelvorn");
  zel::QuitOnTerminationSignals();
  zel::EditorSession session;
  zel::EditorWindows windows;
  zel::RegisterRunSimulation(windows);
  zel::FrmMain main(session, windows);
  // Without a window manager "maximised" means nothing: start at full size.
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    main.setGeometry(screen->availableGeometry());
  main.showMaximized();
  int code = QApplication::exec();
  // A termination signal leaves the loop with the window still open.
  main.FinishWithoutClosing();
  return code;
}
