// Run Simulation's work without its window: the generated world in the
// application folder, the save after it, and what stops a run.
#include <gtest/gtest.h>

#include "editor/run_simulation.h"
#include "editor/world_generation.h"
#include "tests/editor/editor_fixture.h"

namespace zel::testing {
namespace {

// Records the dialog's side and, at each progress line, whether the
// project had been written yet.
struct RecordingView : RunSimulationView {
  // The project's settings file, checked at every progress line to catch a save made before
  // generation ends.
  fs::path settings;
  bool disabled = false;
  int yields = 0;
  std::vector<Text> lines;
  // This becomes true if the settings file exists at any progress line. Each test deletes the file
  // first, so true would mean the save ran before or during generation.
  bool savedDuringGeneration = false;
  void DisableStart() override { disabled = true; }
  void ShowProgress(const Text& text) override {
    lines.push_back(text);
    if (fs::exists(settings)) savedDuringGeneration = true;
  }
  void YieldEvents() override { ++yields; }
};

// Counts the non-blank lines of a world file, one line per generated server.
int LinesIn(const fs::path& file) {
  int n = 0;
  for (const Text& line : SplitLines(Raw(file)))
    if (!Trim(line).empty()) ++n;
  return n;
}

class RunSimulationTest : public EditorTest {
 protected:
  void SetUp() override {
    app.Write("Data/names.dat", "Ann Lee\r\nBo Chen\r\nCy Diaz\r\n");
    app.Write("Data/words.dat", "relay\r\nnorthwind\r\ncab\r\nquarterly\r\n");
    ApplyContinue(session.Project, {"Night Run", "Ann", "", "", ""}, screen);
    view.settings = Settings("Night Run");
  }
  // Generated world files live in Data/S under the application root, not in the project's folder.
  fs::path World(std::string_view file) const { return app.Root() / "Data" / "S" / Text(file); }
  RecordingView view;
};

// Per-octet counts match whole division by the 255 first octets: 5000/255 = 19, 510/255 = 2, and
// 254 gives 0. A count that is not a number also gives 0.
TEST_F(RunSimulationTest, CountGivesServersPerOctetThenTheSave) {
  struct Case {
    const char* count;
    int perOctet;
  } cases[] = {{"5000", 19}, {"510", 2}, {"254", 0}, {"not a number", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    // Each case starts with no settings file and with stale world files, to show whether
    // generation replaces them.
    fs::remove_all(app.Root() / "Data" / "S");
    fs::remove(view.settings);
    app.Write("Data/S/_1_.dat", "ip=1.2.3.4:hostname=old.example\r\n");
    app.Write("Data/S/dns.dat", "1.2.3.4:old.example\r\n");
    view = RecordingView{};
    view.settings = Settings("Night Run");
    session.Project.RandomServerCount = c.count;

    SimulationVerdict v = PrepareSimulation(session, view);

    EXPECT_TRUE(v.Start);
    EXPECT_TRUE(view.disabled);
    EXPECT_FALSE(view.savedDuringGeneration);
    EXPECT_TRUE(fs::exists(view.settings));
    // The run writes no pname.dat and makes no world folder under the project's own folder.
    EXPECT_FALSE(fs::exists(app.Root() / "Data" / "pname.dat"));
    EXPECT_FALSE(fs::exists(app.Root() / "Data" / "Night Run" / "S"));
    // When no servers are generated there are no progress lines, no dns.dat, and the stale _1_.dat
    // stays untouched.
    if (c.perOctet == 0) {
      EXPECT_TRUE(view.lines.empty());
      EXPECT_FALSE(fs::exists(World("dns.dat")));
      EXPECT_EQ(Raw(World("_1_.dat")), "ip=1.2.3.4:hostname=old.example\r\n");
      continue;
    }
    // There is one progress line per first octet from 1 to 255. The yields must cover each octet
    // and at least two more.
    ASSERT_EQ(view.lines.size(), 255u);
    EXPECT_EQ(view.lines.front(), "GENERATING RANDOM SERVERS - 1.*.*.*");
    EXPECT_EQ(view.lines.back(), "GENERATING RANDOM SERVERS - 255.*.*.*");
    EXPECT_GE(view.yields, 255 + 2);
    for (int i : {1, 128, 255}) {
      EXPECT_EQ(LinesIn(World("_" + std::to_string(i) + "_.dat")), c.perOctet) << i;
    }
    // The stale record is gone from _1_.dat, and dns.dat holds one line per server: 255 times the
    // per-octet count.
    EXPECT_EQ(Raw(World("_1_.dat")).find("old.example"), Text::npos);
    EXPECT_EQ(LinesIn(World("dns.dat")), 255 * c.perOctet);
  }
}

TEST_F(RunSimulationTest, AMissingListGeneratesNothingAndStillStarts) {
  for (const char* missing : {"Data/words.dat", "Data/names.dat"}) {
    SCOPED_TRACE(missing);
    // SetUp is rerun so the list removed in the previous turn is written again before the other
    // one is removed.
    SetUp();
    fs::remove(app.Root() / missing);
    fs::remove_all(app.Root() / "Data" / "S");
    view.lines.clear();
    SimulationVerdict v = PrepareSimulation(session, view);
    EXPECT_TRUE(v.Start);
    // Missing either list gives only the kWordListsMissing line, with no world files, but the save
    // and the start still happen.
    EXPECT_EQ(view.lines, std::vector<Text>{kWordListsMissing});
    EXPECT_FALSE(fs::exists(World("_1_.dat")));
    EXPECT_TRUE(fs::exists(view.settings));
  }
}

TEST_F(RunSimulationTest, AHugeCountIsCappedAtTheWorldsSize) {
  session.Project.RandomServerCount = "99999999";
  SimulationVerdict v = PrepareSimulation(session, view);
  EXPECT_TRUE(v.Start);
  // The first line is kServersCapped and the other 255 are the octet lines, so 256 in all. Each
  // octet then holds kMaxServersPerOctet servers.
  ASSERT_EQ(view.lines.size(), 256u);
  EXPECT_EQ(view.lines.front(), kServersCapped);
  EXPECT_EQ(LinesIn(World("_7_.dat")), kMaxServersPerOctet);
}

TEST_F(RunSimulationTest, NoProjectOrAFailedSaveStartsNothing) {
  // A session with no project open is refused with kNoProjectOpen before anything is made under
  // Data/S.
  EditorSession none{&device};
  SimulationVerdict v = PrepareSimulation(none, view);
  EXPECT_FALSE(v.Start);
  EXPECT_EQ(v.Message, kNoProjectOpen);
  EXPECT_FALSE(fs::exists(World("")));

  // A file where the project's folder goes: the save cannot write.
  app.Write("Data/Night Run", "in the way");
  // The count "0" skips generation, so the refusal comes from the failed save alone.
  session.Project.RandomServerCount = "0";
  v = PrepareSimulation(session, view);
  EXPECT_FALSE(v.Start);
  EXPECT_TRUE(v.Critical);
  EXPECT_EQ(v.Message, kSimulationNotSaved);

  // A scrambled project is never written: it runs from its own file.
  session.Project.SettingsScrambled = true;
  v = PrepareSimulation(session, view);
  EXPECT_TRUE(v.Start);
  EXPECT_TRUE(v.Message.empty());
}

}  // namespace
}  // namespace zel::testing
