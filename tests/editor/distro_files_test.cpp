// What the distribution build meets where it writes: files that are other
// files too, FIFOs, read-only sources and copies, folders it cannot read or
// write. Nothing outside the folder changes, a build with every file it needs
// is done, and one that is not names what is in the way.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <latch>
#include <thread>

#include "tests/editor/distro_fixture.h"

namespace zel::testing {
namespace {

constexpr fs::perms kReadOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;

// Whatever stands where the build writes a file (a hard link to a file
// outside, a second name of the very file it ships, a FIFO) is replaced by
// the new file: the build is done, and neither the file outside nor the
// source changes.
TEST_F(DistroTest, WhatStandsWhereAFileGoesIsReplacedNeverWrittenThrough) {
  ProjectModel& p = session.Project;
  p.RandomServerCount = "510";
  p.TextMenuLook.Name = "Tahoma";
  app.Write("Fonts/tahoma.ttf", "tahoma");
  app.Write("qt/plugins/platforms/libqxcb.so", "xcb");
  ASSERT_EQ(session.SaveProject(), SaveResult::Written);
  const fs::path pad = app.Root() / "Data/My Game/my_game.xml";
  const fs::path outside = app.Root() / "outside.txt";
  struct Shipped {
    fs::path at, source;  // no source: a file the build writes
  } const shipped[] = {
      {Distro() / "Res/uimages/menu.bmp", app.Root() / "Res/uimages/menu.bmp"},
      {Distro() / "Res/toolstyle/bar.bmp", app.Root() / "Res/toolstyle/bar.bmp"},
      {Distro() / "Res/mp3/menu.mp3", app.Root() / "Res/mp3/menu.mp3"},
      {Distro() / "Data/names.dat", app.Root() / "Data/names.dat"},
      {Distro() / "Fonts/tahoma.ttf", app.Root() / "Fonts/tahoma.ttf"},
      {Distro() / "My Game", app.Root() / "trevix"},
      {Distro() / "Data/My Game/settings.dat", Settings("My Game")},
      {Distro() / "Data/pname.dat", {}},
      {Distro() / "readme.txt", {}},
      {Distro() / "qt.conf", {}},
      {Distro() / "Data/S/_7_.dat", {}},
      {Distro() / "Data/S/dns.dat", {}},
      {pad, {}},
  };
  enum class Plant { LinkOutside, LinkToItsSource, Fifo };
  for (Plant plant : {Plant::LinkOutside, Plant::LinkToItsSource, Plant::Fifo}) {
    SCOPED_TRACE(static_cast<int>(plant));
    fs::remove_all(Distro());
    fs::remove(pad);
    app.Write("outside.txt", "keep me");
    std::map<fs::path, Text> sources;
    for (const Shipped& s : shipped) {
      if (!s.source.empty()) sources[s.source] = Raw(s.source);
      fs::create_directories(s.at.parent_path());
      if (plant == Plant::LinkOutside) fs::create_hard_link(outside, s.at);
      if (plant == Plant::LinkToItsSource && !s.source.empty()) fs::create_hard_link(s.source, s.at);
      if (plant == Plant::Fifo) {
        ASSERT_EQ(::mkfifo(s.at.c_str(), 0644), 0);
      }
    }
    ui = RecordingDistroUi{};
    ui.session = &session;
    ui.choices = {"tahoma.ttf"};
    ui.plugins = (app.Root() / "qt/plugins").string();

    ASSERT_TRUE(Build(true).Completed) << (ui.errors.empty() ? "" : ui.errors[0]);

    EXPECT_TRUE(ui.Said("Done!"));
    EXPECT_EQ(Raw(outside), "keep me");
    for (const Shipped& s : shipped) {
      SCOPED_TRACE(s.at.string());
      EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(s.at)));
      EXPECT_NE(Raw(s.at), "keep me");
      if (!s.source.empty()) {
        EXPECT_EQ(Raw(s.source), sources[s.source]);
      }
    }
    EXPECT_EQ(Raw(Distro() / "Res/uimages/menu.bmp"), "menu.bmp");
    EXPECT_EQ(Raw(Distro() / "Fonts/tahoma.ttf"), "tahoma");
    EXPECT_EQ(Raw(Distro() / "My Game"), "#!/bin/sh\necho game\n");
    EXPECT_EQ(Raw(Distro() / "Data/pname.dat"), "My Game\r\n");
    EXPECT_EQ(SplitLines(Raw(Distro() / "Data/My Game/settings.dat"))[0], "[revise]");
  }
}

