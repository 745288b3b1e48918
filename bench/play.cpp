// The play screen offscreen on the shipped pictures: its load up to the end
// of the first activation with a full side menu of 99 tools with icons, and
// showing a closed tool of 100 elements again.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>

#include "core/files.h"
#include "play/zz_main.h"
#include "script/commands.h"

namespace {

std::unique_ptr<QApplication> app;
int argc = 1;
char name[] = "bench_play";
char* argv[] = {name, nullptr};

void EnsureApp() {
  if (app) return;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  app = std::make_unique<QApplication>(argc, argv);
  zel::SetAppFolder(ZEL_BIN_DIR);
}

zel::ProjectModel BenchProject() {
  zel::ProjectModel p;
  p.ProjectName = "Bench";
  p.SideMenuOn = true;
  p.SideMenuCaption = "Tools";
  p.ToolsImageBg = "tool-default.bmp";
  p.ToolsImageStretcher = "tool-default-s.bmp";
  p.ToolsLockFile = "locked.bmp";
  p.ToolsIconOn = true;
  p.ToolsIconFile = "locked.bmp";
  p.GameBackground = "bg-default.bmp";
  p.ToolsBorder = true;
  p.ToolsBorderWidth = 1;
  p.SideMenuFontName = "DejaVu Sans Mono";
  p.SideMenuFontSize = 10;
  for (int t = 1; t <= 99; ++t) p.ToolTable[t] = "Tool number " + std::to_string(t);
  // Tool 1 holds 100 elements: labels, texts and lists in a grid.
  const char* kinds[] = {"label", "text", "list"};
  for (int r = 1; r <= 100; ++r) {
    auto& row = p.ElementTable[r];
    const std::string kind = kinds[r % 3];
    row[0] = kind + "e" + std::to_string(r);
    row[1] = "atool:Tool number 1";
    row[2] = kind + ":" + std::to_string(r);
    row[3] = "left:" + std::to_string(240 + (r % 10) * 900);
    row[4] = "top:" + std::to_string(720 + (r / 10) * 420);
    row[5] = "width:840";
    row[6] = "height:360";
    row[7] = "caption:Element " + std::to_string(r);
  }
  return p;
}

void BM_PlayScreenLoad(benchmark::State& state) {
  EnsureApp();
  zel::GameSession session(BenchProject());
  for (auto _ : state) {
    auto* screen = new zel::ZzMain(session, {});
    screen->show();
    while (!session.Screen.FirstActivationDone) QCoreApplication::processEvents();
    state.PauseTiming();
    screen->Unload();
    delete screen;
    state.ResumeTiming();
  }
}
BENCHMARK(BM_PlayScreenLoad)->Unit(benchmark::kMillisecond);

void BM_ReopenTool(benchmark::State& state) {
  EnsureApp();
  zel::GameSession session(BenchProject());
  auto* screen = new zel::ZzMain(session, {});
  screen->show();
  while (!session.Screen.FirstActivationDone) QCoreApplication::processEvents();
  zel::OpenTool(session, 1);
  screen->Sync();
  const int elements = static_cast<int>(session.Screen.LoadedElementControls.size());
  for (auto _ : state) {
    state.PauseTiming();
    zel::CloseToolWindow(session, 1);
    screen->Sync();
    state.ResumeTiming();
    zel::OpenTool(session, 1);
    screen->Sync();
    screen->repaint();
  }
  state.counters["elements"] = elements;
  screen->Unload();
  delete screen;
}
BENCHMARK(BM_ReopenTool)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
