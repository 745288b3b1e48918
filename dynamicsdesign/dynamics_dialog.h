#pragma once
// "Dynamics" (zDynamics): the editor's modal dialog that defines one new
// dynamic. Six tabs, each with a live preview drawn by the screens' own
// drawing; "Add Dynamic" composes the tab's record, Cancel and the close box
// give nothing. A fresh dialog per opening; the record comes back as Result().
#include <QDialog>
#include <functional>
#include <map>

#include "core/dialogs.h"
#include "dynamics/dialog_model.h"
#include "dynamics/screen_dynamics.h"
#include "platform/messageboxes.h"
#include "platform/shared_dialogs.h"
#include "platform/twip_geometry.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTimer;

namespace zel {

// The shared font dialog on a control (PickFont); tests answer in its place.
using FontPicker = std::function<int16_t(DialogExchange& exchange, QWidget* control)>;

class DynamicsDialog : public QDialog {
 public:
  DynamicsDialog(DialogExchange& exchange, MessageBoxes& boxes, int32_t toolsBackColor,
                 QWidget* parent = nullptr);

  // The record without its screen tag; empty unless "Add Dynamic" closed it.
  const Text& Result() const { return result_; }
  DynamicsDialogModel& Model() { return model_; }

  ColorChooser Colors = QtColorChooser();
  OpenFileChooser Files = QtOpenFileChooser();
  FontPicker Fonts;

  // The handlers, as the buttons call them.
  void StepClicked(DialogStep step, bool right);
  void BoxCountClicked(bool right);
  void SwatchClicked(QWidget* swatch);
  void SelectImage();
  void SetFont();
  void ChangeFlowFont();
  void AddDynamic(DynamicsTab tab);
  void Cancel();
  // The "<" or ">" button of a quantity; the box count is its own pair.
  QPushButton* StepButton(DialogStep step, bool right) const;
  QPushButton *boxesLessButton = nullptr, *boxesMoreButton = nullptr;

  QTabWidget* tabs = nullptr;
  QPushButton* cancelButton = nullptr;
  QPushButton* boxColorSwatch = nullptr;
  QFrame* imageArea = nullptr;
  QLabel* imagePreview = nullptr;
  QLineEdit* textEdit = nullptr;
  QRadioButton *notMovingOption = nullptr, *movingOption = nullptr;
  QPushButton* shapeColorButton = nullptr;
  QListWidget *gridWidthList = nullptr, *gridHeightList = nullptr;
  QPushButton *firstColorSwatch = nullptr, *secondColorSwatch = nullptr, *borderColorSwatch = nullptr;
  QLineEdit* flowTextEdit = nullptr;
  QPushButton* fadeColorSwatch = nullptr;
  QLabel* flowTemplateLabel = nullptr;  // hidden template of the flow's labels
  QFrame* flowExtent = nullptr;
  QRadioButton *horizontalOption = nullptr, *verticalOption = nullptr;
  QCheckBox* enableMovementsCheck = nullptr;
  QTimer *boxesTimer = nullptr, *shapeTimer = nullptr, *shifterTimer = nullptr, *flowTimer = nullptr;
  std::map<DynamicsTab, QPushButton*> addButtons;

  // Leaving ends the previews at once.
  void done(int result) override;

 private:
  QWidget* Page(const char* name, const char* caption);
  QPushButton* Swatch(QWidget* page, const char* name, const TwipRect& where);
  void StepRow(QWidget* page, const char* caption, double left, double top, DialogStep step);
  void BuildBoxes();
  void BuildImage();
  void BuildText();
  void BuildFlashing();
  void BuildShifters();
  void BuildTextflow();
  void TabSelected(int index);
  void RebuildFlow();
  // Widgets, timers and previews follow the model.
  void Sync();
  void RunTimer(QTimer* timer, int32_t interval, bool on);
  void Repaint(int page);

  DialogExchange& exchange_;
  MessageBoxes& boxes_;
  QtDynamicsMeasurer measure_;
  DynamicsDialogModel model_;
  FlowPainter flowPainter_;
  std::map<std::pair<DialogStep, bool>, QPushButton*> steps_;
  std::vector<QWidget*> previews_;  // one over each page
  Text result_;
};

// Opens a fresh dialog modally and answers its record ("" when cancelled).
Text RunDynamicsDialog(DialogExchange& exchange, MessageBoxes& boxes, int32_t toolsBackColor,
                       QWidget* parent = nullptr);

}  // namespace zel
