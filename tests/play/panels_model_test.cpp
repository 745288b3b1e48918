// The rules of the top menu, help panel, clock, game music and action queue
// that need no widgets.
#include <gtest/gtest.h>

#include "play/panels_model.h"
#include "play/top_menu_model.h"
#include "tests/game/harness.h"
#include "tests/play/play_fixture.h"

namespace zel::test {
namespace {

using testing::TempApp;

// Captions with their item lists as "caption{tag}".
std::vector<std::string> Shape(const std::vector<TopMenuCaption>& captions) {
  // Checks the rules behind the play screen's panels that need no widgets. These cover parsing the
  // top-menu definition into captions and items, drop-down layout in twips and command words, help
  // topics, the twelve-hour clock text, the game-music rotation, and the action queue that
  // periodic tool triggers fill and the pump drains. Shape and Rows flatten parsed menus into
  // strings so each case is a single vector compare. The GameMusic fixture gives a bare session a
  // logging media device and a map of options, then reads back the file each PlayGameTrack call
  // opens. The queue tests read slots 1 to 89.
  std::vector<std::string> out;
  for (const auto& c : captions) out.push_back(c.Caption + "{" + c.Tag + "}");
  return out;
}

// Items as "caption=command", a separator as "|".
std::vector<std::string> Rows(std::string_view tag) {
  std::vector<std::string> out;
  // A separator prints as "|" followed by its command, so a separator that wrongly carried a
  // command would show it.
  for (const auto& i : DropDownItems(tag))
    out.push_back(i.Separator ? "|" + i.Command : i.Caption + "=" + i.Command);
  return out;
}

TEST(TopMenuGrammar, DefinitionsGiveCaptionsAndItems) {
  // There are 100 fields in hundred: the caption, -Last and 98 x items. Parsing stops at field 100
  // while that list is still open, so the list is dropped and only Menu{} remains. In kept, the
  // empty 100th field ends the list in time, keeping its 98 items, and -y in field 101 is never
  // read.
  std::string hundred = "Menu//-Last=exit", kept = hundred, keptTag = "-Last=exit:";
  for (int f = 3; f <= 100; ++f) hundred += "//-x";  // the 100th field is an item
  for (int f = 3; f <= 99; ++f) kept += "//-x", keptTag += "-x:";
  kept += "////-y";  // the 100th field is empty, the 101st never read
  const struct {
    const char* name;
    std::string definition;
    std::vector<std::string> captions;
  } cases[] = {
      {"default",
       "File//-Exit=exit//Edit//-Cut=cut//-Copy=copy//-Paste=paste",
       {"File{-Exit=exit:}", "Edit{-Cut=cut:-Copy=copy:-Paste=paste:}"}},
      {"game", "Game//-Scan=OPEN [Scanner]//-//-Quit=exit", {"Game{-Scan=OPEN [Scanner]:-:-Quit=exit:}"}},
      {"colons split too, blanks trimmed",
       " Game : -Scan = OPEN [x] :: Help ",
       {"Game{-Scan = OPEN [x]:}", "Help{}"}},
      {"items before the first caption never show", "-Lost=exit//File//-Exit=exit", {"File{-Exit=exit:}"}},
      {"a caption without items", "Empty//File//-Exit=exit", {"Empty{}", "File{-Exit=exit:}"}},
      {"an empty field ends the list", "File//-A//-//-B", {"File{-A:-:-B:}"}},
      {"only separators", "//::////:", {}},
      {"cut after field 100: the last list is lost", hundred, {"Menu{}"}},
      {"an empty 100th field keeps it", kept, {"Menu{" + keptTag + "}"}},
  };
  // Both "//" and ":" split fields, and each field is trimmed. For example, " Game : -Scan = OPEN
  // [x] :: Help " gives Game with one item and an empty Help. Items are stored in their caption's
  // Tag as "-text:" entries.
  for (const auto& c : cases) EXPECT_EQ(Shape(ParseTopMenu(c.definition)), c.captions) << c.name;

  // 300 fields in give 100 captions out, so parsing reads no more than 100 fields.
  std::string many;
  for (int f = 1; f <= 300; ++f) many += "C" + std::to_string(f) + "//";
  EXPECT_EQ(ParseTopMenu(many).size(), 100u) << "300 fields";
}

TEST(TopMenuGrammar, DropDownRows) {
  EXPECT_EQ(Rows("-Scan=OPEN [Scanner]:-:-Quit=exit:"),
            (std::vector<std::string>{"Scan=OPEN [Scanner]", "|", "Quit=exit"}));
  // Every hyphen goes, the command's included; only the first "=" cuts.
  EXPECT_EQ(Rows("-Re-scan=OPEN [port-scanner]:-Set=$a = RETURN [b]:-No command:"),
            (std::vector<std::string>{"Rescan=OPEN [portscanner]", "Set=$a = RETURN [b]", "No command="}));
  // Sixty items in one tag give fifty rows, so a drop-down holds at most 50 items.
  std::string tag;
  for (int i = 1; i <= 60; ++i) tag += "-i" + std::to_string(i) + ":";
  EXPECT_EQ(DropDownItems(tag).size(), 50u);
  // A single 10000-character caption is kept whole; the cap limits the number of rows, not their
  // length.
  const std::string huge = "-" + std::string(10000, 'w') + "=x:";
  ASSERT_EQ(DropDownItems(huge).size(), 1u);
  EXPECT_EQ(DropDownItems(huge)[0].Caption.size(), 10000u);

  // AddShowHelpItem puts "Show Help=help" and a separator at the front of the first caption's list
  // only. The second caption's empty tag stays empty, and an empty caption list gains nothing.
  auto captions = ParseTopMenu("File//-Exit=exit//Edit");
  AddShowHelpItem(captions);
  EXPECT_EQ(Rows(captions[0].Tag), (std::vector<std::string>{"Show Help=help", "|", "Exit=exit"}));
  EXPECT_EQ(captions[1].Tag, "");
  std::vector<TopMenuCaption> none;
  AddShowHelpItem(none);
  EXPECT_TRUE(none.empty());
}

TEST(TopMenuGrammar, LayoutAndCommands) {
  // Captions start at 480 twips, with a 120 gap after each width: 480, then 480+600+120 = 1200,
  // then 1200+900+120 = 2220.
  EXPECT_EQ(CaptionLefts({600, 900, 300}), (std::vector<int32_t>{480, 1200, 2220}));
  const auto items = DropDownItems("-Short:-:-A much longer item:");
  // The callback measures 100 twips per character and 240 high. The first row sits at 120, and
  // each next row starts 60 below the previous bottom. So 120+240+60 = 420, less 120 for the
  // separator, gives 300; then 300+240+60 = 600. The height is the last bottom plus 120:
  // 600+240+120.
  const DropDownLayout l = LayDropDown(items, [](const TopMenuItem& i) {
    return ItemSize{static_cast<int32_t>(i.Caption.size()) * 100, 240};
  });
  EXPECT_EQ(l.Tops, (std::vector<int32_t>{120, 300, 600}));  // the separator sits 120 higher
  EXPECT_EQ(l.Width, 1800 + 420);
  EXPECT_EQ(l.Height, 600 + 240 + 120);
  const DropDownLayout narrow = LayDropDown(DropDownItems("-ab:"), [](const TopMenuItem&) {
    return ItemSize{240, 200};  // 240 + 240 fits 480 exactly
  });
  EXPECT_EQ(narrow.Width, 480);
  // An empty item list is laid out with a null measure and still comes out 480 wide.
  EXPECT_EQ(LayDropDown({}, nullptr).Width, 480) << "a caption without items";

  // Command words are matched to the built-ins after trimming and regardless of case. Anything
  // else, including an empty command or extra words as in "exit now", stays a Script line.
  const std::pair<const char*, TopMenuAction> commands[] = {
      {"HELP", TopMenuAction::Help},
      {" Exit ", TopMenuAction::Exit},
      {"QuickList", TopMenuAction::QuickList},
      {"cut", TopMenuAction::Cut},
      {"COPY", TopMenuAction::Copy},
      {" paste", TopMenuAction::Paste},
      {"OPEN [Scanner]", TopMenuAction::Script},
      {"", TopMenuAction::Script},
      {"exit now", TopMenuAction::Script},
  };
  for (const auto& [command, action] : commands) EXPECT_EQ(ActionOf(command), action) << command;
}

TEST(HelpTopics, ListItemsAndShownText) {
  Table<Text, 99> topics;
  topics[2] = "  How to play : Click a tool.//Then type.  ";
  topics[3] = "   ";
  topics[5] = "Welcome://$projectname and $myprojectname, not $PROJECTNAME";
  topics[7] = "Ports:80: web";
  topics[9] = "No text at all";
  // The blank topic is dropped and the others are trimmed. In each list item the first ":" becomes
  // 200 spaces between title and text. HelpItemTitle and HelpTopicText split the item apart again.
  const std::vector<Text> items = HelpListItems(topics);
  ASSERT_EQ(items.size(), 4u);
  EXPECT_EQ(items[0], "How to play " + Text(200, ' ') + "Click a tool.//Then type.");
  const struct {
    size_t item;
    const char* title;
    const char* text;
  } cases[] = {
      {0, "How to play", "Click a tool.\r\nThen type."},
      {1, "Welcome", "\r\nRelay and Relay, not $PROJECTNAME"},
      {2, "Ports", "80: web"},
      {3, "No text at all", ""},
  };
  // "//" becomes CRLF, and both project-name variables are replaced while $PROJECTNAME keeps its
  // case and is left alone. Only the first colon splits, so "Ports:80: web" keeps "80: web". A
  // topic without a colon has an empty text.
  for (const auto& c : cases) {
    EXPECT_EQ(HelpItemTitle(items[c.item]), c.title);
    EXPECT_EQ(HelpTopicText(items[c.item], "Relay"), c.text) << c.title;
  }
  EXPECT_TRUE(HelpListItems(Table<Text, 99>()).empty());
  EXPECT_EQ(ReplaceVars("$myprojectname/$projectname", "P"), "P/P");
}

TEST(Clock, TwelveHourTextWhateverTheLocale) {
  const struct {
    int h, m;
    const char* text;
  } cases[] = {
      {14, 7, "2:07 PM"}, {0, 5, "12:05 AM"}, {12, 0, "12:00 PM"}, {9, 59, "9:59 AM"}, {23, 30, "11:30 PM"}};
  // Hours 0 and 12 both read 12, AM and PM respectively. Minutes are padded to two digits, and
  // hours are not padded.
  for (const auto& c : cases) EXPECT_EQ(ClockText(c.h, c.m), c.text);
}

// SetUp writes three tracks under Res/mp3 in a temporary app folder. It points the session's Sound
// at a Media over the logging device and its Options at a map, so options_.values["Music"] and
// media_.MusicPaused control each case.
class GameMusic : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* f : {"one.mp3", "two.mp3", "three.mp3"}) app_.Write(std::string("Res/mp3/") + f, "x");
    s_.Sound = &media_;
    s_.Options = &options_;
  }
  // The file each call opens on the music channel, "-" for none.
  std::vector<std::string> Play(int calls) {
    std::vector<std::string> played;
    for (int i = 0; i < calls; ++i) {
      // The log is cleared before each call, so Opened sees only what that call opened.
      device_.log.clear();
      PlayGameTrack(s_, index_);
      const Text open = device_.Opened("foo");
      const size_t slash = open.rfind('/');
      // The recorded name is the opened path's last segment up to the closing quote, or "-" when
      // nothing was opened.
      played.push_back(open.empty() ? "-" : open.substr(slash + 1, open.find('"', slash) - slash - 1));
    }
    return played;
  }
  TempApp app_;
  fakes::LogDevice device_;
  Media media_{device_};
  fakes::MapOptions options_;
  GameSession s_;
  int32_t index_ = 0;
};

