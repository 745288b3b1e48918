#pragma once
// Shared pieces of the game window tests: a throw-away application folder,
// a sound device that records its commands, options in memory and a host
// that records the end of the game.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QString>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <vector>

#include "core/files.h"
#include "core/media.h"
#include "core/options.h"
#include "game/game_app.h"
#include "game/game_host.h"
#include "game/main_menu.h"
#include "platform/messageboxes.h"
#include "platform/qt_screen_metrics.h"
#include "script/session.h"
#include "tests/fakes.h"
#include "tests/person_input.h"

namespace zel::testing {

namespace fs = std::filesystem;

inline fs::path BinDir() { return fs::path(ZEL_BIN_DIR); }

// Lets events run until `done` holds; false when it never did.
inline bool WaitFor(const std::function<bool()>& done, int limitMs = 5000) {
  QElapsedTimer t;
  t.start();
  while (!done()) {
    if (t.elapsed() > limitMs) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return true;
}

class RecordingSink : public MediaCommandSink {
 public:
  std::vector<Text> commands;
  MediaReply Send(std::string_view command) override {
    commands.emplace_back(command);
    return {};
  }
  Text ErrorText(int32_t) override { return {}; }
  // The files opened on an alias, in order.
  std::vector<Text> Opened(std::string_view alias) const {
    std::vector<Text> files;
    for (const Text& c : commands) {
      if (c.rfind("open \"", 0) != 0) continue;
      if (!EndsWith(c, " alias " + Text(alias))) continue;
      Text path = c.substr(6, c.find('"', 6) - 6);
      files.push_back(FileNameOfPath(path));
    }
    return files;
  }
  bool Sent(std::string_view command) const {
    for (const Text& c : commands)
      if (c == command) return true;
    return false;
  }
};

using fakes::MapOptions;

class RecordingHost : public GameHost {
 public:
  int ended = 0;
  int cannotStart = 0;
  void EndProgram() override { ++ended; }
  void CannotStart() override { ++cannotStart; }
};

class RecordingDialogs : public MenuDialogs {
 public:
  std::vector<Text> shown;
  void ShowProfileDialog(MainMenuScreen& menu, bool loadMode) override {
    shown.push_back(loadMode ? "load" : "new");
    EXPECT_EQ(menu.ProfileDialogLoadMode, loadMode);
  }
  void ShowOptions(MainMenuScreen&) override { shown.push_back("options"); }
  void ShowHighScores(MainMenuScreen&) override { shown.push_back("highscores"); }
};

// An application folder of its own for one test, removed afterwards.
class TempApp {
 public:
  TempApp() {
    static int n = 0;
    root_ = fs::temp_directory_path() /
            ("zel_game_" + std::to_string(QCoreApplication::applicationPid()) + "_" + std::to_string(++n));
    fs::remove_all(root_);
    for (const char* d : {"Data", "Res/uimages", "Res/mp3", "Fonts"}) fs::create_directories(root_ / d);
    previous_ = AppFolder();
    SetAppFolder(root_.string());
  }
  ~TempApp() {
    SetAppFolder(previous_);
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  fs::path Root() const { return root_; }
  void Write(const fs::path& relative, std::string_view text) const {
    fs::create_directories((root_ / relative).parent_path());
    std::ofstream(root_ / relative, std::ios::binary) << text;
  }
  // A project: pname.dat naming it and its settings.dat from lines (CR LF added).
  void Project(std::string_view name, const std::vector<Text>& lines) const {
    Write("Data/pname.dat", Text(name) + "\r\n");
    Text text;
    for (const Text& l : lines) text += l + "\r\n";
    Write(fs::path("Data") / Text(name) / "settings.dat", text);
  }
  // A plain picture of w x h pixels in Res/uimages.
  void Picture(std::string_view name, int w, int h, QColor color = Qt::red) const {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(color);
    img.save(QString::fromStdString((root_ / "Res/uimages" / Text(name)).string()));
  }

 private:
  fs::path root_;
  Text previous_;
};

// A game runtime wired to the recorders, on a screen of the given pixels.
struct TestGame {
  explicit TestGame(QSize screenPixels = QSize(1024, 768))
      : screen(screenPixels),
        runtime(host, GameRuntimeSetup{.Sound = &sink,
                                       .Options = &options,
                                       .Screen = &screen,
                                       .Boxes = &boxes,
                                       .FullScreen = false,
                                       .OpenPage = [this](std::string_view a) {
                                         pages.emplace_back(a);
                                         return pageOpens;
                                       }}) {
    runtime.SetDialogs(&dialogs);
  }
  RecordingSink sink;
  MapOptions options;
  QtScreenMetrics screen;
  ScriptedMessageBoxes boxes;
  RecordingHost host;
  RecordingDialogs dialogs;
  std::vector<Text> pages;
  bool pageOpens = true;  // false: as if no browser could be started
  GameRuntime runtime;

  MainMenuScreen& Menu() { return *runtime.Menu(); }
  std::vector<Text> Captions() {
    std::vector<Text> c;
    for (auto* e : Menu().Entries()) c.push_back(e->text().toStdString());
    return c;
  }
};

}  // namespace zel::testing
