/*
 * Exercises player profiles and worlds inside a temporary app folder. StartNewGame builds
 * Saved/<player> from the Data/S server files plus the project's custom servers, expands the
 * random-name project variables and writes a scrambled .vqx profile. SaveProfile and LoadProfile
 * round-trip runtime variables, quick-list captions and tool locks through a ProfileScreen. Most
 * tests unscramble the file with PlainLines and count its records, to pin down that line breaks,
 * colons, "=" or control bytes in values, names or captions never yield an extra record. The rest
 * cover unreadable and truncated files and which player and file names are accepted.
 */
#include "script/profiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "core/scrambler.h"
#include "script/player_files.h"
#include "script/variables.h"
#include "script/world.h"
#include "tests/script/harness.h"
#include "tests/script/world_fixture.h"

namespace zel {
namespace {
namespace fs = std::filesystem;
using testing::TempAppFolder;

// Keeps the quick-list captions and lock icons in plain vectors that the tests read directly. The
// screen's indices are 1-based, so each accessor maps i to i-1. at() throws on an index past the
// list, so a load that wrote beyond the screen's counts would fail the test.
class FakeScreen : public ProfileScreen {
 public:
  FakeScreen(std::vector<Text> captions, std::vector<bool> locks)
      : captions_(std::move(captions)), locks_(std::move(locks)) {}
  int QuickListCount() const override { return static_cast<int>(captions_.size()); }
  Text QuickListCaption(int i) const override { return captions_.at(i - 1); }
  void SetQuickListCaption(int i, const Text& c) override { captions_.at(i - 1) = c; }
  int LockIconCount() const override { return static_cast<int>(locks_.size()); }
  bool LockIconShown(int i) const override { return locks_.at(i - 1); }
  void SetLockIconShown(int i, bool shown) override { locks_.at(i - 1) = shown; }

