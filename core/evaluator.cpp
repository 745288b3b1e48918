/*
 * Evaluates + - * / strictly left to right: the number before the first operator is the starting
 * value, and each operator then applies the number that runs up to the next operator, so "7-2*3"
 * gives (7-2)*3.
 */
#include "core/evaluator.h"

#include <cmath>

namespace zel {

namespace {
bool IsOp(char c) { return c == '+' || c == '-' || c == '*' || c == '/'; }
}  // namespace

// One-based position of the first operator, so that 0 can mean none; "7-2" gives 2.
int64_t FirstOperatorPos(std::string_view text) {
  for (size_t i = 0; i < text.size(); ++i)
    if (IsOp(text[i])) return static_cast<int64_t>(i) + 1;
  return 0;
}

Text RemoveOperators(std::string_view text) {
  Text out;
  for (char c : text)
    if (!IsOp(c)) out.push_back(c);
  return out;
}

std::optional<double> EvalArithmetic(std::string_view text) {
  int64_t first = FirstOperatorPos(text);
  if (first == 0) return std::floor(NumberAtStart(text));
  double value = NumberAtStart(text.substr(0, static_cast<size_t>(first - 1)));
  size_t i = static_cast<size_t>(first - 1);
  while (i < text.size()) {
    char op = text[i++];
    size_t end = i;
    while (end < text.size() && !IsOp(text[end])) ++end;
    double operand = NumberAtStart(RemoveOperators(text.substr(i, end - i)));
    switch (op) {
      case '+': value += operand; break;
      case '-': value -= operand; break;
      case '*': value *= operand; break;
      default:
        if (operand == 0.0) return std::nullopt;
        value /= operand;
    }
    i = end;
  }
  // Overflow to infinity, such as from a long chain of *, also gives nullopt.
  if (!std::isfinite(value)) return std::nullopt;
  return std::floor(value);
}

}  // namespace zel
