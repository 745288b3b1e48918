/*
 * Exercises the qonsole element: it turns key codes into typed characters, guards the prompt,
 * limits the line width, and echoes and dispatches a line on Enter, including HELP and commands
 * bound to script commands. The Qonsole fixture builds a ScreenSession whose element row 5 is the
 * qonsole and looks up its history slot. Press feeds codes through QonsoleKey for that element.
 * Input and Output read back QonsoleInputLine and QonsoleBuffer at the same slot.
 */
#include <gtest/gtest.h>

#include "script/commands.h"
#include "script/qonsole.h"
#include "script/qonsole_keys.h"
#include "tests/script/screen_fixture.h"

namespace zel::test {
namespace {

using Lines = std::vector<std::string>;

// This must equal the ElementTable row that ScreenProject gives the command list and width.
constexpr int kQonsole = 5;  // the qonsole's element row

// The shift field holds the modifier bits, such as qkey::kShift or kCtrl; 0 means no modifier.
struct Key {
  int code, shift = 0;
};

// Key codes for a plain text of small letters, digits and blanks.
std::vector<Key> Keys(const std::string& text) {
  // The text may hold only a–z, 0–9 and blanks, since every other character falls into the letter
  // branch.
  std::vector<Key> keys;
  for (char c : text) {
    if (c == ' ') keys.push_back({qkey::kSpace});
    else if (c >= '0' && c <= '9') keys.push_back({qkey::kDigit0 + (c - '0')});
    else keys.push_back({qkey::kLetterA + (c - 'a')});
  }
  return keys;
}

class Qonsole : public ::testing::Test {
 protected:
  ScreenView view;
  std::unique_ptr<GameSession> s = ScreenSession(view);
  // Initialised after s because members are built in declaration order, so s must stay declared
  // above this line.
  int slot = s->Screen.QonsoleHistoryIndex(kQonsole);