// Read-only sources (an author's files kept so, or copied from a read-only
// medium) ship as copies their owner may write, so the next copy of the same
// file, in this build or the next, is no failure. A read-only file that holds
// the source's bytes already (as an earlier build left it), and the author's
// own read-only file that the build does not write, stay as they are.
TEST_F(DistroTest, ReadOnlySourcesShipBuildAfterBuild) {
  ProjectModel& p = session.Project;
  p.GameBackground = "menu.bmp";  // the menu's background too
  p.CreditsBackground = "game.bmp";
  p.TextMenuLook.Name = "Tahoma";
  app.Write("Fonts/tahoma.ttf", "tahoma");
  app.Write("Res/uimages/beep.wav", "beep");
  for (int row : {1, 2}) {
    p.ElementTable[row] = {"button" + NumberText(row), "atool:mail", "button:" + NumberText(row)};
    p.ElementTable[row][kElementScriptColumn] = "action:PLAY_SOUND [beep.wav]`";  // one sound, two scripts
  }
  p.ElementCount = 2;
  const char* sources[] = {"Res/uimages/menu.bmp", "Res/uimages/game.bmp",  "Res/uimages/beep.wav",
                           "Res/mp3/menu.mp3",     "Res/toolstyle/bar.bmp", "Data/names.dat",
                           "Fonts/tahoma.ttf"};
  for (const char* f : sources) fs::permissions(app.Root() / f, kReadOnly);
  fs::permissions(app.Root() / "trevix", kReadOnly | fs::perms::owner_exec);
  app.Write(fs::relative(Distro() / "Res/uimages/game.bmp", app.Root()), "game.bmp");
  fs::permissions(Distro() / "Res/uimages/game.bmp", kReadOnly);
  app.Write(fs::relative(Distro() / "manual.txt", app.Root()), "mine");
  fs::permissions(Distro() / "manual.txt", kReadOnly);

  for (int build = 1; build <= 2; ++build) {
    SCOPED_TRACE(build);
    ui = RecordingDistroUi{};
    ui.session = &session;
    ui.choices = {"tahoma.ttf"};

    ASSERT_TRUE(Build().Completed) << (ui.errors.empty() ? "" : ui.errors[0]);

    for (const char* f : {"Res/uimages/menu.bmp", "Res/uimages/beep.wav", "Res/mp3/menu.mp3",
                          "Res/toolstyle/bar.bmp", "Data/names.dat", "Fonts/tahoma.ttf"}) {
      EXPECT_EQ(fs::status(Distro() / f).permissions(), kReadOnly | fs::perms::owner_write) << f;
      EXPECT_EQ(Raw(Distro() / f), Raw(app.Root() / f)) << f;
    }
    EXPECT_EQ(fs::status(Distro() / "My Game").permissions(),
              kReadOnly | fs::perms::owner_write | fs::perms::owner_exec);
  }
  for (const char* f : sources) EXPECT_EQ(fs::status(app.Root() / f).permissions(), kReadOnly) << f;
  for (const char* f : {"Res/uimages/game.bmp", "manual.txt"})
    EXPECT_EQ(fs::status(Distro() / f).permissions(), kReadOnly) << f;
  EXPECT_EQ(Raw(Distro() / "Res/uimages/game.bmp"), "game.bmp");
  EXPECT_EQ(Raw(Distro() / "manual.txt"), "mine");
}

