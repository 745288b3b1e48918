/*
 * Finds free and last slots, looks up entries and clears rows in the project model's and game
 * session's tables, which are indexed from 1. Text is compared in its LowerTrim form, and a return
 * of 0 means nothing was found. Removal empties cells in place instead of shifting rows, so every
 * other row keeps its index.
 */
#include "core/model.h"

namespace zel {

namespace {
// Gives FreeSlot the first cell of a Row2 as the text to examine.
const Text& Col0(const Row2& r) { return r[0]; }
}  // namespace

int ProjectModel::FreeFlowSlot() const {
  return FreeSlot(FlowTable, [](const FlowRecord& f) -> const Text& { return f.Text_; });
}

int ProjectModel::FreeMenuLabelSlot() const {
  return FreeSlot(MenuLabelTable, [](const MenuLabel& l) -> const Text& { return l.Caption; });
}

int ProjectModel::FreeToolSubSlot() const { return FreeSlot(ToolSubTable, Col0); }
int ProjectModel::FreeProjectVariableSlot() const { return FreeSlot(ProjectVariables, Col0); }

// Scans down from 99, the size FlowTable is declared with, and returns the highest non-blank row.
// For example, with rows 3 and 7 filled it returns 7 even though rows 4 to 6 are blank.
int ProjectModel::LastFlowSlot() const {
  for (int i = 99; i >= 1; --i)
    if (!Trim(FlowTable[i].Text_).empty()) return i;
  return 0;
}

// Column 0 holds "tool:trigger". For example, tool " Scan " with trigger "Run" finds the row
// "scan:run".
int ProjectModel::FindToolSub(std::string_view tool, std::string_view trigger) const {
  Text t = LowerTrim(tool);
  if (t.empty()) return 0;
  Text key = t + ":" + LowerTrim(trigger);
  for (int i = 1; i <= ToolSubTable.Size; ++i)
    if (LowerTrim(ToolSubTable[i][0]) == key) return i;
  return 0;
}

// For example, "  Scanner v2" gives "scanner". Only a space counts as the blank.
Text ProjectModel::QlobName(std::string_view entry) {
  Text t = LowerTrim(entry);
  size_t sp = t.find(' ');
  return sp == Text::npos ? t : t.substr(0, sp);
}

int ProjectModel::FindQlob(std::string_view name) const {
  Text key = LowerTrim(name);
  // Without this guard, an empty name would match the first blank row, whose QlobName is also
  // empty.
  if (key.empty()) return 0;
  for (int i = 1; i <= QlobTable.Size; ++i)
    if (QlobName(QlobTable[i]) == key) return i;
  return 0;
}

void ProjectModel::RemoveTool(std::string_view name) {
  Text key = LowerTrim(name);
  // Clears every matching row, duplicates included.
  for (int i = 1; i <= ToolTable.Size; ++i)
    if (LowerTrim(ToolTable[i]) == key) ToolTable[i].clear();
}

void ProjectModel::DeleteElement(int64_t index) {
  if (!ElementTable.Valid(index)) return;
  for (int c = kElementNameColumn; c <= kElementScriptColumn; ++c) ElementTable[index][c].clear();
}

// For example, "ATool: Scan " belongs to "scan" but not to "scanner". The 6 skipped characters are
// the length of "atool:".
bool ProjectModel::ElementOwnedBy(const ElementRow& row, std::string_view tool) {
  Text owner = LowerTrim(row[kElementOwnerColumn]);
  if (!StartsWith(owner, "atool:")) return false;
  return Trim(owner.substr(6)) == LowerTrim(tool);
}

int GameTables::FreeRuntimeVariableSlot() const { return FreeSlot(RuntimeVariables, Col0); }

int GameTables::FreeGameFileSlot() const {
  return FreeSlot(GameFileTable, [](const GameFile& f) -> const Text& { return f.Name; });
}

// Returns the first non-blank line, or 0 when the queue is empty.
int GameTables::FirstQueuedAction() const {
  for (int i = 1; i <= ActionQueue.Size; ++i)
    if (!Trim(ActionQueue[i]).empty()) return i;
  return 0;
}

void GameTables::ClearGameFiles() { GameFileTable.Clear(); }
void GameTables::ClearRuntimeVariables() { RuntimeVariables.Clear(); }

}  // namespace zel
