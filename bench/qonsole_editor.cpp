// The qonsole command list editor: opening it on a full list (built, the
// catalogue filled, the commands listed and painted), and reading and
// writing a stored list.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPixmap>
#include <memory>

#include "platform/messageboxes.h"
#include "tooldesign/model/qonsole_commands.h"
#include "tooldesign/qonsole_commands_dialog.h"

namespace {

std::unique_ptr<QApplication> app;
int argc = 1;
char name[] = "bench_qonsole_editor";
char* argv[] = {name, nullptr};

void EnsureApp() {
  if (!app) app = std::make_unique<QApplication>(argc, argv);
}

zel::Text StoredList(int64_t commands) {
  zel::Text cell = "commandlist:";
  for (int64_t i = 1; i <= commands; ++i)
    cell += "SCAN" + zel::NumberText(i) + " [HOST] [PORT] (Scans a host on a port.) = MESSAGE`";
  return cell;
}

void OpenOnce(const zel::Text& cell, zel::MessageBoxes& boxes) {
  zel::QonsoleCommandsDialog dialog(cell, boxes);
  dialog.show();
  benchmark::DoNotOptimize(dialog.grab());
  dialog.close();
}

// Warm: one opening before timing, so fonts and styles are loaded.
void BM_QonsoleEditor_Open(benchmark::State& state) {
  EnsureApp();
  zel::ScriptedMessageBoxes boxes;
  const zel::Text cell = StoredList(state.range(0));
  OpenOnce(cell, boxes);
  for (auto _ : state) OpenOnce(cell, boxes);
}
BENCHMARK(BM_QonsoleEditor_Open)->Arg(120)->Unit(benchmark::kMillisecond);

void BM_QonsoleEditor_ParseJoin(benchmark::State& state) {
  const zel::Text cell = StoredList(state.range(0));
  for (auto _ : state) {
    zel::ListItems commands = zel::ReadCommandList(cell);
    benchmark::DoNotOptimize(zel::WriteCommandList(commands));
  }
}
BENCHMARK(BM_QonsoleEditor_ParseJoin)->Arg(120)->Unit(benchmark::kMicrosecond);

}  // namespace
