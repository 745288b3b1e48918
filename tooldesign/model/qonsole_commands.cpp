/*
 * Reads, writes and builds the text lines of a qonsole's command list. A stored list is its
 * "`"-separated commands, read back only to the 120th field and written again by JoinBacktick. A
 * catalogue signature supplies both the parameters a custom command shows and the word the entry
 * links to. AddCustomQonsoleCommand checks the author's boxes in a fixed order and stops at the
 * first refusal. BuildQonsoleCommandEntry then assembles the entry from the cleaned boxes.
 */
#include "tooldesign/model/qonsole_commands.h"

namespace zel {

namespace {

// Plain ASCII only; a letter with an accent or any other byte outside these ranges fails.
bool NameCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

// Only these reach the interpreter whole: a blank, a bracket or a
// parenthesis would move the help and parameter parsing, a "`" split the
// stored list, an "=" change the command run.
bool ValidName(std::string_view name) {
  // An empty name passes here, so callers test for emptiness on their own, as
  // AddCustomQonsoleCommand does before this check.
  for (char c : name)
    if (!NameCharacter(c)) return false;
  return true;
}

}  // namespace

// Built once on first call and returned by reference, so every caller sees the same four entries.
const std::array<Text, 4>& BuiltInQonsoleCommands() {
  static const std::array<Text, 4> entries = {
      "DATE (Show the current date.)",
      "HELP (Show available system commands.)",
      "NOW (Show the current time and date.)",
      "TIME (Show the current time.)",
  };
  return entries;
}

Text StripCommandListKey(std::string_view cell) { return Trim(ReplaceAll(cell, "commandlist:", "")); }

ListItems ReadCommandList(std::string_view cell) {
  const Text text = StripCommandListKey(cell);
  ListItems commands;
  size_t start = 0;
  // Stops after field 120 even when more "`" follow; e.g. "DATE`HELP`" gives fields "DATE", "HELP"
  // and "", and the empty last one is dropped, leaving two commands.
  for (int field = 1; field <= kQonsoleCommandsMax; ++field) {
    const size_t end = text.find('`', start);
    Text command = Trim(std::string_view(text).substr(start, end == Text::npos ? Text::npos : end - start));
    if (!command.empty()) commands.push_back(std::move(command));
    if (end == Text::npos) break;
    start = end + 1;
  }
  return commands;
}

Text WriteCommandList(const ListItems& commands) { return JoinBacktick(commands); }

std::array<Text, kQonsoleParameterBoxes> SignatureParameters(std::string_view signature) {
  std::array<Text, kQonsoleParameterBoxes> out;
  // Field 1 is the text before the first "[", so box i reads field i+2 and the brackets are then
  // stripped from it.
  for (int i = 0; i < kQonsoleParameterBoxes; ++i) out[i] = StripBrackets(SplitField(signature, i + 2, "["));
  return out;
}

int SignatureParameterCount(std::string_view signature) {
  int n = 0;
  for (const Text& p : SignatureParameters(signature))
    if (!p.empty()) ++n;
  return n;
}

Text SignatureLink(std::string_view signature) {
  const Text fn = Trim(signature);
  // With no blank, find gives npos and substr keeps the whole trimmed signature.
  return fn.substr(0, fn.find(' '));
}

Text BuildQonsoleCommandEntry(const CustomQonsoleCommand& c) {
  // The shown parameters come from the author's boxes, not from the signature; the signature only
  // decides which boxes count.
  Text entry = UpperCase(ReplaceAll(c.Name, " ", ""));
  const auto shown = SignatureParameters(c.Signature);
  for (int i = 0; i < kQonsoleParameterBoxes; ++i)
    if (!shown[i].empty()) entry += " [" + UpperCase(ReplaceAll(c.Parameters[i], " ", "")) + "]";
  entry += " (" + Trim(c.Help) + ")";
  entry += " = " + SignatureLink(c.Signature);
  return entry;
}

Text CheckRoomForCommand(int listedCommands) {
  // The list is read back only to its 120th command; more would be lost
  // without a word at the next save.
  if (listedCommands >= kQonsoleCommandsMax) return "A qonsole takes at most 120 commands.";
  return {};
}

Text AddCustomQonsoleCommand(CustomQonsoleCommand& c, int listedCommands, Text& entry) {
  // The entry is emptied first, so on any refusal the caller is left with empty text.
  entry.clear();
  if (Trim(c.Signature).empty())
    return "You must select a function to link this command to (list on the right)";
  c.Name = ReplaceAll(c.Name, " ", "");
  for (Text& p : c.Parameters) p = ReplaceAll(p, " ", "");
  const auto shown = SignatureParameters(c.Signature);
  for (int i = 0; i < kQonsoleParameterBoxes; ++i)
    if (!shown[i].empty() && c.Parameters[i].empty())
      return "The name for parameter " + NumberText(i + 1) + " can't be empty!";
  if (c.Name.empty()) return "The name for this command can't be empty!";
  bool namesValid = ValidName(c.Name);
  for (int i = 0; i < kQonsoleParameterBoxes; ++i)
    if (!shown[i].empty() && !ValidName(c.Parameters[i])) namesValid = false;
  if (!namesValid) return "Use only letters, digits, - and _ in command and parameter names.";
  const Text help = Trim(c.Help);
  // The help is checked trimmed, the same form the entry stores; an "=" would start the action
  // early and a "`" would split the stored list.
  if (help.find_first_of("=`") != Text::npos) return "The help string can't hold = or `.";
  if (Text full = CheckRoomForCommand(listedCommands); !full.empty()) return full;
  entry = BuildQonsoleCommandEntry(c);
  return {};
}

}  // namespace zel
