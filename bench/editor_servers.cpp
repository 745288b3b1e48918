// The servers editor and the image base offscreen: opening the servers
// window on the largest tables it takes, entering its custom server tab with
// 49 fields, and opening the image base on 250 names with the first preview.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include "bench/bench_app.h"

#include <QApplication>
#include <QImage>
#include <QTabWidget>
#include <filesystem>
#include <memory>
#include <string>

#include "core/files.h"
#include "core/media.h"
#include "editor/image_base_dialog.h"
#include "editor/servers_window.h"
#include "editor/session.h"
#include "platform/messageboxes.h"

namespace {
namespace fs = std::filesystem;
using namespace zel;

// The shared fixture is a temp folder with an empty Res/uimages, set as the app folder, and one
// session with a silent sound sink.
struct Editor {
  fs::path root;
  NullMediaSink sound;
  ScriptedMessageBoxes boxes;
  std::unique_ptr<EditorSession> session;

  Editor() {
    zel::bench::BenchApp();
    root = fs::temp_directory_path() / ("zel_bench_servers_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "Res" / "uimages");
    SetAppFolder(root.string());
    session = std::make_unique<EditorSession>(&sound);
  }
  ~Editor() { fs::remove_all(root); }
  ProjectModel& Project() { return session->Project; }
};

// Built on first use and kept across all benchmarks in this file, so each benchmark first rewrites
// the tables it needs.
Editor& Shared() {
  static Editor editor;
  return editor;
}

// All 250 property rows are written: the first n with a field, the rest emptied. For i = 3: (3 ×
// 7919) % 1000 = 757, giving "FIELD1757 (RANDOM:1-3)*".
void Fields(ProjectModel& p, int n) {
  for (int i = 1; i <= 250; ++i)
    p.RandomServerProperties[i] = i <= n ? "FIELD" + std::to_string(1000 + (i * 7919) % 1000) +
                                               " (RANDOM:1-" + std::to_string(i) + ")*"
                                         : "";
}

void BM_Servers_OpenMaxProject(benchmark::State& state) {
  Editor& e = Shared();
  Fields(e.Project(), 250);
  // i / 250 and i % 250 split the 500 servers over two subnets; for example, i = 250 gives
  // 10.1.1.0.
  for (int i = 1; i <= 500; ++i)
    e.Project().CustomServers[i] = "ip=10.1." + std::to_string(i / 250) + "." + std::to_string(i % 250) +
                                   ":hostname=host" + std::to_string(i) + ".example:admin=Ann Lee:";
  for (auto _ : state) {
    ServersWindow w(*e.session, e.boxes);
    w.show();
    QCoreApplication::processEvents();
  }
}
BENCHMARK(BM_Servers_OpenMaxProject)->Unit(benchmark::kMillisecond);

void BM_Servers_EnterCustomTab(benchmark::State& state) {
  Editor& e = Shared();
  Fields(e.Project(), 49);
  ServersWindow w(*e.session, e.boxes);
  w.show();
  QCoreApplication::processEvents();
  for (auto _ : state) {
    w.tabs->setCurrentIndex(1);
    QCoreApplication::processEvents();
    // Switching back to tab 0 is untimed, so every iteration enters the custom tab afresh and only
    // that switch is measured.
    state.PauseTiming();
    w.tabs->setCurrentIndex(0);
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_Servers_EnterCustomTab)->Unit(benchmark::kMillisecond);

void BM_ImageBase_Open(benchmark::State& state) {
  Editor& e = Shared();
  QImage picture(640, 480, QImage::Format_RGB32);
  picture.fill(Qt::darkCyan);
  // This is the only picture file written, for the first listed name.
  picture.save(QString::fromStdString((e.root / "Res" / "uimages" / "a000.png").string()));
  Text list = "`";
  // The list starts with a backquote and ends each name with one. For i = 0, "1000".substr(1)
  // gives "A000.PNG".
  for (int i = 0; i < 250; ++i) list += "A" + std::to_string(1000 + i).substr(1) + ".PNG`";
  e.Project().ImageBaseList = list;
  for (auto _ : state) {
    ImageBaseDialog d(*e.session, e.boxes, [](const OpenFileFilter&, QWidget*) { return std::nullopt; });
    d.show();
    QCoreApplication::processEvents();
  }
  // Any message box shown during the runs is taken to mean the first preview failed to load.
  if (!e.boxes.shown.empty()) state.SkipWithError("the first preview did not load");
}
BENCHMARK(BM_ImageBase_Open)->Unit(benchmark::kMillisecond);

}  // namespace
