// The distribution builder: a whole build of a busy project ("10000"
// servers, 300 image elements, 200 element scripts playing sounds, 50
// image-base pictures, a PAD file) with its dialog faked; the PAD template's
// variables; the font picker's preselection on 5,000 listed files.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <filesystem>
#include <fstream>
#include <memory>

#include "core/files.h"
#include "editor/distro.h"
#include "editor/session.h"

namespace {
namespace fs = std::filesystem;
using namespace zel;

// A DistroUi that drops every prompt and message and reports no game libraries or Qt plugins. It
// only counts progress lines, so a build runs without a dialog.
struct QuietUi : DistroUi {
  int64_t lines = 0;
  void Buttons(bool, bool) override {}
  void ShowProgress(const Text&) override { ++lines; }
  void YieldEvents() override {}
  void FontsMessage(const Text&) override {}
  void PickFontFile() override {}
  void ErrorBox(const Text&) override {}
  void OpenFolder(const Text&) override {}
  void DoneMessage(const Text&) override {}
  std::vector<SharedLibrary> GameLibraries(const Text&) override { return {}; }
  Text QtPlugins() override { return {}; }
};

// The parent folders are created first. The text is written byte for byte, and the stream closes
// at the end of the statement.
void Put(const fs::path& p, std::string_view text) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << text;
}

// The fixture owns its own QApplication. session is declared after app, so it is destroyed before
// it, and the destructor also resets it explicitly first.
struct BusyProject {
  fs::path root;
  std::unique_ptr<QApplication> app;
  int argc = 1;
  char name[16] = "bench_distro";
  char* argv[2] = {name, nullptr};
  NullMediaSink sound;
  std::unique_ptr<EditorSession> session;

  BusyProject() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    app = std::make_unique<QApplication>(argc, argv);
    // The process id keeps concurrent runs apart. Any folder left over with the same name is
    // removed first.
    root = fs::temp_directory_path() / ("zel_bench_distro_" + std::to_string(::getpid()));
    fs::remove_all(root);
    const fs::path shipped = fs::path(ZEL_BIN_DIR);
    fs::create_directories(root / "Data");
    // copy_file throws if either list is missing from the shipped folder, so the fixture needs a
    // built tree.
    for (const char* f : {"Data/names.dat", "Data/words.dat"}) fs::copy_file(shipped / f, root / f);
    SetAppFolder(root.string());
    // The resources are filler bytes of fixed sizes, not real pictures or sounds: the build only
    // copies them.
    Put(root / "trevix", Text(200000, 'x'));
    for (const char* f : {"menu.bmp", "game.bmp", "locked.bmp"})
      Put(root / "Res/uimages" / f, Text(4000, 'p'));
    Put(root / "Res/toolstyle/bar.bmp", "bar");
    Put(root / "Res/toolstyle/stretch.bmp", "stretch");
    Put(root / "Res/mp3/menu.mp3", Text(100000, 'm'));
    Put(root / "Data/pad-template.xml", "<name>$pad-projectname</name><size>$pad-sizebytes</size>");

