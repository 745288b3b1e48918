// Value commands: each computes a text from its arguments and stores it in
// the line's target (a runtime variable, else a loaded element).
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>

#include "script/commands.h"
#include "script/store.h"
#include "script/variables.h"
#include "script/world.h"

namespace zel {

namespace {

// Argument preparations: S substituted, then T trimmed.
Text Sub(GameSession& s, Arg a) { return SubstituteVariables(s, a, false); }
Text SubTrim(GameSession& s, Arg a) { return Trim(Sub(s, a)); }
// The brackets are stripped before substitution, so any brackets that a variable's value brings in
// stay in the result.
Text BracketsSub(GameSession& s, Arg a) { return Sub(s, StripBrackets(a)); }

// A count that a loop would take: saturated to a 16-bit counter, so a huge
// number cannot ask for an endless text.
int64_t Count16(std::string_view text) { return ToInt16(NumberAtStart(text)); }

// Pads the magnitude to at least two digits and puts the sign in front: 5 gives "05", -5 gives
// "-05" and 123 gives "123".
Text TwoDigits(int64_t n) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%s%02lld", n < 0 ? "-" : "", static_cast<long long>(std::llabs(n)));
  return buf;
}

}  // namespace

// The leading number is first rounded to a whole with nearbyint; anything outside the 16-bit range
// fails, and the caller then keeps the text itself.
std::optional<Text> FormatSeconds(std::string_view text) {
  const double v = std::nearbyint(NumberAtStart(text));
  // Written as a negated range test so that NaN, which fails every comparison, is rejected as
  // well.
  if (!(v >= std::numeric_limits<int16_t>::min() && v <= std::numeric_limits<int16_t>::max()))
    return std::nullopt;
  const int64_t n = static_cast<int64_t>(v);
  if (n == 0) return Text("0:00");
  if (n < 60) return "0:" + TwoDigits(n);
  // For 125: 125 / 60 = 2 and 125 % 60 = 5, giving "2:05"; 45 takes the branch above and gives
  // "0:45".
  return NumberText(n / 60) + ":" + TwoDigits(n % 60);
}

// Only min is checked for being numeric; a non-numeric min stores an empty value. max is read by
// NumberAtStart, so text there counts as its leading number.
void CmdReturnRandom(GameSession& s, Arg min, Arg max, Arg target) {
  const Text t = PrepareTargetFull(s, target);
  const Text low = Sub(s, LowerTrim(StripBrackets(min)));
  const Text high = Sub(s, LowerTrim(StripBrackets(max)));
  Text value;
  if (IsNumeric(low)) {
    const double from = NumberAtStart(low);
    // The span is made whole before it scales Rnd(): with min 3 and max 7, n = 5, and the value is
    // 3 plus floor(Rnd() * 5), which is 3 to 7 while Rnd() stays below 1.
    const double n = static_cast<double>(RoundHalfEven(NumberAtStart(high) - from + 1));
    value = NumberText(from + std::floor(Rnd() * n));
  }
  StoreValue(s, t, value);
}

void CmdReturnInstr(GameSession& s, Arg source, Arg sub, Arg target) {
  const Text t = PrepareTargetFull(s, target);
  const Text text = LowerCase(BracketsSub(s, source));
  const Text part = LowerCase(BracketsSub(s, sub));
  int64_t position = 0;
  // Both sides are lower-cased, so the search ignores case. An empty source gives 0, and an empty
  // sub in a non-empty source gives 1.
  if (!text.empty()) position = part.empty() ? 1 : InStr(text, part);
  StoreValue(s, t, NumberText(position));
}

void CmdReturnMid(GameSession& s, Arg source, Arg start, Arg length, Arg target) {
  const Text t = PrepareTargetUser(s, target);
  const Text text = BracketsSub(s, source);
  const int64_t from = WholeOf(BracketsSub(s, start));
  const int64_t count = WholeOf(BracketsSub(s, length));
  Text value;
  // Mid is called only for a 1-based start inside the text and a count that is not negative; any
  // other start or count stores an empty value.
  if (from >= 1 && count >= 0 && static_cast<uint64_t>(from) <= text.size()) value = Mid(text, from, count);
  StoreValue(s, t, value);
}

