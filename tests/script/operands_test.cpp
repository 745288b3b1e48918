/*
 * Checks the script operand helpers against the harness's fixture session, where "mail" is open
 * and $gold is 150. The helpers covered split an action line into numbered arguments, evaluate a
 * two-sided condition, turn an operand into a variable, element or literal value, and look
 * elements and tools up by name. Each table-driven loop tags a failing expectation with its input
 * text.
 */
#include <gtest/gtest.h>

#include "script/operands.h"
#include "tests/script/harness.h"

namespace zel::test {
namespace {

TEST(Operands, GetActionArg) {
  struct Case {
    const char* text;
    std::vector<std::string> args;
  } cases[] = {
      {"[Hello world] [$x] 3", {"Hello world", "$x", "3", ""}},
      {"a  b", {"a", "", "b"}},
      {"[a b]c d", {"a bc", "d"}},
      {" [x]", {"x", ""}},
      {"", {""}},
  };
  for (const auto& c : cases)
    for (size_t n = 0; n < c.args.size(); ++n)
      EXPECT_EQ(GetActionArg(c.text, static_cast<int16_t>(n + 1)), c.args[n]) << c.text << " #" << n + 1;
}

TEST(Operands, EvalCondition) {
  auto s = FixtureSession();
  s->Tables.RuntimeVariables[3] = {"$word", "abc"};
  s->Tables.RuntimeVariables[4] = {"$i", "2"};
  s->Tables.RuntimeVariables[5] = {"$score(2)", "9"};
  struct Case {
    const char* condition;
    bool result;
  } cases[] = {
      {"$gold>100", true},    {"$word>100", false},   {"007=7", true},        {"Yes=yes", true},
      {"$a<=5", false},       {"$gold < 200", true},  {"abc<abd", false},     {"$missing=$missing", true},
      {"my_var=myvar", true}, {"no operator", false}, {"$score($i)=9", true},
  };
  for (const auto& c : cases) EXPECT_EQ(EvalCondition(*s, c.condition), c.result) << c.condition;
}

TEST(Operands, GetOperandValue) {
  auto s = FixtureSession();
  s->PlayerName = "Neo";
  s->Screen.Elements[2].Caption = "Hi";
  // Case, surrounding spaces and underscores are ignored in a lookup. A tail after a known
  // variable stays on the result, so "$playername_x" gives "Neox" when PlayerName is "Neo".
  EXPECT_EQ(GetOperandValue(*s, "$gold"), "150");
  EXPECT_EQ(GetOperandValue(*s, "$g_old"), "150");
  EXPECT_EQ(GetOperandValue(*s, " LabelHello "), "Hi");
  EXPECT_EQ(GetOperandValue(*s, "textname"), "Ann");
  EXPECT_EQ(GetOperandValue(*s, "$playername_x"), "Neox");
  EXPECT_EQ(GetOperandValue(*s, "   "), "");
  // Not a loaded element: the name itself.
  EXPECT_EQ(GetOperandValue(*s, "labelnet"), "labelnet");
}

TEST(Operands, ElementAndToolLookups) {
  auto s = FixtureSession();
  // FindElementName only searches loaded elements, so "labelnet" of the unopened "network" tool
  // gives 0. ElementRowByName searches the project table and finds it at row 7. ResolveToolIndex
  // accepts brackets and any case, but gives 0 for a tool that is not open.
  EXPECT_EQ(FindElementName(*s, "TEXTNAME"), 3);
  EXPECT_EQ(FindElementName(*s, "labelnet"), 0);
  EXPECT_EQ(ElementRowByName(*s, " LabelNet"), 7);
  EXPECT_EQ(ResolveToolIndex(*s, "[Mail]"), 1);
  EXPECT_EQ(ResolveToolIndex(*s, "mail"), 1);
  EXPECT_EQ(ResolveToolIndex(*s, "network"), 0);
  EXPECT_EQ(ResolveToolIndex(*s, ""), 0);
  // Once the loaded names are cleared, even an element on the open window is no longer found by
  // name.
  ClearElementNames(*s);
  EXPECT_EQ(FindElementName(*s, "textname"), 0);
}

}  // namespace
}  // namespace zel::test
