#pragma once
// The list pages of the tool designer without widgets: the tool list with
// its moves and trigger scripts ("Tool Creator"), the project variables
// (" Custom Variables") and the Qlob functions ("Qlob Functions"). The lists
// the pages show live here; the window shows them and answers the host.
#include <optional>
#include <string_view>
#include <vector>

#include "core/dialogs.h"
#include "core/model.h"
#include "tooldesign/model/designer.h"

namespace zel {

// What the pages need of their window beyond the designer's host.
class ToolPagesHost {
 public:
  enum class Icon { Information, Critical };
  virtual ~ToolPagesHost() = default;
  virtual void DoEvents() {}
  virtual void Message(std::string_view title, std::string_view text, Icon icon) {}
  // A Yes/No box; true for Yes.
  virtual bool AskYesNo(std::string_view title, std::string_view text, Icon icon) { return false; }
  // The one-line input box; nothing when cancelled.
  virtual std::optional<Text> Input(std::string_view prompt) { return std::nullopt; }
  // The action script editor; the result is left in ActionEditorText.
  virtual void EditAction(ActionEditorCall& call) { call.ActionEditorText = kActionEditorCancelled; }
  // The tool list's rows or its selected row changed: show them. Selecting a
  // row draws that tool unless ToolListMoving is set.
  virtual void ToolRowsChanged() {}
  // The name box's text became a tool: empty the box and give it the focus.
  virtual void ToolNameTaken() {}
  virtual void ToolRowSelected(int row) {}
};

inline constexpr char kMaxToolsMessage[] = "Sorry, you have reached the maximum number of tools.";
inline constexpr char kToolExistsMessage[] = "A tool with that name already exists.";
inline constexpr char kToolColonMessage[] = "A tool name cannot hold \":\".";
inline constexpr char kSelectSubMessage[] =
    "You must select a Sub from the list above. You will be able to assign commands to the opening and "
    "closing of tools.";
inline constexpr char kTriggersFullMessage[] =
    "There is no room for another trigger script. Empty the script of an unused trigger first.";
inline constexpr char kMaxVariablesMessage[] = "You have the max number of variables, about 250.";
inline constexpr char kUnderscoresMessage[] = "Your underscores are being replaced with dashes -";
inline constexpr char kVariableEqualsMessage[] = "A variable name cannot hold \"=\".";
inline constexpr char kVariablesFullMessage[] =
    "There are not enough free variable rows for this definition; nothing was added.";
inline constexpr char kArrayTooLargeMessage[] = "An array can have at most 32767 as its size.";
inline constexpr char kRemoveItemQuestion[] = "Would you like to remove this item?";
inline constexpr char kQlobNamePrompt[] = "Enter a name for this Qlob function (NO SPACES)";
inline constexpr char kRemoveQlobQuestion[] = "Would you like to remove this qlob?";
inline constexpr char kQlobsFullMessage[] = "Sorry, you have reached the maximum number of Qlobs (199).";
inline constexpr char kNoQlobSelected[] = "None Selected";
inline constexpr char kStrangeError[] = "A strange error may have happened...";
inline constexpr int kMaxToolRows = 99;
inline constexpr int kMaxVariableRows = 250;

class ToolPages {
 public:
  // toolRows is the window's tool list (each row with its ToolTable slot).
  ToolPages(ToolDesigner& designer, std::vector<ToolListRow>& toolRows, ToolPagesHost& host);

  // ---- Tool Creator: the tool list and its triggers ----
  // The tool list: every slot not blank, in slot order; the first row selected.
  void LoadToolList();
  // Adds the name box's text; true when it became a tool.
  bool AddTool(std::string_view txtn);
  void MoveItemUp();
  void MoveItemDown();
  void MoveToTop();
  // The trigger list's selected text opens that trigger's script.
  void OpenAnAssignments(std::string_view trigger);
  // Slots 1 to 20 of ToolTable, one line each.
  Text ShowToolSlots() const;
  // Removes the selected row from the list only (after asking).
  void RemoveSelectedToolRow();
  int ToolIndex = -1;  // the selected tool row, -1 for none

  // ---- Custom Variables ----
  // The variable list: name=value of every defined variable, sorted.
  void LoadVariables();
  // The "Add New Variable" button on the two boxes, which it rewrites as the
  // form does (emptied after an add).
  void AddNewVariable(Text& nameBox, Text& valueBox);
  // The action script editor's new variable.
  void AddNewVariable(std::string_view name, std::string_view value);
  // Removes the selected variable row (after asking).
  void RemoveSelectedVariable();
  Text SpecialVariables() const;
  ListItems Variables;
  int VariableIndex = -1;

  // ---- Qlob Functions ----
  void LoadQlobs();
  // Selecting a row: its code view; Save Manual Edits disabled.
  void QlobClick(int row);
  // True when the Qlob was found and the editor opened on it.
  bool QlobDoubleClick(int row);
  // The code view of an entry; QlobName takes the entry's name.
  Text QlobData(std::string_view entry);
  void NewQlob();
  void RemoveQlob();
  void KillQlob(std::string_view entry);
  // Stores the code box (lines ending CR LF) under the shown Qlob's name.
  void SaveManualEdits(std::string_view codeBox);
  // The text a "FUNCTIONS" entry inserts: CR LF, the template, CR LF.
  // Nothing for a separator.
  static std::optional<Text> FunctionTemplate(std::string_view function);
  void ClearQlobTable();
  void StoreQlobList();
  ListItems Qlobs;
  int QlobIndex = -1;
  Text QlobName = kNoQlobSelected;
  Text CodeBox;  // the code box as last set by the page
  bool SaveEditsEnabled = false;

  ToolDesigner& Designer() { return designer_; }

 private:
  void Move(int from, int to);
  void Error(std::string_view text) { host_.Message("Error", text, ToolPagesHost::Icon::Critical); }
  void AddVariable(const Text& name, const Text& value, int row);
  void AddSorted(Text line);

  ToolDesigner& designer_;
  ProjectModel& project_;
  std::vector<ToolListRow>& rows_;
  ToolPagesHost& host_;
};

}  // namespace zel
