// The play screen's load, first activation and keys, on its state.
#include <gtest/gtest.h>

#include <filesystem>

#include "play/keys.h"
#include "script/profiles.h"
#include "script/qonsole_keys.h"
#include "tests/play/play_fixture.h"

namespace zel::test {
namespace {

namespace fs = std::filesystem;

// Drives the play screen's session through LoadPlayScreen, FirstActivation, PreviewPlayKey and the
// Qt key translation, then checks the fields each one leaves on GameSession and PlayState. The
// load test passes a recording PlayScreenBuilders to see which builders run and in what order. The
// activation test writes a real profile to a temporary file and uses the script's result to show
// that the start-up script runs before that profile is read. The key table sets the message box
// and the qonsole focus before each key, then compares every panel flag. Each case builds a fresh
// session, so no case shares state with another.
TEST(PlayLifecycle, LoadStartsAfreshAndCallsTheBuildersInOrder) {
  // Each override appends a tag, with the table slot for dynamics and locks, so one vector compare
  // checks both which builders ran and their order.
  struct Recorder : PlayScreenBuilders {
    std::vector<std::string> calls;
    void LoadTopMenu(GameSession&) override { calls.push_back("top"); }
    void LoadButtonMenu(GameSession&) override { calls.push_back("button"); }
    void PlayGameTrack(GameSession&) override { calls.push_back("music"); }
    void LoadDynamics(GameSession&, int slot) override { calls.push_back("dyn" + std::to_string(slot)); }
    void ApplyQuantumLocks(GameSession&, int slot) override {
      calls.push_back("lock" + std::to_string(slot));
    }
    void LoadHelpPanel(GameSession&) override { calls.push_back("help"); }
    void LoadQuickList(GameSession&) override { calls.push_back("quick"); }
  } builders;
  ProjectModel p = PlayProject();
  p.TopMenuOn = p.ButtonMenuOn = true;
  // Slots 2 and 7 carry the lowercase maindynamic tag and are expected as dyn2/lock2 and
  // dyn7/lock7, each dynamic locked before the next loads. Slot 3's menudynamic tag and slot 5's
  // capitalised tag are expected to be skipped.
  p.DynamicTable[2] = "maindynamic:box";
  p.DynamicTable[3] = "menudynamic:box";
  p.DynamicTable[5] = "MainDynamic:box";  // the tag is matched exactly
  p.DynamicTable[7] = "maindynamic:text";
  PlayView view;
  GameSession s(std::move(p));
  s.SetView(&view);
  // These are stale values as a previous play would leave them; the load must reset OpenToolsList
  // to empty and FirstActivationDone to false.
  s.Screen.OpenToolsList = ":old:";
  s.Screen.FirstActivationDone = true;
  LoadPlayScreen(s, TestMeasures(), builders);
  EXPECT_EQ(builders.calls, (std::vector<std::string>{"top", "button", "music", "dyn2", "lock2", "dyn7",
                                                      "lock7", "help", "quick"}));
  EXPECT_EQ(s.Screen.OpenToolsList, "");
  EXPECT_FALSE(s.Screen.FirstActivationDone);
  EXPECT_EQ(s.Screen.SideMenuPanel.Slot, 1);
  EXPECT_EQ(s.Screen.QuickListCount(), 6) << "the quick list's rows a profile keeps";
}

TEST(PlayLifecycle, FirstActivationRunsTheStartUpScriptBeforeTheProfileOnce) {
  // Adding the process id keeps the temporary profile name distinct between test runs that happen
  // at the same time.
  const fs::path file = fs::temp_directory_path() /
                        ("zel_play_profile_" + std::to_string(::getpid()) + ".vqx");
  GameTables saved;
  saved.RuntimeVariables[1] = {"$log", ""};
  saved.RuntimeVariables[2] = {"$v", "fromprofile"};
  saved.RuntimeVariables[3] = {"$seen", "restored"};
  ASSERT_TRUE(SaveProfile(file.string(), "neo", saved, nullptr));

  PlayView view;
  ProjectModel p = PlayProject();
  // The script copies $v into $seen. If it runs before the profile, $seen gets "before" and the
  // profile then overwrites it with "restored". If it ran after, $seen would read "fromprofile".
  // Row 3 therefore shows the order.
  p.MainLoadScript = "action:OPEN [scanner]`$seen = RETURN [$v]`";
  auto s = LoadedSession(view, std::move(p));
  s->Tables.RuntimeVariables[2] = {"$v", "before"};
  s->Tables.RuntimeVariables[3] = {"$seen", ""};
  s->ProfileFileToLoad = file.string();
  // Set beforehand so the activation can be seen clearing it.
  s->Screen.LockedPositionTools = ":scanner:";
  EXPECT_TRUE(FirstActivation(*s));
  EXPECT_EQ(s->Tables.RuntimeVariables[2][1], "fromprofile");
  EXPECT_EQ(s->Tables.RuntimeVariables[3][1], "restored") << "the script ran before the profile";
  EXPECT_EQ(s->Screen.LockedPositionTools, "");
  EXPECT_FALSE(s->Screen.SelectionFrameVisible);
  EXPECT_GE(view.yields, 2);
  // The open scanner's periodic triggers are queued once, in order.
  EXPECT_EQ(s->Tables.ActionQueue[1], LogTrigger("scanner every1second"));
  EXPECT_EQ(s->Tables.ActionQueue[2], LogTrigger("scanner every60seconds"));
  EXPECT_EQ(s->Tables.ActionQueue[3], "");

  // The queue is emptied and $seen changed, so a second call would show it if the script, the
  // profile load or the trigger queueing ran again.
  s->Tables.ActionQueue.Clear();
  s->Tables.RuntimeVariables[3][1] = "later";
  EXPECT_TRUE(FirstActivation(*s));
  EXPECT_EQ(s->Tables.RuntimeVariables[3][1], "later") << "later activations repeat nothing";
  EXPECT_EQ(s->Tables.ActionQueue[1], "");

  // A profile gone since it was chosen is reported.
  auto again = LoadedSession(view);
  // A path that no longer exists on disk makes FirstActivation return false.
  again->ProfileFileToLoad = (file.string() + ".gone");
  EXPECT_FALSE(FirstActivation(*again));
  // The file is removed only here, so an ASSERT that fails earlier returns before this line and
  // leaves the file behind.
  fs::remove(file);
}

TEST(PlayLifecycle, KeysInTheirOrder) {
  using namespace qkey;
  struct Case {
    const char* name;
    bool box;      // the message box shows
    bool qonsole;  // a qonsole takes keys
    // shift uses the bits ShiftStateOf builds: 1 Shift, 2 Ctrl, 4 Alt. Only the two rows with F12
    // and exactly 1 expect the debug panel; Ctrl+Shift, which is 3, leaves it hidden.
    int code, shift;
    KeyResult result;
    bool debug, help, top, quick, clock, boxAfter, typed;
  } cases[] = {
      {"Shift+F12", false, false, kF12, 1, KeyResult::Handled, true, 0, 0, 0, 0, 0, 0},
      {"F12 alone", false, false, kF12, 0, KeyResult::Handled, false, 0, 0, 0, 0, 0, 0},
      {"Ctrl+Shift+F12", false, false, kF12, 3, KeyResult::Handled, false, 0, 0, 0, 0, 0, 0},
      {"Esc with the box", false, false, 27, 0, KeyResult::Exit, false, 0, 0, 0, 0, 0, 0},
      {"Esc hides the box only", true, false, 27, 0, KeyResult::Handled, false, 0, 0, 0, 0, 0, 0},
      {"F1 hides the box only", true, true, 112, 0, KeyResult::Handled, false, 0, 0, 0, 0, 0, 0},
      {"Shift+F12 with the box", true, false, kF12, 1, KeyResult::Handled, true, 0, 0, 0, 0, 0, 0},
      {"Ctrl+F1", false, false, 112, 2, KeyResult::Handled, false, 1, 0, 0, 0, 0, 0},
      {"F9", false, false, 120, 0, KeyResult::Handled, false, 0, 1, 0, 0, 0, 0},
      {"Shift+F10", false, false, 121, 1, KeyResult::Handled, false, 0, 0, 1, 0, 0, 0},
      {"F11", false, false, 122, 0, KeyResult::Handled, false, 0, 0, 0, 1, 0, 0},
      {"a letter to the qonsole", false, true, kLetterA, 0, KeyResult::Handled, false, 0, 0, 0, 0, 0, 1},
      {"Esc over a qonsole", false, true, 27, 0, KeyResult::Exit, false, 0, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayView view;
    ProjectModel p = PlayProject();
    // Element 8 is a qonsole in the scanner window. Opening scanner gives it a history slot, and
    // that slot's input line shows whether a key was typed.
    AddElement(p, 8, "qonsolescan", "scanner", "qonsole", {"left:240", "top:3000", "width:6000"});
    auto s = LoadedSession(view, std::move(p));
    PlayState& ps = s->Screen;
    OpenToolNamed(*s, "scanner");
    const int slot = ps.QonsoleHistoryIndex(8);
    ASSERT_GT(slot, 0);
    const Text before = ps.QonsoleInputLine[slot];
    // When the box is showing, Esc and F1 only hide it, and nothing is typed even with a qonsole
    // focused, while Shift+F12 still opens the debug panel. When the box is not showing, Esc
    // returns Exit.
    ps.Message.Visible = c.box;
    // A focus index of 8 sends keys to the qonsole; 0 leaves no qonsole focused.
    ps.QonsoleFocusIndex = c.qonsole ? 8 : 0;
    EXPECT_EQ(PreviewPlayKey(*s, c.code, c.shift), c.result);
    EXPECT_EQ(ps.DebugPanelVisible, c.debug);
    EXPECT_EQ((std::array{ps.HelpVisible, ps.TopMenuVisible, ps.QuickListVisible, ps.ClockVisible}),
              (std::array<bool, 4>{c.help, c.top, c.quick, c.clock}));
    EXPECT_EQ(ps.Message.Visible, c.boxAfter);
    EXPECT_EQ(ps.QonsoleInputLine[slot] != before, c.typed);
  }
}

TEST(PlayLifecycle, QtKeysMapToWindowsCodes) {
  // Shifted punctuation maps to the key that produces it: Exclam gives 49 like 1, ParenRight 48
  // like 0, Colon 186. Plus gives 187 on the main keys but 107 with the keypad flag. Key_7 on the
  // keypad gives 103, and an unknown key gives 0.
  struct Case {
    int key;
    bool keypad;
    int code;
  } cases[] = {
      {Qt::Key_A, false, 65},
      {Qt::Key_Z, false, 90},
      {Qt::Key_0, false, 48},
      {Qt::Key_7, true, 103},
      {Qt::Key_F1, false, 112},
      {Qt::Key_F12, false, 123},
      {Qt::Key_Escape, false, 27},
      {Qt::Key_Return, false, 13},
      {Qt::Key_Enter, true, 13},
      {Qt::Key_Backspace, false, 8},
      {Qt::Key_Space, false, 32},
      {Qt::Key_Exclam, false, 49},
      {Qt::Key_ParenRight, false, 48},
      {Qt::Key_Colon, false, 186},
      {Qt::Key_Plus, false, 187},
      {Qt::Key_Plus, true, 107},
      {Qt::Key_Minus, false, 189},
      {Qt::Key_Period, false, 190},
      {Qt::Key_Question, false, 191},
      {Qt::Key_AsciiTilde, false, 192},
      {Qt::Key_BraceLeft, false, 219},
      {Qt::Key_Bar, false, 220},
      {Qt::Key_BracketRight, false, 221},
      {Qt::Key_QuoteDbl, false, 222},
      {Qt::Key_Asterisk, true, 106},
      {Qt::Key_Slash, true, 111},
      {Qt::Key_Period, true, 110},
      {Qt::Key_Left, false, 37},
      {Qt::Key_Down, false, 40},
      {Qt::Key_unknown, false, 0},
  };
  // The Qt key is streamed in hex so that a failing row names its key.
  for (const Case& c : cases) EXPECT_EQ(KeyCodeOf(c.key, c.keypad), c.code) << std::hex << c.key;
  // The modifier bits add up: Ctrl|Alt gives 6, and the keypad modifier adds nothing, so all four
  // together give 7.
  EXPECT_EQ(ShiftStateOf(Qt::ShiftModifier), 1);
  EXPECT_EQ(ShiftStateOf(Qt::ControlModifier | Qt::AltModifier), 6);
  EXPECT_EQ(ShiftStateOf(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::KeypadModifier), 7);
}

}  // namespace
}  // namespace zel::test
