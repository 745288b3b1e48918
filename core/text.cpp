/*
 * Implements the shared text and number rules on 8-bit strings: space-only trimming, case mapping,
 * number reading and rounding, 1-based substring helpers, field splitting, list-cell encoding and
 * line splitting. Numbers are read in two ways. IsNumeric and StrictNumber accept only a text that
 * is wholly one number, while NumberAtStart reads a leading number leniently. Both convert through
 * ReadDecimal, so the process locale never changes the decimal point. The narrowing helpers all
 * round through RoundHalfEven, then either saturate (ToInt16, ToInt32) or give no value (FitInt32,
 * FitInt16). Random draws share one clock-seeded generator, which SeedRandom can reseed.
 */
#include "core/text.h"

#include <algorithm>
#include <chrono>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>

namespace zel {

namespace {
// The characters StripPunctuation removes.
constexpr std::string_view kPunct = "!\"#$%&'()*,/:;@[\\]^_{|}~";
// The same set without ':', used by StripPunctuationKeepColon so colon-separated fields survive
// the stripping.
constexpr std::string_view kPunctNoColon = "!\"#$%&'()*,/;@[\\]^_{|}~";

// Copies each byte not found in `set`, keeping their order; reserving the input size avoids
// regrowth because the output is never longer.
Text RemoveChars(std::string_view s, std::string_view set) {
  Text out;
  out.reserve(s.size());
  for (char c : s)
    if (set.find(c) == std::string_view::npos) out.push_back(c);
  return out;
}

// A function-local static, built and seeded from the clock's tick count on first use; SeedRandom
// reseeds this same object, so Rnd and RandomWhole follow the new seed.
std::mt19937_64& Generator() {
  static std::mt19937_64 gen(
      static_cast<uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count()));
  return gen;
}
}  // namespace

// Moves both ends inward over ' ' only: "  a b  " gives "a b", and an all-space text gives empty
// because b meets e.
Text Trim(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && s[b] == ' ') ++b;
  while (e > b && s[e - 1] == ' ') --e;
  return Text(s.substr(b, e - b));
}

bool IsBlank(std::string_view s) { return s.find_first_not_of(' ') == std::string_view::npos; }

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

// Works on the unsigned value so bytes above 0x7F compare as 128 to 255 instead of negatives. A-Z
// and 0xC0 to 0xDE (except 0xD7) move up by 32, three single bytes move up by 16, 0x9F maps to
// 0xFF, and every other byte is returned unchanged.
char LowerChar(char ch) {
  auto c = static_cast<unsigned char>(ch);
  if (c >= 'A' && c <= 'Z') return static_cast<char>(c + 32);
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<char>(c + 32);
  if (c == 0x8A || c == 0x8C || c == 0x8E) return static_cast<char>(c + 16);
  if (c == 0x9F) return static_cast<char>(0xFF);
  return ch;
}

// The exact mirror of LowerChar, so each byte it lowers maps back here.
char UpperChar(char ch) {
  auto c = static_cast<unsigned char>(ch);
  if (c >= 'a' && c <= 'z') return static_cast<char>(c - 32);
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<char>(c - 32);
  if (c == 0x9A || c == 0x9C || c == 0x9E) return static_cast<char>(c - 16);
  if (c == 0xFF) return static_cast<char>(0x9F);
  return ch;
}

Text LowerCase(std::string_view s) {
  Text out(s);
  for (char& c : out) c = LowerChar(c);
  return out;
}

Text UpperCase(std::string_view s) {
  Text out(s);
  for (char& c : out) c = UpperChar(c);
  return out;
}

// Digits before and after the point are counted together, so "5." and ".5" pass while ".", "+" and
// "" fail. An exponent needs a digit ("1e" fails, "1E-3" passes). Requiring i == n rejects "12abc"
// and "1 2", which NumberAtStart would still read.
bool IsNumeric(std::string_view s) {
  Text t = Trim(s);
  size_t i = 0, n = t.size();
  if (i < n && (t[i] == '+' || t[i] == '-')) ++i;
  size_t digits = 0;
  while (i < n && t[i] >= '0' && t[i] <= '9') ++i, ++digits;
  if (i < n && t[i] == '.') {
    ++i;
    while (i < n && t[i] >= '0' && t[i] <= '9') ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < n && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < n && (t[i] == '+' || t[i] == '-')) ++i;
    size_t ed = 0;
    while (i < n && t[i] >= '0' && t[i] <= '9') ++i, ++ed;
    if (ed == 0) return false;
  }
  return i == n;
}

