/*
 * Unit tests pin down the text helpers case by case: trimming and case folding, number reading and
 * boolean parsing, rounding and fitting into 16 and 32 bits, replacement under a length limit,
 * seeded random draws, key normalising, field and path extraction, colour splitting, backtick
 * lists and line splitting. Most tests run a table of cases through one helper and tag each
 * failure with the input text, so a failing row can be identified. The random test depends on call
 * order: SeedRandom must come before the draws it is meant to reproduce.
 */
#include "core/text.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <set>

namespace zel {
namespace {

TEST(TextRules, TrimTouchesBlanksOnly) {
  EXPECT_EQ(Trim("  a b  "), "a b");
  // Only spaces count as blanks. The tabs survive, so Trim is not a general whitespace trim.
  EXPECT_EQ(Trim("\ta\t"), "\ta\t");
  EXPECT_EQ(Trim("    "), "");
  EXPECT_EQ(LowerCase("AbC-\xC9\x8A"), "abc-\xE9\x9A");  // É and Š have lower cases
  EXPECT_EQ(UpperCase("x\xFF"), "X\x9F");
}

TEST(TextRules, NumbersInTexts) {
  // start is what NumberAtStart reads from the front even when the whole text is not numeric.
  // 12abc gives 12, and 1 2 gives 12, so an inner space does not end the read.
  struct Case {
    const char* text;
    bool numeric;
    double start;
  } cases[] = {
      {"42", true, 42},  {" -3.5 ", true, -3.5}, {"1e3", true, 1000}, {"12abc", false, 12},
      {"abc", false, 0}, {"", false, 0},         {".5", true, 0.5},   {"1 2", false, 12},
      {"+7", true, 7},   {"1e", false, 1},       {"-", false, 0},     {"3.", true, 3},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsNumeric(c.text), c.numeric) << c.text;
    EXPECT_DOUBLE_EQ(NumberAtStart(c.text), c.start) << c.text;
  }
  EXPECT_DOUBLE_EQ(NumberAtStart(std::string(5'000'000, '9')), 0);  // overflow reads as none
}

TEST(TextRules, YesNoSettings) {
  // Numeric text gives true when it is nonzero and false when it is zero. 1e-999 underflows to
  // zero, so it gives false. Words other than true and false, trailing junk and values that
  // overflow all give nullopt.
  struct Case {
    const char* text;
    std::optional<bool> want;
  } cases[] = {{"True", true},          {" fALSE ", false},       {"0", false},       {"-1", true},
               {"0.5", true},           {"yes", std::nullopt},    {"", std::nullopt}, {"1x", std::nullopt},
               {"1e999", std::nullopt}, {"-1e999", std::nullopt}, {"1e-999", false}};
  for (const auto& c : cases) EXPECT_EQ(BooleanOf(c.text), c.want) << c.text;
}

TEST(TextRules, RoundingAndWriting) {
  EXPECT_EQ(RoundHalfEven(2.5), 2);
  EXPECT_EQ(RoundHalfEven(3.5), 4);
  EXPECT_EQ(RoundHalfEven(-2.5), -2);
  // Out-of-range values clamp to the 16-bit limit instead of wrapping.
  EXPECT_EQ(ToInt16(40000), 32767);
  EXPECT_EQ(NumberText(5.0), "5");
  EXPECT_EQ(NumberText(-0.25), "-0.25");
  EXPECT_EQ(NumberText(int64_t{-12}), "-12");
}

TEST(TextRules, ThirtyTwoBitFitAndSaturation) {
  // fit is nullopt when the value, after rounding, leaves the int32 range or is not finite.
  // Rounding comes before the range check, so 2147483647.5 fails even though its integer part
  // fits.
  struct Case {
    double v;
    std::optional<int32_t> fit;
  } cases[] = {
      {2147483647.4, 2147483647},
      {2147483647.5, std::nullopt},  // rounds to 2^31
      {-2147483648.0, INT32_MIN},
      {-2147483649.0, std::nullopt},
      {99999999999.0, std::nullopt},
      {1e300, std::nullopt},
      {-0.4, 0},
      {std::numeric_limits<double>::quiet_NaN(), std::nullopt},
      {std::numeric_limits<double>::infinity(), std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(FitInt32(c.v), c.fit) << c.v;
  // 2^31 is one past INT32_MAX, so it must be rejected.
  EXPECT_EQ(FitInt32(int64_t{1} << 31), std::nullopt);
  EXPECT_EQ(FitInt16(32767.4), 32767);
  EXPECT_EQ(FitInt16(32767.5), std::nullopt);
  // FitInt16 also sends halves to the even neighbour.
  EXPECT_EQ(FitInt16(-2.5), -2);
  EXPECT_EQ(NumericInt32(" 255 "), 255);
  // Fractional text is accepted and brought to a whole number.
  EXPECT_EQ(NumericInt32("12.5"), 12);
  // Hex notation does not count as numeric here.
  EXPECT_EQ(NumericInt32("&HFF"), std::nullopt);
  EXPECT_EQ(NumericInt32("3000000000"), std::nullopt);
  // The sum clamps at either int32 bound instead of overflowing.
  EXPECT_EQ(AddSat32(INT32_MAX, 60), INT32_MAX);
  EXPECT_EQ(AddSat32(INT32_MIN, -120), INT32_MIN);
  EXPECT_EQ(AddSat32(-60, 120), 60);
}

TEST(TextRules, ReplaceWithinALimit) {
  // limit caps the result length. a-a becomes xyz-xyz, which is 7 characters, so a limit of 7
  // allows it. A limit of 6 refuses it, returns false and leaves the text as it was.
  struct Case {
    const char* text;
    const char* from;
    const char* to;
    size_t limit;
    bool done;
    const char* result;
  } cases[] = {
      {"a-a", "a", "xyz", 7, true, "xyz-xyz"},
      {"a-a", "a", "xyz", 6, false, "a-a"},  // would pass the limit: untouched
      {"abcabc", "abc", "", 3, true, ""},    // shrinking below the limit
      {"aaaa", "a", "b", 4, true, "bbbb"},
      {"aa", "", "b", 9, true, "aa"},
  };
  for (const Case& c : cases) {
    Text t = c.text;
    EXPECT_EQ(ReplaceAllWithin(t, c.from, c.to, c.limit), c.done) << c.text << " " << c.to;
    EXPECT_EQ(t, c.result);
  }
}

TEST(TextRules, RandomDrawsRepeatWithSeedAndStayInRange) {
  SeedRandom(7);
  std::vector<int64_t> first;
  // Draws must fall in 1..6 inclusive, as the range check below requires.
  for (int i = 0; i < 50; ++i) first.push_back(RandomWhole(6));
  SeedRandom(7);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(RandomWhole(6), first[i]);
  for (auto v : first) EXPECT_TRUE(v >= 1 && v <= 6);
  // Draws in quick succession differ: the generator is never re-seeded per draw.
  std::set<double> seen;
  for (int i = 0; i < 100; ++i) seen.insert(Rnd());
  EXPECT_GT(seen.size(), 95u);
}

TEST(KeyNormalisers, Cases) {
  // Colon, underscore and exclamation mark are dropped, while dots and hyphens stay. The KeepColon
  // variant differs only in sparing the colon.
  EXPECT_EQ(StripPunctuation("My Game: Part_2!"), "My Game Part2");
  EXPECT_EQ(StripPunctuationKeepColon("My Game: Part_2!"), "My Game: Part2");
  EXPECT_EQ(StripPunctuation("a.b-c"), "a.b-c");
  EXPECT_EQ(StripPunctuationKeepColon("a.b-c"), "a.b-c");
  EXPECT_EQ(KeyStripped(" My Game! "), "my game");
  EXPECT_EQ(StripBrackets(" [x] "), "x");
  EXPECT_EQ(ReverseString("abc"), "cba");
  EXPECT_EQ(LowerTrim("  HeLLo "), "hello");
}

TEST(FieldAccess, ColonAndSplitFields) {
  struct Case {
    const char* text;
    int n;
    const char* sep;
    const char* want;
  } cases[] = {
      {"a::c", 2, ":", ""},      {"a::c", 3, ":", "c"},  {"abc", 1, ":", "abc"}, {"abc", 0, ":", ""},
      {"", 1, ":", ""},          {"x=y=z", 2, "=", "y"}, {"a//b", 2, "//", "b"}, {"a:b", 3, ":", ""},
      {"whole", 1, "", "whole"}, {"whole", 2, "", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(SplitField(c.text, c.n, c.sep), c.want) << c.text << " " << c.n;
  EXPECT_EQ(ColonField("a::c", 3), "c");
}

TEST(FieldAccess, PathsCountsAndArrays) {
  // Both kinds of slash separate. One trailing separator is skipped, so a directory name comes
  // back, but a doubled one leaves an empty name.
  EXPECT_EQ(FileNameOfPath("C:\\a\\b.txt"), "b.txt");
  EXPECT_EQ(FileNameOfPath("C:/a/dir/"), "dir");
  EXPECT_EQ(FileNameOfPath("plain"), "plain");
  EXPECT_EQ(FileNameOfPath("C:\\a\\\\"), "");
  // Matching ignores case and counts overlapping matches. An empty pattern counts once per
  // character.
  EXPECT_EQ(CountOccurrences("ABab", "ab"), 2);
  EXPECT_EQ(CountOccurrences("aaa", "aa"), 2);
  EXPECT_EQ(CountOccurrences("abc", ""), 3);
  EXPECT_FALSE(IsArrayName(")a("));
  EXPECT_TRUE(IsArrayName("box(3)"));
  // A name without a parenthesised part reports 1.
  EXPECT_EQ(ParenArgument("Count"), "1");
  EXPECT_EQ(ParenArgument("Slots(12)"), "12");
  EXPECT_EQ(LastChar("ab"), "b");
  EXPECT_EQ(LastChar(""), "");
}

TEST(FieldAccess, SplitRgbKeepsTheDividendsSign) {
  // On -1 the red part is -1 and green is 0, so the parts come from signed remainder and division,
  // not from bit masks.
  RgbParts p = SplitRGB(0x00336699);  // blue 0x33, green 0x66, red 0x99
  EXPECT_EQ(p.SplitRed, 0x99);
  EXPECT_EQ(p.SplitGreen, 0x66);
  EXPECT_EQ(p.SplitBlue, 0x33);
  RgbParts n = SplitRGB(-1);
  EXPECT_EQ(n.SplitRed, -1);
  EXPECT_EQ(n.SplitGreen, 0);
}

TEST(ListBoxes, JoinSplitAndText) {
  // Items are trimmed, empty items are dropped, and a backtick follows each kept item.
  EXPECT_EQ(JoinBacktick({" a ", "", "b"}), "a`b`");
  ListItems got{"keep"};
  // Splitting appends to the existing list and skips blank fields.
  SplitBacktick("a``b` ", got);
  EXPECT_EQ(got, (ListItems{"keep", "a", "b"}));
  // Colons become hyphens, and // ends every item.
  EXPECT_EQ(ListToText({"x:1", "y"}), "x-1//y//");
  EXPECT_EQ(ListToText({}), "");
  EXPECT_TRUE(ListContains(" X ", {"a", "x"}));
  EXPECT_FALSE(ListContains("x", {}));
  std::string many;
  for (int i = 1; i <= 300; ++i) many += "i" + std::to_string(i) + "``";
  ListItems capped;
  SplitBacktick(many, capped);  // fields, not items, are counted: 250 fields hold 125 items
  EXPECT_EQ(capped.size(), 125u);
  EXPECT_EQ(capped.back(), "i125");
}

TEST(Lines, CrLfCrAndLfAllEndALine) {
  EXPECT_EQ(SplitLines("a\r\nb\rc\nd"), (std::vector<Text>{"a", "b", "c", "d"}));
  // A trailing line end adds no empty last line, but a blank line between two ends does.
  EXPECT_EQ(SplitLines("a\r\n\r\n"), (std::vector<Text>{"a", ""}));
  EXPECT_EQ(SplitLines("a\n\rb\r"), (std::vector<Text>{"a", "", "b"}));  // LF then CR: two ends
  EXPECT_EQ(SplitLines(""), std::vector<Text>{});
}

}  // namespace
}  // namespace zel
