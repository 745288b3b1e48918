// The popup-menu host: building its nine menus, and popping a designer's
// menu and the play screen's quick-list menu over a window and closing them.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMenu>
#include <QWidget>
#include <memory>

#include "menudesign/popup_menus.h"

namespace {

std::unique_ptr<QApplication> app;
int argc = 1;
char name[] = "bench_menudesign";
char* argv[] = {name, nullptr};

void EnsureApp() {
  if (!app) app = std::make_unique<QApplication>(argc, argv);
}

void BuildAll(zel::PopupMenuHost& host) {
  for (int m = 0; m < zel::kPopupMenuCount; ++m)
    benchmark::DoNotOptimize(host.Menu(static_cast<zel::PopupMenuId>(m)));
}

// The first build in a fresh process, menu style and fonts included.
void BM_FirstBuildAllMenus(benchmark::State& state) {
  EnsureApp();
  for (auto _ : state) {
    zel::PopupMenuHost host;
    BuildAll(host);
  }
}
BENCHMARK(BM_FirstBuildAllMenus)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_BuildAllMenus(benchmark::State& state) {
  EnsureApp();
  for (auto _ : state) {
    zel::PopupMenuHost host;
    BuildAll(host);
  }
}
BENCHMARK(BM_BuildAllMenus)->Unit(benchmark::kMillisecond);

void PopAndClose(zel::PopupMenuHost& host, zel::PopupMenuId id, QPoint at) {
  host.Popup(id, at);
  QCoreApplication::processEvents();
  host.Menu(id)->close();
  QCoreApplication::processEvents();
}

// Warm: the menus exist; each iteration shows and closes both.
void BM_PopupMenuShow(benchmark::State& state) {
  EnsureApp();
  QWidget window;
  window.resize(800, 600);
  window.show();
  QCoreApplication::processEvents();
  zel::PopupMenuHost host;
  const QPoint at = window.mapToGlobal(QPoint(120, 80));
  PopAndClose(host, zel::PopupMenuId::mnumenu, at);
  PopAndClose(host, zel::PopupMenuId::mnuquicklist, at);
  for (auto _ : state) {
    PopAndClose(host, zel::PopupMenuId::mnumenu, at);
    PopAndClose(host, zel::PopupMenuId::mnuquicklist, at);
  }
  state.counters["per_popup"] = benchmark::Counter(
      2, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PopupMenuShow)->Unit(benchmark::kMillisecond);

}  // namespace
