#include "core/scrambler.h"

#include <array>

namespace zel {

namespace {
// Substitutes of the codes 33 to 148, in order; the blank (32) maps to itself,
// so no line can start with a blank once scrambled and lose a character.
constexpr std::array<unsigned char, 116> kSubstitute = {
    57,  42, 110, 139, 54,  100, 86,  129, 39,  73,  132, 137, 68,  36,  93,  52,  131, 84,  83,  134,
    118, 37, 146, 147, 94,  40,  138, 97,  120, 113, 124, 64,  87,  78,  90,  56,  125, 38,  80,  99,
    112, 61, 58,  119, 89,  50,  48,  85,  108, 109, 35,  116, 91,  74,  122, 65,  77,  105, 130, 82,
    140, 60, 59,  144, 47,  66,  101, 135, 46,  33,  63,  51,  136, 126, 76,  41,  55,  104, 44,  123,
    106, 72, 75,  148, 117, 143, 141, 103, 88,  98,  145, 107, 70,  81,  96,  127, 62,  92,  128, 79,
    49,  43, 34,  133, 142, 111, 102, 114, 95,  115, 121, 53,  45,  69,  71,  67,
};

struct Tables {
  std::array<unsigned char, 256> forward{}, inverse{};
  constexpr Tables() {
    for (int c = 0; c < 256; ++c) forward[c] = inverse[c] = static_cast<unsigned char>(c);
    for (int c = 33; c <= 148; ++c) {
      forward[c] = kSubstitute[c - 33];
      inverse[kSubstitute[c - 33]] = static_cast<unsigned char>(c);
    }
  }
};
constexpr Tables kTables;
}  // namespace

bool IsScrambledMarker(std::string_view line) {
  const size_t first = line.find_first_not_of(' ');
  if (first == std::string_view::npos) return false;
  const std::string_view t = line.substr(first, line.find_last_not_of(' ') - first + 1);
  // Every line of a settings file comes here: a long one is no marker and needs no copy.
  return t.size() == kScrambledMarker.size() && LowerCase(t) == kScrambledMarker;
}

Text ScrambleLine(std::string_view line) {
  Text t = Trim(line);
  Text out;
  out.reserve(t.size() * 2);
  for (unsigned char c : t) {
    out.push_back(static_cast<char>(kTables.forward[c]));
    out.push_back(static_cast<char>('a' + RandomWhole(26) - 1));
  }
  return ReverseString(out);
}

Text UnscrambleLine(std::string_view line) {
  Text t = Trim(line);
  Text out;
  out.reserve(t.size() / 2);
  for (size_t i = 1; i < t.size(); i += 2)
    out.push_back(static_cast<char>(kTables.inverse[static_cast<unsigned char>(t[i])]));
  return ReverseString(out);
}

}  // namespace zel