// A build killed while it put a file in place leaves its temporaries: a
// copy's, a text write's (read-only or not), the program's private folder,
// empty or with a 0-byte program and its copy's temporary. The next build,
// met as an ordinary user, removes them all and ships none, in folders it
// writes or not, telling each.
TEST_F(DistroTest, WhatAKilledBuildLeftIsRemovedNeverShipped) {
  auto plantFile = [&](const fs::path& at) { app.Write(fs::relative(at, app.Root()), "half a write"); };
  auto plantFolder = [&](std::vector<const char*> files) {
    return [this, files](const fs::path& at) {
      fs::create_directories(at);
      for (const char* f : files) app.Write(fs::relative(at / f, app.Root()), "");
      fs::permissions(at, fs::perms::owner_all);
    };
  };
  struct Leftover {
    const char* what;
    fs::path at;
    std::function<void(const fs::path&)> plant;
  } const leftovers[] = {
      {"a copy's temporary", Distro() / "Res/uimages/.menu.bmp.zelvorn-put-Ab3dEf6hIj9L", plantFile},
      {"a copy's temporary of a file no longer shipped",
       Distro() / "Res/uimages/.old.bmp.zelvorn-put-Zb3dEf6hIj9L", plantFile},
      {"a text write's temporary", Distro() / ".readme.txt.zelvorn-put-0b3dEf6hIj9L", plantFile},
      {"the settings' temporary", Distro() / "Data/My Game/.settings.dat.zelvorn-put-qwertyuiopas",
       plantFile},
      {"a temporary where nothing is written", Distro() / "Saved/.game.vqx.zelvorn-put-Qb3dEf6hIj9L",
       plantFile},
      {"a read-only temporary", Distro() / "Res/mp3/.menu.mp3.zelvorn-put-Ab3dEf6hIj9L",
       [&](const fs::path& at) {
         plantFile(at);
         fs::permissions(at, kReadOnly);
       }},
      {"the program's empty folder", Distro() / ".My Game.zelvorn-put-Eb3dEf6hIj9L", plantFolder({})},
      {"the program's folder with a 0-byte program", Distro() / ".My Game.zelvorn-put-x1Y2z3a4B5c6",
       plantFolder({"My Game"})},
      {"the program's folder with the program's copy's temporary",
       Distro() / ".My Game.zelvorn-put-Cb3dEf6hIj9L",
       plantFolder({"My Game", ".My Game.zelvorn-put-Tb3dEf6hIj9L"})},
  };
  for (const Leftover& l : leftovers) {
    fs::create_directories(l.at.parent_path());
    l.plant(l.at);
  }

  DistroResult r;
  {
    OrdinaryUser user(app.Root());
    r = Build();
  }

  ASSERT_TRUE(r.Completed) << (ui.errors.empty() ? "" : ui.errors[0]);
  EXPECT_TRUE(ui.Said("Done!"));
  for (const Leftover& l : leftovers) {
    EXPECT_FALSE(fs::exists(fs::symlink_status(l.at))) << l.what;
    EXPECT_TRUE(ui.Said("Left by a stopped build, removed: " + fs::relative(l.at, Distro()).string()))
        << l.what;
  }
  EXPECT_EQ(Raw(Distro() / "Res/uimages/menu.bmp"), "menu.bmp");
  EXPECT_EQ(Raw(Distro() / "My Game"), "#!/bin/sh\necho game\n");
  for (const auto& e : fs::recursive_directory_iterator(Distro()))
    EXPECT_EQ(e.path().filename().string().find(".zelvorn-put-"), Text::npos) << e.path();
}