  std::vector<Text> captions_;
  std::vector<bool> locks_;
};

// The profile's lines, unscrambled, as they stand in the file.
std::vector<Text> PlainLines(const std::string& raw) {
  std::vector<Text> out;
  // A profile is scrambled line by line, and a blank line is kept as it is rather than
  // unscrambled.
  for (const Text& line : SplitLines(raw)) out.push_back(line.empty() ? line : UnscrambleLine(line));
  return out;
}

class ProfileTest : public TempAppFolder {
 protected:
  void SetUp() override {
    TempAppFolder::SetUp();
    // The world's starting data: a server file for first octet 10 and a DNS list, both ending in a
    // blank line.
    PutRaw(app_ / "Data" / "S" / "_10_.dat", "ip=10.1.2.3:hostname=alpha.com:admin=A B\r\n\r\n");
    PutRaw(app_ / "Data" / "S" / "dns.dat", "10.1.2.3:alpha.com\r\n\r\n");
    // Filling the name list means any random-name draw gives a "Name<n>" text, so the expansions
    // below can be checked by that prefix.
    for (int i = 1; i <= 13399; ++i) tables_.NameList[i] = "Name" + std::to_string(i);
  }
  GameTables tables_;
  ProjectModel model_;
};

TEST_F(ProfileTest, NewGameWritesWorldAndProfile) {
  model_.CustomServers[3] = "ip=10.0.0.7:hostname=Gate:admin=Zed:os=unix";
  model_.CustomServers[4] = "ip=../../x:hostname=evil.com";  // not an address
  model_.ProjectVariables[1] = {"$agent", "$randomname and $randomname"};
  model_.ProjectVariables[2] = {"$me", "I am $randomplayername"};
  model_.ProjectVariables[3] = {"$short", "$randomshortname"};
  model_.ProjectVariables[5] = {"$cash", "100"};
  // Lock states false and true are written as "unlocked:1" and "locked:2".
  FakeScreen screen({"first", "second"}, {false, true});

  Text path = ProfileFilePath("Bob");
  // The player name is trimmed, so both the profile and $randomplayername see "Bob".
  ASSERT_TRUE(StartNewGame(path, " Bob ", model_, tables_, &screen));

  fs::path world = app_ / "Saved" / "Bob";
  EXPECT_EQ(Raw(world / "_10_.dat"),
            "ip=10.1.2.3:hostname=alpha.com:admin=A B\r\n\r\n"
            "ip=10.0.0.7:hostname=Gate:admin=Zed:os=unix\r\n");
  EXPECT_EQ(Raw(world / "dns.dat"), "10.1.2.3:alpha.com\r\n\r\n10.0.0.7:Gate\r\n../../x:evil.com\r\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(world), fs::directory_iterator()), 2);

  // Runtime rows keep the project rows' numbers, so row 5 stays row 5 even with row 4 empty. Both
  // $randomname uses in one value expand to the same name.
  Text agent = tables_.RuntimeVariables[1][1];
  size_t cut = agent.find(" and ");
  ASSERT_NE(cut, Text::npos);
  EXPECT_EQ(agent.substr(0, cut), agent.substr(cut + 5));
  EXPECT_TRUE(StartsWith(agent, "Name")) << agent;
  EXPECT_EQ(tables_.RuntimeVariables[2][1], "I am Bob");
  EXPECT_TRUE(StartsWith(tables_.RuntimeVariables[3][1], "Name"));
  EXPECT_EQ(tables_.RuntimeVariables[5][0], "$cash");

  std::vector<Text> want = {"playername:Bob",
                            "",
                            "[variables]",
                            "",
                            "user-variable:$agent=" + agent,
                            "user-variable:$me=I am Bob",
                            "user-variable:$short=" + tables_.RuntimeVariables[3][1],
                            "user-variable:$cash=100",
                            "",
                            "[quicklist]",
                            "",
                            "quicklist:first",
                            "quicklist:second",
                            "",
                            "[locked-tools]",
                            "",
                            "unlocked:1",
                            "locked:2",
                            ""};  // the text's own line end, then the writer's
  std::string raw = Raw(app_ / "Saved" / "Bob.vqx");
  // The last record's value ends in its own CRLF, and the writer adds another.
  EXPECT_TRUE(EndsWith(raw, "\r\n\r\n"));
  EXPECT_EQ(PlainLines(raw), want);
  EXPECT_NE(raw.substr(0, 10), "playername");  // scrambled on disk
}

// A name whose world survived its profile gets a fresh world, not one with
// the custom servers added once more.
TEST_F(ProfileTest, NewGameReplacesASurvivingWorldWhole) {
  model_.CustomServers[1] = "ip=20.0.0.7:hostname=Gate";  // an octet Data/S has no file for
  // Three new games in a row under one name must leave the custom server in the world exactly
  // once.
  for (int game = 0; game < 3; ++game)
    ASSERT_TRUE(StartNewGame(ProfileFilePath("Bob"), "Bob", model_, tables_, nullptr));
  fs::path world = app_ / "Saved" / "Bob";
  EXPECT_EQ(Raw(world / "_20_.dat"), "ip=20.0.0.7:hostname=Gate\r\n");
  EXPECT_EQ(Raw(world / "dns.dat"), "10.1.2.3:alpha.com\r\n\r\n20.0.0.7:Gate\r\n");

  // Whatever else the old world held goes too; a link in the world's place
  // is replaced, and what it pointed at is left alone.
  PutRaw(root_ / "outside" / "keep.txt", "mine");
  fs::remove_all(world);
  // The world folder is swapped for a link to a folder outside Saved before the next new game.
  fs::create_directory_symlink(root_ / "outside", world);
  ASSERT_TRUE(StartNewGame(ProfileFilePath("Bob"), "Bob", model_, tables_, nullptr));
  EXPECT_FALSE(fs::is_symlink(world));
  EXPECT_EQ(Raw(root_ / "outside" / "keep.txt"), "mine");
  // The outside folder still holds only its one file, so nothing was written through the link.
  EXPECT_EQ(std::distance(fs::directory_iterator(root_ / "outside"), fs::directory_iterator()), 1);
  EXPECT_EQ(Raw(world / "_20_.dat"), "ip=20.0.0.7:hostname=Gate\r\n");
}

TEST_F(ProfileTest, SaveAndLoadRoundTrip) {
  // Saving trims the name and the value at both ends, and a CRLF inside a value survives the round
  // trip.
  tables_.RuntimeVariables[1] = {" $note ", "  line one\r\nline two  "};
  // A row with an empty name is not saved, so the rows after it come back one row earlier.
  tables_.RuntimeVariables[2] = {"", "lost with its empty name"};
  tables_.RuntimeVariables[3] = {"$eq", "a=b = c"};
  tables_.RuntimeVariables[4] = {"$path", "c://x"};
  tables_.RuntimeVariables[5] = {"$said", "user-variable:$x=1"};
  FakeScreen saved({"alpha", "", "gamma"}, {true, false, true});
  Text path = ProfileFilePath("Bob");
  ASSERT_TRUE(SaveProfile(path, "Bob", tables_, &saved));

  GameTables loaded;
  // Loading replaces the whole variable table, so this row and every row past the saved ones end
  // up empty.
  loaded.RuntimeVariables[7] = {"$fromstartup", "1"};
  FakeScreen screen({"x", "y", "z"}, {false, true, false});
  ASSERT_TRUE(LoadProfile(path, loaded, &screen));
  EXPECT_EQ(loaded.RuntimeVariables[1], (Row2{"$note", "line one\r\nline two"}));
  EXPECT_EQ(loaded.RuntimeVariables[2], (Row2{"$eq", "a=b = c"}));
  EXPECT_EQ(loaded.RuntimeVariables[3], (Row2{"$path", "c:\r\nx"}));
  EXPECT_EQ(loaded.RuntimeVariables[4], (Row2{"$said", "user-variable:$x=1"}));
  EXPECT_EQ(loaded.RuntimeVariables[5], (Row2{}));
  EXPECT_EQ(loaded.RuntimeVariables[7], (Row2{}));
  // Empty captions are restored as empty.
  EXPECT_EQ(screen.captions_, (std::vector<Text>{"alpha", "", "gamma"}));
  EXPECT_EQ(screen.locks_, (std::vector<bool>{true, false, true}));

  // A smaller play screen takes what fits and ignores the rest.
  FakeScreen small({"x"}, {false});
  ASSERT_TRUE(LoadProfile(path, loaded, &small));
  EXPECT_EQ(small.captions_, (std::vector<Text>{"alpha"}));
  EXPECT_EQ(small.locks_, (std::vector<bool>{true}));

  EXPECT_TRUE(LoadProfile("  ", loaded, &small));  // a new game loads nothing
  // The variables loaded earlier are still there.
  EXPECT_EQ(loaded.RuntimeVariables[1][0], "$note");
}

// A value a script made with a bare CR or LF stays one record: it can never
// forge a record of its own.
TEST_F(ProfileTest, LoneLineBreaksInAValueMakeNoNewRecord) {
  // A lone CR or LF in a value stays inside its own record. The file must hold exactly three
  // variable records.
  tables_.RuntimeVariables[1] = {"$note", "a\ruser-variable:$gold=999999"};
  tables_.RuntimeVariables[2] = {"$two", "b\nc\n\rd"};
  tables_.RuntimeVariables[3] = {"$gold", "5"};
  Text path = ProfileFilePath("Bob");
  ASSERT_TRUE(SaveProfile(path, "Bob", tables_, nullptr));
  int records = 0;
  for (const Text& line : PlainLines(Raw(app_ / "Saved" / "Bob.vqx")))
    records += StartsWith(line, "user-variable:");
  EXPECT_EQ(records, 3);

  GameTables loaded;
  ASSERT_TRUE(LoadProfile(path, loaded, nullptr));
  EXPECT_EQ(loaded.RuntimeVariables[1][0], "$note");
  // On load, each lone LF or CR comes back as a CRLF, so "b\nc\n\rd" becomes "b\r\nc\r\n\r\nd".
  EXPECT_EQ(loaded.RuntimeVariables[2], (Row2{"$two", "b\r\nc\r\n\r\nd"}));
  EXPECT_EQ(loaded.RuntimeVariables[3], (Row2{"$gold", "5"}));
  EXPECT_EQ(loaded.RuntimeVariables[4], (Row2{}));
}

// Quick-list captions are texts the player picked: a ":" in one comes back
// whole, and a line break in one never makes a record of its own.
TEST_F(ProfileTest, QuickListCaptionsWithColonsAndBreaksComeBackInOneRecord) {
  // These four captions must give exactly four quick-list records.
  FakeScreen saved({"10.0.0.1:8080", "http://a.b/c", "one\r\nuser-variable:$gold=9", "x\ny"}, {});
  Text path = ProfileFilePath("Bob");
  ASSERT_TRUE(SaveProfile(path, "Bob", tables_, &saved));
  int records = 0;
  for (const Text& line : PlainLines(Raw(app_ / "Saved" / "Bob.vqx")))
    records += StartsWith(line, "quicklist:");
  EXPECT_EQ(records, 4);

  GameTables loaded;
  FakeScreen screen({"", "", "", ""}, {});
  ASSERT_TRUE(LoadProfile(path, loaded, &screen));
  // Colons in a caption come back as typed, but a line break in a caption comes back as "//"
  // rather than a break. No variable is created from caption text.
  EXPECT_EQ(screen.captions_,
            (std::vector<Text>{"10.0.0.1:8080", "http://a.b/c", "one//user-variable:$gold=9", "x//y"}));
  EXPECT_EQ(loaded.RuntimeVariables[1], (Row2{}));
}

TEST_F(ProfileTest, ProfilesAreFoundWhateverTheCaseOfTheirName) {
  tables_.RuntimeVariables[1] = {"$x", "1"};
  // The profile is saved under "Bob.vqx", and the lookup below uses lower case.
  ASSERT_TRUE(SaveProfile(JoinPath(SavedPath(), "Bob.vqx"), "Bob", tables_, nullptr));
  Text path = ProfileFilePath("bob");
  // The path helpers return the file and folder that already exist, in their on-disk case, instead
  // of making a new name.
  EXPECT_EQ(FileNameOfPath(path), "Bob.vqx");
  GameTables loaded;
  ASSERT_TRUE(LoadProfile(path, loaded, nullptr));
  EXPECT_EQ(loaded.RuntimeVariables[1], (Row2{"$x", "1"}));
  fs::create_directories(app_ / "Saved" / "Bob");
  EXPECT_EQ(PlayerWorldFolder("BOB"), (app_ / "Saved" / "Bob").string() + "/");
}

// The names the game gives a player's files, in every case it reads them,
// and the look-alikes it never writes.
TEST(PlayerFileNames, ProfilesAndWorldFilesAreTheNamesTheGameWrites) {
  // Only the last extension is checked, ignoring case, and is removed to give the player. An empty
  // base, another extension, or a bare "vqx" gives "".
  const std::vector<std::pair<const char*, const char*>> profiles{{"Bob.vqx", "Bob"},     {"a.vQx", "a"},
                                                                  {"x.VQX.vqx", "x.VQX"}, {".vqx", ""},
                                                                  {"Bob.vqx.txt", ""},    {"vqx", ""}};
  for (const auto& [file, player] : profiles) EXPECT_EQ(ProfilePlayer(file), player) << file;
  for (const char* world : {"dns.dat", "DNS.DAT", "_1_.dat", "_255_.dat", "_7_.DAT"})
    EXPECT_TRUE(IsWorldFileName(world)) << world;
  // A world file is dns.dat, or _N_.dat with N from 1 to 255 written with no sign or leading zero.
  // Any case is accepted for "dns" and ".dat", and anything after ".dat" is refused.
  for (const char* other : {"_0_.dat", "_256_.dat", "_01_.dat", "__.dat", "_-1_.dat", "_+7_.dat",
                            "_7_.dat.bak", "_1000_.dat", "dns.dat~", "7_.dat", ""})
    EXPECT_FALSE(IsWorldFileName(other)) << other;
  // Every name ServerFileName produces across the octet range must be accepted back.
  for (int octet : {1, 42, kWorldOctets}) EXPECT_TRUE(IsWorldFileName(ServerFileName(octet)));
}

TEST_F(ProfileTest, UnreadableProfileChangesNothing) {
  tables_.RuntimeVariables[1] = {"$keep", "me"};
  FakeScreen screen({"q"}, {true});
  fs::path garbage = app_ / "Saved" / "Eve.vqx";
  const std::string junk = "\x01\x02 not a profile at all\r\nuser-variable:$x=1\r\n";
  PutRaw(garbage, junk);

  // A file that does not read as a profile is refused, and the tables and screen are left as they
  // were.
  EXPECT_FALSE(LoadProfile(garbage.string(), tables_, &screen));
  EXPECT_EQ(tables_.RuntimeVariables[1], (Row2{"$keep", "me"}));
  EXPECT_EQ(screen.captions_, (std::vector<Text>{"q"}));
  // The autosave must not replace the file it could not read.
  EXPECT_FALSE(SaveProfile(garbage.string(), "Eve", tables_, &screen));
  EXPECT_EQ(Raw(garbage), junk);

  PutRaw(app_ / "Saved" / "Empty.vqx", "");
  // An empty file also fails to load, and so does a missing one.
  EXPECT_FALSE(LoadProfile((app_ / "Saved" / "Empty.vqx").string(), tables_, &screen));
  EXPECT_FALSE(LoadProfile((app_ / "Saved" / "Nobody.vqx").string(), tables_, &screen));
  EXPECT_EQ(tables_.RuntimeVariables[1], (Row2{"$keep", "me"}));
  // A missing file holds nothing to protect: the game can still be saved.
  EXPECT_TRUE(SaveProfile((app_ / "Saved" / "Nobody.vqx").string(), "Nobody", tables_, nullptr));
}

TEST_F(ProfileTest, TruncatedProfileRestoresWhatItHolds) {
  tables_.RuntimeVariables[1] = {"$a", "1"};
  tables_.RuntimeVariables[2] = {"$b", "2"};
  Text path = ProfileFilePath("Tess");
  ASSERT_TRUE(SaveProfile(path, "Tess", tables_, nullptr));
  // Cut the file in the middle of the second variable's line.
  std::vector<Text> lines = SplitAll(Raw(path), "\r\n");
  ASSERT_EQ(UnscrambleProfileLine(lines[5]), "user-variable:$b=2");
  // Keeps only the first six characters of the $b line, cutting that record short.
  PutRaw(path, lines[0] + "\r\n\r\n" + lines[2] + "\r\n\r\n" + lines[4] + "\r\n" + lines[5].substr(0, 6));

  GameTables loaded;
  // The load still succeeds, keeps the whole $a record and drops the cut one.
  ASSERT_TRUE(LoadProfile(path, loaded, nullptr));
  EXPECT_EQ(loaded.RuntimeVariables[1], (Row2{"$a", "1"}));
  EXPECT_EQ(loaded.RuntimeVariables[2], (Row2{}));
}

// Variable names a script composed (from RETURN_CHR or what the player typed)
// come back whole and forge nothing; names as every earlier profile holds
// them keep their old record.
TEST_F(ProfileTest, HostileVariableNamesAndValuesComeBackWholeAndForgeNothing) {
  struct Case {
    Text name, value, loadedValue;
    // oldRecord says whether the pair is also stored as the plain line
    // "user-variable:<name>=<value>", with breaks written as "//". Names holding a line break or
    // "=" never are, while names with "%", "//", ":" or control bytes are. loadedValue differs
    // from value only where a lone LF comes back as CRLF.
    bool oldRecord;
  };
  const Case cases[] = {
      {"$g\nuser-variable:$gold", "999999", "999999", false},
      {"$c\r\nuser-variable:$gold=7", "1", "1", false},
      {"$lone\r", "x", "x", false},
      {"$a=b", "c", "c", false},
      {"=$gold", "4", "4", false},
      {"$pct%0A", "p", "p", true},
      {"$coded%0A=", "q", "q", false},
      {"user-variable-coded:$gold%3D", "r", "r", true},
      {"$slash//name", "s", "s", true},
      {"$colon:name", "u:v", "u:v", true},
      {"$val", "1\nuser-variable:$gold=5", "1\r\nuser-variable:$gold=5", true},
      {"$eq", "=$gold=6", "=$gold=6", true},
      {"$ctl\x01\x1f\x95", "\x01\xff", "\x01\xff", true},
  };
  // $gold is set at row 1 to check that no composed name overwrites it.
  tables_.RuntimeVariables[1] = {"$gold", "150"};
  for (size_t i = 0; i < std::size(cases); ++i)
    tables_.RuntimeVariables[static_cast<int>(i) + 2] = {cases[i].name, cases[i].value};
  Text path = ProfileFilePath("Bob");
  ASSERT_TRUE(SaveProfile(path, "Bob", tables_, nullptr));
  std::vector<Text> plain = PlainLines(Raw(path));

  GameTables loaded;
  ASSERT_TRUE(LoadProfile(path, loaded, nullptr));
  EXPECT_EQ(loaded.RuntimeVariables[1], (Row2{"$gold", "150"}));
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.name);
    EXPECT_EQ(loaded.RuntimeVariables[static_cast<int>(i) + 2], (Row2{c.name, c.loadedValue}));
    Text old = "user-variable:" + c.name + "=" + BreaksAsSlashes(c.value);
    EXPECT_EQ(std::count(plain.begin(), plain.end(), old), c.oldRecord ? 1 : 0);
  }
  // No extra row is loaded from any name or value.
  EXPECT_EQ(loaded.RuntimeVariables[static_cast<int>(std::size(cases)) + 2], (Row2{}));
}

// The same attack as a script makes it: a name composed with a line break.
TEST_F(ProfileTest, CreateVariableWithABreakInItsNameForgesNoVariable) {
  auto s = test::FixtureSession();  // $gold = 150
  s->Tables.RuntimeVariables[3] = {"$k", "$"};
  s->Tables.RuntimeVariables[4] = {"$t", "g\nuser-variable:$gold"};  // as RETURN_CHR [10] makes it
  // The two variables join into the name "$g\nuser-variable:$gold", which is given 999999. The
  // loop below finds it by that value.
  ExecuteActionLine(*s, "CREATE_VARIABLE [$k$t] [999999]");
  Text forged;
  for (int i = 1; i <= 2000; ++i)
    if (s->Tables.RuntimeVariables[i][1] == "999999") forged = s->Tables.RuntimeVariables[i][0];
  ASSERT_NE(forged.find('\n'), Text::npos);

  Text path = ProfileFilePath("Bob");
  ASSERT_TRUE(SaveProfile(path, "Bob", s->Tables, nullptr));
  GameTables loaded;
  ASSERT_TRUE(LoadProfile(path, loaded, nullptr));
  int gold = 0, named = 0;
  for (int i = 1; i <= 2000; ++i) {
    gold += loaded.RuntimeVariables[i] == Row2{"$gold", "150"};
    named += loaded.RuntimeVariables[i] == Row2{forged, "999999"};
    // After the load, exactly one $gold remains and it still holds 150. The composed name comes
    // back once, whole, with its own value.
    EXPECT_FALSE(loaded.RuntimeVariables[i][0] == "$gold" && loaded.RuntimeVariables[i][1] != "150");
  }
  EXPECT_EQ(gold, 1);
  EXPECT_EQ(named, 1);
}

TEST_F(ProfileTest, HostileNamesAreRefusedAndWriteNothing) {
  const char* hostile[] = {"",
                           "   ",
                           ".",
                           "..",
                           "../evil",
                           "a/b",
                           "a\\b",
                           "x..y",
                           "tab\tname",
                           "line\r\nbreak",
                           "semi;colon",
                           "star*",
                           "colon:name",
                           "pipe|name",
                           "0123456789012345678901234567890123456789012345678901234567890123456789"};
  model_.CustomServers[1] = "ip=10.0.0.7:hostname=gate";
  for (const char* name : hostile) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(IsSafePlayerName(name));
    // A refused name gives no profile path and no world folder.
    EXPECT_EQ(ProfileFilePath(name), "");
    EXPECT_EQ(PlayerWorldFolder(name), "");
    // The path is built without the checks, so each writer must refuse the name itself and cannot
    // rely on the path helpers.
    Text naive = JoinPath(SavedPath(), Trim(name) + ".vqx");
    EXPECT_FALSE(StartNewGame(naive, name, model_, tables_, nullptr));
    EXPECT_FALSE(SaveProfile(naive, name, tables_, nullptr));
    EXPECT_FALSE(CopyWorldToPlayer(model_, name));
  }
  // Nothing was created: Saved is empty, the root holds only the app folder, and the app folder
  // holds its two entries.
  EXPECT_TRUE(fs::is_empty(app_ / "Saved"));
  EXPECT_EQ(std::distance(fs::directory_iterator(root_), fs::directory_iterator()), 1);
  EXPECT_EQ(std::distance(fs::directory_iterator(app_), fs::directory_iterator()), 2);

