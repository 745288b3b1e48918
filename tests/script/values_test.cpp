/*
 * Runs the value-returning script commands through whole action lines and checks what lands in the
 * target variable, array cell or screen element. Most cases build a fresh WorldSession, so each
 * line starts from the same tables. The cases fix the edge behaviour: arguments that are missing,
 * non-numeric, negative or huge, empty variables, letter case, variables substituted inside
 * arguments, and how the target's name chooses between a variable, an array cell and an element.
 */
#include <gtest/gtest.h>

#include <set>

#include "script/commands.h"
#include "script/variables.h"
#include "tests/script/sound_fakes.h"

namespace zel::test {
namespace {

// A session whose world has one server, gate.com at 10.0.0.7.
std::unique_ptr<GameSession> WorldSession() {
  auto s = FixtureSession();
  // Server lookups read DnsTable only up to DnsCount, so the count has to be raised together with
  // the row.
  s->Tables.DnsTable[1] = {"10.0.0.7", "gate.com"};
  s->Tables.DnsCount = 1;
  // The row index 10 is the address's first octet. The os value holds $name, and the os case
  // expects "unix Zed", so the looked-up property is substituted before it is stored.
  s->Tables.ServerDataTable[10][1] = "ip=10.0.0.7:hostname=gate.com:os=unix $name";
  // $r starts as "old", so each case expecting "" shows that the command overwrote $r with an
  // empty value rather than leaving it alone.
  s->Tables.RuntimeVariables[3] = {"$r", "old"};
  // An existing but empty variable, used as RETURN_INSTR's haystack; searching it gives "0".
  s->Tables.RuntimeVariables[4] = {"$empty", ""};
  return s;
}

// RETURN_MID counts from 1 and clips the length at the text's end: [5] [10] on "abcdef" gives
// "ef". A start of 0 or past the end, or a missing, non-numeric or negative length, gives "".
// RETURN_INSTR ignores case and counts from 1: "LL" in "Hello" is 3, and an empty needle is 1.
// RETURN_CHR stores 300 and -1 unchanged. RETURN_TIMEFORMAT writes minutes:two-digit seconds, so
// 65 gives 1:05 and 3600 gives 60:00. 40000 lies outside -32768..32767 and is stored as written.
TEST(ValueCommands, EachCommandStoresItsValue) {
  struct Case {
    const char* line;
    const char* value;
  } cases[] = {
      {"$r = RETURN_MID [abcdef] [2] [3]", "bcd"},
      {"$r = RETURN_MID [abcdef] [5] [10]", "ef"},
      {"$r = RETURN_MID [$name] [2] [1e300]", "ed"},
      {"$r = RETURN_MID [abc] [0] [2]", ""},
      {"$r = RETURN_MID [abc] [2]", ""},
      {"$r = RETURN_MID [abc] [2] [x]", ""},
      {"$r = RETURN_MID [abc] [2] [-1]", ""},
      {"$r = RETURN_MID [abc] [4] [1]", ""},
      {"$r = RETURN_MID [abc] [1e300] [1]", ""},
      {"$r = RETURN_INSTR [Hello] [LL]", "3"},
      {"$r = RETURN_INSTR [$empty] [e]", "0"},
      {"$r = RETURN_INSTR [abc] []", "1"},
      {"$r = RETURN_INSTR [abc] [z]", "0"},
      {"$r = RETURN_INSTR [my $name] [zed]", "4"},
      {"$r = RETURN_RANDOM [5] [5]", "5"},
      {"$r = RETURN_RANDOM [ 7 ] [7]", "7"},
      {"$r = RETURN_RANDOM [abc] [5]", ""},
      {"$r = RETURN_RANDOM", ""},
      {"$r = RETURN_ASC", ""},
      {"$r = RETURN_ASC [Abc]", "65"},
      {"$r = RETURN_ASC [\xe9]", "233"},
      {"$r = RETURN_CHR [65]", "A"},
      {"$r = RETURN_CHR [64.5]", "@"},
      {"$r = RETURN_CHR [32]", ""},
      {"$r = RETURN_CHR [300]", "300"},
      {"$r = RETURN_CHR [-1]", "-1"},
      {"$r = RETURN_LENGTH [  abc  ]", "3"},
      {"$r = RETURN_LENGTH", "0"},
      {"$r = RETURN_UCASE [MiXed $name]", "MIXED ZED"},
      {"$r = RETURN_LCASE [MiXed]", "mixed"},
      {"$r = RETURN_TIMEFORMAT [0]", "0:00"},
      {"$r = RETURN_TIMEFORMAT [5]", "0:05"},
      {"$r = RETURN_TIMEFORMAT [65]", "1:05"},
      {"$r = RETURN_TIMEFORMAT [3600]", "60:00"},
      {"$r = RETURN_TIMEFORMAT [32767]", "546:07"},
      {"$r = RETURN_TIMEFORMAT [abc]", "0:00"},
      {"$r = RETURN_TIMEFORMAT [40000]", "40000"},
      {"$r = RETURN_TIMEFORMAT [-5]", "0:-05"},
      {"$r = RETURN_IP [GATE.com]", "10.0.0.7"},
      {"$r = RETURN_IP [nowhere.com]", "Server Not Found"},
      {"$r = RETURN_HOSTNAME [10.0.0.7]", "gate.com"},
      {"$r = RETURN_HOSTNAME []", "Server Not Found"},
      {"$r = RETURN_SERVER_PROPERTY [gate.com] [os]", "unix Zed"},
      {"$r = RETURN_SERVER_PROPERTY [gate.com] [shell]", "Not Found"},
      {"$r = RETURN_RANDOM_IP_EXISTING", "10.0.0.7"},
  };
  // A new session per case keeps one case's assignment of $r out of the next.
  for (const auto& c : cases) {
    auto s = WorldSession();
    RunLines(*s, {c.line});
    // Streaming the line into the failure message names the case that failed.
    EXPECT_EQ(GetUserVariable(*s, "$r"), c.value) << c.line;
  }
}

// 300 rolls of 1..6 make missing a face practically impossible, so the set check covers both the
// bounds and every value in between.
TEST(ValueCommands, RandomValuesStayInTheirRange) {
  auto s = WorldSession();
  std::set<std::string> dice;
  for (int k = 0; k < 300; ++k) {
    RunLines(*s, {"$r = RETURN_RANDOM [1] [6]"});
    dice.insert(GetUserVariable(*s, "$r"));
  }
  EXPECT_EQ(dice, (std::set<std::string>{"1", "2", "3", "4", "5", "6"}));

  for (int k = 0; k < 100; ++k) {
    // The argument is not used. Each of the four octets must lie in 1..255.
    RunLines(*s, {"$r = RETURN_RANDOM_IP [ignored]"});
    std::vector<Text> octets = SplitAll(GetUserVariable(*s, "$r"), ".");
    ASSERT_EQ(octets.size(), 4u);
    for (const Text& o : octets) {
      EXPECT_GE(WholeOf(o), 1);
      EXPECT_LE(WholeOf(o), 255);
    }
  }

  struct Case {
    const char* count;
    size_t letters;
  } cases[] = {{"0", 1}, {"-3", 1}, {"2.5", 2}, {"3", 3}, {"abc", 1}, {"1e12", 32767}};
  for (const auto& c : cases) {
    // The temporary string lives until the end of the full expression, so the c_str pointer is
    // still valid while RunLines runs.
    RunLines(*s, {(std::string("$r = RETURN_RANDOM_CHAR [") + c.count + "]").c_str()});
    const Text v = GetUserVariable(*s, "$r");
    EXPECT_EQ(v.size(), c.letters) << c.count;
    for (char ch : v) ASSERT_TRUE(ch >= 'A' && ch <= 'Z') << c.count;
  }
}

TEST(ValueCommands, TargetsVariablesElementsAndArrayCells) {
  auto s = WorldSession();
  // $i holds "2", so the target $cell($i) resolves to the existing row $cell(2).
  s->Tables.RuntimeVariables[5] = {"$i", "2"};
  s->Tables.RuntimeVariables[6] = {"$cell(2)", ""};
  s->Tables.RuntimeVariables[7] = {"labelhello", "var"};
  s->Screen.Elements[1].Items = {"a", "b"};
  // The first target shows that brackets and capitals around a variable name still reach $r.
  RunLines(*s, {
                   "[$R] = RETURN_UCASE [upper]",
                   "$cell($i) = RETURN_LENGTH [abcd]",
                   "textname = RETURN_LCASE [TYPED]",
                   "buttonok = RETURN_UCASE [go]",
                   "listlog = RETURN_LCASE [B]",
                   "labelhello = RETURN_LENGTH [xy]",
                   "$nobody = RETURN_LENGTH [xy]",
                   "box(3) = RETURN_UCASE [three]",
               });
  EXPECT_EQ(GetUserVariable(*s, "$r"), "UPPER");
  EXPECT_EQ(GetUserVariable(*s, "$cell(2)"), "4");
  EXPECT_EQ(s->Screen.Elements[3].GetText(), "typed");
  EXPECT_EQ(s->Screen.Elements[4].Caption, "GO");
  // Assigning "b" to a list selects the entry with that text, so the list's text reads "b".
  EXPECT_EQ(s->Screen.Elements[1].GetText(), "b");  // the entry is selected
  // A variable of the element's name takes the value, not the element.
  EXPECT_EQ(GetUserVariable(*s, "labelhello"), "2");
  EXPECT_EQ(s->Screen.Elements[2].Caption, " Hello");
  // An assignment to an unknown variable creates nothing.
  EXPECT_EQ(FindVariableSlot(*s, "$nobody"), 0);
  // The first kind word of the name decides: box(3) has none.
  EXPECT_EQ(s->Screen.Elements[6].Caption, "three");
}

// RETURN_COMPLEX works strictly left to right, so 2+3*4 is (2+3)*4 = 20. A leading minus is part
// of the number. Text that is not arithmetic, and a leading plus, come back unchanged.
// RETURN_REVERSE turns 1 into 0 and TRUE into false; otherwise it reverses in small letters and
// drops "_", so a_b gives "ba". RETURN [labelhello] reads the label's caption " Hello" trimmed to
// "Hello".
TEST(ValueCommands, AssignmentArithmeticAndReversalThroughScripts) {
  auto s = WorldSession();
  s->Tables.RuntimeVariables[5] = {"$one", "1"};
  struct Case {
    const char* line;
    const char* value;
  } cases[] = {
      {"$r = RETURN_COMPLEX [2007-04-05]", "1998"},  // left to right: 2007 - 4 - 5
      {"$r = RETURN_COMPLEX [2+3*4]", "20"},
      {"$r = RETURN_COMPLEX [-5+3]", "-2"},
      {"$r = RETURN_COMPLEX [well-known]", "well-known"},
      {"$r = RETURN_COMPLEX [+5]", "+5"},
      {"$r = RETURN_REVERSE [$one]", "0"},
      {"$r = RETURN_REVERSE [TRUE]", "false"},
      {"$r = RETURN_REVERSE [ABC]", "cba"},
      {"$r = RETURN_REVERSE [a_b]", "ba"},
      {"$r = RETURN [labelhello]", "Hello"},
  };
  for (const auto& c : cases) {
    RunLines(*s, {c.line});
    EXPECT_EQ(GetUserVariable(*s, "$r"), c.value) << c.line;
  }
  // "//" becomes CRLF in a label caption and in a text box, but a button caption keeps it as
  // written. Each assignment to the list appends an entry, duplicates included.
  RunLines(
      *s, {"labelhello = RETURN_COMPLEX [a//b]", "textname = RETURN_COMPLEX [c//d]",
           "buttonok = RETURN_COMPLEX [e//f]", "listlog = RETURN_COMPLEX [x]", "listlog = RETURN_COMPLEX [x]",
           "CREATE_VARIABLE [$Made] [Hello $name]", "CREATE_VARIABLE [$made] [again]"});
  EXPECT_EQ(s->Screen.Elements[2].Caption, "a\r\nb");
  EXPECT_EQ(s->Screen.Elements[3].GetText(), "c\r\nd");
  EXPECT_EQ(s->Screen.Elements[4].Caption, "e//f");
  EXPECT_EQ(Log(*s), (std::vector<std::string>{"x", "x"}));
  // Adding entries leaves the list with no selection.
  EXPECT_EQ(s->Screen.Elements[1].ListIndex, -1);
  EXPECT_EQ(GetUserVariable(*s, "$made"), "again");
}

TEST(ValueCommands, FormatSeconds) {
  // FormatSeconds gives no value outside -32768..32767. That is why RETURN_TIMEFORMAT [40000]
  // stores its argument unchanged.
  EXPECT_EQ(FormatSeconds("59.5").value_or("?"), "1:00");  // rounds to 60
  EXPECT_EQ(FormatSeconds("-32768").value_or("?"), "0:-32768");
  EXPECT_FALSE(FormatSeconds("-32769").has_value());
  EXPECT_FALSE(FormatSeconds("1e300").has_value());
}

}  // namespace
}  // namespace zel::test
