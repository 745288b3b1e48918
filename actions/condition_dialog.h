#pragma once
// The condition dialog (the form zAddCondition), "Add Condition": builds a
// line's condition from two operands and a comparison and, with "Loop to",
// a run of further conditions for consecutive whole numbers.
#include <QDialog>

#include "actions/action_editor.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace zel {

class ConditionDialog : public QDialog {
  Q_OBJECT
 public:
  // `result` is the condition made, left as the caller set it unless "Add"
  // or "Cancel" is pressed; a loop run is appended to `conditions`.
  ConditionDialog(Text& result, ListItems& conditions, const ProjectModel& project, MessageBoxes& boxes,
                  QWidget* parent = nullptr);

  QLabel* ifLabel = nullptr;
  QLineEdit *leftOperandEdit = nullptr, *rightOperandEdit = nullptr, *loopEndEdit = nullptr;
  QListWidget *operatorList = nullptr, *leftPickList = nullptr, *rightPickList = nullptr;
  QCheckBox* loopCheck = nullptr;
  QPushButton *cancelButton = nullptr, *addButton = nullptr;

  void Add();
  void Cancel();

 private:
  Text& result_;
  ListItems& conditions_;
  MessageBoxes& boxes_;
};

// Shows the dialog modally; the condition made, empty when cancelled.
Text RunConditionDialog(ListItems& conditions, const ProjectModel& project, MessageBoxes& boxes,
                        QWidget* parent = nullptr);

}  // namespace zel
