// zelvorn: the authoring editor.
#include <QApplication>
#include <QMdiArea>
#include <QScreen>

#include "actions/action_editor.h"
#include "dynamicsdesign/main_screen_settings.h"
#include "editor/distro_dialog.h"
#include "editor/editor_windows.h"
#include "editor/image_base_dialog.h"
#include "editor/keywords_dialog.h"
#include "editor/main_window.h"
#include "editor/run_simulation_dialog.h"
#include "editor/servers_window.h"
#include "editor/session.h"
#include "menudesign/menu_designer.h"
#include "menudesign/menu_dynamics.h"
#include "menudesign/music_dialog.h"
#include "platform/one_line_edits.h"
#include "platform/quit_on_signal.h"
#include "tooldesign/tool_designer_window.h"
#include "tooldesign/tool_pages_view.h"

namespace {

// The action script editor as the tool designer opens it: the designer's
// project and tool, the image base's picker.
class DesignerActionHost : public zel::ActionEditorHost {
 public:
  explicit DesignerActionHost(zel::ToolDesignerWindow& designer) : designer_(designer) {}
  const zel::ProjectModel& Project() override { return designer_.Session().Project; }
  zel::MessageBoxes& Boxes() override { return designer_.Boxes(); }
  zel::Text SelectedTool() override { return designer_.Designer().SelectedTool; }
  void AddNewVariable(std::string_view name, std::string_view value) override {
    designer_.Pages().AddNewVariable(name, value);
  }
  zel::Text PickImage(QWidget* parent) override {
    return zel::PickImage(designer_.Session(), parent, designer_.Boxes());
  }
  std::vector<zel::SurfaceControl> DrawTool(QWidget* surface, std::string_view tool,
                                            const zel::RenderRules& rules) override {
    return zel::DrawToolOnSurface(surface, designer_.Session().Project, tool, rules);
  }

 private:
  zel::ToolDesignerWindow& designer_;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("zelvorn");
  zel::QuitOnTerminationSignals();
  zel::KeepLineEditsOnOneLine(&app);
  zel::EditorSession session;
  zel::EditorWindows windows;
  {  // servers, image base, keywords
    using zel::EditorWindowId;
    windows.Register(EditorWindowId::TargetServers, false, [&session](zel::EditorMainWindow& m) -> QWidget* {
      return new zel::ServersWindow(session, m.Boxes(), &m);
    });
    windows.Register(EditorWindowId::ImageBase, true, [&session](zel::EditorMainWindow& m) -> QWidget* {
      return new zel::ImageBaseDialog(session, m.Boxes(), zel::QtOpenFileChooser(), &m, m.Area->viewport());
    });
    windows.Register(EditorWindowId::Keywords, true, [&session](zel::EditorMainWindow& m) -> QWidget* {
      return new zel::KeywordsDialog(session, &m, m.Area->viewport());
    });
  }
  zel::RegisterRunSimulation(windows);
  zel::RegisterDistribution(windows);
  zel::EditorMainWindow main(session, windows);
  // The menu designer, with the menu screen's dynamics on its canvas.
  zel::MenuDesignerPlacement menuDynamics;
  {
    zel::MenuDesignerSetup menu;
    menu.Dynamics = &menuDynamics;
    zel::RegisterMenuDesigner(windows, main, menu);
  }
  // "Game Screen": the play screen's background and dynamics.
  windows.Register(zel::EditorWindowId::GameScreen, false, [&session](zel::EditorMainWindow& m) -> QWidget* {
    zel::MainScreenSettingsSetup set;
    set.Project = &session.Project;
    set.Exchange = &session.Exchange;
    set.Boxes = &m.Boxes();
    set.Popups = &session.Popups;
    set.Screen = &m.Screen();
    set.MainWindow = m.Area->viewport();
    return new zel::MainScreenSettings(set);
  });
  // The music dialog ("Audio").
  zel::RegisterMusicDialog(windows);
  {  // the tool designer, with the action script editor behind its elements
    zel::ToolDesignerSetup tools;
    tools.EditAction = [](zel::ActionEditorCall& call, zel::ToolDesignerWindow& designer) {
      DesignerActionHost host(designer);
      zel::RunActionEditor(call, host, &designer);
    };
    zel::RegisterToolDesigner(windows, main, tools);
  }
  // Without a window manager "maximised" means nothing: start at full size.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) main.setGeometry(screen->availableGeometry());
  main.showMaximized();
  int code = QApplication::exec();
  // A termination signal leaves the loop with the window still open.
  main.FinishWithoutClosing();
  return code;
}
