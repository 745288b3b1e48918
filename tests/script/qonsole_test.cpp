#include <gtest/gtest.h>

#include "screen_fixture.h"
#include "script/commands.h"
#include "script/qonsole.h"
#include "script/qonsole_keys.h"

namespace zel::test {
namespace {

using Lines = std::vector<std::string>;
using namespace qkey;

constexpr int kQonsole = 5;  // the qonsole's element row

struct Key {
  int code, shift = 0;
};

// Key codes for a plain text of small letters, digits and blanks.
std::vector<Key> Keys(const std::string& text) {
  std::vector<Key> keys;
  for (char c : text) {
    if (c == ' ') keys.push_back({kSpace});
    else if (c >= '0' && c <= '9') keys.push_back({kDigit0 + (c - '0')});
    else keys.push_back({kLetterA + (c - 'a')});
  }
  return keys;
}

class Qonsole : public ::testing::Test {
 protected:
  ScreenView view;
  std::unique_ptr<GameSession> s = ScreenSession(view);
  int slot = s->Screen.QonsoleHistoryIndex(kQonsole);

  void Press(const std::vector<Key>& keys) {
    for (Key k : keys) QonsoleKey(*s, k.code, k.shift, kQonsole);
  }
  void Enter(const std::string& text) {
    Press(Keys(text));
    Press({{kEnter}});
  }
  const Text& Input() { return s->Screen.QonsoleInputLine[slot]; }
  // The newest n output lines, oldest first.
  Lines Output(int n) {
    const auto& buf = s->Screen.QonsoleBuffer[slot];
    return Lines(buf.end() - n, buf.end());
  }
};

TEST_F(Qonsole, KeysTypeTheTableCharacters) {
  struct Case {
    const char* what;
    std::vector<Key> keys;
    const char* typed;
  } cases[] = {
      {"letters and digits", {{kLetterA}, {kLetterA + 25}, {kDigit0 + 7}, {kSpace}}, "az7 "},
      {"shift",
       {{kDigit0 + 1, kShift}, {kDigit0, kShift}, {kDigit0 + 2, kShift}, {kLetterA + 1, kShift}},
       "!)@B"},
      {"ctrl and alt type nothing", {{kLetterA, kCtrl}, {kLetterA, kShift | kCtrl}, {kDigit0 + 1, kAlt}}, ""},
      {"keypad ignores shift",
       {{kNumpad0 + 5, kShift},
        {kNumpadMultiply},
        {kNumpadAdd},
        {kNumpadSubtract},
        {kNumpadDecimal},
        {kNumpadDivide}},
       "5*+-./"},
      {"punctuation",
       {{kSemicolon}, {kEquals}, {kSlash}, {kOpenBracket}, {kBackslash}, {kCloseBracket}, {kQuote}},
       ";=/[\\]'"},
      {"punctuation with shift",
       {{kSemicolon, kShift},
        {kEquals, kShift},
        {kSlash, kShift},
        {kOpenBracket, kShift},
        {kBackslash, kShift},
        {kCloseBracket, kShift},
        {kQuote, kShift}},
       ":+?{|}\""},
      {"same with and without shift",
       {{kComma, kShift}, {kMinus, kShift}, {kPeriod, kShift}, {kTilde, kShift}, {kTilde}},
       ",-.~~"},
      {"keys the table does not know", {{108}, {0}, {kF12, kShift}, {500}, {-3}}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    s->Screen.QonsoleInputLine[slot] = "?:\\> ";
    Press(c.keys);
    EXPECT_EQ(Input(), std::string("?:\\> ") + c.typed);
  }
}

TEST_F(Qonsole, BackspaceStopsAtThePrompt) {
  Press({{kBackspace}});
  EXPECT_EQ(Input(), "?:\\> ");
  Press(Keys("ab"));
  Press({{kBackspace}, {kBackspace}, {kBackspace}});
  EXPECT_EQ(Input(), "?:\\> ");
}

TEST_F(Qonsole, AFullLineTakesNoMoreKeys) {
  // 120 twips a character against 6000 - 480: a blank and 46 characters.
  Press(std::vector<Key>(80, Key{kLetterA}));
  EXPECT_EQ(Input().size(), 46u);
  Press({{kBackspace}});
  EXPECT_EQ(Input().size(), 45u);
  Press({{kEnter}});
  EXPECT_EQ(Output(2), (Lines{"?:\\> " + std::string(40, 'a'), "~255~    Unknown Command"}));
}

TEST_F(Qonsole, EnterEchoesAndAnswersUnknownWords) {
  Enter("   ");
  EXPECT_EQ(Output(1), Lines{"Welcome to this console"});
  EXPECT_EQ(Input(), "?:\\>    ");  // neither echoed nor cleared
  Press({{kBackspace}, {kBackspace}, {kBackspace}});
  Enter("nosuch thing");
  EXPECT_EQ(Output(2), (Lines{"?:\\> nosuch thing", "~255~    Unknown Command"}));
  EXPECT_EQ(Input(), "?:\\> ");
}

TEST_F(Qonsole, HelpListsTheCommandsFiveToALine) {
  Enter("help");
  EXPECT_EQ(Output(5), (Lines{"?:\\> help", "~33023~    HELP (Available Commands)",
                              "~14722428~    date, help, now, time, open", "~14722428~    say",
                              "~33023~    Type HELP [COMMAND] for more information."}));
  Enter("help time");
  EXPECT_EQ(Output(2), (Lines{"~33023~    TIME", "~65280~    Show the current time."}));
  Press({{kLetterA + 7, kShift}, {kLetterA + 4}, {kLetterA + 11}, {kLetterA + 15}, {kSpace}});
  Enter("say");
  EXPECT_EQ(Output(2), (Lines{"~33023~    SAY [LIST] [TEXT]", "~65280~    Adds a line."}));
  Enter("help nosuch");
  EXPECT_EQ(Output(1), Lines{"~33023~    Command Not Found: nosuch"});
}

TEST_F(Qonsole, HelpAndClockWordsNeedAnEntry) {
  s->Screen.QonsoleCommandTable[slot][2].clear();  // HELP
  Enter("help");
  EXPECT_EQ(Output(1), Lines{"~255~    Unknown Command"});
  Enter("date");
  EXPECT_TRUE(StartsWith(Output(1)[0], "~14722428~    "));
  EXPECT_GT(Output(1)[0].size(), std::string("~14722428~    ").size());
}

TEST_F(Qonsole, BoundCommandRunsOncePerEnterWithTheTypedWords) {
  Press({{kLetterA + 18, kShift}, {kLetterA}, {kLetterA + 24, kShift}});  // SaY
  Enter(" listlog hello");
  EXPECT_EQ(Log(*s), ListItems{"hello"});
  EXPECT_EQ(Output(1), Lines{"?:\\> SaY listlog hello"});  // the command prints nothing itself

  Enter("open network");
  EXPECT_EQ(s->Screen.GetToolIndex("network"), 2);
  EXPECT_EQ(Log(*s), (ListItems{"hello", "network open", "network activate"}));
}

TEST_F(Qonsole, TypedBracketsAndEqualsStayInsideTheirArgument) {
  // say listlog a]=[b  typed with the bracket and equals keys
  Press(Keys("say listlog a"));
  Press({{kCloseBracket}, {kEquals}, {kOpenBracket}});
  Enter("b x");
  EXPECT_EQ(Log(*s), ListItems{"a]=[b"});

  // A line handed over with a backquote or a condition is data as well.
  ExecuteQonsoleCommand(*s, "say listlog open`{x=1}", kQonsole, slot);
  EXPECT_EQ(Log(*s), (ListItems{"a]=[b", "open`{x=1}"}));
  EXPECT_EQ(s->Screen.ToolWindows.size(), 2u);
}

TEST_F(Qonsole, KeysForAQonsoleWithoutASlotDoNothing) {
  Press({{kLetterA}});
  QonsoleKey(*s, kLetterA, 0, 3);  // a text input, no qonsole
  QonsoleKey(*s, kEnter, 0, 999);
  Text word = "  HeLp ";
  EXPECT_EQ(FindQonsoleCommand(*s, word, slot), 2);
  EXPECT_EQ(word, "help");
  word = "help";
  EXPECT_EQ(FindQonsoleCommand(*s, word, 0), 0);
  EXPECT_EQ(Input(), "?:\\> a");
}

}  // namespace
}  // namespace zel::test