// What is not certainly a put's own stays through a save and a build, in the
// project folder beside settings.dat and in the distribution: an author's
// names a little alike or of an older put's form, files and folders, one of
// them read-only, and entries named as a temporary of a kind no put leaves
// (a link, a FIFO, a folder of other permissions or holding more).
TEST_F(DistroTest, NamesLikeATemporaryStayThroughASaveAndABuild) {
  enum class Kind { File, Folder, ReadOnlyFolder, PrivateFolder, Link, Fifo };
  struct Entry {
    fs::path at;
    Kind kind;
    const char* inside = "";  // the file a folder holds
  };
  const fs::path project = app.Root() / "Data/My Game";
  const Entry entries[] = {
      {project / "settings.dat.tmp-backup", Kind::Folder, "settings.dat"},
      {project / "settings.dat.tmp-abc123", Kind::Folder, "notes.txt"},
      {project / "settings.dat.tmp-Ab3dEf6hIj9L", Kind::File},
      {project / "settings.dat.tmp4242", Kind::File},
      {project / ".settings.dat.zelvorn-put-Lb3dEf6hIj9L", Kind::Link},
      {project / ".settings.dat.zelvorn-put-Fb3dEf6hIj9L", Kind::Fifo},
      {project / ".settings.dat.zelvorn-put-Db3dEf6hIj9L", Kind::Folder, "settings.dat"},
      {project / ".settings.dat.zelvorn-put-Sb3dEf6hIj9L", Kind::PrivateFolder, "inner/settings.dat"},
      {project / ".settings.dat.zelvorn-put-Ub3dEf6hIj9L", Kind::PrivateFolder, "diary.txt"},
      {Distro() / "Saves.tmp-backup202612", Kind::ReadOnlyFolder, "slot1.sav"},
      {Distro() / "docs/manual.pdf.tmp-000000000001", Kind::File},
      {Distro() / "diary.tmp-abcdef123456", Kind::File},
      {Distro() / "My Game.tmp-Ab12Cd", Kind::Folder, "My Game"},
      {Distro() / "My Game.tmp-Ab3dEf6hIj9L", Kind::File},
      {Distro() / "Data/My Game/settings.dat.tmp-abc123", Kind::Folder, "notes.txt"},
      {Distro() / "notes.tmp", Kind::File},
      {Distro() / "notes.tmp-1", Kind::File},
      {Distro() / "manual.txt.tmp-draft", Kind::File},
      {Distro() / "readme.tmp-Ab3dEf6hIj9", Kind::File},
      {Distro() / "Res/uimages/menu.bmp.tmp", Kind::File},
      {Distro() / "Extras/.tmp-Ab3dEf6hIj9L", Kind::File},
      {Distro() / "Extras/guide.tmp-1234567", Kind::File},
      {Distro() / "Saves.tmp-backup", Kind::Folder, "slot1.sav"},
      {Distro() / "Res/uimages/.menu.bmp.zelvorn-put-Fb3dEf6hIj9L", Kind::Fifo},
      {Distro() / ".My Game.zelvorn-put-Sb3dEf6hIj9L", Kind::PrivateFolder, "strip/My Game"},
      {Distro() / ".My Game.zelvorn-put-Ub3dEf6hIj9L", Kind::PrivateFolder, "notes.txt"},
      {Distro() / ".My Game.zelvorn-put-Db3dEf6hIj9L", Kind::Folder, "My Game"},
      {Distro() / ".My Game.zelvorn-put-Rb3dEf6hIj9L", Kind::ReadOnlyFolder, "My Game"},
  };
  const fs::path outside = app.Root() / "outside.txt";
  app.Write("outside.txt", "keep me");
  for (const Entry& e : entries) {
    fs::create_directories(e.at.parent_path());
    switch (e.kind) {
      case Kind::File: app.Write(fs::relative(e.at, app.Root()), "mine"); break;
      case Kind::Link: fs::create_symlink(outside, e.at); break;
      case Kind::Fifo: ASSERT_EQ(::mkfifo(e.at.c_str(), 0600), 0); break;
      default: app.Write(fs::relative(e.at / e.inside, app.Root()), "mine");
    }
    if (e.kind == Kind::ReadOnlyFolder) fs::permissions(e.at, fs::perms::owner_read | fs::perms::owner_exec);
    if (e.kind == Kind::PrivateFolder) fs::permissions(e.at, fs::perms::owner_all);
  }

  DistroResult r;
  {
    OrdinaryUser user(app.Root());
    r = Build();
  }
  std::error_code gone;
  for (const Entry& e : entries)
    if (e.kind == Kind::ReadOnlyFolder) fs::permissions(e.at, fs::perms::owner_all, gone);

  ASSERT_TRUE(r.Completed) << (ui.errors.empty() ? "" : ui.errors[0]);
  EXPECT_TRUE(ui.Said("Done!"));
  for (const Entry& e : entries) {
    switch (e.kind) {
      case Kind::File: EXPECT_EQ(Raw(e.at), "mine") << e.at; break;
      case Kind::Link: EXPECT_TRUE(fs::is_symlink(e.at)) << e.at; break;
      case Kind::Fifo: EXPECT_TRUE(fs::is_fifo(fs::symlink_status(e.at))) << e.at; break;
      default: EXPECT_EQ(Raw(e.at / e.inside), "mine") << e.at;
    }
  }
  EXPECT_EQ(Raw(outside), "keep me");
  EXPECT_EQ(Raw(Distro() / "My Game"), "#!/bin/sh\necho game\n");
}

