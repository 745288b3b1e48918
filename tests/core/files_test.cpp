#include "core/files.h"
#include "core/folder_walk.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

namespace zel {
namespace {
namespace fs = std::filesystem;

class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("zel_files_" + std::to_string(::getpid()) + "_" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    fs::create_directories(root_);
    SetAppFolder(root_.string());
  }
  void TearDown() override { fs::remove_all(root_); }
  std::string Raw(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  void PutRaw(const fs::path& p, const std::string& s) { std::ofstream(p, std::ios::binary) << s; }
  fs::path root_;
};

TEST_F(FilesTest, ReadJoinsLinesWithoutFinalLineEnd) {
  struct Case {
    const char* raw;
    const char* want;
  } cases[] = {
      {"a\r\nb", "a\r\nb"}, {"a\r\nb\r\n", "a\r\nb"}, {"a\r\n\r\n", "a\r\n"}, {"", ""},
      {"a\rb", "a\r\nb"},   {"a\nb\n", "a\r\nb"},
  };
  for (const auto& c : cases) {
    PutRaw(root_ / "f.txt", c.raw);
    EXPECT_EQ(ReadTextFile((root_ / "f.txt").string()), c.want) << c.raw;
  }
  EXPECT_EQ(ReadTextFile((root_ / "missing.txt").string()), "");
  EXPECT_EQ(ReadTextFile(root_.string()), "");  // a folder reads as nothing
}

TEST_F(FilesTest, WriteIsAtomicAndAppendsOneLineEnd) {
  fs::path f = root_ / "w.txt";
  ASSERT_TRUE(WriteTextFile(f.string(), ""));
  EXPECT_EQ(Raw(f), "\r\n");
  ASSERT_TRUE(WriteTextFile(f.string(), "x\r\n"));
  EXPECT_EQ(Raw(f), "x\r\n\r\n");
  EXPECT_FALSE(WriteTextFile((root_ / "no/such/dir/w.txt").string(), "x"));
  EXPECT_EQ(std::distance(fs::directory_iterator(root_), fs::directory_iterator()), 1);  // no temporary
  AppendTextFile(f.string(), "y");
  EXPECT_EQ(Raw(f), "x\r\n\r\ny\r\n");
  KillFile(f.string());
  KillFile(f.string());
  EXPECT_FALSE(FileExists(f.string()));
}

// A link planted where a save once put its temporary, or at the target,
// is never written through.
TEST_F(FilesTest, SaveWritesNothingThroughPlantedLinks) {
  fs::create_directories(root_ / "Saved");
  fs::create_directories(root_ / "outside");
  PutRaw(root_ / "outside" / "victim", "precious");
  fs::path profile = root_ / "Saved" / "bob.vqx";
  fs::path oldTemp = root_ / "Saved" / ("bob.vqx.tmp" + std::to_string(::getpid()));
  fs::create_symlink(root_ / "outside" / "victim", oldTemp);
  ASSERT_TRUE(WriteTextFile(profile.string(), "game"));
  EXPECT_EQ(Raw(profile), "game\r\n");
  EXPECT_FALSE(fs::is_symlink(profile));
  EXPECT_EQ(Raw(root_ / "outside" / "victim"), "precious");

  fs::remove(profile);
  fs::create_symlink(root_ / "outside" / "victim", profile);
  ASSERT_TRUE(WriteTextFile(profile.string(), "again"));
  EXPECT_FALSE(fs::is_symlink(profile));  // the link is replaced, not followed
  EXPECT_EQ(Raw(profile), "again\r\n");
  EXPECT_EQ(Raw(root_ / "outside" / "victim"), "precious");
  EXPECT_EQ(std::distance(fs::directory_iterator(root_ / "outside"), fs::directory_iterator()), 1);
}

TEST_F(FilesTest, CopyReplacesAPlantedLinkInsteadOfWritingThroughIt) {
  fs::create_directories(root_ / "outside");
  PutRaw(root_ / "outside" / "victim", "precious");
  PutRaw(root_ / "picked.bmp", "picture");
  const fs::path target = root_ / "copy.bmp";
  fs::create_symlink(root_ / "outside" / "victim", target);
  ASSERT_TRUE(CopyFileTo((root_ / "picked.bmp").string(), target.string()));
  EXPECT_FALSE(fs::is_symlink(target));
  EXPECT_EQ(Raw(target), "picture");
  EXPECT_EQ(Raw(root_ / "outside" / "victim"), "precious");
}

// Whatever stands where a copy goes is replaced by a new file, never written
// through, and the copy is its owner's to write whatever the source's mode;
// only a read-only file of other bytes stays.
TEST_F(FilesTest, CopyIsANewFileWhateverStandsAtItsPlace) {
  const fs::path source = root_ / "picked.bmp", target = root_ / "copy.bmp", outside = root_ / "outside";
  PutRaw(source, "picture");
  const fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  fs::permissions(source, readOnly);
  auto readOnlyFile = [&](const char* bytes) {
    PutRaw(target, bytes);
    fs::permissions(target, readOnly);
  };
  struct Case {
    const char* what;
    std::function<void()> plant;
    bool done;
    const char* left;  // the bytes at the target after
    bool fresh;        // a new file the owner may write
  } cases[] = {
      {"nothing", [] {}, true, "picture", true},
      {"a link", [&] { fs::create_symlink(outside, target); }, true, "picture", true},
      {"a hard link", [&] { fs::create_hard_link(outside, target); }, true, "picture", true},
      {"a FIFO", [&] { ASSERT_EQ(::mkfifo(target.c_str(), 0644), 0); }, true, "picture", true},
      {"an earlier copy", [&] { ASSERT_TRUE(CopyFileTo(source.string(), target.string())); }, true, "picture",
       true},
      {"the source itself", [&] { fs::create_hard_link(source, target); }, true, "picture", false},
      {"a read-only file of the same bytes", [&] { readOnlyFile("picture"); }, true, "picture", false},
      {"a read-only file of other bytes", [&] { readOnlyFile("mine"); }, false, "mine", false},
      {"a folder", [&] { fs::create_directory(target); }, false, nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(target);
    PutRaw(outside, "precious");
    c.plant();

    EXPECT_EQ(CopyFileTo(source.string(), target.string()), c.done);

    EXPECT_EQ(Raw(outside), "precious");
    EXPECT_EQ(Raw(source), "picture");
    EXPECT_EQ(fs::status(source).permissions(), readOnly);
    if (c.left) {
      EXPECT_EQ(Raw(target), c.left);
    }
    if (c.fresh) {
      EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(target)));
      EXPECT_EQ(fs::hard_link_count(target), 1u);
      EXPECT_EQ(fs::status(target).permissions(), readOnly | fs::perms::owner_write);
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(root_), fs::directory_iterator()), 3);  // no temporary
  }
  // A FIFO as the source is refused at once, not waited on.
  ASSERT_EQ(::mkfifo((root_ / "pipe.bmp").c_str(), 0644), 0);
  EXPECT_FALSE(CopyFileTo((root_ / "pipe.bmp").string(), (root_ / "piped.bmp").string()));
  EXPECT_FALSE(fs::exists(root_ / "piped.bmp"));
}

