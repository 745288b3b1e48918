/*
 * Converts action scripts between their saved text and an editable list of lines, and holds the
 * editor's rules without any widget. LoadActions splits the saved text at backquotes and indents
 * command lines. SavedActionString joins the lines back and rewrites "_$" and ":". PlanCommand
 * reads a catalogue signature into the box plans, whose lists come from the project fillers at the
 * end of the file. BuildActionLines turns the boxes' chosen values into script lines and refuses,
 * through ValueRefusal, any value the game would misread. The line-list edits change a LineList's
 * items and adjust its 0-based selection to match.
 */
#include "actions/action_script.h"

#include <algorithm>
#include <iterator>

#include "core/element_row.h"
#include "core/files.h"
#include "editor/project_lists.h"
#include "script/catalogue.h"

namespace zel {

namespace {

// Trims, cuts at the first "(" and trims again, so "_$score(?)" gives "_$score" and a text without
// "(" comes back trimmed.
Text CutBeforeParen(std::string_view v) {
  Text t = Trim(v);
  size_t p = t.find('(');
  return p == Text::npos ? t : Trim(t.substr(0, p));
}

// Gives the whole refusal sentence for a character the game would misread, or empty for any other
// character. "=" is listed here, and ValueRefusal skips it when the line has a result.
Text CharacterRefusal(char c, std::string_view subject) {
  const char* why = nullptr;
  switch (c) {
    case '[':
    case ']':
      why = "the game reads square brackets as the ends of a value, so the value would be cut there";
      break;
    case '`': why = "the game reads it as the end of a script line"; break;
    case '{':
    case '}': why = "the game reads braces as the condition of a line"; break;
    case ':': why = "a script is saved with every : written as ;, so the game would show ; instead"; break;
    case '=':
      why =
          "in a command without a result the game reads the text before the first = as the result, so the "
          "line would do nothing";
      break;
    default: return {};
  }
  return Text(subject) + " cannot contain the " + Text(1, c) + " character: " + why + ".";
}

// Jumps and labels (leading "_" or "~") stay unindented. So does any line with "for " or "next "
// anywhere in it, not only at its start, which keeps the loop lines that BuildActionLines writes
// unindented after a reload.
bool UnindentedWhenLoaded(std::string_view line) {
  Text key = LowerTrim(line);
  if (!key.empty() && (key[0] == '_' || key[0] == '~')) return true;
  return Contains(key, "for ") || Contains(key, "next ");
}

// A line as the paste adds it: jumps and labels as they are, all else indented.
Text PastedLine(std::string_view trimmed) {
  // Unlike LoadActions, this indents FOR and NEXT lines too; only a leading "_" or "~" keeps a
  // line as it is.
  Text key = LowerTrim(trimmed);
  if (!key.empty() && (key[0] == '_' || key[0] == '~')) return Text(trimmed);
  return kCommandIndent + Text(trimmed);
}

// A lone ":" is left over when a field held only a separator, so it is dropped like a blank field.
bool Skipped(std::string_view trimmed) { return trimmed.empty() || trimmed == ":"; }

// The names the game replaces wherever they stand in a text, before it
// looks for an array name.
constexpr std::string_view kSpecialVariables[] = {
    "$playername", "$randomname",      "$randomshortname",   "$randompassword", "$realip",
    "$randomip",   "$randomshortword", "$randomaverageword", "$randomlongword", "$random25",
    "$random2",    "$random4",         "$random9",           "$random1000",     "$random100"};

// A user variable's name may hold almost anything, but an author writing
// "$5" or "5 $" means money, not a variable.
bool StartsVariableName(char c) {
  // Read as unsigned so that every byte of a non-ASCII letter (0x80 and up) counts, even where
  // char is signed.
  const auto u = static_cast<unsigned char>(c);
  return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || c == '_' || u >= 0x80;
}

// The game looks for a variable's name in small letters, exactly: no name
// it replaces holds a capital, so a reference is read only up to one.
bool IsCapital(char c) { return LowerChar(c) != c; }

// Where a reference ends in the message that names it; the game itself
// stops at no character.
bool IsNameEnd(char c) { return std::string_view(" \t,;.!?()\"'").find(c) != std::string_view::npos; }

}  // namespace

// ---- Loading and saving ----

ListItems LoadActions(ActionEditorCall& call) {
  // A blank text gives no lines and leaves call.ActionEditorText untouched.
  ListItems lines;
  if (Trim(call.ActionEditorText).empty()) return lines;
  // Every "action:" is removed, not just the leading one, and the stripped text is written back
  // into the call.
  call.ActionEditorText = ReplaceAll(call.ActionEditorText, "action:", "");
  // Each backquote-separated field becomes one line, trimmed; blank fields and lone ":" are
  // skipped.
  for (const Text& field : SplitAll(call.ActionEditorText, "`")) {
    Text line = Trim(field);
    if (Skipped(line)) continue;
    lines.push_back(UnindentedWhenLoaded(line) ? line : kCommandIndent + line);
  }
  return lines;
}

// Each line gets a trailing backquote, so {"a", "b"} gives "a`b`" and an empty list gives an empty
// text.
Text JoinActionLines(const ListItems& lines) {
  Text out;
  for (const Text& line : lines) {
    out += line;
    out += '`';
  }
  return out;
}

Text SavedActionString(const ListItems& lines) {
  // "_$" becomes "$" before ":" becomes ";", and the "action:" prefix is added afterwards so that
  // its own colon survives. For example, {"     SET  [_$x]"} gives "action:     SET  [$x]`".
  return "action:" + ReplaceAll(ReplaceAll(JoinActionLines(lines), "_$", "$"), ":", ";");
}

Text ActionEditorCaption(const ActionEditorCall& call, const ProjectModel& project) {
  // Only the number at the start of the mode counts. 2000 names the tool and the sub-name; any
  // other value is rounded half-to-even to a 1-based element row, so "12" names row 12's element.
  // A row out of range leaves the bare title.
  const double mode = NumberAtStart(call.ActionEditorMode);
  Text caption = kActionEditorTitle;
  if (mode == 2000) {
    caption += " [" + call.ActionEditorTool + " -> " + call.ActionEditorSubName + "]";
  } else {
    const int64_t row = RoundHalfEven(mode);
    if (row >= 1 && row <= kElementRows)
      caption += " [" + call.ActionEditorTool + " -> " + project.ElementTable[row][kElementNameColumn] + "]";
  }
  // Mode 3000 replaces whatever the branch above added.
  if (mode == 3000) caption = Text(kActionEditorTitle) + " [ main-load ]";
  return caption;
}

// ---- Command browser ----

ListItems LoadCommands(CommandFilter filter) {
  // Separators (empty items) pass every filter. An item counts as returning when "return" appears
  // anywhere in it, in any case.
  ListItems all;
  FillCommandList(all, false);
  ListItems out;
  for (const Text& item : all) {
    const bool isReturn = Contains(LowerTrim(item), "return");
    if (!item.empty() && filter == CommandFilter::Returns && !isReturn) continue;
    if (!item.empty() && filter == CommandFilter::NonReturns && isReturn) continue;
    out.push_back(item);
  }
  // Up to seven leading separators go.
  size_t lead = 0;
  while (lead < out.size() && lead < 7 && Trim(out[lead]).empty()) ++lead;
  // Whitespace-only items count as separators too; a list with fewer leading blanks loses only
  // those.
  out.erase(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(lead));
  return out;
}

// Everything up to the first space, upper-cased; "return_value [x]" gives "RETURN_VALUE".
Text FunctionNameOf(std::string_view item) {
  Text t = Trim(item);
  size_t sp = t.find(' ');
  return UpperCase(Trim(sp == Text::npos ? t : t.substr(0, sp)));
}

// Takes the second colon-separated field, lower-cased, without its brackets.
Text ParameterKind(std::string_view token) { return StripBrackets(LowerTrim(ColonField(token, 2))); }

// The previous box's kind must be exactly "tool", while this box's kind need only contain
// "element"; box 0 and indexes past the last box give false.
bool ElementAfterTool(const CommandPlan& plan, int i) {
  return i >= 1 && i < kParameterBoxes && Contains(plan.Boxes[i].Kind, "element") &&
         plan.Boxes[i - 1].Kind == "tool";
}

// The first loop fills every box's token, kind and caption; the second sets flags only for boxes
// with a token, so unused boxes stay hidden.
CommandPlan PlanCommand(std::string_view signature, const ProjectModel& project, std::string_view tool) {
  CommandPlan plan;
  // A blank signature gives a plan with no function name and no boxes.
  if (Trim(signature).empty()) return plan;
  plan.FunctionName = FunctionNameOf(signature);
  // The result controls depend only on "return" appearing in the function name.
  plan.Result = Contains(LowerTrim(plan.FunctionName), "return");
  Text sig = Trim(signature);
  size_t sp = sig.find(' ');
  // A command without parameters keeps all its boxes empty.
  if (sp == Text::npos) return plan;
  const Text params = Trim(sig.substr(sp));
  for (int i = 0; i < kParameterBoxes; ++i) {
    ParameterBoxPlan& b = plan.Boxes[i];
    // Box i takes the (i+1)-th space-separated field of the parameters; "[:TOOL] [:ELEMENT]" gives
    // box 0 "[:TOOL]" and caption "1-[:TOOL]".
    b.Token = Trim(SplitField(params, i + 1, " "));
    b.Kind = ParameterKind(b.Token);
    b.Caption = NumberText(i + 1) + "-" + b.Token;
  }
  for (int i = 0; i < kParameterBoxes; ++i) {
    ParameterBoxPlan& b = plan.Boxes[i];
    if (b.Token.empty()) continue;
    b.Label = true;
    const Text& k = b.Kind;
    // The kind tests are not exclusive: some match exactly and some by substring, so one kind can
    // set several flags. Their order matters, because "variable" and "operator" replace Items
    // while "qlob", "console", "list" and "boolean" append to them.
    if (k == "tool") {
      b.List = true;
      b.Items = LoadToolList(project);
      b.ToolList = true;
      // The owner's tool is preselected in any case; -1 when it is not in the list.
      b.Selected = FindItemNoCase(b.Items, tool);
    }
    if (Contains(k, "qlob")) {
      b.List = true;
      ListItems q = LoadQlobList(project);
      b.Items.insert(b.Items.end(), q.begin(), q.end());
    }
    if (Contains(k, "exit-on")) {
      b.List = true;
      b.Items.push_back("Disabled");
      b.Items.push_back("Enabled");
      b.Selected = FindItemNoCase(b.Items, "Disabled");
    }
    if (Contains(k, "variable")) {
      b.List = true;
      b.Items = LoadVariableList(project);
    }
    if (k == "console") {
      b.List = true;
      ListItems c = LoadQonsoleList(project);
      b.Items.insert(b.Items.end(), c.begin(), c.end());
      b.PickerTag = "qonsole";
      b.Picker = true;
    }
    if (Contains(k, "element")) b.List = true;
    if (k == "list") {
      ListItems l = LoadListList(project);
      const bool wasEmpty = b.Items.empty();
      b.Items.insert(b.Items.end(), l.begin(), l.end());
      // The first list is preselected only when nothing else filled the box before.
      if (wasEmpty && !l.empty()) b.Selected = 0;
      b.List = true;
    }
    if (k == "boolean" || Contains(k, "reverse")) {
      b.Items.push_back("false");
      b.Items.push_back("true");
      b.List = true;
    }
    if (k == "color") b.Color = true;
    if (k == "file" || k == "audio") b.File = true;
    if (k == "operator") {
      b.List = true;
      b.Items = {"AND", "NOT USED", "+", "-", "*", "/"};
      // Index 1 is "NOT USED", which BuildActionLines reads as the end of the parameters.
      b.Selected = 1;
    }
    if (k == "server-property") {
      b.ServerItems = ServerFieldNames(project);
      b.ServerList = true;
    }
    if (k == "image") b.OpenImagePicker = true;
    // Every kind that set no list, including color, file, image and server-property, also gets a
    // text box with the general picker.
    if (!b.List) {
      b.TextBox = true;
      b.Picker = true;
      b.PickerTag = "general";
    }
    if (b.List) b.Custom = true;
    // Only a plain element box gets the picker button; the exceptions of
    // RESET_TOOL are filled from the tool box all the same.
    if (k == "element" && i >= 1 && plan.Boxes[i - 1].Kind == "tool") b.Picker = true;
  }
  return plan;
}

// ---- Line builder ----

Text JumpTag(std::string_view typed) {
  // Upper-cased and cut at the first "(", so "start(2)" gives "START" before punctuation is
  // stripped; ":" is turned to ";" before that strip.
  Text t = UpperCase(typed);
  size_t p = t.find('(');
  if (p != Text::npos) t.resize(p);
  return Trim(StripPunctuation(ReplaceAll(t, ":", ";")));
}

Text ListItemValue(std::string_view item) {
  Text t = Trim(item);
  // A variable item keeps its "_" marker: "_$arr(?)" gives "_$arr".
  if (StartsWith(t, "_")) return CutBeforeParen(t);
  // An element item ends with its caption in parentheses; the name before
  // it may hold an index of its own, as box(3) does.
  const size_t p = t.find(" (");
  // Only " (" with a space, and only when the item ends with ")", so "box(3) (Door)" gives
  // "box(3)" while "box(3)" stays whole.
  if (p != Text::npos && EndsWith(t, ")")) return Trim(t.substr(0, p));
  return t;
}

// ---- Typed values ----

ValueUse BoxValueUse(std::string_view functionName, std::string_view kind) {
  // Both names are compared lower-cased and trimmed; the function-name rule is checked before the
  // kind.
  const Text name = LowerTrim(functionName), k = LowerTrim(kind);
  // These two substitute the whole text, inside and around parentheses.
  if (name == "return_complex" || name == "return_image") return ValueUse::WholeText;
  if (k == "file" || k == "audio" || k == "image") return ValueUse::WholeText;
  return ValueUse::Text;
}

bool IsArrayReference(std::string_view value) {
  const Text t = Trim(value);
  // Any blank or tab rules the value out, so "a b(1)" is false.
  if (t.find_first_of(" \t") != Text::npos) return false;
  const size_t open = t.find('('), close = t.find(')');
  // The first "(" must not open the text, and the first ")" must come after it and end the text:
  // "box(3)" is true, while "(3)" and "a(b)(c)" are false.
  return open != Text::npos && open > 0 && close != Text::npos && open < close && close + 1 == t.size();
}

Text VariableOutsideIndex(std::string_view value) {
  // "_$" is rewritten first, so a list item's marked name is checked as the game would read it.
  const Text text = ReplaceAll(value, "_$", "$");
  if (!IsArrayName(text)) return {};
  const size_t open = text.find('('), close = text.find(')');
  // Only the text before the first "(" and after the first ")" is scanned; the part inside is
  // replaced by the game.
  for (std::string_view part :
       {std::string_view(text).substr(0, open), std::string_view(text).substr(close + 1)}) {
    for (size_t at = part.find('$'); at != std::string_view::npos; at = part.find('$', at + 1)) {
      const std::string_view rest = part.substr(at);
      // A "$" followed by a digit, blank, capital or nothing is money or text, not a variable.
      if (rest.size() < 2 || !StartsVariableName(rest[1]) || IsCapital(rest[1])) continue;
      // Any text that starts with a special name is skipped, including longer names such as
      // "$playernames".
      if (std::any_of(std::begin(kSpecialVariables), std::end(kSpecialVariables),
                      [rest](std::string_view name) { return StartsWith(rest, name); }))
        continue;
      size_t end = 2;
      while (end < rest.size() && !IsCapital(rest[end]) && !IsNameEnd(rest[end])) ++end;
      return Text(rest.substr(0, end));
    }
  }
  return {};
}

Text ValueRefusal(std::string_view value, ValueUse use, bool lineHasResult, std::string_view subject) {
  // Characters are checked before variables, so a value with both gets the character refusal.
  for (char c : value) {
    if (c == '=' && lineHasResult) continue;
    Text why = CharacterRefusal(c, subject);
    if (!why.empty()) return why;
  }
  // Whole texts, names and single array references like "$x(1)" skip the variable check; "Score $s
  // (1)" is checked because its blank keeps it from being a reference.
  if (use != ValueUse::Text || IsArrayReference(value)) return {};
  const Text variable = VariableOutsideIndex(value);
  if (variable.empty()) return {};
  return Text(subject) + " cannot use " + variable +
         " outside the first ( ): the game reads a text with a ( before a ) as an array name and replaces "
         "variables only inside the first ( ), so " +
         variable + " would stay as typed. Leave out the parentheses, or move " + variable +
         " inside the first ( ).";
}

BuiltLines BuildActionLines(const LineRequest& r) {
  BuiltLines out;
  const Text name = Trim(r.FunctionName);
  const Text key = LowerTrim(name);
  // A jump is any function whose lower-cased name contains "_goto".
  const bool jump = Contains(key, "_goto");
  // Discards any lines gathered so far, so a refusal never appends a partial result.
  auto refuse = [&out](Text note) {
    out = BuiltLines{};
    out.Note = std::move(note);
    return out;
  };
  Text tag;
  if (jump) {
    // The tag comes only from box 0's text box; a hidden text box or one that reduces to nothing
    // is refused.
    tag = r.Boxes[0].TextShown ? JumpTag(r.Boxes[0].TextValue) : Text();
    if (tag.empty()) return refuse(kTagNeeded);
  }
  if (StartsWith(key, "_for")) {
    const Text start = Trim(r.Boxes[0].TextValue), stop = Trim(r.Boxes[1].TextValue);
    // The loop head has no brackets and no result; its bounds are read whole.
    for (const Text* bound : {&start, &stop}) {
      // Bounds are checked as whole texts with "=" allowed, so only the bracket, backquote, brace
      // and colon characters refuse them.
      Text why = ValueRefusal(*bound, ValueUse::WholeText, true,
                              bound == &start ? "The start value" : "The stop value");
      if (!why.empty()) return refuse(why);
    }
    out.Lines = {"FOR $v = " + start + " TO " + stop, "NEXT $v"};
  } else {
    Text line;
    // The result counts only when it is enabled and not blank.
    const bool result = r.ResultEnabled && !Trim(r.Result).empty();
    if (result) {
      const Text target = r.ResultTyped ? Trim(r.Result) : ListItemValue(r.Result);
      // The result is checked as a name on a line without a result, so "=" is refused in it.
      Text why = ValueRefusal(target, ValueUse::Name, false, "The result");
      if (!why.empty()) return refuse(why);
      line = target + " = ";
    }
    // Each box adds " [v]" after this trailing space, giving "SET  [a] [b]" with two blanks after
    // the name.
    line += UpperCase(name) + " ";
    for (int i = 0; i < kParameterBoxes; ++i) {
      const BoxValue& b = r.Boxes[i];
      const Text subject = "The value of box " + NumberText(i + 1);
      Text v;
      if (b.ListShown) {
        v = b.ListTyped ? Trim(b.ListText) : ListItemValue(b.ListText);
        // Reaching "not used" in a list ends the parameters: this box and every later box are left
        // out.
        if (Contains(LowerTrim(v), "not used")) break;
        Text why = ValueRefusal(v, ValueUse::Name, result, subject);
        if (!why.empty()) return refuse(why);
      } else if (b.TextShown) {
        v = Trim(b.TextValue);
        if (jump && i == 0) {
          // The jump's own tag replaces the typed text; it is checked with the rest of the line at
          // the end.
          v = tag;
        } else {
          Text why = ValueRefusal(v, BoxValueUse(name, b.Kind), result, subject);
          if (!why.empty()) return refuse(why);
        }
      } else {
        // A box with neither a list nor a text box shown is skipped, but later boxes are still
        // added.
        continue;
      }
      line += " [" + v + "]";
    }
    const Text c = Trim(r.Condition);
    // A condition is added unless it is blank or "none" in any case; the line is trimmed first, so
    // "GOTO  [START]" ends "[START] {c}".
    if (!c.empty() && LowerTrim(r.Condition) != "none") line = Trim(line) + " {" + c + "}";
    if (jump) {
      // The whole jump line is upper-cased, condition included, and its label follows as "~TAG".
      // Neither is indented, so both reload unchanged.
      out.Lines = {UpperCase(line), "~" + tag};
    } else {
      out.Lines = {kCommandIndent + line};
      out.ClearTextBoxes = true;
    }
  }
  // A condition or a jump tag still may carry one.
  for (const Text& l : out.Lines)
    if (Contains(l, "`")) return refuse(kNoBackquote);
  return out;
}

// ---- The line list ----

void RemoveSelectedLine(LineList& list) {
  const int idx = list.Selected;
  if (idx < 0 || idx >= static_cast<int>(list.Items.size())) return;
  list.Items.erase(list.Items.begin() + idx);
  // The selection stays on the same row, which now holds the next line; removing the last line
  // leaves nothing selected.
  list.Selected = idx < static_cast<int>(list.Items.size()) ? idx : -1;
}

void MoveItemUp(LineList& list) {
  const int p = list.Selected;
  // The first row, an empty list and no selection are left as they are; the selection follows the
  // moved line.
  if (p < 1 || p >= static_cast<int>(list.Items.size())) return;
  std::swap(list.Items[p], list.Items[p - 1]);
  list.Selected = p - 1;
}

void MoveItemDown(LineList& list) {
  const int p = list.Selected;
  // The last row and no selection are left as they are.
  if (p < 0 || p + 1 >= static_cast<int>(list.Items.size())) return;
  std::swap(list.Items[p], list.Items[p + 1]);
  list.Selected = p + 1;
}

Text EditLine(LineList& list, std::string_view answer) {
  const int idx = list.Selected;
  if (idx < 0 || idx >= static_cast<int>(list.Items.size())) return {};
  // A blank answer keeps the line and returns no note.
  if (Trim(answer).empty()) return {};
  if (Contains(answer, "`")) return kNoBackquote;
  // Stored as typed, neither trimmed nor indented.
  list.Items[idx] = Text(answer);
  return {};
}

Text CopyText(const ListItems& lines) {
  Text out;
  // CR LF follows every line, the last one included.
  for (const Text& line : lines) out += line + "\r\n";
  return out;
}

void PasteLines(LineList& list, std::string_view text) {
  // Unlike LoadActions, no "action:" is removed and colons stay as pasted.
  for (const Text& line : SplitLines(text))
    for (const Text& field : SplitAll(line, "`")) {
      Text t = Trim(field);
      if (!Skipped(t)) list.Items.push_back(PastedLine(t));
    }
}

// ---- Lists from the project ----

Text ElementCaption(const ElementRow& row) { return ElementRecord::Read(row).Caption.value_or(Text()); }

// A row without a caption gives "name ()".
Text ElementItem(const ElementRow& row) { return row[kElementNameColumn] + " (" + ElementCaption(row) + ")"; }

ListItems LoadToolList(const ProjectModel& p) {
  ListItems out;
  // Tables are 1-based; blank entries and "-" are skipped.
  for (int i = 1; i <= p.ToolTable.Size; ++i) {
    Text t = Trim(p.ToolTable[i]);
    if (!t.empty() && t != "-") out.push_back(t);
  }
  return out;
}

ListItems LoadQlobList(const ProjectModel& p) {
  // "_NONE" always comes first, even when the project has no Qlobs; each entry adds only its first
  // word.
  ListItems out{"_NONE"};
  for (int i = 1; i <= p.QlobTable.Size; ++i) {
    Text t = Trim(p.QlobTable[i]);
    if (t.empty() || t == "-") continue;
    size_t sp = t.find(' ');
    out.push_back(sp == Text::npos ? t : Trim(t.substr(0, sp)));
  }
  return out;
}

ListItems LoadVariableList(const ProjectModel& p) {
  ListItems out;
  for (int i = 1; i <= p.ProjectVariables.Size; ++i) {
    const Text& name = p.ProjectVariables[i][0];
    if (LowerTrim(name).empty()) continue;
    // An array is listed once, through its "(1)" entry, as "_name(?)": "$arr(1)" gives "_$arr(?)"
    // and "$arr(2)" is skipped.
    if (IsArrayName(name) && !Contains(name, "(1)")) continue;
    out.push_back("_" + ReplaceAll(name, "(1)", "(?)"));
  }
  return out;
}

ListItems LoadAllElements(const ProjectModel& p) {
  ListItems out;
  // Only rows with a non-blank owner are listed.
  for (int r = 1; r <= kElementRows; ++r)
    if (!LowerTrim(p.ElementTable[r][kElementOwnerColumn]).empty())
      out.push_back(ElementItem(p.ElementTable[r]));
  return out;
}

ListItems LoadResultList(const ProjectModel& p) {
  // Variables come before elements.
  ListItems out = LoadVariableList(p);
  ListItems e = LoadAllElements(p);
  out.insert(out.end(), e.begin(), e.end());
  return out;
}

ListItems LoadQonsoleList(const ProjectModel& p) {
  ListItems out;
  // Case-sensitive, and the items are bare names rather than "name (caption)".
  for (int r = 1; r <= kElementRows; ++r)
    if (Contains(p.ElementTable[r][kElementNameColumn], "qonsole"))
      out.push_back(p.ElementTable[r][kElementNameColumn]);
  return out;
}

ListItems LoadListList(const ProjectModel& p) {
  ListItems out;
  // The lower-cased name is searched, so "PlayerList" is included.
  for (int r = 1; r <= kElementRows; ++r)
    if (Contains(LowerTrim(p.ElementTable[r][kElementNameColumn]), "list"))
      out.push_back(ElementItem(p.ElementTable[r]));
  return out;
}

ListItems LoadElementList(const ProjectModel& p, std::string_view tool) {
  ListItems out;
  for (int r = 1; r <= kElementRows; ++r)
    if (ProjectModel::ElementOwnedBy(p.ElementTable[r], tool)) out.push_back(ElementItem(p.ElementTable[r]));
  return out;
}

int FindPickedItem(const ListItems& items, std::string_view pick) {
  Text key = LowerTrim(pick);
  // One leading "_" is removed from the pick and from each item's value, so the pick "$arr" finds
  // "_$arr(?)".
  if (!key.empty() && key[0] == '_') key.erase(0, 1);
  if (key.empty()) return -1;
  for (size_t i = 0; i < items.size(); ++i) {
    Text name = LowerTrim(ListItemValue(items[i]));
    if (!name.empty() && name[0] == '_') name.erase(0, 1);
    // The first match wins.
    if (name == key) return static_cast<int>(i);
  }
  return -1;
}

int FindItemNoCase(const ListItems& items, std::string_view text) {
  const Text key = LowerTrim(text);
  for (size_t i = 0; i < items.size(); ++i)
    if (LowerTrim(items[i]) == key) return static_cast<int>(i);
  return -1;
}

Text ResourceFolderFor(std::string_view functionName) {
  // Only "play_music", in any case, maps to mp3.
  return LowerTrim(functionName) == "play_music" ? "mp3" : "uimages";
}

bool UsableScriptFileName(std::string_view name) {
  // Besides the general file-name check, this refuses the characters that CharacterRefusal names,
  // except ":" and "=".
  if (!IsSafeFileComponent(name)) return false;
  for (char c : name)
    if (c == '[' || c == ']' || c == '`' || c == '{' || c == '}') return false;
  return true;
}

}  // namespace zel