TEST_F(GameMusic, TracksInOrderThenOneSilentTurn) {
  // The marks split the names, and blanks around a name are trimmed when it is played. After the
  // last track one turn plays nothing, and then the rotation starts again from one.mp3.
  s_.Project.GameMusicTracks = "`one.mp3`two.mp3` three.mp3 `";
  EXPECT_EQ(Play(5), (std::vector<std::string>{"one.mp3", "two.mp3", "three.mp3", "-", "one.mp3"}));
  EXPECT_EQ(s_.Project.GameMusicTracks, "one.mp3`two.mp3` three.mp3 `") << "one leading mark dropped";
}

TEST_F(GameMusic, MusicOffPausedShortAndMissing) {
  s_.Project.GameMusicTracks = "one.mp3`two.mp3";
  options_.values["Music"] = "0";
  EXPECT_EQ(Play(2), (std::vector<std::string>{"-", "-"}));
  EXPECT_EQ(index_, 2) << "the counter advances with music off";
  options_.values["Music"] = "1";
  media_.MusicPaused = 1;
  EXPECT_EQ(Play(1), (std::vector<std::string>{"-"}));
  EXPECT_EQ(index_, 2) << "nothing while a countdown pauses the music";
  media_.MusicPaused = 0;

  // An empty list, a name with no file, only marks, and a missing file each give silence on every
  // call.
  for (const char* tracks : {"", "abc", "````", "gone.mp3```"}) {
    s_.Project.GameMusicTracks = tracks;
    index_ = 0;
    EXPECT_EQ(Play(3), (std::vector<std::string>{"-", "-", "-"})) << tracks;
  }
  // A path in a track name reaches only the music folder.
  s_.Project.GameMusicTracks = "../../../two.mp3`/etc/passwd`";
  index_ = 0;
  EXPECT_EQ(Play(2), (std::vector<std::string>{"two.mp3", "-"}));
}