// A copy asked to keep an equal copy (a distribution built anew) keeps one
// that stands as the copy would leave it; anything else at the place is
// replaced: a file of other bytes or permissions, or one that is another
// file's name too. A batch that does not ask rewrites even an equal copy.
TEST_F(FilesTest, ACopyKeepsOnlyAnEqualCopyOfItsOwnAndOnlyWhenAsked) {
  const fs::path source = root_ / "picked.bmp", target = root_ / "copy.bmp", outside = root_ / "outside";
  PutRaw(source, "picture");
  fs::permissions(source, fs::perms(0644));
  auto inode = [](const fs::path& p) {
    struct stat st {};
    ::lstat(p.c_str(), &st);
    return st.st_ino;
  };
  struct Case {
    const char* what;
    std::function<void()> plant;
    bool kept;
  } const cases[] = {
      {"an earlier copy", [] {}, true},
      {"an earlier copy of other permissions", [&] { fs::permissions(target, fs::perms(0600)); }, false},
      {"a file of other bytes", [&] { PutRaw(target, "pictura"); }, false},
      {"an earlier copy that is another file's name too", [&] { fs::create_hard_link(target, outside); },
       false},
  };
  for (const EqualCopy equal : {EqualCopy::Keep, EqualCopy::Rewrite}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what + std::string(equal == EqualCopy::Keep ? ", kept when equal" : ", rewritten"));
      fs::remove(target);
      fs::remove(outside);
      ASSERT_TRUE(CopyFileTo(source.string(), target.string(), Flush::Batch, equal));
      c.plant();
      const ino_t before = inode(target);

      ASSERT_TRUE(CopyFileTo(source.string(), target.string(), Flush::Batch, equal));

      EXPECT_EQ(inode(target) == before, c.kept && equal == EqualCopy::Keep);
      EXPECT_EQ(Raw(target), "picture");
      EXPECT_EQ(fs::status(target).permissions(), fs::perms(0644));
      EXPECT_EQ(fs::hard_link_count(target), 1u);
    }
  }
}

