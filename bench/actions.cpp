// The action script editor on the largest project: opening it on a long
// script (built, lists filled, shown, first command chosen) and choosing
// each catalogue entry in turn, with a host whose pickers answer at once.
#include <benchmark/benchmark.h>

#include "bench/bench_app.h"

#include <QApplication>
#include <QListWidget>
#include <memory>

#include "actions/action_editor.h"
#include "actions/condition_dialog.h"
#include "actions/element_picker.h"
#include "bench/maximal_project.h"

namespace {
using namespace zel;

// Times the action script editor, the element picker and the condition dialog on a maximal
// project. QuickHost answers every chooser and picker at once without showing a dialog.
// DrawingHost replaces "Tool 1" with 50 laid-out elements and uses the real picker and canvas
// drawing. Each benchmark makes the app first and runs one untimed opening, so fonts and styles
// are already loaded when timing starts.
void EnsureApp() { zel::bench::BenchApp(); }

class QuickHost : public ActionEditorHost {
 public:
  QuickHost() { bench::MaximalProject(project); }
  ProjectModel project;
  ScriptedMessageBoxes boxes;
  const ProjectModel& Project() override { return project; }
  MessageBoxes& Boxes() override { return boxes; }
  // Both choosers answer as if cancelled.
  std::optional<int32_t> ChooseColor(int32_t, QWidget*) override { return std::nullopt; }
  std::optional<QString> ChooseFile(const OpenFileFilter&, QWidget*) override { return std::nullopt; }
  Text SelectedTool() override { return "Tool 1"; }
  void AddNewVariable(std::string_view, std::string_view) override {}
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
  // Grabbing forces a full paint. DoNotOptimize keeps the grab from being dropped.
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
  // The modulo below needs count above zero.
  const int count = w.functionList->count();
  int row = 0;
  for (auto _ : state) {
    w.functionList->setCurrentRow(row);
    // Cycles through every catalogue row, so each iteration changes the selection.
    row = (row + 1) % count;
  }
  state.counters["commands"] = count;
}
BENCHMARK(BM_ActionEditorSelectCommand)->Unit(benchmark::kMillisecond);

// The largest project with "Tool 1" made of 50 elements of all six kinds
// spread over the whole element table; the host draws with the design canvas.
class DrawingHost : public QuickHost {
 public:
  DrawingHost() {
    const char* kinds[] = {"button", "label", "text", "list", "image", "qonsole"};
    // Moves the project's own "Tool 1" elements to "Tool 2", so only the 50 made below are drawn.
    for (int r = 1; r <= kElementRows; ++r)
      if (project.ElementTable[r][kElementOwnerColumn] == "atool:Tool 1")
        project.ElementTable[r][kElementOwnerColumn] = "atool:Tool 2";
    for (int k = 0; k < 50; ++k) {
      // Rows 1, 30, 59 and so on up to 1422. Kinds cycle through the six, five to a line, 1500
      // apart across and 600 apart down.
      const int r = 1 + k * 29;
      ElementRow& row = project.ElementTable[r];
      row[kElementOwnerColumn] = "atool:Tool 1";
      row[kElementKindColumn] = Text(kinds[k % 6]) + ":" + std::to_string(r);
      row[3] = "left:" + std::to_string(120 + (k % 5) * 1500);
      row[4] = "top:" + std::to_string(120 + (k / 5) * 600);
      row[5] = "width:1400";
      row[6] = "height:500";
      row[7] = "caption:Element " + std::to_string(k);
      row[8] = "listitems:one//two//three//";
      row[9] = "datafield:picture1.png";
    }
  }
  void PickElement(Text& value, Text& caption, QWidget* parent) override {
    // Calls the base version, which shows a real ElementPicker, instead of QuickHost's fixed
    // answer.
    ActionEditorHost::PickElement(value, caption, parent);
  }
  std::vector<SurfaceControl> DrawTool(QWidget* surface, std::string_view tool,
                                       const RenderRules& rules) override {
    return DrawToolOnSurface(surface, project, tool, rules);
  }
};

size_t PickerOnce(DrawingHost& host) {
  // value is the tool drawn first and caption the command's name.
  Text value = "Tool 1", caption = "MESSAGE";
  ElementPicker picker({value, caption}, host);
  picker.show();
  benchmark::DoNotOptimize(picker.grab());
  picker.close();
  return picker.Drawn().size();
}

void BM_ElementPickerOpen(benchmark::State& state) {
  EnsureApp();
  DrawingHost host;
  // The untimed first run also records how many controls were drawn.
  state.counters["drawn"] = static_cast<double>(PickerOnce(host));
  for (auto _ : state) PickerOnce(host);
}
BENCHMARK(BM_ElementPickerOpen)->Unit(benchmark::kMillisecond);

void BM_ConditionDialogOpen(benchmark::State& state) {
  EnsureApp();
  QuickHost host;
  auto once = [&host] {
    Text result;
    ListItems conditions;
    // Fresh result and conditions each time, so no run carries over state.
    ConditionDialog d(result, conditions, host.project, host.boxes);
    d.show();
    benchmark::DoNotOptimize(d.grab());
    d.close();
  };
  once();
  for (auto _ : state) once();
}
BENCHMARK(BM_ConditionDialogOpen)->Unit(benchmark::kMillisecond);

}  // namespace