namespace {

// strtod in the C locale: the program's locale (a Qt program takes the
// user's) must not turn "2.5" into 2.
double ReadDecimal(const char* digits) {
  // Made once on first call; if newlocale fails, the plain strtod in the current locale is used
  // instead.
  static const locale_t kCLocale = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
  return kCLocale ? strtod_l(digits, nullptr, kCLocale) : std::strtod(digits, nullptr);
}

}  // namespace

// Example: " - 1 2.5x" collects "-12.5" and gives -12.5. Only the first point is taken, so "1.2.3"
// reads 1.2.
double NumberAtStart(std::string_view s) {
  // Collect the number's characters, skipping blanks and tabs anywhere in it.
  std::string buf;
  size_t i = 0, n = s.size();
  auto skip = [&] {
    while (i < n && (s[i] == ' ' || s[i] == '\t' || s[i] == '\n' || s[i] == '\r')) ++i;
  };
  // Tabs, CR and LF are skipped as well as blanks, both before the sign and between digits.
  skip();
  if (i < n && (s[i] == '+' || s[i] == '-')) buf.push_back(s[i++]);
  bool any = false, dot = false;
  for (;;) {
    skip();
    if (i < n && s[i] >= '0' && s[i] <= '9') {
      buf.push_back(s[i++]);
      any = true;
    } else if (i < n && s[i] == '.' && !dot) {
      buf.push_back(s[i++]);
      dot = true;
    } else {
      break;
    }
    if (buf.size() > 400) break;  // longer numbers add nothing but overflow
  }
  // No digit at all ("", "+", ".", "abc") reads as 0.
  if (!any) return 0.0;
  skip();
  // The exponent letter may be e, E, d or D and is rewritten as "e" for strtod. Blanks are not
  // skipped inside it, so "1e 5" reads 1. The cap keeps at most seven characters after the "e",
  // sign included.
  if (i < n && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
    std::string ex = "e";
    size_t j = i + 1;
    if (j < n && (s[j] == '+' || s[j] == '-')) ex.push_back(s[j++]);
    size_t d0 = ex.size();
    while (j < n && s[j] >= '0' && s[j] <= '9' && ex.size() < 8) ex.push_back(s[j++]);
    // An exponent letter with no digits after it is dropped: "3e" reads 3.
    if (ex.size() > d0) buf += ex;
  }
  double v = ReadDecimal(buf.c_str());
  // An overflow to infinity, as from "1e999", reads as 0.
  if (!std::isfinite(v)) return 0.0;
  return v;
}

// Uses nearbyint in the default rounding mode: 2.5 gives 2, 3.5 gives 4, -2.5 gives -2. NaN and
// infinities give 0, and the clamp keeps the int64 cast defined.
int64_t RoundHalfEven(double v) {
  if (!std::isfinite(v)) return 0;
  constexpr double lim = 9.2e18;
  if (v > lim) return static_cast<int64_t>(lim);
  if (v < -lim) return static_cast<int64_t>(-lim);
  return static_cast<int64_t>(std::nearbyint(v));  // default mode: to even
}

int64_t WholeOf(std::string_view s) { return RoundHalfEven(NumberAtStart(s)); }

// Rounds first, then saturates: 40000.4 gives 32767 and -1e12 gives -32768.
int16_t ToInt16(double v) {
  int64_t w = RoundHalfEven(v);
  return static_cast<int16_t>(std::clamp<int64_t>(w, INT16_MIN, INT16_MAX));
}

int32_t ToInt32(double v) {
  int64_t w = RoundHalfEven(v);
  return static_cast<int32_t>(std::clamp<int64_t>(w, INT32_MIN, INT32_MAX));
}

// Half to even can push a value out of range: 2147483647.5 rounds to 2147483648 and gives none.
std::optional<int32_t> FitInt32(double v) {
  // Beyond this no double rounds into 32 bits, and the cast stays defined.
  if (!std::isfinite(v) || v < -4.0e9 || v > 4.0e9) return std::nullopt;
  return FitInt32(static_cast<int64_t>(std::nearbyint(v)));
}