// A tree goes whole, links in it removed themselves, never what they name;
// a link given as the tree is removed itself; a tree that is not there is
// gone already.
TEST_F(FilesTest, ATreeGoesWholeNeverThroughALink) {
  const fs::path outside = root_ / "outside", tree = root_ / "world";
  fs::create_directories(outside);
  PutRaw(outside / "victim", "precious");
  fs::create_directories(tree / "a" / "b");
  PutRaw(tree / "a" / "b" / "file", "x");
  fs::create_directory_symlink(outside, tree / "a" / "to-folder");
  fs::create_symlink(outside / "victim", tree / "a" / "b" / "to-file");
  ASSERT_EQ(::mkfifo((tree / "pipe").c_str(), 0600), 0);
  fs::create_directory_symlink(outside, root_ / "link-as-tree");

  EXPECT_TRUE(RemoveTree(tree.string() + "/"));
  EXPECT_TRUE(RemoveTree((root_ / "link-as-tree").string()));
  EXPECT_TRUE(RemoveTree((root_ / "never-there").string()));

  EXPECT_FALSE(fs::exists(fs::symlink_status(tree)));
  EXPECT_FALSE(fs::exists(fs::symlink_status(root_ / "link-as-tree")));
  EXPECT_EQ(Raw(outside / "victim"), "precious");
}

// A made file (a program stripped by another tool) is put in place the same
// way; what the maker left behind goes.
TEST_F(FilesTest, MadeFileReplacesWhatStandsThereNeverWritingThroughIt) {
  const fs::path target = root_ / "game", outside = root_ / "outside";
  PutRaw(outside, "precious");
  fs::create_hard_link(outside, target);
  ASSERT_TRUE(MakeFileAt(target.string(), [&](const Text& path) {
    EXPECT_EQ(fs::path(path).filename(), "game");
    EXPECT_NE(fs::path(path).parent_path(), root_);
    std::ofstream(path, std::ios::binary) << "made";
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_exec);
    return true;
  }));
  EXPECT_EQ(Raw(target), "made");
  EXPECT_EQ(Raw(outside), "precious");
  EXPECT_EQ(fs::status(target).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::owner_exec);

  EXPECT_FALSE(MakeFileAt(target.string(), [](const Text& path) {
    std::ofstream(path, std::ios::binary) << "half";
    return false;
  }));
  EXPECT_EQ(Raw(target), "made");
  fs::permissions(target, fs::perms::owner_read);
  bool asked = false;
  EXPECT_FALSE(MakeFileAt(target.string(), [&](const Text&) { return asked = true; }));
  EXPECT_FALSE(asked);  // a read-only file stays
  EXPECT_EQ(std::distance(fs::directory_iterator(root_), fs::directory_iterator()), 2);
}

