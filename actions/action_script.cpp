#include "actions/action_script.h"

#include "core/files.h"
#include "script/catalogue.h"

namespace zel {

namespace {

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// A list value as it goes into a line: cut before its first "(", trimmed.
Text CutBeforeParen(std::string_view v) {
  Text t = Trim(v);
  size_t p = t.find('(');
  return p == Text::npos ? t : Trim(t.substr(0, p));
}

bool UnindentedWhenLoaded(std::string_view line) {
  Text key = LowerTrim(line);
  if (!key.empty() && (key[0] == '_' || key[0] == '~')) return true;
  return Contains(key, "for ") || Contains(key, "next ");
}

// A line as the paste adds it: jumps and labels as they are, all else indented.
Text PastedLine(std::string_view trimmed) {
  Text key = LowerTrim(trimmed);
  if (!key.empty() && (key[0] == '_' || key[0] == '~')) return Text(trimmed);
  return kCommandIndent + Text(trimmed);
}

bool Skipped(std::string_view trimmed) { return trimmed.empty() || trimmed == ":"; }

}  // namespace

// ---- Loading and saving ----

ListItems LoadActions(ActionEditorCall& call) {
  ListItems lines;
  if (Trim(call.ActionEditorText).empty()) return lines;
  call.ActionEditorText = ReplaceAll(call.ActionEditorText, "action:", "");
  for (const Text& field : SplitAll(call.ActionEditorText, "`")) {
    Text line = Trim(field);
    if (Skipped(line)) continue;
    lines.push_back(UnindentedWhenLoaded(line) ? line : kCommandIndent + line);
  }
  return lines;
}

Text GenActionString(const ListItems& lines) {
  Text out;
  for (const Text& line : lines) {
    out += line;
    out += '`';
  }
  return out;
}

Text SavedActionString(const ListItems& lines) {
  return "action:" + ReplaceAll(ReplaceAll(GenActionString(lines), "_$", "$"), ":", ";");
}

Text ActionEditorCaption(const ActionEditorCall& call, const ProjectModel& project) {
  const double mode = NumberAtStart(call.ActionEditorMode);
  Text caption = kActionEditorTitle;
  if (mode == 2000) {
    caption += " [" + call.ActionEditorTool + " -> " + call.ActionEditorSubName + "]";
  } else {
    const int64_t row = RoundHalfEven(mode);
    if (row >= 1 && row <= kElementRows)
      caption += " [" + call.ActionEditorTool + " -> " + project.ElementTable[row][0] + "]";
  }
  if (mode == 3000) caption = Text(kActionEditorTitle) + " [ main-load ]";
  return caption;
}

// ---- Command browser ----

ListItems LoadCommandos(CommandFilter filter) {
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
  out.erase(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(lead));
  return out;
}

Text FunctionNameOf(std::string_view item) {
  Text t = Trim(item);
  size_t sp = t.find(' ');
  return UpperCase(Trim(sp == Text::npos ? t : t.substr(0, sp)));
}

Text ParameterKind(std::string_view token) { return StripBrackets(LowerTrim(ColonField(token, 2))); }

bool ElementAfterTool(const CommandPlan& plan, int i) {
  return i >= 1 && i < kParameterBoxes && Contains(plan.Boxes[i].Kind, "element") &&
         plan.Boxes[i - 1].Kind == "tool";
}

CommandPlan PlanCommand(std::string_view signature, const ProjectModel& project, std::string_view tool) {
  CommandPlan plan;
  if (Trim(signature).empty()) return plan;
  plan.FunctionName = FunctionNameOf(signature);
  plan.Result = Contains(LowerTrim(plan.FunctionName), "return");
  Text sig = Trim(signature);
  size_t sp = sig.find(' ');
  if (sp == Text::npos) return plan;
  const Text params = Trim(sig.substr(sp));
  for (int i = 0; i < kParameterBoxes; ++i) {
    ParameterBoxPlan& b = plan.Boxes[i];
    b.Token = Trim(SplitField(params, i + 1, " "));
    b.Kind = ParameterKind(b.Token);
    b.Caption = NumberText(i + 1) + "-" + b.Token;
  }
  for (int i = 0; i < kParameterBoxes; ++i) {
    ParameterBoxPlan& b = plan.Boxes[i];
    if (b.Token.empty()) continue;
    b.Label = true;
    const Text& k = b.Kind;
    if (k == "tool") {
      b.List = true;
      b.Items = LoadToolList(project);
      b.ToolList = true;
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
      b.Items = LoadAVarList(project);
    }
    if (k == "console") {
      b.List = true;
      ListItems c = LoadConsoleList(project);
      b.Items.insert(b.Items.end(), c.begin(), c.end());
      b.PickerTag = "qonsole";
      b.Picker = true;
    }
    if (Contains(k, "element")) b.List = true;
    if (k == "list") {
      ListItems l = LoadListList(project);
      const bool wasEmpty = b.Items.empty();
      b.Items.insert(b.Items.end(), l.begin(), l.end());
      if (wasEmpty && !l.empty()) b.Selected = 0;
      b.List = true;
    }
    if (k == "boolean" || Contains(k, "reverse")) {
      b.Items.push_back("false");
      b.Items.push_back("true");
      b.List = true;
    }
    if (k == "color") b.Colour = true;
    if (k == "file" || k == "audio") b.File = true;
    if (k == "operator") {
      b.List = true;
      b.Items = {"AND", "NOT USED", "+", "-", "*", "/"};
      b.Selected = 1;
    }
    if (k == "server-property") {
      b.ServerItems = LoadServerProps(project);
      b.ServerList = true;
    }
    if (k == "image") b.OpenImagePicker = true;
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
  Text t = UpperCase(typed);
  size_t p = t.find('(');
  if (p != Text::npos) t.resize(p);
  return Trim(StripPunctuation(ReplaceAll(t, ":", ";")));
}

BuiltLines AddAccion(const LineRequest& r) {
  BuiltLines out;
  const Text name = Trim(r.FunctionName);
  const Text key = LowerTrim(name);
  const bool jump = Contains(key, "_goto");
  Text tag;
  if (jump) {
    tag = r.Boxes[0].TextShown ? JumpTag(r.Boxes[0].TextValue) : Text();
    if (tag.empty()) {
      out.Note = kTagNeeded;
      return out;
    }
  }
  if (StartsWith(key, "_for")) {
    out.Lines = {"FOR $v = " + Trim(r.Boxes[0].TextValue) + " TO " + Trim(r.Boxes[1].TextValue), "NEXT $v"};
  } else {
    Text line;
    if (r.ResultEnabled && !Trim(r.Result).empty()) line = CutBeforeParen(r.Result) + " = ";
    line += UpperCase(name) + " ";
    for (int i = 0; i < kParameterBoxes; ++i) {
      const BoxValue& b = r.Boxes[i];
      Text v;
      if (b.ListShown) {
        v = CutBeforeParen(b.ListText);
        if (Contains(LowerTrim(v), "not used")) break;
      } else if (b.TextShown) {
        v = Trim(ReplaceAll(b.TextValue, ":", ";"));
        if (jump && i == 0) v = tag;
      } else {
        continue;
      }
      line += " [" + v + "]";
    }
    const Text c = Trim(r.Condition);
    if (!c.empty() && LowerTrim(r.Condition) != "none") line = Trim(line) + " {" + c + "}";
    if (jump) {
      out.Lines = {UpperCase(line), "~" + tag};
    } else {
      out.Lines = {kCommandIndent + line};
      out.ClearTextBoxes = true;
    }
  }
  for (const Text& l : out.Lines) {
    if (Contains(l, "`")) {
      out = BuiltLines{};
      out.Note = kNoBackquote;
      return out;
    }
  }
  return out;
}

// ---- The line list ----

void DelOne(LineList& list) {
  const int idx = list.Selected;
  if (idx < 0 || idx >= static_cast<int>(list.Items.size())) return;
  list.Items.erase(list.Items.begin() + idx);
  list.Selected = idx < static_cast<int>(list.Items.size()) ? idx : -1;
}

void MoveItemUp(LineList& list) {
  const int p = list.Selected;
  if (p < 1 || p >= static_cast<int>(list.Items.size())) return;
  std::swap(list.Items[p], list.Items[p - 1]);
  list.Selected = p - 1;
}

void MoveItemDown(LineList& list) {
  const int p = list.Selected;
  if (p < 0 || p + 1 >= static_cast<int>(list.Items.size())) return;
  std::swap(list.Items[p], list.Items[p + 1]);
  list.Selected = p + 1;
}

Text EditLine(LineList& list, std::string_view answer) {
  const int idx = list.Selected;
  if (idx < 0 || idx >= static_cast<int>(list.Items.size())) return {};
  if (Trim(answer).empty()) return {};
  if (Contains(answer, "`")) return kNoBackquote;
  list.Items[idx] = Text(answer);
  return {};
}

Text CopyText(const ListItems& lines) {
  Text out;
  for (const Text& line : lines) out += line + "\r\n";
  return out;
}

void PasteLines(LineList& list, std::string_view text) {
  for (const Text& line : SplitLines(text))
    for (const Text& field : SplitAll(line, "`")) {
      Text t = Trim(field);
      if (!Skipped(t)) list.Items.push_back(PastedLine(t));
    }
}

// ---- Lists from the project ----

Text GetCaption(const ElementRow& row) {
  for (int c = 4; c <= 20; ++c)
    if (ElementCellKey(row[c]) == "caption") return Text(ElementCellValue(row[c]));
  return {};
}

Text ElementItem(const ElementRow& row) { return row[0] + " (" + GetCaption(row) + ")"; }

ListItems LoadToolList(const ProjectModel& p) {
  ListItems out;
  for (int i = 1; i <= 99; ++i) {
    Text t = Trim(p.ToolTable[i]);
    if (!t.empty() && t != "-") out.push_back(t);
  }
  return out;
}

ListItems LoadQlobList(const ProjectModel& p) {
  ListItems out{"_NONE"};
  for (int i = 1; i <= 199; ++i) {
    Text t = Trim(p.QlobTable[i]);
    if (t.empty() || t == "-") continue;
    size_t sp = t.find(' ');
    out.push_back(sp == Text::npos ? t : Trim(t.substr(0, sp)));
  }
  return out;
}

ListItems LoadAVarList(const ProjectModel& p) {
  ListItems out;
  for (int i = 1; i <= 2000; ++i) {
    const Text& name = p.ProjectVariables[i][0];
    if (LowerTrim(name).empty()) continue;
    if (IsArrayName(name) && !Contains(name, "(1)")) continue;
    out.push_back("_" + ReplaceAll(name, "(1)", "(?)"));
  }
  return out;
}

ListItems LoadAllELE(const ProjectModel& p) {
  ListItems out;
  for (int r = 1; r <= kElementRows; ++r)
    if (!LowerTrim(p.ElementTable[r][1]).empty()) out.push_back(ElementItem(p.ElementTable[r]));
  return out;
}

ListItems LoadList6(const ProjectModel& p) {
  ListItems out = LoadAVarList(p);
  ListItems e = LoadAllELE(p);
  out.insert(out.end(), e.begin(), e.end());
  return out;
}

ListItems LoadConsoleList(const ProjectModel& p) {
  ListItems out;
  for (int r = 1; r <= kElementRows; ++r)
    if (Contains(p.ElementTable[r][0], "qonsole")) out.push_back(p.ElementTable[r][0]);
  return out;
}

ListItems LoadListList(const ProjectModel& p) {
  ListItems out;
  for (int r = 1; r <= kElementRows; ++r)
    if (Contains(LowerTrim(p.ElementTable[r][0]), "list")) out.push_back(ElementItem(p.ElementTable[r]));
  return out;
}

ListItems LoadELEList(const ProjectModel& p, std::string_view tool) {
  ListItems out;
  for (int r = 1; r <= kElementRows; ++r)
    if (ProjectModel::ElementOwnedBy(p.ElementTable[r], tool)) out.push_back(ElementItem(p.ElementTable[r]));
  return out;
}

ListItems LoadServerProps(const ProjectModel& p) {
  ListItems out;
  for (int i = 1; i <= 250; ++i) {
    Text t = Trim(p.RandomServerProperties[i]);
    if (t.empty()) continue;
    size_t sp = t.find(' ');
    out.push_back(sp == Text::npos ? t : Trim(t.substr(0, sp)));
  }
  return out;
}

int FindPickedItem(const ListItems& items, std::string_view pick) {
  Text key = LowerTrim(pick);
  if (!key.empty() && key[0] == '_') key.erase(0, 1);
  if (key.empty()) return -1;
  for (size_t i = 0; i < items.size(); ++i) {
    Text name = LowerTrim(CutBeforeParen(items[i]));
    if (!name.empty() && name[0] == '_') name.erase(0, 1);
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
  return LowerTrim(functionName) == "play_music" ? "mp3" : "uimages";
}

bool UsableScriptFileName(std::string_view name) {
  if (!IsSafeFileComponent(name)) return false;
  for (char c : name)
    if (c == '[' || c == ']' || c == '`' || c == '{' || c == '}') return false;
  return true;
}

}  // namespace zel
