// The dynamics of a full table on a 1920 x 1080 screen: building the scene
// with its layer and locks, and one step of every timer with one paint.
#include <benchmark/benchmark.h>

#include "bench/bench_app.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QTabWidget>
#include <QWidget>
#include <memory>

#include "core/dialogs.h"
#include "core/files.h"
#include "core/quantum_locks.h"
#include "dynamics/screen_dynamics.h"
#include "dynamicsdesign/dynamics_dialog.h"
#include "dynamicsdesign/main_screen_settings.h"
#include "platform/screen.h"

namespace {

// Every benchmark here calls this first. It makes or reuses the shared QApplication, which must
// exist before any widget is built. It also points SetAppFolder at the folder that ZEL_BIN_DIR
// names.
void EnsureApp() {
  zel::bench::BenchApp();
  zel::SetAppFolder(ZEL_BIN_DIR);
}

using zel::NumberText;
using zel::Text;

// 20 flows of 85 characters, 20 texts, 20 rows of 9 boxes, 20 shapes, 18
// pictures and one 9 x 9 shifters grid, each with a lock entry.
zel::ProjectModel FullTable() {
  zel::ProjectModel p;
  p.OriginWidth = "15360";
  p.OriginHeight = "11520";
  // Multiplying by 577 and 331 scatters the records across the origin instead of stacking them,
  // with x kept below 14000 and y below 10000. For slot 30 it gives "3310:9930".
  auto at = [](int i) { return NumberText((i * 577) % 14000) + ":" + NumberText((i * 331) % 10000); };
  // The slot is shared by all five loops, so the records fill slots 1 to 98 with no gaps: 20 + 20
  // + 20 + 20 + 18.
  int slot = 1;
  // Each flow text is 84 copies of one letter ('A' for i = 0 up to 'T' for i = 19) plus one digit,
  // which makes the 85 characters.
  for (int i = 0; i < 20; ++i, ++slot)
    p.DynamicTable[slot] = "maindynamic:textflow:5000:300:" + at(slot) + ":" + NumberText(200 + i) +
                           ":16777215:" + Text(84, 'A' + static_cast<char>(i)) + NumberText(i % 10) +
                           ":DejaVu Sans Mono:12:True:False:False:False:100:60";
  for (int i = 0; i < 20; ++i, ++slot)
    p.DynamicTable[slot] = "maindynamic:text:4000:360:" + at(slot) + ":Ticker number " + NumberText(i) +
                           " runs along:True:65280:0:DejaVu Sans:10:False:False:False";
  for (int i = 0; i < 20; ++i, ++slot)
    p.DynamicTable[slot] = "maindynamic:boxes:3600:150:" + at(slot) + ":8:150:" + NumberText(7864320 + i);
  for (int i = 0; i < 20; ++i, ++slot)
    p.DynamicTable[slot] = "maindynamic:shape:600:600:" + at(slot) + ":500:" + NumberText(i % 6) +
                           ":255:" + NumberText(i);
  for (int i = 0; i < 18; ++i, ++slot)
    p.DynamicTable[slot] = "maindynamic:image:1920:1920:" + at(slot) + ":demo-logo.bmp:" + NumberText(i);
  // After the loops slot is 99, so this shifters record is the 99th and last, the count that
  // BM_DynamicsBuild and BM_MainScreenSettingsOpen pass as Arg(99).
  p.DynamicTable[slot] = "maindynamic:shifters:1:1:9000:6000:100:255:65280:9:9:240:240:40:0";
  const char* positions[] = {"Center, Center and +0, +0", "-480, 600 and -120, +60", "480, -480 and +0, +0"};
  // Each lock entry copies its dynamic record, lowered and trimmed, and adds one of three
  // placements chosen by s % 3. For s = 1 that is "-480, 600 and -120, +60".
  for (int s = 1; s <= p.QuantumLockTable.Size; ++s)
    p.QuantumLockTable[s] = zel::LowerTrim(p.DynamicTable[s]) + Text(zel::kQuantumLockSeparator) +
                            positions[s % 3];
  return p;
}

// Each iteration builds a fresh scene on the same host and checks that the number of records built
// equals state.range(0).
void BM_DynamicsBuild(benchmark::State& state) {
  EnsureApp();
  zel::ProjectModel project = FullTable();
  QWidget host;
  host.resize(1920, 1080);
  for (auto _ : state) {
    auto dynamics = std::make_unique<zel::ScreenDynamics>(&host, project, false);
    dynamics->SetScreen(zel::PixelsToTwipsX(1920), zel::PixelsToTwipsY(1080), 375);
    dynamics->BuildPass("maindynamic");
    benchmark::DoNotOptimize(dynamics->Scene().DynamicCounter);
    if (dynamics->Scene().DynamicCounter != state.range(0)) state.SkipWithError("not every record built");
    // The reset stays inside the loop, so tearing the scene down is part of each timed iteration.
    dynamics.reset();
  }
}
BENCHMARK(BM_DynamicsBuild)->Arg(99)->Unit(benchmark::kMillisecond);

// The scene is built once before timing starts. Each iteration advances every timer by one step
// and paints the layer into one reused 1920 x 1080 image.
void BM_DynamicsStep(benchmark::State& state) {
  EnsureApp();
  zel::ProjectModel project = FullTable();
  QWidget host;
  host.resize(1920, 1080);
  zel::ScreenDynamics dynamics(&host, project, false);
  dynamics.SetScreen(zel::PixelsToTwipsX(1920), zel::PixelsToTwipsY(1080), 375);
  dynamics.BuildPass("maindynamic");
  QImage image(1920, 1080, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    dynamics.StepAll();
    // Clearing to black before each render means every frame starts from the same background, not
    // from the frame before.
    image.fill(Qt::black);
    dynamics.Layer()->render(&image);
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_DynamicsStep)->Unit(benchmark::kMillisecond);

// The dynamics dialog opened, its opening previews built and its first tab painted.
void BM_DynamicsDialogOpen(benchmark::State& state) {
  EnsureApp();
  zel::DialogExchange exchange;
  zel::ScriptedMessageBoxes boxes;
  // The dialog is a local of the lambda, so each call times construction, show, a full render and
  // destruction.
  auto open = [&] {
    zel::DynamicsDialog dialog(exchange, boxes, 0x404040);
    dialog.show();
    QImage image(dialog.size(), QImage::Format_ARGB32_Premultiplied);
    dialog.render(&image);
    benchmark::DoNotOptimize(image.constBits());
  };
  open();  // warm: fonts and styles loaded once
  for (auto _ : state) open();
}
BENCHMARK(BM_DynamicsDialogOpen)->Unit(benchmark::kMillisecond);

// The text-flow preview rebuilt for a text of state.range(0) characters and painted.
void BM_FlowPreviewBuild(benchmark::State& state) {
  EnsureApp();
  zel::DialogExchange exchange;
  zel::ScriptedMessageBoxes boxes;
  zel::DynamicsDialog dialog(exchange, boxes, 0);
  dialog.show();
  // Page 5 is the tab whose page is rendered, and the flow text is set only once, before the loop.
  dialog.tabs->setCurrentIndex(5);
  QWidget* page = dialog.tabs->widget(5);
  dialog.Model().FlowText = Text(static_cast<size_t>(state.range(0)), 'W');
  QImage image(page->size(), QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    dialog.Model().LoadDynamicDemo();
    page->render(&image);
    benchmark::DoNotOptimize(image.constBits());
  }
  // This is checked after timing: the demo's FlowChars must hold exactly state.range(0)
  // characters, which is 85 here.
  if (dialog.Model().FlowChars.size() != static_cast<size_t>(state.range(0))) state.SkipWithError("no flow");
}
BENCHMARK(BM_FlowPreviewBuild)->Arg(85)->Unit(benchmark::kMillisecond);

// frmSet opened on a table of state.range(0) play-screen dynamics: boxes
// built and shown, the default background's preview loaded.
void BM_MainScreenSettingsOpen(benchmark::State& state) {
  EnsureApp();
  zel::ProjectModel project = FullTable();
  zel::DialogExchange exchange;
  zel::ScriptedMessageBoxes boxes;
  // The screen matches FullTable's origin of 15360 x 11520.
  zel::FixedScreen screen({15360, 11520});
  zel::MainScreenSettingsSetup setup;
  // The setup holds pointers to these locals, which outlive every form that open() builds.
  setup.Project = &project;
  setup.Exchange = &exchange;
  setup.Boxes = &boxes;
  setup.Screen = &screen;
  auto open = [&] {
    zel::MainScreenSettings form(setup);
    form.show();
    benchmark::DoNotOptimize(form.backgroundPicture->pixmap().cacheKey());
    // A run counts as failed unless the form placed one box per record (99) and loaded a
    // background picture.
    if (static_cast<int64_t>(form.Placement().Boxes().size()) != state.range(0) ||
        form.backgroundPicture->pixmap().isNull())
      state.SkipWithError("boxes or background missing");
  };
  open();  // warm
  for (auto _ : state) open();
}
BENCHMARK(BM_MainScreenSettingsOpen)->Arg(99)->Unit(benchmark::kMillisecond);

}  // namespace
