/*
 * Replaces the variables in script texts and reads and writes runtime variables. Every entry point
 * calls FreshVariables before using the index. SubstituteVariables runs its steps in a fixed
 * order: special variables, "(?)", user variables (only in the index of an array name unless the
 * whole text is asked for), then element links. Replacements are charged to the current line's
 * SubstitutionWork; a call made outside any line gets a LineWork of its own, which lasts until the
 * call returns.
 */
#include "script/variables.h"

#include <cmath>
#include <optional>

namespace zel {

void FreshVariables(GameSession& s) {
  // A depth of 0 or less means no script is running, so the names are checked in full; inside a
  // run only an invalidated index is rebuilt.
  if (s.ScriptDepth <= 0) s.Vars.Sync(s.Tables.RuntimeVariables);
  else s.Vars.Refresh(s.Tables.RuntimeVariables);
}

// For example, Rnd() at 0.42 with n 25 gives floor(10.5) = 10, plus 1, which is 11.
Text RandomNumber(int16_t n) { return NumberText(static_cast<int64_t>(std::floor(Rnd() * n)) + 1); }

Text TwoLineBreaks() { return "\r\n\r\n"; }

Text RandomIp() {
  Text ip;
  for (int k = 0; k < 4; ++k) {
    if (k) ip += ".";
    ip += NumberText(static_cast<int64_t>(std::floor(Rnd() * 255)) + 1);
  }
  return ip;
}

Text ArrayIndexText(std::string_view name) {
  size_t o = name.find('(');
  if (o == std::string_view::npos) return {};
  std::string_view rest = name.substr(o + 1);
  size_t c = rest.find(')');
  if (c == std::string_view::npos) return {};
  // "score( 3 )" gives "3"; a name with no "(" or no ")" after it gives an empty text.
  return Trim(rest.substr(0, c));
}

namespace {

// base "(" index with user variables replaced ")" tail
Text RebuildArrayName(GameSession& s, const Text& text) {
  size_t o = text.find('(');
  size_t c = text.find(')');
  Text base = text.substr(0, o);
  Text tail = text.substr(c + 1);
  return base + "(" + ReplaceUserVariables(s, ArrayIndexText(text)) + ")" + tail;
}

// A call from outside any line is bounded as a line of its own.
void OwnLineWork(GameSession& s, std::optional<LineWork>& work) {
  // The LineWork lives in the caller's optional and restores the outer work when the caller
  // returns.
  if (s.LinesOpen <= 0) work.emplace(s);
}

void ReplaceSpecial(Text& text, std::string_view name, auto compute) {
  if (text.find(name) == Text::npos) return;
  text = ReplaceAll(text, name, compute());
}

}  // namespace

Text ReplaceUserVariables(GameSession& s, std::string_view text) {
  std::optional<LineWork> work;
  OwnLineWork(s, work);
  FreshVariables(s);
  // "_$" is read as "$" before lookup.
  Text t = ReplaceAll(text, "_$", "$");
  return s.Vars.Replace(std::move(t), s.Tables.RuntimeVariables, s.Work);
}

Text SubstituteIndexVariables(GameSession& s, std::string_view text) {
  Text t = ReplaceAll(text, "_$", "$");
  // Only an array name's index is substituted; other text is returned with just "_$" turned into
  // "$".
  return IsArrayName(t) ? RebuildArrayName(s, t) : t;
}

Text SubstituteVariables(GameSession& s, std::string_view in, bool wholeArrayText) {
  // Blank input gives an empty text and makes no draws.
  if (Trim(in).empty()) return {};
  std::optional<LineWork> work;
  OwnLineWork(s, work);
  Text text(in);
  // Each special value is drawn only when its name is in the text; one draw
  // serves every occurrence.
  if (text.find('$') != Text::npos) {
    WorldLookups* w = s.World;
    auto world = [&](Text (WorldLookups::*f)()) { return w ? Trim((w->*f)()) : Text(); };
    ReplaceSpecial(text, "$playername", [&] { return Trim(s.PlayerName); });
    if (w) {
      ReplaceSpecial(text, "$randomname", [&] { return world(&WorldLookups::RandomFullName); });
      ReplaceSpecial(text, "$randomshortname", [&] { return world(&WorldLookups::RandomShortName); });
      ReplaceSpecial(text, "$randompassword",
                     [&] { return LowerCase(world(&WorldLookups::RandomShortName)); });
      ReplaceSpecial(text, "$realip", [&] { return world(&WorldLookups::RandomExistingIp); });
    }
    ReplaceSpecial(text, "$randomip", [] { return RandomIp(); });
    if (w) {
      ReplaceSpecial(text, "$randomshortword", [&] { return world(&WorldLookups::RandomShortWord); });
      ReplaceSpecial(text, "$randomaverageword", [&] { return world(&WorldLookups::RandomAverageWord); });
      ReplaceSpecial(text, "$randomlongword", [&] { return world(&WorldLookups::RandomLongWord); });
    }
    // Longer names go before the names they begin with: replacing "$random2" first would turn
    // "$random25" into a draw of 2 followed by "5". "$random1000" goes before "$random100" for the
    // same reason.
    ReplaceSpecial(text, "$random25", [] { return RandomNumber(25); });
    ReplaceSpecial(text, "$random2", [] { return RandomNumber(2); });
    ReplaceSpecial(text, "$random4", [] { return RandomNumber(4); });
    ReplaceSpecial(text, "$random9", [] { return RandomNumber(9); });
    ReplaceSpecial(text, "$random1000", [] { return RandomNumber(1000); });
    ReplaceSpecial(text, "$random100", [] { return RandomNumber(100); });
  }
  // A clicked index of " 4 " makes "item(?)" into "item(4)".
  if (text.find("(?)") != Text::npos) text = ReplaceAll(text, "(?)", "(" + Trim(s.ClickedArrayIndex) + ")");
  text = ReplaceAll(text, "_$", "$");
  if (IsArrayName(text)) {
    text = RebuildArrayName(s, text);
    if (wholeArrayText) text = ReplaceUserVariables(s, text);
  } else {
    text = ReplaceUserVariables(s, text);
  }
  // Element links: the names of loaded elements stand for their values.
  const PlayState& ps = s.Screen;
  // Rows past kElementRows read as empty, so the look-ahead below never indexes beyond the table.
  auto key = [&](int64_t i) { return i > kElementRows ? Text() : LowerTrim(ps.LoadedElementTag(i)); };
  // Looking for a name that is not there is a plain search: it has a bound
  // of its own, wide enough for every element of a long text, so a tool with
  // many elements never leaves a later name unreplaced. Replacing is what
  // the line's substitution work pays for.
  size_t searched = 0;
  for (int64_t i = 1; i <= kElementRows; ++i) {
    Text k = key(i);
    // A run of three empty names ends the element rows.
    if (k.empty() && key(i + 1).empty() && key(i + 2).empty()) break;
    if (k.empty()) continue;
    searched += text.size();
    // Each name is charged the text's full length before it is searched for, so the budget bounds
    // the search even when nothing matches.
    if (searched > kMaxElementLinkSearch) break;
    if (text.find(k) == Text::npos) continue;
    if (!s.Work.StartPass(text.size())) break;
    // Stops when a replacement would push the text past kMaxSubstitutedText.
    if (!ReplaceAllWithin(text, k, ps.LoadedElementValue(i, ps.LoadedElementTag(i)), kMaxSubstitutedText))
      break;
  }
  return text;
}

Text GetUserVariable(GameSession& s, std::string_view name) {
  FreshVariables(s);
  // Every "_" is removed before lookup, not only the one before "$".
  int row = s.Vars.Find(LowerTrim(ReplaceAll(name, "_", "")));
  return row ? s.Tables.RuntimeVariables[row][1] : Text();
}

int SetUserVariable(GameSession& s, std::string_view name, std::string_view value) {
  FreshVariables(s);
  // Only "_$" is turned into "$" here; other underscores stay part of the name.
  int row = s.Vars.Find(LowerTrim(ReplaceAll(name, "_$", "$")));
  if (!row) return 0;
  // Column 1 holds the value; it is stored trimmed, with "_$" turned into "$".
  s.Tables.RuntimeVariables[row][1] = Trim(ReplaceAll(value, "_$", "$"));
  return 1;
}

int FindVariableSlot(GameSession& s, std::string_view name) {
  FreshVariables(s);
  return s.Vars.Find(LowerTrim(name));
}

Text SpecialVariablesHelpText() {
  static const char* const kLines[] = {
      "These work with the RETURN_COMPLEX function, and others.",
      "",
      "$playername - will be replaced with the current players name",
      "",
      "$randomname - will be replaced with a random name (first and last names)",
      "$randomshortname - will be replaced with a random name (one name only)",
      "",
      "$realip - will be replaced with a random ip that DOES exist as a target",
      "$randomip - will be replaced with a random ip that doesn't really exist",
      "",
      "$randomshortword - will be replaced with a random short length word",
      "$randomsaverageword - will be replaced with a random average length word",
      "$randomlongword - will be replaced with a random long length word",
      "",
      "$random2 - a random number between 1 and 2",
      "$random4 - a random number between 1 and 4",
      "also works for 9, 25, 100, and 1000",
      "(?) - will be replaced with the array index of the clicked item (complex)",
  };
  Text out;
  // Lines are joined with CRLF, and no break follows the last one.
  for (size_t i = 0; i < std::size(kLines); ++i) {
    if (i) out += "\r\n";
    out += kLines[i];
  }
  return out;
}

}  // namespace zel
