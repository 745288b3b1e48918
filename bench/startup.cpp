// Start-up to the main menu on the shipped demo game, without the splash's
// own 300 ms: what the splash timer does (menu load, two reads of the menu
// settings, pictures, music) until the menu window is shown.
#include <benchmark/benchmark.h>

#include "bench/bench_app.h"

#include <QApplication>
#include <chrono>
#include <memory>

#include "core/files.h"
#include "game/game_app.h"
#include "game/main_menu.h"

namespace {

class NoHost : public zel::GameHost {
 public:
  void EndProgram() override {}
};

using Clock = std::chrono::steady_clock;

// Seconds from `t0` until the menu is shown; closing the sound device
// afterwards (SDL waits for its mixer thread) is not start-up and is left out.
double StartMenu(Clock::time_point t0) {
  NoHost host;
  zel::GameRuntimeSetup setup;
  setup.FullScreen = false;
  zel::GameRuntime game(host, setup);
  game.ShowMenu();
  QCoreApplication::processEvents();
  benchmark::DoNotOptimize(game.Menu()->isVisible());
  return std::chrono::duration<double>(Clock::now() - t0).count();
}

// The first start in a fresh process: the application object, font
// registration, the sound device and the first picture loads included.
void BM_FirstStartInProcess(benchmark::State& state) {
  for (auto _ : state) {
    auto t0 = Clock::now();
    if (!QCoreApplication::instance()) {
      zel::bench::BenchApp();
      zel::SetAppFolder(ZEL_BIN_DIR);
    }
    state.SetIterationTime(StartMenu(t0));
  }
}
BENCHMARK(BM_FirstStartInProcess)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_MenuStart(benchmark::State& state) {
  if (!QCoreApplication::instance()) {
    zel::bench::BenchApp();
    zel::SetAppFolder(ZEL_BIN_DIR);
  }
  for (auto _ : state) state.SetIterationTime(StartMenu(Clock::now()));
}
BENCHMARK(BM_MenuStart)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
