/*
 * Fills a ProjectModel to capacity for the read, write and autosave benchmarks. FillSettings walks
 * every registered setting key and writes a value suited to the field's type, then fixes the
 * origin. MaximalProject calls it and then fills the menu designer, the tool, dynamic, help, lock
 * and service tables to 99 rows, 500 custom servers, and the qlob, server property, variable,
 * tool-sub and element tables up to their Size or kElementRows.
 */
#pragma once
// The largest project the tables allow (every element row full, every table
// full), shared by the benchmarks that read, write and autosave it.
#include <string>
#include <type_traits>

#include "core/model.h"
#include "core/settings_keys.h"

namespace zel::bench {

inline void FillSettings(ProjectModel& m) {
  for (const SettingKey& k : SettingKeys()) {
    // WithSetting hands over the field with its real type. Text gets "value of" plus the key, bool
    // gets true, and any other type gets 1234 for sixteen-bit settings and 16777215 for the rest.
    WithSetting(m, k.Setting, [&k]<typename T>(T& place) {
      if constexpr (std::is_same_v<T, Text>) place = "value of " + Text(k.Key);
      else if constexpr (std::is_same_v<T, bool>) place = true;
      else place = static_cast<T>(k.Bits == WholeBits::Sixteen ? 1234 : 16777215);
    });
  }
  // These run after the loop, so they override anything it wrote to the same fields.
  m.OriginWidth = "15360";
  m.OriginHeight = "11520";
}

inline void MaximalProject(ProjectModel& m) {
  m.ProjectName = "Maximal Bench";
  FillSettings(m);
  for (int i = 1; i <= 99; ++i) {
    auto n = m.MenuDesigner.NewImage();
    m.MenuDesigner.Image(*n)->Tag = "picture" + std::to_string(i) + ".png";
    m.MenuDesigner.Image(*n)->DataField = "100:200";
    auto l = m.MenuDesigner.NewLabel(m.MenuLabelTable);
    m.MenuLabelTable[*l].Caption = "Label number " + std::to_string(i);
    m.MenuLabelTable[*l].DataField = "300:400";
    m.ToolTable[i] = "Tool " + std::to_string(i);
    m.DynamicTable[i] = "menudynamic:box:10:20:300:400:255:" + std::to_string(i);
    m.HelpTable[i] = "Help topic " + std::to_string(i) + "//with a second line of text";
    m.QuantumLockTable[i] = "quantumlock" + std::to_string(i) + ":1:100:200";
    m.ServiceTable[i] = "SVC" + std::to_string(i) + "(25)=Mail System=//none";
  }
  for (int i = 1; i <= m.QlobTable.Size; ++i)
    m.QlobTable[i] = "QLOB" + std::to_string(i) + " PRINT [hello]`WAIT [1]`";
  for (int i = 1; i <= m.RandomServerProperties.Size; ++i)
    m.RandomServerProperties[i] = "FIELD" + std::to_string(i) + " (RANDOM:WORD)*";
  for (int i = 1; i <= 500; ++i)
    m.CustomServers[i] = "ip=10.0." + std::to_string(i % 255) + ".1:hostname=h" + std::to_string(i) +
                         ".net:admin=bob";
  for (int i = 1; i <= m.ProjectVariables.Size; ++i)
    m.ProjectVariables[i] = {"$var" + std::to_string(i), "value " + std::to_string(i)};
  for (int i = 1; i <= m.ToolSubTable.Size; ++i)
    m.ToolSubTable[i] = {"tool" + std::to_string(i % 99) + ":every" + std::to_string(i) + "seconds",
                         "PRINT [tick]`SET [$x]=[$x+1]`"};
  // The script is "action:" followed by eight spaces and backquote-separated commands, shared by
  // every element row.
  const Text script = "action:" + Text(8, ' ') +
                      "IF [$money] > [100]`PRINT [You are rich]`ENDIF`"
                      "ELEMENT_SHOW [buttonsend]`QLOB_RUN [SCAN]`";
  for (int r = 1; r <= kElementRows; ++r) {
    ElementRow& row = m.ElementTable[r];
    row[kElementNameColumn] = "buttonb" + std::to_string(r);
    // r % 99 + 1 cycles the owners through "Tool 1" to "Tool 99", the names written into ToolTable
    // above.
    row[kElementOwnerColumn] = "atool:Tool " + std::to_string(r % 99 + 1);
    row[kElementKindColumn] = "button:" + std::to_string(r);
    // Property columns 3 to 21 each get a filler value.
    for (int c = 3; c <= 21; ++c) row[c] = "prop" + std::to_string(c) + ":value of the property";
    row[kElementScriptColumn] = script;
  }
  m.ElementCount = kElementRows;
}

}  // namespace zel::bench
