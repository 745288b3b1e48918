/*
 * Checks the picker and condition rules as plain functions on a ProjectModel, with no window.
 * Covered are how variables are listed, how a tool is found on opening, how a condition and its
 * loop run are built, and how the condition pick list is sorted and read back.
 */
#include "actions/picker_rules.h"

#include <gtest/gtest.h>

#include "tests/actions/action_fixture.h"

namespace zel {
namespace {

TEST(PickerRules, VariablesListEachArrayOnce) {
  ProjectModel p;
  p.ProjectVariables[2] = {"$Money", "1"};
  p.ProjectVariables[4] = {"$arr(1)", "a"};
  p.ProjectVariables[5] = {"$arr(2)", "b"};
  p.ProjectVariables[7] = {"   ", "x"};
  p.ProjectVariables[9] = {"$odd(", "x"};  // a bracket that never closes
  const ListItems vars = PickerVariables(p);
  ASSERT_GE(vars.size(), 2u);
  EXPECT_EQ(vars[0], "$Money");
  // $arr(1) and $arr(2) collapse into one "$arr(?)" entry, placed after $Money in table order.
  EXPECT_EQ(vars[1], "$arr(?)");
  for (const Text& v : vars) EXPECT_NE(v, "$arr(2)");
  EXPECT_TRUE(PickerVariables(ProjectModel{}).empty());
}

TEST(PickerRules, OpeningFindsTheToolWhateverItsCase) {
  const ListItems tools = {"Mail", "Mailbox", "SCANNER"};
  PickerOpening o = OpenPicker(tools, " Scanner ", " message ");
  // " Scanner " is trimmed and matched to "SCANNER" regardless of case. ToolRow counts from 0.
  EXPECT_EQ(o.ToolRow, 2);
  EXPECT_EQ(o.Tool, "scanner");
  EXPECT_EQ(o.Title, "Function on scanner");
  EXPECT_EQ(o.FunctionLabel, "MESSAGE");
  // A name that only begins a tool's name, no name, an empty tool list.
  EXPECT_EQ(OpenPicker(tools, "mai", "x").ToolRow, -1);
  EXPECT_EQ(OpenPicker(tools, "", "x").ToolRow, -1);
  EXPECT_EQ(OpenPicker({}, "mail", "x").ToolRow, -1);
  EXPECT_EQ(PickedName(" Foo "), "foo");
  EXPECT_EQ(PickedName("$Arr(?)"), "$arr(?)");
}

TEST(PickerRules, ConditionTable) {
  struct Case {
    const char *left, *op, *right;
    bool loop;
    const char* end;
    const char* result;
    ListItems run;
    const char* error;
  } cases[] = {
      {"x", "=", "1", true, "3", "x = 1", {"x = 2", "x = 3"}, ""},
      {" x ", "<", " 1 ", false, "3", "x < 1", {}, ""},
      {"x", "=", "3", true, "3", "x = 3", {}, ""},
      {"x", "=", "5", true, "2", "x = 5", {}, ""},
      {"x", "=", "abc", true, "2", "x = abc", {"x = 1", "x = 2"}, ""},
      {"x", ">", "-3", true, "ten", "x > -3", {"x > -2", "x > -1", "x > 0"}, ""},
      {"x", "=", "1.5", true, "3", "x = 1.5", {"x = 3"}, ""},  // 1.5 rounds to 2
      {"   ", "=", "1", false, "10", "", {}, kFieldsIncomplete},
      {"x", "=", "  ", false, "10", "", {}, kFieldsIncomplete},
      {"x", "", "1", false, "10", "", {}, kFieldsIncomplete},
      {"x", "=", "-32768", true, "32767", "", {}, kLoopTooLong},
      {"x", "=", "0", true, "1e30", "", {}, kLoopTooLong},
      {"x", "=", "-1e30", true, "1e30", "", {}, kLoopTooLong},
      {"x", "=", "0", true, "1001", "", {}, kLoopTooLong},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Text(c.left) + "|" + c.right + "|" + c.end);
    ConditionOutcome out = BuildCondition({c.left, c.op, c.right, c.loop, c.end});
    EXPECT_EQ(out.Result, c.result);
    EXPECT_EQ(out.Run, c.run);
    EXPECT_EQ(out.Error, c.error);
  }
  // The longest run allowed, in ascending order.
  ConditionOutcome most = BuildCondition({"$n", "=", "0", true, "1000"});
  ASSERT_EQ(most.Run.size(), 1000u);
  EXPECT_EQ(most.Run.front(), "$n = 1");
  EXPECT_EQ(most.Run.back(), "$n = 1000");
}

TEST(PickerRules, ConditionPickListSortsWithoutCase) {
  ProjectModel p;
  testing::FillActionProject(p);
  const ListItems items = ConditionPickList(p);
  // Variables get a leading "_" and elements show as "name (caption)", all ordered without regard
  // to case.
  const ListItems expected = {"_$arr(1)",           "_$arr(2)",         "_$money",
                              "inboxlist ()",       "mailqonsole ()",   "scan (Scan)",
                              "scanner (Scan all)", "sendbutton (Send)"};
  EXPECT_EQ(items, expected);
  p.ProjectVariables[9] = {"$Zed", ""};
  p.ProjectVariables[10] = {"$apple", ""};
  const ListItems mixed = ConditionPickList(p);
  EXPECT_EQ(mixed[0], "_$apple");
  // "$Zed" sorts after "$money" even though 'Z' comes before 'm' in byte order.
  EXPECT_EQ(mixed[4], "_$Zed");
  EXPECT_EQ(OperandOfPick("scanner (Scan all)"), "scanner");
  EXPECT_EQ(OperandOfPick("_$money"), "_$money");
  // Taking an operand drops the " (caption)" part and also the array index.
  EXPECT_EQ(OperandOfPick("_$arr(1)"), "_$arr");
}

}  // namespace
}  // namespace zel
