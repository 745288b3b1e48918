#pragma once
// Strictly left-to-right arithmetic over + - * / with no precedence and no
// parentheses, as RETURN_COMPLEX and the Qlob countdowns use it.
#include <optional>
#include <string_view>

#include "core/text.h"

namespace zel {

// The whole part (rounded down) of the text's value; nullopt on a division
// by zero, which the caller treats as its own error.
std::optional<double> EvalArithmetic(std::string_view text);
int64_t FirstOperatorPos(std::string_view text);
Text RemoveOperators(std::string_view text);

}  // namespace zel
