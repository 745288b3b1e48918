/*
 * Runs the designer's side pages: the tool list, the project variables and the Qlobs. ToolPages
 * works on the designer's project and on the caller's vector of tool rows, so list edits are
 * visible to both. Its own lists (rows_, Variables, Qlobs) mirror project tables. Each edit writes
 * the table and then updates or reloads the matching list. The host shows messages and dialogs and
 * runs DoEvents. After DoEvents or the action editor, state is looked up again, because other
 * events may have run in between.
 */
#include "tooldesign/model/tool_pages.h"

#include <algorithm>
#include <cmath>

#include "script/variables.h"

namespace zel {

namespace {

// The tool slot listing shows the first tool slots only; a Qlob's code view stops
// after this many lines.
constexpr int kShownToolSlots = 20;
// The loop bound of QlobData: at most this many script fields become view lines.
constexpr size_t kQlobViewLines = 245;

// The variable list sorts itself as the platform's sorted list did: case
// does not count, then the texts as they stand.
bool SortsBefore(const Text& a, const Text& b) {
  // E.g. "$b" against "$A": the lowered texts "$a" < "$b" put "$A" first. "$a" against "$A" tie
  // when lowered, and byte order then puts "$A" first.
  const Text la = LowerCase(a), lb = LowerCase(b);
  return la != lb ? la < lb : a < b;
}

// Clears the flag on every way out of a move.
struct MovingMark {
  // The flag is set for the whole lifetime of the object, so an early return from Move still
  // clears it in the destructor.
  explicit MovingMark(bool& flag) : flag_(flag) { flag_ = true; }
  ~MovingMark() { flag_ = false; }
  bool& flag_;
};

}  // namespace

// rows_ is a reference to the caller's vector, not a copy.
ToolPages::ToolPages(ToolDesigner& designer, std::vector<ToolListRow>& toolRows, ToolPagesHost& host)
    : designer_(designer), project_(designer.Project()), rows_(toolRows), host_(host) {}

// ---------------------------------------------------------------- tools

void ToolPages::LoadToolList() {
  // Reloading rebuilds the rows from the table and resets the selection: to row 0, or to -1 for an
  // empty list.
  rows_ = designer_.ToolListRows();
  ToolIndex = -1;
  host_.ToolRowsChanged();
  if (rows_.empty()) return;
  ToolIndex = 0;
  host_.ToolRowSelected(0);
}

bool ToolPages::AddTool(std::string_view txtn) {
  // The limit is counted on the listed rows, not on the tool table.
  if (static_cast<int>(rows_.size()) >= kMaxToolRows) {
    host_.Message("Error", kMaxToolsMessage, ToolPagesHost::Icon::Information);
    return false;
  }
  const Text name = Trim(txtn);
  ListItems names;
  for (const ToolListRow& r : rows_) names.push_back(r.Name);
  // "-" is let through so that separators can repeat.
  if (name != "-" && ListContains(name, names)) {
    Error(kToolExistsMessage);
    return false;
  }
  // An empty name is refused silently, after the duplicate check.
  if (name.empty()) return false;
  // A ":" would split the tool's trigger lines when the project is read.
  if (name.find(':') != Text::npos) {
    Error(kToolColonMessage);
    return false;
  }
  const int slot = project_.FreeToolSlot();
  project_.ToolTable[slot] = name;
  // The row stands where its slot puts it, so every row keeps showing the
  // slot at its place even after a deleted tool left a gap.
  auto at = std::find_if(rows_.begin(), rows_.end(), [&](const ToolListRow& r) { return r.Slot > slot; });
  const int row = static_cast<int>(at - rows_.begin());
  rows_.insert(at, ToolListRow{name, slot});
  if (ToolIndex >= row) ++ToolIndex;
  host_.ToolRowsChanged();
  // The box is emptied before events run: keys typed after Enter then start
  // the next name instead of running on after this one.
  host_.ToolNameTaken();
  host_.DoEvents();
  return true;
}

// The rows are not reordered directly: the two slots' texts trade places and LoadToolList rebuilds
// the rows from the table.
void ToolPages::Move(int p, int q) {
  MovingMark mark(designer_.ToolListMoving);
  const int count = static_cast<int>(rows_.size());
  // Any index out of range returns at once; the mark still clears ToolListMoving.
  if (p < 0 || p >= count || q < 0 || q >= count) return;
  // The texts of the two rows' own slots trade places.
  std::swap(project_.ToolTable[rows_[p].Slot], project_.ToolTable[rows_[q].Slot]);
  host_.DoEvents();
  LoadToolList();
  host_.DoEvents();
  // Selecting p and then q leaves the selection on q, the moved tool's new row; the loop stops if
  // the reload left fewer rows.
  for (int r : {p, q}) {
    if (r >= static_cast<int>(rows_.size())) break;
    ToolIndex = r;
    host_.ToolRowSelected(r);
  }
}

void ToolPages::MoveItemUp() {
  // Row 0 or no selection cannot move up.
  if (ToolIndex < 1) return;
  Move(ToolIndex, ToolIndex - 1);
}

void ToolPages::MoveItemDown() {
  if (ToolIndex < 0 || ToolIndex + 1 >= static_cast<int>(rows_.size())) return;
  Move(ToolIndex, ToolIndex + 1);
}

void ToolPages::MoveToTop() {
  if (ToolIndex < 0) return;
  while (ToolIndex > 0) {
    const int before = ToolIndex;
    MoveItemUp();
    // Three DoEvents between steps give the host time to redraw before the next swap.
    for (int i = 0; i < 3; ++i) host_.DoEvents();
    if (ToolIndex >= before) break;  // nothing moved: no endless loop
  }
}

// Edits the script of one trigger of the drawn tool, kept in ToolSubTable as a "tool:trigger" key
// in column 0 and the script in column 1.
void ToolPages::OpenAnAssignments(std::string_view trigger) {
  const Text sub = Trim(trigger);
  if (sub.empty()) {
    host_.Message("Hello", kSelectSubMessage, ToolPagesHost::Icon::Information);
    return;
  }
  const Text tool = LowerTrim(designer_.SelectedTool);
  // With no tool drawn every Assign would add another ":trigger" row.
  if (tool.empty()) return;
  // Gives 0 when the row FreeToolSubSlot offers is not actually empty, which this code takes to
  // mean the table is full.
  auto freeRow = [&]() -> int {
    const int r = project_.FreeToolSubSlot();
    return Trim(project_.ToolSubTable[r][0]).empty() ? r : 0;
  };
  const int row = project_.FindToolSub(tool, sub);
  // A missing row with no free row is refused before the editor opens; an existing row can always
  // be edited.
  if (row == 0 && freeRow() == 0) {
    Error(kTriggersFullMessage);
    return;
  }
  ActionEditorCall call;
  call.ActionEditorText = row ? project_.ToolSubTable[row][1] : Text();
  call.ActionEditorTool = tool;
  call.ActionEditorMode = kActionEditorTriggerMode;
  call.ActionEditorSubName = Trim(UpperCase(sub));
  host_.EditAction(call);
  const Text result = ReplaceAll(call.ActionEditorText, "action:", "");
  // The cancel marker is compared lowercased, after every "action:" has been removed.
  if (LowerTrim(result) == kActionEditorCancelled) return;
  if (Trim(result).empty()) {
    // A blank result clears an existing row and adds nothing for a new trigger.
    if (row >= 1) project_.ToolSubTable[row] = Row2{};
    return;
  }
  if (row >= 1) {
    project_.ToolSubTable[row][1] = Trim(result);
    return;
  }
  // The editor's own events may have taken the last row meanwhile.
  const int target = freeRow();
  if (target == 0) {
    Error(kTriggersFullMessage);
    return;
  }
  // E.g. tool "paint" and trigger " Click " give the key "paint:click"; the tool is already
  // lowercased and trimmed.
  project_.ToolSubTable[target][0] = tool + ":" + LowerTrim(sub);
  project_.ToolSubTable[target][1] = Trim(result);
}

Text ToolPages::ShowToolSlots() const {
  Text lines;
  // Slots 1 to 20 are listed, blank ones included, and the text shown is also returned.
  for (int i = 1; i <= kShownToolSlots; ++i) lines += NumberText(i) + " - " + project_.ToolTable[i] + "\r\n";
  host_.Message("", lines, ToolPagesHost::Icon::Information);
  return lines;
}

void ToolPages::RemoveSelectedToolRow() {
  // Only the listed row is removed here; ToolTable is not changed by this method.
  if (!host_.AskYesNo("Remove", kRemoveItemQuestion, ToolPagesHost::Icon::Critical)) return;
  if (ToolIndex >= 0 && ToolIndex < static_cast<int>(rows_.size())) {
    rows_.erase(rows_.begin() + ToolIndex);
    ToolIndex = -1;
    host_.ToolRowsChanged();
  }
}

// ---------------------------------------------------------------- variables

void ToolPages::LoadVariables() {
  Variables = designer_.VariableLines();
  // SortsBefore separates every pair of distinct texts, so only identical lines keep their table
  // order.
  std::stable_sort(Variables.begin(), Variables.end(), SortsBefore);
}

void ToolPages::AddSorted(Text line) {
  // upper_bound needs Variables already ordered by SortsBefore; LoadVariables and this insert both
  // keep that order.
  auto at = std::upper_bound(Variables.begin(), Variables.end(), line, SortsBefore);
  Variables.insert(at, std::move(line));
}

void ToolPages::AddVariable(const Text& name, const Text& value, int row) {
  AddSorted(name + "=" + value);
  // The caller must pass a row with a blank name, or an existing variable is overwritten.
  project_.ProjectVariables[row] = Row2{name, value};
}

void ToolPages::AddNewVariable(Text& nameBox, Text& valueBox) {
  // Every "$" is removed and a single one is put in front, e.g. " $$x " becomes "$x". The box
  // keeps this form even when the add is refused.
  nameBox = "$" + ReplaceAll(Trim(nameBox), "$", "");
  if (static_cast<int>(Variables.size()) >= kMaxVariableRows) {
    Error(kMaxVariablesMessage);
    return;
  }
  // Every "_" in the value becomes "-", after the note.
  if (valueBox.find('_') != Text::npos) {
    host_.Message("Note", kUnderscoresMessage, ToolPagesHost::Icon::Information);
    valueBox = ReplaceAll(valueBox, "_", "-");
  }
  // A name that was blank or only "$" ends here without a message.
  if (Trim(nameBox) == "$") return;
  const Text value = Trim(valueBox);
  // A plain variable is stored under this lowercased key; an array's element names keep the case
  // typed in the name box.
  const Text key = LowerTrim(nameBox);
  // The project file writes name "=" value: an "=" in the name splits it.
  if (key.find('=') != Text::npos) {
    Error(kVariableEqualsMessage);
    return;
  }
  auto& vars = project_.ProjectVariables;
  if (IsArrayName(nameBox)) {
    // The size is the number at the start of the parenthesised part. E.g. "$a(3)" gives n = 3 and
    // four rows, $a(0) to $a(3). NaN or a value beyond the 16-bit range is refused.
    const double size = NumberAtStart(ParenArgument(key));
    if (std::isnan(size) || size > 32767.5 || size < -32768.5) {
      Error(kArrayTooLargeMessage);
      return;
    }
    const int64_t n = RoundHalfEven(size);
    const Text base = nameBox.substr(0, nameBox.find('('));
    // Every row the array needs, found in one pass, before anything is added.
    std::vector<int> free;
    // The scan stops once n + 1 free rows are found, so no more of the table is read than needed.
    for (int r = 1; r <= vars.Size && static_cast<int64_t>(free.size()) < n + 1; ++r)
      if (Trim(vars[r][0]).empty()) free.push_back(r);
    // When n is negative the check is skipped, the loop below adds nothing and the boxes are still
    // cleared.
    if (n >= 0 && static_cast<int64_t>(free.size()) < n + 1) {
      Error(kVariablesFullMessage);
      return;
    }
    for (int64_t i = 0; i <= n; ++i) AddVariable(base + "(" + NumberText(i) + ")", value, free[i]);
  } else {
    const int row = project_.FreeProjectVariableSlot();
    // FreeProjectVariableSlot returning a row with a name means no row is free.
    if (!Trim(vars[row][0]).empty()) {
      Error(kVariablesFullMessage);
      return;
    }
    AddVariable(key, value, row);
  }
  // The boxes are emptied only after a successful add, so a refused entry stays there to be
  // corrected.
  nameBox.clear();
  valueBox.clear();
}

void ToolPages::AddNewVariable(std::string_view name, std::string_view value) {
  Text n(name), v(value);
  AddNewVariable(n, v);
}

void ToolPages::RemoveSelectedVariable() {
  // The index is taken before the question, which may run events.
  const int p = VariableIndex;
  if (!host_.AskYesNo("Remove", kRemoveItemQuestion, ToolPagesHost::Icon::Critical)) return;
  Text entry;
  if (p >= 0 && p < static_cast<int>(Variables.size())) {
    entry = Variables[p];
    Variables.erase(Variables.begin() + p);
  }
  // The name is the text before the first "="; only the first table row with that name, compared
  // lowercased and trimmed, is cleared.
  const Text name = LowerTrim(SplitField(Trim(entry), 1, "="));
  if (!name.empty()) {
    for (int r = 1; r <= project_.ProjectVariables.Size; ++r) {
      if (LowerTrim(project_.ProjectVariables[r][0]) == name) {
        project_.ProjectVariables[r] = Row2{};
        break;
      }
    }
  }
  LoadVariables();
  // The list is rebuilt from the table and the selection stays at p while p is still in range.
  VariableIndex = p < static_cast<int>(Variables.size()) ? p : -1;
}

Text ToolPages::SpecialVariables() const { return SpecialVariablesHelpText(); }

// ---------------------------------------------------------------- Qlobs

void ToolPages::LoadQlobs() {
  Qlobs.clear();
  QlobIndex = -1;
  for (int i = 1; i <= project_.QlobTable.Size; ++i)
    if (!Trim(project_.QlobTable[i]).empty()) Qlobs.push_back(project_.QlobTable[i]);
}

void ToolPages::QlobClick(int row) {
  if (row < 0 || row >= static_cast<int>(Qlobs.size())) return;
  QlobIndex = row;
  CodeBox = QlobData(Qlobs[row]);
  // Saving stays off until the code box is edited.
  SaveEditsEnabled = false;
}

// An entry is a name, a blank and then "`"-separated script lines. QlobName is set as a side
// effect, with the blank that follows the name.
Text ToolPages::QlobData(std::string_view entry) {
  const Text t = Trim(entry);
  const size_t blank = t.find(' ');
  if (blank == Text::npos) {
    QlobName = t;
    return {};
  }
  QlobName = t.substr(0, blank + 1);
  const std::vector<Text> fields = SplitAll(Trim(t.substr(blank)), "`");
  // Fields are counted from 1; past the end a field reads as empty.
  auto field = [&](size_t i) -> Text { return i <= fields.size() ? Trim(fields[i - 1]) : Text(); };
  Text view;
  for (size_t i = 1; i <= kQlobViewLines; ++i) {
    // The view ends after 245 lines or at three empty fields in a row; a single empty line inside
    // the script is kept.
    if (field(i).empty() && field(i + 1).empty() && field(i + 2).empty()) break;
    const Text line = " " + field(i);
    view += "\r\n";
    const Text key = LowerTrim(line);
    // Lines holding "goto ", "next " or "for ", or starting with "~", stay flush; all others get
    // four more blanks. Each line is preceded by an empty line.
    const bool jump = key.find("goto ") != Text::npos || key.find("next ") != Text::npos ||
                      key.find("for ") != Text::npos || StartsWith(key, "~");
    view += (jump ? line : "    " + line) + "\r\n";
  }
  return view;
}

// Returns false only when no Qlob is found; a cancel, an empty result or a caught exception still
// returns true.
bool ToolPages::QlobDoubleClick(int row) {
  try {
    if (row < 0 || row >= static_cast<int>(Qlobs.size())) return false;
    const Text s = Trim(Qlobs[row]);
    if (s.empty()) return false;
    const Text name = Trim(s.substr(0, s.find(' ')));
    const int idx = project_.FindQlob(name);
    if (idx == 0) return false;
    QlobName.clear();
    CodeBox.clear();
    SaveEditsEnabled = false;
    Text& slot = project_.QlobTable[idx];
    // The stored entry is trimmed in place before its script, the text after the first blank, goes
    // to the editor.
    slot = Trim(slot);
    const size_t blank = slot.find(' ');
    ActionEditorCall call;
    call.ActionEditorText = blank == Text::npos ? Text() : Trim(slot.substr(blank));
    call.ActionEditorMode = kActionEditorTriggerMode;
    call.ActionEditorSubName = UpperCase(name);
    call.ActionEditorTool = "Qlob";
    host_.EditAction(call);
    const Text r = Trim(call.ActionEditorText);
    if (r.empty() || r == kActionEditorCancelled) return true;
    const Text script = Trim(ReplaceAll(call.ActionEditorText, "action:", ""));
    // The Qlob is found again, since the editor's events may have changed the table.
    const int target = project_.FindQlob(name);
    if (target == 0) return true;
    // Stored as the upper-cased name, one blank and the script with every "action:" removed.
    project_.QlobTable[target] = UpperCase(name) + " " + script;
    LoadQlobs();
    return true;
  } catch (...) {
    host_.Message("1912", kStrangeError, ToolPagesHost::Icon::Critical);
    return true;
  }
}

void ToolPages::NewQlob() {
  const std::optional<Text> answer = host_.Input(kQlobNamePrompt);
  if (!answer || Trim(*answer).empty()) return;
  const int slot = project_.FreeQlobSlot();
  if (!Trim(project_.QlobTable[slot]).empty()) {
    Error(kQlobsFullMessage);
    return;
  }
  // Blanks first, so blanks at the ends become "_" too.
  const Text name = Trim(ReplaceAll(*answer, " ", "_"));
  // The list shows the name upper-cased, while the table keeps the case as typed.
  Qlobs.push_back(UpperCase(name));
  project_.QlobTable[slot] = name;
}

void ToolPages::RemoveQlob() {
  if (!host_.AskYesNo("Remove", kRemoveQlobQuestion, ToolPagesHost::Icon::Critical)) return;
  Text entry;
  if (QlobIndex >= 0 && QlobIndex < static_cast<int>(Qlobs.size())) {
    entry = Qlobs[QlobIndex];
    Qlobs.erase(Qlobs.begin() + QlobIndex);
    QlobIndex = -1;
  }
  // KillQlob clears every slot matching the entry lowercased and trimmed, not only the first.
  if (!Trim(entry).empty()) KillQlob(entry);
}

void ToolPages::KillQlob(std::string_view entry) {
  const Text key = LowerTrim(entry);
  for (int i = 1; i <= project_.QlobTable.Size; ++i)
    if (LowerTrim(project_.QlobTable[i]) == key) project_.QlobTable[i].clear();
}

// E.g. QlobName "foo " and lines "a", "" and "b" give "FOO a` b`": empty lines are dropped and
// each kept line ends in "`".
void ToolPages::SaveManualEdits(std::string_view codeBox) {
  const int k = project_.FindQlob(QlobName);
  if (k == 0) return;
  Text entry = Trim(UpperCase(QlobName));
  for (const Text& line : SplitLines(codeBox)) {
    const Text t = Trim(line);
    if (!t.empty()) entry += " " + t + "`";
  }
  project_.QlobTable[k] = entry;
  LoadQlobs();
  SaveEditsEnabled = false;
}

std::optional<Text> ToolPages::FunctionTemplate(std::string_view function) {
  Text t = " " + Trim(function);
  if (Trim(t).empty()) return std::nullopt;
  // A line holding "=" gets four more blanks, the indent QlobData gives such lines; a blank
  // function gives no template.
  if (t.find('=') != Text::npos) t = "    " + t;
  return "\r\n" + t + "\r\n";
}

void ToolPages::ClearQlobTable() { project_.QlobTable.Clear(); }

void ToolPages::StoreQlobList() {
  ClearQlobTable();
  const size_t n = std::min<size_t>(Qlobs.size(), project_.QlobTable.Size);
  // The table is refilled from slot 1 in list order, and Qlobs beyond the table's size are not
  // stored.
  for (size_t k = 0; k < n; ++k) project_.QlobTable[static_cast<int64_t>(k) + 1] = Qlobs[k];
}

}  // namespace zel
