// The editor saves the whole project every 45 seconds on its one thread, and
// the game reads it at start: both must pass unnoticed on the largest project
// the tables allow (every element row full, every table full).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "bench/maximal_project.h"
#include "core/files.h"
#include "core/settings.h"

namespace {
namespace fs = std::filesystem;
using namespace zel;
using zel::bench::MaximalProject;

struct Project {
  fs::path root;
  ProjectModel model;
  FixedScreen screen;
  Project() {
    root = fs::temp_directory_path() / ("zel_bench_settings_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "Data");
    SetAppFolder(root.string());
    MaximalProject(model);
    SaveProjectSettings(model, "");
  }
  ~Project() { fs::remove_all(root); }
};

Project& Shared() {
  static Project p;
  return p;
}

void BM_LoadProjectSettings(benchmark::State& state) {
  Project& p = Shared();
  ProjectModel m;
  for (auto _ : state) {
    LoadProjectSettings(m, "Maximal Bench", p.screen);
    benchmark::DoNotOptimize(m.ElementCount);
  }
  state.counters["bytes"] = static_cast<double>(
      fs::file_size(fs::path(ProjectPath("Maximal Bench")) / "settings.dat"));
}
BENCHMARK(BM_LoadProjectSettings)->Unit(benchmark::kMillisecond);

void BM_SaveProjectSettings(benchmark::State& state) {
  Project& p = Shared();
  for (auto _ : state) benchmark::DoNotOptimize(SaveProjectSettings(p.model, ""));
}
BENCHMARK(BM_SaveProjectSettings)->Unit(benchmark::kMillisecond);

void BM_BuildSettingsText(benchmark::State& state) {
  Project& p = Shared();
  for (auto _ : state) benchmark::DoNotOptimize(BuildSettingsText(p.model));
}
BENCHMARK(BM_BuildSettingsText)->Unit(benchmark::kMillisecond);

}  // namespace
