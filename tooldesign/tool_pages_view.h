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
  QPushButton *Command6 = nullptr;   // "Add"
  QPushButton *Command8 = nullptr;   // move up
  QPushButton *Command21 = nullptr;  // move down
  QPushButton *Command20 = nullptr;  // move to top
  QPushButton *Command16 = nullptr;  // "Assign"
  // Custom Variables.
  QPushButton *Command13 = nullptr, *Command14 = nullptr, *Command33 = nullptr;
  // Qlob Functions.
  QLabel* Label16 = nullptr;

  void ReLoadTools();
  void ReLoadVars();
  void LoadQlobz();
  // The action script editor's new variable: into the boxes, then added.
  void AddXVar(std::string_view name, std::string_view value);

  // ToolPagesHost.
  void DoEvents() override;
  void Message(std::string_view title, std::string_view text, Icon icon) override;
  bool AskYesNo(std::string_view title, std::string_view text, Icon icon) override;
  std::optional<Text> Input(std::string_view prompt) override;
  void EditAction(ActionEditorCall& call) override;
  void ToolRowsChanged() override;
  void ToolRowSelected(int row) override;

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
  void GetTheFunc(const QString& function);
  void SaveManualEdits();

  ToolDesignerWindow& w_;
  ToolPages pages_;
};

}  // namespace zel