  // Names with surrounding or inner spaces, hyphens, apostrophes, underscores and single dots
  // between letters are accepted.
  for (const char* fine : {"Bob", " Anna-Lee O'Neil ", "Zo\xEB", "agent_007", "J.R."})
    EXPECT_TRUE(IsSafePlayerName(fine)) << fine;
}

}  // namespace
}  // namespace zel

// The play-screen state is what a running game's profile saves.
#include "script/playstate.h"

namespace zel {
namespace {

using ProfilePlayState = zel::testing::TempAppFolder;

TEST_F(ProfilePlayState, QuickListAndLocksSurviveSaveAndLoad) {
  GameTables tables;
  PlayState screen;
  // PlayState is passed as the ProfileScreen here. Both screens are given four quick-list rows and
  // three side-menu entries, so every saved row and lock has a place when loaded.
  screen.QuickListRows.assign(4, "");
  screen.SideMenu.resize(3);
  screen.QuickListRows[1] = "ping 10.0.0.1";
  screen.QuickListRows[3] = "scan";
  screen.SideMenu[1].Locked = true;
  tables.RuntimeVariables[1] = {"$gold", "5"};
  Text path = ProfileFilePath("neo");
  ASSERT_TRUE(SaveProfile(path, "neo", tables, &screen));

  PlayState loaded;
  loaded.QuickListRows.assign(4, "");
  loaded.SideMenu.resize(3);
  GameTables back;
  ASSERT_TRUE(LoadProfile(path, back, &loaded));
  EXPECT_EQ(loaded.QuickListRows[1], "ping 10.0.0.1");
  EXPECT_EQ(loaded.QuickListRows[3], "scan");
  // Locks are restored per side-menu entry: entry 0 stays unlocked and entry 1 comes back locked.
  EXPECT_FALSE(loaded.SideMenu[0].Locked);
  EXPECT_TRUE(loaded.SideMenu[1].Locked);
  EXPECT_EQ(back.RuntimeVariables[1][1], "5");
}

}  // namespace
}  // namespace zel