// Every address the server list names stands in its octet's server file:
// a world written by one build, not two.
void ExpectOneWorld(const fs::path& world) {
  const std::vector<Text> dns = SplitLines(Raw(world / "dns.dat"));
  ASSERT_GT(dns.size(), 255u);
  std::map<Text, Text> files;
  for (const Text& line : dns) {
    if (line.empty()) continue;
    const Text address = ColonField(line, 1), octet = address.substr(0, address.find('.'));
    auto [file, fresh] = files.try_emplace(octet);
    if (fresh) file->second = Raw(world / ("_" + octet + "_.dat"));
    EXPECT_NE(file->second.find("ip=" + address + ":"), Text::npos) << address << " is in no server file";
  }
}

// The files below a folder and what each holds.
std::map<fs::path, Text> Snapshot(const fs::path& folder) {
  std::map<fs::path, Text> out;
  for (const auto& e : fs::recursive_directory_iterator(folder))
    out[e.path()] = fs::is_regular_file(fs::symlink_status(e.path())) ? Raw(e.path()) : Text("(not a file)");
  return out;
}

// A build of a project while another is under way (a second editor on the
// same project) stops at once, says why, and writes nothing; the first
// ships one whole world. Started at the same moment, repeatedly, two builds
// never both finish over a world of both.
TEST_F(DistroTest, OneBuildOfAProjectAtATime) {
  session.Project.RandomServerCount = "510";
  ASSERT_EQ(session.SaveProject(), SaveResult::Written);
  ASSERT_TRUE(EncryptCopy(Settings("My Game").string(), Settings("My Game").string()));
  session.Project.SettingsScrambled = true;
  fakes::LogDevice otherDevice;
  EditorSession other{&otherDevice};
  other.Project = session.Project;
  ASSERT_TRUE(Build().Completed);

  RecordingDistroUi otherUi;
  otherUi.session = &other;
  DistroResult otherResult{true, 0};
  std::map<fs::path, Text> before, after;
  ui = RecordingDistroUi{};
  ui.session = &session;
  ui.onYield = [&] {
    if (!before.empty()) return;
    before = Snapshot(app.Root());
    otherResult = BuildDistribution(other, DistroOptions{}, otherUi);
    after = Snapshot(app.Root());
  };
  ASSERT_TRUE(Build().Completed) << (ui.errors.empty() ? "" : ui.errors[0]);

  EXPECT_FALSE(otherResult.Completed);
  EXPECT_EQ(otherUi.lines, (std::vector<Text>{"Starting...", kBuildUnderWayLine}));
  EXPECT_EQ(otherUi.errors, std::vector<Text>{kBuildUnderWay});
  EXPECT_TRUE(otherUi.close);
  EXPECT_EQ(after, before);
  ExpectOneWorld(Distro() / "Data/S");

  for (int round = 1; round <= 10; ++round) {
    SCOPED_TRACE(round);
    ui = RecordingDistroUi{};
    ui.session = &session;
    otherUi = RecordingDistroUi{};
    otherUi.session = &other;
    std::latch start(2);
    std::thread second([&] {
      start.arrive_and_wait();
      otherResult = BuildDistribution(other, DistroOptions{}, otherUi);
    });
    start.arrive_and_wait();
    const DistroResult r = Build();
    second.join();

    EXPECT_TRUE(r.Completed || otherResult.Completed);
    for (const RecordingDistroUi* u : {&ui, &otherUi})
      EXPECT_TRUE(u->Said("Done!") || u->lines.back() == kBuildUnderWayLine) << u->lines.back();
    ExpectOneWorld(Distro() / "Data/S");
    EXPECT_EQ(Raw(Distro() / "My Game"), "#!/bin/sh\necho game\n");
    EXPECT_EQ(Raw(Distro() / "Data/My Game/settings.dat"), Raw(Settings("My Game")));
  }
}