std::optional<int32_t> FitInt32(int64_t v) {
  if (v < INT32_MIN || v > INT32_MAX) return std::nullopt;
  return static_cast<int32_t>(v);
}

// Range-checks after FitInt32's rounding, so 32767.5 rounds to 32768 and gives none.
std::optional<int16_t> FitInt16(double v) {
  auto w = FitInt32(v);
  if (!w || *w < INT16_MIN || *w > INT16_MAX) return std::nullopt;
  return static_cast<int16_t>(*w);
}

// After IsNumeric passes, the lenient reader reads the same number: " 3.5 " gives 4 and "1e10"
// gives none.
std::optional<int32_t> NumericInt32(std::string_view s) {
  if (!IsNumeric(s)) return std::nullopt;
  return FitInt32(NumberAtStart(Trim(s)));
}

// IsNumeric guarantees the trimmed text is wholly a number, so strtod_l consumes it all; "1e999"
// parses to infinity and is refused.
std::optional<double> StrictNumber(std::string_view s) {
  if (!IsNumeric(s)) return std::nullopt;
  const double v = ReadDecimal(Trim(s).c_str());
  if (!std::isfinite(v)) return std::nullopt;
  return v;
}

// " TRUE " gives true, "0.0" gives false, "-2" gives true, and "yes" gives none.
std::optional<bool> BooleanOf(std::string_view s) {
  Text t = LowerTrim(s);
  if (t == "true") return true;
  if (t == "false") return false;
  if (auto v = StrictNumber(t)) return *v != 0;
  return std::nullopt;
}

int32_t Saturate32(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

Text NumberText(int64_t v) { return std::to_string(v); }

// Whole values below 1e15 print through int64 with no point (7.0 gives "7", -0.0 gives "0");
// others use 15 significant digits (0.1 gives "0.1", 1e20 gives "1e+20").
Text NumberText(double v) {
  if (!std::isfinite(v)) return "0";
  if (v == std::floor(v) && std::fabs(v) < 1e15) return std::to_string(static_cast<int64_t>(v));
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.15g", v);
  return buf;
}

// Non-whole values keep seven significant digits: 1234.5678f gives "1234.568".
Text SingleText(float v) {
  if (!std::isfinite(v)) return "0";
  if (v == std::floor(v) && std::fabs(v) < 1e9f) return NumberText(static_cast<int64_t>(v));
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(v));
  return buf;
}

// A start below 1 counts as 1. A start one past the end is still searched (an empty part returns
// it), and a start beyond that gives 0. Example: InStr("abcabc", "c", 4) finds byte index 5 and
// answers 6.
int64_t InStr(std::string_view text, std::string_view part, int64_t start) {
  if (start < 1) start = 1;
  if (static_cast<size_t>(start - 1) > text.size()) return 0;
  if (part.empty()) return start;
  size_t p = text.find(part, static_cast<size_t>(start - 1));
  return p == std::string_view::npos ? 0 : static_cast<int64_t>(p) + 1;
}

// Mid("hello", 2, 3) gives "ell". A start past the end gives empty, and a length beyond the rest
// is cut by substr.
Text Mid(std::string_view s, int64_t start, int64_t length) {
  if (start < 1) start = 1;
  size_t b = static_cast<size_t>(start - 1);
  if (b >= s.size()) return {};
  if (length < 0) return Text(s.substr(b));
  return Text(s.substr(b, static_cast<size_t>(length)));
}

// Any n larger than the text gives the whole text, because substr stops at the end.
Text Left(std::string_view s, int64_t n) {
  if (n <= 0) return {};
  return Text(s.substr(0, static_cast<size_t>(n)));
}

// The min keeps s.size() - k from wrapping when n exceeds the length.
Text Right(std::string_view s, int64_t n) {
  if (n <= 0) return {};
  size_t k = std::min(s.size(), static_cast<size_t>(n));
  return Text(s.substr(s.size() - k));
}

// Searching resumes after each replaced match, so inserted text is never rescanned:
// ReplaceAll("aaa", "aa", "a") gives "aa". An empty `from` returns a copy instead of looping
// forever.
Text ReplaceAll(std::string_view s, std::string_view from, std::string_view to) {
  if (from.empty()) return Text(s);
  Text out;
  out.reserve(s.size());
  size_t i = 0;
  while (true) {
    size_t p = s.find(from, i);
    if (p == std::string_view::npos) break;
    out.append(s.substr(i, p - i));
    out.append(to);
    i = p + from.size();
  }
  out.append(s.substr(i));
  return out;
}