TEST_F(FilesTest, SaveKeepsPermissionsAndRefusesReadOnlyTargets) {
  fs::path f = root_ / "settings.dat";
  PutRaw(f, "old");
  const fs::perms shared = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
  fs::permissions(f, shared);
  ASSERT_TRUE(WriteTextFile(f.string(), "new"));
  EXPECT_EQ(fs::status(f).permissions(), shared);

  fs::permissions(f, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  EXPECT_FALSE(WriteTextFile(f.string(), "newer"));
  EXPECT_EQ(Raw(f), "new\r\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(root_), fs::directory_iterator()), 1);  // no temporary
}

// Every put (a text write, a copy, a made file) removes what killed puts of
// its target left: a temporary file (read-only or not), the maker's private
// folder, empty or holding the made file and a copy's temporary of it.
// Whatever is not certainly a put's stays: older forms of the name, an
// author's names a little alike, and entries so named of another kind (a
// link, which is not followed, a FIFO, a folder of other permissions or
// holding more), and another target's temporaries.
TEST_F(FilesTest, AGoodPutRemovesOnlyWhatKilledPutsOfItsTargetLeft) {
  PutRaw(root_ / "source", "copied");
  PutRaw(root_ / "outside", "precious");
  const std::function<bool(const Text&)> puts[] = {
      [](const Text& target) { return WriteTextFile(target, "x"); },
      [&](const Text& target) { return CopyFileTo((root_ / "source").string(), target); },
      [](const Text& target) {
        return MakeFileAt(target, [](const Text& path) { return WriteTextFile(path, "made"); });
      },
  };
  const fs::perms privateFolder = fs::perms::owner_all;
  auto folderOf = [&](fs::perms mode, std::vector<const char*> files) {
    return [=, this](const fs::path& at) {
      fs::create_directories(at);
      for (const char* f : files) {
        fs::create_directories((at / f).parent_path());
        PutRaw(at / f, "half");
      }
      fs::permissions(at, mode);
    };
  };
  auto file = [&](const fs::path& at) { PutRaw(at, "half a save"); };
  struct Entry {
    const char* name;
    std::function<void(const fs::path&)> plant;
    bool removed;
  } const entries[] = {
      {".w.txt.zelvorn-put-Ab3dEf6hIj9L", file, true},
      {".w.txt.zelvorn-put-Rb3dEf6hIj9L",
       [&](const fs::path& at) {
         file(at);
         fs::permissions(at, fs::perms::owner_read);
       },
       true},
      {".w.txt.zelvorn-put-Eb3dEf6hIj9L", folderOf(privateFolder, {}), true},
      {".w.txt.zelvorn-put-Mb3dEf6hIj9L", folderOf(privateFolder, {"w.txt"}), true},
      {".w.txt.zelvorn-put-Cb3dEf6hIj9L",
       folderOf(privateFolder, {"w.txt", ".w.txt.zelvorn-put-Tb3dEf6hIj9L"}), true},
      {".w.txt.zelvorn-put-Lb3dEf6hIj9L",
       [&](const fs::path& at) { fs::create_symlink(root_ / "outside", at); }, false},
      {".w.txt.zelvorn-put-Fb3dEf6hIj9L",
       [](const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }, false},
      {".w.txt.zelvorn-put-Db3dEf6hIj9L", folderOf(fs::perms(0755), {"w.txt"}), false},
      {".w.txt.zelvorn-put-Ob3dEf6hIj9L", folderOf(fs::perms::owner_read | fs::perms::owner_exec, {"w.txt"}),
       false},
      {".w.txt.zelvorn-put-Sb3dEf6hIj9L", folderOf(privateFolder, {"strip/w.txt"}), false},
      {".w.txt.zelvorn-put-Ub3dEf6hIj9L", folderOf(privateFolder, {"w.txt", "notes.txt"}), false},
      {".other.txt.zelvorn-put-Ab3dEf6hIj9L", file, false},
      {".w.txt.zelvorn-put-Ab3dEf6hIj9", file, false},
      {"w.txt.zelvorn-put-Ab3dEf6hIj9L", file, false},
      {"w.txt.tmp-Ab3dEf6hIj9L", file, false},
      {"w.txt.tmp-Xb3dEf6hIj9L", folderOf(privateFolder, {"w.txt"}), false},
      {"w.txt.tmp-Xb3dEf", folderOf(privateFolder, {"w.txt"}), false},
      {"w.txt.tmp4242", file, false},
      {"w.txt.tmp-backup", folderOf(fs::perms(0755), {"w.txt"}), false},
      {"w.txt.old", file, false},
  };
  for (const auto& put : puts) {
    for (const Entry& e : entries) e.plant(root_ / e.name);

    ASSERT_TRUE(put((root_ / "w.txt").string()));

    for (const Entry& e : entries) {
      EXPECT_EQ(fs::exists(fs::symlink_status(root_ / e.name)), !e.removed) << e.name;
      if (!e.removed && fs::is_directory(fs::symlink_status(root_ / e.name)))
        fs::permissions(root_ / e.name, fs::perms::owner_all, fs::perm_options::add);
      fs::remove_all(root_ / e.name);
    }
    EXPECT_EQ(Raw(root_ / "outside"), "precious");
  }
}

// A put's temporary names its target in full where it can, and in part
// where the whole would pass the file system's limit on a name.
TEST_F(FilesTest, AFileOfTheLongestNameIsPutToo) {
  const fs::path target = root_ / std::string(255, 'n');
  const fs::path leftover = root_ / ("." + std::string(229, 'n') + ".zelvorn-put-Ab3dEf6hIj9L");
  PutRaw(leftover, "half a save");
  ASSERT_TRUE(WriteTextFile(target.string(), "x"));
  EXPECT_EQ(Raw(target), "x\r\n");
  EXPECT_FALSE(fs::exists(leftover));
  ASSERT_TRUE(MakeFileAt(target.string(), [](const Text& path) { return WriteTextFile(path, "made"); }));
  EXPECT_EQ(Raw(target), "made\r\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(root_), fs::directory_iterator()), 1);
}

// Puts of one file at once (two saves, a save and a copy, a save and a made
// file) never strike each other's temporary: every one succeeds, and the
// file is one of them whole.
TEST_F(FilesTest, PutsOfOneFileAtOnceAllSucceed) {
  constexpr int kRounds = 100;
  const std::string a(30000, 'a'), b(30000, 'b'), copied(30002, 'c'), made(30002, 'm');
  const fs::path target = root_ / "settings.dat", source = root_ / "source";
  PutRaw(source, copied);
  const std::function<bool()> saveA = [&] { return WriteTextFile(target.string(), a); };
  const std::function<bool()> saveB = [&] { return WriteTextFile(target.string(), b); };
  const std::function<bool()> copy = [&] { return CopyFileTo(source.string(), target.string()); };
  const std::function<bool()> make = [&] {
    return MakeFileAt(target.string(), [&](const Text& path) {
      std::ofstream out(path, std::ios::binary);
      out << made;
      return static_cast<bool>(out.flush());
    });
  };
  struct Pair {
    const char* what;
    const std::function<bool()>& first;
    const std::function<bool()>& second;
  } const pairs[] = {{"two saves", saveA, saveB},
                     {"a save and a copy", saveA, copy},
                     {"a save and a made file", saveA, make}};
  for (const Pair& p : pairs) {
    SCOPED_TRACE(p.what);
    std::atomic<int> failed{0};
    auto run = [&](const std::function<bool()>& put) {
      for (int i = 0; i < kRounds; ++i)
        if (!put()) ++failed;
    };
    std::thread other(run, std::cref(p.second));
    run(p.first);
    other.join();

    EXPECT_EQ(failed, 0);
    const std::string whole = Raw(target);
    EXPECT_TRUE(whole == a + "\r\n" || whole == b + "\r\n" || whole == copied || whole == made)
        << whole.size() << " bytes from " << whole.substr(0, 1);
    EXPECT_EQ(std::distance(fs::directory_iterator(root_), fs::directory_iterator()), 2);  // no temporary
  }
}

TEST_F(FilesTest, NamesMatchWithoutRegardToCase) {
  fs::create_directories(root_ / "saved");
  PutRaw(root_ / "saved" / "Bob.VQX", "hi");
  EXPECT_TRUE(FileExists(JoinPath(SavedPath(), "bob.vqx")));
  EXPECT_EQ(ReadTextFile(AppFolder() + "\\SAVED\\bob.vqx"), "hi");
  EXPECT_TRUE(FolderExists(SavedPath()));
}

// The same spelling of a path whether it is found as written, found in
// another case or not there at all; an exact name wins over its case twin.
TEST_F(FilesTest, NativePathTakesTheWrittenNameFirstAndOneSpelling) {
  fs::create_directories(root_ / "Res" / "img");
  PutRaw(root_ / "Res" / "img" / "Pic.png", "a");
  PutRaw(root_ / "Res" / "img" / "pic.PNG", "b");
  const std::string r = root_.string();
  struct Case {
    std::string given, native;
  } cases[] = {
      {r + "/Res/img/Pic.png", r + "/Res/img/Pic.png"},
      {r + "/Res/img/pic.PNG", r + "/Res/img/pic.PNG"},
      {r + "//Res/./img/Pic.png", r + "/Res/img/Pic.png"},
      {r + "\\res\\IMG\\Pic.png", r + "/Res/img/Pic.png"},
      {r + "/res/img/", r + "/Res/img"},
      {r + "/Res/img/new.png", r + "/Res/img/new.png"},
      {r + "/res/./new/x.png", r + "/Res/new/x.png"},
  };
  for (const Case& c : cases) EXPECT_EQ(NativePath(c.given), c.native) << c.given;
}

TEST_F(FilesTest, ProjectFoldersAndPaths) {
  MakeProjectFolder("My Game!");
  EXPECT_TRUE(fs::is_directory(root_ / "Data" / "My Game"));
  EXPECT_EQ(ProjectPath("My Game!"), (root_ / "Data" / "My Game").string());  // one folder
  EXPECT_FALSE(ProjectExists("My Game!"));
  PutRaw(root_ / "Data" / "My Game" / "settings.dat", "x");
  EXPECT_TRUE(ProjectExists("my game"));

  EnsureProjectFolders((root_ / "dist").string(), "Demo");
  for (const char* sub : {"Data/S", "Saved", "Fonts", "Res/mp3", "Res/uimages", "Res/toolstyle", "Data/Demo"})
    EXPECT_TRUE(fs::is_directory(root_ / "dist" / sub)) << sub;
  EnsureProjectFolders((root_ / "dist").string(), "Demo");  // again: nothing happens
}

TEST_F(FilesTest, HostileNamesStayInside) {
  EXPECT_EQ(ProjectFolderName("../../etc"), "....etc");
  EXPECT_EQ(ProjectFolderName(".."), "");
  EXPECT_EQ(ProjectPath(".."), "");
  // Control characters and NUL go before the name makes a folder.
  EXPECT_EQ(ProjectFolderName(std::string("a\nb\r\t\x7f", 6) + std::string(1, '\0') + "c"), "abc");
  EXPECT_EQ(ProjectFolderName(std::string("\n.\0.", 5)), "");
  MakeProjectFolder(std::string("My\nGame\0x", 9));
  EXPECT_TRUE(fs::is_directory(root_ / "Data" / "MyGamex"));
  EXPECT_EQ(std::distance(fs::directory_iterator(root_ / "Data"), fs::directory_iterator()), 1);
  MakeProjectFolder("..");
  EXPECT_FALSE(IsSafeFileComponent(".."));
  EXPECT_FALSE(IsSafeFileComponent("a/b"));
  EXPECT_FALSE(IsSafeFileComponent("a\\b"));
  EXPECT_FALSE(IsSafeFileComponent("   "));
  EXPECT_TRUE(IsSafeFileComponent("bob smith"));
}

TEST_F(FilesTest, ReadTellsMissingAndUnreadableFromEmpty) {
  PutRaw(root_ / "empty.txt", "");
  fs::create_directories(root_ / "folder");
  fs::create_symlink("/proc/self/mem", root_ / "unreadable");  // read error even for root
  struct Case {
    const char* name;
    FileRead result;
  } cases[] = {{"empty.txt", FileRead::Done},
               {"missing.txt", FileRead::Missing},
               {"folder", FileRead::Failed},
               {"unreadable", FileRead::Failed}};
  for (const Case& c : cases) {
    Text bytes = "stale";
    EXPECT_EQ(ReadFileBytes((root_ / c.name).string(), bytes), c.result) << c.name;
    EXPECT_EQ(bytes, "") << c.name;
    Text text;
    EXPECT_EQ(ReadTextFile((root_ / c.name).string(), text), c.result == FileRead::Done) << c.name;
  }
}

TEST_F(FilesTest, BinaryAndHugeFilesReadWhole) {
  std::string big(3'000'000, 'x');
  big += std::string("\0\xff\r\n", 4);
  PutRaw(root_ / "big.bin", big);
  EXPECT_EQ(ReadTextFile((root_ / "big.bin").string()).size(), big.size() - 2);
}

TEST(PictureFile, AFileIsAPictureByItsOwnExtensionInAnyCase) {
  struct Case {
    const char* path;
    bool picture;
  } cases[] = {
      {"a.bmp", true},
      {"A.GIF", true},
      {"x/y.Jpeg", true},
      {"q.JP2", true},
      {"r.PnG", true},
      {"dir.png/pic.png", true},
      {"/home/a/logo.png", true},
      {"C:\\pics\\Logo.BMP", true},
      {"a.txt", false},
      {"png", false},
      {"x.png/readme", false},
      {"clouds.png.exe", false},
      {"noext", false},
      {"", false},
      {"/pics/", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsPictureFile(c.path), c.picture) << c.path;
}

}  // namespace
}  // namespace zel
