/*
 * Turns script text into values: it splits action arguments, evaluates comparisons, resolves
 * operands, and finds elements and tool windows by name. EvalCondition runs both sides through
 * SubstituteIndexVariables and then GetOperandValue. GetOperandValue tries a runtime variable
 * first, then a loaded element name, and otherwise returns the name itself. FindElementName
 * searches the LoadedNames index, which it rebuilds from LoadedElementNames when ScriptDepth is
 * not positive or the index is dirty. ClearElementNames empties that table and invalidates the
 * index, so the next lookup rebuilds it.
 */
#include "script/operands.h"

#include "script/variables.h"

namespace zel {

// Each blank outside brackets becomes a backtick separator, while a blank inside a bracket group
// is kept. So "a [b c] d" builds "a`b c`d" and splits into "a", "b c" and "d".
std::vector<Text> SplitActionArgs(std::string_view text) {
  Text built;
  built.reserve(text.size());
  bool group = false;
  for (char c : text) {
    if (c == '[') group = true;
    else if (c == ']') group = false;
    else if (c == ' ') built.push_back(group ? ' ' : '`');
    else built.push_back(c);
  }
  // Only one leading separator is dropped, so a text that starts with a blank still yields its
  // first word as argument 1.
  if (!built.empty() && built[0] == '`') built.erase(0, 1);
  if (built.empty()) return {};
  return SplitAll(built, "`");
}

Text GetActionArg(std::string_view text, int16_t n) {
  if (n < 1) return {};
  std::vector<Text> args = SplitActionArgs(text);
  // n counts from 1; an n past the last argument gives empty text.
  return n <= static_cast<int16_t>(args.size()) ? args[n - 1] : Text();
}

// Each later test overrides the earlier one, so '=' wins over '>' and '>' over '<'. A text holding
// both '<' and '=' is split at the '='.
bool EvalCondition(GameSession& s, std::string_view condition) {
  char op = 0;
  if (condition.find('<') != std::string_view::npos) op = '<';
  if (condition.find('>') != std::string_view::npos) op = '>';
  if (condition.find('=') != std::string_view::npos) op = '=';
  if (!op) return false;
  size_t p = condition.find(op);
  Text left = SubstituteIndexVariables(s, Trim(condition.substr(0, p)));
  Text right = SubstituteIndexVariables(s, Trim(condition.substr(p + 1)));
  left = GetOperandValue(s, left);
  right = GetOperandValue(s, right);
  // For non-numeric operands, '=' compares the lowercased, trimmed texts, so "abc" equals " ABC".
  // '<' and '>' are then always false.
  const bool numbers = IsNumeric(left) && IsNumeric(right);
  switch (op) {
    case '=':
      return numbers ? NumberAtStart(left) == NumberAtStart(right) : LowerTrim(left) == LowerTrim(right);
    case '<': return numbers && NumberAtStart(left) < NumberAtStart(right);
    default: return numbers && NumberAtStart(left) > NumberAtStart(right);
  }
}

Text GetOperandValue(GameSession& s, std::string_view in) {
  if (Trim(in).empty()) return {};
  Text name(in);
  if (name.find("$playername") != Text::npos) name = ReplaceAll(name, "$playername", Trim(s.PlayerName));
  // Underscores are removed before any lookup, so "my_var" is looked up as "myvar".
  if (name.find('_') != Text::npos) name = ReplaceAll(name, "_", "");
  FreshVariables(s);
  const Text key = LowerTrim(name);
  // Find returns 0 for no match, so row 0 is never read; column 1 holds the variable's value.
  if (int row = s.Vars.Find(key)) return s.Tables.RuntimeVariables[row][1];
  if (int i = FindElementName(s, name)) {
    Text value;
    const PlayState& ps = s.Screen;
    auto read = [&](Family f, bool caption) {
      if (const ElementControl* c = ps.Member(f, i)) value = caption ? c->Caption : c->GetText();
    };
    // Each later family test overrides the earlier ones; a test reads only when element i has that
    // family. An element whose family matches no word in the key gives empty text.
    if (key.find("button") != Text::npos) read(Family::Button, true);
    if (key.find("label") != Text::npos) read(Family::Label, true);
    if (key.find("text") != Text::npos) read(Family::Text, false);
    if (key.find("list") != Text::npos) read(Family::List, false);
    return value;
  }
  return name;
}

int FindElementName(GameSession& s, std::string_view name) {
  if (s.ScriptDepth <= 0 || s.LoadedNames.Dirty())
    s.LoadedNames.Sync(kElementRows, [&](int r) -> const Text& { return s.Tables.LoadedElementNames[r]; });
  return s.LoadedNames.Find(LowerTrim(name));
}

int ElementRowByName(const GameSession& s, std::string_view name) {
  Text key = LowerTrim(name);
  // Scans every ElementTable row whether loaded or not, and returns the first row whose name
  // matches.
  for (int r = 1; r <= kElementRows; ++r)
    if (LowerTrim(s.Project.ElementTable[r][kElementNameColumn]) == key) return r;
  return 0;
}

int ResolveToolIndex(GameSession& s, std::string_view toolName) {
  Text name(toolName);
  // Only array names holding "($" go through SubstituteVariables before the tag lookup.
  if (IsArrayName(name) && name.find("($") != Text::npos) name = SubstituteVariables(s, name, false);
  return s.Screen.GetToolIndex(name);
}

void ClearElementNames(GameSession& s) {
  // The table is cleared first and then the index invalidated, so the next FindElementName resyncs
  // from the emptied table.
  s.Tables.LoadedElementNames.Clear();
  s.LoadedNames.Invalidate();
}

}  // namespace zel