void CmdReturnRandomChar(GameSession& s, Arg count, Arg target) {
  const Text t = PrepareTargetUser(s, target);
  // At least one letter is made, so a count of 0 or a negative count still gives a single
  // character.
  const int64_t k = std::max<int64_t>(1, Count16(SubTrim(s, count)));
  Text value;
  value.reserve(static_cast<size_t>(k));
  // 65 plus floor(Rnd() * 26) stays within the codes of upper-case A to Z.
  for (int64_t i = 0; i < k; ++i) value.push_back(static_cast<char>(std::floor(Rnd() * 26) + 65));
  StoreValue(s, t, value);
}

void CmdReturnRandomIp(GameSession& s, Arg, Arg target) {
  const Text t = PrepareTargetUser(s, target);
  StoreValue(s, t, RandomIp());
}

void CmdReturnAsc(GameSession& s, Arg character, Arg target) {
  const Text t = PrepareTargetUser(s, target);
  const Text text = SubTrim(s, character);
  const Text value = text.empty() ? Text()
                                  : NumberText(static_cast<int64_t>(static_cast<unsigned char>(text[0])));
  StoreValue(s, t, value);
}

void CmdReturnChr(GameSession& s, Arg code, Arg target) {
  const Text t = PrepareTargetUser(s, target);
  Text value = SubTrim(s, code);
  const int64_t n = WholeOf(value);
  // A code without a character leaves the argument as the value.
  if (n >= 0 && n <= 255) value = Trim(Text(1, static_cast<char>(n)));
  StoreValue(s, t, value);
}

void CmdReturnLength(GameSession& s, Arg text, Arg target) {
  const Text t = PrepareTargetUser(s, target);
  StoreValue(s, t, NumberText(static_cast<int64_t>(SubTrim(s, text).size())));
}

void CmdReturnUcase(GameSession& s, Arg text, Arg target) {
  const Text t = PrepareTargetUser(s, target);
  StoreValue(s, t, UpperCase(SubTrim(s, text)));
}

void CmdReturnLcase(GameSession& s, Arg text, Arg target) {
  const Text t = PrepareTargetUser(s, target);
  StoreValue(s, t, LowerCase(SubTrim(s, text)));
}

void CmdReturnRandomIpExisting(GameSession& s, Arg target) {
  const Text t = PrepareTargetUser(s, target);
  // The world object answers when there is one; otherwise the session's tables are searched.
  StoreValue(s, t, Trim(s.World ? s.World->RandomExistingIp() : RandomExistingIp(s.Tables)));
}

void CmdReturnIp(GameSession& s, Arg host, Arg target) {
  const Text t = PrepareTargetUser(s, target);
  StoreValue(s, t, ResolveIp(s.Tables, Sub(s, host)));
}

void CmdReturnHostname(GameSession& s, Arg host, Arg target) {
  const Text t = PrepareTargetUser(s, target);
  StoreValue(s, t, ResolveHostname(s.Tables, Sub(s, host)));
}

void CmdReturnTimeformat(GameSession& s, Arg seconds, Arg target) {
  const Text t = PrepareTargetUser(s, target);
  const Text text = Sub(s, seconds);
  // A count that cannot be formatted is stored as the substituted text, unchanged.
  StoreValue(s, t, FormatSeconds(text).value_or(text));
}

void CmdReturnServerProperty(GameSession& s, Arg host, Arg property, Arg target) {
  const Text t = PrepareTargetUser(s, target);
  const Text value = GetServerProperty(s.Tables, Sub(s, host), Sub(s, property));
  // A server property may itself refer to variables.
  StoreValue(s, t, Sub(s, value));
}

}  // namespace zel
