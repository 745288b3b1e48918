#include "core/scrambler.h"

#include <gtest/gtest.h>

namespace zel {
namespace {

TEST(Scrambler, RoundTripsAndDoublesTheLength) {
  for (std::string plain :
       std::vector<std::string>{"a", "mytoolcaption1:Mail", "x\ty\xF0z", std::string(20000, 'q') + "end",
                                std::string("~!@#$%^&*()_+{}|:\"<>? ") + "k"}) {
    std::string s = ScrambleLine(plain);
    EXPECT_EQ(s.size(), Trim(plain).size() * 2);
    EXPECT_EQ(UnscrambleLine(s), Trim(plain));
    EXPECT_EQ(s.find('\r'), std::string::npos);
  }
}

TEST(Scrambler, BlanksTrimAndFillersDiffer) {
  EXPECT_EQ(ScrambleLine("   "), "");
  EXPECT_EQ(UnscrambleLine("   "), "");
  EXPECT_EQ(UnscrambleLine(ScrambleLine("  a b  ")), "a b");
  // The first character can never become a trailing blank that trimming eats.
  for (int c = 33; c < 256; ++c) {
    std::string s = ScrambleLine(std::string(1, static_cast<char>(c)) + "x");
    EXPECT_NE(s.back(), ' ') << c;
  }
  EXPECT_NE(ScrambleLine("same text here"), ScrambleLine("same text here"));
  // Odd length: the last character is ignored.
  std::string s = ScrambleLine("ab");
  EXPECT_EQ(UnscrambleLine(s + "Z"), "ab");
  // Tab and high codes pass through unchanged, each still followed by a filler.
  std::string t = ScrambleLine("\t\xF5");
  EXPECT_EQ(t[1], '\xF5');
  EXPECT_EQ(t[3], '\t');
}

// The reader, the game's menu reader and the distribution all take this rule:
// any case and spaces around, but no tab or other character on the line.
TEST(Scrambler, MarkerSpellings) {
  const struct {
    std::string line;
    bool marker;
  } cases[] = {
      {"[revise]", true},    {"[Revise]", true},     {"[REVISE]", true},
      {" [revise] ", true},  {"    [rEvIsE]", true}, {"[revise]x", false},
      {"x[revise]", false},  {"[revise] x", false},  {"", false},
      {"   ", false},        {"\t[revise]", false},  {"[revise]\t", false},
      {"[revise]\r", false}, {"[ revise ]", false},  {"revise", false},
      {"[revise", false},    {"[revised]", false},   {"[revise][revise]", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsScrambledMarker(c.line), c.marker) << '"' << c.line << '"';
  EXPECT_TRUE(IsScrambledMarker(kScrambledMarker));
}

}  // namespace
}  // namespace zel
