// What a game played in its distribution folder leaves in Saved: its
// players never ship and are never lost, and an author's own entries there
// stay as they are.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>

#include "core/folder_walk.h"
#include "editor/distro_folder.h"
#include "tests/editor/distro_fixture.h"

namespace zel::testing {
namespace {

constexpr fs::perms kReadAndEnter = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                    fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec;

// Every file below a folder with its bytes, and every folder as "<name>/".
std::map<Text, Text> TreeOf(const fs::path& folder) {
  std::map<Text, Text> out;
  if (!fs::exists(folder)) return out;
  for (const auto& e : fs::recursive_directory_iterator(folder)) {
    const Text name = fs::relative(e.path(), folder).string();
    if (e.is_directory()) out[name + "/"] = "";
    else out[name] = Raw(e.path());
  }
  return out;
}

class DistroPlayersTest : public DistroTest {
 protected:
  fs::path TestPlays() const { return app.Root() / "Data" / "My Game" / "Test plays"; }
  void Put(const fs::path& inDistro, std::string_view bytes) {
    app.Write(fs::relative(Distro() / inDistro, app.Root()), Text(bytes));
  }
  void ExpectSaid(std::initializer_list<const char*> lines) {
    for (const char* line : lines) EXPECT_TRUE(ui.Said(line)) << line;
  }
};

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
  EXPECT_EQ(TreeOf(TestPlays()), setAside);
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
    ui = RecordingDistroUi{};
    ui.session = &session;
    ASSERT_TRUE(Build().Completed) << (ui.errors.empty() ? "" : ui.errors[0]);
  };
  play("1");
  fs::create_directories(TestPlays() / "ann 2");
  play("2");
  play("3");

  ExpectSaid({"Test play set aside: Saved/Ann.vqx -> Test plays/Ann 4.vqx",
              "Test play set aside: Saved/Ann -> Test plays/Ann 4"});
  EXPECT_EQ(TreeOf(TestPlays()), (std::map<Text, Text>{{"Ann.vqx", "profile 1"},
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

// Where the players cannot go, the build stops before it writes and says
// why; the play stays in Saved, and what stands in the way is untouched.
TEST_F(DistroPlayersTest, APlayThatCannotBeSetAsideStopsTheBuildAndStays) {
  const fs::path outside = app.Root() / "outside";
  fs::create_directories(outside);
  struct Case {
    const char* what;
    std::function<void()> make;
    const char* why;
    bool asUser = false;
  };
  const std::vector<Case> cases{
      {"a file", [&] { app.Write("Data/My Game/Test plays", "the author's file"); }, "it is not a folder"},
      {"a link to a folder outside", [&] { fs::create_directory_symlink(outside, TestPlays()); },
       "it is not a folder"},
      {"a Saved folder no one may change", [&] { fs::permissions(Distro() / "Saved", kReadAndEnter); },
       "Permission denied", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(TestPlays());
    Put("Saved/Ann.vqx", "ann's profile");
    c.make();
    const auto before = fs::symlink_status(TestPlays()).type();
    ui = RecordingDistroUi{};
    ui.session = &session;

    {
      std::optional<OrdinaryUser> user;
      if (c.asUser) user.emplace(app.Root());
      EXPECT_FALSE(Build().Completed);
    }

    EXPECT_TRUE(ui.Said("STOPPED - could not set aside: Saved/Ann.vqx (" + Text(c.why) + ")"))
        << ui.lines.back();
    ASSERT_EQ(ui.errors.size(), 1u);
    EXPECT_NE(ui.errors[0].find("Nothing was removed."), Text::npos) << ui.errors[0];
    EXPECT_EQ(Raw(Distro() / "Saved/Ann.vqx"), "ann's profile");
    if (before != fs::file_type::not_found) {
      EXPECT_EQ(fs::symlink_status(TestPlays()).type(), before);
    }
    if (before == fs::file_type::regular) {
      EXPECT_EQ(Raw(TestPlays()), "the author's file");
    }
    EXPECT_TRUE(fs::is_empty(outside));
    EXPECT_FALSE(fs::exists(Distro() / "readme.txt"));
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