// A first pass counts the result size over the same non-overlapping matches ReplaceAll will use. A
// growing replacement stops as soon as the limit is passed; a shrinking one is checked only at the
// end. Example: 10 bytes with three "a" becoming "bcd" needs 16, so maxSize 15 answers false and
// leaves s untouched.
bool ReplaceAllWithin(Text& s, std::string_view from, std::string_view to, size_t maxSize) {
  if (from.empty()) return s.size() <= maxSize;
  const bool grows = to.size() > from.size();
  size_t size = s.size();
  for (size_t p = s.find(from); p != Text::npos; p = s.find(from, p + from.size())) {
    size = size - from.size() + to.size();
    if (grows && size > maxSize) return false;
  }
  if (size > maxSize) return false;
  s = ReplaceAll(s, from, to);
  return true;
}

bool StartsWith(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }
bool EndsWith(std::string_view s, std::string_view p) {
  return s.size() >= p.size() && s.substr(s.size() - p.size()) == p;
}

// A draw of exactly 1.0 is turned into 0, keeping the result below 1.
double Rnd() {
  static std::uniform_real_distribution<double> dist(0.0, 1.0);
  double r = dist(Generator());
  return r >= 1.0 ? 0.0 : r;
}

// With n = 6, r = 0.999 gives floor(5.994) + 1 = 6 and r = 0 gives 1.
int64_t RandomWhole(int64_t n) {
  return static_cast<int64_t>(std::floor(Rnd() * static_cast<double>(n))) + 1;
}

void SeedRandom(uint64_t seed) { Generator().seed(seed); }

Text LowerTrim(std::string_view s) { return LowerCase(Trim(s)); }

// Punctuation goes before trimming, so " [Key] " becomes " Key " and then "key".
Text KeyStripped(std::string_view s) { return LowerTrim(StripPunctuation(s)); }

Text StripPunctuation(std::string_view s) { return RemoveChars(s, kPunct); }

Text StripPunctuationKeepColon(std::string_view s) { return RemoveChars(s, kPunctNoColon); }

Text StripBrackets(std::string_view s) { return Trim(RemoveChars(s, "[]")); }

Text ReverseString(std::string_view s) { return Text(s.rbegin(), s.rend()); }

// Fields count from 1: SplitField("a:b:c", 2, ":") gives "b", the last field runs to the end, and
// n past the last field gives empty.
Text SplitField(std::string_view s, int64_t n, std::string_view sep) {
  if (n < 1 || s.empty()) return {};
  if (sep.empty()) return n == 1 ? Text(s) : Text();
  size_t start = 0;
  for (int64_t k = 1;; ++k) {
    size_t p = s.find(sep, start);
    if (k == n)
      return Text(s.substr(start, p == std::string_view::npos ? std::string_view::npos : p - start));
    if (p == std::string_view::npos) return {};
    start = p + sep.size();
  }
}

Text ColonField(std::string_view s, int64_t n) { return SplitField(s, n, ":"); }

Text LastChar(std::string_view s) { return s.empty() ? Text() : Text(1, s.back()); }

// Reversing and turning '/' into '\' makes both separators count. One trailing separator is
// dropped, then the text up to the next separator is kept: "C:/games/x/" gives "x", and a path
// with no separator comes back whole.
Text FileNameOfPath(std::string_view path) {
  Text r = ReplaceAll(ReverseString(path), "/", "\\");
  if (!r.empty() && r[0] == '\\') r.erase(0, 1);
  size_t p = r.find('\\');
  if (p != Text::npos) r.resize(p);
  return ReverseString(r);
}

// Counts case-insensitively and overlapping: "AaA" holds "aa" twice. An empty part answers the
// text's length.
int64_t CountOccurrences(std::string_view text, std::string_view part) {
  if (part.empty()) return static_cast<int64_t>(text.size());
  Text t = LowerCase(text), p = LowerCase(part);
  int64_t count = 0;
  for (size_t i = 0; i + p.size() <= t.size(); ++i)
    if (t.compare(i, p.size(), p) == 0) ++count;
  return count;
}

