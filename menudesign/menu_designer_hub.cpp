// The menu designer in the editor: registered with the hub, and reopened
// from the current settings.
#include <QMdiArea>
#include <QMdiSubWindow>

#include "editor/designer_hub.h"
#include "editor/editor_windows.h"
#include "editor/main_window.h"
#include "editor/session.h"
#include "menudesign/menu_designer.h"
#include "platform/guarded.h"
#include "platform/screen.h"

namespace zel {

// EditorLoaded is false only while the old window closes, and it is restored before the new one is
// shown; the reopened designer always opens on tab index 1.
void ReopenMenuDesigner(EditorMainWindow& main) {
  EditorSession& session = main.Session();
  bool loaded = session.EditorLoaded;
  session.EditorLoaded = false;
  if (QMdiSubWindow* sub = main.Windows().Instance(EditorWindowId::MenuDesigner)) sub->close();
  // Lets the close finish before the flag comes back, so the close still runs with EditorLoaded
  // false.
  DoEvents();
  session.EditorLoaded = loaded;
  main.ShowWindow(EditorWindowId::MenuDesigner);
  DoEvents();
  // The instance is looked up again after ShowWindow; if the widget is not a MenuDesignerWindow,
  // qobject_cast gives null and the tab stays as it is.
  if (QMdiSubWindow* sub = main.Windows().Instance(EditorWindowId::MenuDesigner))
    if (auto* designer = qobject_cast<MenuDesignerWindow*>(sub->widget())) designer->tabs->setCurrentIndex(1);
}

void RegisterMenuDesigner(EditorWindows& windows, EditorMainWindow& main, MenuDesignerSetup setup) {
  windows.Register(EditorWindowId::MenuDesigner, false, [setup](EditorMainWindow& main) -> QWidget* {
    // The setup is copied for each window the factory builds, and only the hooks left empty are
    // filled from the main window.
    MenuDesignerSetup s = setup;
    if (!s.Boxes) s.Boxes = &main.Boxes();
    if (!s.Screen) s.Screen = &main.Screen();
    if (!s.MainWindow) s.MainWindow = main.Area->viewport();
    if (!s.HubWidth)
      s.HubWidth = [&main] {
        DesignerHub* hub = main.Hub();
        QWidget* frame = hub ? hub->parentWidget() : nullptr;
        return frame ? PixelsToTwipsX(frame->width()) : 0.0;
      };
    if (!s.Reopen) s.Reopen = [&main] { ReopenMenuDesigner(main); };
    return new MenuDesignerWindow(main.Session(), s);
  });
  // A designer left standing would show the old project and write its
  // captions into the new one.
  QObject::connect(&main, &EditorMainWindow::ProjectLoaded, &main, [&windows, &main] {
    Guarded([&] {
      if (windows.Instance(EditorWindowId::MenuDesigner)) ReopenMenuDesigner(main);
    });
  });
}

}  // namespace zel
