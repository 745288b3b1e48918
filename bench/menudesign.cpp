// The popup-menu host: building its nine menus, and popping a designer's
// menu and the play screen's quick-list menu over a window and closing them.
// The menu designer: opening it on a full store, and rebuilding its
// text-menu preview. The image menu: hovering between items and laying the
// stack out with its pictures cached.
#include <benchmark/benchmark.h>

#include "bench/bench_app.h"

#include <unistd.h>
#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QTabWidget>
#include <QWidget>
#include <filesystem>
#include <memory>

#include "core/files.h"
#include "editor/session.h"
#include "menudesign/menu_designer.h"
#include "platform/messageboxes.h"
#include "popup/popup_menus.h"

namespace {

// Every benchmark in this file calls this before it makes a widget, a menu or a window.
void EnsureApp() { zel::bench::BenchApp(); }

// Walks the ids 0 to kPopupMenuCount - 1, cast to PopupMenuId, and asks the host for each menu;
// DoNotOptimize keeps each call from being dropped. This relies on the ids running without gaps
// from 0.
void BuildAll(zel::PopupMenuHost& host) {
  for (int m = 0; m < zel::kPopupMenuCount; ++m)
    benchmark::DoNotOptimize(host.Menu(static_cast<zel::PopupMenuId>(m)));
}

// The first build in a fresh process, menu style and fonts included.
void BM_FirstBuildAllMenus(benchmark::State& state) {
  // One iteration only, so the single timed pass is the first build and later, warmer builds are
  // not averaged in with it.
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
    // A new host on every pass, so each pass builds every menu from nothing; with many iterations
    // the one-time cost of the very first build is averaged away.
    zel::PopupMenuHost host;
    BuildAll(host);
  }
}
BENCHMARK(BM_BuildAllMenus)->Unit(benchmark::kMillisecond);

// Popup takes a point in screen coordinates. The first processEvents lets the show be handled. The
// menu is then fetched by the same id and closed. The second processEvents handles the close
// before the next popup.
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
  // Lets the window's show be handled before its position is read for mapToGlobal.
  QCoreApplication::processEvents();
  zel::PopupMenuHost host;
  // The window's local point (120, 80) turned into a screen position; both menus appear at this
  // one point.
  const QPoint at = window.mapToGlobal(QPoint(120, 80));
  // Untimed pops of both menus, so they are built and shown once and the loop times warm popups
  // only.
  PopAndClose(host, zel::PopupMenuId::TextMenu, at);
  PopAndClose(host, zel::PopupMenuId::QuickList, at);
  for (auto _ : state) {
    PopAndClose(host, zel::PopupMenuId::TextMenu, at);
    PopAndClose(host, zel::PopupMenuId::QuickList, at);
  }
  // Each iteration pops two menus. The iteration-invariant rate multiplies 2 by the iteration
  // count and divides by the elapsed time; kInvert turns that rate into time per popup. For
  // example, 10 ms per iteration reports 5 ms.
  state.counters["per_popup"] = benchmark::Counter(
      2, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PopupMenuShow)->Unit(benchmark::kMillisecond);

// An application folder with a background and a logo, and an editor
// session whose menu screen holds 99 free labels and 99 images.
struct DesignerProject {
  // A folder named with this process's id, created in the constructor and removed in the
  // destructor.
  std::filesystem::path root;
  zel::EditorSession session;
  zel::FixedScreen screen{{15360, 11520}};

  DesignerProject() {
    namespace fs = std::filesystem;
    // The process id in the name keeps two runs at once from sharing, and deleting, one folder.
    root = fs::temp_directory_path() / ("zel_bench_menudesign_" + std::to_string(::getpid()));
    fs::create_directories(root / "Res" / "uimages");
    // The application folder is set to the temporary root, and both pictures are then written
    // under its Res/uimages folder.
    zel::SetAppFolder(root.string());
    QImage bg(1024, 768, QImage::Format_RGB32);
    bg.fill(Qt::darkBlue);
    bg.save(QString::fromStdString((root / "Res/uimages/bg.png").string()));
    QImage logo(120, 60, QImage::Format_RGB32);
    logo.fill(Qt::yellow);
    logo.save(QString::fromStdString((root / "Res/uimages/logo.png").string()));
    screen.AddPicture("logo.png", {1800, 900});

    zel::ProjectModel& p = session.Project;
    zel::SetProjectDefaults(p, {"Bench", "Ann", "", "", ""}, screen);
    p.MenuBackground = "bg.png";
    p.MenuWebsite = p.MenuCredits = p.MenuHelp = true;
    // 99 passes, each adding one image and one label; image i gets Left = 100 * i, so the last
    // image sits at 9800.
    for (int i = 0; i < 99; ++i) {
      int16_t n = *p.MenuDesigner.NewImage();
      p.MenuDesigner.Image(n)->Tag = "logo.png";
      p.MenuDesigner.Image(n)->Left = 100.0f * i;
      // Each image reads the same logo file just written, so all 99 images hold a real picture.
      p.MenuDesigner.LoadPicture(n, (root / "Res/uimages/logo.png").string(), screen);
      p.MenuDesigner.NewLabel(p.MenuLabelTable);
    }
    session.EditorLoaded = false;
  }
  ~DesignerProject() {
    // remove_all with an error code, so a failure to delete reports into ec instead of throwing
    // from the destructor.
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
  }
};

