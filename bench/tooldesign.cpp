// The tool designer redraws a tool on every tool-list click and rewrites
// every moved row on each arrow key of a group move; both must keep up with
// the author on the largest table. The qonsole command list editor opens on
// a full list (built, the catalogue filled, the commands listed and painted)
// and reads and writes stored lists.
#include <benchmark/benchmark.h>

#include "bench/bench_app.h"

#include <QApplication>
#include <QPixmap>
#include <memory>

#include "core/model.h"
#include "platform/messageboxes.h"
#include "tooldesign/model/designer.h"
#include "tooldesign/model/qonsole_commands.h"
#include "tooldesign/qonsole_commands_dialog.h"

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
    row[0] = std::string(kind) + "e" + std::to_string(r);
    row[1] = ours ? "atool:Big" : "atool:tool" + std::to_string(r % 40);
    row[2] = std::string(kind) + ":" + std::to_string(r);
    const std::string cells[] = {"fill", "fontname:Verdana", "fontsize:9", "forecolor:255", "backcolor:16777215",
                                 "fontbold:False", "fontitalic:False", "fontunderline:False",
                                 "caption:Scan the host`now", "backstyle:1",
                                 "left:" + std::to_string(240 + (r % 20) * 300),
                                 "top:" + std::to_string(240 + (r % 15) * 300), "width:255", "height:240",
                                 "listitems:one//two//three//", "alignment:0", "backcolor2:65280",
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
    d.LoadControl("big");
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
  d.LoadControl("big");
  d.CanvasMouseDown(0, 0);
  d.CanvasDoubleClick();
  d.CanvasMouseMove(7900, 6300);
  d.CanvasMouseDown(0, 0);
  int inside = 0;
  for (int i = 1; i <= kElementRows; ++i) inside += d.Selected(i);
  // Right then left, so every press finds the same elements inside.
  bool right = true;
  for (auto _ : state) {
    d.KeyDown(right ? kKeyRight : kKeyLeft, 0, kToolCreatorTab);
    right = !right;
  }
  state.counters["inside"] = inside;
}
BENCHMARK(BM_DesignModel_GroupMove)->Arg(200)->Unit(benchmark::kMicrosecond);

// ---- qonsole command list editor

void EnsureApp() {
  zel::bench::BenchApp();
}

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

}  // namespace
