// The action script editor on the largest project: opening it on a long
// script (built, lists filled, shown, first command chosen) and choosing
// each catalogue entry in turn, with a host whose pickers answer at once.
#include <benchmark/benchmark.h>

#include "bench/bench_app.h"

#include <QApplication>
#include <QListWidget>
#include <memory>

#include "actions/action_editor.h"
#include "maximal_project.h"

namespace {
using namespace zel;

void EnsureApp() {
  zel::bench::BenchApp();
}

class QuickHost : public ActionEditorHost {
 public:
  QuickHost() { bench::MaximalProject(project); }
  ProjectModel project;
  ScriptedMessageBoxes boxes;
  const ProjectModel& Project() override { return project; }
  MessageBoxes& Boxes() override { return boxes; }
  std::optional<int32_t> ChooseColour(int32_t, QWidget*) override { return std::nullopt; }
  std::optional<QString> ChooseFile(const OpenFileFilter&, QWidget*) override { return std::nullopt; }
  Text SelectedTool() override { return "Tool 1"; }
  void AddXVar(std::string_view, std::string_view) override {}
  Text PickImage(QWidget*) override { return "picture1.png"; }
  void PickElement(Text& value, Text& caption, QWidget*) override {
    value = "buttonb99";
    caption = "Tool 1";
  }
};

Text LongScript(int lines) {
  Text s = "action:";
  for (int i = 1; i <= lines; ++i) s += "     MESSAGE  [Line " + std::to_string(i) + "] [Some text;here]`";
  return s;
}

ActionEditorCall ElementCall(const Text& script) { return {script, "Tool 1", "99", ""}; }

void OpenOnce(ActionEditorCall call, QuickHost& host) {
  ActionEditorWindow w(call, host);
  w.show();
  benchmark::DoNotOptimize(w.grab());
  w.close();
}

// Warm: one opening before timing, so fonts and styles are loaded.
void BM_ActionEditorOpen(benchmark::State& state) {
  EnsureApp();
  QuickHost host;
  const Text script = LongScript(static_cast<int>(state.range(0)));
  OpenOnce(ElementCall(script), host);
  for (auto _ : state) OpenOnce(ElementCall(script), host);
}
BENCHMARK(BM_ActionEditorOpen)->Arg(500)->Unit(benchmark::kMillisecond);

void BM_ActionEditorSelectCommand(benchmark::State& state) {
  EnsureApp();
  QuickHost host;
  ActionEditorCall call = ElementCall(LongScript(20));
  ActionEditorWindow w(call, host);
  w.show();
  const int count = w.List1->count();
  int row = 0;
  for (auto _ : state) {
    w.List1->setCurrentRow(row);
    row = (row + 1) % count;
  }
  state.counters["commands"] = count;
}
BENCHMARK(BM_ActionEditorSelectCommand)->Unit(benchmark::kMillisecond);

}  // namespace
