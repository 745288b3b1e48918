#pragma once
// The action script editor (the form frmAction), "Assign Actions": builds a
// script line by line from the command catalogue, edits the list of lines
// and hands the script back through an ActionEditorCall.
#include <QDialog>
#include <array>
#include <optional>
#include <vector>

#include "actions/action_script.h"
#include "platform/messageboxes.h"
#include "platform/shared_dialogs.h"
#include "script/playstate.h"
#include "script/view.h"

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace zel {

// How the picker wants a tool drawn: lists without their items, labels with
// their template's back style and sized to their caption, no movers.
struct ToolDrawOptions {
  bool ListItems = false;
  bool BackStyle = false;
  bool CommandList = false;
  bool Movers = false;
  bool Qonsoles = true;
  bool AutoSizeLabels = true;
};

// A control drawn for an element, with the element's row.
struct DrawnElement {
  QWidget* Control = nullptr;
  int Row = 0;
  Family Kind = Family::None;
};

// What the editor needs of the window that opens it. The tool designer
// fills it in; tests fake it.
class ActionEditorHost {
 public:
  virtual ~ActionEditorHost() = default;
  virtual const ProjectModel& Project() = 0;
  virtual MessageBoxes& Boxes() = 0;
  // The shared colour and open-file dialogs unless a host has its own.
  virtual std::optional<int32_t> ChooseColour(int32_t current, QWidget* parent);
  virtual std::optional<QString> ChooseFile(const OpenFileFilter& filter, QWidget* parent);
  // The tool drawn in the tool designer.
  virtual Text SelectedTool() = 0;
  // The tool designer's variable adder, with its own message when full.
  virtual void AddXVar(std::string_view name, std::string_view value) = 0;
  // The image base: the picked image's name, empty when none was picked.
  virtual Text PickImage(QWidget* parent) { return {}; }
  // The element and variable picker: starts on pickerValue's tool with
  // pickerCaption as its title; gives back the pick (empty when cancelled)
  // and the tool it drew last.
  virtual void PickElement(Text& pickerValue, Text& pickerCaption, QWidget* parent);
  // The condition dialog: its condition, empty when cancelled. Loop
  // conditions it makes are appended to `conditions`.
  virtual Text AddCondition(ListItems& conditions, QWidget* parent);
  // Draws a tool on the picker's surface, the previous drawing removed
  // first, and returns the drawn controls. The tool designer's renderer
  // lives above this library, so the host reaches it; none draws nothing.
  virtual std::vector<DrawnElement> DrawTool(QWidget* surface, std::string_view tool,
                                             const ToolDrawOptions& options) {
    return {};
  }
};

// Shows the script engine's information boxes as message boxes.
class MessageBoxScriptView : public ScriptView {
 public:
  explicit MessageBoxScriptView(MessageBoxes& boxes, QWidget* parent = nullptr)
      : boxes_(boxes), parent_(parent) {}
  void ShowInfo(std::string_view title, std::string_view text) override;

 private:
  MessageBoxes& boxes_;
  QWidget* parent_;
};

class ActionEditorWindow : public QDialog {
  Q_OBJECT
 public:
  ActionEditorWindow(ActionEditorCall& call, ActionEditorHost& host, QWidget* parent = nullptr);

  QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *lf = nullptr;
  QRadioButton *Option1 = nullptr, *Option2 = nullptr, *Option3 = nullptr;
  QListWidget* List1 = nullptr;  // the function list
  QListWidget* List2 = nullptr;  // "Assigned Actions"
  QPushButton *Command8 = nullptr, *Command10 = nullptr, *Command7 = nullptr;
  QPushButton *Command4 = nullptr, *Command5 = nullptr, *cmdDel = nullptr;
  QPushButton *Command2 = nullptr, *Command1 = nullptr;  // Save and close, Cancel
  QFrame* Frame1 = nullptr;
  // Parameter boxes 1 to 5; lst[6] is the result list. Entry 0 is unused.
  std::array<QLabel*, 7> lp{};
  std::array<QLineEdit*, 7> txt{};
  std::array<QListWidget*, 7> lst{};
  std::array<QListWidget*, 7> slst{};
  std::array<QFrame*, 7> pcol{};
  std::array<QPushButton*, 7> ccol{}, cfile{}, cwin{}, ccustom{};
  QPushButton *Command9 = nullptr, *cauto = nullptr, *Command6 = nullptr, *Command3 = nullptr;
  QFrame* Picture1 = nullptr;
  QListWidget* lcon = nullptr;

  Text PickerValue, PickerCaption;
  int PickerLock = 0;
  std::array<Text, 8> BoxKind;

  void LoadCommandos();
  void SelectCommand();
  void LoadParamBoxes(std::string_view signature);
  void LoadList6();
  void AddAccion();
  void AddCondition();
  void ViewSpecialVars();
  void DelOne();
  void MoveItemUp();
  void MoveItemDown();
  void EditLine();
  void CopyCommands();
  void PasteCommands();
  void PickerButton(int i);
  void GetElement();
  void CheckForMyAction(QListWidget* list, int box);
  void ToolBoxSelection(int i);
  void SelectColour(int i);
  void SelectFile(int i);
  void CustomValue(int i);
  void NewVar();
  void ServerPropertyClick(int i);
  void Save();
  // Cancel, Esc and the close box alike.
  void reject() override;

  ListItems Lines() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void BuildFunctionBrowser();
  void BuildCommandFrame();
  void BuildParameterBoxes();
  void BuildConditionRow();
  void ConnectControls();
  // The form's load, each step on its own.
  void LoadForm();
  void LayOutBoxes(const CommandPlan& plan);
  LineList CurrentLines() const;
  void ShowLines(const LineList& lines);
  void Note(const char* text);
  Text FunctionName() const;
  ActionEditorCall& call_;
  ActionEditorHost& host_;
  bool rebuilding_ = false;
};

// Runs the editor modally on the call and returns ActionEditorText as it
// stands afterwards: "cancel" or the new script.
Text RunActionEditor(ActionEditorCall& call, ActionEditorHost& host, QWidget* parent = nullptr);

}  // namespace zel
