// The editor shell offscreen: from constructing the main window to its wizard
// standing with the project list filled (200 project folders), and the 45-s
// autosave tick on the largest project the tables allow.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include "bench/bench_app.h"

#include <QApplication>
#include <QListWidget>
#include <QTimer>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>

#include "bench/maximal_project.h"
#include "core/files.h"
#include "editor/editor_windows.h"
#include "editor/main_window.h"
#include "editor/project_wizard.h"
#include "editor/session.h"
#include "platform/desktop_opener.h"
#include "platform/messageboxes.h"

namespace {
namespace fs = std::filesystem;
using namespace zel;
using Clock = std::chrono::steady_clock;

struct NoOpener : DesktopOpener {
  void OpenFolder(std::string_view) override {}
  void OpenTextFile(std::string_view) override {}
};

// The fixture is 200 project folders, each with a settings.dat holding one CRLF-ended name line,
// so the wizard's project list has 200 entries.
struct Shell {
  fs::path root;
  NullMediaSink sound;
  ScriptedMessageBoxes boxes;
  NoOpener opener;
  FixedScreen screen;

  Shell() {
    zel::bench::BenchApp();
    root = fs::temp_directory_path() / ("zel_bench_editor_" + std::to_string(::getpid()));
    fs::remove_all(root);
    for (int i = 1; i <= 200; ++i) {
      fs::path folder = root / "Data" / ("Project " + std::to_string(i));
      fs::create_directories(folder);
      std::ofstream(folder / "settings.dat") << "myprojectname:Project " << i << "\r\n";
    }
    SetAppFolder(root.string());
  }
  ~Shell() { fs::remove_all(root); }
  EditorSetup Setup() {
    return EditorSetup{&boxes, &opener, &screen, [] {}};
  }
};

// Built on first use and shared by both benchmarks; the folder is removed at exit.
Shell& TheShell() {
  static Shell s;
  return s;
}

// Time is measured by hand from making the session until the wizard exists and the pending events
// are handled. FinishWithoutClosing and destruction come after the measured span.
void BM_EditorShell_StartToWizard(benchmark::State& state) {
  Shell& s = TheShell();
  for (auto _ : state) {
    auto t0 = Clock::now();
    EditorSession session(&s.sound);
    EditorWindows windows;
    EditorMainWindow main(session, windows, s.Setup());
    main.resize(1024, 740);
    main.show();
    while (!main.Wizard()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents();
    benchmark::DoNotOptimize(main.Wizard()->projectList->count());
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - t0).count());
    main.FinishWithoutClosing();
  }
}
BENCHMARK(BM_EditorShell_StartToWizard)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_EditorShell_AutosaveTick(benchmark::State& state) {
  Shell& s = TheShell();
  EditorSession session(&s.sound);
  EditorWindows windows;
  EditorMainWindow main(session, windows, s.Setup());
  // The timer is stopped so that only the explicit SaveTick calls save.
  main.saveTimer->stop();
  bench::MaximalProject(session.Project);
  // This first save runs before timing starts.
  main.SaveTick();
  for (auto _ : state) main.SaveTick();
  // The reported size is that of the settings.dat the saves wrote for this project.
  state.counters["bytes"] = static_cast<double>(
      fs::file_size(fs::path(ProjectPath(session.Project.ProjectName)) / "settings.dat"));
  main.FinishWithoutClosing();
}
BENCHMARK(BM_EditorShell_AutosaveTick)->Unit(benchmark::kMillisecond);

}  // namespace
