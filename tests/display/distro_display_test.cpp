// The demo's distribution on a real X server: built with a GIF menu
// background and a JPEG picture on the menu, then started where only what
// every desktop provides is installed (a mount namespace whose system library
// folder holds the excludelist's libraries, the GL driver's own and what they
// need) and on this machine as it is. The menu shows both pictures.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QProcess>
#include <QThread>
#include <filesystem>
#include <fstream>
#include <set>

#include "core/files.h"
#include "core/settings.h"
#include "display_driver.h"
#include "editor/distro.h"
#include "editor/session.h"

namespace zel {
namespace {

using namespace zel::testing;
namespace fs = std::filesystem;

constexpr char kSystemLibs[] = "/usr/lib/x86_64-linux-gnu";
constexpr char kProject[] = "Grey Relay";
// The two pictures, each one plain colour a menu would not show by itself.
const QColor kBackground(208, 40, 144);
const QColor kPicture(240, 176, 16);

struct QuietUi : DistroUi {
  std::vector<Text> lines, errors;
  void Buttons(bool, bool) override {}
  void lSay(const Text& t) override { lines.push_back(t); }
  void YieldEvents() override {}
  void FontsMessage(const Text&) override {}
  void PickFontFile() override {}
  void ErrorBox(const Text& t) override { errors.push_back(t); }
  void OpenFolder(const Text&) override {}
  void DoneMessage(const Text&) override {}
};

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

class DistroDisplay : public ::testing::Test {
 protected:
  void SetUp() override {
    if (geteuid() != 0)
      GTEST_SKIP() << "needs root: the game is started in a mount namespace over " << kSystemLibs;
    if (!HavePrograms({"Xvfb", "import", "convert", "unshare", "mount", "ldd", "strip"}))
      GTEST_SKIP() << "needs Xvfb, ImageMagick (import, convert), unshare, mount, ldd and strip";
    ASSERT_TRUE(dir_.isValid());
    root_ = fs::path(dir_.path().toStdString());
    const fs::path bin(ZEL_BIN_DIR);
    fs::copy_file(bin / "trevix", root_ / "trevix");
    for (const char* d : {"Data", "Res", "Fonts"})
      fs::copy(bin / d, root_ / d, fs::copy_options::recursive);
    fs::remove_all(root_ / "Data" / kProject / "Distro");
    previous_ = AppFolder();
    SetAppFolder(root_.string());
  }
  void TearDown() override {
    if (!previous_.empty()) SetAppFolder(previous_);
  }

  // The demo with its menu background as a GIF and its menu picture as a
  // JPEG, distributed.
  fs::path BuildDistribution() {
    const fs::path pictures = root_ / "Res/uimages";
    if (!RunTool(QStringLiteral("convert"), {QStringLiteral("-size"), QStringLiteral("64x48"),
                                        QStringLiteral("xc:") + kBackground.name(),
                                        QString::fromStdString((pictures / "zel-bg.gif").string())}) ||
        !RunTool(QStringLiteral("convert"), {QStringLiteral("-size"), QStringLiteral("120x90"),
                                        QStringLiteral("xc:") + kPicture.name(), QStringLiteral("-quality"),
                                        QStringLiteral("95"),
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
    DistroResult r = StartThis(session, DistroOptions{}, ui_);
    if (!r.Completed) return {};
    return fs::path(DistroFolder(kProject));
  }

  // Starts the game (through `wrapper` when given) and waits for a menu that
  // shows both pictures; the last screenshot and what went wrong otherwise.
  ::testing::AssertionResult MenuShowsBothPictures(const fs::path& distro, const QStringList& wrapper,
                                                   const char* shot) {
    XServer x;
    if (x.Display().isEmpty()) return ::testing::AssertionFailure() << "Xvfb did not start";
    QProcess game;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), x.Display());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
    for (const char* v : {"LD_LIBRARY_PATH", "QT_PLUGIN_PATH", "QT_QPA_PLATFORM_PLUGIN_PATH", "XAUTHORITY"})
      env.remove(QString::fromLatin1(v));
    game.setProcessEnvironment(env);
    game.setWorkingDirectory(QString::fromStdString(distro.string()));
    game.setProcessChannelMode(QProcess::MergedChannels);
    const QString program = QString::fromStdString((distro / kProject).string());
    if (wrapper.isEmpty())
      game.start(program, {});
    else
      game.start(wrapper.front(), wrapper.mid(1) << program);
    if (!game.waitForStarted(10000)) return ::testing::AssertionFailure() << "the game did not start";

    QImage last;
    int background = 0, picture = 0;
    // Waits for a picture, not for a time: the deadline only ends a game that never shows one.
    QDeadlineTimer deadline(60000);
    while (!deadline.hasExpired() && game.state() == QProcess::Running) {
      last = x.Screenshot();
      background = CountNear(last, kBackground);
      picture = CountNear(last, kPicture);
      if (background > last.width() * last.height() / 4 && picture > 8000) break;
      QThread::msleep(300);
    }
    const bool running = game.state() == QProcess::Running;
    game.terminate();
    if (!game.waitForFinished(10000)) game.kill();
    game.waitForFinished(5000);
    const QString output = QString::fromLocal8Bit(game.readAll());
    const std::string kept = x.Keep(last, QString::fromLatin1(shot)).toStdString();
    if (running && background > last.width() * last.height() / 4 && picture > 8000) {
      std::cout << "menu shown: " << kept << "\n";
      return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << (running ? "the menu never showed both pictures" : "the game ended") << " (background pixels "
           << background << ", picture pixels " << picture << "; screenshot " << kept << ")\n"
           << output.toStdString();
  }

  QTemporaryDir dir_;
  fs::path root_;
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

  const fs::path desktop = root_ / "desktop-libs";
  fs::create_directories(desktop);
  DesktopOnlyLibraries(desktop);
  ASSERT_TRUE(fs::exists(desktop / "libc.so.6"));
  ASSERT_FALSE(fs::exists(desktop / "libQt6Core.so.6"));
  // The X server runs outside; only the game sees the narrowed folder.
  const QStringList inNamespace = {QStringLiteral("unshare"), QStringLiteral("-m"), QStringLiteral("sh"),
                                   QStringLiteral("-c"),
                                   QStringLiteral("mount --bind \"$0\" %1 && exec \"$1\"").arg(kSystemLibs),
                                   QString::fromStdString(desktop.string())};
  EXPECT_TRUE(MenuShowsBothPictures(distro, inNamespace, "zel-distro-namespace.png"));
  EXPECT_TRUE(MenuShowsBothPictures(distro, {}, "zel-distro-system.png"));
}

}  // namespace
}  // namespace zel