    session = std::make_unique<EditorSession>(&sound);
    ProjectModel& p = session->Project;
    FixedScreen screen;
    SetProjectDefaults(p, {"Bench Game", "Ann", "", "", ""}, screen);
    p.MenuBackground = "menu.bmp";
    p.GameBackground = "game.bmp";
    p.ToolsLockFile = "locked.bmp";
    p.ToolsImageBg = "bar.bmp";
    p.ToolsImageStretcher = "stretch.bmp";
    p.MenuMusicTrack = "menu.mp3";
    p.RandomServerCount = "10000";
    p.ToolTable[1] = "scanner";
    int row = 0;
    // row runs on across both loops, so the images take rows 1 to 300, the buttons rows 301 to
    // 500, and ElementCount ends at 500.
    for (int i = 1; i <= 300; ++i) {
      const Text pic = "pic" + std::to_string(i) + ".png";
      Put(root / "Res/uimages" / pic, Text(2000, 'i'));
      p.ElementTable[++row] = {"image" + std::to_string(i), "atool:scanner", "image:" + std::to_string(row),
                               "left:0", "datafield:" + pic};
    }
    for (int i = 1; i <= 200; ++i) {
      // i % 20 gives only 20 distinct sound files. Each is rewritten ten times, and each script
      // names its sound twice.
      const Text sound = "snd" + std::to_string(i % 20) + ".wav";
      Put(root / "Res/uimages" / sound, Text(3000, 's'));
      p.ElementTable[++row] = {"button" + std::to_string(i), "atool:scanner",
                               "button:" + std::to_string(row)};
      p.ElementTable[row][kElementScriptColumn] = "action:SET_VAR [$a] [1]`PLAY_SOUND [" + sound +
                                                  "]`QLOB_COUNTER [fin] [5] [$x] [10] [" + sound +
                                                  "]`SET_VAR [$b] [2]`";
    }
    p.ElementCount = row;
    for (int i = 1; i <= 50; ++i) {
      const Text pic = "base" + std::to_string(i) + ".jpg";
      Put(root / "Res/uimages" / pic, Text(1500, 'b'));
      p.ImageBaseList += pic + "`";
    }
  }
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  ~BusyProject() {
    session.reset();
    std::error_code ec;
    fs::remove_all(root, ec);
  }
};

void BM_Distro_Build(benchmark::State& state) {
  // A static fixture is built on the first run and reused by later runs, so the files and project
  // are set up only once.
  static BusyProject project;
  QuietUi ui;
  DistroOptions options;
  options.Pad = true;
  for (auto _ : state) {
    DistroResult r = BuildDistribution(*project.session, options, ui);
    if (!r.Completed) state.SkipWithError("build did not complete");
    benchmark::DoNotOptimize(r);
  }
  // ui lives for the whole run, so lines adds up over all iterations. Dividing by the iteration
  // count gives the progress lines per build.
  state.counters["lines"] = static_cast<double>(ui.lines) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Distro_Build)->Unit(benchmark::kMillisecond);

void BM_Distro_ReplacePadVars(benchmark::State& state) {
  const char* vars[] = {
      "$pad-projectname",   "$pad-releaseday",    "$pad-releasemonth",   "$pad-releaseyear",
      "$pad-cost",          "$pad-sizebytes",     "$pad-sizekilobytes",  "$pad-sizemegabytes",
      "$pad-padfilename",   "$pad-installerexe",  "$pad-keywords",       "$pad-description450",
      "$pad-description45", "$pad-description80", "$pad-description250", "$pad-description2000"};
  Text tmpl;
  // Ten rounds of the 16 variables give 160 fields. Filler then pads the template to at least 50
  // KiB (51200 bytes).
  for (int round = 0; round < 10; ++round)
    for (const char* v : vars) tmpl += Text("<Field attr=\"x\">") + v + "</Field>\r\n";
  while (tmpl.size() < 50 * 1024)
    tmpl += "<!-- filler text of a PAD template that carries no variable -->\r\n";
  PadFields f{"Bench & Game",  "$14.95", "hacking, hackers", Text(45, 's'), Text(250, 'm'),
              Text(2000, 'l'), 2345678};
  const PadDate date{5, 3, 2026};
  for (auto _ : state) benchmark::DoNotOptimize(ReplacePadVars(tmpl, f, date));
}
BENCHMARK(BM_Distro_ReplacePadVars)->Unit(benchmark::kMicrosecond);

void BM_FontPicker_AutoSelect(benchmark::State& state) {
  std::vector<Text> names;
  // None of these names contains "Zed Sans Pro"; they run from Font0Face.TTF to Font4999Face.TTF.
  for (int i = 0; i < 5000; ++i) names.push_back("Font" + std::to_string(i) + "Face.TTF");
  for (auto _ : state) benchmark::DoNotOptimize(AutoSelectFont(names, "Zed Sans Pro"));
}
BENCHMARK(BM_FontPicker_AutoSelect)->Unit(benchmark::kMicrosecond);

}  // namespace
