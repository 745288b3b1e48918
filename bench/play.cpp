// The play screen offscreen on the shipped pictures: its load up to the end
// of the first activation with a full side menu of 99 tools with icons,
// showing a closed tool of 100 elements again, opening a tool of every
// element kind for the first time, one key typed into a full qonsole,
// opening a top-menu drop-down of 50 items, and the demo game left idle
// with five tools ticking.
#include <benchmark/benchmark.h>

#include "bench/bench_app.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMouseEvent>
#include <QTimer>
#include <ctime>
#include <memory>

#include "core/files.h"
#include "core/settings.h"
#include "platform/qt_screen_metrics.h"
#include "platform/screen.h"
#include "play/element_widgets.h"
#include "play/play_screen.h"
#include "play/qonsole_screen.h"
#include "play/top_menu.h"
#include "script/commands.h"
#include "script/engine.h"
#include "script/qonsole.h"
#include "script/qonsole_keys.h"

namespace {

// Sets the application folder to ZEL_BIN_DIR as well, before any play screen is built.
void EnsureApp() {
  zel::bench::BenchApp();
  zel::SetAppFolder(ZEL_BIN_DIR);
}

// Every ToolTable slot from 1 to Size is named "Tool number t". Elements take their owner from
// those names, so "atool:Tool number 1" belongs to slot 1.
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
  p.SideMenuLook.Name = "DejaVu Sans Mono";
  p.SideMenuLook.Size = 10;
  for (int t = 1; t <= p.ToolTable.Size; ++t) p.ToolTable[t] = "Tool number " + std::to_string(t);
  // Tool 1 holds 100 elements: labels, texts and lists in a grid.
  const char* kinds[] = {"label", "text", "list"};
  for (int r = 1; r <= 100; ++r) {
    auto& row = p.ElementTable[r];
    // kinds[r % 3] gives text for r = 1, list for r = 2 and label for r = 3, so r = 100 is a text.
    const std::string kind = kinds[r % 3];
    row[zel::kElementNameColumn] = kind + "e" + std::to_string(r);
    row[zel::kElementOwnerColumn] = "atool:Tool number 1";
    row[zel::kElementKindColumn] = kind + ":" + std::to_string(r);
    // Ten columns 900 apart and rows 420 apart: r = 37 gives left 240 + 6 * 900 = 5640 and top 720
    // + 3 * 420 = 1980. r / 10 runs 0 to 10, so r = 100 is alone in the eleventh row.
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
  // One session for all passes; each pass builds a new screen over it.
  zel::GameSession session(BenchProject());
  for (auto _ : state) {
    auto* screen = new zel::PlayScreen(session, {});
    // After show, events are pumped until FirstActivationDone is set; these loops have no time
    // limit.
    screen->show();
    while (!session.Screen.FirstActivationDone) QCoreApplication::processEvents();
    // Unloading and deleting are paused, so only the load up to the first activation is timed.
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
  auto* screen = new zel::PlayScreen(session, {});
  screen->show();
  while (!session.Screen.FirstActivationDone) QCoreApplication::processEvents();
  // Tool 1 is opened once before timing so the count of loaded element controls can be reported.
  zel::OpenTool(session, 1);
  screen->Sync();
  const int elements = static_cast<int>(session.Screen.LoadedElementControls.size());
  for (auto _ : state) {
    state.PauseTiming();
    // Closing and its Sync are untimed; the timed part is the open, its Sync and a synchronous
    // repaint.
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

// A move with no buttons at the widget's local point (2, 2) and its screen position. sendEvent
// delivers it at once, not through the queue.
void PointAt(QWidget* w) {
  QMouseEvent e(QEvent::MouseMove, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::NoButton, Qt::NoButton,
                Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

// Pointing at a caption of state.range(0) items until its drop-down is
// shown and painted; the other caption, pointed at in between, has one.
void BM_TopMenuOpen(benchmark::State& state) {
  EnsureApp();
  zel::ProjectModel p = BenchProject();
  p.TopMenuOn = true;
  // With range 2 the definition reads "Many//-Item number 1=OPEN [Tool number 1]//-Item number
  // 2=OPEN [Tool number 2]//Other//-One=exit".
  p.TopMenuDefinition = "Many";
  for (int i = 1; i <= state.range(0); ++i)
    p.TopMenuDefinition += "//-Item number " + std::to_string(i) + "=OPEN [Tool number " + std::to_string(i) +
                           "]";
  p.TopMenuDefinition += "//Other//-One=exit";
  zel::GameSession session(std::move(p));
  auto* screen = new zel::PlayScreen(session, {});
  screen->show();
  while (!session.Screen.FirstActivationDone) QCoreApplication::processEvents();
  zel::TopMenu& top = screen->Menu();
  for (auto _ : state) {
    state.PauseTiming();
    // Untimed: the pointer goes to caption 2 and its events run, so the timed pointing at caption
    // 1 always switches the drop-down over.
    PointAt(top.captionLabels[2]);
    QCoreApplication::processEvents();
    state.ResumeTiming();
    PointAt(top.captionLabels[1]);
    // repaint paints at once, so drawing the shown drop-down falls inside the timing.
    top.topmenulist->repaint();
  }
  state.counters["items"] = static_cast<double>(top.itemLabels.size() - 1);
  screen->Unload();
  delete screen;
}
BENCHMARK(BM_TopMenuOpen)->Arg(50)->Unit(benchmark::kMillisecond);

// The demo game's play screen left alone for 10 s with five tools open, each
// with a 3-line every1second trigger, the clock, the music check and the
// pump running: process CPU time over wall time.
void BM_PlayScreenIdle(benchmark::State& state) {
  EnsureApp();
  // The demo project's settings are loaded into a default session using the Qt screen metrics.
  zel::GameSession session;
  zel::QtScreenMetrics metrics;
  zel::LoadProjectSettings(session.Project, "Grey Relay", metrics);
  zel::ProjectModel& p = session.Project;
  p.ToolTable[5] = "Bench One";
  p.ToolTable[6] = "Bench Two";
  const char* tools[] = {"Relay Monitor", "Signal Log", "Archive", "Bench One", "Bench Two"};
  // Five consecutive sub-table rows from the first free one, one per tool.
  int row = p.FreeToolSubSlot();
  for (int t = 0; t < 5; ++t) {
    // For t = 0 this defines $tick0, $tick0b and $tick0c, each at "0", in free runtime variable
    // slots.
    const std::string v = "$tick" + std::to_string(t);
    for (const char* suffix : {"", "b", "c"})
      session.Tables.RuntimeVariables[session.Tables.FreeRuntimeVariableSlot()] = {v + suffix, "0"};
    // Backticks end each line. For t = 0 the three lines are "$tick0 = RETURN_COMPLEX [$tick0 +
    // 1]", "$tick0b = RETURN [$tick0]" and "$tick0c = RETURN [done]".
    p.ToolSubTable[row++] = {
        std::string(tools[t]) + ":every1second",
        v + " = RETURN_COMPLEX [" + v + " + 1]`" + v + "b = RETURN [" + v + "]`" + v + "c = RETURN [done]`"};
  }
  session.PlayerName = "bench";
  auto* screen = new zel::PlayScreen(session, {});
  screen->show();
  while (!session.Screen.FirstActivationDone) QCoreApplication::processEvents();
  zel::ExecuteActionLine(session, "MENU_LOCK_OFF [Archive]");
  for (const char* t : tools) zel::OpenToolNamed(session, t);
  screen->Sync();
  double share = 0;
  for (auto _ : state) {
    const std::clock_t cpu = std::clock();
    QElapsedTimer wall;
    wall.start();
    QEventLoop idle;
    // A local event loop that a single-shot timer quits after 10000 ms, so the screen's timers run
    // during that time.
    QTimer::singleShot(10000, &idle, &QEventLoop::quit);
    idle.exec();
    // std::clock gives process CPU time. For example, 0.5 s of CPU over 10.0 s of wall time gives
    // 5 percent.
    share = 100.0 * (static_cast<double>(std::clock() - cpu) / CLOCKS_PER_SEC) / (wall.elapsed() / 1000.0);
  }
  state.counters["cpu_percent"] = share;
  // The first tool's trigger ran this often, the queue having taken its lines.
  for (int v = 1; v <= session.Tables.RuntimeVariables.Size; ++v)
    if (session.Tables.RuntimeVariables[v][0] == "$tick0")
      state.counters["ticks"] = std::atof(session.Tables.RuntimeVariables[v][1].c_str());
  screen->Unload();
  delete screen;
}
// A single 10-second pass, with real time reported because the pass mostly waits.
BENCHMARK(BM_PlayScreenIdle)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// Tool 2 holds `count` elements, the six kinds in turn, in a grid.
zel::ProjectModel KindsProject(int count) {
  zel::ProjectModel p = BenchProject();
  const char* kinds[] = {"label", "text", "list", "button", "image", "qonsole"};
  // Rows start at 101, so tool 1's 100 elements from BenchProject stay. With count 300 the rows
  // run 101 to 400.
  for (int r = 101; r < 101 + count; ++r) {
    auto& row = p.ElementTable[r];
    // k counts from 0, so row 101 is a label and row 106 a qonsole.
    const int k = r - 101;
    const std::string kind = kinds[k % 6];
    row[zel::kElementNameColumn] = kind + "k" + std::to_string(r);
    row[zel::kElementOwnerColumn] = "atool:Tool number 2";
    row[zel::kElementKindColumn] = kind + ":" + std::to_string(r);
    // Twenty columns 700 apart and rows 500 apart: k = 45 gives left 240 + 5 * 700 = 3740 and top
    // 720 + 2 * 500 = 1720.
    row[3] = "left:" + std::to_string(240 + (k % 20) * 700);
    row[4] = "top:" + std::to_string(720 + (k / 20) * 500);
    row[5] = "width:660";
    row[6] = "height:460";
    row[7] = "caption:Element " + std::to_string(r);
    row[8] = "listitems:one//two//three";
    row[9] = "datafield:locked.bmp";
    row[10] = "commandlist:HELP (help)`SCAN [host] (scan) = QLOB [scan]";
  }
  return p;
}

void BM_OpenTool(benchmark::State& state) {
  EnsureApp();
  zel::GameSession session(KindsProject(static_cast<int>(state.range(0))));
  // With timed set, building the screen, waiting for activation and unloading are paused. Only
  // OpenTool(2), its Sync and the repaint are timed. The untimed first call builds everything once
  // before the loop.
  auto open = [&](bool timed) {
    if (timed) state.PauseTiming();
    auto* screen = new zel::PlayScreen(session, {});
    screen->show();
    while (!session.Screen.FirstActivationDone) QCoreApplication::processEvents();
    if (timed) state.ResumeTiming();
    zel::OpenTool(session, 2);
    screen->Sync();
    screen->repaint();
    if (timed) state.PauseTiming();
    screen->Unload();
    delete screen;
    if (timed) state.ResumeTiming();
  };
  open(false);  // warm: fonts, pictures and styles loaded once
  for (auto _ : state) open(true);
  state.counters["elements"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_OpenTool)->Arg(60)->Arg(300)->Unit(benchmark::kMillisecond);

void BM_QonsoleKey(benchmark::State& state) {
  EnsureApp();
  QFont font(QStringLiteral("DejaVu Sans Mono"));
  font.setPointSizeF(9);
  // 30 buffer lines above the input line.
  const double line = zel::PixelsToTwipsY(QFontMetrics(font).height());
  zel::ProjectModel p = BenchProject();
  auto& row = p.ElementTable[101];
  row[zel::kElementNameColumn] = "qonsolebench";
  row[zel::kElementOwnerColumn] = "atool:Tool number 2";
  row[zel::kElementKindColumn] = "qonsole:101";
  row[3] = "left:240";
  row[4] = "top:720";
  row[5] = "width:9000";
  row[6] = "height:" + std::to_string(static_cast<int>(32 * line));
  row[7] = "fontname:DejaVu Sans Mono";
  row[8] = "fontsize:9";
  zel::GameSession session(std::move(p));
  auto* screen = new zel::PlayScreen(session, {});
  screen->show();
  while (!session.Screen.FirstActivationDone) QCoreApplication::processEvents();
  zel::OpenTool(session, 2);
  screen->Sync();
  // The widget of element 101, cast so FirstLine and repaint can be called on it.
  auto* q = dynamic_cast<zel::QonsoleScreen*>(screen->ElementWidget(101));
  // 100 printed lines, more than the element shows, so the buffer has scrolled before typing
  // starts.
  for (int i = 0; i < 100; ++i) session.Screen.PrintToQonsole("~255     line " + std::to_string(i), 101);
  session.Screen.QonsoleFocusIndex = 101;
  bool type = true;
  for (auto _ : state) {
    // A letter and a backspace in turn, so the input line returns to the same text every two
    // passes; each key is followed by a synchronous repaint.
    zel::QonsoleKey(session, type ? zel::qkey::kLetterA : zel::qkey::kBackspace, 0, 101);
    q->repaint();
    type = !type;
  }
  state.counters["first_line"] = q->FirstLine();
  state.counters["shown_height"] = q->visibleRegion().boundingRect().height();
  screen->Unload();
  delete screen;
}
BENCHMARK(BM_QonsoleKey)->Unit(benchmark::kMicrosecond);

}  // namespace