void ShowAllPages(zel::MenuDesignerWindow& d) {
  // Starts at 1 because a QTabWidget that holds tabs already shows index 0. Each later page
  // becomes current once. A single processEvents then runs the work those switches left pending.
  for (int page = 1; page < d.tabs->count(); ++page) d.tabs->setCurrentIndex(page);
  QCoreApplication::processEvents();
}

void BM_MenuDesignerOpen(benchmark::State& state) {
  EnsureApp();
  DesignerProject project;
  zel::ScriptedMessageBoxes boxes;
  zel::MenuDesignerSetup setup;
  // The setup stores pointers to the boxes and to the project's screen, so both must outlive every
  // window made from it.
  setup.Boxes = &boxes;
  setup.Screen = &project.screen;
  {
    // A warm window in its own block, destroyed before the loop, so first-time loading is not
    // timed.
    zel::MenuDesignerWindow warm(project.session, setup);
    warm.show();
    ShowAllPages(warm);
  }
  for (auto _ : state) {
    zel::MenuDesignerWindow d(project.session, setup);
    d.show();
    ShowAllPages(d);
    benchmark::DoNotOptimize(d.labels.size());
  }
}
BENCHMARK(BM_MenuDesignerOpen)->Unit(benchmark::kMillisecond);

void BM_MenuDesignerReloadMenu(benchmark::State& state) {
  EnsureApp();
  DesignerProject project;
  zel::ScriptedMessageBoxes boxes;
  zel::MenuDesignerSetup setup;
  setup.Boxes = &boxes;
  setup.Screen = &project.screen;
  zel::MenuDesignerWindow d(project.session, setup);
  d.show();
  // Tab 1 is made current once before the loop; the loop then calls ReloadMenu alone, with no
  // event processing.
  d.tabs->setCurrentIndex(1);
  for (auto _ : state) {
    d.ReloadMenu();
    benchmark::DoNotOptimize(d.menuItems.size());
  }
}
BENCHMARK(BM_MenuDesignerReloadMenu)->Unit(benchmark::kMillisecond);

// Eight 600 x 150 pixel item pictures and eight hover pictures.
void ImageMenuPictures(DesignerProject& project) {
  // Each entry holds two member pointers into ProjectModel, applied with .* to set the normal and
  // hover picture names.
  const auto& items = zel::ImageMenuItems();
  for (int i = 0; i < zel::kImageMenuItems; ++i) {
    // For i = 3 the names are im3.png and im3s.png.
    std::string normal = "im" + std::to_string(i) + ".png", hover = "im" + std::to_string(i) + "s.png";
    for (const std::string& name : {normal, hover}) {
      QImage img(600, 150, QImage::Format_RGB32);
      // The hue steps 40 per item, so item 7 has hue 280; hover pictures use saturation 80 and
      // normal ones 220, so the two always differ.
      img.fill(QColor::fromHsv(i * 40, name == hover ? 80 : 220, 220));
      img.save(QString::fromStdString((project.root / "Res/uimages" / name).string()));
    }
    project.session.Project.*(items[i].Normal) = normal;
    project.session.Project.*(items[i].Hover) = hover;
  }
  project.session.Project.ImageMenuOn = true;
  project.session.Project.ImageMenuSpacing = "30";
}

void BM_ImageMenuHover(benchmark::State& state) {
  EnsureApp();
  DesignerProject project;
  ImageMenuPictures(project);
  zel::ScriptedMessageBoxes boxes;
  zel::MenuDesignerSetup setup;
  setup.Boxes = &boxes;
  setup.Screen = &project.screen;
  zel::MenuDesignerWindow d(project.session, setup);
  d.show();
  QCoreApplication::processEvents();
  int16_t item = 1;
  for (auto _ : state) {
    // item % kImageMenuItems + 1 cycles through the items. With 8 items, 1 goes to 2 and 8 goes
    // back to 1, so every pass hovers a different item from the last.
    item = static_cast<int16_t>(item % zel::kImageMenuItems + 1);
    d.HoverImageMenuItem(item);
    QCoreApplication::processEvents();
  }
  benchmark::DoNotOptimize(d.HoveredItem());
}
BENCHMARK(BM_ImageMenuHover)->Unit(benchmark::kMicrosecond);

void BM_SetImageMenu(benchmark::State& state) {
  EnsureApp();
  DesignerProject project;
  ImageMenuPictures(project);
  zel::ScriptedMessageBoxes boxes;
  zel::MenuDesignerSetup setup;
  setup.Boxes = &boxes;
  setup.Screen = &project.screen;
  zel::MenuDesignerWindow d(project.session, setup);
  d.show();
  // The same window lays out the image menu again on every pass; RealMenuHeight is read after the
  // loop.
  for (auto _ : state) d.SetImageMenu();
  benchmark::DoNotOptimize(project.session.Project.RealMenuHeight);
}
BENCHMARK(BM_SetImageMenu)->Unit(benchmark::kMicrosecond);

}  // namespace
