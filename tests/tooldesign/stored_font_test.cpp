// Hand-edited or odd font values (sizes 0, negative, huge or not numbers,
// blank and unknown faces) show in one font in the game and in the tool
// designer: the side menu's entries beside the designer's side-menu example,
// and a tool's elements beside the designer's canvas.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <filesystem>
#include <ostream>

#include "editor/session.h"
#include "play/play_screen.h"
#include "script/engine.h"
#include "tests/fakes.h"
#include "tests/game/harness.h"
#include "tooldesign/design_canvas_view.h"
#include "tooldesign/model/renderer.h"
#include "tooldesign/tool_designer_window.h"

namespace zel {
namespace {

using testing::TempApp;
using testing::WaitFor;

struct ShownFont {
  QString Face;
  double Points;
  bool Bold, Italic, Underline;
  bool operator==(const ShownFont&) const = default;
};

void PrintTo(const ShownFont& f, std::ostream* os) {
  *os << f.Face.toStdString() << " " << f.Points << (f.Bold ? " bold" : "") << (f.Italic ? " italic" : "")
      << (f.Underline ? " underline" : "");
}

ShownFont Shown(const QWidget* w) {
  const QFont f = w->font();
  return {f.family(), f.pointSizeF(), f.bold(), f.italic(), f.underline()};
}

// The game's play screen on a project, shown until the test is done with it.
class ShownGame {
 public:
  explicit ShownGame(const ProjectModel& p) : session(p) {
    screen = new PlayScreen(
        session, [] {}, nullptr, &boxes);
    screen->show();
    EXPECT_TRUE(WaitFor([&] { return session.Screen.FirstActivationDone; }));
  }
  ~ShownGame() {
    screen->Unload();
    delete screen.data();
  }
  GameSession session;
  ScriptedMessageBoxes boxes;
  QPointer<PlayScreen> screen;
};

TEST(StoredFont, TheSideMenuShowsOddValuesAsTheDesignersExampleDoes) {
  TempApp app;
  std::filesystem::create_directories(app.Root() / "Res/toolstyle");
  struct Case {
    const char* what;
    const char* face;
    int16_t size;
  } cases[] = {
      {"as stored", "DejaVu Sans Mono", 14},
      {"size 0", "DejaVu Serif", 0},
      {"negative size", "DejaVu Serif", -8},
      {"a 16-bit giant", "DejaVu Serif", 32767},
      {"above 200 points", "DejaVu Serif", 300},
      {"blank face", "", 12},
      {"face of blanks", "   ", 12},
      {"unknown face", "No Such Face", 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProjectModel p;
    p.ProjectName = "Fonts";
    p.SideMenuOn = true;
    p.ToolTable[1] = "Scanner";
    p.SideMenuLook.Name = c.face;
    p.SideMenuLook.Size = c.size;
    p.SideMenuLook.Bold = true;
    p.SideMenuLook.Underline = true;

    ShownFont played;
    {
      ShownGame game(p);
      ASSERT_TRUE(game.screen->SideMenuEntryLabel(1));
      played = Shown(game.screen->SideMenuEntryLabel(1));
    }
    fakes::LogDevice device;
    EditorSession editor{&device};
    editor.Project = p;
    ScriptedMessageBoxes boxes;
    ToolDesignerSetup setup;
    setup.Boxes = &boxes;
    ToolDesignerWindow designer(editor, setup);
    designer.show();
    QApplication::processEvents();
    EXPECT_EQ(Shown(designer.sideMenuExample), played);
  }
}

TEST(StoredFont, ElementsShowOddValuesAsTheCanvasDoes) {
  TempApp app;
  struct Case {
    const char* face;
    const char* size;
  } cases[] = {
      {"DejaVu Serif", "12"},   {"DejaVu Serif", "0"},
      {"DejaVu Serif", "-3"},   {"DejaVu Serif", "5000"},
      {"DejaVu Serif", "1500"}, {"DejaVu Serif", "8.25"},
      {"DejaVu Serif", "8,25"}, {"DejaVu Serif", "12pt"},
      {"DejaVu Serif", "abc"},  {"", "12"},
      {"No Such Face", "11"},
  };
  ProjectModel p;
  p.ProjectName = "Fonts";
  p.SideMenuOn = true;
  p.ToolTable[1] = "scanner";
  int row = 0;
  for (const Case& c : cases) {
    ElementRow& r = p.ElementTable[++row];
    r[0] = "label" + std::to_string(row);
    r[1] = "atool:scanner";
    r[2] = "label:" + std::to_string(row);
    const std::vector<std::string> cells = {std::string("fontname:") + c.face,
                                            std::string("fontsize:") + c.size,
                                            "fontbold:False",
                                            "fontitalic:True",
                                            "caption:Port",
                                            "left:120",
                                            "top:" + std::to_string(120 + 300 * row),
                                            "width:1500",
                                            "height:255"};
    for (size_t k = 0; k < cells.size(); ++k) r[4 + k] = cells[k];
  }

  ShownGame game(p);
  ExecuteActionLine(game.session, "OPEN [scanner]");
  QApplication::processEvents();
  ProjectModel designed = p;
  DesignCanvas canvas;
  DesignCanvasView view(canvas);
  DrawToolRows(designed, "scanner", RenderRules::Designer(), canvas);
  view.Sync();
  for (int i = 1; i <= row; ++i) {
    SCOPED_TRACE(p.ElementTable[i][4] + " " + p.ElementTable[i][5]);
    QWidget* drawn = view.ControlWidget(i);
    QWidget* played = game.screen->ElementWidget(i);
    ASSERT_TRUE(drawn && played);
    EXPECT_EQ(Shown(drawn), Shown(played));
  }
}

}  // namespace
}  // namespace zel
