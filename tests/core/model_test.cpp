/*
 * Checks ProjectModel and GameTables helpers that search tables indexed from 1 for free or used
 * slots, look up names case-insensitively, and clear rows.
 */
#include "core/model.h"

#include <gtest/gtest.h>

namespace zel {
namespace {

// FreeSlot returns the first slot whose text trims to empty. When all 99 are full it returns 99
// rather than a failure value.
TEST(FreeSlots, FirstEmptyAfterTrimmingElseTheLast) {
  ProjectModel m;
  m.HelpTable[1] = "a";
  m.HelpTable[2] = "b";
  m.HelpTable[3] = "c";
  EXPECT_EQ(FreeSlot(m.HelpTable), 4);
  m.HelpTable[2] = "   ";  // blanks only count as free
  EXPECT_EQ(FreeSlot(m.HelpTable), 2);
  for (int i = 1; i <= 99; ++i) m.ServiceTable[i] = "S" + std::to_string(i);
  EXPECT_EQ(FreeSlot(m.ServiceTable), 99);

  m.MenuLabelTable[1].Caption = "x";
  EXPECT_EQ(m.FreeMenuLabelSlot(), 2);
  m.ProjectVariables[1][0] = "$a";
  m.ProjectVariables[1][1] = "";
  EXPECT_EQ(m.FreeProjectVariableSlot(), 2);
  // LastFlowSlot gives 0 for an empty table and the highest filled index otherwise, while
  // FreeFlowSlot still finds slot 1 below it.
  EXPECT_EQ(m.LastFlowSlot(), 0);
  m.FlowTable[7].Text_ = "flow";
  EXPECT_EQ(m.LastFlowSlot(), 7);
  EXPECT_EQ(m.FreeFlowSlot(), 1);

  GameTables g;
  // FirstQueuedAction gives 0 when nothing is queued, and the first filled index otherwise.
  EXPECT_EQ(g.FirstQueuedAction(), 0);
  g.ActionQueue[5] = "PLAY";
  EXPECT_EQ(g.FirstQueuedAction(), 5);
  EXPECT_EQ(g.FreeActionQueueSlot(), 1);
  g.GameFileTable[1].Name = "f";
  EXPECT_EQ(g.FreeGameFileSlot(), 2);
  // ClearGameFiles empties every file row, so slot 1 is free again.
  g.ClearGameFiles();
  EXPECT_EQ(g.FreeGameFileSlot(), 1);
}

// Writes through indices 0, 100 and -5 leave slots 1 to 99 empty, and DeleteElement ignores an
// index past the table.
TEST(Tables, OutOfRangeIndicesNeverReachTheTable) {
  ProjectModel m;
  m.HelpTable[0] = "scratch";
  m.HelpTable[100] = "scratch";
  m.HelpTable[-5] = "scratch";
  for (int i = 1; i <= 99; ++i) EXPECT_EQ(m.HelpTable[i], "");
  m.DeleteElement(5000);  // ignored
}

// A qlob matches when the trimmed, case-folded name equals the first word of the entry. A prefix
// such as "sca", an empty name and a blank name all give 0.
TEST(Lookups, QlobsMatchTheWholeName) {
  ProjectModel m;
  m.QlobTable[3] = "SCANNER PRINT [x]`";
  m.QlobTable[4] = "SCAN PRINT [y]`";
  EXPECT_EQ(m.FindQlob("scan"), 4);
  EXPECT_EQ(m.FindQlob(" Scanner "), 3);
  EXPECT_EQ(m.FindQlob("sca"), 0);
  EXPECT_EQ(m.FindQlob(""), 0);
  EXPECT_EQ(m.FindQlob("   "), 0);
}

TEST(Lookups, ToolSubsToolsAndElements) {
  ProjectModel m;
  m.ToolSubTable[7][0] = "scanner:OPEN";
  EXPECT_EQ(m.FindToolSub("Scanner", "Open"), 7);
  EXPECT_EQ(m.FindToolSub("", "open"), 0);
  EXPECT_EQ(m.FindToolSub("scan", "open"), 0);

  m.ToolTable[1] = "Mail";
  m.ToolTable[2] = "-";
  m.ToolTable[3] = " mail ";
  // RemoveTool clears every entry that trims and folds to the name, and leaves the "-" separator
  // in place.
  m.RemoveTool("MAIL");
  EXPECT_EQ(m.ToolTable[1], "");
  EXPECT_EQ(m.ToolTable[2], "-");
  EXPECT_EQ(m.ToolTable[3], "");
  EXPECT_EQ(m.FreeToolSlot(), 1);

  ElementRow row{};
  row[1] = "atool:network";
  // ElementOwnedBy compares the atool value of cell 1 whole and ignoring case, so "net" does not
  // own "network".
  EXPECT_TRUE(ProjectModel::ElementOwnedBy(row, "Network"));
  EXPECT_FALSE(ProjectModel::ElementOwnedBy(row, "net"));

  m.ElementTable[3] = row;
  m.ElementTable[3][0] = "buttongo";
  m.ElementTable[3][21] = "kept";
  // DeleteElement empties the row's cells, except that column 21 keeps its text.
  m.DeleteElement(3);
  EXPECT_EQ(m.ElementTable[3][0], "");
  EXPECT_EQ(m.ElementTable[3][1], "");
  EXPECT_EQ(m.ElementTable[3][21], "kept");
}

}  // namespace
}  // namespace zel
