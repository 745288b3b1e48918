// The demo's distribution on a real X server: built with a GIF menu
// background and a JPEG picture on the menu, then started where only what
// every desktop provides is installed (a mount namespace whose system library
// folder holds the excludelist's libraries, the GL driver's own and what they
// need) and on this machine as it is. The menu shows both pictures.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>

#include "core/files.h"
#include "core/settings.h"
#include "editor/distro.h"
#include "editor/session.h"
#include "tests/display/driver.h"

namespace zel {
namespace {

namespace fs = std::filesystem;
using display::CountColor;
using display::Display;

constexpr char kSystemLibs[] = "/usr/lib/x86_64-linux-gnu";
constexpr char kProject[] = "Grey Relay";
// The two pictures, each one plain colour a menu would not show by itself.
const QColor kBackground(208, 40, 144);
const QColor kPicture(240, 176, 16);

struct QuietUi : DistroUi {
  std::vector<Text> lines, errors;
  void Buttons(bool, bool) override {}
  void ShowProgress(const Text& t) override { lines.push_back(t); }
  void YieldEvents() override {}
  void FontsMessage(const Text&) override {}
  void PickFontFile() override {}
  void ErrorBox(const Text& t) override { errors.push_back(t); }
  void OpenFolder(const Text&) override {}
  void DoneMessage(const Text&) override {}
};

bool HavePrograms(std::initializer_list<const char*> names) {
  for (const char* n : names)
    if (QStandardPaths::findExecutable(QString::fromLatin1(n)).isEmpty()) return false;
  return true;
}

bool RunTool(const QString& program, const QStringList& args) {
  QProcess p;
  p.start(program, args);
  return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

int64_t Bytes(const fs::path& folder) {
  int64_t n = 0;
  for (auto& e : fs::recursive_directory_iterator(folder))
    if (e.is_regular_file() && !e.is_symlink()) n += static_cast<int64_t>(e.file_size());
  return n;
}

// A system library folder as a desktop without Qt or SDL has it: the
// excludelist's libraries, the GL driver's own, and whatever ldd says these
// load in turn.
void DesktopOnlyLibraries(const fs::path& into) {
  std::vector<Text> names = DesktopLibraries();
  names.push_back("libGLX_mesa.so.0");
  names.push_back("libEGL_mesa.so.0");
  std::set<Text> copied;
  auto copy = [&](const Text& name, const fs::path& from) {
    if (!copied.insert(name).second) return;
    fs::copy_file(from, into / name, fs::copy_options::overwrite_existing);  // follows the link
  };
  for (const Text& name : names) {
    const fs::path path = fs::path(kSystemLibs) / name;
    if (!fs::exists(path)) continue;  // a few of the list's names are gone from today's systems
    copy(name, path);
    for (const SharedLibrary& l : ProgramLibraries(path.string()))
      if (!l.Path.empty() && fs::path(l.Path).parent_path() == fs::path(kSystemLibs)) copy(l.Name, l.Path);
  }
}

// The menu with both pictures: the background over a quarter of the screen
// at least, the picture whole (120 x 90).
bool BothPictures(const QImage& shot) {
  return CountColor(shot, kBackground.rgb(), shot.rect(), 12) > shot.width() * shot.height() / 4 &&
         CountColor(shot, kPicture.rgb(), shot.rect(), 12) > 8000;
}

class DistroDisplay : public ::testing::Test {
 protected:
  void SetUp() override {
    if (geteuid() != 0)
      GTEST_SKIP() << "needs root: the game is started in a mount namespace over " << kSystemLibs;
    if (!HavePrograms({"convert", "unshare", "mount", "ldd", "strip"}))
      GTEST_SKIP() << "needs ImageMagick's convert, unshare, mount, ldd and strip";
    // QProcess (ldd, strip, convert) wants an application object.
    if (!QCoreApplication::instance()) app_ = std::make_unique<QCoreApplication>(argc_, argv_);
    screen_ = std::make_unique<Display>("distro", 800, 600);
    previous_ = AppFolder();
    SetAppFolder(screen_->Folder());
  }
  void TearDown() override {
    if (screen_) SetAppFolder(previous_);
  }

  // The demo with its menu background as a GIF and its menu picture as a
  // JPEG, distributed.
  fs::path BuildDistribution() {
    const fs::path pictures = fs::path(screen_->Folder()) / "Res/uimages";
    if (!RunTool(QStringLiteral("convert"), {QStringLiteral("-size"), QStringLiteral("64x48"),
                                             QStringLiteral("xc:") + kBackground.name(),
                                             QString::fromStdString((pictures / "zel-bg.gif").string())}) ||
        !RunTool(QStringLiteral("convert"),
                 {QStringLiteral("-size"), QStringLiteral("120x90"), QStringLiteral("xc:") + kPicture.name(),
                  QStringLiteral("-quality"), QStringLiteral("95"),
                  QString::fromStdString((pictures / "zel-pic.jpg").string())}))
      return {};
    FixedScreen screen({15360, 11520});
    EditorSession session;
    LoadProjectSettings(session.Project, kProject, screen);
    ProjectModel& p = session.Project;
    p.MenuBackground = "zel-bg.gif";
    MenuImage* picture = p.MenuDesigner.Image(1);
    if (!picture) return {};
    picture->Tag = "zel-pic.jpg";
    if (!zel::BuildDistribution(session, DistroOptions{}, ui_).Completed) return {};
    return fs::path(DistroFolder(kProject));
  }

  int argc_ = 1;
  char name_[16] = "distro_display";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QCoreApplication> app_;
  std::unique_ptr<Display> screen_;
  Text previous_;
  QuietUi ui_;
};

TEST_F(DistroDisplay, MenuShowsItsPicturesWithoutQtOrSdlInstalled) {
  const fs::path distro = BuildDistribution();
  ASSERT_FALSE(distro.empty()) << (ui_.errors.empty() ? "the pictures could not be made" : ui_.errors[0]);
  const fs::path program = distro / kProject;
  EXPECT_LT(fs::file_size(program), 5u * 1024 * 1024) << "shipped with its debug information";
  EXPECT_GT(fs::file_size(fs::path(ZEL_BIN_DIR) / "trevix"), fs::file_size(program))
      << "the build's own program keeps its symbols";
  for (const char* f : {"qt.conf", "plugins/platforms/libqxcb.so", "plugins/imageformats/libqgif.so",
                        "plugins/imageformats/libqjpeg.so", "lib/libQt6Core.so.6", "lib/libSDL2-2.0.so.0"})
    EXPECT_TRUE(fs::exists(distro / f)) << f;
  for (const Text& name : DesktopLibraries()) EXPECT_FALSE(fs::exists(distro / "lib" / name)) << name;
  std::cout << "distribution: " << Bytes(distro) << " bytes\n";

  const fs::path desktop = fs::path(screen_->Folder()) / "desktop-libs";
  fs::create_directories(desktop);
  DesktopOnlyLibraries(desktop);
  ASSERT_TRUE(fs::exists(desktop / "libc.so.6"));
  ASSERT_FALSE(fs::exists(desktop / "libQt6Core.so.6"));
  // The X server runs outside; only the game sees the narrowed folder.
  const fs::path wrapper = fs::path(screen_->Folder()) / "without-qt-and-sdl.sh";
  std::ofstream(wrapper) << "#!/bin/sh\nexec unshare -m sh -c 'mount --bind \"$0\" " << kSystemLibs
                         << " && exec \"$1\"' \"" << desktop.string() << "\" \"" << program.string()
                         << "\"\n";
  fs::permissions(wrapper, fs::perms::owner_all);

  screen_->Start(wrapper.string(), distro.string());
  EXPECT_TRUE(screen_->WaitFor("menu-without-qt-and-sdl", BothPictures, 40))
      << "the game in the namespace never showed its menu with both pictures (see " << screen_->ShotFolder()
      << ")";
  screen_->EndProgram();

  screen_->Start(program.string(), distro.string());
  EXPECT_TRUE(screen_->WaitFor("menu-on-this-system", BothPictures, 40))
      << "the game never showed its menu with both pictures (see " << screen_->ShotFolder() << ")";
}

}  // namespace
}  // namespace zel
