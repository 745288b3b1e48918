#pragma once
// A small project for the action script editor's tests: three tools (one
// whose name begins another's), their elements, an array variable, a Qlob
// and a server field.
#include "core/model.h"

namespace zel::testing {

inline void AddElement(ProjectModel& p, int row, const char* name, const char* tool, const char* kind,
                       const char* caption = nullptr) {
  ElementRow& r = p.ElementTable[row];
  r[kElementNameColumn] = name;
  r[kElementOwnerColumn] = Text("atool:") + tool;
  r[kElementKindColumn] = Text(kind) + ":" + std::to_string(row);
  r[4] = "fontname:Verdana";
  if (caption) r[11] = Text("caption:") + caption;
  if (row > p.ElementCount) p.ElementCount = row;
}

inline void FillActionProject(ProjectModel& p) {
  p.ToolTable[1] = "Mail";
  p.ToolTable[2] = "-";
  p.ToolTable[3] = "Mailbox";
  p.ToolTable[4] = " Scanner ";
  AddElement(p, 1, "sendbutton", "Mail", "button", "Send");
  AddElement(p, 2, "mailqonsole", "Mail", "qonsole");
  AddElement(p, 3, "inboxlist", "mailbox", "list");
  AddElement(p, 4, "scanner", "Scanner", "button", "Scan all");
  AddElement(p, 5, "scan", "SCANNER", "label", "Scan");
  p.ProjectVariables[1] = {"$money", "10"};
  p.ProjectVariables[2] = {"$arr(1)", "a"};
  p.ProjectVariables[3] = {"$arr(2)", "b"};
  p.QlobTable[2] = "SCAN PRINT [x]`";
  p.QlobTable[3] = "-";
  p.RandomServerProperties[1] = "OS (RANDOM:WORD)*";
  p.RandomServerProperties[3] = "owner";
}

}  // namespace zel::testing