// A folder of the distribution swapped for a link to a folder outside while
// builds run: the walks never go down the link, nothing outside is removed,
// and every build ends with "Done!" or a line that says why it stopped.
TEST_F(DistroTest, AFolderSwappedForALinkWhileBuildsRunLeadsNothingOutside) {
  const fs::path outside = app.Root() / "outside", sub = Distro() / "sub", aside = Distro() / "sub-aside";
  // What the walks remove where they go: a stopped build's temporary, a link.
  std::vector<fs::path> planted, links;
  for (int i = 0; i < 100; ++i) {
    const fs::path folder = outside / ("f" + std::to_string(i));
    planted.push_back(folder / ".a.zelvorn-put-Ab3dEf6hIj9L");
    app.Write(fs::relative(planted.back(), app.Root()), "outside");
    links.push_back(folder / "link");
    fs::create_symlink(planted.back(), links.back());
  }
  for (int i = 0; i < 100; ++i)
    app.Write(fs::relative(sub / ("f" + std::to_string(i)) / "x", app.Root()), "x");
  std::atomic<bool> building{true};
  std::thread swapper([&] {
    // Swaps sub and a link to the outside folder, on and on.
    std::error_code ec;
    while (building) {
      fs::rename(sub, aside, ec);
      fs::create_directory_symlink(outside, sub, ec);
      fs::remove(sub, ec);
      fs::rename(aside, sub, ec);
    }
  });
  for (int build = 1; build <= 20; ++build) {
    ui = RecordingDistroUi{};
    ui.session = &session;
    Build();
    EXPECT_TRUE(ui.Said("Done!") || StartsWith(ui.lines.back(), "STOPPED - ")) << ui.lines.back();
  }
  building = false;
  swapper.join();
  for (const fs::path& p : planted) EXPECT_EQ(Raw(p), "outside") << p;
  for (const fs::path& p : links) EXPECT_TRUE(fs::is_symlink(p)) << p;
}

// The build's files reach the disk in one flush, after the last is written
// and before the build says "Done!"; a flush that fails ends the build as a
// failed write does, naming what the system said and the folder.
TEST_F(DistroTest, ABuildIsOnDiskBeforeItIsDone) {
  ASSERT_TRUE(Build(true).Completed) << (ui.errors.empty() ? "" : ui.errors[0]);
  ASSERT_EQ(ui.flushedAfter.size(), 1u);
  const auto done = std::find(ui.lines.begin(), ui.lines.end(), "Done!");
  ASSERT_NE(done, ui.lines.end());
  EXPECT_EQ(ui.flushedAfter[0], static_cast<size_t>(done - ui.lines.begin()));
  EXPECT_TRUE(StartsWith(ui.lines[ui.flushedAfter[0] - 2], "Creating PAD file: "))
      << ui.lines[ui.flushedAfter[0] - 2];

  ui = RecordingDistroUi{};
  ui.session = &session;
  ui.flushFailure = "Input/output error";
  EXPECT_FALSE(Build().Completed);
  EXPECT_EQ(ui.flushedAfter.size(), 1u);
  EXPECT_FALSE(ui.Said("Done!"));
  EXPECT_TRUE(ui.done.empty());
  EXPECT_TRUE(ui.folders.empty());
  EXPECT_EQ(ui.lines.back(), "STOPPED - could not write to disk: Input/output error");
  ASSERT_EQ(ui.errors.size(), 1u);
  EXPECT_NE(ui.errors[0].find("Input/output error"), Text::npos) << ui.errors[0];
  EXPECT_NE(ui.errors[0].find(Distro().string()), Text::npos) << ui.errors[0];
  EXPECT_TRUE(ui.close);
}

