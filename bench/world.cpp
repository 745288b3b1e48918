// Run Simulation regenerates the server world on every start, and every new
// game copies it to the player and loads it.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <memory>

#include "core/files.h"
#include "script/profiles.h"
#include "script/world.h"

namespace {
namespace fs = std::filesystem;

// A scratch application folder holding the shipped name and word lists.
struct Scratch {
  Scratch() {
    root = fs::temp_directory_path() / ("zel_bench_world_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "Data" / "S");
    fs::create_directories(root / "Saved");
    for (const char* f : {"names.dat", "words.dat"})
      fs::copy_file(fs::path(ZEL_BIN_DIR) / "Data" / f, root / "Data" / f);
    zel::SetAppFolder(root.string());
    model.ProjectName = "Bench";
    model.RandomServerProperties[1] = "OS (RANDOM:WORD)*";
    model.RandomServerProperties[2] = "PORT (RANDOM:1-65000)*";
    model.RandomServerProperties[3] = "OWNER (Big Corp)*";
    model.RandomServerProperties[4] = "USER (RANDOM:NAME)*";
    model.RandomServerProperties[5] = "PASSWORD (RANDOM:AVERAGEWORD)*";
    for (int i = 1; i <= 50; ++i) {
      model.CustomServers[i] = "ip=" + std::to_string(i) + ".1.1.1:hostname=custom" + std::to_string(i) +
                               ".com:admin=Ann Lee";
      model.ProjectVariables[i] = {"$v" + std::to_string(i), "$randomname"};
    }
  }
  ~Scratch() { fs::remove_all(root); }
  fs::path root;
  zel::ProjectModel model;
};

Scratch& World() {
  static Scratch s;
  return s;
}

// RandomServerCount 10000: 39 servers for each of the 255 first octets.
void BM_GenerateWorld(benchmark::State& state) {
  Scratch& s = World();
  auto tables = std::make_unique<zel::GameTables>();
  for (auto _ : state) zel::GenerateWorld(s.root.string(), s.model, *tables, "10000");
  state.SetItemsProcessed(state.iterations() * 39 * 255);
}
BENCHMARK(BM_GenerateWorld)->Unit(benchmark::kMillisecond);

// New game: the world copied to the player plus the custom servers, the
// runtime variables set up and the first profile written.
void BM_StartNewGame(benchmark::State& state) {
  Scratch& s = World();
  auto tables = std::make_unique<zel::GameTables>();
  zel::GenerateWorld(s.root.string(), s.model, *tables, "10000");
  zel::Text path = zel::ProfileFilePath("Bench Player");
  for (auto _ : state) zel::StartNewGame(path, "Bench Player", s.model, *tables, nullptr);
}
BENCHMARK(BM_StartNewGame)->Unit(benchmark::kMillisecond);

// The play screen's first activation: the player's DNS list and server files.
void BM_LoadPlayerWorld(benchmark::State& state) {
  Scratch& s = World();
  auto tables = std::make_unique<zel::GameTables>();
  zel::GenerateWorld(s.root.string(), s.model, *tables, "10000");
  zel::StartNewGame(zel::ProfileFilePath("Bench Player"), "Bench Player", s.model, *tables, nullptr);
  zel::Text folder = zel::PlayerWorldFolder("Bench Player");
  for (auto _ : state) {
    zel::LoadDns(*tables, folder);
    zel::LoadServerFiles(*tables, folder);
  }
  state.counters["servers"] = tables->DnsCount;
}
BENCHMARK(BM_LoadPlayerWorld)->Unit(benchmark::kMillisecond);

}  // namespace