TEST(PlayQueue, PeriodicScriptsQueueForOpenVisibleTools) {
  PlayView view;
  ProjectModel p = PlayProject();
  // Row 40 gives scanner a second every1second script, row 41 gives mail one, and row 42 gives net
  // an every10seconds script with blank fields and padded lines. All three rows share the "shared"
  // line.
  p.ToolSubTable[40] = {"Scanner:every1second", LogTrigger("scanner again") + "`" + LogTrigger("shared")};
  p.ToolSubTable[41] = {"mail:every1second", LogTrigger("shared")};
  p.ToolSubTable[42] = {"net:every10seconds", "line one`` line two `" + LogTrigger("shared")};
  auto s = LoadedSession(view, std::move(p));
  OpenToolNamed(*s, "scanner");
  OpenToolNamed(*s, "mail");
  OpenToolNamed(*s, "net");
  // Clears the open and activate lines the three opens logged.
  TakeLog(*s);
  auto queue = [&] {
    std::vector<std::string> q;
    // Reads the queue from slot 1 and stops at the first empty slot or at slot 89.
    for (int i = 1; i <= 89 && !s->Tables.ActionQueue[i].empty(); ++i) q.push_back(s->Tables.ActionQueue[i]);
    return q;
  };
  ActivateToolSub(*s, "ALL-THAT-ARE-VISIBLE", "every2seconds");
  EXPECT_TRUE(queue().empty()) << "a trigger no row carries";
  CloseToolWindow(*s, s->Screen.GetToolIndex("mail"));
  ActivateToolSub(*s, "ALL-THAT-ARE-VISIBLE", "every1second");
  // Both scanner rows queue, in row order; the closed mail queues nothing.
  EXPECT_EQ(queue(),
            (std::vector<std::string>{LogTrigger("scanner every1second"), LogTrigger("net every1second"),
                                      LogTrigger("scanner again"), LogTrigger("shared")}));
  // The open trigger adds three lines to the four already queued. The last of these comes from
  // mail, even though mail is closed.
  ActivateToolSub(*s, "ALL-THAT-ARE-VISIBLE", "open");
  EXPECT_EQ(queue().size(), 7u);
  EXPECT_EQ(queue().back(), LogTrigger("mail open")) << "open reaches the closed mail too";
  ActivateToolSub(*s, "ALL-THAT-ARE-VISIBLE", "every10seconds");
  // Blank fields are skipped, lines trimmed, the line shared with scanner not queued again.
  EXPECT_EQ(queue().size(), 9u);
  EXPECT_EQ(queue().back(), "line two");

  // The pump runs one line a tick and shows the next free slot.
  s->Tables.ActionQueue.Clear();
  TakeLog(*s);
  // On an empty queue the pump runs nothing and the caption shows 1, the first free slot.
  PumpActionQueue(*s);
  EXPECT_EQ(s->Screen.DebugQueueCaption, "1");
  // With all 89 slots full, the pump runs slot 1 and moves the others up by one. The caption then
  // reads 89, the slot freed at the end.
  for (int i = 1; i <= 89; ++i) s->Tables.ActionQueue[i] = "$log = RETURN [$log/" + std::to_string(i) + "]";
  PumpActionQueue(*s);
  EXPECT_EQ(s->Screen.DebugQueueCaption, "89");
  EXPECT_EQ(TakeLog(*s), "/1");
  EXPECT_EQ(s->Tables.ActionQueue[1], "$log = RETURN [$log/2]");

  // A script of more than 89 lines: only its first 89 are queued.
  s->Tables.ActionQueue.Clear();
  std::string script;
  for (int i = 1; i <= 120; ++i) script += "l" + std::to_string(i) + "`";
  // A full queue of 89 lines still reports 89 as its free slot.
  QueueScriptLines(*s, script);
  EXPECT_EQ(s->Tables.ActionQueue[89], "l89");
  EXPECT_EQ(s->Tables.FreeActionQueueSlot(), 89);

  // A queued jump runs alone: its label was never queued with it.
  s->Tables.ActionQueue.Clear();
  QueueScriptLines(*s, "action:~top`$log = RETURN [$log/x]`_goto [top]");
  // Four ticks are more than the queued lines need, yet the log holds a single /x. The _goto
  // therefore did not loop back through the logging line.
  for (int i = 0; i < 4; ++i) PumpActionQueue(*s);
  EXPECT_EQ(TakeLog(*s), "/x");
}

