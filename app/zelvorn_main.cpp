// zelvorn: the authoring editor.
#include <QApplication>
#include <QMdiArea>
#include <QScreen>

#include "editor/distro_dialog.h"
#include "editor/editor_windows.h"
#include "editor/image_base.h"
#include "editor/keywords.h"
#include "editor/main_window.h"
#include "editor/run_sim_dialog.h"
#include "editor/servers_window.h"
#include "editor/session.h"
#include "menudesign/menu_designer.h"
#include "menudesign/music_dialog.h"
#include "platform/quit_on_signal.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("zelvorn");
  zel::QuitOnTerminationSignals();
  zel::EditorSession session;
  zel::EditorWindows windows;
  {  // servers, image base, keywords
    using zel::EditorWindowId;
    windows.Register(EditorWindowId::TargetServers, false, [&session](zel::FrmMain& m) -> QWidget* {
      return new zel::FrmServers(session, m.Boxes(), &m);
    });
    windows.Register(EditorWindowId::ImageBase, true, [&session](zel::FrmMain& m) -> QWidget* {
      return new zel::FrmIBase(session, m.Boxes(), zel::QtOpenFileChooser(), &m, m.Area->viewport());
    });
    windows.Register(EditorWindowId::Keywords, true, [&session](zel::FrmMain& m) -> QWidget* {
      return new zel::ZKeywords(session, &m, m.Area->viewport());
    });
  }
  zel::RegisterRunSimulation(windows);
  zel::RegisterDistribution(windows);
  zel::FrmMain main(session, windows);
  // The menu designer.
  zel::RegisterMenuDesigner(windows, main);
  // The music dialog ("Audio").
  zel::RegisterMusicDialog(windows);
  // Without a window manager "maximised" means nothing: start at full size.
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    main.setGeometry(screen->availableGeometry());
  main.showMaximized();
  int code = QApplication::exec();
  // A termination signal leaves the loop with the window still open.
  main.FinishWithoutClosing();
  return code;
}
