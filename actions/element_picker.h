#pragma once
// The element and variable picker (the form frmAction2): draws a tool so
// that the author can click the element a command is to act on, switch to
// any other tool, or double-click a project variable instead.
#include <QDialog>
#include <map>
#include <vector>

#include "actions/action_editor.h"

class QFrame;
class QLabel;
class QListWidget;
class QPushButton;

namespace zel {

// The action editor's exchange texts. In: the tool to draw first and the
// command's name. Out: the pick (empty when cancelled) and the tool drawn last.
struct PickerExchange {
  Text& PickerValue;
  Text& PickerCaption;
};

class ElementPicker : public QDialog {
  Q_OBJECT
 public:
  ElementPicker(PickerExchange exchange, ActionEditorHost& host, QWidget* parent = nullptr);

  QFrame* drawingSurface = nullptr;
  QListWidget* toolList = nullptr;
  QListWidget* variableList = nullptr;
  QLabel* instructionLabel = nullptr;   // "Click on the element to be used in the function"
  QLabel* functionLabel = nullptr;      // the command's name
  QLabel* variableHintLabel = nullptr;  // "Double click to use a variable instead."
  QLabel* hoverLabel = nullptr;         // the element under the mouse
  QPushButton* cancelButton = nullptr;

  // Draws a tool, the previous drawing removed first.
  void ShowTool(std::string_view tool);
  void LoadVariables();
  void PickElement(int row);
  void PickVariable();
  void Hover(int row);
  // "Cancel", Esc and the close box alike: nothing picked.
  void reject() override;

  const std::vector<SurfaceControl>& Drawn() const { return drawn_; }
  QWidget* DrawnControl(int row) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The drawn element under a point of the surface that holds the drawing.
  const SurfaceControl* ElementAt(QWidget* holder, const QPoint& pos) const;
  void Open();
  PickerExchange exchange_;
  ActionEditorHost& host_;
  std::vector<SurfaceControl> drawn_;
  std::map<const QWidget*, size_t> byControl_;
  std::vector<QObject*> watched_;
  int pressed_ = 0;
  bool opening_ = false;
  bool done_ = false;
};

// Shows the picker modally on the exchange texts.
void RunElementPicker(PickerExchange exchange, ActionEditorHost& host, QWidget* parent = nullptr);

}  // namespace zel