TEST(PlayQueue, WaitingLinesStayWithTheirPlayer) {
  const struct {
    const char* name;
    const char* player;
    bool loadsProfile;
    bool kept;
  } cases[] = {
      {"same player, loaded game", "neo", true, true},
      {"another player", "trinity", true, false},
      {"a new game of the same player", "neo", false, false},
  };
  for (const auto& c : cases) {
    PlayView view;
    GameSession s(PlayProject());
    s.SetView(&view);
    s.PlayerName = "neo";
    s.ProfileFileToLoad = "neo.vqx";
    PlayScreenBuilders none;
    LoadPlayScreen(s, TestMeasures(), none);
    // A line is queued for neo and the screen is unloaded, then loaded again. The line survives
    // only when the same player returns with a profile to load.
    QueueScriptLines(s, "OPEN [mail]");
    s.Screen.Unload();
    s.PlayerName = c.player;
    s.ProfileFileToLoad = c.loadsProfile ? "some.vqx" : "";
    LoadPlayScreen(s, TestMeasures(), none);
    EXPECT_EQ(s.Tables.ActionQueue[1] == "OPEN [mail]", c.kept) << c.name;
  }
}

TEST(PlayQueue, DebugBonusOnlyAtItsCount) {
  PlayView view;
  auto s = LoadedSession(view);
  s->Tables.RuntimeVariables[2] = {"$score", "5"};
  // Of these four counts only one earns the bonus: $score goes from 5 to 12005, gaining 12000
  // once.
  for (int16_t clicks : {0, 6, 8, 7}) {
    s->DebugClickCount = clicks;
    DebugBonusClick(*s);
  }
  EXPECT_EQ(s->Tables.RuntimeVariables[2][1], "12005");
}

}  // namespace
}  // namespace zel::test