  void Press(const std::vector<Key>& keys) {
    for (Key k : keys) QonsoleKey(*s, k.code, k.shift, kQonsole);
  }
  void Enter(const std::string& text) {
    Press(Keys(text));
    Press({{qkey::kEnter}});
  }
  const Text& Input() { return s->Screen.QonsoleInputLine[slot]; }
  // The newest n output lines, oldest first.
  Lines Output(int n) {
    const auto& buf = s->Screen.QonsoleBuffer[slot];
    // The buffer must already hold at least n lines.
    return Lines(buf.end() - n, buf.end());
  }
};

// Each case resets the input line to the prompt, so only the characters typed in that case follow
// it. Shift picks the second character of a key, Ctrl or Alt suppresses typing, and codes missing
// from the table, including negative ones, are ignored.
TEST_F(Qonsole, KeysTypeTheTableCharacters) {
  struct Case {
    const char* what;
    std::vector<Key> keys;
    const char* typed;
  } cases[] = {
      {"letters and digits",
       {{qkey::kLetterA}, {qkey::kLetterA + 25}, {qkey::kDigit0 + 7}, {qkey::kSpace}},
       "az7 "},
      {"shift",
       {{qkey::kDigit0 + 1, qkey::kShift},
        {qkey::kDigit0, qkey::kShift},
        {qkey::kDigit0 + 2, qkey::kShift},
        {qkey::kLetterA + 1, qkey::kShift}},
       "!)@B"},
      {"ctrl and alt type nothing",
       {{qkey::kLetterA, qkey::kCtrl},
        {qkey::kLetterA, qkey::kShift | qkey::kCtrl},
        {qkey::kDigit0 + 1, qkey::kAlt}},
       ""},
      {"keypad ignores shift",
       {{qkey::kNumpad0 + 5, qkey::kShift},
        {qkey::kNumpadMultiply},
        {qkey::kNumpadAdd},
        {qkey::kNumpadSubtract},
        {qkey::kNumpadDecimal},
        {qkey::kNumpadDivide}},
       "5*+-./"},
      {"punctuation",
       {{qkey::kSemicolon},
        {qkey::kEquals},
        {qkey::kSlash},
        {qkey::kOpenBracket},
        {qkey::kBackslash},
        {qkey::kCloseBracket},
        {qkey::kQuote}},
       ";=/[\\]'"},
      {"punctuation with shift",
       {{qkey::kSemicolon, qkey::kShift},
        {qkey::kEquals, qkey::kShift},
        {qkey::kSlash, qkey::kShift},
        {qkey::kOpenBracket, qkey::kShift},
        {qkey::kBackslash, qkey::kShift},
        {qkey::kCloseBracket, qkey::kShift},
        {qkey::kQuote, qkey::kShift}},
       ":+?{|}\""},
      {"same with and without shift",
       {{qkey::kComma, qkey::kShift},
        {qkey::kMinus, qkey::kShift},
        {qkey::kPeriod, qkey::kShift},
        {qkey::kTilde, qkey::kShift},
        {qkey::kTilde}},
       ",-.~~"},
      {"keys the table does not know", {{108}, {0}, {qkey::kF12, qkey::kShift}, {500}, {-3}}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    s->Screen.QonsoleInputLine[slot] = "?:\\> ";
    Press(c.keys);
    EXPECT_EQ(Input(), std::string("?:\\> ") + c.typed);
  }
}

// Backspace never deletes prompt characters, even on an empty line.
TEST_F(Qonsole, BackspaceStopsAtThePrompt) {
  Press({{qkey::kBackspace}});
  EXPECT_EQ(Input(), "?:\\> ");
  Press(Keys("ab"));
  Press({{qkey::kBackspace}, {qkey::kBackspace}, {qkey::kBackspace}});
  EXPECT_EQ(Input(), "?:\\> ");
}

// The 5-character prompt plus 41 letters makes 46 characters. Backspace leaves 40 letters, which
// is what Enter echoes.
TEST_F(Qonsole, AFullLineTakesNoMoreKeys) {
  // 120 twips a character against 6000 - 480: a blank and 46 characters.
  Press(std::vector<Key>(80, Key{qkey::kLetterA}));
  EXPECT_EQ(Input().size(), 46u);
  Press({{qkey::kBackspace}});
  EXPECT_EQ(Input().size(), 45u);
  Press({{qkey::kEnter}});
  EXPECT_EQ(Output(2), (Lines{"?:\\> " + std::string(40, 'a'), "~255~    Unknown Command"}));
}

// A line of blanks prints the welcome text and is neither echoed nor cleared.
TEST_F(Qonsole, EnterEchoesAndAnswersUnknownWords) {
  Enter("   ");
  EXPECT_EQ(Output(1), Lines{"Welcome to this console"});
  EXPECT_EQ(Input(), "?:\\>    ");  // neither echoed nor cleared
  // These remove the three blanks so that the next line starts at the prompt.
  Press({{qkey::kBackspace}, {qkey::kBackspace}, {qkey::kBackspace}});
  Enter("nosuch thing");
  EXPECT_EQ(Output(2), (Lines{"?:\\> nosuch thing", "~255~    Unknown Command"}));
  EXPECT_EQ(Input(), "?:\\> ");
}

// The six commands fill one line of five plus a line holding "say". "HELP name" prints the usage
// and description, and it matches the typed word regardless of case: "Help" is typed with shift
// here.
TEST_F(Qonsole, HelpListsTheCommandsFiveToALine) {
  Enter("help");
  EXPECT_EQ(Output(5), (Lines{"?:\\> help", "~33023~    HELP (Available Commands)",
                              "~14722428~    date, help, now, time, open", "~14722428~    say",
                              "~33023~    Type HELP [COMMAND] for more information."}));
  Enter("help time");
  EXPECT_EQ(Output(2), (Lines{"~33023~    TIME", "~65280~    Show the current time."}));
  Press({{qkey::kLetterA + 7, qkey::kShift},
         {qkey::kLetterA + 4},
         {qkey::kLetterA + 11},
         {qkey::kLetterA + 15},
         {qkey::kSpace}});
  Enter("say");
  EXPECT_EQ(Output(2), (Lines{"~33023~    SAY [LIST] [TEXT]", "~65280~    Adds a line."}));
  Enter("help nosuch");
  EXPECT_EQ(Output(1), Lines{"~33023~    Command Not Found: nosuch"});
}

// Clearing command row 2 removes HELP, so "help" becomes unknown. DATE keeps its row and still
// prints a non-empty date after its prefix.
TEST_F(Qonsole, HelpAndClockWordsNeedAnEntry) {
  s->Screen.QonsoleCommandTable[slot][2].clear();  // HELP
  Enter("help");
  EXPECT_EQ(Output(1), Lines{"~255~    Unknown Command"});
  Enter("date");
  EXPECT_TRUE(StartsWith(Output(1)[0], "~14722428~    "));
  EXPECT_GT(Output(1)[0].size(), std::string("~14722428~    ").size());
}

// The command word is matched ignoring case, and the remaining typed words become the bound
// command's arguments. LIST_ADD adds "hello" to listlog, and OPEN opens network at tool index 2
// and fires its open and activate triggers.
TEST_F(Qonsole, BoundCommandRunsOncePerEnterWithTheTypedWords) {
  Press({{qkey::kLetterA + 18, qkey::kShift}, {qkey::kLetterA}, {qkey::kLetterA + 24, qkey::kShift}});  // SaY
  Enter(" listlog hello");
  EXPECT_EQ(Log(*s), ListItems{"hello"});
  EXPECT_EQ(Output(1), Lines{"?:\\> SaY listlog hello"});  // the command prints nothing itself

  Enter("open network");
  EXPECT_EQ(s->Screen.GetToolIndex("network"), 2);
  EXPECT_EQ(Log(*s), (ListItems{"hello", "network open", "network activate"}));
}

// Typed brackets and equals reach the argument as plain characters instead of splitting it.
TEST_F(Qonsole, TypedBracketsAndEqualsStayInsideTheirArgument) {
  // say listlog a]=[b  typed with the bracket and equals keys
  Press(Keys("say listlog a"));
  Press({{qkey::kCloseBracket}, {qkey::kEquals}, {qkey::kOpenBracket}});
  Enter("b x");
  EXPECT_EQ(Log(*s), ListItems{"a]=[b"});

  // A line handed over with a backquote or a condition is data as well.
  ExecuteQonsoleCommand(*s, "say listlog open`{x=1}", kQonsole, slot);
  EXPECT_EQ(Log(*s), (ListItems{"a]=[b", "open`{x=1}"}));
  EXPECT_EQ(s->Screen.ToolWindows.size(), 2u);
}

// Only the press on element 5 types anything: element 3 has no qonsole slot and 999 is no element.
TEST_F(Qonsole, KeysForAQonsoleWithoutASlotDoNothing) {
  Press({{qkey::kLetterA}});
  QonsoleKey(*s, qkey::kLetterA, 0, 3);  // a text input, no qonsole
  QonsoleKey(*s, qkey::kEnter, 0, 999);
  Text word = "  HeLp ";
  // FindQonsoleCommand trims and lower-cases the word in place and returns the command row. Slot 0
  // finds nothing.
  EXPECT_EQ(FindQonsoleCommand(*s, word, slot), 2);
  EXPECT_EQ(word, "help");
  word = "help";
  EXPECT_EQ(FindQonsoleCommand(*s, word, 0), 0);
  EXPECT_EQ(Input(), "?:\\> a");
}

}  // namespace
}  // namespace zel::test
