// The distribution builder without its window: the folder a build leaves,
// the scrambled settings it ships, where it stops, what it never reaches,
// the PAD file's variables and the font-file picker's preselection.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/scrambler.h"
#include "editor/write_failure.h"
#include "tests/editor/distro_fixture.h"

namespace zel::testing {
namespace {

// Lists every file and folder under root as paths relative to it. The entry equal to skip is left
// out together with everything beneath it, and an empty skip leaves nothing out. For example, a
// root holding a/b.txt gives {"a", "a/b.txt"}.
std::set<std::string> Tree(const fs::path& root, const fs::path& skip = {}) {
  std::set<std::string> out;
  for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
    if (!skip.empty() && it->path() == skip) {
      // Stops the iterator from descending into the skipped folder. Without this, its contents
      // would still be listed even though the folder itself is not.
      it.disable_recursion_pending();
      continue;
    }
    out.insert(fs::relative(it->path(), root).string());
  }
  return out;
}

TEST_F(DistroTest, BuildLeavesThePackageTheGameReads) {
  ProjectModel& p = session.Project;
  // Lays every picture and sound the project names below, each 100 bytes, in Res/uimages.
  // missing.wav is named by the script but never laid: the build still tells it, yet the expected
  // tree holds no such file.
  for (const char* f : {"pic.png", "beep.wav", "tick.wav", "trig.jpg", "alarm.wav", "start.wav", "ib.png",
                        "dyn.gif", "free.png", "credits.bmp"})
    app.Write(fs::path("Res/uimages") / f, Text(100, 'x'));
  app.Write("Res/mp3/song.mp3", Text(700, 's'));
  app.Write("Res/mp3/game1.mp3", Text(300, 'g'));
  p.CreditsBackground = "credits.bmp";
  // Music tracks form a backtick-ended list, like script lines; game1.mp3 ships through it.
  p.GameMusicTracks = "game1.mp3`";
  // The datafield spells Pic.PNG while the file on disk is pic.png. The build still ships it as
  // Res/uimages/pic.png, so the name is matched without regard to case.
  p.ElementTable[1] = {"imagelogo", "atool:mail", "image:1", "left:120", "datafield:Pic.PNG"};
  p.ElementTable[2] = {"buttongo", "atool:mail", "button:2"};
  // Ships beep.wav from PLAY_SOUND and tick.wav from the sixth argument of the second
  // QLOB_COUNTER. It also ships song.mp3 from PLAY_MUSIC; the bare SET_BACKGROUND_IMAGE_RESET
  // names no file.
  p.ElementTable[2][kElementScriptColumn] =
      "action:PLAY_SOUND [beep.wav]`QLOB_COUNTER [fin] [5] [$x] [10]`"
      "QLOB_COUNTER [fin] [5] [$x] [10] [tick.wav]`SET_BACKGROUND_IMAGE_RESET`"
      "PLAY_SOUND [missing.wav]`PLAY_MUSIC [song.mp3]`";
  p.ElementCount = 2;
  p.ToolTable[1] = "mail";
  // A tool trigger's SET_BACKGROUND_IMAGE is what ships trig.jpg, told as "Copying file
  // (background)".
  p.ToolSubTable[1] = {"mail:open", "SET_BACKGROUND_IMAGE [trig.jpg]`"};
  p.QlobTable[1] = "ALARM PLAY_SOUND [alarm.wav]`";
  p.MainLoadScript = "PLAY_SOUND [start.wav]`";
  // The last colon-separated field of a dynamic's record names its picture.
  p.DynamicTable[1] = "d1:image:0:0:100:100:dyn.gif";
  p.ImageBaseList = "ib.png`";
  // An image made in the menu designer ships by its Tag alone, as free.png shows in the expected
  // tree.
  auto free = p.MenuDesigner.NewImage();
  ASSERT_TRUE(free);
  p.MenuDesigner.Image(*free)->Tag = "free.png";
  // The game and its plugins need these; the desktop's own stay behind.
  const fs::path qt = app.Root() / "qt";
  // Each library file holds its own name as its bytes.
  for (const char* f : {"libQt6Core.so.6", "libc.so.6", "libpulse.so.0", "libxcb.so.1", "libxcb-icccm.so.4",
                        "libjpeg.so.62", "plugins/platforms/libqxcb.so", "plugins/imageformats/libqjpeg.so",
                        "plugins/imageformats/libqgif.so"})
    app.Write(fs::path("qt") / f, f);
  // Pairs a library name with its path under qt/, as the recording UI reports it to the build.
  auto lib = [&](const char* name) { return SharedLibrary{name, (qt / name).string()}; };
  // The libraries the UI reports for the game program and for two plugins. libc.so.6 and
  // libxcb.so.1 are absent from the expected lib/, and libgone.so.1, which has no path, ships
  // nothing.
  ui.libraries["trevix"] = {
      lib("libQt6Core.so.6"), lib("libc.so.6"), lib("libpulse.so.0"), {"libgone.so.1", ""}};
  ui.libraries["libqxcb.so"] = {lib("libQt6Core.so.6"), lib("libxcb.so.1"), lib("libxcb-icccm.so.4")};
  ui.libraries["libqjpeg.so"] = {lib("libjpeg.so.62"), lib("libc.so.6")};
  // The plugin folder the build copies platforms and imageformats from. The input-context plugin
  // it also asks for is absent, and it is told as "Not found".
  ui.plugins = (qt / "plugins").string();

  DistroResult r = Build();

  ASSERT_TRUE(r.Completed) << (ui.errors.empty() ? "" : ui.errors[0]);
  // Folders appear beside files because Tree lists both. Data/S stands here with no server files
  // in it.
  const std::set<std::string> expected = {"My Game",
                                          "readme.txt",
                                          "qt.conf",
                                          "Saved",
                                          "Fonts",
                                          "lib",
                                          "lib/libQt6Core.so.6",
                                          "lib/libpulse.so.0",
                                          "lib/libxcb-icccm.so.4",
                                          "lib/libjpeg.so.62",
                                          "plugins",
                                          "plugins/platforms",
                                          "plugins/platforms/libqxcb.so",
                                          "plugins/imageformats",
                                          "plugins/imageformats/libqjpeg.so",
                                          "plugins/imageformats/libqgif.so",
                                          "Data",
                                          "Data/pname.dat",
                                          "Data/names.dat",
                                          "Data/LICENSE-names.txt",
                                          "Data/My Game",
                                          "Data/My Game/settings.dat",
                                          "Data/S",
                                          "Res",
                                          "Res/mp3",
                                          "Res/mp3/menu.mp3",
                                          "Res/mp3/game1.mp3",
                                          "Res/mp3/song.mp3",
                                          "Res/toolstyle",
                                          "Res/toolstyle/bar.bmp",
                                          "Res/toolstyle/stretch.bmp",
                                          "Res/uimages",
                                          "Res/uimages/menu.bmp",
                                          "Res/uimages/game.bmp",
                                          "Res/uimages/credits.bmp",
                                          "Res/uimages/locked.bmp",
                                          "Res/uimages/free.png",
                                          "Res/uimages/pic.png",
                                          "Res/uimages/beep.wav",
                                          "Res/uimages/tick.wav",
                                          "Res/uimages/trig.jpg",
                                          "Res/uimages/alarm.wav",
                                          "Res/uimages/start.wav",
                                          "Res/uimages/dyn.gif",
                                          "Res/uimages/ib.png"};
  EXPECT_EQ(Tree(Distro()), expected);
  // The shipped program must keep its owner-execute bit, or ./"My Game" would not start.
  EXPECT_NE(fs::status(Distro() / "My Game").permissions() & fs::perms::owner_exec, fs::perms::none);
  EXPECT_EQ(Raw(Distro() / "My Game"), "#!/bin/sh\necho game\n");
  // pname.dat and the readme's start line use "My Game", while the readme's banner uses the title
  // "My Game!".
  EXPECT_EQ(Raw(Distro() / "Data/pname.dat"), "My Game\r\n");
  EXPECT_EQ(SplitLines(Raw(Distro() / "readme.txt"))[0], "./\"My Game\"");
  EXPECT_NE(Raw(Distro() / "readme.txt").find("-===[ My Game! ]==-"), Text::npos);
  EXPECT_EQ(Raw(Distro() / "qt.conf"), "[Paths]\r\nPlugins = plugins\r\n");
  // The package size is every byte shipped.
  int64_t shippedBytes = 0;
  // Sums every regular file under the package. PadSizeBytes must equal this sum, with no files
  // left out or counted twice.
  for (auto& e : fs::recursive_directory_iterator(Distro()))
    if (e.is_regular_file()) shippedBytes += static_cast<int64_t>(e.file_size());
  EXPECT_EQ(r.PadSizeBytes, shippedBytes);
  EXPECT_TRUE(ui.Said("Not found: plugins/platforminputcontexts/libcomposeplatforminputcontextplugin.so"));

  // The build saved first: the shipped settings read back as the model.
  const Text shipped = Raw(Distro() / "Data/My Game/settings.dat");
  // The shipped settings begin with a [revise] line, unlike the project's own file.
  EXPECT_EQ(SplitLines(shipped)[0], "[revise]");
  ProjectModel back, original;
  // The shipped text reads back as scrambled while the project's own file stays plain. The script
  // column survives the round trip, and both models rebuild to the same settings text.
  ReadProjectSettingsText(back, "My Game!", shipped, screen);
  LoadProjectSettings(original, "My Game!", screen);
  EXPECT_TRUE(back.SettingsScrambled);
  EXPECT_FALSE(original.SettingsScrambled);
  EXPECT_EQ(back.ElementTable[2][kElementScriptColumn], p.ElementTable[2][kElementScriptColumn]);
  EXPECT_EQ(BuildSettingsText(back), BuildSettingsText(original));

  // The progress list opens with "Starting...", and "Done!" comes second to last.
  EXPECT_EQ(ui.lines.front(), "Starting...");
  // The last line and the closing message say where the game is and how it starts.
  const Text where =
      "The game is in Data/My Game/Distro (in the editor's folder): start it there with ./\"My Game\"";
  // Guards the index size()-2 used on the next line.
  ASSERT_GE(ui.lines.size(), 2u);
  EXPECT_EQ(ui.lines[ui.lines.size() - 2], "Done!");
  EXPECT_EQ(ui.lines.back(), where);
  EXPECT_EQ(ui.done, std::vector<Text>{where});
  for (const char* line :
       {"Copying (and encrypting) file: settings.dat", "Copying file: My Game", "Creating file: pname.dat",
        "GENERATING RANDOM SERVERS", "Copying image file: pic.png", "Copying file (sound/music): missing.wav",
        "Copying file (background): trig.jpg", "Copying file (from Imagebase): ib.png",
        "Writing file: readme.txt"})
    EXPECT_TRUE(ui.Said(line)) << line;
  // No image menu is set, so that step is never told.
  EXPECT_FALSE(ui.Said("Copying menu image files: (unspecified)"));
  EXPECT_TRUE(ui.errors.empty());
  EXPECT_TRUE(ui.fontMessages.empty());  // Verdana only
  EXPECT_TRUE(ui.pickedFor.empty());
  // The folder is offered once, and it is the package itself; create stays false and close is
  // enabled.
  EXPECT_EQ(ui.folders, std::vector<Text>{Distro().string()});
  EXPECT_FALSE(ui.create);
  EXPECT_TRUE(ui.close);
}

// With 510 servers each of the 255 octet files gets 510/255 = 2 servers; with 254 no servers are
// generated.
TEST_F(DistroTest, ServerCountDecidesTheWorld) {
  struct Case {
    const char* count;
    int perOctet;
  } cases[] = {{"510", 2}, {"254", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    session.Project.RandomServerCount = c.count;
    // A fresh UI, so the lines counted here belong to this build alone.
    ui = RecordingDistroUi{};
    ui.session = &session;
    ASSERT_TRUE(Build().Completed);
    const fs::path world = Distro() / "Data/S";
    int octetLines = 0;
    for (const Text& l : ui.lines) octetLines += StartsWith(l, "GENERATING RANDOM SERVERS - ");
    if (c.perOctet == 0) {
      EXPECT_EQ(octetLines, 0);
      EXPECT_FALSE(fs::exists(world / "dns.dat"));
      // Only the list goes; the first build's server files stay, as Run
      // Simulation leaves them in its own world.
      EXPECT_EQ(FilesIn(world), 255);
      continue;
    }
    EXPECT_EQ(octetLines, 255);
    // 256 is the 255 octet files plus dns.dat. That is why the 254 case, whose dns.dat is gone,
    // counts 255.
    EXPECT_EQ(FilesIn(world), 256);
    int servers = 0;
    // Each server line of octet 7's file starts with "ip=7.", so the count gives the servers given
    // to that octet.
    for (const Text& l : SplitLines(Raw(world / "_7_.dat"))) servers += StartsWith(l, "ip=7.");
    EXPECT_EQ(servers, c.perOctet);
    // Server files are written only into the package's world, never into the editor's own Data/S.
    EXPECT_FALSE(fs::exists(app.Root() / "Data/S/_7_.dat"));
  }
}

// Each case spoils one file the build requires. Only the missing menu track gets as far as writing
// pname.dat.
TEST_F(DistroTest, RequiredMissEndsTheBuildWithCloseEnabled) {
  struct Case {
    const char* what;
    std::function<void(const TempApp&, ProjectModel&)> spoil;
    const char* file;
    bool reachesPname;
  } cases[] = {
      {"no game program", [](const TempApp& a, ProjectModel&) { fs::remove(a.Root() / "trevix"); }, "trevix",
       false},
      {"empty lock file", [](const TempApp&, ProjectModel& p) { p.ToolsLockFile = " "; }, "(no file named)",
       false},
      {"missing background", [](const TempApp&, ProjectModel& p) { p.GameBackground = "gone.bmp"; },
       "gone.bmp", false},
      {"missing menu track", [](const TempApp&, ProjectModel& p) { p.MenuMusicTrack = "gone.mp3"; },
       "gone.mp3", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Removes the package and repeats SetUp, so no case sees files an earlier case's build left.
    fs::remove_all(Distro());
    SetUp();
    ui = RecordingDistroUi{};
    ui.session = &session;
    c.spoil(app, session.Project);

    DistroResult r = Build(true);

    EXPECT_FALSE(r.Completed);
    ASSERT_EQ(ui.errors.size(), 1u);
    EXPECT_NE(ui.errors[0].find(c.file), Text::npos) << ui.errors[0];
    // The last progress line names the same file as the single error.
    EXPECT_NE(ui.lines.back().find(c.file), Text::npos);
    EXPECT_FALSE(ui.Said("Done!"));
    EXPECT_TRUE(ui.folders.empty());
    EXPECT_FALSE(ui.create);
    EXPECT_TRUE(ui.close);
    EXPECT_EQ(fs::exists(Distro() / "Data/pname.dat"), c.reachesPname);
    EXPECT_FALSE(fs::exists(app.Root() / "Data/My Game/my_game.xml"));
  }
}

// Something in the way of a file the build writes: a folder of that name,
// a read-only file, a file where a folder goes. No such build says "Done!";
// its last word names the file and what is in the way, and what the author
// put there stays. A required file ends the build at once; any other is
// told and the build goes on to its end.
TEST_F(DistroTest, AFileItCannotWriteEndsTheBuildNamingTheFileAndWhy) {
  constexpr char kFolder[] = "a folder of that name is in the way";
  constexpr char kReadOnly[] = "the file there is read-only";
  // The PAD file lies beside the Distro folder, in Data/My Game, not inside the package.
  const fs::path pad = app.Root() / "Data/My Game/my_game.xml";
  // A folder the author keeps where the build wants to write a file.
  auto block = [&](const fs::path& at) { app.Write(fs::relative(at, app.Root()) / "mine.txt", "mine"); };
  // Writes "mine" at the path and leaves read bits only, so no one can write it.
  auto readOnly = [&](const fs::path& at) {
    app.Write(fs::relative(at, app.Root()), "mine");
    fs::permissions(at, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  };
  struct Case {
    const char* what;
    std::function<void()> spoil;
    fs::path at;  // what stands in the way
    Text named;   // how the last word names it
    Text why;
    bool goesOn;  // the build reached its later steps all the same
  } cases[] = {
      {"project name", [&] { block(Distro() / "Data/pname.dat"); }, Distro() / "Data/pname.dat",
       "Data/pname.dat", kFolder, true},
      {"readme", [&] { block(Distro() / "readme.txt"); }, Distro() / "readme.txt", "readme.txt", kFolder,
       true},
      {"names list", [&] { block(Distro() / "Data/names.dat"); }, Distro() / "Data/names.dat",
       "Data/names.dat", kFolder, true},
      {"image menu picture",
       [&] {
         // The image menu must be on, or help.png would not be copied at all.
         session.Project.ImageMenuOn = true;
         session.Project.ImageMenuHelp = "help.png";
         app.Write("Res/uimages/help.png", "help");
         block(Distro() / "Res/uimages/help.png");
       },
       Distro() / "Res/uimages/help.png", "Res/uimages/help.png", kFolder, true},
      {"dynamic's picture",
       [&] {
         session.Project.DynamicTable[1] = "d1:image:0:0:100:100:dyn.gif";
         app.Write("Res/uimages/dyn.gif", "dyn");
         readOnly(Distro() / "Res/uimages/dyn.gif");
       },
       Distro() / "Res/uimages/dyn.gif", "Res/uimages/dyn.gif", kReadOnly, true},
      {"script's sound",
       [&] {
         session.Project.MainLoadScript = "PLAY_SOUND [beep.wav]`";
         app.Write("Res/uimages/beep.wav", "beep");
         block(Distro() / "Res/uimages/beep.wav");
       },
       Distro() / "Res/uimages/beep.wav", "Res/uimages/beep.wav", kFolder, true},
      {"font",
       [&] {
         // A font other than Verdana starts the picker, and ui.choices answers it with tahoma.ttf.
         session.Project.TextMenuLook.Name = "Tahoma";
         app.Write("Fonts/tahoma.ttf", "tahoma");
         ui.choices = {"tahoma.ttf"};
         block(Distro() / "Fonts/tahoma.ttf");
       },
       Distro() / "Fonts/tahoma.ttf", "Fonts/tahoma.ttf", kFolder, true},
      {"server file",
       [&] {
         // Unlike the default, 510 servers make the build write the octet files, _7_.dat among
         // them.
         session.Project.RandomServerCount = "510";
         block(Distro() / "Data/S/_7_.dat");
       },
       Distro() / "Data/S/_7_.dat", "Data/S/_7_.dat", kFolder, true},
      {"plugin folder's setting",
       [&] {
         // A platform plugin present under ui.plugins is what makes the build write qt.conf.
         app.Write("qt/plugins/platforms/libqxcb.so", "xcb");
         ui.plugins = (app.Root() / "qt/plugins").string();
         block(Distro() / "qt.conf");
       },
       Distro() / "qt.conf", "qt.conf", kFolder, true},
      {"PAD file", [&] { block(pad); }, pad, pad.string(), kFolder, true},
      {"scrambled settings", [&] { readOnly(Distro() / "Data/My Game/settings.dat"); },
       Distro() / "Data/My Game/settings.dat", "Data/My Game/settings.dat", kReadOnly, false},
      {"required picture", [&] { block(Distro() / "Res/uimages/menu.bmp"); },
       Distro() / "Res/uimages/menu.bmp", "Res/uimages/menu.bmp", kFolder, false},
      {"required tool frame", [&] { readOnly(Distro() / "Res/toolstyle/bar.bmp"); },
       Distro() / "Res/toolstyle/bar.bmp", "Res/toolstyle/bar.bmp", kReadOnly, false},
      {"game program", [&] { block(Distro() / "My Game"); }, Distro() / "My Game", "My Game", kFolder, false},
      {"a file where a folder goes",
       [&] { app.Write(fs::relative(Distro() / "Res/mp3", app.Root()), "mine"); }, Distro() / "Res/mp3",
       "Res/mp3", "a file of that name is in the way", false},
      {"a file where the whole folder goes", [&] { app.Write(fs::relative(Distro(), app.Root()), "mine"); },
       Distro(), Distro().string(), "a file of that name is in the way", false},
  };
  // Each case starts from no package and no PAD file, then reruns SetUp with a fresh UI before
  // spoiling.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(Distro());
    fs::remove_all(pad);
    SetUp();
    ui = RecordingDistroUi{};
    ui.session = &session;
    c.spoil();

    DistroResult r = Build(true);

    EXPECT_FALSE(r.Completed);
    EXPECT_FALSE(ui.Said("Done!"));
    EXPECT_TRUE(ui.done.empty());
    EXPECT_TRUE(ui.folders.empty());
    EXPECT_FALSE(ui.create);
    EXPECT_TRUE(ui.close);
    ASSERT_EQ(ui.errors.size(), 1u);
    // The error holds "<named>: <why>", for example "Data/pname.dat: a folder of that name is in
    // the way".
    EXPECT_NE(ui.errors[0].find(c.named + ": " + c.why), Text::npos) << ui.errors[0];
    EXPECT_NE(ui.lines.back().find(c.named + ": " + c.why), Text::npos) << ui.lines.back();
    // The readme is written in a late step. Its line is told in exactly the cases that go on, the
    // readme case included, where it is told and then fails.
    EXPECT_EQ(ui.Said("Writing file: readme.txt"), c.goesOn);
    // A build that failed ships no PAD file for it.
    if (c.at != pad) {
      EXPECT_FALSE(fs::exists(pad));
    }
    // The author's own file stays as it was.
    const fs::path mine = fs::is_directory(c.at) ? c.at / "mine.txt" : c.at;
    EXPECT_EQ(Raw(mine), "mine");
  }
}

TEST_F(DistroTest, WhatStandsInTheWayOfAWrite) {
  const fs::path root = app.Root() / "w";
  app.Write("w/folder/inside.txt", "x");
  app.Write("w/plain.txt", "x");
  app.Write("w/locked.txt", "x");
  // Owner-read only makes locked.txt the read-only case below.
  fs::permissions(root / "locked.txt", fs::perms::owner_read);
  struct Case {
    fs::path at;
    PathKind wanted;
    Text why;
  } cases[] = {
      {root / "folder", PathKind::File, "a folder of that name is in the way"},
      {root / "locked.txt", PathKind::File, "the file there is read-only"},
      {root / "plain.txt/new.txt", PathKind::File,
       "the file \"" + (root / "plain.txt").string() + "\" stands where a folder is needed"},
      {root / "plain.txt/sub/new.txt", PathKind::File,
       "the file \"" + (root / "plain.txt").string() + "\" stands where a folder is needed"},
      {root / "gone/new.txt", PathKind::File, "its folder \"" + (root / "gone").string() + "\" is missing"},
      {root / "plain.txt", PathKind::Folder, "a file of that name is in the way"},
      {root / "folder", PathKind::Folder, "the folder could not be made"},
  };
  for (const Case& c : cases) EXPECT_EQ(WhyNotWritten(c.at.string(), c.wanted), c.why) << c.at;
  // Only a regular file without write permission counts; a plain file and a folder both give
  // false.
  EXPECT_TRUE(IsReadOnlyFile((root / "locked.txt").string()));
  EXPECT_FALSE(IsReadOnlyFile((root / "plain.txt").string()));
  EXPECT_FALSE(IsReadOnlyFile((root / "folder").string()));
}

TEST_F(DistroTest, NamesFromSettingsAndScriptsStayInTheirFolders) {
  ProjectModel& p = session.Project;
  app.Write("outside.png", "outside");
  app.Write("Res/uimages/pic.png", "pic");
  app.Write("Res/uimages/boom.wav", "boom");
  app.Write("Fonts/evil.ttf", "font");
  // Each name below climbs out with "..". The expectations show it looked up in its own folder by
  // its last part: pic.png, boom.wav and evil.ttf ship, while outside.png and passwd do not.
  p.ElementTable[1] = {"imagelogo", "atool:mail", "image:1", "datafield:../../../../../pic.png"};
  p.ElementTable[1][kElementScriptColumn] =
      "action:PLAY_SOUND [../../outside.png]`PLAY_SOUND [../../../../Res/uimages/boom.wav]`";
  p.ElementCount = 1;
  // Backtick-separated names, one absolute and one a bare "..", none of which may ship.
  p.ImageBaseList = "../../outside.png`/etc/passwd`..`";
  p.TextMenuLook.Name = "Evil";
  ui.choices = {"../../../evil.ttf"};
  // A snapshot of the whole temporary root, taken so anything written outside the package shows
  // up.
  const std::set<std::string> before = Tree(app.Root());

  ASSERT_TRUE(Build().Completed);

  EXPECT_TRUE(fs::exists(Distro() / "Res/uimages/pic.png"));
  EXPECT_TRUE(fs::exists(Distro() / "Res/uimages/boom.wav"));
  EXPECT_TRUE(fs::exists(Distro() / "Fonts/evil.ttf"));
  EXPECT_FALSE(fs::exists(Distro() / "Res/uimages/outside.png"));
  EXPECT_FALSE(fs::exists(Distro() / "Res/uimages/passwd"));
  // Nothing appeared outside the package but the project's own save.
  std::set<std::string> after = Tree(app.Root(), Distro());
  after.erase("Data/My Game/Distro");
  after.erase("Data/My Game/settings.dat");
  after.erase("Data/My Game");
  EXPECT_EQ(after, before);
}

TEST_F(DistroTest, ScrambledProjectShipsItsFileAsItStands) {
  ASSERT_EQ(session.SaveProject(), SaveResult::Written);
  const fs::path settings = Settings("My Game");
  const fs::path plain = app.Root() / "plain.dat";
  fs::copy_file(settings, plain);
  // Replaces the saved settings with a scrambled copy of themselves, so the model reloads as
  // scrambled.
  ASSERT_TRUE(EncryptCopy(plain.string(), settings.string()));
  LoadProjectSettings(session.Project, "My Game", screen);
  ASSERT_TRUE(session.Project.SettingsScrambled);

  ASSERT_TRUE(Build().Completed);

  // A scrambled project's file ships byte for byte and still reads back, with its menu background
  // intact.
  EXPECT_EQ(Raw(Distro() / "Data/My Game/settings.dat"), Raw(settings));
  ProjectModel back;
  LoadProjectSettings(back, "My Game", screen);
  EXPECT_EQ(back.MenuBackground, "menu.bmp");
}

TEST_F(DistroTest, FontsMessageThenOnePickerPerFont) {
  ProjectModel& p = session.Project;
  p.TextMenuLook.Name = "Tahoma";
  // Named on several lines, a font is still asked for once.
  p.ElementTable[1] = {"labeltitle", "atool:mail", "label:1", "fontname:Zed Sans"};
  p.ElementTable[2] = {"labelsub", "atool:mail", "label:2", "fontname:zed sans"};
  p.ElementTable[3] = {"labelnote", "atool:mail", "label:3", "fontname:Tahoma"};
  p.ElementCount = 3;
  app.Write("Fonts/tahoma.ttf", "tahoma");
  // The first picker returns a file; the second is closed by its box.
  ui.choices = {"tahoma.ttf"};

  ASSERT_TRUE(Build().Completed);

  ASSERT_EQ(ui.fontMessages.size(), 1u);
  EXPECT_EQ(ui.fontMessages[0],
            "It has been detected that the following fonts are required by your project:\r\n\r\n"
            "Tahoma\r\nZed Sans\r\n\r\n"
            "You will now be prompted to select the associated font .TFF file(s) for each font.");
  // Exactly one picker opens per font, in the message's order.
  EXPECT_EQ(ui.pickedFor, (std::vector<Text>{"Tahoma", "Zed Sans"}));
  EXPECT_TRUE(ui.Said("Copying file (font): tahoma.ttf"));
  // The closed picker still tells its font's line, but ships no file, so Fonts holds tahoma.ttf
  // alone.
  EXPECT_TRUE(ui.Said("Copying file (font): Zed Sans"));
  EXPECT_EQ(Raw(Distro() / "Fonts/tahoma.ttf"), "tahoma");
  EXPECT_EQ(FilesIn(Distro() / "Fonts"), 1);
}

TEST_F(DistroTest, PadFileBesideTheFolderOnlyWhenTicked) {
  // An unticked PAD file is never written, and no progress line mentions it.
  ASSERT_TRUE(Build(false).Completed);
  EXPECT_FALSE(fs::exists(app.Root() / "Data/My Game/my_game.xml"));
  for (const Text& l : ui.lines) EXPECT_FALSE(StartsWith(l, "Creating PAD file"));

  // No template: a PAD file of an empty text.
  ASSERT_TRUE(Build(true).Completed);
  EXPECT_TRUE(ui.Said("Creating PAD file: my_game.xml"));
  // Without Data/pad-template.xml the PAD file is the empty text plus a CRLF.
  EXPECT_EQ(Raw(app.Root() / "Data/My Game/my_game.xml"), "\r\n");

  app.Write("Data/pad-template.xml", "<size>$pad-sizebytes</size><k>$pad-keywords</k>");
  app.Write("Res/uimages/beep.wav", Text(48, 'b'));
  session.Project.ProjectKeywords = "hacking & more";
  session.Project.ElementTable[1] = {"buttongo", "atool:mail", "button:1"};
  session.Project.ElementTable[1][kElementScriptColumn] = "action:PLAY_SOUND [beep.wav]`";
  session.Project.ElementCount = 1;
  DistroResult r = Build(true);
  ASSERT_TRUE(r.Completed);
  int64_t shippedBytes = 0;
  for (auto& e : fs::recursive_directory_iterator(Distro()))
    if (e.is_regular_file()) shippedBytes += static_cast<int64_t>(e.file_size());
  EXPECT_EQ(r.PadSizeBytes, shippedBytes);
  // $pad-sizebytes takes the size of the build that writes it, and keywords are XML-escaped, &
  // becoming &amp;. A CRLF ends the file.
  EXPECT_EQ(Raw(app.Root() / "Data/My Game/my_game.xml"),
            "<size>" + NumberText(shippedBytes) + "</size><k>hacking &amp; more</k>\r\n");
}

// A second build keeps what the author put in the folder and what the
// earlier build shipped, rewriting only its own files; the old server list
// goes, and lib/ and plugins/ hold the new build's libraries alone.
TEST_F(DistroTest, AuthorsFilesStayThroughTheNextBuild) {
  // Files the build never writes, which must survive it with their bytes.
  const std::pair<const char*, const char*> kept[] = {
      {"manual.pdf", "the author's manual"},
      {"Res/mp3/intro.ogg", "a sound the author added"},
      {"Res/uimages/old.bmp", "a picture an earlier build shipped"},
      {"Data/S/_7_.dat", "an earlier world's servers"},
  };
  for (const auto& [file, text] : kept) app.Write(fs::path("Data/My Game/Distro") / file, text);
  // A file the build does write is rewritten with its own bytes, "menu.bmp" here.
  app.Write("Data/My Game/Distro/Res/uimages/menu.bmp", "an older menu background");
  app.Write("Data/My Game/Distro/Data/S/dns.dat", "an earlier world's names");
  app.Write("Data/My Game/Distro/lib/libQt5Core.so.5", "an older Qt");
  app.Write("Data/My Game/Distro/plugins/imageformats/libqtiff.so", "an older plugin");
  app.Write("qt/libQt6Core.so.6", "Qt 6");
  // The only library reported, so lib/ must end up holding it alone, without the older libQt5Core.
  ui.libraries["trevix"] = {{"libQt6Core.so.6", (app.Root() / "qt/libQt6Core.so.6").string()}};

  const DistroResult r = Build();

  ASSERT_TRUE(r.Completed) << (ui.errors.empty() ? "" : ui.errors[0]);
  for (const auto& [file, text] : kept) EXPECT_EQ(Raw(Distro() / file), text) << file;
  EXPECT_EQ(Raw(Distro() / "Res/uimages/menu.bmp"), "menu.bmp");
  EXPECT_FALSE(fs::exists(Distro() / "Data/S/dns.dat"));  // 254 servers: no world, no list
  EXPECT_EQ(Tree(Distro() / "lib"), std::set<std::string>{"libQt6Core.so.6"});
  // The plugins folder with its older plugin is gone after this build.
  EXPECT_FALSE(fs::exists(Distro() / "plugins"));
  // What ships is what the folder holds, the author's files included.
  int64_t shippedBytes = 0;
  for (auto& e : fs::recursive_directory_iterator(Distro()))
    if (e.is_regular_file()) shippedBytes += static_cast<int64_t>(e.file_size());
  EXPECT_EQ(r.PadSizeBytes, shippedBytes);
  // No links were planted, so none is told as removed.
  EXPECT_TRUE(std::none_of(ui.lines.begin(), ui.lines.end(),
                           [](const Text& l) { return StartsWith(l, "Link removed"); }));
}

// Links left in the folder (or planted there) are removed or replaced,
// never written through; what they point at stays as it was.
TEST_F(DistroTest, PlantedLinksNeverReachOutsideTheFolder) {
  // The files every planted link points at; their bytes and counts must stay unchanged.
  const fs::path outside = app.Root() / "outside";
  app.Write("outside/file.txt", "keep me");
  app.Write("outside/folder/inner.txt", "keep me too");
  struct Link {
    const char* at;
    fs::path to;
  } links[] = {{"Data/My Game/Distro/Data/names.dat", outside / "file.txt"},
               {"Data/My Game/Distro/Res/uimages/menu.bmp", outside / "file.txt"},
               {"Data/My Game/Distro/readme.txt", outside / "file.txt"},
               {"Data/My Game/Distro/Saved", outside / "folder"},
               {"Data/My Game/Distro/Fonts", outside / "folder"},
               {"Data/My Game/Distro/Res/mp3", outside / "folder"},
               {"Data/My Game/my_game.xml", outside / "file.txt"},
               {"Data/My Game/Distro/lib", outside / "folder"}};  // goes; nothing ships in lib/ here
  // Makes each link's parent folders, then a folder link or a file link by what the target is.
  for (const Link& l : links) {
    fs::create_directories((app.Root() / l.at).parent_path());
    if (fs::is_directory(l.to)) fs::create_directory_symlink(l.to, app.Root() / l.at);
    else fs::create_symlink(l.to, app.Root() / l.at);
  }

  ASSERT_TRUE(Build(true).Completed) << (ui.errors.empty() ? "" : ui.errors[0]);

  EXPECT_EQ(Raw(outside / "file.txt"), "keep me");
  EXPECT_EQ(Raw(outside / "folder/inner.txt"), "keep me too");
  EXPECT_EQ(FilesIn(outside), 2);
  EXPECT_EQ(FilesIn(outside / "folder"), 1);
  for (const Link& l : links) {
    SCOPED_TRACE(l.at);
    EXPECT_FALSE(fs::is_symlink(app.Root() / l.at));
    // Each link is replaced by a real entry except lib, which goes entirely because this build
    // ships no libraries.
    EXPECT_EQ(fs::exists(app.Root() / l.at), std::string_view(l.at) != "Data/My Game/Distro/lib");
  }
  EXPECT_EQ(Raw(Distro() / "Res/uimages/menu.bmp"), "menu.bmp");
  EXPECT_EQ(Raw(Distro() / "Data/names.dat"), "Ann Lee\r\nBo Chen\r\n");
  EXPECT_EQ(Raw(Distro() / "Res/mp3/menu.mp3"), Text(1000, 'm'));
  // Removing a link is told by its path inside the package.
  EXPECT_TRUE(ui.Said("Link removed: Res/mp3"));
  // A link the build writes nothing at goes all the same.
  fs::create_symlink(outside / "file.txt", Distro() / "manual.txt");
  ASSERT_TRUE(Build().Completed);
  // symlink_status looks at the link itself, so the test proves the link is gone and not just its
  // target.
  EXPECT_FALSE(fs::exists(fs::symlink_status(Distro() / "manual.txt")));
  EXPECT_EQ(Raw(outside / "file.txt"), "keep me");

  // The whole folder a link: the link goes, the folder it named stays whole.
  fs::remove_all(Distro());
  // The whole package folder is a link. The build removes it and makes a real folder, leaving the
  // target's one file.
  fs::create_directory_symlink(outside / "folder", Distro());
  ASSERT_TRUE(Build().Completed);
  EXPECT_FALSE(fs::is_symlink(Distro()));
  EXPECT_EQ(FilesIn(outside / "folder"), 1);
  EXPECT_EQ(Raw(outside / "folder/inner.txt"), "keep me too");
}

TEST(PadVars, EachVariableAsTheTableSays) {
  // 2000000 bytes give 2000000/1024 = 1953 kilobytes and 2000000/1048576 ≈ 1.907, shown as 1.91
  // megabytes.
  PadFields f{"My Game!", "$19.95", "hacking, hackers", "Short one", "Medium one", "Long one", 2000000};
  // The fields go day, month, year, as the date case shows with its two-digit output.
  const PadDate march5{5, 3, 2026};
  struct Case {
    const char* name;
    std::function<void(PadFields&)> change;
    const char* templateText;
    const char* expected;
  } cases[] = {
      {"sizes", nullptr, "$pad-sizebytes $pad-sizekilobytes $pad-sizemegabytes", "2000000 1953 1.91"},
      {"small size", [](PadFields& x) { x.SizeBytes = 10240; }, "$pad-sizekilobytes $pad-sizemegabytes",
       "010 0.01"},
      {"beyond 32 bits", [](PadFields& x) { x.SizeBytes = 5000000000LL; }, "$pad-sizebytes", "5000000000"},
      {"file names", nullptr, "$pad-padfilename $pad-installerexe", "my_game.xml my_game_d.msi"},
      {"date", nullptr, "$pad-releaseday/$pad-releasemonth/$pad-releaseyear", "05/03/2026"},
      {"cost", nullptr, "$pad-cost", "19.95"},
      {"descriptions", nullptr,
       "$pad-description45|$pad-description450|$pad-description80|"
       "$pad-description250|$pad-description2000",
       "Short one|Medium one|Short one|Medium one|Long one"},
      {"escaped", [](PadFields& x) { x.Keywords = "a & b <c> \"d\""; }, "<k>$pad-keywords</k>",
       "<k>a &amp; b &lt;c&gt; &quot;d&quot;</k>"},
      {"inserted once", [](PadFields& x) { x.ProjectName = "$pad-cost"; }, "$pad-projectname", "$pad-cost"},
      {"no variable", nullptr, "<pad>$pad-unknown $ pad</pad>", "<pad>$pad-unknown $ pad</pad>"},
      {"empty", nullptr, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PadFields x = f;
    if (c.change) c.change(x);
    EXPECT_EQ(ReplacePadVars(c.templateText, x, march5), c.expected);
  }
}

TEST(PadVars, DefaultsAndBaseName) {
  ProjectModel p;
  p.ProjectDescription = "A game";
  p.ProjectDescriptionMedium = "Kept";
  p.ProjectKeywords = "  ";
  // Empty short and long descriptions take the main description, a set medium stays, and blank
  // keywords get "hacking, hackers".
  PadDefaults(p);
  EXPECT_EQ(p.ProjectDescriptionShort, "A game");
  EXPECT_EQ(p.ProjectDescriptionMedium, "Kept");
  EXPECT_EQ(p.ProjectDescriptionLong, "A game");
  EXPECT_EQ(p.ProjectKeywords, "hacking, hackers");
  // Lower-cases the name, turns spaces into underscores and drops other characters, so "Night: Run
  // (II)" becomes night_run_ii.
  EXPECT_EQ(PadBaseName("My Game!"), "my_game");
  EXPECT_EQ(PadBaseName("Night: Run (II)"), "night_run_ii");
}

// Picks the file sharing the longest case-blind prefix with the font, at least three characters.
// Ties go to the one listed first, no match gives 0, and an empty list gives -1.
TEST(FontPicker, PreselectsTheLongestPrefixListedFirst) {
  const std::vector<Text> names = {"arial.ttf", "tahomabd.ttf", "tahoma.ttf", "TIMES.TTF", "verdana.ttf"};
  struct Case {
    const char* font;
    int expected;
  } cases[] = {
      {"Tahoma", 1},     // tahomab and tahoma. differ at 7; at 6 the first listed wins
      {"Times New", 3},  // 5 of "times" in any case
      {"Ve", 0},         // under three characters never matches
      {"Zed Sans", 0},   // nothing in common keeps the first
      {"  ARIAL  ", 0}, {"verdanapro", 4},
  };
  for (const Case& c : cases) EXPECT_EQ(AutoSelectFont(names, c.font), c.expected) << c.font;
  EXPECT_EQ(AutoSelectFont({}, "Tahoma"), -1);
}

// Lists .ttf files in any case, including ones in subfolders, but no .otf. It sorts them without
// case and names each by its file name alone.
TEST_F(DistroTest, FontListTakesTtfFilesOfTheFontsFolderSortedWithoutCase) {
  app.Write("Fonts/b.TTF", "b");
  app.Write("Fonts/A-Zel.ttf", "a");
  app.Write("Fonts/sub/c-zel.Ttf", "c");
  app.Write("Fonts/d-zel.otf", "d");
  std::vector<Text> ours;
  // Keeps only files under the test's root, so fonts listed from any other folder do not change
  // the expected list.
  for (const FontFile& f : FontFileList())
    if (StartsWith(f.Path, app.Root().string())) ours.push_back(f.Name);
  EXPECT_EQ(ours, (std::vector<Text>{"A-Zel.ttf", "b.TTF", "c-zel.Ttf"}));
}

}  // namespace
}  // namespace zel::testing
