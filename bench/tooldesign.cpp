// The tool designer redraws a tool on every tool-list click and rewrites
// every moved row on each arrow key of a group move; both must keep up with
// the author on the largest table. The qonsole command list editor opens on
// a full list (built, the catalogue filled, the commands listed and painted)
// and reads and writes stored lists.
#include <benchmark/benchmark.h>

#include "bench/bench_app.h"

#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <memory>

#include "core/model.h"
#include "editor/session.h"
#include "platform/messageboxes.h"
#include "tooldesign/default_styles_dialog.h"
#include "tooldesign/model/designer.h"
#include "tooldesign/model/qonsole_commands.h"
#include "tooldesign/model/tool_settings.h"
#include "tooldesign/qonsole_commands_dialog.h"
#include "tooldesign/tool_designer_window.h"
#include "tooldesign/tool_pages_view.h"

namespace {
using namespace zel;

class QuietHost : public DesignerHost {};

// A full element table: `count` elements of the tool "big" spread over the
// rows, the rest belonging to other tools. Every row carries all its cells.
void FillTable(ProjectModel& p, int count) {
  const char* kinds[] = {"label", "text", "list", "button", "image", "qonsole"};
  int step = kElementRows / count;
  for (int r = 1; r <= kElementRows; ++r) {
    bool ours = r % step == 0 && r / step <= count;
    const char* kind = kinds[r % 6];
    ElementRow& row = p.ElementTable[r];
    row[kElementNameColumn] = std::string(kind) + "e" + std::to_string(r);
    row[kElementOwnerColumn] = ours ? "atool:Big" : "atool:tool" + std::to_string(r % 40);
    row[kElementKindColumn] = std::string(kind) + ":" + std::to_string(r);
    const std::string cells[] = {"fill",
                                 "fontname:Verdana",
                                 "fontsize:9",
                                 "forecolor:255",
                                 "backcolor:16777215",
                                 "fontbold:False",
                                 "fontitalic:False",
                                 "fontunderline:False",
                                 "caption:Scan the host`now",
                                 "backstyle:1",
                                 "left:" + std::to_string(240 + (r % 20) * 300),
                                 "top:" + std::to_string(240 + (r % 15) * 300),
                                 "width:255",
                                 "height:240",
                                 "listitems:one//two//three//",
                                 "alignment:0",
                                 "backcolor2:65280",
                                 "action:PRINT [hello]`"};
    for (int c = 3; c <= 20; ++c) row[c] = cells[c - 3];
  }
}

void BM_DesignModel_Draw(benchmark::State& state) {
  ProjectModel p;
  FillTable(p, static_cast<int>(state.range(0)));
  QuietHost host;
  ToolDesigner d(p, host);
  for (auto _ : state) {
    d.DrawTool("big");
    benchmark::DoNotOptimize(d.Canvas().ControlCount());
  }
  state.counters["elements"] = d.Canvas().ControlCount();
}
BENCHMARK(BM_DesignModel_Draw)->Arg(200)->Unit(benchmark::kMicrosecond);

void BM_DesignModel_GroupMove(benchmark::State& state) {
  ProjectModel p;
  FillTable(p, static_cast<int>(state.range(0)));
  QuietHost host;
  ToolDesigner d(p, host);
  d.DrawTool("big");
  d.CanvasMouseDown(0, 0);
  d.CanvasDoubleClick();
  d.CanvasMouseMove(7900, 6300);
  d.CanvasMouseDown(0, 0);
  int inside = 0;
  for (int i = 1; i <= kElementRows; ++i) inside += d.Selected(i);
  // Right then left, so every press finds the same elements inside.
  bool right = true;
  for (auto _ : state) {
    d.ToolCreatorKeyDown(right ? qkey::kRight : qkey::kLeft, 0, kToolCreatorTab);
    right = !right;
  }
  state.counters["inside"] = inside;
}
BENCHMARK(BM_DesignModel_GroupMove)->Arg(200)->Unit(benchmark::kMicrosecond);

void EnsureApp() { zel::bench::BenchApp(); }

// ---- the designer window: widgets made, moved, restacked and painted

struct DesignerWindowBench {
  ScriptedMessageBoxes boxes;
  EditorSession session;
  std::unique_ptr<ToolDesignerWindow> window;
  explicit DesignerWindowBench(int elements) {
    EnsureApp();
    FillTable(session.Project, elements);
    ToolDesignerSetup setup;
    setup.Boxes = &boxes;
    window = std::make_unique<ToolDesignerWindow>(session, setup);
    window->show();
    QApplication::processEvents();
  }
  void Draw(const char* tool) {
    window->Designer().DrawTool(tool);
    window->SyncCanvas();
  }
};

// The first paint of a tool just drawn; the previous drawing is taken off
// the canvas outside the timing.
void BM_DesignerWindow_DrawTool(benchmark::State& state) {
  DesignerWindowBench b(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    b.Draw("nothing here");
    state.ResumeTiming();
    b.Draw("big");
    benchmark::DoNotOptimize(b.window->Canvas()->grab());
  }
  state.counters["elements"] = b.window->Designer().Canvas().ControlCount();
}
BENCHMARK(BM_DesignerWindow_DrawTool)->Arg(200)->Unit(benchmark::kMillisecond);

// One arrow of a group move with every element inside the rectangle.
void BM_DesignerWindow_GroupMove(benchmark::State& state) {
  DesignerWindowBench b(static_cast<int>(state.range(0)));
  b.Draw("big");
  ToolDesigner& d = b.window->Designer();
  d.CanvasMouseDown(0, 0);
  d.CanvasDoubleClick();
  d.CanvasMouseMove(7900, 6300);
  d.CanvasMouseDown(0, 0);
  int inside = 0;
  for (int i = 1; i <= kElementRows; ++i) inside += d.Selected(i);
  bool right = true;
  for (auto _ : state) {
    d.ToolCreatorKeyDown(right ? qkey::kRight : qkey::kLeft, 0, kToolCreatorTab);
    b.window->SyncCanvas();
    benchmark::DoNotOptimize(b.window->Canvas()->grab());
    right = !right;
  }
  state.counters["inside"] = inside;
}
BENCHMARK(BM_DesignerWindow_GroupMove)->Arg(200)->Unit(benchmark::kMillisecond);

// ---- element creation

// A label added to a drawn tool: row written, preview and mover made, the
// placement pass, movers shown, painted. The element is taken off again
// outside the timing, so the table never fills.
void BM_ElementCreation_AddElement(benchmark::State& state) {
  DesignerWindowBench b(static_cast<int>(state.range(0)));
  ProjectModel& p = b.session.Project;
  p.ElementTable[kElementRows] = {};
  p.ElementCount = kElementRows - 1;
  b.Draw("big");
  ToolDesigner& d = b.window->Designer();
  d.ToolListEntry = "big";
  for (auto _ : state) {
    state.PauseTiming();
    d.DeleteElement(kElementRows);
    p.ElementCount = kElementRows - 1;
    b.window->SyncCanvas();
    state.ResumeTiming();
    benchmark::DoNotOptimize(d.AddElement("label", ""));
    b.window->SyncCanvas();
    benchmark::DoNotOptimize(b.window->Canvas()->grab());
  }
  state.counters["elements"] = d.Canvas().ControlCount();
}
BENCHMARK(BM_ElementCreation_AddElement)->Arg(200)->Unit(benchmark::kMillisecond);

// The name test on a full table that holds no such name.
void BM_ElementCreation_NameExists(benchmark::State& state) {
  ProjectModel p;
  FillTable(p, 200);
  QuietHost host;
  ToolDesigner d(p, host);
  for (auto _ : state) benchmark::DoNotOptimize(d.ElementNameExists("scanner2"));
}
BENCHMARK(BM_ElementCreation_NameExists)->Unit(benchmark::kMicrosecond);

// ---- qonsole command list editor

Text StoredCommandList(int64_t commands) {
  Text cell = "commandlist:";
  for (int64_t i = 1; i <= commands; ++i)
    cell += "SCAN" + NumberText(i) + " [HOST] [PORT] (Scans a host on a port.) = MESSAGE`";
  return cell;
}

void OpenQonsoleEditor(const Text& cell, MessageBoxes& boxes) {
  QonsoleCommandsDialog dialog(cell, boxes);
  dialog.show();
  benchmark::DoNotOptimize(dialog.grab());
  dialog.close();
}

// Warm: one opening before timing, so fonts and styles are loaded.
void BM_QonsoleEditor_Open(benchmark::State& state) {
  EnsureApp();
  ScriptedMessageBoxes boxes;
  const Text cell = StoredCommandList(state.range(0));
  OpenQonsoleEditor(cell, boxes);
  for (auto _ : state) OpenQonsoleEditor(cell, boxes);
}
BENCHMARK(BM_QonsoleEditor_Open)->Arg(120)->Unit(benchmark::kMillisecond);

void BM_QonsoleEditor_ParseJoin(benchmark::State& state) {
  const Text cell = StoredCommandList(state.range(0));
  for (auto _ : state) {
    ListItems commands = ReadCommandList(cell);
    benchmark::DoNotOptimize(WriteCommandList(commands));
  }
}
BENCHMARK(BM_QonsoleEditor_ParseJoin)->Arg(120)->Unit(benchmark::kMicrosecond);

// ---- the list pages: variables

struct VariablesBench {
  ScriptedMessageBoxes boxes;
  EditorSession session;
  std::unique_ptr<ToolDesignerWindow> window;
  VariablesBench() {
    EnsureApp();
    ToolDesignerSetup setup;
    setup.Boxes = &boxes;
    window = std::make_unique<ToolDesignerWindow>(session, setup);
    window->show();
    QApplication::processEvents();
  }
  void Fill(int from, int to) {
    for (int r = from; r <= to; ++r)
      session.Project.ProjectVariables[r] = {"$v" + std::to_string(r * 7919 % 10007), std::to_string(r)};
  }
};

// Switching to " Custom Variables": the list refilled, sorted and painted.
void BM_ToolPages_LoadVariables(benchmark::State& state) {
  VariablesBench b;
  b.Fill(1, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    b.window->pageTabs->setCurrentIndex(0);
    QApplication::processEvents();
    state.ResumeTiming();
    b.window->pageTabs->setCurrentIndex(3);
    benchmark::DoNotOptimize(b.window->variableList->grab());
  }
  state.counters["rows"] = b.window->variableList->count();
}
BENCHMARK(BM_ToolPages_LoadVariables)->Arg(2000)->Unit(benchmark::kMillisecond);

// "Add New Variable" with an array into a table whose first 1,000 rows are
// in use: the free rows, the table and the list.
void BM_ToolPages_AddArray(benchmark::State& state) {
  VariablesBench b;
  const int size = static_cast<int>(state.range(0));
  b.Fill(1, 1000);
  ToolPagesView& pages = b.window->Pages();
  const QString name = QStringLiteral("$arr(%1)").arg(size - 1);
  for (auto _ : state) {
    state.PauseTiming();
    auto& variables = b.session.Project.ProjectVariables;
    for (int r = 1001; r <= variables.Size; ++r) variables[r] = {};
    pages.Model().Variables.clear();
    b.window->variableList->clear();
    b.window->variableName->setText(name);
    b.window->variableValue->setText(QStringLiteral("0"));
    state.ResumeTiming();
    pages.addVariableButton->click();
  }
  state.counters["rows"] = b.window->variableList->count();
}
BENCHMARK(BM_ToolPages_AddArray)->Arg(1000)->Unit(benchmark::kMillisecond);
// The help box stores its entries on every keystroke.
void BM_ToolSettings_HelpKeystroke(benchmark::State& state) {
  ProjectModel p;
  ToolSettingsHost host;
  ToolSettings pages(p, host);
  Text box;
  for (int64_t i = 1; i <= state.range(0); ++i)
    box += "Help topic " + NumberText(i) + ": type SCAN followed by the host's address to list its ports//\n";
  for (auto _ : state) {
    pages.SaveNewHelp(box, false);
    benchmark::DoNotOptimize(p.HelpTable[1]);
  }
}
BENCHMARK(BM_ToolSettings_HelpKeystroke)->Arg(99)->Unit(benchmark::kMicrosecond);

void OpenDefaultStyles(ProjectSettings& settings, ToolSettingsHost& host) {
  DefaultStylesDialog dialog(settings, host);
  dialog.show();
  for (QFrame* panel : dialog.samplePanels) benchmark::DoNotOptimize(panel->grab());
  dialog.close();
}

// Built, the five samples styled and painted offscreen; warm.
void BM_DefaultStyles_Open(benchmark::State& state) {
  EnsureApp();
  ProjectModel p;
  p.DefStyleLabel.Name = "Verdana";
  p.DefStyleButton.Name = "Arial";
  p.DefStyleButton.Alignment = 2;
  ToolSettingsHost host;
  OpenDefaultStyles(p, host);
  for (auto _ : state) OpenDefaultStyles(p, host);
}
BENCHMARK(BM_DefaultStyles_Open)->Unit(benchmark::kMillisecond);

}  // namespace
