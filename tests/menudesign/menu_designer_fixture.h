#pragma once
// The menu designer opened offscreen on a copy of the demo project, with
// scripted message boxes, file picks and colour choices.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QStringList>
#include <QTabWidget>
#include <QTest>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "core/settings.h"
#include "editor/session.h"
#include "menudesign/menu_designer.h"
#include "platform/desktop_opener.h"
#include "tests/game/harness.h"

namespace zel::testing {

// Opens nothing, so no test starts the desktop's file browser or editor.
struct NoDesktop : DesktopOpener {
  void OpenFolder(std::string_view) override {}
  void OpenTextFile(std::string_view) override {}
};

class MenuDesignerTest : public ::testing::Test {
 protected:
  TempApp app;
  fakes::LogDevice device;
  EditorSession session{&device};
  ScriptedMessageBoxes boxes;
  QtScreenMetrics screen{QSize(1024, 768)};
  std::deque<std::optional<QString>> picks;
  std::deque<std::optional<int32_t>> colors;
  std::unique_ptr<MenuDesignerWindow> window;

  void SetUp() override {
    fs::copy(BinDir() / "Data" / "Grey Relay", app.Root() / "Data" / "Grey Relay",
             fs::copy_options::recursive);
    fs::copy(BinDir() / "Res" / "uimages", app.Root() / "Res" / "uimages",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    LoadProjectSettings(session.Project, "Grey Relay", screen);
    session.Project.ProjectName = "Grey Relay";
    session.EditorLoaded = true;
  }
  void TearDown() override {
    session.EditorLoaded = false;
    window.reset();
  }

  MenuDesignerSetup DesignerSetup() {
    MenuDesignerSetup s;
    s.Boxes = &boxes;
    s.Screen = &screen;
    s.OpenFile = [this](const OpenFileFilter&, QWidget*) -> std::optional<QString> {
      if (picks.empty()) return std::nullopt;
      // The file itself is copied, not the optional: GCC 12 takes a copied
      // empty optional<QString> for uninitialised data at -O3.
      const bool picked = picks.front().has_value();
      const QString file = picks.front().value_or(QString());
      picks.pop_front();
      if (!picked) return std::nullopt;
      return file;
    };
    s.Colors = [this](int32_t current, QWidget*) -> std::optional<int32_t> {
      if (colors.empty()) return std::nullopt;
      auto c = colors.front();
      colors.pop_front();
      return c;
    };
    return s;
  }
  MenuDesignerWindow& Open() {
    window = std::make_unique<MenuDesignerWindow>(session, DesignerSetup());
    window->show();
    return *window;
  }
  // The canvas page, with the preview built as leaving the first page builds it.
  MenuDesignerWindow& OpenEditorPage() {
    Open().tabs->setCurrentIndex(1);
    return *window;
  }
  QString Messages() const {
    QStringList texts;
    for (const auto& s : boxes.shown) texts << s.text;
    return texts.join("|");
  }
  // A picture outside the application folder.
  QString PictureElsewhere(const char* name) {
    fs::path dir = app.Root() / "elsewhere";
    fs::create_directories(dir);
    QImage img(30, 20, QImage::Format_RGB32);
    img.fill(Qt::green);
    QString path = QString::fromStdString((dir / name).string());
    img.save(path, "PNG");
    return path;
  }
  std::vector<QString> ItemCaptions() {
    std::vector<QString> c;
    for (size_t i = 1; i < window->menuItems.size(); ++i) c.push_back(window->menuItems[i]->text());
    return c;
  }
  static void Drag(QWidget* w, QPoint by) {
    QPoint at(3, 3);
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseMove(w, at + by);
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, at);
  }
};

// A face a dialog opens on, the entries clicked, the entry then selected and
// the face saved: one this machine lacks, and one it installs in another
// case, kept, clicked again, or replaced by another.
struct StoredFaceCase {
  const char* stored;
  QStringList clicks;
  QString listed;
  const char* saved;
};
inline const std::vector<StoredFaceCase> kStoredFaceCases = {
    {"Zelvorn Missing Face", {}, "Zelvorn Missing Face", "Zelvorn Missing Face"},
    {"dejavu sans", {}, "DejaVu Sans", "dejavu sans"},
    {"DEJAVU SANS", {}, "DejaVu Sans", "DEJAVU SANS"},
    {"dejavu sans", {"DejaVu Sans"}, "DejaVu Sans", "dejavu sans"},
    {"DEJAVU SANS", {"DejaVu Serif"}, "DejaVu Serif", "DejaVu Serif"},
};

}  // namespace zel::testing
