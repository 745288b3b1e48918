#pragma once
// The tool designer's list pages on screen: the tool list's buttons and
// triggers on "Tool Creator", " Custom Variables" and "Qlob Functions". It
// adds the pages' buttons to the window's tabs and shows ToolPages.
#include <QObject>
#include <string_view>

#include "tooldesign/model/tool_pages.h"

class QLabel;
class QPushButton;

namespace zel {

class ToolDesignerWindow;

class ToolPagesView : public QObject, public ToolPagesHost {
  Q_OBJECT
 public:
  explicit ToolPagesView(ToolDesignerWindow& window);

  ToolPages& Model() { return pages_; }

  // Tool Creator.
  QPushButton* addToolButton = nullptr;  // "Add"
  QPushButton *moveUpButton = nullptr, *moveDownButton = nullptr, *moveTopButton = nullptr;
  QPushButton* assignButton = nullptr;  // "Assign"
  // Custom Variables.
  QPushButton *addVariableButton = nullptr, *removeVariableButton = nullptr, *specialVarsButton = nullptr;
  // Qlob Functions.
  QLabel* qlobHint = nullptr;

  void LoadToolList();
  void LoadVariables();
  void LoadQlobs();
  // The action script editor's new variable: into the boxes, then added.
  void AddNewVariable(std::string_view name, std::string_view value);

  // ToolPagesHost.
  void DoEvents() override;
  void Message(std::string_view title, std::string_view text, Icon icon) override;
  bool AskYesNo(std::string_view title, std::string_view text, Icon icon) override;
  std::optional<Text> Input(std::string_view prompt) override;
  void EditAction(ActionEditorCall& call) override;
  void ToolRowsChanged() override;
  void ToolRowSelected(int row) override;
  void ToolNameTaken() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildCreator();
  void BuildVariables();
  void BuildQlobs();
  void SyncToolSelection();
  void AddTool();
  void AddVariable();
  void RemoveVariable();
  void ShowVariables();
  void ShowQlobList();
  void QlobClicked();
  void QlobDoubleClicked();
  void InsertFunctionTemplate(const QString& function);
  void SaveManualEdits();

  ToolDesignerWindow& window_;
  ToolPages pages_;
};

}  // namespace zel
