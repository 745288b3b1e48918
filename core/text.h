#pragma once
// Text and number rules shared by every subsystem. Model texts are 8-bit
// Windows-1252 bytes held in std::string, exactly as the files hold them.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zel {

using Text = std::string;

// Trimming removes the space character only; tabs and line ends stay.
Text Trim(std::string_view s);
// Empty or spaces only.
bool IsBlank(std::string_view s);
// Whether `part` occurs in `text`, case and all.
bool Contains(std::string_view text, std::string_view part);
// Lower-cases letters only (ASCII and the Windows-1252 accented letters).
Text LowerCase(std::string_view s);
Text UpperCase(std::string_view s);
char LowerChar(char c);
char UpperChar(char c);

// True when the trimmed text reads wholly as one number: optional sign,
// digits, optional decimal point with digits, optional exponent.
bool IsNumeric(std::string_view s);
// The trimmed text read wholly as one finite number (IsNumeric); none for
// any other text, "1e999" among them.
std::optional<double> StrictNumber(std::string_view s);
// The number at the start of a text, 0 when there is none. Blanks and tabs
// inside the number are skipped, as the old runtime's reader did.
double NumberAtStart(std::string_view s);
// Whole number, halves to the even neighbour.
int64_t RoundHalfEven(double v);
// Whole number of a text: the number at its start, rounded half to even.
int64_t WholeOf(std::string_view s);
// Clamp helpers for fields the files keep as 16- or 32-bit numbers.
int16_t ToInt16(double v);  // rounded half to even, saturated
int32_t ToInt32(double v);  // rounded half to even, saturated
// The whole number (rounded half to even) when it fits 32 bits; none when it
// does not, or is no finite number.
std::optional<int32_t> FitInt32(double v);
std::optional<int32_t> FitInt32(int64_t v);
std::optional<int16_t> FitInt16(double v);
// A numeric text (IsNumeric) as a whole 32-bit number, as the old runtime's
// CLng took it; none for any other text or a number beyond 32 bits.
std::optional<int32_t> NumericInt32(std::string_view s);
// A yes/no value: "True"/"False" in any case, blanks around allowed, or a
// StrictNumber (0 is no); none for any other text.
std::optional<bool> BooleanOf(std::string_view s);
// 32-bit results of wide sums, saturated: positions and sizes read from
// files or scripts can be anything, and 32-bit sums of them would overflow.
int32_t Saturate32(int64_t v);
inline int32_t AddSat32(int64_t a, int64_t b) { return Saturate32(a + b); }
// A number written as text, without a leading blank.
Text NumberText(double v);
Text NumberText(int64_t v);
inline Text NumberText(int v) { return NumberText(static_cast<int64_t>(v)); }
// A single-precision position or size as the files hold it: whole values
// without a decimal point, others with the digits a single holds.
Text SingleText(float v);

// 1-based positions, as scripts count them. 0 when not found.
int64_t InStr(std::string_view text, std::string_view part, int64_t start = 1);
// Mid with 1-based start; out-of-range parts give what is left (or empty).
Text Mid(std::string_view s, int64_t start, int64_t length = -1);
Text Left(std::string_view s, int64_t n);
Text Right(std::string_view s, int64_t n);
// Every occurrence of `from` replaced by `to`, left to right in one pass.
Text ReplaceAll(std::string_view s, std::string_view from, std::string_view to);
// ReplaceAll in place when the result stays within maxSize bytes; otherwise
// the text is left as it is and the answer is false.
bool ReplaceAllWithin(Text& s, std::string_view from, std::string_view to, size_t maxSize);
bool StartsWith(std::string_view s, std::string_view prefix);
bool EndsWith(std::string_view s, std::string_view suffix);

// Random draws come from one generator, seeded once from the clock.
double Rnd();                    // uniform in [0, 1)
int64_t RandomWhole(int64_t n);  // 1..n (the whole part of r*n, plus 1)
void SeedRandom(uint64_t seed);  // tests make runs repeatable

// ---- Key normalisers ----
Text LowerTrim(std::string_view s);
Text KeyStripped(std::string_view s);
Text StripPunctuation(std::string_view s);
Text StripPunctuationKeepColon(std::string_view s);
Text StripBrackets(std::string_view s);
Text ReverseString(std::string_view s);

// ---- Field access ----
Text ColonField(std::string_view s, int64_t n);
Text SplitField(std::string_view s, int64_t n, std::string_view sep);
Text LastChar(std::string_view s);
Text FileNameOfPath(std::string_view path);
int64_t CountOccurrences(std::string_view text, std::string_view part);
bool IsArrayName(std::string_view s);
Text ParenArgument(std::string_view name);

// Colour parts of a red-in-the-low-byte colour (the dynamics read them).
struct RgbParts {
  int16_t SplitRed = 0, SplitGreen = 0, SplitBlue = 0;
};
RgbParts SplitRGB(int32_t color);

// ---- List boxes: a list control's items, in order ----
using ListItems = std::vector<Text>;
bool ListContains(std::string_view name, const ListItems& list);
// Each item, as ListItemText writes it, followed by "//".
Text ListToText(const ListItems& list);
// One list item as a cell stores it: a ":" inside it written as "-", since
// the reading of a "listitems" cell splits its items at ":" too.
Text ListItemText(std::string_view item);
Text JoinBacktick(const ListItems& list);
void SplitBacktick(std::string_view text, ListItems& list);

// Split at every occurrence of sep (all fields, empty ones included).
std::vector<Text> SplitAll(std::string_view s, std::string_view sep);
// Lines of a text file end at CR LF, a lone CR or a lone LF alike (files
// edited on other systems); no stored value holds a bare line end. The line
// from pos goes to line and pos moves past its end; false when none is left.
bool NextLine(std::string_view s, size_t& pos, std::string_view& line);
// Every line by NextLine; a final line end gives no empty last line.
std::vector<Text> SplitLines(std::string_view s);
// Every line break of a value as "//": CR LF, a lone CR and a lone LF alike,
// so a value written on one line can never end it and start one of its own.
Text BreaksAsSlashes(std::string_view value);

}  // namespace zel
