#pragma once
// The project model: everything a project folder's settings.dat holds, plus
// the process tables the editors and the game share while a project is open.
// One object per loaded project; the editor's Run Simulation gives its game
// session a freshly loaded copy of its own.
#include <string>

#include "core/menu_store.h"
#include "core/settings_keys.h"
#include "core/tables.h"

namespace zel {

// The scalar settings are the ProjectSettings members (core/settings_keys.h).
struct ProjectModel : ProjectSettings {
  Text ProjectName;
  bool SettingsScrambled = false;
  // The project's settings.dat exists but could not be read: never saved over.
  bool SettingsLoadFailed = false;

  Table<ElementRow, kElementRows> ElementTable;
  int32_t ElementCount = 0;
  int32_t ElementPropertyColumn = 0;  // the reader's next cell column
  Table<Text, 99> ToolTable;
  Table<Row2, 299> ToolSubTable;
  Table<Row2, 2000> ProjectVariables;
  Table<Text, 199> QlobTable;
  Table<Text, 99> HelpTable;
  Table<Text, 99> ServiceTable;
  Table<Text, 99> DynamicTable;
  Table<Text, 99> QuantumLockTable;
  Table<MenuLabel, 99> MenuLabelTable;
  Table<FlowRecord, 99> FlowTable;
  Table<Text, 500> CustomServers;
  Table<Text, 250> RandomServerProperties;

  // The main-menu screen's free images and labels (labels also in MenuLabelTable).
  MenuStore MenuDesigner;

  // Free-slot finders.
  int FreeCustomServerSlot() const { return FreeSlot(CustomServers); }
  int FreeQlobSlot() const { return FreeSlot(QlobTable); }
  int FreeDynamicSlot() const { return FreeSlot(DynamicTable); }
  int FreeQuantumLockSlot() const { return FreeSlot(QuantumLockTable); }
  int FreeFlowSlot() const;
  int FreeMenuLabelSlot() const;
  int FreeToolSubSlot() const;
  int FreeProjectVariableSlot() const;
  int FreeToolSlot() const { return FreeSlot(ToolTable); }
  int LastFlowSlot() const;

  // Lookups and removal.
  int FindToolSub(std::string_view tool, std::string_view trigger) const;
  // Whole-name match: "SCAN" never finds the Qlob "SCANNER".
  int FindQlob(std::string_view name) const;
  void RemoveTool(std::string_view name);
  // Empties columns 0 to 20 of the row; the designer unloads its own controls.
  void DeleteElement(int64_t index);

  // The Qlob name of an entry: its text up to the first blank.
  static Text QlobName(std::string_view entry);
  // True when an element row belongs to exactly this tool ("atool:" + name).
  static bool ElementOwnedBy(const ElementRow& row, std::string_view tool);
};

// The running game's tables, beside the project model in a game session.
struct GameTables {
  Table<Row2, 2000> RuntimeVariables;
  Table<GameFile, 199> GameFileTable;
  // The player's world: 255 first octets by 200 server lines.
  Table<Table<Text, 200>, 255> ServerDataTable;
  Table<Row2, 10000> DnsTable;
  int32_t DnsCount = 0;
  Table<Text, 13400> NameList;
  Table<Text, 20000> WordList;
  Table<Text, 89> ActionQueue;
  // The player whose game queued the lines waiting in ActionQueue.
  Text ActionQueuePlayer;
  Table<Text, 1499> LoadedElementNames;
  // The profile file that failed to load in this game: saving must not
  // replace it with a profile that never held its contents.
  Text UnreadProfilePath;

  int FreeRuntimeVariableSlot() const;
  int FreeGameFileSlot() const;
  int FreeActionQueueSlot() const { return FreeSlot(ActionQueue); }
  int FirstQueuedAction() const;
  void ClearGameFiles();
  void ClearRuntimeVariables();
};

}  // namespace zel
