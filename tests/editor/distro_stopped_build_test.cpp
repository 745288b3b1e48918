// A build killed while it sets test plays aside, and the build after it:
// the play the killed build was moving is finished as its record says,
// never joined by names to a whole entry that an earlier build set aside,
// and whatever stands in the way of the record stops the build with
// nothing lost.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <optional>
#include <set>

#include "script/player_files.h"
#include "tests/editor/distro_players_fixture.h"

namespace zel::testing {
namespace {

// What a play's files hold names it: its profile "profile of <id>", its
// world's dns.dat "world of <id>".
Text ProfileBytes(std::string_view id) { return "profile of " + Text(id); }
Text WorldBytes(std::string_view id) { return "world of " + Text(id); }

// A player's profile and world in Saved, or a world alone, beside `more`.
std::map<Text, Text> PlayIn(std::string_view player, std::string_view id, std::map<Text, Text> more = {}) {
  more[Text(player) + ".vqx"] = ProfileBytes(id);
  more[Text(player) + "/dns.dat"] = WorldBytes(id);
  return more;
}
std::map<Text, Text> WorldIn(std::string_view player, std::string_view id, std::map<Text, Text> more = {}) {
  more[Text(player) + "/dns.dat"] = WorldBytes(id);
  return more;
}

// The bytes of each file of trees as TreeOf gives them.
std::multiset<Text> FileBytes(std::initializer_list<const std::map<Text, Text>*> trees) {
  std::multiset<Text> out;
  for (const auto* tree : trees)
    for (const auto& [name, bytes] : *tree)
      if (name.back() != '/') out.insert(bytes);
  return out;
}

Text TopName(const Text& path) { return path.substr(0, path.find('/')); }

// The progress list as the build tells it, until the line it is killed at.
struct KillingUi : RecordingDistroUi {
  size_t killAt = 0;
  int toldTo = -1;
  void ShowProgress(const Text& text) override {
    RecordingDistroUi::ShowProgress(text);
    if (lines.size() != killAt) return;
    if (::write(toldTo, text.data(), text.size()) != static_cast<ssize_t>(text.size())) ::_exit(3);
    ::kill(::getpid(), SIGKILL);
  }
};

// A Saved as earlier builds found it in turn, each setting it aside whole,
// what the author then removed from Test plays by hand, and the Saved the
// killed build finds; after the build that follows, the plays (by id) whose
// profile lies beside its world, the worlds that lie alone, and the
// author's entries, which stay in Saved.
struct StoppedBuildCase {
  const char* what;
  std::vector<std::map<Text, Text>> earlier;
  std::vector<Text> removedByHand;
  std::map<Text, Text> saved;
  std::vector<Text> plays, orphans;
  std::map<Text, Text> authors = {};
};

class DistroStoppedBuildTest : public DistroPlayersTest {
 protected:
  struct Folders {
    std::map<Text, Text> testPlays, saved;
  };
  Folders Now() const { return {TreeOf(TestPlays()), TreeOf(Distro() / "Saved")}; }
  void Restore(const Folders& folders) {
    fs::remove_all(TestPlays());
    fs::remove_all(Distro() / "Saved");
    Lay(TestPlays(), folders.testPlays);
    Lay(Distro() / "Saved", folders.saved);
  }
  // The state of the case as the killed build finds it.
  void LayCase(const StoppedBuildCase& c) {
    fs::remove_all(TestPlays());
    fs::remove_all(Distro() / "Saved");
    for (const auto& saved : c.earlier) {
      Lay(Distro() / "Saved", saved);
      NewBuild();
      ASSERT_TRUE(Build().Completed);
    }
    for (const Text& name : c.removedByHand) fs::remove_all(TestPlays() / name);
    Lay(Distro() / "Saved", c.saved);
    Lay(Distro() / "Saved", c.authors);
  }
  std::optional<Text> BuildKilledAt(size_t line);
  // From `before`, a build killed as it tells `line`; false when it never does.
  bool BuildKilledAt(std::string_view line, const Folders& before) {
    for (size_t at = 1;; ++at) {
      Restore(before);
      const std::optional<Text> told = BuildKilledAt(at);
      if (!told) return false;
      if (*told == line) return true;
    }
  }
  PlayRecord Record() const {
    const int folder = ::open(TestPlays().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const PlayRecord record = ReadPlayRecord(folder);
    if (folder >= 0) ::close(folder);
    return record;
  }
  void ExpectNextBuildMakesEachPlayWhole(const StoppedBuildCase& c, const std::multiset<Text>& laid);
};

// The real build in a child process, which SIGKILL ends as it tells its
// `line`-th progress line: that line, or nothing when it ended before.
std::optional<Text> DistroStoppedBuildTest::BuildKilledAt(size_t line) {
  int told[2];
  if (::pipe2(told, O_CLOEXEC) != 0) {
    ADD_FAILURE() << "no pipe";
    return std::nullopt;
  }
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(told[0]);
    KillingUi killing;
    killing.session = &session;
    killing.killAt = line;
    killing.toldTo = told[1];
    BuildDistribution(session, DistroOptions{}, killing);
    ::_exit(0);
  }
  ::close(told[1]);
  Text text;
  char buffer[512];
  for (ssize_t n; (n = ::read(told[0], buffer, sizeof buffer)) != 0;)
    if (n > 0) text.append(buffer, static_cast<size_t>(n));
    else if (errno != EINTR) break;
  ::close(told[0]);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return text;
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the build in the child failed: " << status;
  return std::nullopt;
}

// Every profile beside its own world in Test plays, orphan worlds alone,
// the author's entries where they were, every byte laid once, none in the
// package, and the record saying that nothing moves.
void DistroStoppedBuildTest::ExpectNextBuildMakesEachPlayWhole(const StoppedBuildCase& c,
                                                               const std::multiset<Text>& laid) {
  NewBuild();
  ASSERT_TRUE(Build().Completed) << (ui.errors.empty() ? "" : ui.errors[0]);
  const std::map<Text, Text> testPlays = TestPlaysTree(), saved = TreeOf(Distro() / "Saved");
  EXPECT_EQ(saved, WithFolders(c.authors));
  EXPECT_EQ(FileBytes({&testPlays, &saved}), laid);
  std::map<Text, Text> placeOf;
  for (const auto& [path, bytes] : testPlays) placeOf[bytes] = path;
  for (const Text& id : c.plays) {
    const Text profile = placeOf[ProfileBytes(id)], world = TopName(placeOf[WorldBytes(id)]);
    EXPECT_TRUE(!world.empty() && SamePlayerName(ProfilePlayer(profile), world))
        << id << "'s profile lies at \"" << profile << "\", its world at \"" << world << "\"";
  }
  for (const Text& id : c.orphans) {
    const Text world = TopName(placeOf[WorldBytes(id)]);
    EXPECT_FALSE(world.empty()) << id;
    for (const auto& [path, bytes] : testPlays)
      EXPECT_FALSE(SamePlayerName(ProfilePlayer(path), world))
          << "\"" << path << "\" beside the orphan " << id;
  }
  for (const auto& e : fs::recursive_directory_iterator(Distro())) {
    if (e.path().lexically_relative(Distro()).begin()->string() == "Saved") continue;
    EXPECT_FALSE(e.is_regular_file() && laid.count(Raw(e.path()))) << "shipped: " << e.path();
  }
  EXPECT_EQ(Record().state, PlayRecord::State::Idle);
}

// Killed at each progress line in turn, and just before each rename that
// sets a half aside (the state that line's kill leaves, that rename undone),
// until the build ends before the line.
TEST_F(DistroStoppedBuildTest, TheNextBuildFinishesThePlayAKilledBuildWasMovingAndJoinsNoOther) {
  const Text note = "the author's note";
  const std::vector<StoppedBuildCase> cases{
      {"Cy's world set aside whole without its profile, then Cy plays again",
       {WorldIn("Cy", "the first cy")},
       {},
       PlayIn("Cy", "cy", WorldIn("Bo", "bo")),
       {"cy"},
       {"the first cy", "bo"}},
      {"the author's folder Saved/Ann 2 beside an earlier play of Ann",
       {PlayIn("Ann", "the first ann")},
       {},
       PlayIn("Ann", "ann"),
       {"the first ann", "ann"},
       {},
       {{"Ann 2/note.txt", note}}},
      {"a player named Ann 2 beside an earlier play of Ann",
       {PlayIn("Ann", "the first ann")},
       {},
       PlayIn("Ann", "ann", PlayIn("Ann 2", "the player ann 2")),
       {"the first ann", "ann", "the player ann 2"},
       {}},
      {"a gap the author made in the numbers, and a world whose profile he removed",
       {PlayIn("Ann", "ann 1"), PlayIn("Ann", "ann 2"), PlayIn("Ann", "ann 3")},
       {"Ann 2", "Ann 2.vqx", "Ann 3.vqx"},
       PlayIn("Ann", "ann 4"),
       {"ann 1", "ann 4"},
       {"ann 3"}},
  };
  constexpr std::string_view kSetAside = "Test play set aside: ";
  for (const StoppedBuildCase& c : cases) {
    SCOPED_TRACE(c.what);
    LayCase(c);
    if (HasFatalFailure()) return;
    const Folders before = Now();
    const std::map<Text, Text> plays = TestPlaysTree();
    const std::multiset<Text> laid = FileBytes({&plays, &before.saved});
    for (size_t line = 1;; ++line) {
      Restore(before);
      const std::optional<Text> told = BuildKilledAt(line);
      {
        SCOPED_TRACE("killed at line " + std::to_string(line) + ": " + told.value_or("(not reached)"));
        ExpectNextBuildMakesEachPlayWhole(c, laid);
      }
      if (!told) break;
      if (!StartsWith(*told, kSetAside)) continue;
      const Text rename = told->substr(kSetAside.size());
      const size_t arrow = rename.find(" -> ");
      Restore(before);
      BuildKilledAt(line);
      fs::rename(TestPlays().parent_path() / rename.substr(arrow + 4), Distro() / rename.substr(0, arrow));
      SCOPED_TRACE("killed before the rename " + rename);
      ExpectNextBuildMakesEachPlayWhole(c, laid);
    }
  }
}

// A build killed between the renames of Ann's play, and then something in
// the way of its record: the next build stops before it writes, says why,
// and leaves every half where it lies; once the author mends it, the build
// after makes the play whole. A record no build can use is mended as its
// box says: the half left in Saved moved beside the other by hand, and an
// empty file left in the record's place.
TEST_F(DistroStoppedBuildTest, WhatStandsInTheRecordsWayStopsTheBuildAndLosesNothing) {
  const Text note = "the author's note";
  const std::map<Text, Text> saved = PlayIn("Ann", "ann", {{"Bo/note.txt", note}});
  const fs::path record = TestPlays() / kPlayRecordName;
  const Text recordLine = "STOPPED - could not use: Data/My Game/Test plays/.zelvorn-test-plays (";
  const auto writeRecord = [&](const PlayMove& move) {
    const int folder = ::open(TestPlays().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    EXPECT_TRUE(WritePlayRecord(folder, move));
    ::close(folder);
  };
  const auto followAdvice = [&] {
    fs::rename(Distro() / "Saved/Ann.vqx", TestPlays() / "Ann.vqx");
    fs::remove(record);
    app.Write(fs::relative(record, app.Root()), "");
  };
  struct Case {
    const char* what;
    std::function<void()> make;
    Text told;  // the last line
    std::function<void()> mend;
    bool asUser = false;
    // Kept by another user: the world then goes back to Ann's profile.
    std::vector<fs::path> othersKeep = {};
  };
  const std::vector<Case> cases{
      {"the record a link to a file outside",
       [&] {
         fs::copy_file(record, Outside() / "record");
         fs::remove(record);
         fs::create_symlink(Outside() / "record", record);
       },
       recordLine + "it is a link)", followAdvice},
      {"the record a FIFO",
       [&] {
         fs::remove(record);
         ::mkfifo(record.c_str(), 0666);
       },
       recordLine + "it is not a file)", followAdvice},
      {"the record another program's file",
       [&] { app.Write(fs::relative(record, app.Root()), "zelvorn test plays 2\r\n"); },
       recordLine + "it is not a record of this editor's)", followAdvice},
      {"the record naming a half outside Saved",
       [&] {
         writeRecord({"Saved", "../../outside", "Ann", "Ann.vqx", "Ann.vqx"});
       },
       recordLine + "it names no play as a build writes one)", followAdvice},
      {"the record naming halves of two players",
       [&] {
         writeRecord({"Saved", "Bo", "Bo", "Ann.vqx", "Ann.vqx"});
       },
       recordLine + "it names no play as a build writes one)", followAdvice},
      {"Test plays read-only", [&] { fs::permissions(TestPlays(), kReadAndEnter); },
       "STOPPED - could not set aside: Saved/Ann.vqx", [&] { fs::permissions(TestPlays(), fs::perms::all); },
       true},
      {"Test plays swapped for a link to a folder outside",
       [&] {
         fs::rename(TestPlays(), app.Root() / "moved");
         fs::create_directory_symlink(Outside(), TestPlays());
       },
       "STOPPED - could not set aside: Saved/Ann.vqx",
       [&] {
         fs::remove(TestPlays());
         fs::rename(app.Root() / "moved", TestPlays());
       }},
      {"Ann's profile kept by another user in a Saved for all",
       [&] { fs::permissions(Distro() / "Saved", fs::perms::all | fs::perms::sticky_bit); },
       "STOPPED - could not set aside: Saved/Ann.vqx",
       [&] { fs::permissions(Distro() / "Saved", fs::perms::all); },
       true,
       {Distro() / "Saved", Distro() / "Saved/Ann.vqx"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Only root can give a file to another user.
    if (!c.othersKeep.empty() && ::geteuid() != 0) continue;
    for (const fs::path& folder : {TestPlays(), Distro(), Outside()}) fs::remove_all(folder);
    app.Write("outside/dns.dat", "outside");
    Lay(Distro() / "Saved", saved);
    ASSERT_TRUE(BuildKilledAt("Test play set aside: Saved/Ann -> Test plays/Ann", Now()));
    ASSERT_EQ(Record().state, PlayRecord::State::Moving);
    c.make();
    const std::map<Text, Text> outside = TreeOf(Outside());
    NewBuild();

    {
      std::optional<OrdinaryUser> user;
      if (c.asUser) user.emplace(app.Root(), c.othersKeep);
      EXPECT_FALSE(Build().Completed);
    }

    EXPECT_EQ(LastSaid(1), std::vector<Text>{c.told});
    ASSERT_EQ(ui.errors.size(), 1u);
    const bool putBack = !c.othersKeep.empty();
    EXPECT_EQ(ui.Said("Test play put back: Test plays/Ann -> Saved/Ann"), putBack);
    EXPECT_EQ(
        TreeOf(Distro() / "Saved"),
        WithFolders(putBack ? saved
                            : std::map<Text, Text>{{"Ann.vqx", ProfileBytes("ann")}, {"Bo/note.txt", note}}));
    EXPECT_EQ(TreeOf(Outside()), outside);
    EXPECT_FALSE(fs::exists(Distro() / "readme.txt"));
    // The play whole in Saved again, nothing is left to finish.
    if (putBack) {
      EXPECT_EQ(Record().state, PlayRecord::State::Idle);
    }
    c.mend();
    const bool leftToTheBuild = fs::exists(Distro() / "Saved/Ann.vqx");
    std::map<Text, Text> testPlays = putBack ? std::map<Text, Text>{} : WorldIn("Ann", "ann");
    if (!leftToTheBuild) testPlays["Ann.vqx"] = ProfileBytes("ann");
    EXPECT_EQ(TestPlaysTree(), WithFolders(testPlays));
    NewBuild();

    ASSERT_TRUE(Build().Completed) << (ui.errors.empty() ? "" : ui.errors[0]);

    EXPECT_EQ(ui.Said("Test play set aside: Saved/Ann.vqx -> Test plays/Ann.vqx"), leftToTheBuild);
    EXPECT_EQ(TestPlaysTree(),
              WithFolders({{"Ann/dns.dat", WorldBytes("ann")}, {"Ann.vqx", ProfileBytes("ann")}}));
    EXPECT_EQ(TreeOf(Distro() / "Saved"), WithFolders({{"Bo/note.txt", note}}));
  }
}

// Saved spelled anew by the author after a build was killed between the
// renames of Ann's play: the next build finds the profile there all the same
// and puts it beside its world.
TEST_F(DistroStoppedBuildTest, ARecordedPlayIsFinishedFromSavedSpelledAnew) {
  Lay(Distro() / "Saved", PlayIn("Ann", "ann"));
  ASSERT_TRUE(BuildKilledAt("Test play set aside: Saved/Ann -> Test plays/Ann", Now()));
  ASSERT_EQ(Record().state, PlayRecord::State::Moving);
  fs::rename(Distro() / "Saved", Distro() / "SAVED");
  NewBuild();

  ASSERT_TRUE(Build().Completed) << (ui.errors.empty() ? "" : ui.errors[0]);

  EXPECT_TRUE(ui.Said("Test play set aside: SAVED/Ann.vqx -> Test plays/Ann.vqx"));
  EXPECT_EQ(TestPlaysTree(), WithFolders(PlayIn("Ann", "ann")));
  EXPECT_EQ(Record().state, PlayRecord::State::Idle);
}

// A build killed while it wrote its record left the record's temporary,
// whole or in part: it is never read, and goes with the next record put.
TEST_F(DistroStoppedBuildTest, ARecordsTemporaryIsNeverRead) {
  const Text note = "the author's note";
  Lay(Distro() / "Saved", PlayIn("Ann", "ann", {{"Bo/note.txt", note}}));
  fs::create_directories(TestPlays());
  const int folder = ::open(TestPlays().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // As the put that was killed would have left it: a record that moves the
  // author's folder, under the temporary's name.
  ASSERT_TRUE(WritePlayRecord(folder, PlayMove{"Saved", "Bo", "Bo 7", "", ""}));
  ::close(folder);
  const fs::path temporary = TestPlays() / "..zelvorn-test-plays.zelvorn-put-a1b2c3d4e5f6";
  fs::rename(TestPlays() / kPlayRecordName, temporary);

  ASSERT_TRUE(Build().Completed) << (ui.errors.empty() ? "" : ui.errors[0]);

  EXPECT_EQ(TestPlaysTree(), WithFolders(PlayIn("Ann", "ann")));
  EXPECT_EQ(TreeOf(Distro() / "Saved"), WithFolders({{"Bo/note.txt", note}}));
  EXPECT_EQ(Record().state, PlayRecord::State::Idle);
  EXPECT_FALSE(fs::exists(temporary));
}

}  // namespace
}  // namespace zel::testing
