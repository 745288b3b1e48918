#pragma once
// The qonsole command list editor (the form zQonsoleCommands): the built-in
// commands and custom commands linked to an action command of the
// catalogue, gathered in the qonsole's list. The list goes in as the
// stored cell and comes back as the text the caller stores.
#include <QDialog>
#include <array>
#include <string_view>

#include "core/text.h"
#include "platform/messageboxes.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;

namespace zel {

class QonsoleCommandsDialog : public QDialog {
  Q_OBJECT
 public:
  // `qonsoleCommandsText` is the qonsole's stored cell, key included.
  QonsoleCommandsDialog(std::string_view qonsoleCommandsText, MessageBoxes& boxes, QWidget* parent = nullptr);

  QListWidget* commandList = nullptr;        // the qonsole's commands
  QTabWidget* commandTabs = nullptr;         // 0 "Default Commands", 1 "Custom Commands"
  QListWidget* builtInList = nullptr;        // the built-ins
  QLineEdit* commandName = nullptr;          // command name
  QListWidget* actionCommandList = nullptr;  // the action commands to link to
  std::array<QLineEdit*, 4> parameterBoxes{};
  std::array<QLabel*, 4> parameterCaptions{};  // "Parameter n Name"
  std::array<QLabel*, 4> parameterLinks{};     // the linked parameter texts
  QLineEdit* helpString = nullptr;             // help string
  QPushButton *addButton = nullptr, *removeButton = nullptr, *saveButton = nullptr, *cancelButton = nullptr;

  // Hides the parameter boxes with their captions and labels.
  void HideParameters();
  // Removes the selected command once the author confirms.
  void RemoveSelectedCommand();
  // Lists the commands of the exchange text.
  void ReLoadList();
  void Add();
  void SaveAndClose();
  void CancelAndClose();

  // What the caller gets back: the saved list, the empty text after
  // "Cancel" (nothing to store), the list as loaded after any other close.
  const Text& QonsoleCommandsText() const { return qonsoleCommandsText_; }
  ListItems Commands() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ClistClick();
  QLineEdit* ParameterBox(int i) const;
  QLabel* ParameterLabel(int i) const;
  MessageBoxes& boxes_;
  Text qonsoleCommandsText_;
};

// Shows the editor modally on a qonsole's stored cell and returns the text
// to store; the empty text means the qonsole keeps its list. Each call
// opens a fresh dialog.
Text EditQonsoleCommands(std::string_view qonsoleCommandsText, MessageBoxes& boxes = DefaultMessageBoxes(),
                         QWidget* parent = nullptr);

}  // namespace zel
