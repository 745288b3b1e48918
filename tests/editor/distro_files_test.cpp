// What the distribution build meets where it writes: files that are other
// files too, FIFOs, read-only sources and copies, folders it cannot read or
// write. Nothing outside the folder changes, a build with every file it needs
// is done, and one that is not names what is in the way.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <functional>

#include "distro_fixture.h"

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
// copy's, a text write's, the program's private folder with a 0-byte
// program, and such ones that are a link, read-only, or a read-only folder
// holding more. The next build, met as an ordinary user, removes them all
// and ships none, in folders it writes or not; the author's own files stay,
// even those named a little alike, and the file a link points to.
TEST_F(DistroTest, WhatAKilledBuildLeftIsRemovedNeverShipped) {
  const fs::path outside = app.Root() / "outside.txt";
  auto plantFile = [&](const fs::path& at) { app.Write(fs::relative(at, app.Root()), "half a write"); };
  auto plantFolder = [&](const fs::path& at, const char* file) {
    fs::create_directories(at);
    app.Write(fs::relative(at / file, app.Root()), "");
  };
  struct Leftover {
    const char* what;
    fs::path at;
    std::function<void(const fs::path&)> plant;
    bool told = true;  // named in a progress line as it goes
  } const leftovers[] = {
      {"a copy's temporary", Distro() / "Res/uimages/menu.bmp.tmp-Ab3dEf6hIj9L", plantFile},
      {"a copy's temporary of a file no longer shipped", Distro() / "Res/uimages/old.bmp.tmp-Zb3dEf6hIj9L",
       plantFile},
      {"a text write's temporary", Distro() / "readme.txt.tmp-0b3dEf6hIj9L", plantFile},
      {"the settings' temporary", Distro() / "Data/My Game/settings.dat.tmp-qwertyuiopas", plantFile},
      {"a temporary where nothing is written", Distro() / "Saved/game.vqx.tmp-Qb3dEf6hIj9L", plantFile},
      // An earlier build's form, known only beside its own target: it goes
      // when the program is put.
      {"the program's folder with a 0-byte program", Distro() / "My Game.tmp-x1Y2z3",
       [&](const fs::path& at) { plantFolder(at, "My Game"); }, false},
      {"a text write's private folder", Distro() / "Data/pname.dat.tmp-Ab3dEf6hIj9L",
       [&](const fs::path& at) { plantFolder(at, "pname.dat"); }},
      {"a link", Distro() / "Fonts/tahoma.ttf.tmp-Ab3dEf6hIj9L",
       [&](const fs::path& at) { fs::create_symlink(outside, at); }},
      {"a read-only temporary", Distro() / "Res/mp3/menu.mp3.tmp-Ab3dEf6hIj9L",
       [&](const fs::path& at) {
         plantFile(at);
         fs::permissions(at, kReadOnly);
       }},
      {"a read-only folder holding more", Distro() / "My Game.tmp-Rb3dEf6hIj9L",
       [&](const fs::path& at) {
         plantFolder(at / "strip", "My Game");
         plantFolder(at, "My Game");
         fs::permissions(at / "My Game", kReadOnly);
         fs::permissions(at / "strip", fs::perms::owner_read | fs::perms::owner_exec);
         fs::permissions(at, fs::perms::owner_read | fs::perms::owner_exec);
       }},
  };
  const char* authors[] = {"notes.tmp",
                           "notes.tmp-1",
                           "manual.txt.tmp-draft",
                           "readme.tmp-Ab3dEf6hIj9",
                           "Res/uimages/menu.bmp.tmp",
                           "Extras/.tmp-Ab3dEf6hIj9L",
                           "Extras/guide.tmp-1234567",
                           "Saves.tmp-backup/slot1.sav"};
  app.Write("outside.txt", "keep me");
  for (const Leftover& l : leftovers) {
    fs::create_directories(l.at.parent_path());
    l.plant(l.at);
  }
  for (const char* f : authors) app.Write(fs::relative(Distro() / f, app.Root()), "mine");

  DistroResult r;
  {
    OrdinaryUser user(app.Root());
    r = Build();
  }

  ASSERT_TRUE(r.Completed) << (ui.errors.empty() ? "" : ui.errors[0]);
  EXPECT_TRUE(ui.Said("Done!"));
  for (const Leftover& l : leftovers) {
    EXPECT_FALSE(fs::exists(fs::symlink_status(l.at))) << l.what;
    if (l.told) {
      EXPECT_TRUE(ui.Said("Left by a stopped build, removed: " + fs::relative(l.at, Distro()).string()))
          << l.what;
    }
  }
  for (const char* f : authors) EXPECT_EQ(Raw(Distro() / f), "mine") << f;
  EXPECT_EQ(Raw(outside), "keep me");
  EXPECT_EQ(Raw(Distro() / "Res/uimages/menu.bmp"), "menu.bmp");
  EXPECT_EQ(Raw(Distro() / "My Game"), "#!/bin/sh\necho game\n");
  // Nothing else of a temporary's making ships: what the folder holds is
  // what the build wrote and the author's files.
  for (const auto& e : fs::recursive_directory_iterator(Distro())) {
    const Text name = e.path().filename().string();
    const Text at = fs::relative(e.path(), Distro()).string();
    const bool author = std::any_of(std::begin(authors), std::end(authors), [&](const char* f) {
      return at == f || Text(f).rfind(at + "/", 0) == 0;
    });
    EXPECT_TRUE(author || name.find(".tmp") == Text::npos) << e.path();
  }
}

// A leftover the build cannot remove (in the author's read-only folder)
// stops it before anything ships, naming the leftover.
TEST_F(DistroTest, ALeftoverThatCannotBeRemovedStopsTheBuild) {
  const fs::path extras = Distro() / "Extras", leftover = extras / "guide.txt.tmp-Ab3dEf6hIj9L";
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
