#pragma once
// A project ready to ship: the game program, its pictures, music and tool
// frames in Res, and a dialog side that records what the build tells it.
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>

#include "editor/distro.h"
#include "editor/session.h"
#include "tests/editor/editor_fixture.h"

namespace zel::testing {

struct RecordingDistroUi : DistroUi {
  EditorSession* session = nullptr;
  std::vector<Text> lines, errors, fontMessages, pickedFor, folders, done;
  bool create = true, close = true;
  // What each picker hands back, in turn; none left: closed by its box.
  std::vector<Text> choices;
  // What ldd says of the game and of each plugin file, by file name.
  std::map<Text, std::vector<SharedLibrary>> libraries;
  Text plugins;

  void Buttons(bool c, bool cl) override {
    create = c;
    close = cl;
  }
  void ShowProgress(const Text& t) override { lines.push_back(t); }
  // What else happens while the build lets events run (the world's octets).
  std::function<void()> onYield;
  void YieldEvents() override {
    if (onYield) onYield();
  }
  void FontsMessage(const Text& t) override { fontMessages.push_back(t); }
  void PickFontFile() override {
    pickedFor.push_back(session->FontFileChoice);
    if (!choices.empty()) {
      session->FontFileChoice = choices.front();
      choices.erase(choices.begin());
    }
  }
  void ErrorBox(const Text& t) override { errors.push_back(t); }
  void OpenFolder(const Text& p) override { folders.push_back(p); }
  void DoneMessage(const Text& t) override { done.push_back(t); }
  std::vector<SharedLibrary> GameLibraries(const Text& program) override {
    auto it = libraries.find(FileNameOfPath(program));
    return it == libraries.end() ? std::vector<SharedLibrary>{} : it->second;
  }
  Text QtPlugins() override { return plugins; }
  // How many lines stood at each flush; a failure to tell in place of the
  // real flush's answer.
  std::vector<size_t> flushedAfter;
  Text flushFailure;
  Text FlushToDisk(DiskFlush& flush) override {
    flushedAfter.push_back(lines.size());
    const Text real = flush.ToDisk();
    return flushFailure.empty() ? real : flushFailure;
  }
  bool Said(std::string_view line) const {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
};

// The build as an ordinary user, for whom a folder's permissions count
// (root passes them all): run as root, the test's folder goes to "nobody",
// save the entries `othersKeep` names, which go to another user, and the
// process takes nobody's ids until the end of the scope.
class OrdinaryUser {
 public:
  explicit OrdinaryUser(const fs::path& tree, const std::vector<fs::path>& othersKeep = {}) {
    if (::geteuid() != 0) return;
    bool owned = ::lchown(tree.c_str(), kNobody, kNobody) == 0;
    for (const auto& e : fs::recursive_directory_iterator(tree))
      owned = ::lchown(e.path().c_str(), kNobody, kNobody) == 0 && owned;
    for (const fs::path& p : othersKeep)
      owned = ::lchown(p.c_str(), kAnotherUser, kAnotherUser) == 0 && owned;
    // Real and effective ids both, as a user has them; root stays saved.
    root_ = owned && ::setresgid(kNobody, kNobody, 0) == 0 && ::setresuid(kNobody, kNobody, 0) == 0;
    EXPECT_TRUE(root_) << "could not become an ordinary user";
  }
  ~OrdinaryUser() {
    if (root_) {
      EXPECT_TRUE(::setresuid(0, 0, 0) == 0 && ::setresgid(0, 0, 0) == 0);
    }
  }
  OrdinaryUser(const OrdinaryUser&) = delete;
  OrdinaryUser& operator=(const OrdinaryUser&) = delete;

 private:
  static constexpr uid_t kNobody = 65534;
  static constexpr uid_t kAnotherUser = 65533;
  bool root_ = false;
};

// A file system of its own at `at`, as a mount point puts one there, seen
// by the test's thread alone: the thread takes a mount namespace of its own
// until the end of the scope, then comes back to the machine's. Made() is
// false where the machine allows no such mount (not root, no namespaces).
class OwnFileSystem {
 public:
  explicit OwnFileSystem(const fs::path& at) : at_(at) {
    home_ = ::open("/proc/thread-self/ns/mnt", O_RDONLY | O_CLOEXEC);
    cwd_ = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    unshared_ = home_ >= 0 && cwd_ >= 0 && ::unshare(CLONE_NEWNS) == 0;
    // Private first, so that the mount reaches no other namespace.
    mounted_ = unshared_ && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
               ::mount("zelvorn-test", at_.c_str(), "tmpfs", 0, nullptr) == 0;
  }
  ~OwnFileSystem() {
    if (mounted_) {
      EXPECT_EQ(::umount2(at_.c_str(), MNT_DETACH), 0);
    }
    // Back to the machine's, which moves the thread to its root: the folder
    // it stood in is taken again. A thread started meanwhile shares this
    // one's folders and keeps it from going back; it then stays in its
    // copy, which holds the machine's mounts again.
    if (unshared_ && ::setns(home_, CLONE_NEWNS) == 0) {
      EXPECT_EQ(::fchdir(cwd_), 0);
    }
    for (int fd : {home_, cwd_})
      if (fd >= 0) ::close(fd);
  }
  OwnFileSystem(const OwnFileSystem&) = delete;
  OwnFileSystem& operator=(const OwnFileSystem&) = delete;
  bool Made() const { return mounted_; }

 private:
  fs::path at_;
  int home_ = -1, cwd_ = -1;
  bool unshared_ = false, mounted_ = false;
};

class DistroTest : public EditorTest {
 protected:
  void SetUp() override {
    app.Write("Data/names.dat", "Ann Lee\r\nBo Chen\r\n");
    app.Write("Data/LICENSE-names.txt", "names licence\r\n");
    app.Write("Data/words.dat", "relay\r\nnorthwind\r\n");
    app.Write("trevix", "#!/bin/sh\necho game\n");
    fs::permissions(app.Root() / "trevix", fs::perms(0755));
    for (const char* f : {"menu.bmp", "game.bmp", "locked.bmp"}) app.Write(fs::path("Res/uimages") / f, f);
    app.Write("Res/toolstyle/bar.bmp", "bar");
    app.Write("Res/toolstyle/stretch.bmp", "stretch");
    app.Write("Res/mp3/menu.mp3", Text(1000, 'm'));
    ApplyContinue(session.Project, {"My Game!", "Ann", "", "", ""}, screen);
    ProjectModel& p = session.Project;
    p.MenuBackground = "menu.bmp";
    p.GameBackground = "game.bmp";
    p.CreditsBackground = "";
    p.ToolsLockFile = "locked.bmp";
    p.ToolsIconFile = "";
    p.ToolsImageBg = "bar.bmp";
    p.ToolsImageStretcher = "stretch.bmp";
    p.MenuMusicTrack = "menu.mp3";
    p.CreditsMusicTrack = "";
    p.GameMusicTracks = "";
    p.RandomServerCount = "254";
    ui.session = &session;
  }
  fs::path Distro() const { return app.Root() / "Data" / "My Game" / "Distro"; }
  DistroResult Build(bool pad = false) {
    DistroOptions o;
    o.Pad = pad;
    return BuildDistribution(session, o, ui);
  }
  RecordingDistroUi ui;
};

}  // namespace zel::testing
