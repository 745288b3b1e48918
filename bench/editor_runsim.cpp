// Run Simulation offscreen: the dialog's generation of "10000" random
// servers with its progress lines and event pumps, then the save of the demo
// project; and a restart with an earlier run's menu up, from "Start
// Simulation" to the new splash with the old runtime gone.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include "bench/bench_app.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

#include "core/files.h"
#include "core/settings.h"
#include "editor/editor_windows.h"
#include "editor/main_window.h"
#include "editor/run_simulation_dialog.h"
#include "editor/session.h"
#include "game/main_menu.h"
#include "game/splash.h"
#include "platform/desktop_opener.h"
#include "platform/messageboxes.h"
#include "platform/qt_screen_metrics.h"

namespace {
namespace fs = std::filesystem;
using namespace zel;
using Clock = std::chrono::steady_clock;

struct NoOpener : DesktopOpener {
  void OpenFolder(std::string_view) override {}
  void OpenTextFile(std::string_view) override {}
};

// An application folder holding the shipped lists and demo game, and an
// editor with the demo game open.
struct Editor {
  fs::path root;
  NullMediaSink sound;
  ScriptedMessageBoxes boxes;
  NoOpener opener;
  NullOptionStore options;
  FixedScreen screen;
  QtScreenMetrics gameScreen{QSize(1024, 768)};
  std::unique_ptr<EditorSession> session;
  EditorWindows windows;
  std::unique_ptr<EditorMainWindow> main;

  Editor() {
    zel::bench::BenchApp();
    root = fs::temp_directory_path() / ("zel_bench_runsim_" + std::to_string(::getpid()));
    fs::remove_all(root);
    const fs::path shipped = fs::path(ZEL_BIN_DIR);
    fs::create_directories(root / "Data");
    for (const char* f : {"Data/names.dat", "Data/words.dat"}) fs::copy_file(shipped / f, root / f);
    fs::copy(shipped / "Data" / "Grey Relay", root / "Data" / "Grey Relay", fs::copy_options::recursive);
    fs::copy(shipped / "Res", root / "Res", fs::copy_options::recursive);
    SetAppFolder(root.string());

    session = std::make_unique<EditorSession>(&sound);
    LoadProjectSettings(session->Project, "Grey Relay", screen);
    main = std::make_unique<EditorMainWindow>(*session, windows,
                                              EditorSetup{&boxes, &opener, &screen, [] {}});
    main->saveTimer->stop();
    main->resize(1024, 740);
    main->show();
    while (!main->Wizard()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    main->UnloadWizard();
    QCoreApplication::processEvents();
  }
  ~Editor() {
    main->FinishWithoutClosing();
    // This runs at exit, when Qt's own statics may be gone: the windows are
    // left to the process's end rather than destroyed.
    (void)main.release();
    (void)session.release();
    fs::remove_all(root);
  }
  GameRuntimeSetup Game() {
    GameRuntimeSetup g;
    g.Options = &options;
    g.Screen = &gameScreen;
    g.Boxes = &boxes;
    g.FullScreen = false;
    g.OpenPage = [](std::string_view) { return true; };
    return g;
  }
};

Editor& TheEditor() {
  static Editor e;
  return e;
}

// The dialog as the view, timing the gaps between its event pumps.
struct TimedView : RunSimulationView {
  RunSimulationView& inner;
  Clock::time_point start = Clock::now(), last = start;
  double firstPump = 0, longestGap = 0, generationGap = 0, lastGap = 0;
  int pumps = 0;
  explicit TimedView(RunSimulationView& v) : inner(v) {}
  void DisableStart() override { inner.DisableStart(); }
  void ShowProgress(const Text& text) override { inner.ShowProgress(text); }
  void YieldEvents() override {
    inner.YieldEvents();
    auto now = Clock::now();
    double ms = std::chrono::duration<double, std::milli>(now - last).count();
    if (++pumps == 1) {
      firstPump = ms;
    } else {
      longestGap = std::max(longestGap, ms);
      if (pumps <= 256) generationGap = std::max(generationGap, ms);
    }
    lastGap = ms;
    last = now;
  }
};

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// Counters: the longest gap between two pumps (worst and typical run), the
// longest between the octets' pumps, the last gap (the save, whose flush to
// disk varies with the disk's load) and the time before the first pump
// (folders, lists, old files).
void BM_RunSimulation_Generate10000(benchmark::State& state) {
  Editor& e = TheEditor();
  e.session->Project.RandomServerCount = "10000";
  std::vector<double> gaps, firsts, generationGaps, saves;
  for (auto _ : state) {
    RunSimulationDialog dialog(*e.main, e.Game());
    dialog.autoStartTimer->stop();
    TimedView view(dialog);
    auto t0 = view.start = view.last = Clock::now();
    SimulationVerdict v = PrepareSimulation(*e.session, view);
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - t0).count());
    if (!v.Start || view.pumps != 257) state.SkipWithError("not the expected run");
    gaps.push_back(view.longestGap);
    firsts.push_back(view.firstPump);
    generationGaps.push_back(view.generationGap);
    saves.push_back(view.lastGap);
  }
  state.counters["longest_gap_ms"] = gaps.empty() ? 0 : *std::max_element(gaps.begin(), gaps.end());
  state.counters["typical_longest_gap_ms"] = Median(gaps);
  state.counters["generation_gap_ms"] = Median(generationGaps);
  state.counters["save_gap_ms"] = Median(saves);
  state.counters["first_pump_ms"] = Median(firsts);
}
BENCHMARK(BM_RunSimulation_Generate10000)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_RunSimulation_Restart(benchmark::State& state) {
  Editor& e = TheEditor();
  e.session->Project.RandomServerCount = "1";
  auto menuUp = [&e] {
    while (!(e.session->Game() && e.session->Game()->Menu() && e.session->Game()->Menu()->isVisible()))
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  };
  e.session->StartGame(e.Game(), {});
  menuUp();
  for (auto _ : state) {
    QPointer<MainMenuScreen> old = e.session->Game()->Menu();
    RunSimulationDialog dialog(*e.main, e.Game());
    dialog.autoStartTimer->stop();
    auto t0 = Clock::now();
    dialog.startButton->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    SplashScreen* splash = e.session->Game() ? e.session->Game()->Splash() : nullptr;
    const bool ok = splash && splash->isVisible() && old.isNull();
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - t0).count());
    if (!ok) {
      state.SkipWithError("no fresh splash, or the old runtime stayed");
      break;
    }
    state.PauseTiming();
    menuUp();
    state.ResumeTiming();
  }
  e.session->EndGame();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(BM_RunSimulation_Restart)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
