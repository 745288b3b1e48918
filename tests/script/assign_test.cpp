/*
 * Tests the assignment commands: RETURN_COMPLEX evaluating into variables and screen elements,
 * RETURN copying a value, RETURN_REVERSE and CREATE_VARIABLE. Each test builds a fresh fixture
 * session and seeds rows of the runtime variable table directly. It then calls one command
 * function and reads the result back through GetUserVariable or the session's element slots.
 */
#include <gtest/gtest.h>

#include "script/commands.h"
#include "script/variables.h"
#include "tests/script/harness.h"

namespace zel::test {
namespace {

TEST(Assign, ReturnComplexArithmeticAndText) {
  auto s = FixtureSession();
  // The target is written as [$R] in capitals and still reaches this "$r" row, so the name lookup
  // ignores case.
  s->Tables.RuntimeVariables[3] = {"$r", ""};
  struct Case {
    const char* expression;
    const char* stored;
  } cases[] = {
      {"10-1", "9"},          {"100 - 5", "95"},    {"2+3*4", "20"},
      {"-5+3", "-2"},         {"+5", "+5"},         {"well-known", "well-known"},
      {"2007-04-05", "1998"}, {"$gold + 1", "151"}, {"7/0", "7/0"},
  };
  // Arithmetic runs left to right with no precedence: 2+3*4 is (2+3)*4 = 20, and 2007-04-05 is
  // 2007-4-5 = 1998. $gold holds 150 in the fixture, so $gold + 1 gives 151. Words, a division by
  // zero and a lone "+5" are stored unchanged.
  for (const auto& c : cases) {
    CmdReturnComplex(*s, std::string("[") + c.expression + "]", "[$R]");
    EXPECT_EQ(GetUserVariable(*s, "$r"), c.stored) << c.expression;
  }
}

TEST(Assign, ReturnComplexIntoElements) {
  auto s = FixtureSession();
  CmdReturnComplex(*s, "[a//b]", "labelhello");
  // A "//" in the value becomes a CRLF line break in a label's caption.
  EXPECT_EQ(s->Screen.Elements[2].Caption, "a\r\nb");
  CmdReturnComplex(*s, "[x]", "listlog");
  // Storing into a list appends, so two stores leave two items.
  CmdReturnComplex(*s, "[x]", "listlog");
  EXPECT_EQ(s->Screen.Elements[1].Items.size(), 2u);
  // An element of a tool that is not open takes nothing.
  CmdReturnComplex(*s, "[x]", "labelnet");
  EXPECT_EQ(s->Screen.Elements[7].Caption, "");
}

TEST(Assign, ReturnReadsVariablesElementsOrText) {
  auto s = FixtureSession();
  s->Tables.RuntimeVariables[3] = {"$out", ""};
  s->Tables.RuntimeVariables[4] = {"$i", "3"};
  s->Tables.RuntimeVariables[5] = {"$list(3)", ""};
  CmdReturn(*s, "[Some Text]", "$out");
  EXPECT_EQ(GetUserVariable(*s, "$out"), "Some Text");
  CmdReturn(*s, "[textname]", "$out");
  // "textname" names an element, so RETURN reads that element's text, which the fixture sets to
  // "Ann".
  EXPECT_EQ(GetUserVariable(*s, "$out"), "Ann");
  // The target's index variable is substituted, so $list($i) with $i = 3 writes the row named
  // "$list(3)".
  CmdReturn(*s, "[$gold]", "$list($i)");
  EXPECT_EQ(GetUserVariable(*s, "$list(3)"), "150");
}

TEST(Assign, ReturnReverse) {
  auto s = FixtureSession();
  s->Tables.RuntimeVariables[3] = {"$r", ""};
  s->Tables.RuntimeVariables[4] = {"$one", "1"};
  struct Case {
    const char* value;
    const char* stored;
  } cases[] = {{"$one", "0"}, {"TRUE", "false"}, {"ABC", "cba"}, {"a_b", "ba"}, {"0", "1"}};
  // Values that read as true/false or 1/0 are flipped: $one holds 1 and gives 0, TRUE gives false,
  // and 0 gives 1. Other text is reversed, and a_b gives ba without its underscore.
  for (const auto& c : cases) {
    CmdReturnReverse(*s, c.value, "$r");
    EXPECT_EQ(GetUserVariable(*s, "$r"), c.stored) << c.value;
  }
}

TEST(Assign, CreateVariable) {
  auto s = FixtureSession();
  CmdCreateVariable(*s, "[$Greeting]", "[Hello]");
  // Both the name and the value are stored lower case.
  EXPECT_EQ(GetUserVariable(*s, "$greeting"), "hello");
  CmdCreateVariable(*s, "[$greeting]", "[again]");
  EXPECT_EQ(GetUserVariable(*s, "$greeting"), "again");
  // The old value "hello" never becomes a variable name; 0 means no slot was found.
  EXPECT_EQ(FindVariableSlot(*s, "hello"), 0);
  // A composed name takes its variables' values.
  s->Tables.RuntimeVariables[3] = {"$i", "2"};
  CmdCreateVariable(*s, "[$cell($i)]", "[x]");
  EXPECT_EQ(GetUserVariable(*s, "$cell(2)"), "x");
  // A full table overwrites row 2000.
  for (int r = 1; r <= 2000; ++r)
    if (Trim(s->Tables.RuntimeVariables[r][0]).empty())
      s->Tables.RuntimeVariables[r][0] = "$f" + std::to_string(r);
  // Rows were filled straight into the table, so VariablesChanged is called before the next
  // command runs.
  s->VariablesChanged();
  CmdCreateVariable(*s, "[$last]", "[1]");
  // With rows 1 to 2000 all named, the new variable takes row 2000.
  EXPECT_EQ(s->Tables.RuntimeVariables[2000][0], "$last");
}

}  // namespace
}  // namespace zel::test
