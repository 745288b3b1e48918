/*
 * Holds the widget-free rules of tool-window elements: which qonsole buffer lines show and how a
 * coloured line is split, what a right click puts into the popup text, which button Enter presses,
 * how a pasted line break is stripped and how the quick list is built and edited. Each function
 * reads or writes only the play state or session it is given, so the widgets can call them in any
 * order. The quick list keeps its rows 1-based in QuickListRows, with member 0 unused.
 */
#include "play/element_model.h"

#include <cmath>
#include <cstdlib>

#include "script/variables.h"
#include "script/world.h"

namespace zel {

// ---------------------------------------------------------------- qonsoles

int QonsoleFirstLine(double height, double lineHeight) {
  const double line = std::floor(lineHeight);
  int64_t n = 0;
  if (line >= 1 && std::isfinite(height) && height > 0) n = RoundHalfEven(std::min(height / line, 1e9));
  const int64_t first = 103 - n;
  if (first > 99) return 100;
  return first < 1 ? 1 : static_cast<int>(first);
}

QonsoleLine QonsoleShownLine(std::string_view line) {
  QonsoleLine out;
  if (line.empty() || line[0] != '~') {
    out.Shown = " " + Text(line);
    return out;
  }
  out.Colored = true;
  const std::string_view rest = line.substr(1);
  // A rest without leading digits still yields whatever WholeOf returns, clamped to 32 bits by
  // Saturate32.
  const int64_t color = WholeOf(rest);
  out.Color = Saturate32(color);
  // The text follows the colour's digits as written back and one separator.
  const size_t skip = NumberText(color).size() + 1;
  // When nothing follows the separator, as in a line that ends right after the colour, the shown
  // text is the margin blank alone.
  out.Shown = " " + (skip < rest.size() ? Text(rest.substr(skip)) : Text());
  return out;
}

std::vector<QonsoleLine> QonsoleScreenLines(const PlayState& ps, int slot, int first) {
  std::vector<QonsoleLine> lines;
  if (slot < 1 || slot > kQonsoleSlots) return lines;
  first = std::clamp(first, 1, kQonsoleLines);
  const auto& buffer = ps.QonsoleBuffer[slot];
  // Reserves one slot per buffer line from first to the last inclusive, plus one for the input
  // line. Example: first 90 reserves 12.
  lines.reserve(kQonsoleLines - first + 2);
  for (int i = first; i <= kQonsoleLines; ++i) lines.push_back(QonsoleShownLine(buffer[i]));
  QonsoleLine input;
  input.Shown = " " + ps.QonsoleInputLine[slot] + "_";
  lines.push_back(std::move(input));
  return lines;
}

// ---------------------------------------------------------------- right click

Text LabelPopupText(GameSession& s, int index) {
  const ElementControl* label = s.Screen.Member(Family::Label, index);
  if (!label) return {};
  const Text& name = label->Tag;
  if (!IsArrayName(name)) return Trim(label->Caption);
  // For a tag "x(3)", base is "x".
  const Text base = name.substr(0, name.find('('));
  Text text;
  // Writes all sixteen references in a row so that one substitution pass resolves them together.
  for (int k = 1; k <= 16; ++k) text += base + "(" + NumberText(k) + ")";
  text = Trim(SubstituteVariables(s, text, false));
  // Removes any reference left unsubstituted, so unset members add nothing. "x(1)" cannot match
  // inside "x(10)" because the ")" must follow the 1.
  for (int k = 1; k <= 16; ++k) text = ReplaceAll(text, base + "(" + NumberText(k) + ")", "");
  // Any bare base name still present goes too; an empty base is skipped so that nothing is
  // replaced with an empty pattern.
  if (!base.empty()) text = ReplaceAll(text, base, "");
  return Trim(text);
}

Text TextPopupText(std::string_view selected, std::string_view whole) {
  return Trim(selected).empty() ? Text(whole) : Text(selected);
}

// ---------------------------------------------------------------- text elements

int EnterRuleButton(const PlayState& ps, int textIndex) {
  const ElementControl* text = ps.Member(Family::Text, textIndex);
  if (!text) return 0;
  std::vector<int> candidates;
  for (int i = 1; i <= kElementRows; ++i) {
    const ElementControl& c = ps.Elements[i];
    if (c.Kind == Family::Button && c.Window == text->Window) candidates.push_back(i);
  }
  // Candidates are collected in element-index order, so the first match below wins.
  if (candidates.empty()) return 0;
  if (candidates.size() == 1) return candidates[0];
  // Edges are summed in 64 bits so that Left plus Width cannot overflow. Example: a text at 100
  // with width 2000 has its right edge at 2100, and a button at 1500 with width 600 also ends at
  // 2100; the difference is 0, so the button is picked if its top lies above the text's bottom
  // plus 370.
  const int64_t textRight = int64_t{text->Left} + text->Width;
  const int64_t textBottom = int64_t{text->Top} + text->Height;
  for (int i : candidates) {
    const ElementControl& b = ps.Elements[i];
    const int64_t right = int64_t{b.Left} + b.Width;
    if (std::llabs(right - textRight) < 360 && b.Top < textBottom + 370) return i;
    if (std::llabs(int64_t{b.Top} - text->Top) < 370 && b.Left < textRight + 380) return i;
  }
  return 0;
}

bool RemoveLineBreaks(Text& text, int64_t& caret) {
  if (text.find("\r\n") == Text::npos) return false;
  // The caret moves back by two once, however many breaks there are. Example: 10 becomes 8, and 2
  // becomes 1.
  caret = std::max<int64_t>(caret - 2, 1);
  text = ReplaceAll(text, "\r\n", "");
  return true;
}

// ---------------------------------------------------------------- quick list

void LoadQuickList(GameSession& s) {
  PlayState& ps = s.Screen;
  if (!s.Project.QuickListOn) return;
  ps.QuickListRows.assign(kQuickListRows + 1, Text());
  ps.QuickListRows[1] = "[quicklist]";
  ps.QuickListLeft = 240;
  // The panel sits 1815 twips above the screen's bottom edge, saturated so that a small or
  // negative height cannot overflow.
  ps.QuickListTop = AddSat32(ps.ScreenHeight, -(1695 + 120));
  ps.QuickListVisible = true;
}

bool QuickListExists(const PlayState& ps, std::string_view entry) {
  const Text key = LowerTrim(entry);
  for (size_t i = 1; i < ps.QuickListRows.size(); ++i)
    if (LowerTrim(ps.QuickListRows[i]) == key) return true;
  return false;
}

void AddToList(PlayState& ps, Text& entry) {
  if (QuickListExists(ps, entry)) return;
  // The caller's entry is trimmed in place. The duplicate check before it already compares
  // trimmed, lower-cased texts.
  entry = Trim(entry);
  if (entry.empty()) return;
  ps.AddQuickListEntry(entry);
}

void AddQuickListText(PlayState& ps, std::string_view popupText) {
  Text entry = Trim(popupText);
  AddToList(ps, entry);
}

void AddQuickListServer(GameSession& s, std::string_view popupText) {
  const Text text = Trim(popupText);
  auto add = [&](const Text& word) {
    if (word.empty()) return;
    const Text ip = ResolveIp(s.Tables, word);
    // Words that do not resolve to an address add nothing.
    if (!IsIpAddress(ip)) return;
    Text entry = ResolveHostname(s.Tables, ip) + " - " + ip;
    AddToList(s.Screen, entry);
  };
  // A text of one word is tried whole; otherwise only fields 1 to 20 are tried, and empty fields
  // from double blanks are skipped by add.
  if (text.find(' ') == Text::npos) return add(LowerTrim(text));
  for (int i = 1; i <= 20; ++i) add(LowerTrim(SplitField(text, i, " ")));
}

void DeleteQuickListRow(PlayState& ps, int row) {
  const int last = static_cast<int>(ps.QuickListRows.size()) - 1;
  if (row < 1 || row > last) return;
  // Clearing first covers row == last, where the loop below does not run.
  ps.QuickListRows[row].clear();
  for (int i = row; i < last; ++i) ps.QuickListRows[i] = ps.QuickListRows[i + 1];
  if (row < last) ps.QuickListRows[last].clear();
}

Text QuickListPasteText(const GameSession& s, std::string_view caption) {
  const size_t dash = caption.find(" - ");
  if (dash == std::string_view::npos) return Text(caption);
  // The host is everything before the separator; a hyphen inside a host
  // name ("relay-02.net") is part of the name.
  const Text host = Trim(caption.substr(0, dash));
  // A caption whose part before " - " is not a known server is pasted whole.
  return ServerExists(s.Tables, host) ? host : Text(caption);
}

}  // namespace zel