// Only the first '(' and first ')' are compared: "a(1)" is an array name and ")(" is not.
bool IsArrayName(std::string_view s) {
  size_t o = s.find('('), c = s.find(')');
  return o != std::string_view::npos && c != std::string_view::npos && o < c;
}

// A name that is not an array name gives "1". Otherwise the lower-cased text between the first
// brackets is returned: "Item(3)" gives "3".
Text ParenArgument(std::string_view name) {
  Text n = LowerTrim(name);
  if (!IsArrayName(n)) return "1";
  size_t o = n.find('('), c = n.find(')');
  return n.substr(o + 1, c - o - 1);
}

// Example: 197121 = 3 * 65536 + 2 * 256 + 1 splits into red 1, green 2 and blue 3.
RgbParts SplitRGB(int32_t c) {
  // C++ remainders take the sign of the dividend, as the colour code expects.
  RgbParts p;
  p.SplitRed = static_cast<int16_t>(c % 256);
  p.SplitGreen = static_cast<int16_t>((c / 256) % 256);
  p.SplitBlue = static_cast<int16_t>((c / 65536) % 256);
  return p;
}

// Both sides are trimmed and lower-cased, so " Sword" matches an item "sword ".
bool ListContains(std::string_view name, const ListItems& list) {
  Text key = LowerTrim(name);
  return std::any_of(list.begin(), list.end(), [&](const Text& i) { return LowerTrim(i) == key; });
}

// {"a:b", "c"} gives "a-b//c//", and an empty list gives "".
Text ListToText(const ListItems& list) {
  Text out;
  for (const Text& i : list) out += ListItemText(i) + "//";
  return out;
}

Text ListItemText(std::string_view item) { return ReplaceAll(item, ":", "-"); }

// Blank items are dropped and kept items are trimmed: {" a ", "", "b"} gives "a`b`".
Text JoinBacktick(const ListItems& list) {
  Text out;
  for (const Text& i : list) {
    Text t = Trim(i);
    if (!t.empty()) out += t + "`";
  }
  return out;
}

// Appends without clearing `list`. Only the first 250 fields are looked at, and blank fields, such
// as the one after a trailing "`", are skipped, so JoinBacktick's text reads back as the same
// items.
void SplitBacktick(std::string_view text, ListItems& list) {
  std::vector<Text> fields = SplitAll(text, "`");
  for (size_t n = 0; n < fields.size() && n < 250; ++n) {
    Text t = Trim(fields[n]);
    if (!t.empty()) list.push_back(t);
  }
}

// Empty fields are kept: "a::b" on ":" gives {"a", "", "b"}, and an empty text gives one empty
// field.
std::vector<Text> SplitAll(std::string_view s, std::string_view sep) {
  std::vector<Text> out;
  if (sep.empty()) {
    out.emplace_back(s);
    return out;
  }
  size_t start = 0;
  while (true) {
    size_t p = s.find(sep, start);
    if (p == std::string_view::npos) {
      out.emplace_back(s.substr(start));
      return out;
    }
    out.emplace_back(s.substr(start, p - start));
    start = p + sep.size();
  }
}

bool NextLine(std::string_view s, size_t& pos, std::string_view& line) {
  if (pos >= s.size()) return false;
  size_t end = s.find_first_of("\r\n", pos);
  if (end == std::string_view::npos) {
    line = s.substr(pos);
    pos = s.size();
    return true;
  }
  line = s.substr(pos, end - pos);
  // CR LF is consumed as one line end, but two CRs are two ends: "a\r\rb" gives "a", "" and "b".
  pos = end + (s[end] == '\r' && end + 1 < s.size() && s[end + 1] == '\n' ? 2 : 1);
  return true;
}

// "a\r\nb\nc" gives "a//b//c".
Text BreaksAsSlashes(std::string_view value) {
  Text out;
  out.reserve(value.size());
  for (size_t i = 0; i < value.size(); ++i) {
    if (value[i] == '\r' || value[i] == '\n') {
      if (value[i] == '\r' && i + 1 < value.size() && value[i + 1] == '\n') ++i;
      out += "//";
    } else {
      out += value[i];
    }
  }
  return out;
}

std::vector<Text> SplitLines(std::string_view s) {
  std::vector<Text> out;
  size_t pos = 0;
  for (std::string_view line; NextLine(s, pos, line);) out.emplace_back(line);
  return out;
}

}  // namespace zel