// A leftover the build cannot remove (in the author's read-only folder)
// stops it before anything ships, naming the leftover.
TEST_F(DistroTest, ALeftoverThatCannotBeRemovedStopsTheBuild) {
  const fs::path extras = Distro() / "Extras", leftover = extras / ".guide.txt.zelvorn-put-Ab3dEf6hIj9L";
  app.Write(fs::relative(leftover, app.Root()), "half a write");
  app.Write(fs::relative(extras / "guide.txt", app.Root()), "mine");
  fs::permissions(extras, fs::perms::owner_read | fs::perms::owner_exec);
  DistroResult r;
  {
    OrdinaryUser user(app.Root());
    r = Build();
  }
  fs::permissions(extras, fs::perms::owner_all);

  EXPECT_FALSE(r.Completed);
  EXPECT_FALSE(ui.Said("Done!"));
  EXPECT_FALSE(fs::exists(Distro() / "My Game"));
  ASSERT_EQ(ui.errors.size(), 1u);
  EXPECT_NE(ui.errors[0].find(leftover.string()), Text::npos) << ui.errors[0];
  EXPECT_NE(ui.lines.back().find(leftover.string()), Text::npos) << ui.lines.back();
  EXPECT_EQ(Raw(extras / "guide.txt"), "mine");
}

// A folder of the distribution the build cannot read or write, met as an
// ordinary user: the build stops and names that folder, not the
// distribution's.
TEST_F(DistroTest, AFolderItCannotUseIsNamed) {
  struct Case {
    const char* what;
    fs::path folder;
    fs::perms mode;
    Text said;  // in the last line and the error box
  } const cases[] = {
      {"unreadable folder", Distro() / "Res/uimages", fs::perms::owner_write | fs::perms::owner_exec,
       "could not read: " + (Distro() / "Res/uimages").string()},
      {"read-only folder of pictures", Distro() / "Res/uimages",
       fs::perms::owner_read | fs::perms::owner_exec,
       "Res/uimages/menu.bmp: its folder \"" + (Distro() / "Res/uimages").string() + "\" cannot be written"},
      {"read-only folder of the program", Distro(), fs::perms::owner_read | fs::perms::owner_exec,
       "My Game: its folder \"" + Distro().string() + "\" cannot be written"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(Distro());
    ui = RecordingDistroUi{};
    ui.session = &session;
    EnsureProjectFolders(Distro().string(), "My Game");
    app.Write(fs::relative(c.folder / "mine.txt", app.Root()), "mine");
    fs::permissions(c.folder, c.mode);
    DistroResult r;
    {
      OrdinaryUser user(app.Root());
      r = Build();
    }
    fs::permissions(c.folder, fs::perms::owner_all);

    EXPECT_FALSE(r.Completed);
    EXPECT_FALSE(ui.Said("Done!"));
    ASSERT_EQ(ui.errors.size(), 1u);
    EXPECT_NE(ui.lines.back().find(c.said), Text::npos) << ui.lines.back();
    const Text folder = c.folder.string();
    EXPECT_NE(ui.errors[0].find(folder), Text::npos) << ui.errors[0];
    EXPECT_EQ(Raw(c.folder / "mine.txt"), "mine");
  }
}

}  // namespace
}  // namespace zel::testing
