// libFuzzer target: any bytes as a project's settings.dat, read and shown
// on the play screen (offscreen), its first activation run, then torn down.
// Scripts of a fuzzed project may wait or ask: here a wait returns at once
// and every question and message is answered with its first button.
#include <unistd.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

#include "core/files.h"
#include "core/settings.h"
#include "platform/messageboxes.h"
#include "platform/qt_screen_metrics.h"
#include "play/play_screen.h"
#include "script/session.h"

namespace {

namespace fs = std::filesystem;

class AnswerAll : public zel::MessageBoxes {
 public:
  zel::MsgAnswer Show(const QString&, const QString&, zel::MsgIcon, zel::MsgButtons buttons,
                      QWidget*) override {
    return buttons == zel::MsgButtons::YesNo ? zel::MsgAnswer::Yes : zel::MsgAnswer::Ok;
  }
  std::optional<QString> Input(const QString&, const QString&, const QString& text, QWidget*) override {
    return text;
  }
};

class FuzzScreen : public zel::PlayScreen {
 public:
  using PlayScreen::PlayScreen;
  void Sleep(int64_t) override {}
  zel::Text AskQuestion(std::string_view, std::string_view button1, std::string_view) override {
    return zel::Text(button1);
  }
};

const fs::path& AppFolder() {
  static const fs::path root = fs::temp_directory_path() / ("zel_play_fuzz_" + std::to_string(getpid()));
  return root;
}

// An application folder of the shipped assets, copied once so the game's
// writes stay out of the source tree, and removed when the run ends (before
// the path itself, which was made first).
void PrepareAppFolder() {
  const fs::path& root = AppFolder();
  fs::remove_all(root);
  fs::copy(fs::path(ZEL_SOURCE_DIR) / "assets", root, fs::copy_options::recursive);
  std::atexit([] {
    std::error_code ignored;
    fs::remove_all(AppFolder(), ignored);
  });
  // Every play screen reads the name and word lists: a few hundred lines of
  // each keep a run short.
  for (const char* list : {"names.dat", "words.dat"}) {
    const fs::path path = root / "Data" / list;
    std::ifstream in(path, std::ios::binary);
    std::string kept, line;
    for (int n = 0; n < 300 && std::getline(in, line); ++n) kept += line + "\n";
    in.close();
    std::ofstream(path, std::ios::binary | std::ios::trunc) << kept;
  }
  zel::SetAppFolder(root.string());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  // Never destroyed: Qt's own objects must not be torn down by exit handlers.
  static QApplication* app = new QApplication(*argc, *argv);
  (void)app;
  PrepareAppFolder();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static AnswerAll boxes;
  static zel::QtScreenMetrics screen;
  zel::ProjectModel model;
  zel::ReadProjectSettingsText(model, "Fuzz", std::string_view(reinterpret_cast<const char*>(data), size),
                               screen);
  auto session = std::make_unique<zel::GameSession>(std::move(model));
  {
    auto* main = new FuzzScreen(
        *session, [] {}, nullptr, &boxes);
    main->show();
    QElapsedTimer t;
    t.start();
    while (!session->Screen.FirstActivationDone && t.elapsed() < 2000)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // A few more rounds for what the first activation started.
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    if (!main->IsUnloaded()) main->Unload();
    delete main;
  }
  for (QWidget* w : QApplication::topLevelWidgets()) w->deleteLater();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return 0;
}
