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
#include "tooldesign/surface_drawing.h"

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace zel {

// What the editor needs of the window that opens it. The tool designer
// fills it in; tests fake it.
class ActionEditorHost {
 public:
  virtual ~ActionEditorHost() = default;
  virtual const ProjectModel& Project() = 0;
  virtual MessageBoxes& Boxes() = 0;
  // The shared colour and open-file dialogs unless a host has its own.
  virtual std::optional<int32_t> ChooseColor(int32_t current, QWidget* parent);
  virtual std::optional<QString> ChooseFile(const OpenFileFilter& filter, QWidget* parent);
  // The tool drawn in the tool designer.
  virtual Text SelectedTool() = 0;
  // The tool designer's variable adder, with its own message when full.
  virtual void AddNewVariable(std::string_view name, std::string_view value) = 0;
  // The image base: the picked image's name, empty when none was picked.
  virtual Text PickImage(QWidget* parent) { return {}; }
  // The element and variable picker: starts on pickerValue's tool with
  // pickerCaption as its title; gives back the pick (empty when cancelled)
  // and the tool it drew last.
  virtual void PickElement(Text& pickerValue, Text& pickerCaption, QWidget* parent);
  // The condition dialog: its condition, empty when cancelled. Loop
  // conditions it makes are appended to `conditions`.
  virtual Text AddCondition(ListItems& conditions, QWidget* parent);
  // Draws a tool on the picker's surface with DrawToolOnSurface, the
  // previous drawing removed first, and returns the drawn controls. The
  // drawing may mend a row of the project it draws (a stray action cell), so
  // it draws the host's own project; none draws nothing.
  virtual std::vector<SurfaceControl> DrawTool(QWidget* surface, std::string_view tool,
                                               const RenderRules& rules) {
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

  QLabel* functionListLabel = nullptr;  // "Function List"
  QLabel* assignedLabel = nullptr;      // "Assigned Actions"
  QLabel* resultEqualsLabel = nullptr;  // the "=" after the result list
  QLabel* conditionLabel = nullptr;
  QLabel* functionNameLabel = nullptr;  // the chosen command's name
  QRadioButton *allOption = nullptr, *returnsOption = nullptr, *nonReturnsOption = nullptr;
  QListWidget* functionList = nullptr;
  QListWidget* assignedList = nullptr;  // the script's lines
  QPushButton *copyButton = nullptr, *pasteButton = nullptr, *specialVarsButton = nullptr;
  QPushButton *moveUpButton = nullptr, *moveDownButton = nullptr, *removeButton = nullptr;
  QPushButton *saveButton = nullptr, *cancelButton = nullptr;  // "Save and close...", "Cancel"
  QFrame* commandFrame = nullptr;
  // Parameter boxes 1 to 5; boxLists[kResultBox] is the result list. Entry 0 is unused.
  static constexpr int kResultBox = kParameterBoxes + 1;
  static constexpr int kBoxSlots = kResultBox + 1;
  std::array<QLabel*, kBoxSlots> boxCaptions{};
  std::array<QLineEdit*, kBoxSlots> boxTexts{};
  std::array<QListWidget*, kBoxSlots> boxLists{};
  std::array<QListWidget*, kBoxSlots> serverLists{};
  std::array<QFrame*, kBoxSlots> colorSwatches{};
  std::array<QPushButton*, kBoxSlots> colorButtons{}, fileButtons{}, pickerButtons{}, customButtons{};
  QPushButton *newVarButton = nullptr, *getElementButton = nullptr;
  QPushButton *addConditionButton = nullptr, *assignButton = nullptr;  // "+", "Assign Command"
  QFrame* getElementPanel = nullptr;
  QListWidget* conditionList = nullptr;

  Text PickerValue, PickerCaption;
  int PickerLock = 0;
  std::array<Text, kBoxSlots> BoxKind;

  void LoadCommands();
  void SelectCommand();
  void LoadParameterBoxes(std::string_view signature);
  void LoadResultList();
  void AddAction();
  void AddCondition();
  void ViewSpecialVars();
  void RemoveLine();
  void MoveItemUp();
  void MoveItemDown();
  void EditLine();
  void CopyCommands();
  void PasteCommands();
  void PickForBox(int i);
  void GetElement();
  void SelectPick(QListWidget* list, int box);
  void FillElementsOfTool(int i);
  void SelectColor(int i);
  void SelectFile(int i);
  void CustomValue(int i);
  void NewVariable();
  void TakeServerProperty(int i);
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
