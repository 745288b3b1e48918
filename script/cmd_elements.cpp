// Element commands: visibility, colours, focus, list items, qonsole lines
// and the tool back colour. An element is found by its name alone; the
// family is read from the kind word in that name.
#include "script/commands.h"
#include "script/element_lookup.h"
#include "script/operands.h"
#include "script/variables.h"

namespace zel {

Text PrepareElementName(GameSession& s, std::string_view name, bool replaceIndexVariables) {
  Text key = LowerTrim(name);
  if (replaceIndexVariables && IsArrayName(key) && key.find("($") != Text::npos)
    key = ReplaceUserVariables(s, key);
  return key;
}

Family KindInName(std::string_view name, std::initializer_list<Family> order, bool lastWins) {
  Family chosen = Family::None;
  for (Family f : order) {
    if (name.find(KindWord(f)) == std::string_view::npos) continue;
    chosen = f;
    if (!lastWins) break;
  }
  return chosen;
}

namespace {

constexpr std::initializer_list<Family> kAllKinds = {Family::Button, Family::Label, Family::Text,
                                                     Family::List,   Family::Image, Family::Qonsole};
constexpr std::initializer_list<Family> kColorKinds = {Family::Button, Family::Label, Family::Text,
                                                       Family::List, Family::Qonsole};
constexpr std::initializer_list<Family> kFocusKinds = {Family::Button, Family::Label, Family::Text,
                                                       Family::List, Family::Image};

// Finds the element with the scanning lookup and hands its control (null
// when the tool has no window) and family to `act`. A matching row whose
// name holds none of the kind words is passed over.
template <typename Act>
void WithElement(GameSession& s, Arg element, bool replaceIndexVariables, std::initializer_list<Family> kinds,
                 Act act) {
  const Text key = PrepareElementName(s, element, replaceIndexVariables);
  if (key.empty()) return;
  ScanElementRows(s.Project, [&](int r) {
    if (LowerTrim(s.Project.ElementTable[r][kElementNameColumn]) != key) return false;
    Family f = KindInName(key, kinds, false);
    if (f == Family::None) return false;
    act(s.Screen.Member(f, r), f, r);
    return true;
  });
}

void SetVisible(GameSession& s, Arg element, bool visible) {
  WithElement(s, element, true, kAllKinds, [&](ElementControl* c, Family f, int) {
    if (!c) return;
    c->Visible = visible;
    if (f == Family::Text || f == Family::List) c->FrameVisible = visible;
    s.View()->Repaint();
  });
}

// A colour argument as a whole number; none when it does not fit a colour.
bool ColorValue(Arg text, int32_t& color) {
  const auto v = FitInt32(NumberAtStart(text));
  if (!v) return false;
  color = *v;
  return true;
}

void SetColor(GameSession& s, Arg element, Arg color, int32_t FontLook::*field) {
  int32_t value = 0;
  if (!ColorValue(color, value)) return;
  WithElement(s, element, true, kColorKinds, [&](ElementControl* c, Family, int) {
    if (!c) return;
    c->Look.*field = value;
    s.View()->Repaint();
  });
}

// The list form of the lookup: every row, the first name that matches.
ElementControl* FindList(GameSession& s, Arg list) {
  const Text key = LowerTrim(list);
  if (key.empty()) return nullptr;
  for (int r = 1; r <= kElementRows; ++r)
    if (LowerTrim(s.Project.ElementTable[r][kElementNameColumn]) == key)
      return s.Screen.Member(Family::List, r);
  return nullptr;
}

}  // namespace

void CmdElementHide(GameSession& s, int, Arg element) { SetVisible(s, element, false); }

void CmdElementShow(GameSession& s, int, Arg element) { SetVisible(s, element, true); }

void CmdElementBackcolor(GameSession& s, int, Arg element, Arg color) {
  SetColor(s, element, color, &FontLook::BackColor);
}

void CmdElementForecolor(GameSession& s, int, Arg element, Arg color) {
  SetColor(s, element, color, &FontLook::ForeColor);
}

void CmdSetFocus(GameSession& s, int, Arg element) {
  WithElement(s, element, false, kFocusKinds, [&](ElementControl* c, Family f, int r) {
    if (f == Family::Label || f == Family::Image) return;
    // A control that is not there or not shown cannot take the focus.
    if (c && c->Visible) s.View()->SetFocus(f, r);
  });
}

void CmdListAdd(GameSession& s, Arg list, Arg text) {
  Text value = GetOperandValue(s, text);
  if (Trim(value).empty()) return;
  ElementControl* c = FindList(s, list);
  if (c && c->AddItem(value)) s.View()->Repaint();
}

void CmdListRemove(GameSession& s, Arg list, Arg text) {
  Text value = GetOperandValue(s, text);
  if (Trim(value).empty()) return;
  ElementControl* c = FindList(s, list);
  if (!c || c->Items.empty()) return;
  const Text key = LowerTrim(value);
  Text selected = c->GetText();
  std::erase_if(c->Items, [&](const Text& item) { return LowerTrim(item) == key; });
  c->SetText(selected);  // the selection follows its entry, or goes with it
  s.View()->Repaint();
}

void CmdListClear(GameSession& s, Arg list) {
  if (ElementControl* c = FindList(s, list)) {
    c->Items.clear();
    c->ListIndex = -1;
    s.View()->Repaint();
  }
}

void CmdConsolePrint(GameSession& s, Arg qonsole, Arg text, Arg color) {
  Text c = SubstituteVariables(s, color, false);
  Text t = SubstituteVariables(s, text, false);
  int row = ElementRowByName(s, qonsole);
  Text line = "~" + Trim(c) + "     " + t;
  if (row > 0 && s.Screen.PrintToQonsole(line, row))
    s.View()->RedrawQonsole(row, s.Screen.QonsoleHistoryIndex(row));
}

void CmdToolBackcolor(GameSession& s, int toolIndex, Arg color) {
  // Index 0, the template that later windows copy, is left alone.
  ToolWindow* w = s.Screen.Window(toolIndex);
  int32_t value = 0;
  if (!w || !ColorValue(color, value)) return;
  w->BackColor = value;
  s.View()->Repaint();
}

}  // namespace zel
