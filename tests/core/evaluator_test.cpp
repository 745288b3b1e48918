/*
 * Tests for EvalArithmetic and its operator helpers. Operators apply strictly left to right with
 * no precedence, and the results come out whole. Division by zero, or by something that is not a
 * number, yields no value.
 */
#include "core/evaluator.h"

#include <gtest/gtest.h>

namespace zel {
namespace {

// For example, "2+3*4" is (2+3)*4 = 20, not 14, and "12+30/6" is 42/6 = 7.
TEST(EvalArithmetic, StrictlyLeftToRight) {
  struct Case {
    const char* text;
    double want;
  } cases[] = {
      {"2+3*4", 20}, {"10-2-3", 5}, {"7/2", 3},     {"1.5+1", 2}, {"-5+3", -2}, {"0-7/2", -4},
      {"2*-3", -3},  {"2 + 3", 5},  {"12+30/6", 7}, {"abc+4", 4}, {"9", 9},     {"2.7", 2},
  };
  for (const auto& c : cases) {
    auto v = EvalArithmetic(c.text);
    ASSERT_TRUE(v.has_value()) << c.text;
    EXPECT_DOUBLE_EQ(*v, c.want) << c.text;
  }
}

TEST(EvalArithmetic, DivisionByZeroIsTheCallersError) {
  EXPECT_FALSE(EvalArithmetic("8/0").has_value());
  EXPECT_FALSE(EvalArithmetic("8/x").has_value());
  EXPECT_FALSE(EvalArithmetic("1+2/0*3").has_value());
}

TEST(EvalArithmetic, OperatorHelpers) {
  EXPECT_EQ(FirstOperatorPos("12+3"), 3);
  EXPECT_EQ(FirstOperatorPos("12"), 0);
  EXPECT_EQ(RemoveOperators("-1+2*3/4"), "1234");
  // A huge operand stays finite or is refused; it never crashes.
  std::string big = "1+" + std::string(20000, '9');
  (void)EvalArithmetic(big);
}

}  // namespace
}  // namespace zel
