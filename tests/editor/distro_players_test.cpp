// What a game played in its distribution folder leaves in Saved: its
// players never ship and are never lost, and an author's own entries there
// stay as they are.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <optional>

#include "core/folder_walk.h"
#include "tests/editor/distro_players_fixture.h"

namespace zel::testing {
namespace {

// A test play, an orphan world, an author's folder that holds a copied
// dns.dat beside notes, and the author's files: the players go to Test
// plays with every byte, each told with where it went; everything else in
// Saved stays, and the package ships no player.
TEST_F(DistroPlayersTest, ATestPlayIsSetAsideWholeAndTheAuthorsEntriesStay) {
  const std::map<Text, Text> players{{"Ann.vqx", "ann's profile"},     {"Ann/dns.dat", "ann's dns"},
                                     {"Ann/_7_.dat", "ann's servers"}, {"Ann/late.txt", "kept"},
                                     {"BOB.VQX", "bob's profile"},     {"Old/_12_.dat", "old servers"},
                                     {"Old/DNS.DAT", "old dns"}};
  const std::map<Text, Text> authors{{"backup/dns.dat", "a copied dns"},
                                     {"backup/my-notes.txt", "notes"},
                                     {"notes.txt", "notes"},
                                     {"Ann.vqx.txt", "not a profile"},
                                     {"_5_.dat", "a server file on its own"},
                                     {"Worlds/_300_.dat", "no octet"},
                                     {"Screens/shot.png", "picture"}};
  for (const auto& [name, bytes] : players) Put(fs::path("Saved") / name, bytes);
  for (const auto& [name, bytes] : authors) Put(fs::path("Saved") / name, bytes);
  Put("SAVED/Cy.Vqx", "cy's profile");
  fs::create_directories(Distro() / "Saved/bob");  // BOB's world, no servers in it yet
  fs::create_directories(Distro() / "Saved/Empty");

  ASSERT_TRUE(Build().Completed) << (ui.errors.empty() ? "" : ui.errors[0]);

  EXPECT_TRUE(ui.Said("Done!"));
  ExpectSaid({"Setting test plays aside in Data/My Game/Test plays",
              "Test play set aside: Saved/Ann.vqx -> Test plays/Ann.vqx",
              "Test play set aside: Saved/Ann -> Test plays/Ann",
              "Test play set aside: Saved/BOB.VQX -> Test plays/BOB.VQX",
              "Test play set aside: Saved/bob -> Test plays/bob",
              "Test play set aside: Saved/Old -> Test plays/Old",
              "Test play set aside: SAVED/Cy.Vqx -> Test plays/Cy.Vqx"});
  std::map<Text, Text> setAside = players;
  for (const char* folder : {"Ann/", "Old/", "bob/"}) setAside[folder] = "";
  setAside["Cy.Vqx"] = "cy's profile";
  EXPECT_EQ(TestPlaysTree(), setAside);
  std::map<Text, Text> left = authors;
  for (const char* folder : {"backup/", "Worlds/", "Screens/", "Empty/"}) left[folder] = "";
  EXPECT_EQ(TreeOf(Distro() / "Saved"), left);
  EXPECT_TRUE(TreeOf(Distro() / "SAVED").empty());
}

// The same player played again after a build, and a name the author took
// in Test plays meanwhile (in another case): every play is kept under a
// name of its own, profile and world together.
TEST_F(DistroPlayersTest, EveryPlayOfOnePlayerIsKeptUnderANameOfItsOwn) {
  auto play = [&](std::string_view round) {
    Put("Saved/Ann.vqx", "profile " + Text(round));
    Put("Saved/Ann/dns.dat", "world " + Text(round));
    NewBuild();
    ASSERT_TRUE(Build().Completed) << (ui.errors.empty() ? "" : ui.errors[0]);
  };
  play("1");
  fs::create_directories(TestPlays() / "ann 2");
  play("2");
  play("3");

  ExpectSaid({"Test play set aside: Saved/Ann.vqx -> Test plays/Ann 4.vqx",
              "Test play set aside: Saved/Ann -> Test plays/Ann 4"});
  EXPECT_EQ(TestPlaysTree(), (std::map<Text, Text>{{"Ann.vqx", "profile 1"},
                                                   {"Ann/", ""},
                                                   {"Ann/dns.dat", "world 1"},
                                                   {"ann 2/", ""},
                                                   {"Ann 3.vqx", "profile 2"},
                                                   {"Ann 3/", ""},
                                                   {"Ann 3/dns.dat", "world 2"},
                                                   {"Ann 4.vqx", "profile 3"},
                                                   {"Ann 4/", ""},
                                                   {"Ann 4/dns.dat", "world 3"}}));
}

// Where a play cannot go, the build stops before it writes and says why
// and where the play lies: whole in Saved, its world, which goes first, put
// back when its profile cannot follow. What stands in the way is untouched.
TEST_F(DistroPlayersTest, APlayThatCannotBeSetAsideStopsTheBuildAndStays) {
  fs::create_directories(Outside());
  const std::map<Text, Text> play{{"Ann.vqx", "ann's profile"}, {"Ann/dns.dat", "ann's dns"}};
  const std::map<Text, Text> profileAlone{{"Ann.vqx", "ann's profile"}};
  const fs::path saved = Distro() / "Saved";
  constexpr fs::perms kStickyForAll = fs::perms::all | fs::perms::sticky_bit;
  struct Case {
    const char* what;
    const std::map<Text, Text>& play;
    std::function<void()> make;
    std::vector<const char*> told;  // the last lines, in order
    const char* box;
    bool asUser = false;
    std::vector<fs::path> othersKeep = {};
  };
  const char* const whole = "The play stays whole in Saved: nothing of it was moved.";
  const std::vector<Case> cases{
      {"Test plays a file",
       play,
       [&] { app.Write("Data/My Game/Test plays", "the author's file"); },
       {"Not moved: Test plays is not a folder", "Test play stays at: Saved/Ann.vqx and Saved/Ann",
        "STOPPED - could not set aside: Saved/Ann"},
       whole},
      {"Test plays a link to a folder outside",
       play,
       [&] { fs::create_directory_symlink(Outside(), TestPlays()); },
       {"Not moved: Test plays is not a folder", "Test play stays at: Saved/Ann.vqx and Saved/Ann",
        "STOPPED - could not set aside: Saved/Ann"},
       whole},
      {"a Saved folder no one may change",
       profileAlone,
       [&] { fs::permissions(saved, kReadAndEnter); },
       {"Not moved: Permission denied", "Test play stays at: Saved/Ann.vqx",
        "STOPPED - could not set aside: Saved/Ann.vqx"},
       whole,
       true},
      {"a Test plays no one may change",
       play,
       [&] {
         fs::create_directories(TestPlays());
         fs::permissions(TestPlays(), kReadAndEnter);
       },
       {"Not moved: its record could not be written in Test plays",
        "Test play stays at: Saved/Ann.vqx and Saved/Ann", "STOPPED - could not set aside: Saved/Ann"},
       whole,
       true},
      {"a world no one may change",
       play,
       [&] { fs::permissions(saved / "Ann", kReadAndEnter); },
       {"Not moved: Permission denied", "Test play stays at: Saved/Ann.vqx and Saved/Ann",
        "STOPPED - could not set aside: Saved/Ann"},
       whole,
       true},
      {"a profile another user keeps in a Saved for all",
       play,
       [&] { fs::permissions(saved, kStickyForAll); },
       {"Test play set aside: Saved/Ann -> Test plays/Ann", "Test play put back: Test plays/Ann -> Saved/Ann",
        "Not moved: Operation not permitted", "Test play stays at: Saved/Ann.vqx and Saved/Ann",
        "STOPPED - could not set aside: Saved/Ann.vqx"},
       "The play stays whole in Saved: its world, moved first, was put back.",
       true,
       {saved, saved / "Ann.vqx"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Only root can give a file to another user.
    if (!c.othersKeep.empty() && ::geteuid() != 0) continue;
    fs::remove_all(TestPlays());
    fs::remove_all(saved);
    Lay(saved, c.play);
    c.make();
    const auto before = fs::symlink_status(TestPlays()).type();
    NewBuild();

    {
      std::optional<OrdinaryUser> user;
      if (c.asUser) user.emplace(app.Root(), c.othersKeep);
      EXPECT_FALSE(Build().Completed);
    }

    EXPECT_EQ(LastSaid(c.told.size()), std::vector<Text>(c.told.begin(), c.told.end()));
    ASSERT_EQ(ui.errors.size(), 1u);
    EXPECT_NE(ui.errors[0].find(c.box), Text::npos) << ui.errors[0];
    EXPECT_EQ(TreeOf(saved), WithFolders(c.play));
    if (before != fs::file_type::not_found) {
      EXPECT_EQ(fs::symlink_status(TestPlays()).type(), before);
    }
    if (before == fs::file_type::regular) {
      EXPECT_EQ(Raw(TestPlays()), "the author's file");
    } else if (before != fs::file_type::symlink) {
      EXPECT_EQ(TestPlaysTree(), (std::map<Text, Text>{}));
    }
    EXPECT_TRUE(fs::is_empty(Outside()));
    EXPECT_FALSE(fs::exists(Distro() / "readme.txt"));
  }
}

// Distro on a file system of its own, as a mount point would put it: no
// play can be moved to Test plays in the project's folder, and each stays
// whole where it was.
TEST_F(DistroPlayersTest, APlayOnAnotherFileSystemThanTestPlaysStaysWhole) {
  fs::create_directories(Distro());
  OwnFileSystem mount(Distro());
  if (!mount.Made()) GTEST_SKIP() << "this machine allows the test no mount of its own";
  const std::map<Text, Text> play{{"Ann.vqx", "ann's profile"}, {"Ann/dns.dat", "ann's dns"}};
  Lay(Distro() / "Saved", play);

  EXPECT_FALSE(Build().Completed);

  EXPECT_EQ(LastSaid(3), (std::vector<Text>{"Not moved: Test plays is on another file system",
                                            "Test play stays at: Saved/Ann.vqx and Saved/Ann",
                                            "STOPPED - could not set aside: Saved/Ann"}));
  ASSERT_EQ(ui.errors.size(), 1u);
  EXPECT_NE(ui.errors[0].find("The play stays whole in Saved: nothing of it was moved."), Text::npos)
      << ui.errors[0];
  EXPECT_EQ(TreeOf(Distro() / "Saved"), WithFolders(play));
  EXPECT_EQ(TestPlaysTree(), (std::map<Text, Text>{}));
}

// A build stopped between the halves of a play left one in Test plays: the
// next build puts the other beside it under its name, whichever half it is,
// and ships nothing of the player. A half that has a whole play beside it,
// a link, a player's whole play in Saved and an author's folder of another
// name are no such half.
TEST_F(DistroPlayersTest, AHalfSetAsidePlayIsJoinedAtTheNextBuildAndNoOtherIs) {
  struct Case {
    const char* what;
    std::map<Text, Text> testPlays, saved;  // before the build
    std::map<Text, Text> testPlaysAfter, savedAfter;
    std::vector<const char*> told;
    // Test plays holds the record that builds keep: every entry there is
    // whole, as the build that set it aside left it.
    bool keptByRecords = false;
  };
  const Text profile = "ann's profile", dns = "ann's dns", note = "the tester's note";
  const std::vector<Case> cases{
      {"its world set aside, not its profile",
       {{"Ann/dns.dat", dns}, {"Ann/note.txt", note}},
       {{"Ann.vqx", profile}},
       {{"Ann/dns.dat", dns}, {"Ann/note.txt", note}, {"Ann.vqx", profile}},
       {},
       {"Test play set aside: Saved/Ann.vqx -> Test plays/Ann.vqx"}},
      {"the same after an earlier play",
       {{"Ann.vqx", "1"}, {"Ann/dns.dat", "1"}, {"Ann 2/dns.dat", dns}},
       {{"Ann.vqx", profile}},
       {{"Ann.vqx", "1"}, {"Ann/dns.dat", "1"}, {"Ann 2/dns.dat", dns}, {"Ann 2.vqx", profile}},
       {},
       {"Test play set aside: Saved/Ann.vqx -> Test plays/Ann 2.vqx"}},
      {"the same in other cases",
       {{"ann.vqx", "1"}, {"ann/dns.dat", "1"}, {"ANN 2/_1_.dat", dns}},
       {{"Ann.VQX", profile}},
       {{"ann.vqx", "1"}, {"ann/dns.dat", "1"}, {"ANN 2/_1_.dat", dns}, {"Ann 2.VQX", profile}},
       {},
       {"Test play set aside: Saved/Ann.VQX -> Test plays/Ann 2.VQX"}},
      {"its profile set aside, not its world, which holds a note",
       {{"Ann.vqx", profile}},
       {{"Ann/dns.dat", dns}, {"Ann/_1_.dat", dns}, {"Ann/note.txt", note}},
       {{"Ann.vqx", profile}, {"Ann/dns.dat", dns}, {"Ann/_1_.dat", dns}, {"Ann/note.txt", note}},
       {},
       {"Test play set aside: Saved/Ann -> Test plays/Ann"}},
      {"the same after an earlier play, the world in another case",
       {{"Ann.vqx", "1"}, {"Ann/dns.dat", "1"}, {"Ann 2.vqx", profile}},
       {{"ann/dns.dat", dns}, {"ann/note.txt", note}},
       {{"Ann.vqx", "1"},
        {"Ann/dns.dat", "1"},
        {"Ann 2.vqx", profile},
        {"ann 2/dns.dat", dns},
        {"ann 2/note.txt", note}},
       {},
       {"Test play set aside: Saved/ann -> Test plays/ann 2"}},
      {"its world set aside beside a numbered play of another",
       {{"Ann 2/dns.dat", "orphan"}, {"Ann/dns.dat", dns}},
       {{"Ann.vqx", profile}},
       {{"Ann 2/dns.dat", "orphan"}, {"Ann/dns.dat", dns}, {"Ann.vqx", profile}},
       {},
       {"Test play set aside: Saved/Ann.vqx -> Test plays/Ann.vqx"}},
      // An older build set profiles aside first; these players' names end
      // in a number, and the worlds of the players of the plain names have
      // lost their profiles.
      {"players whose names end in a number",
       {{"Ann 2.vqx", "2"}, {"Bo 2.vqx", "2"}, {"Cy 2.vqx", "2"}},
       {{"Ann 2/note.txt", note},
        {"Ann 2/dns.dat", "2"},
        {"Ann/dns.dat", "1"},
        {"Bo 2/note.txt", note},
        {"Bo 2/dns.dat", "2"},
        {"Bo/dns.dat", "1"},
        {"Cy 2/note.txt", note},
        {"Cy 2/dns.dat", "2"},
        {"Cy/dns.dat", "1"}},
       {{"Ann 2.vqx", "2"},
        {"Ann 2/note.txt", note},
        {"Ann 2/dns.dat", "2"},
        {"Ann/dns.dat", "1"},
        {"Bo 2.vqx", "2"},
        {"Bo 2/note.txt", note},
        {"Bo 2/dns.dat", "2"},
        {"Bo/dns.dat", "1"},
        {"Cy 2.vqx", "2"},
        {"Cy 2/note.txt", note},
        {"Cy 2/dns.dat", "2"},
        {"Cy/dns.dat", "1"}},
       {},
       {"Test play set aside: Saved/Ann 2 -> Test plays/Ann 2",
        "Test play set aside: Saved/Ann -> Test plays/Ann"}},
      {"a world beside a profile in another case",
       {{"Ann/dns.dat", "1"}, {"ann.VQX", "1"}},
       {{"Ann.vqx", profile}},
       {{"Ann/dns.dat", "1"}, {"ann.VQX", "1"}, {"Ann 2.vqx", profile}},
       {},
       {"Test play set aside: Saved/Ann.vqx -> Test plays/Ann 2.vqx"}},
      {"a link in Test plays",
       {{"Ann", kLinkOutside}},
       {{"Ann.vqx", profile}},
       {{"Ann", kLinkOutside}, {"Ann 2.vqx", profile}},
       {},
       {"Test play set aside: Saved/Ann.vqx -> Test plays/Ann 2.vqx"}},
      {"a whole play in Saved",
       {{"Ann/dns.dat", "1"}},
       {{"Ann.vqx", profile}, {"Ann/dns.dat", dns}},
       {{"Ann/dns.dat", "1"}, {"Ann 2.vqx", profile}, {"Ann 2/dns.dat", dns}},
       {},
       {"Test play set aside: Saved/Ann -> Test plays/Ann 2",
        "Test play set aside: Saved/Ann.vqx -> Test plays/Ann 2.vqx"}},
      {"an author's folder of another name",
       {{"Ann.vqx", profile}},
       {{"Ann 2/note.txt", note}, {"Anna/note.txt", note}},
       {{"Ann.vqx", profile}},
       {{"Ann 2/note.txt", note}, {"Anna/note.txt", note}},
       {}},
      {"a link in Saved",
       {{"Ann.vqx", profile}},
       {{"Ann", kLinkOutside}},
       {{"Ann.vqx", profile}},
       {},
       {"Link removed: Saved/Ann"}},
      {"a world alone in a Test plays kept by records",
       {{"Ann 2/dns.dat", "1"}},
       {{"Ann.vqx", profile}},
       {{"Ann 2/dns.dat", "1"}, {"Ann.vqx", profile}},
       {},
       {"Test play set aside: Saved/Ann.vqx -> Test plays/Ann.vqx"},
       true},
      {"a profile alone in a Test plays kept by records",
       {{"Ann.vqx", profile}},
       {{"Ann/dns.dat", dns}, {"Ann/note.txt", note}},
       {{"Ann.vqx", profile}},
       {{"Ann/dns.dat", dns}, {"Ann/note.txt", note}},
       {},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const fs::path& folder : {TestPlays(), Distro() / "Saved", Outside()}) fs::remove_all(folder);
    app.Write("outside/dns.dat", "outside");
    Lay(TestPlays(), c.testPlays);
    if (c.keptByRecords) {
      const int folder = ::open(TestPlays().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      EXPECT_TRUE(WritePlayRecord(folder, std::nullopt));
      ::close(folder);
    }
    Lay(Distro() / "Saved", c.saved);
    NewBuild();

    ASSERT_TRUE(Build().Completed) << (ui.errors.empty() ? "" : ui.errors[0]);

    for (const char* line : c.told) EXPECT_TRUE(ui.Said(line)) << line;
    EXPECT_EQ(TestPlaysTree(), WithFolders(c.testPlaysAfter));
    EXPECT_EQ(TreeOf(Distro() / "Saved"), WithFolders(c.savedAfter));
    EXPECT_EQ(TreeOf(Outside()), (std::map<Text, Text>{{"dns.dat", "outside"}}));
  }
}

// A folder deeper than a walk goes is named as too deep, not as unreadable.
TEST_F(DistroPlayersTest, AFolderTooDeepToWalkIsNamedSo) {
  fs::path deep = Distro() / "deep";
  for (int i = 0; i < kDeepestWalk + 5; ++i) deep /= "d";
  fs::create_directories(deep);

  EXPECT_FALSE(Build().Completed);

  ASSERT_FALSE(ui.lines.empty());
  EXPECT_TRUE(StartsWith(ui.lines.back(), "STOPPED - too deep to walk (more than 200 folders down): "))
      << ui.lines.back();
  ASSERT_EQ(ui.errors.size(), 1u);
  EXPECT_NE(ui.errors[0].find("too deep"), Text::npos);
  EXPECT_TRUE(fs::exists(deep));
}

}  // namespace
}  // namespace zel::testing
