/*
 * Tests the qonsole command editor model and what the game makes of its output.
 * AddCustomQonsoleCommand turns a typed name, up to four parameter names, a help text and a chosen
 * catalogue signature into one entry line, or into a refusal message. The signature helpers split
 * a catalogue line into its link and its parameters. ReadCommandList and WriteCommandList convert
 * between a stored backquote-separated cell and a list of entries. The last test chains them:
 * entries built by Add are written into a qonsole row of the screen fixture, and a GameSession
 * runs them from typed keys.
 */
#include "tooldesign/model/qonsole_commands.h"

#include <gtest/gtest.h>

#include "script/catalogue.h"
#include "script/commands.h"
#include "script/qonsole.h"
#include "script/qonsole_keys.h"
#include "tests/script/screen_fixture.h"

namespace zel {
namespace {

// Two bracketed parameters; the link is the text before the first bracket, MESSAGE.
constexpr const char* kMessage = "MESSAGE [:TITLE] [:TEXT]";
// Five bracketed parameters, one more than the four boxes, so only the first four are kept and the
// fourth is :SPEED-MS*10.
constexpr const char* kCounter =
    "QLOB_COUNTER [:QLOB-FINALE] [:QLOB-INTERVAL] [:START-VARIABLE] [:SPEED-MS*10] [:AUDIO]";
// Names allow only letters, digits, - and _, while the help bans only = and backquote, so brackets
// and parentheses in the help pass.
constexpr const char* kNamesMessage = "Use only letters, digits, - and _ in command and parameter names.";
constexpr const char* kHelpMessage = "The help string can't hold = or `.";

// The cases pin the order of the checks. With no signature chosen, the name box is left as typed.
// Blanks leave the name box before a blank parameter is reported, so a b becomes ab. An empty
// parameter is reported before an empty name. On success the name box loses its blanks but keeps
// its case, while the entry upper-cases the name and the parameters.
TEST(QonsoleCommandEntry, AddBuildsTheEntryOrRefusesInItsOrder) {
  struct Case {
    const char* what;
    const char* signature;
    const char* name;
    // Only as many boxes are read as the signature has parameters, so the stale boxes of the
    // EXIT_GAME case are ignored.
    std::array<Text, 4> parameters;
    const char* help;
    // The number of commands the qonsole already holds; at 120 Add refuses.
    int listed;
    const char* message;  // empty: added
    const char* entry;
    const char* nameAfter;  // the name box after Add
  } cases[] = {
      {"blanks go, names upper-cased",
       kMessage,
       "scan it",
       {"t", "m"},
       "This command does...",
       0,
       "",
       "SCANIT [T] [M] (This command does...) = MESSAGE",
       "scanit"},
      {"help trimmed, inner blanks kept",
       "QLOB [:QLOB]",
       "scan",
       {" ho st "},
       "  Scans a host. ",
       3,
       "",
       "SCAN [HOST] (Scans a host.) = QLOB",
       "scan"},
      {"no parameters links the whole signature",
       "EXIT_GAME",
       "quit",
       {"stale", "x"},
       "",
       0,
       "",
       "QUIT () = EXIT_GAME",
       "quit"},
      {"five parameters give four boxes",
       kCounter,
       "count",
       {"a", "b", "c", "d"},
       "Counts.",
       0,
       "",
       "COUNT [A] [B] [C] [D] (Counts.) = QLOB_COUNTER",
       "count"},
      {"dashes, underscores and digits",
       kMessage,
       "port-scan_2",
       {"a1", "b_2"},
       "(x) [y]",
       119,
       "",
       "PORT-SCAN_2 [A1] [B_2] ((x) [y]) = MESSAGE",
       "port-scan_2"},
      {"a separator is no function",
       "",
       "a b",
       {},
       "",
       0,
       "You must select a function to link this command to (list on the right)",
       "",
       "a b"},
      {"a blank parameter is empty",
       kMessage,
       "a b",
       {"t", "   "},
       "",
       0,
       "The name for parameter 2 can't be empty!",
       "",
       "ab"},
      {"parameters are tested before the name",
       kCounter,
       "",
       {"", "b"},
       "",
       0,
       "The name for parameter 1 can't be empty!",
       "",
       ""},
      {"fourth parameter",
       kCounter,
       "x",
       {"a", "b", "c"},
       "",
       0,
       "The name for parameter 4 can't be empty!",
       "",
       "x"},
      {"empty name", kMessage, "  ", {"t", "m"}, "", 0, "The name for this command can't be empty!", "", ""},
      {"bracket in the name", kMessage, "scan[1]", {"t", "m"}, "", 0, kNamesMessage, "", "scan[1]"},
      {"equals in the name", "EXIT_GAME", "a=b", {}, "", 0, kNamesMessage, "", "a=b"},
      {"backquote in the name", "EXIT_GAME", "a`b", {}, "", 0, kNamesMessage, "", "a`b"},
      {"parenthesis in a parameter", kMessage, "scan", {"t", "(m)"}, "", 0, kNamesMessage, "", "scan"},
      {"colon in a parameter", kMessage, "scan", {":t", "m"}, "", 0, kNamesMessage, "", "scan"},
      {"equals in the help", kMessage, "scan", {"t", "m"}, "a = b", 0, kHelpMessage, "", "scan"},
      {"backquote in the help", kMessage, "scan", {"t", "m"}, "a`b", 0, kHelpMessage, "", "scan"},
      {"a 121st command",
       kMessage,
       "scan",
       {"t", "m"},
       "",
       120,
       "A qonsole takes at most 120 commands.",
       "",
       "scan"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CustomQonsoleCommand typed{c.name, c.parameters, c.help, c.signature};
    // Seeded with a value so that each refusal shows Add clearing the entry rather than leaving
    // it.
    Text entry = "old";
    EXPECT_EQ(AddCustomQonsoleCommand(typed, c.listed, entry), c.message);
    EXPECT_EQ(entry, c.entry);
    EXPECT_EQ(typed.Name, c.nameAfter);
  }
  // Takes the current count: at 119 there is still room for a 120th command, and 120 is full.
  EXPECT_EQ(CheckRoomForCommand(119), "");
  EXPECT_EQ(CheckRoomForCommand(120), "A qonsole takes at most 120 commands.");
}

TEST(QonsoleCommandEntry, EveryCatalogueSignatureLinksToItsTextBeforeTheFirstBracket) {
  // The two ways the link has been described agree on the whole catalogue.
  std::vector<Text> catalogue;
  FillCommandList(catalogue, false);
  for (const Text& signature : catalogue) {
    // Empty catalogue lines are separators, which the Add cases show are no function.
    if (signature.empty()) continue;
    SCOPED_TRACE(signature);
    // For a signature without brackets, find gives npos and substr takes the whole line as the
    // link.
    EXPECT_EQ(SignatureLink(signature), Trim(signature.substr(0, signature.find('['))));
    // Parameters are counted by their opening brackets and capped at kQonsoleParameterBoxes.
    EXPECT_EQ(SignatureParameterCount(signature),
              std::min<int64_t>(CountOccurrences(signature, "["), kQonsoleParameterBoxes));
  }
  // Each parameter keeps its colon prefix, and boxes past the signature's count are empty.
  EXPECT_EQ(SignatureParameters(kMessage), (std::array<Text, 4>{":TITLE", ":TEXT", "", ""}));
  EXPECT_EQ(SignatureParameters(kCounter)[3], ":SPEED-MS*10");
}

// Builds backquote-terminated fields from C<from> to C<to>; for example, Fields(1, 3) gives
// C1`C2`C3`.
Text Fields(int from, int to) {
  Text t;
  for (int i = from; i <= to; ++i) t += "C" + NumberText(i) + "`";
  return t;
}

TEST(QonsoleCommandList, ReadingTakesTheFirst120FieldsTrimmedWithoutEmptyOnes) {
  struct Case {
    const char* what;
    Text cell;
    ListItems commands;
  } cases[] = {
      {"stored cell",
       "commandlist:DATE (Show the current date.)` HELP (x) `",
       {"DATE (Show the current date.)", "HELP (x)"}},
      {"without the key", "  A`` B  ` `C", {"A", "B", "C"}},
      {"every key removed, exact case only",
       "commandlist:X`commandlist:Y`CommandList:Z",
       {"X", "Y", "CommandList:Z"}},
      {"nothing to read", "commandlist:  ` `` `", {}},
      {"empty", "", {}},
      {"no blanks or equals", "commandlist:abc", {"abc"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ReadCommandList(c.cell), c.commands);
  }

  // Of 130 fields only the first 120 are read, so the last item is C120.
  ListItems long130 = ReadCommandList("commandlist:" + Fields(1, 130));
  ASSERT_EQ(long130.size(), 120u);
  EXPECT_EQ(long130.back(), "C120");
  EXPECT_EQ(ReadCommandList(Fields(1, 300)).size(), 120u);
  // Empty fields count toward the 120.
  ListItems gappy = ReadCommandList(Text(119, '`') + "X`Y`");
  // The 119 empty fields plus X fill the 120 slots, so Y is dropped.
  EXPECT_EQ(gappy, ListItems{"X"});
}

TEST(QonsoleCommandList, WritingEndsEachCommandWithABackquote) {
  // Each item is trimmed and followed by a backquote, and an empty list writes nothing.
  EXPECT_EQ(WriteCommandList({" DATE (d) ", "X () = EXIT_GAME"}), "DATE (d)`X () = EXIT_GAME`");
  EXPECT_EQ(WriteCommandList({}), "");
  const ListItems built(BuiltInQonsoleCommands().begin(), BuiltInQonsoleCommands().end());
  // The built-in commands read back behind the key give the same list.
  EXPECT_EQ(ReadCommandList("commandlist:" + WriteCommandList(built)), built);
  // Trims the cell and removes the key but keeps the trailing backquote.
  EXPECT_EQ(StripCommandListKey(" commandlist:A` "), "A`");
}

// ---- what the game makes of a written list

using test::ScreenProject;
using test::ScreenView;

constexpr int kQonsole = 5;  // the qonsole's element row in the fixture

// Sends each character as a qonsole key, then Enter. Only spaces, digits and lower-case letters
// are mapped, which is all the typed commands below use.
void Type(GameSession& s, const std::string& text) {
  for (char c : text) {
    int key = c == ' '                 ? qkey::kSpace
              : (c >= '0' && c <= '9') ? qkey::kDigit0 + (c - '0')
                                       : qkey::kLetterA + (c - 'a');
    QonsoleKey(s, key, 0, kQonsole);
  }
  QonsoleKey(s, qkey::kEnter, 0, kQonsole);
}

TEST(QonsoleCommandList, AWrittenListRunsInTheGame) {
  Text say, scan;
  CustomQonsoleCommand sayIt{"say it", {"list", "text"}, "Adds a line.", "LIST_ADD [:LIST] [:TEXT]"};
  CustomQonsoleCommand scanIt{"scan it", {"t", "m"}, "This command does...", kMessage};
  // The listed counts only need to stay under 120 for Add to accept.
  ASSERT_EQ(AddCustomQonsoleCommand(sayIt, 4, say), "");
  ASSERT_EQ(AddCustomQonsoleCommand(scanIt, 5, scan), "");
  ListItems commands(BuiltInQonsoleCommands().begin(), BuiltInQonsoleCommands().end());
  commands.push_back(say);
  commands.push_back(scan);

  ProjectModel project = ScreenProject();
  // Column 3 of the qonsole's row takes the command list cell, with the key in front as
  // ReadCommandList accepts it.
  project.ElementTable[kQonsole][3] = "commandlist:" + WriteCommandList(commands);
  ScreenView view;
  GameSession s(project);
  s.SetView(&view);
  // Opening the tool window gives the qonsole a history slot; the test needs a positive one.
  s.Screen.CreateToolWindow(s.Project, s.Tables, "mail");
  const int slot = s.Screen.QonsoleHistoryIndex(kQonsole);
  ASSERT_GT(slot, 0);
  // Returns the last n lines of that slot's output buffer.
  auto output = [&](int n) {
    const auto& buf = s.Screen.QonsoleBuffer[slot];
    return std::vector<std::string>(buf.end() - n, buf.end());
  };

  // Command names are typed without their blank to match SAYIT and SCANIT, and listlog is the LIST
  // argument whose line lands in the session log.
  Type(s, "sayit listlog hello");
  EXPECT_EQ(test::Log(s), ListItems{"hello"});
  Type(s, "scanit alert intruder");
  EXPECT_TRUE(s.Screen.Message.Visible);
  EXPECT_EQ(s.Screen.Message.Title, "alert");
  EXPECT_EQ(s.Screen.Message.Text_, "intruder");

  // help prints the name with its parameters on one line and the help text on the next, each
  // behind its own ~…~ prefix.
  Type(s, "help sayit");
  EXPECT_EQ(output(2),
            (std::vector<std::string>{"~33023~    SAYIT [LIST] [TEXT]", "~65280~    Adds a line."}));
  Type(s, "help scanit");
  EXPECT_EQ(output(2),
            (std::vector<std::string>{"~33023~    SCANIT [T] [M]", "~65280~    This command does..."}));
  // A built-in command shows only its help line here.
  Type(s, "help time");
  EXPECT_EQ(output(1), std::vector<std::string>{"~65280~    Show the current time."});
}

}  // namespace
}  // namespace zel
